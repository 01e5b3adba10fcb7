# Run by cmake --install, given bindir, datadir and entry, the menu entry to fill in. Its Exec names the installed
# program by its path, which is known only once the prefix is: a bare name would be looked for on a PATH that gains
# ~/.local/bin only at the next log-in, and only if the folder was there by then.
cmake_path(ABSOLUTE_PATH bindir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE program)
cmake_path(ABSOLUTE_PATH datadir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE applications)
set(exec "${program}/dunmarrow")
set(installed "${applications}/applications/dunmarrow.desktop")
set(destination "$ENV{DESTDIR}${installed}")

# A path with a space or another reserved character is quoted, and within the quotes ", `, $ and \ take a backslash.
# Then, as in any value of such a file, each backslash is doubled, and as in any Exec, each percent sign.
if(exec MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")

message(STATUS "Installing: ${destination}")
configure_file("${entry}" "${destination}" @ONLY)
# The manifest names each file where it is in the end, as CMake lists its own: a DESTDIR only stages them.
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}")
