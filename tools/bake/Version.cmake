# Writes the header `output`, which holds a digest of the baker's sources.
file(GLOB sources ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
foreach(source IN LISTS sources)
    file(MD5 ${source} digest)
    string(MD5 version "${version}${digest}")
endforeach()
file(WRITE ${output} "inline constexpr char bakerVersion[] = \"${version}\";\n")
