# Installs the build into a fresh prefix, validates the desktop entry and the AppStream
# metadata with the standard tools, checks every language's name and comment, the catalogs
# and the icons, and starts the installed program with its desktop entry's command (from
# another folder, headless, on a French desktop) until the home menu is ready in French.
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

# Every language's name and comment, as a desktop in that language shows them.
file(READ ${entry} entry_text)
file(READ ${metainfo} metainfo_text)
foreach(language ${LANGUAGES})
  foreach(key Name GenericName Comment)
    if(NOT entry_text MATCHES "\n${key}\\[${language}\\]=[^\n]+")
      message(FATAL_ERROR "the desktop entry has no ${key}[${language}]")
    endif()
  endforeach()
  if(NOT metainfo_text MATCHES "<summary xml:lang=\"${language}\">[^<]+</summary>")
    message(FATAL_ERROR "the AppStream metadata has no summary in ${language}")
  endif()
endforeach()

foreach(language ${LANGUAGES})
  if(NOT EXISTS ${PREFIX}/share/plumwick/locale/${language}/LC_MESSAGES/plumwick.mo)
    message(FATAL_ERROR "no ${language} catalog installed")
  endif()
endforeach()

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
execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${PREFIX}/bin:$ENV{PATH}" --unset=LANGUAGE --unset=LC_ALL
                        --unset=LC_MESSAGES LANG=fr_FR.UTF-8
                        ${program} --headless --ads off --fixed-dt 0.02 --quit-after 3
                        --data-dir ${PREFIX}/data --screenshot ${PREFIX}/home.png
                WORKING_DIRECTORY ${PREFIX}/elsewhere
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "Language: fr" OR NOT out MATCHES "Home menu ready" OR NOT EXISTS ${PREFIX}/home.png)
  message(FATAL_ERROR "the installed program did not reach the home menu (${status}): ${out}")
endif()
file(REMOVE_RECURSE ${PREFIX})
