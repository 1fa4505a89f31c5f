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
  "notification area and start with your session, and it announces each new"
  "card with a desktop notification. The History window lists the cards of"
  "past days; KVFreeAugurix --today and --history print the current card and"
  "the past ones in a terminal.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${AUGURIX_URL_HOME}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")

# The package is made from the build folder itself, never from a build of its own: only
# the packager's folder has the packager's whole setup (the Qt found, the toolchain, the
# flags). So the folder must be configured for the package: for /usr (the program looks
# for its window module where it was configured to be installed), an optimising build type
# (Release, RelWithDebInfo, MinSizeRel, or None with the packager's own flags), no
# sanitizers, and the update reminder off, since apt brings the updates. Any other folder
# stops cpack at once with one sentence (PackageCheck.cmake).
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/PackageCheck.cmake")
set(augurix_not_packable "")
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  list(APPEND augurix_not_packable "installs into ${CMAKE_INSTALL_PREFIX}")
endif()
if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel|None)$")
  list(APPEND augurix_not_packable "is a ${CMAKE_BUILD_TYPE} build")
endif()
if(AUGURIX_SANITIZE)
  list(APPEND augurix_not_packable "has the sanitizers")
endif()
if(AUGURIX_UPDATE_REMINDER)
  list(APPEND augurix_not_packable "has the update reminder on")
endif()
set(CPACK_AUGURIX_NOT_PACKABLE "")
if(augurix_not_packable)
  list(JOIN augurix_not_packable ", " augurix_not_packable)
  string(CONCAT CPACK_AUGURIX_NOT_PACKABLE
    "This build folder ${augurix_not_packable}, so it is not packed: configure it for the package with "
    "'cmake -S ${PROJECT_SOURCE_DIR} -B ${PROJECT_BINARY_DIR} -DCMAKE_INSTALL_PREFIX=/usr "
    "-DCMAKE_BUILD_TYPE=Release -DAUGURIX_SANITIZE=OFF -DAUGURIX_UPDATE_REMINDER=OFF', build it, and run cpack again.")
endif()
# Stripped as Debian strips, without the compiler's .comment and .note sections.
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/DebianStrip.cmake")
set(CPACK_AUGURIX_STRIP "${CMAKE_STRIP}")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries (libqt6core6, libqt6gui6 with the xcb and jpeg plugins, libqt6widgets6,
# libqt6dbus6, libqt6network6, libxcb1) and the C++ runtime come from dpkg-shlibdeps; what the program only opens
# at run time is listed here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, fonts-dejavu-core")

include(CPack)
