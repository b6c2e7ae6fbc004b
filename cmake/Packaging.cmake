# The Debian package (cpack -G DEB in the build folder, or scripts/package):
# zolmark-manager_<version>_amd64.deb with both programs and everything data/
# installs. Its dependencies are worked out from the binaries, plus the fonts
# the printed reports use.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zolmark-manager)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zolmark! Manager developers")
set(CPACK_PACKAGE_CONTACT "Zolmark! Manager developers <developers@zolmark.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion for players of the play-by-mail game Zolmark!")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zolmark! Manager opens a player's turn result file and works out what the\n"
    "report does not say: the security troops to build per city, the defence\n"
    "levels a city can raise, the national balance, the AIC networks with their\n"
    "stocks and needs, and a map of which city hangs under which. It shows them\n"
    "on five pages and prints them as five reports, on paper or as PDF files.\n"
    "The command-line tool zolmark-report writes the same pages as text or JSON.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc) # a companion, not a game itself
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zolmark.org/manager")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
