# The browser build's programs (docs/web.md):
# - haulpark: the same command line, for node, reading and writing the real file system;
# - haulpark_web: the game for the browser page (web/), with the content and the font packed
#   beside it in haulpark_web.data, in build/web/site with the page's files.
target_link_options(haulpark PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)

set(site ${CMAKE_BINARY_DIR}/site)
set(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
file(GLOB web_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)
add_executable(haulpark_web ${web_srcs})
target_link_libraries(haulpark_web PRIVATE hp_app_lib hp_content hp_frontend hp_warnings)
set_target_properties(haulpark_web PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site})
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET haulpark_web APPEND PROPERTY LINK_DEPENDS ${content_files})
target_link_options(haulpark_web PRIVATE
  -sENVIRONMENT=web -lidbfs.js -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=[FS,addRunDependency,removeRunDependency,ccall]"
  "-sEXPORTED_FUNCTIONS=[_main,_hp_web_probe]"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${font}@${font}")

# The page, its manifest, service worker and icons beside the module, on every build (cheap),
# so that a change of the page alone reaches the site too.
file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
add_custom_target(web_site ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${site}
  COMMAND python3 ${CMAKE_SOURCE_DIR}/web/make_icons.py ${site}
  COMMAND python3 ${CMAKE_SOURCE_DIR}/web/stamp_worker.py ${site}
  VERBATIM)
add_dependencies(web_site haulpark_web)

# The browser build's checks (scripts/web.sh test runs them): the autopilot under node
# against the native build's output, and the page in headless Chromium.
enable_testing()
set(native ${CMAKE_SOURCE_DIR}/build/dev/haulpark CACHE FILEPATH "The native build to compare with")
add_test(NAME web/node-levels-0-2
  COMMAND ${CMAKE_SOURCE_DIR}/web/compare_node.sh ${native} $<TARGET_FILE:haulpark> 0-2)
set_tests_properties(web/node-levels-0-2 PROPERTIES TIMEOUT 900)
add_test(NAME web/browser COMMAND node ${CMAKE_SOURCE_DIR}/web/test/browser_test.cjs ${site})
set_tests_properties(web/browser PROPERTIES TIMEOUT 600)
