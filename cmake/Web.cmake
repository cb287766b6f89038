# The browser build: the same code compiled to WebAssembly by Debian's emscripten, for a page that any plain static
# server can serve. So there are no shared-memory threads, which would need special headers.

set(CMAKE_EXECUTABLE_SUFFIX .js)
# The game relies on exceptions, which emscripten ignores unless asked at compiling and at linking.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# The header-only libraries come from their Debian packages. Their folders are linked into one of the build's own,
# since the system's include folder as a whole holds the C library of the machine, not the page's.
set(headers ${PROJECT_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${headers})
foreach(folder fmt nlohmann)
    if(NOT EXISTS /usr/include/${folder})
        message(FATAL_ERROR "/usr/include/${folder} is missing: install packages-web.txt")
    endif()
    file(CREATE_LINK /usr/include/${folder} ${headers}/${folder} SYMBOLIC)
endforeach()

function(larkmont_header_library name)
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${name} SYSTEM INTERFACE ${headers})
    target_compile_definitions(${name} INTERFACE ${ARGN})
endfunction()
larkmont_header_library(fmt::fmt FMT_HEADER_ONLY)
larkmont_header_library(nlohmann_json::nlohmann_json)

# GoogleTest has no WebAssembly build in Debian: its source package is compiled here, like the rest.
function(larkmont_web_googletest)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endfunction()

# The baked app/ comes from the desktop build, since the baker is a desktop program. It is copied rather than linked,
# so that the folder can be put on a web site as it is.
set(LARKMONT_BAKED_APP ${PROJECT_SOURCE_DIR}/build/release/app CACHE PATH "The app/ folder that the desktop build baked")
add_custom_target(web-app ALL
    COMMAND ${CMAKE_COMMAND} -D from=${LARKMONT_BAKED_APP} -D to=${PROJECT_BINARY_DIR}/app
        -P ${CMAKE_CURRENT_LIST_DIR}/CopyApp.cmake
    COMMENT "Copying the baked app/ from ${LARKMONT_BAKED_APP}" VERBATIM)
