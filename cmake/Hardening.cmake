# The hardening Debian builds its packages with (dpkg-buildflags with hardening=+all):
# fortified C library calls, the strong stack protector, format string checks, and
# relocations made read-only and resolved at start (relro, bind-now). Position-independent
# code comes from CMAKE_POSITION_INDEPENDENT_CODE and the compiler's default. Every target
# that links augurix_core gets them, so the program and the window module both do.
option(AUGURIX_HARDENING "Build with the compiler's and linker's hardening flags" ON)

add_library(augurix_hardening INTERFACE)
if(AUGURIX_HARDENING)
  target_compile_options(augurix_hardening INTERFACE
    -fstack-protector-strong -Wformat -Werror=format-security
    # Fortified calls need an optimising build, and the sanitizers check the same calls
    # their own way.
    $<$<AND:$<NOT:$<CONFIG:Debug>>,$<NOT:$<BOOL:${AUGURIX_SANITIZE}>>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
  target_link_options(augurix_hardening INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
