# What `cmake --install` lays out. The game finds app/ beside its real file, so bin/ holds only a link to that.

set(home lib/larkmont)
set(staged ${PROJECT_BINARY_DIR}/staged)

install(TARGETS larkmont DESTINATION ${home})
install(DIRECTORY ${PROJECT_BINARY_DIR}/app DESTINATION ${home} PATTERN ".*" EXCLUDE)

file(MAKE_DIRECTORY ${staged})
file(CREATE_LINK ../${home}/larkmont ${staged}/larkmont SYMBOLIC)
install(FILES ${staged}/larkmont DESTINATION bin)

# The entry names the program in full, since the prefix need not be on the path; and that is known only when installing.
install(CODE "
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/larkmont\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/larkmont.desktop.in\" \"${staged}/larkmont.desktop\" @ONLY)")
install(FILES ${staged}/larkmont.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/app/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME larkmont.png)

# The fonts are copied from their packages, and so are their licences. Two of these refer to the system's Apache text.
set(licences share/doc/larkmont/licences)
file(STRINGS packages.txt fonts REGEX "^fonts-")
foreach(font ${fonts})
    install(FILES /usr/share/doc/${font}/copyright DESTINATION ${licences} RENAME ${font}.txt)
endforeach()
install(FILES /usr/share/common-licenses/Apache-2.0 DESTINATION ${licences} RENAME Apache-2.0.txt)
