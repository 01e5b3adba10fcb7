# The portable game. Its rooms refer to one another, so they are object libraries and a program links them all.
add_library(dunmarrow_game INTERFACE)
target_link_libraries(dunmarrow_game INTERFACE dunmarrow_options)

# Makes every source file below the current folder a room of the portable game.
function(add_room name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC dunmarrow_options)
    target_link_libraries(dunmarrow_game INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
endfunction()
