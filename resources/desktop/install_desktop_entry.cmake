# Runs inside `cmake --install`: CMAKE_INSTALL_PREFIX is the final prefix, and DESTDIR,
# when set, only stages the files elsewhere.
set(program "${CMAKE_INSTALL_PREFIX}/${ZINDARA_INSTALL_BINDIR}/zindara")
if(IS_ABSOLUTE "${ZINDARA_INSTALL_BINDIR}")
    set(program "${ZINDARA_INSTALL_BINDIR}/zindara")
endif()

# Exec takes a quoted argument; its escapes come first, then those of a string value.
string(REPLACE "\\" "\\\\" quoted "${program}")
foreach(character "\"" "`" "$")
    string(REPLACE "${character}" "\\${character}" quoted "${quoted}")
endforeach()
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(ZINDARA_DESKTOP_EXEC "\"${quoted}\"")
string(REPLACE "\\" "\\\\" ZINDARA_DESKTOP_TRYEXEC "${program}")

set(entry "${ZINDARA_DESKTOP_STAGING}/${ZINDARA_APP_ID}.desktop")
configure_file("${ZINDARA_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${ZINDARA_INSTALL_DATADIR}/applications"
    TYPE FILE FILES "${entry}")
