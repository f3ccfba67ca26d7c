# Each layer of loadcoil is a static library whose headers are included by
# their path from the source root ("console/screen/output.h"). A layer does
# not see the source root itself: it gets an include root of its own in the
# build tree that holds a link to its folder alone, and sees other layers
# only through the roots of the libraries it links. An include of a layer it
# does not link therefore fails to compile.
#
# The layers outside platform/ and app/ are also compiled with a forced
# include that poisons the curses and POSIX terminal functions, so that
# including <curses.h>, <termios.h> or <unistd.h> there fails as well.

function(loadcoil_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "TERMINAL_ALLOWED" "" "SOURCES")
  add_library(${name} STATIC ${arg_SOURCES})
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_compile_options(${name} PRIVATE -Wall -Wextra)

  set(view ${PROJECT_BINARY_DIR}/include_roots/${name})
  get_filename_component(parent ${view}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${view})

  if(NOT arg_TERMINAL_ALLOWED)
    target_compile_options(${name} PRIVATE
      -include ${PROJECT_SOURCE_DIR}/cmake/no_terminal_calls.h)
  endif()
endfunction()
