# Writes the menu entry with the path of the installed program, as `cmake --install` runs, and lists it among what
# the install put in place.

# A command's argument in double quotes, then written as a string of the entry.
function(quote_for_entry text result)
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" text "${text}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "%" "%%" text "${text}")
    set(${result} "\"${text}\"" PARENT_SCOPE)
endfunction()

cmake_path(ABSOLUTE_PATH program_destination BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE program_folder)
quote_for_entry("${program_folder}/qalam" program)
cmake_path(ABSOLUTE_PATH entry_destination BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE entry_folder)
set(entry "$ENV{DESTDIR}${entry_folder}/${entry_name}")

message(STATUS "Installing: ${entry}")
configure_file("${entry_template}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
