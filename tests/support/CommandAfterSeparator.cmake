# include(CommandAfterSeparator.cmake) in a script run as `cmake ... -P <script> -- <program> <arguments>...` sets
# `command` to the program and its arguments.
set(command)
set(isAfterSeparator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
    if(isAfterSeparator)
        string(REPLACE ";" "\\;" argument "${CMAKE_ARGV${index}}")  # one argument, even with a semicolon in it
        list(APPEND command "${argument}")
    elseif(CMAKE_ARGV${index} STREQUAL "--")
        set(isAfterSeparator TRUE)
    endif()
endforeach()
if(NOT command)
    message(FATAL_ERROR "${CMAKE_SCRIPT_MODE_FILE}: no program after --")
endif()
