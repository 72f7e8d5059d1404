# What every source file may use: the standard library, GLM and fmt.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE fmt::fmt glm::glm Threads::Threads)

set(COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

# add_layer(name FOLDERS folder... [EXCLUDE regex] [ABOVE layer...] [USES library...])
# A layer is every source file in its folders. Components register themselves from their own files, so a program
# links a layer whole. The libraries it USES stay hidden from the layers above.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "EXCLUDE" "FOLDERS;ABOVE;USES" ${ARGN})
    list(TRANSFORM LAYER_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
    if(LAYER_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${LAYER_EXCLUDE})
    endif()

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE common ${LAYER_ABOVE})
    if(sources)
        add_library(${name}_objects STATIC ${sources})
        target_link_libraries(${name}_objects PRIVATE common ${LAYER_USES})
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
    target_link_libraries(trackmire-${name} PRIVATE common ${MODULE_USES})
    set_target_properties(trackmire-${name} PROPERTIES CXX_VISIBILITY_PRESET hidden)
    add_dependencies(engine trackmire-${name})
    install(TARGETS trackmire-${name} LIBRARY DESTINATION lib/trackmire)
endfunction()
