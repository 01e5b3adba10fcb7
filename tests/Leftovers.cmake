# Run by CTest on the tests' temporary folder, given as -Dfolder=PATH. With -Dempty=ON it empties the folder before the
# tests; without, it fails after them, naming whatever they left there.
if(empty)
    file(REMOVE_RECURSE ${folder})
    file(MAKE_DIRECTORY ${folder})
    return()
endif()
file(GLOB left LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
if(left)
    list(JOIN left ", " names)
    message(FATAL_ERROR "the tests left ${names} in ${folder}")
endif()
