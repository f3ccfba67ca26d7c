# Cross build for 64-bit ARM Linux (Raspberry Pi OS 64-bit, Debian arm64) with
# Debian's cross compiler and the :arm64 multiarch development packages; the
# tests run under qemu-aarch64.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(LOADCOIL_TRIPLE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER ${LOADCOIL_TRIPLE}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${LOADCOIL_TRIPLE})
include(${CMAKE_CURRENT_LIST_DIR}/multiarch.cmake)
