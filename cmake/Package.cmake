# "cpack -G DEB" in the build folder makes a Debian package of what
# "cmake --install" installs, with its library dependencies found by
# dpkg-shlibdeps (packages dpkg-dev and file).
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION "A terminal program for radio amateurs: it computes the \
inductance, the turns and the feed-point tap of the loading coil for a vertical antenna \
shorter than a quarter wave, in a German dialogue on an 80x25 character screen.")
set(CPACK_PACKAGE_CONTACT "loadcoil maintainers <maintainers@users.noreply.c-seed-8ff1873a.example>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
