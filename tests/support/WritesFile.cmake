# cmake -D FOLDER=<dir> -D FILE=<name> -D EXPECTED=<regex> -P WritesFile.cmake -- <program> <arguments>...
#
# Runs the program in FOLDER, emptied first, and passes only when it exits with 0 and leaves FILE there with text that
# matches the regular expression.
foreach(variable FOLDER FILE EXPECTED)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "WritesFile.cmake: no -D ${variable}=...")
    endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/CommandAfterSeparator.cmake)

file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
execute_process(COMMAND ${command} WORKING_DIRECTORY "${FOLDER}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "It exited with ${status}.")
elseif(NOT EXISTS "${FOLDER}/${FILE}")
    message(FATAL_ERROR "It wrote no ${FILE}.")
endif()
file(READ "${FOLDER}/${FILE}" text)
message("${text}")
if(NOT text MATCHES "${EXPECTED}")
    message(FATAL_ERROR "${FILE} has no match of: ${EXPECTED}")
endif()
