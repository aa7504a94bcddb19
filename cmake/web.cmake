# The browser build (emscripten): the libraries come from HP_WEB_DEPS (built by
# scripts/web/deps.sh from Debian's source packages) instead of find_package, and
# every file sees the small compatibility header of web/compat.
set(HP_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Prefix of the browser build's libraries (scripts/web/deps.sh)")
set(deps ${HP_WEB_DEPS})
if(NOT EXISTS ${deps}/lib/libBulletDynamics.a)
  message(FATAL_ERROR "haulpark web: no libraries in ${deps}; run scripts/web.sh")
endif()

add_compile_options(-fexceptions -include ${CMAKE_SOURCE_DIR}/web/compat/hp_web_compat.hpp
                    -Wno-deprecated-experimental-coroutine)
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=8MB)

add_library(Threads::Threads INTERFACE IMPORTED)
add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION ${deps}/lib/libsqlite3.a
                      INTERFACE_INCLUDE_DIRECTORIES ${deps}/include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                      INTERFACE_INCLUDE_DIRECTORIES ${deps}/include)
set(BULLET_FOUND TRUE)
set(BULLET_INCLUDE_DIRS ${deps}/include/bullet)
set(BULLET_LIBRARIES ${deps}/lib/libBulletDynamics.a ${deps}/lib/libBulletCollision.a
    ${deps}/lib/libLinearMath.a)

# The front end's libraries; OpenGL ES 3 (WebGL 2) and OpenAL (Web Audio) come with emscripten.
add_library(ZLIB::ZLIB STATIC IMPORTED)
set_target_properties(ZLIB::ZLIB PROPERTIES IMPORTED_LOCATION ${deps}/lib/libz.a
                      INTERFACE_INCLUDE_DIRECTORIES ${deps}/include)
add_library(Freetype::Freetype STATIC IMPORTED)
set_target_properties(Freetype::Freetype PROPERTIES IMPORTED_LOCATION ${deps}/lib/libfreetype.a
                      INTERFACE_INCLUDE_DIRECTORIES ${deps}/include/freetype2
                      INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
add_library(OpenGL::GL INTERFACE IMPORTED)
set_target_properties(OpenGL::GL PROPERTIES INTERFACE_LINK_OPTIONS
                      "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")
set(SDL2_INCLUDE_DIRS ${deps}/include/SDL2)
set(SDL2_LIBRARIES ${deps}/lib/libSDL2.a)
set(SDL2_FOUND TRUE)
set(OpenGL_FOUND TRUE)
set(FREETYPE_FOUND TRUE)
set(ZLIB_FOUND TRUE)
set(OPENAL_FOUND TRUE)
set(OPENAL_INCLUDE_DIR "")
set(OPENAL_LIBRARY openal)
