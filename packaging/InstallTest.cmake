# Installs the build into a fresh prefix, validates the desktop entry and the AppStream
# metadata with the standard tools, checks the icons, and starts the installed program with
# its desktop entry's command (from another folder, headless) until the home menu is ready.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(entry ${PREFIX}/share/applications/${APP_ID}.desktop)
set(metainfo ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${entry} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${metainfo}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate: ${out}")
endif()

foreach(size ${ICON_SIZES})
  if(NOT EXISTS ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    message(FATAL_ERROR "no ${size}x${size} icon")
  endif()
endforeach()
if(NOT EXISTS ${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
  message(FATAL_ERROR "no scalable icon")
endif()

# The command a desktop runs: Exec= names the program, found on PATH in the prefix.
file(STRINGS ${entry} exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
if(NOT EXISTS ${PREFIX}/bin/${program})
  message(FATAL_ERROR "the desktop entry runs '${program}', which is not in ${PREFIX}/bin")
endif()
file(MAKE_DIRECTORY ${PREFIX}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${PREFIX}/bin:$ENV{PATH}"
                        ${program} --headless --ads off --fixed-dt 0.02 --quit-after 3
                        --data-dir ${PREFIX}/data --screenshot ${PREFIX}/home.png
                WORKING_DIRECTORY ${PREFIX}/elsewhere
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "Home menu ready" OR NOT EXISTS ${PREFIX}/home.png)
  message(FATAL_ERROR "the installed program did not reach the home menu (${status}): ${out}")
endif()
file(REMOVE_RECURSE ${PREFIX})
