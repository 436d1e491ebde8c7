# Runs inside `cmake --install`: CMAKE_INSTALL_PREFIX is the final prefix, and DESTDIR,
# when set, only stages the files elsewhere. The service names the program's path, known
# only now.
set(program "${CMAKE_INSTALL_PREFIX}/${ZINDARA_INSTALL_BINDIR}/zindara")
if(IS_ABSOLUTE "${ZINDARA_INSTALL_BINDIR}")
    set(program "${ZINDARA_INSTALL_BINDIR}/zindara")
endif()
# systemd reads a quoted word with C escapes, then its specifiers; the program's path, the
# first word, takes no variables.
string(REPLACE "\\" "\\\\" quoted "${program}")
string(REPLACE "\"" "\\\"" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(ZINDARA_SERVICE_EXEC "\"${quoted}\"")

# A package's user units go where the distribution keeps them; any other prefix's go
# into its data folder, which systemd searches too (~/.local/share/systemd/user).
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(units "/usr/lib/systemd/user")
else()
    set(units "${CMAKE_INSTALL_PREFIX}/${ZINDARA_INSTALL_DATADIR}/systemd/user")
endif()
set(service "${ZINDARA_UNITS_STAGING}/zindara-reminder.service")
configure_file("${ZINDARA_UNITS_SOURCE}/zindara-reminder.service.in" "${service}" @ONLY)
file(INSTALL DESTINATION "${units}" TYPE FILE
    FILES "${service}" "${ZINDARA_UNITS_SOURCE}/zindara-reminder.timer")
