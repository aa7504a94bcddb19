# Records levels with the autopilot (`run --record`), then replays each
# recording with `replay --check`: a change that breaks determinism or replay
# fails here. -DHAULPARK=... -DDIR=... -DARGS="run options"
file(REMOVE_RECURSE ${DIR})
separate_arguments(run_args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${HAULPARK} run ${run_args} --record ${DIR} RESULT_VARIABLE code
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "run --record exited ${code}")
endif()
file(GLOB recordings ${DIR}/*.hpr)
list(LENGTH recordings count)
if(count EQUAL 0)
  message(FATAL_ERROR "run --record wrote no recording into ${DIR}")
endif()
foreach(recording ${recordings})
  execute_process(COMMAND ${HAULPARK} replay ${recording} --check RESULT_VARIABLE code
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${recording}:\n${out}${err}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "replay --check of ${recording} exited ${code}")
  endif()
endforeach()
