# Installs the build into a fresh prefix and starts the installed game from another folder: it
# must name its version, draw a picture with its own installed data, and fail once that data is
# broken (so a pass cannot come from the source tree the build still knows about).
# cmake -DBUILD_DIR=... -DWORK_DIR=... -DVERSION=... -DAPP_ID=... -DBIN_DIR=bin -DDATA_DIR=share
#       -DAPPSTREAMCLI=/usr/bin/appstreamcli -P check_install.cmake
foreach(var BUILD_DIR WORK_DIR VERSION APP_ID BIN_DIR DATA_DIR APPSTREAMCLI)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_install.cmake needs -D${var}=...")
  endif()
endforeach()

set(prefix ${WORK_DIR}/prefix)
set(elsewhere ${WORK_DIR}/elsewhere)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${elsewhere})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}${err}")
endif()

set(game ${prefix}/${BIN_DIR}/silkline)
set(data ${prefix}/${DATA_DIR})
foreach(file ${game} ${data}/silkline/assets/project.json ${data}/applications/${APP_ID}.desktop
             ${data}/metainfo/${APP_ID}.metainfo.xml ${data}/icons/hicolor/scalable/apps/${APP_ID}.svg
             ${data}/icons/hicolor/48x48/apps/${APP_ID}.png ${data}/icons/hicolor/128x128/apps/${APP_ID}.png
             ${data}/icons/hicolor/256x256/apps/${APP_ID}.png)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${data}/metainfo/${APP_ID}.metainfo.xml
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed metainfo is refused:\n${out}${err}")
endif()
file(READ ${data}/metainfo/${APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
  message(FATAL_ERROR "the metainfo does not name the release ${VERSION}")
endif()

execute_process(COMMAND ${game} --version WORKING_DIRECTORY ${elsewhere}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "silkline ${VERSION}\n")
  message(FATAL_ERROR "silkline --version said \"${out}\" (exit ${rc}), expected \"silkline ${VERSION}\"\n${err}")
endif()

# The asset folder is the program's own choice here, not the caller's.
unset(ENV{SILKLINE_ASSETS})
execute_process(COMMAND ${game} --screenshot shot.png --data-dir ${WORK_DIR}/data WORKING_DIRECTORY ${elsewhere}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${elsewhere}/shot.png)
  message(FATAL_ERROR "the installed game did not draw its menu (exit ${rc}):\n${out}${err}")
endif()
file(SIZE ${elsewhere}/shot.png shot_size)
if(shot_size LESS 1000)
  message(FATAL_ERROR "the installed game's picture is only ${shot_size} bytes")
endif()

# Without its menu scene the installed copy cannot start; a pass here would mean the program read
# some other copy of the data.
file(REMOVE ${data}/silkline/assets/scenes/main_menu.json)
file(REMOVE ${elsewhere}/shot.png)
execute_process(COMMAND ${game} --screenshot shot.png --data-dir ${WORK_DIR}/data WORKING_DIRECTORY ${elsewhere}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "the installed game started without its installed menu scene: it is not reading ${data}/silkline/assets")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
