# The few kinds of target that the project has. Each takes every .cpp file below its folder.

add_custom_target(programs) # what ./play builds
add_custom_target(code)     # all the C++, without the assets

# A file NAME.web.cpp is the browser's twin of NAME.cpp beside it: a browser build takes it instead, others leave it out.
function(larkmont_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(chosen)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.web\\.cpp$")
            if(EMSCRIPTEN)
                list(APPEND chosen ${source})
            endif()
        else()
            string(REGEX REPLACE "\\.cpp$" ".web.cpp" twin ${source})
            if(NOT (EMSCRIPTEN AND EXISTS ${twin}))
                list(APPEND chosen ${source})
            endif()
        endif()
    endforeach()
    set(${variable} ${chosen} PARENT_SCOPE)
endfunction()

# One folder of src/. USES names the layer below it, LIBRARIES the third-party code that its .cpp files may include.
# A folder's Prelude.h is precompiled; a main.cpp belongs to a program, not to the layer.
function(larkmont_layer name)
    cmake_parse_arguments(layer "" "" "USES;LIBRARIES" ${ARGN})
    larkmont_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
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
