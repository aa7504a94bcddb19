# The front end reaches the game through one door: the files of src/frontend
# include only their own headers, the door headers of platform/render and
# the input feed. The door headers in turn include only the standard library
# and one another (plain types), so a front end builds without the engine.
# Run as: cmake -DSRC=<repo>/src -P frontend_door.cmake

cmake_minimum_required(VERSION 3.20)

set(door
    platform/render/frame_snapshot.hpp
    platform/render/ui_commands.hpp
    platform/render/game_door.hpp
    platform/render/mat4.hpp
    platform/engine/input_feed.hpp
    platform/engine/frame_sample.hpp
    platform/engine/gamepad.hpp
    platform/engine/input_keys.hpp
    platform/engine/light_type.hpp
    platform/engine/math.hpp
    platform/engine/quality.hpp
    platform/engine/record_list.hpp
    platform/engine/rect.hpp
    platform/engine/text_anchor.hpp)

set(faults "")

# Appends to `faults` each quoted include of `file` that `allowed` rejects.
function(check file kind)
  file(STRINGS "${SRC}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
    set(ok FALSE)
    if(inc IN_LIST door)
      set(ok TRUE)
    elseif(kind STREQUAL "frontend" AND inc MATCHES "^frontend/")
      set(ok TRUE)
    endif()
    if(NOT ok)
      list(APPEND faults "${file} includes ${inc}")
    endif()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE front RELATIVE "${SRC}" "${SRC}/frontend/*.hpp" "${SRC}/frontend/*.cpp")
if(NOT front)
  message(FATAL_ERROR "no front end files under ${SRC}/frontend")
endif()
foreach(f IN LISTS front)
  check("${f}" frontend)
endforeach()
foreach(f IN LISTS door)
  check("${f}" door)
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "the front end reaches past its door:\n  ${text}")
endif()
list(LENGTH front n)
message(STATUS "front end door: ${n} files, includes within the door")
