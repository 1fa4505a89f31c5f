# Read by cpack before it builds the package.
if(NOT CPACK_AUGURIX_INSTALL_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
  message(FATAL_ERROR
    "This build is configured for ${CPACK_AUGURIX_INSTALL_PREFIX}, and the program would look "
    "for its window module there. Configure the package's build with "
    "-DCMAKE_INSTALL_PREFIX=${CPACK_PACKAGING_INSTALL_PREFIX}.")
endif()
