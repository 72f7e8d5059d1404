# What every source file may use: the standard library, GLM and fmt.
add_library(common INTERFACE)
target_link_libraries(common INTERFACE fmt::fmt glm::glm Threads::Threads)

set(COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

# add_layer(name FOLDERS folder... [EXCLUDE regex] [ABOVE layer...] [USES library...])
# A layer is every source file in its folders. Components register themselves from their own files, so a program
# links a layer whole. The libraries it USES stay hidden from the layers above.
# A layer's include path holds its own folders and those of the layers it stands on, and nothing else: each layer gets a
# folder of links to its own source folders, so that an include that points up finds no file, however it is spelt.
# name_headers is that path alone, for what needs a layer's headers but none of its code.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "EXCLUDE" "FOLDERS;ABOVE;USES" ${ARGN})
    set(include_folder ${PROJECT_BINARY_DIR}/layers/${name})
    # Only the links go, never what they point to.
    file(GLOB old_links ${include_folder}/*)
    if(old_links)
        file(REMOVE ${old_links})
    endif()
    file(MAKE_DIRECTORY ${include_folder})
    foreach(folder IN LISTS LAYER_FOLDERS)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_folder}/${folder} SYMBOLIC)
    endforeach()
    add_library(${name}_headers INTERFACE)
    target_include_directories(${name}_headers INTERFACE ${include_folder})
    list(TRANSFORM LAYER_ABOVE APPEND _headers OUTPUT_VARIABLE headers_below)
    target_link_libraries(${name}_headers INTERFACE common ${headers_below})

    list(TRANSFORM LAYER_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
    if(LAYER_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${LAYER_EXCLUDE})
    endif()

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_headers ${LAYER_ABOVE})
    if(sources)
        add_library(${name}_objects STATIC ${sources})
        target_link_libraries(${name}_objects PRIVATE ${name}_headers ${LAYER_USES})
        target_precompile_headers(${name}_objects PRIVATE ${COMMON_HEADERS})
        target_link_libraries(${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_objects>)
    endif()
endfunction()

# add_engine_module(name USES library...)
# The sources in engine/<name>/module/, as lib/trackmire/libtrackmire-<name>.so: the program's own folder, as nothing
# else may link it. It keeps heavy libraries out of the program, which loads it on first use from ../lib/trackmire. A
# module cannot call into the program.
function(add_engine_module name)
    cmake_parse_arguments(MODULE "" "" "USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS engine/${name}/module/*.cpp)
    add_library(trackmire-${name} MODULE ${sources})
    target_link_libraries(trackmire-${name} PRIVATE engine_headers ${MODULE_USES})
    set_target_properties(trackmire-${name} PROPERTIES CXX_VISIBILITY_PRESET hidden)
    add_dependencies(engine trackmire-${name})
    install(TARGETS trackmire-${name} LIBRARY DESTINATION lib/trackmire)
endfunction()
