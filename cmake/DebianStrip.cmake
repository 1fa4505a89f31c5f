# Run by cpack on the installed files before it packs them: strips every ELF file as
# Debian's dh_strip does, dropping the debugging symbols and the compiler's .comment and
# .note sections; shared objects also lose the symbols nothing links against.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path IN LISTS staged)
  if(IS_SYMLINK "${path}")
    continue()
  endif()
  file(READ "${path}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    continue()
  endif()
  set(extra_options)
  if(path MATCHES "\\.so(\\.[0-9]+)*$")
    set(extra_options --strip-unneeded)
  endif()
  execute_process(
    COMMAND "${CPACK_AUGURIX_STRIP}" --remove-section=.comment --remove-section=.note ${extra_options} "${path}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Stripping ${path} failed")
  endif()
endforeach()
