# The browser build of the silkline program: build/web/index.html loads silkline.js, which runs
# silkline.wasm on silkline.data (the assets and the DejaVu faces, at the paths the desktop reads).
set(SILKLINE_WEB_DIR ${CMAKE_SOURCE_DIR}/tools/web)
# The faces of fonts-dejavu-core, the ones a scene may name; the other DejaVu packages' faces
# would only make the download larger.
set(SILKLINE_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(SILKLINE_FONT_PACKS)
foreach(face DejaVuSans DejaVuSans-Bold DejaVuSansMono DejaVuSansMono-Bold DejaVuSerif DejaVuSerif-Bold)
  if(NOT EXISTS ${SILKLINE_FONT_DIR}/${face}.ttf)
    message(FATAL_ERROR "${SILKLINE_FONT_DIR}/${face}.ttf is missing: install fonts-dejavu-core")
  endif()
  list(APPEND SILKLINE_FONT_PACKS "SHELL:--preload-file ${SILKLINE_FONT_DIR}/${face}.ttf@${SILKLINE_FONT_DIR}/${face}.ttf")
endforeach()
set_target_properties(silkline PROPERTIES SUFFIX ".js")
target_link_options(silkline PRIVATE
  # The page's own loader (index.html) sets Module up and starts main once the save is read.
  "SHELL:-s MODULARIZE=0" "SHELL:-s INVOKE_RUN=0" "SHELL:-s EXIT_RUNTIME=0"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s INITIAL_MEMORY=134217728"
  "SHELL:-s FORCE_FILESYSTEM=1" "SHELL:-s ENVIRONMENT=web"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['callMain','FS','IDBFS']" -lidbfs.js
  "SHELL:-s MIN_WEBGL_VERSION=1" "SHELL:-s MAX_WEBGL_VERSION=2"
  # SDL2's sound calls these helpers of emscripten's, which are only linked when asked for.
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${SILKLINE_WEB_DIR}/library-funcs.json"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  ${SILKLINE_FONT_PACKS})

# The page and its companions, copied beside the program.
# icon-192.png and icon-512.png are drawn from assets/icons/silkline.svg with the desktop build's
# silkline_render_icon (build/test/silkline_render_icon assets/icons/silkline.svg 192 ...).
set(SILKLINE_WEB_PAGE_FILES index.html silkline-page.js manifest.webmanifest icon-192.png icon-512.png)
set(SILKLINE_WEB_OUTPUTS)
foreach(f IN LISTS SILKLINE_WEB_PAGE_FILES)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${SILKLINE_WEB_DIR}/page/${f} ${CMAKE_BINARY_DIR}/${f}
    DEPENDS ${SILKLINE_WEB_DIR}/page/${f})
  list(APPEND SILKLINE_WEB_OUTPUTS ${CMAKE_BINARY_DIR}/${f})
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icon.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/icons/silkline.svg ${CMAKE_BINARY_DIR}/icon.svg
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/icons/silkline.svg)
list(APPEND SILKLINE_WEB_OUTPUTS ${CMAKE_BINARY_DIR}/icon.svg)
add_custom_target(silkline_web_page ALL DEPENDS ${SILKLINE_WEB_OUTPUTS})
add_dependencies(silkline silkline_web_page)

# The scripted runs, served beside the page so ?script=scripts/levels/level_1.json plays the same
# script as the desktop's tests.
file(GLOB_RECURSE SILKLINE_WEB_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/app/scripts/*.json)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/scripts.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/scripts
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/tests/app/scripts ${CMAKE_BINARY_DIR}/scripts
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/scripts.stamp
  DEPENDS ${SILKLINE_WEB_SCRIPTS})
add_custom_target(silkline_web_scripts ALL DEPENDS ${CMAKE_BINARY_DIR}/scripts.stamp)
