# The few kinds of target that the project has. Each takes every .cpp file below its folder.

add_custom_target(programs) # what ./play builds
add_custom_target(code)     # all the C++, without the assets

# The desktop and the browser build compile the same files but for the backends that wrap a machine's library:
# - a file NAME.web.cpp, or any file below a folder named "web", is compiled for the browser only;
# - there, NAME.web.cpp is the browser's twin of NAME.cpp beside it, and replaces it;
# - a desktop file that the browser leaves out with no twin is named in the DESKTOP_ONLY list of its target, by its
#   path below the target's folder.
function(larkmont_sources variable folder)
    cmake_parse_arguments(PARSE_ARGV 2 listed "" "" "DESKTOP_ONLY")
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(kept)
    foreach(source ${sources})
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE relative)
        string(REGEX MATCH "\\.web\\.cpp$|(^|/)web/" browserOnly "${relative}")
        string(REGEX REPLACE "\\.cpp$" ".web.cpp" twin ${source})
        if(EMSCRIPTEN AND NOT browserOnly AND (EXISTS ${twin} OR relative IN_LIST listed_DESKTOP_ONLY))
            continue()
        elseif(NOT EMSCRIPTEN AND browserOnly)
            continue()
        endif()
        list(APPEND kept ${source})
    endforeach()
    set(${variable} ${kept} PARENT_SCOPE)
endfunction()

# One folder of src/. USES names the layer below it, LIBRARIES the third-party code that its .cpp files may include.
# A folder's Prelude.h is precompiled; a main.cpp belongs to a program, not to the layer.
function(larkmont_layer name)
    cmake_parse_arguments(layer "" "" "USES;LIBRARIES;DESKTOP_ONLY" ${ARGN})
    larkmont_sources(sources ${CMAKE_CURRENT_SOURCE_DIR} DESKTOP_ONLY ${layer_DESKTOP_ONLY})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_LIBRARIES})
    target_precompile_headers(${name} PRIVATE <${name}/Prelude.h>)
    add_dependencies(code ${name})
endfunction()

# A program in the root of the build folder.
function(larkmont_program name)
    add_executable(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    add_dependencies(code ${name})
    add_dependencies(programs ${name})
endfunction()
