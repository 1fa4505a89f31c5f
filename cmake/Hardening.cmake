# The hardening Debian builds its packages with (dpkg-buildflags with hardening=+all):
# fortified C library calls, the strong stack protector, format string checks, and
# relocations made read-only and resolved at start (relro, bind-now). Position-independent
# code comes from CMAKE_POSITION_INDEPENDENT_CODE and the compiler's default. Every target
# that links augurix_core gets them, so the program and the window module both do.
#
# Only what is missing is added: a level of fortification or a stack protector that the
# packager's flags (CMAKE_CXX_FLAGS and those of the build type) or the compiler itself
# already choose is left as it is, whether higher or lower than ours. The compiler is asked,
# with those flags, at every configure.
option(AUGURIX_HARDENING "Build with the compiler's and linker's hardening flags" ON)

add_library(augurix_hardening INTERFACE)
if(AUGURIX_HARDENING)
  include(CheckCXXSourceCompiles)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" augurix_build_type)
  set(CMAKE_REQUIRED_FLAGS "${CMAKE_CXX_FLAGS_${augurix_build_type}}")
  set(CMAKE_REQUIRED_QUIET ON)
  # The answers depend on the flags: asked again at every configure, not taken from the cache.
  unset(AUGURIX_FORTIFY_CHOSEN CACHE)
  unset(AUGURIX_FORTIFY_USEFUL CACHE)
  unset(AUGURIX_STACK_PROTECTOR_CHOSEN CACHE)
  check_cxx_source_compiles("
    #ifndef _FORTIFY_SOURCE
    #error not chosen
    #endif
    int main() { return 0; }" AUGURIX_FORTIFY_CHOSEN)
  # Fortified calls need an optimising build; the sanitizers check the same calls their own way.
  check_cxx_source_compiles("
    #ifndef __OPTIMIZE__
    #error no optimisation
    #endif
    int main() { return 0; }" AUGURIX_FORTIFY_USEFUL)
  # -fno-stack-protector leaves __SSP__ undefined too, but is a choice all the same.
  check_cxx_source_compiles("
    #if !defined(__SSP__) && !defined(__SSP_STRONG__) && !defined(__SSP_ALL__) && !defined(__SSP_EXPLICIT__)
    #error not chosen
    #endif
    int main() { return 0; }" AUGURIX_STACK_PROTECTOR_CHOSEN)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_QUIET)
  set(augurix_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${augurix_build_type}}")

  target_compile_options(augurix_hardening INTERFACE -Wformat -Werror=format-security)
  if(NOT AUGURIX_STACK_PROTECTOR_CHOSEN AND NOT augurix_flags MATCHES "-fno-stack-protector")
    target_compile_options(augurix_hardening INTERFACE -fstack-protector-strong)
  endif()
  if(NOT AUGURIX_FORTIFY_CHOSEN AND AUGURIX_FORTIFY_USEFUL AND NOT AUGURIX_SANITIZE
     AND NOT augurix_flags MATCHES "-U_FORTIFY_SOURCE")
    target_compile_definitions(augurix_hardening INTERFACE _FORTIFY_SOURCE=2)
  endif()
  target_link_options(augurix_hardening INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
