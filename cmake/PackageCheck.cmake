# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE). A build folder that is not
# configured for the package (Packaging.cmake says why) stops cpack at once, before
# anything is packed, with the one command that configures it for packing.
if(CPACK_AUGURIX_NOT_PACKABLE)
  message(FATAL_ERROR "${CPACK_AUGURIX_NOT_PACKABLE}")
endif()
