# Run at install time: writes the desktop entry with the full path of the
# installed launcher, then installs it. Expects VEXO_ENTRY_TEMPLATE,
# VEXO_ENTRY_SCRATCH_DIR, VEXO_ENTRY_BINDIR and VEXO_ENTRY_DESTINATION (the
# last two as GNUInstallDirs gives them, relative to the prefix or absolute).

cmake_path(ABSOLUTE_PATH VEXO_ENTRY_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
           OUTPUT_VARIABLE launcher_dir)
set(launcher "${launcher_dir}/vexotool-launcher")

# The Exec key's own quoting: a path of plain characters stands as it is,
# anything else goes in double quotes with the reserved characters escaped;
# then the desktop entry's string escapes double every backslash.
if(launcher MATCHES "^[A-Za-z0-9/._+-]+$")
  set(VEXO_DESKTOP_EXEC "${launcher}")
else()
  string(REPLACE "\\" "\\\\" quoted "${launcher}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  string(REPLACE "`" "\\`" quoted "${quoted}")
  string(REPLACE "$" "\\$" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  set(VEXO_DESKTOP_EXEC "\"${quoted}\"")
endif()

# One scratch copy per destination, so that installs into different prefixes
# may run at the same time.
string(MD5 destination_key "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
cmake_path(GET VEXO_ENTRY_TEMPLATE FILENAME entry_name)
string(REGEX REPLACE "[.]in$" "" entry_name "${entry_name}")
set(entry_file "${VEXO_ENTRY_SCRATCH_DIR}/${destination_key}/${entry_name}")
configure_file("${VEXO_ENTRY_TEMPLATE}" "${entry_file}" @ONLY)

cmake_path(ABSOLUTE_PATH VEXO_ENTRY_DESTINATION BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
           OUTPUT_VARIABLE entry_dir)
file(INSTALL "${entry_file}" DESTINATION "${entry_dir}")
