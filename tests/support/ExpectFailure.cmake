# cmake -D EXPECTED=<regex> -P ExpectFailure.cmake -- <program> <arguments>...
#
# Runs the program and passes only when it exits with a status other than 0 and its output, standard output and errors
# together, matches the regular expression. CTest's PASS_REGULAR_EXPRESSION alone ignores the status, and with WILL_FAIL
# it inverts the match as well, so neither asks both.
if(NOT DEFINED EXPECTED)
    message(FATAL_ERROR "ExpectFailure.cmake: no -D EXPECTED=<regex>")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/CommandAfterSeparator.cmake)

execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")

# A crash, or a program that cannot be started, gives words instead of a number.
if(NOT status MATCHES "^[0-9]+$")
    message(FATAL_ERROR "It did not exit: ${status}")
elseif(status EQUAL 0)
    message(FATAL_ERROR "It exited with 0, though it should have failed.")
elseif(NOT output MATCHES "${EXPECTED}")
    message(FATAL_ERROR "It failed with ${status}, but its output has no match of: ${EXPECTED}")
endif()
