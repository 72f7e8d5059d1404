# What every source file may use: the standard library, GLM and fmt.
add_library(common INTERFACE)
target_link_libraries(common INTERFACE fmt::fmt glm::glm Threads::Threads)

set(COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

# The order of the layers is written once, in src/layers.txt. scripts/check-layers reads and checks it, and the build
# takes it from there. A layer is a folder of src/, named by its path there; its target is that path with "_" for "/":
# engine/render is engine_render.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(LAYER_ROOT ${PROJECT_SOURCE_DIR}/src)
set(LAYER_SCRIPT ${PROJECT_SOURCE_DIR}/scripts/check-layers)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LAYER_ROOT}/layers.txt
                                                                                     ${LAYER_SCRIPT})
# A new folder configures the build anew, so that the order is checked against it.
file(GLOB LAYER_FOLDERS CONFIGURE_DEPENDS LIST_DIRECTORIES true ${LAYER_ROOT}/* ${LAYER_ROOT}/*/*)

# Sets LAYERS to every layer, bottom up, and LAYER_BELOW_<layer> to what each stands on directly.
function(read_layer_order)
    execute_process(COMMAND ${Python3_EXECUTABLE} ${LAYER_SCRIPT} --order OUTPUT_VARIABLE order ERROR_VARIABLE fault
                    RESULT_VARIABLE failed)
    if(failed)
        string(STRIP "${fault}" fault)
        message(FATAL_ERROR "${fault}")
    endif()
    string(REPLACE "\n" ";" lines "${order}")
    set(layers)
    foreach(line IN LISTS lines)
        string(REPLACE " " ";" words "${line}")
        list(POP_FRONT words layer)
        if(layer)
            list(APPEND layers ${layer})
            set(LAYER_BELOW_${layer} ${words} PARENT_SCOPE)
        endif()
    endforeach()
    set(LAYERS ${layers} PARENT_SCOPE)
endfunction()

# The layers inside `layer`'s folder, as the engine's are inside engine/.
function(inner_layers layer out)
    set(inner ${LAYERS})
    list(FILTER inner INCLUDE REGEX "^${layer}/")
    set(${out} ${inner} PARENT_SCOPE)
endfunction()

read_layer_order()

function(layer_target layer out)
    string(REPLACE "/" "_" target ${layer})
    set(${out} ${target} PARENT_SCOPE)
endfunction()

# layer_options(layer [EXCLUDE regex] [USES library...])
# Source files of the layer's folder that are built apart (EXCLUDE), and the libraries that its files use (USES), which
# stay hidden from the layers above. A layer without either needs no call.
function(layer_options layer)
    cmake_parse_arguments(LAYER "" "EXCLUDE" "USES" ${ARGN})
    if(NOT layer IN_LIST LAYERS)
        message(FATAL_ERROR "layer_options names ${layer}, which is no layer.")
    endif()
    set_property(GLOBAL PROPERTY LAYER_EXCLUDE_${layer} ${LAYER_EXCLUDE})
    set_property(GLOBAL PROPERTY LAYER_USES_${layer} ${LAYER_USES})
endfunction()

# Empties a folder of links: the links go, never what they point to, and then the folders that held them.
function(remove_links folder)
    file(GLOB entries LIST_DIRECTORIES true ${folder}/*)
    foreach(entry IN LISTS entries)
        if(IS_SYMLINK ${entry})
            file(REMOVE ${entry})
        elseif(IS_DIRECTORY ${entry})
            remove_links(${entry})
            file(REMOVE_RECURSE ${entry})
        endif()
    endforeach()
endfunction()

function(link_into folder path)
    get_filename_component(parent ${folder}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${LAYER_ROOT}/${path} ${folder}/${path} SYMBOLIC)
endfunction()

# A layer is every source file in its folder, less those of the layers inside it. Components register themselves from
# their own files, so a program links a layer whole.
# A layer's include path holds its own folder and those of the layers it stands on, and nothing else: each layer gets a
# folder of links to its own sources, so that an include that points up finds no file, however it is spelt. A layer that
# holds layers links only its own files, and the layers inside it see those too.
# <target>_headers is that path alone, for what needs a layer's headers but none of its code.
function(add_layer layer)
    layer_target(${layer} name)
    get_property(exclude GLOBAL PROPERTY LAYER_EXCLUDE_${layer})
    get_property(uses GLOBAL PROPERTY LAYER_USES_${layer})
    inner_layers(${layer} inner)

    set(include_folder ${PROJECT_BINARY_DIR}/layers/${name})
    remove_links(${include_folder})
    file(MAKE_DIRECTORY ${include_folder})
    add_library(${name}_headers INTERFACE)
    if(inner)
        file(GLOB own_files CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE ${LAYER_ROOT} ${LAYER_ROOT}/${layer}/*)
        foreach(file IN LISTS own_files)
            link_into(${include_folder} ${file})
        endforeach()
        add_library(${name}_own_headers INTERFACE)
        target_include_directories(${name}_own_headers INTERFACE ${include_folder})
        target_link_libraries(${name}_headers INTERFACE ${name}_own_headers)
    else()
        link_into(${include_folder} ${layer})
        target_include_directories(${name}_headers INTERFACE ${include_folder})
    endif()

    # The own files of every layer that holds this one.
    set(outer ${layer})
    while(outer MATCHES "/")
        get_filename_component(outer ${outer} DIRECTORY)
        layer_target(${outer} outer_name)
        target_link_libraries(${name}_headers INTERFACE ${outer_name}_own_headers)
    endwhile()

    set(below ${LAYER_BELOW_${layer}})
    list(TRANSFORM below REPLACE "/" "_")
    list(TRANSFORM below APPEND _headers OUTPUT_VARIABLE headers_below)
    target_link_libraries(${name}_headers INTERFACE common ${headers_below})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${LAYER_ROOT} ${LAYER_ROOT}/${layer}/*.cpp)
    foreach(lower IN LISTS inner)
        list(FILTER sources EXCLUDE REGEX "^${lower}/")
    endforeach()
    if(exclude)
        list(FILTER sources EXCLUDE REGEX ${exclude})
    endif()
    list(TRANSFORM sources PREPEND ${LAYER_ROOT}/)

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_headers ${below})
    if(sources)
        add_library(${name}_objects STATIC ${sources})
        target_link_libraries(${name}_objects PRIVATE ${name}_headers ${uses})
        target_precompile_headers(${name}_objects PRIVATE ${COMMON_HEADERS})
        target_link_libraries(${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_objects>)
    endif()
endfunction()

# Every layer in src/layers.txt, with the options given before.
function(add_layers)
    foreach(layer IN LISTS LAYERS)
        add_layer(${layer})
    endforeach()
endfunction()

# add_engine_module(name USES library...)
# The sources in engine/<name>/module/, as libtrackmire-<name>.so in the program's own MODULE_FOLDER, as nothing else
# may link it. It keeps heavy libraries out of the program, which loads it on first use from there. A
# module cannot call into the program. It sees what the layer engine/<name> sees.
function(add_engine_module name)
    cmake_parse_arguments(MODULE "" "" "USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${LAYER_ROOT}/engine/${name}/module/*.cpp)
    add_library(trackmire-${name} MODULE ${sources})
    target_link_libraries(trackmire-${name} PRIVATE engine_${name}_headers ${MODULE_USES})
    set_target_properties(trackmire-${name} PROPERTIES CXX_VISIBILITY_PRESET hidden)
    add_dependencies(engine trackmire-${name})
    install(TARGETS trackmire-${name} LIBRARY DESTINATION ${MODULE_FOLDER})
endfunction()
