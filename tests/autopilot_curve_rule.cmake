# The curve test's rule on made-up runs of ten levels: the mean over spawn points, dips counted
# only past the tolerance, at most the allowed number, and the group ending above its start.
# Run as: cmake -DCURVE=<autopilot_curve.cmake> -DWORK=<scratch folder> -P autopilot_curve_rule.cmake

# Writes the two files of a ten-level run from "level:figure" pairs, then runs the curve test
# on them and checks that it passes, or fails saying `says`.
function(expect name says)
  set(dir "${WORK}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  file(WRITE "${dir}/spawns-0-4.txt" "")
  file(WRITE "${dir}/spawns-5-9.txt" "")
  set(k 0)
  foreach(pair IN LISTS ARGN)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 level)
    list(GET pair 1 figure)
    set(file "${dir}/spawns-0-4.txt")
    if(level GREATER 4)
      set(file "${dir}/spawns-5-9.txt")
    endif()
    file(APPEND "${file}" "  level ${level}: 5 s, 10 m to go\n"
                          "level ${level} (Level): won, 3 stars, time left --:--, collisions 0, "
                          "coins +300, spawn ${k}, difficulty ${figure}\n")
    math(EXPR k "${k} + 1")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DDIR=${dir} -DLEVELS=10 -DSTEP=5 -P ${CURVE}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(says STREQUAL "")
    if(NOT rc EQUAL 0)
      message(SEND_ERROR "${name}: should pass, but\n${err}")
    endif()
  elseif(rc EQUAL 0)
    message(SEND_ERROR "${name}: should fail with \"${says}\", but passed\n${err}")
  elseif(NOT err MATCHES "${says}")
    message(SEND_ERROR "${name}: should say \"${says}\", but\n${err}")
  endif()
endfunction()

set(rising 0:1.0 1:2.0 2:3.0 3:4.0 4:5.0 5:6.0 6:7.0 7:8.0 8:9.0 9:9.5)
expect(rising "" ${rising})
# Three dips (at 2, 5 and 8), and a drop of exactly the tolerance at 9 that is no dip.
expect(three_dips "" 0:1.0 1:3.0 2:2.0 3:4.0 4:5.0 5:4.5 6:7.0 7:8.0 8:6.0 9:5.7)
expect(four_dips "4 dips \\(at 2 5 8 9\\)"
       0:1.0 1:3.0 2:2.0 3:4.0 4:5.0 5:4.5 6:7.0 7:8.0 8:6.0 9:5.6)
expect(ends_low "level 9 is no harder than level 0"
       0:5.0 1:6.0 2:7.0 3:8.0 4:9.0 5:9.5 6:9.8 7:9.9 8:9.9 9:5.0)
# Level 3 from two spawn points, 2.0 and 6.0: its mean 4.0 is no dip after level 2's 3.0,
# and the 3.5 of level 4 is one.
expect(mean_of_spawns "4 dips \\(at 4 5 7 9\\)"
       0:1.0 1:2.0 2:3.0 3:2.0 3:6.0 4:3.5 5:3.0 6:5.0 7:4.0 8:6.0 9:5.0)
expect(missing_level "level 6 has no drive"
       0:1.0 1:2.0 2:3.0 3:4.0 4:5.0 5:6.0 7:8.0 8:9.0 9:9.5)
