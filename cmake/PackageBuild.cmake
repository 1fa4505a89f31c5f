# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE). When the build folder is not
# itself a package's build (Packaging.cmake decides), configures and builds package-build/
# for /usr and packs that instead; later runs rebuild only what changed.
if(CPACK_AUGURIX_PACKAGE_BUILD)
  message(STATUS "Building the package's tree for /usr in ${CPACK_AUGURIX_PACKAGE_BUILD}")
  execute_process(COMMAND "${CPACK_AUGURIX_CMAKE}" ${CPACK_AUGURIX_PACKAGE_BUILD_ARGUMENTS}
    RESULT_VARIABLE status)
  if(status EQUAL 0)
    execute_process(COMMAND "${CPACK_AUGURIX_CMAKE}" --build "${CPACK_AUGURIX_PACKAGE_BUILD}"
      RESULT_VARIABLE status)
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Building the package's tree in ${CPACK_AUGURIX_PACKAGE_BUILD} failed")
  endif()
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_AUGURIX_PACKAGE_BUILD};KVFreeAugurix;ALL;/")
endif()
