# vantor_library(<name> <folder> <libraries>...): every source below the folder but main.cpp, as one library.
function(vantor_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# vantor_program(<name> <folder> <libraries>...): the folder's main.cpp as a program.
function(vantor_program name folder)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/main.cpp)
        add_executable(${name} ${folder}/main.cpp)
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()

# vantor_locate_assets(<source>): tells one source file where the assets are, so that no other depends on the place.
function(vantor_locate_assets source)
    set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS
        VANTOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VANTOR_BUILT_ASSETS_DIR="${PROJECT_BINARY_DIR}/assets")
endfunction()
