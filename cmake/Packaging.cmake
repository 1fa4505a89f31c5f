# A Debian package of the installed tree: the package target, or cpack in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvfreeaugurix)
set(CPACK_PACKAGE_VENDOR "The KV Free Augurix developers")
set(CPACK_PACKAGE_CONTACT "The KV Free Augurix developers <maintainers@augurix.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tarot card of the day")
# The long description, in lines of Debian's width, below the summary.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "KV Free Augurix shows a tarot card of the day. Once a day, at a time you"
  "choose, it draws one of the 78 cards of the tarot deck and shows the card's"
  "picture, its name and a reading of a few sentences. It can wait in the"
  "notification area and start with your session, and KVFreeAugurix --today"
  "prints the current card in a terminal.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${AUGURIX_URL_HOME}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")

# The program looks for its window module where it was configured to be installed, so the
# package holds an optimised, hardened build for /usr without sanitizers. A build folder
# configured otherwise (the default /usr/local, a Debug or sanitizer build) is not packed
# itself: cpack first configures and builds such a tree inside it, package-build/, from the
# same sources and with the same program options, and packs that (PackageBuild.cmake).
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/PackageBuild.cmake")
set(CPACK_AUGURIX_PACKAGE_BUILD "")
if(NOT (CMAKE_INSTALL_PREFIX STREQUAL "/usr" AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$"
        AND AUGURIX_HARDENING AND NOT AUGURIX_SANITIZE))
  set(CPACK_AUGURIX_PACKAGE_BUILD "${PROJECT_BINARY_DIR}/package-build")
  set(CPACK_AUGURIX_CMAKE "${CMAKE_COMMAND}")
  set(CPACK_AUGURIX_PACKAGE_BUILD_ARGUMENTS
    -S "${PROJECT_SOURCE_DIR}" -B "${CPACK_AUGURIX_PACKAGE_BUILD}" -G "${CMAKE_GENERATOR}"
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=Release -DAUGURIX_BUILD_TESTS=OFF
    "-DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}"
    "-DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}"
    "-DAUGURIX_APP_ID=${AUGURIX_APP_ID}"
    "-DAUGURIX_UPDATE_REMINDER=${AUGURIX_UPDATE_REMINDER}"
    "-DAUGURIX_URL_HELP=${AUGURIX_URL_HELP}"
    "-DAUGURIX_URL_DOWNLOAD=${AUGURIX_URL_DOWNLOAD}"
    "-DAUGURIX_URL_DONATE=${AUGURIX_URL_DONATE}"
    "-DAUGURIX_URL_COBRANDING=${AUGURIX_URL_COBRANDING}"
    "-DAUGURIX_URL_HOME=${AUGURIX_URL_HOME}"
    "-DAUGURIX_SCREENSHOT_URL=${AUGURIX_SCREENSHOT_URL}")
endif()
# Stripped as Debian strips, without the compiler's .comment and .note sections.
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/DebianStrip.cmake")
set(CPACK_AUGURIX_STRIP "${CMAKE_STRIP}")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries (libqt6core6, libqt6gui6 with the xcb and jpeg plugins, libqt6widgets6,
# libqt6dbus6) and the C++ runtime come from dpkg-shlibdeps; what the program only opens
# at run time is listed here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, fonts-dejavu-core")
# Qt's own texts (the message boxes' "Yes", "No", "OK") in the user's language; without
# them those buttons stay English while the program speaks German, French or Spanish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
