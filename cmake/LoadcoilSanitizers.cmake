# LOADCOIL_SANITIZE builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer; any report ends the program. LOADCOIL_FUZZ
# (clang only) adds libFuzzer's coverage to everything and builds the fuzz
# targets in fuzz/. Floating-point division by zero is no fault here: the
# arithmetic relies on IEEE results and flags.
option(LOADCOIL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(LOADCOIL_FUZZ "Build the libFuzzer targets (clang), with the sanitizers" OFF)

if(LOADCOIL_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "LOADCOIL_FUZZ needs clang++ (-DCMAKE_CXX_COMPILER=clang++)")
endif()

if(LOADCOIL_SANITIZE OR LOADCOIL_FUZZ)
  set(loadcoil_sanitizers -fsanitize=address,undefined,float-cast-overflow
      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${loadcoil_sanitizers})
  add_link_options(${loadcoil_sanitizers})
endif()
if(LOADCOIL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
