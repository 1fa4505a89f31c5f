# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE). A build folder that is not
# configured for the package (Packaging.cmake says why) stops cpack at once, before
# anything is packed, with the one sentence that gives the command configuring it for
# packing: on a line of its own, unwrapped, so the command can be copied as it is.
if(CPACK_AUGURIX_NOT_PACKABLE)
  message(NOTICE "${CPACK_AUGURIX_NOT_PACKABLE}")
  message(FATAL_ERROR "Nothing was packed.")
endif()
