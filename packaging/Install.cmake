# Installing as a desktop app: `cmake --install build --prefix P` puts the program in P/bin,
# its content in P/share/plumwick (the program finds it as ../share/plumwick, so a copy runs
# from anywhere), the desktop entry, the icon in the standard sizes (rendered from our SVG)
# and the AppStream metadata. CPack makes a Debian package of the same tree:
# `cpack --config build/CPackConfig.cmake -B build/package`.
include(GNUInstallDirs)
set(PLUMWICK_APP_ID art.plumwick.kids)
set(_packaging ${CMAKE_CURRENT_LIST_DIR})
set(_icon_svg ${_packaging}/${PLUMWICK_APP_ID}.svg)
set(PLUMWICK_ICON_SIZES 16 22 24 32 48 64 128 256 512)

set(_icon_outputs "")
foreach(size ${PLUMWICK_ICON_SIZES})
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${PLUMWICK_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${_icon_svg}
    DEPENDS ${_icon_svg}
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND _icon_outputs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(plumwick_icons ALL DEPENDS ${_icon_outputs})
install(FILES ${_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The desktop entry and the AppStream metadata carry the name, summary and description in
# every language of po/LINGUAS, merged in by msgfmt from the same catalogs as the app's texts.
set(_entry ${CMAKE_BINARY_DIR}/packaging/${PLUMWICK_APP_ID}.desktop)
set(_metainfo_in ${CMAKE_BINARY_DIR}/packaging/${PLUMWICK_APP_ID}.metainfo.xml.in)
set(_metainfo ${CMAKE_BINARY_DIR}/packaging/${PLUMWICK_APP_ID}.metainfo.xml)
configure_file(${_packaging}/${PLUMWICK_APP_ID}.metainfo.xml.in ${_metainfo_in} @ONLY)
list(TRANSFORM PLUMWICK_LANGUAGES PREPEND ${PLUMWICK_PO_DIR}/ OUTPUT_VARIABLE _po_files)
list(TRANSFORM _po_files APPEND .po)
add_custom_command(OUTPUT ${_entry}
  COMMAND ${MSGFMT} --desktop --template=${_packaging}/${PLUMWICK_APP_ID}.desktop -d ${PLUMWICK_PO_DIR} -o ${_entry}
  DEPENDS ${_packaging}/${PLUMWICK_APP_ID}.desktop ${_po_files} ${PLUMWICK_PO_DIR}/LINGUAS
  COMMENT "Translating the desktop entry"
  VERBATIM)
add_custom_command(OUTPUT ${_metainfo}
  COMMAND ${MSGFMT} --xml --template=${_metainfo_in} -d ${PLUMWICK_PO_DIR} -o ${_metainfo}
  DEPENDS ${_metainfo_in} ${_po_files} ${PLUMWICK_PO_DIR}/LINGUAS
  COMMENT "Translating the AppStream metadata"
  VERBATIM)
add_custom_target(plumwick_desktop_files ALL DEPENDS ${_entry} ${_metainfo})
install(FILES ${_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(TARGETS plumwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The built content only: not the build system's own files, the benchmark pictures or the
# level tool's intermediate renders.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/plumwick
        PATTERN CMakeFiles EXCLUDE
        PATTERN "*.cmake" EXCLUDE
        PATTERN bench EXCLUDE
        PATTERN level-renders EXCLUDE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plumwick-art)
set(CPACK_PACKAGE_VENDOR Plumwick)
set(CPACK_PACKAGE_CONTACT "Plumwick <hello@plumwick.art>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Drawing and coloring for children")
set(CPACK_PACKAGE_DESCRIPTION "Children color pictures with a paint bucket, markers, brushes, glitter, patterns and stickers, draw glowing pictures and fireworks, color by number and play a memory game.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, libnotify-bin, systemd")
include(CPack)

# The installed copy, checked as a desktop would read it and run once headless.
add_test(NAME install.desktop_app
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-test
          -DAPP_ID=${PLUMWICK_APP_ID} "-DICON_SIZES=${PLUMWICK_ICON_SIZES}" "-DLANGUAGES=${PLUMWICK_LANGUAGES}"
          -P ${_packaging}/InstallTest.cmake)
set_tests_properties(install.desktop_app PROPERTIES TIMEOUT 120)
