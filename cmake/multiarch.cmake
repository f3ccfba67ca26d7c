# Shared by the cross toolchain files: libraries, CMake packages and
# pkg-config files of the target come from Debian's multiarch folders
# (/usr/lib/<triple>), never from the build machine's own.
set(CMAKE_LIBRARY_ARCHITECTURE ${LOADCOIL_TRIPLE})
set(CMAKE_FIND_ROOT_PATH /usr/${LOADCOIL_TRIPLE} /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${LOADCOIL_TRIPLE}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
