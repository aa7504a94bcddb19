# The browser build's programs (docs/web.md):
# - haulpark: the same command line, for node, reading and writing the real file system;
# - haulpark_web: the game for the browser page (web/), with the content packed beside it.
target_link_options(haulpark PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
