# How a test runs one of the programs from outside CMake's own test commands
# (a Python script, say). In a cross-build that is a small script beside the
# build that starts the program under the emulator (Wine) as a Russian
# Windows: the Linux side speaks UTF-8, so that arguments and file names
# pass whole, and the program's 8-bit code page is 1251, as on the users'
# systems.
#   vodosbor_program_command(vodosbor-cli cli)   ->  ${cli} to give the script
function(vodosbor_program_command target out_var)
  if(NOT CMAKE_CROSSCOMPILING)
    set(${out_var} $<TARGET_FILE:${target}> PARENT_SCOPE)
    return()
  endif()
  set(wrapper ${CMAKE_BINARY_DIR}/run-under-emulator/${target})
  set(${out_var} ${wrapper} PARENT_SCOPE)
  # One script per program, however many test folders ask for it.
  get_property(made GLOBAL PROPERTY vodosbor_run_under_emulator_${target})
  if(made)
    return()
  endif()
  set_property(GLOBAL PROPERTY vodosbor_run_under_emulator_${target} TRUE)
  file(GENERATE OUTPUT ${wrapper}
       CONTENT "#!/bin/sh\nLC_ALL=ru_RU.UTF-8 VODOSBOR_UNDER_WINE=1 exec ${CMAKE_CROSSCOMPILING_EMULATOR} '$<TARGET_FILE:${target}>' \"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                        WORLD_READ WORLD_EXECUTE)
endfunction()
