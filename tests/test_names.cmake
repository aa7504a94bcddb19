# ctest pads every line of its summary to the longest test name. Fails when
# that line would be wider than a 100-column terminal, naming the tests to shorten.
# Run as: cmake -DCTEST=<ctest> -DBUILD=<build dir> -P test_names.cmake
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD}
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ctest -N failed in ${BUILD}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" lines "${listing}")
list(LENGTH lines count)
string(LENGTH "${count}" digits)
# "123/456 Test #123: NAME .... " then "   Passed    0.05 sec"
math(EXPR limit "100 - (3 * ${digits} + 35)")
set(long "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^Test +#[0-9]+: " "" name "${line}")
  string(LENGTH "${name}" n)
  if(n GREATER limit)
    string(APPEND long "\n  ${n}  ${name}")
  endif()
endforeach()
if(long)
  message(FATAL_ERROR "with ${count} tests, ctest's summary fits 100 columns only when every "
                      "test name has at most ${limit} characters; shorten:${long}")
endif()
message(STATUS "${count} tests, every name within ${limit} characters")
