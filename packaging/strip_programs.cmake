# Run by CPack between its install into the staging folder and the packing:
# strips the programs as Debian's packaging helpers do, dropping with the
# symbols the compiler's .comment and .note sections, which nothing reads.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
if(NOT programs)
  message(FATAL_ERROR "strip_programs.cmake: no programs under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  execute_process(
    COMMAND "${CPACK_VANTREL_STRIP}" --remove-section=.comment --remove-section=.note
            --strip-unneeded "${program}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
