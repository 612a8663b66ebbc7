include(GNUInstallDirs)

# The programs look for their resources beside themselves, so all of it goes into one folder, and
# bin/ gets links.
set(home ${CMAKE_INSTALL_LIBEXECDIR}/lunora-home)
install(TARGETS lunora-home lunora-backend DESTINATION ${home})
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources DESTINATION ${home})

file(RELATIVE_PATH home_from_bin /${CMAKE_INSTALL_BINDIR} /${home})
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
foreach(program lunora-home lunora-backend)
  file(CREATE_LINK ${home_from_bin}/${program} ${PROJECT_BINARY_DIR}/links/${program} SYMBOLIC)
  install(FILES ${PROJECT_BINARY_DIR}/links/${program} TYPE BIN)
endforeach()

install(FILES assets/sprites/App/icon.svg RENAME lunora-home.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The entry names the program by its whole path, which is only known when installing.
install(CODE "
  set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/lunora-home\")
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/lunora-home.desktop.in\"
                 \"${PROJECT_BINARY_DIR}/lunora-home.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/lunora-home.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
