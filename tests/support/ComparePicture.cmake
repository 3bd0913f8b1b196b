# cmake -D PLAYTEST=<program> -D COMPARE=<program> -D SCRIPT=<file> -D REFERENCE=<file.png> -D OUTPUT=<folder>
#       -P ComparePicture.cmake
#
# Plays the script in the output folder, where its last screenshot is named after the reference, and compares that
# picture with the reference. A failure leaves the picture, one of the difference and the game's log in that folder.
# With VANTOR_RENEW_PICTURES set in the environment, the picture becomes the reference instead.
foreach(variable PLAYTEST COMPARE SCRIPT REFERENCE OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "ComparePicture.cmake: no -D ${variable}=...")
    endif()
endforeach()

cmake_path(GET REFERENCE STEM name)
set(picture ${OUTPUT}/${name}.png)
set(difference ${OUTPUT}/${name}.difference.png)
set(log ${OUTPUT}/${name}.log)
file(MAKE_DIRECTORY ${OUTPUT})
file(REMOVE ${picture} ${difference})

# The same seed, screen and frames give the same picture; only the screenshots are drawn.
execute_process(COMMAND ${PLAYTEST} --seed 1 --size 270x480 --stills ${SCRIPT}
    WORKING_DIRECTORY ${OUTPUT} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(WRITE ${log} "${output}")
if(NOT status EQUAL 0)
    string(REGEX MATCH "[^\n]*\n?$" reason "${output}")
    message(FATAL_ERROR "The script failed (${status}); its log is ${log}.\n${reason}")
elseif(NOT EXISTS ${picture})
    message(FATAL_ERROR "The script took no screenshot ${name}.png; its log is ${log}.")
endif()

if(DEFINED ENV{VANTOR_RENEW_PICTURES})
    file(COPY_FILE ${picture} ${REFERENCE})
    message("Renewed ${REFERENCE}")
    return()
elseif(NOT EXISTS ${REFERENCE})
    message(FATAL_ERROR "There is no ${REFERENCE}: look at ${picture}, and renew the references if it is right.")
endif()

execute_process(COMMAND ${COMPARE} ${REFERENCE} ${picture} --difference ${difference} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The screen is not as it was. What it showed: ${picture}; where it differs: ${difference}; "
        "the game's log: ${log}")
endif()
