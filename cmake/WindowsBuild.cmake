# The build for 64-bit Windows, cross-compiled with mingw-w64 against the
# Windows Qt that scripts/windows/toolchain-cache.sh makes (VEXO_WINDOWS_PREFIX).
# Its tests run under wine64: CTest starts each test program through
# scripts/windows/wine-run.sh, which finds Qt's DLLs and plugins and the
# compiler's runtime DLLs where they lie on this machine.
enable_language(RC)  # the programs' icon and version resources
set(VEXO_WINDOWS_PREFIX "" CACHE PATH "The Windows Qt and libjpeg-turbo (scripts/windows/toolchain-cache.sh)")
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  if(NOT VEXO_WINDOWS_PREFIX)
    message(FATAL_ERROR "Cross-building for Windows needs -DVEXO_WINDOWS_PREFIX=<the Windows Qt>")
  endif()
  set(CMAKE_CROSSCOMPILING_EMULATOR sh "${PROJECT_SOURCE_DIR}/scripts/windows/wine-run.sh" "${VEXO_WINDOWS_PREFIX}")
endif()
