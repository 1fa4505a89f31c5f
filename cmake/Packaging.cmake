# A Debian package of the installed tree: the package target (cpack in the build folder).
# The program looks for its window module where it was configured to be installed, so the
# package comes only from a build configured for /usr (PackageChecks.cmake says so).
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
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/PackageChecks.cmake")
set(CPACK_AUGURIX_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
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

include(CPack)
