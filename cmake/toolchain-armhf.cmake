# Cross build for 32-bit ARM Linux with hardware floating point (Raspberry Pi
# OS 32-bit, Debian armhf) with Debian's cross compiler and the :armhf
# multiarch development packages; the tests run under qemu-arm.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(LOADCOIL_TRIPLE arm-linux-gnueabihf)
set(CMAKE_CXX_COMPILER ${LOADCOIL_TRIPLE}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/${LOADCOIL_TRIPLE})
include(${CMAKE_CURRENT_LIST_DIR}/multiarch.cmake)
