# What the installed metadata says about the project (the AppStream record, the Debian package),
# and the Debian package that `cpack -G DEB` (scripts/package.sh) builds from whatever the install
# rules of the targets lay out under /usr.
#
# The release's version is PROJECT_VERSION; its Debian revision and date come from the newest
# entry of packaging/changelog.Debian, which must name PROJECT_VERSION (a new version starts with
# a new changelog entry).
include(GNUInstallDirs)

# The project's address, where its issues and screenshots live. The default follows the AppStream
# id (io.github.extora.Extora) and is a placeholder until the project is published there.
set(EXTORA_HOMEPAGE "https://github.com/extora/extora"
    CACHE STRING "The project's web address, shown by software centres and in the package")
set(EXTORA_SCREENSHOT_URL "${EXTORA_HOMEPAGE}/raw/main/docs/screenshots"
    CACHE STRING "Where software centres fetch docs/screenshots/*.png from")
set(EXTORA_MAINTAINER "The Extora developers <extora@example.org>"
    CACHE STRING "The Debian package's maintainer, \"Name <address>\"")
# No license has been chosen yet; LicenseRef-proprietary is AppStream's name for one that grants
# nothing.
set(EXTORA_LICENSE "LicenseRef-proprietary"
    CACHE STRING "The project's license as an SPDX expression, for the AppStream record")

set(extora_changelog ${PROJECT_SOURCE_DIR}/packaging/changelog.Debian)
file(STRINGS ${extora_changelog} extora_changelog_lines)
list(GET extora_changelog_lines 0 extora_changelog_head)
if(NOT extora_changelog_head MATCHES "^extora \\(([^)-]+)-([^)]+)\\) ")
    message(FATAL_ERROR "${extora_changelog}: the first line is no \"extora (VERSION-REVISION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${extora_changelog}: the newest entry is for ${CMAKE_MATCH_1}, the "
                        "project is ${PROJECT_VERSION}; add an entry for ${PROJECT_VERSION}")
endif()
set(EXTORA_DEBIAN_REVISION ${CMAKE_MATCH_2})
# The trailer of the newest entry: " -- Name <address>  Tue, 15 Dec 2026 12:00:00 +0000".
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(line IN LISTS extora_changelog_lines)
    if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(day ${CMAKE_MATCH_1})
        set(year ${CMAKE_MATCH_3})
        list(FIND months ${CMAKE_MATCH_2} month)
        break()
    endif()
endforeach()
if(NOT DEFINED month OR month EQUAL -1)
    message(FATAL_ERROR "${extora_changelog}: the newest entry has no \" -- ...  DATE\" line")
endif()
math(EXPR month "${month} + 1")
string(LENGTH "${day}" day_length)
if(day_length EQUAL 1)
    set(day 0${day})
endif()
if(month LESS 10)
    set(month 0${month})
endif()
# The release date in the AppStream record (ISO 8601).
set(EXTORA_RELEASE_DATE ${year}-${month}-${day})

# Files only the Debian package carries, in the form Debian wants them: the copyright file, the
# changelog gzipped without a timestamp (gzip -n), and the override of the one lintian tag the
# Dolphin service menu raises by design. Only CPack runs the script below, beside the install rules
# when it stages the package, so `cmake --install` does not lay them out.
set(extora_debian_dir ${PROJECT_BINARY_DIR}/debian)
file(MAKE_DIRECTORY ${extora_debian_dir})
configure_file(${extora_changelog} ${extora_debian_dir}/changelog.Debian COPYONLY)
execute_process(COMMAND gzip -9 -n -f ${extora_debian_dir}/changelog.Debian
                RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
    message(FATAL_ERROR "gzip ${extora_debian_dir}/changelog.Debian failed: ${gzip_result}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright ${extora_debian_dir}/copyright COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
               ${extora_debian_dir}/lintian-overrides COPYONLY)
file(WRITE ${extora_debian_dir}/install-debian-files.cmake
     "# The folders made here (usr/, usr/share/, …) as Debian wants them, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(INSTALL \"${extora_debian_dir}/copyright\" \"${extora_debian_dir}/changelog.Debian.gz\"
     DESTINATION \"\${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/extora\")
file(INSTALL \"${extora_debian_dir}/lintian-overrides\"
     DESTINATION \"\${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides\" RENAME extora)
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME extora)
set(CPACK_PACKAGE_VENDOR "The Extora developers")
set(CPACK_PACKAGE_CONTACT ${EXTORA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rename the extensions of every file in a folder at once")
# The extended description, in lines short enough for lintian.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Extora renames every entry of a folder whose extension matches, or every"
    "entry, by moving the old extension to the end of the base name and applying"
    "a new one: with the new extension hgl, abc.001 becomes abc001.hgl. A rename"
    "never replaces an existing entry."
    ""
    "Each entry gives one numbered result line, optionally written to a"
    "result-list file; a preview shows what a run would do, and the last run can"
    "be undone. Extora runs in a window or, with its switches, from scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_SCRIPTS ${extora_debian_dir}/install-debian-files.cmake)
# Directories as Debian wants them, whatever the umask of the one who builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${EXTORA_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${EXTORA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${EXTORA_HOMEPAGE})
# The libraries the binaries link come from dpkg-shlibdeps; these are what Qt loads at run time
# and the program relies on: the SVG image plugin draws the window icon, the icon theme and the
# MIME database give the chooser its icons and types, and the windows are laid out for Carlito
# (the main window) and IPA Gothic (the chooser): with another font their texts are clipped.
#
# dpkg-shlibdeps runs on the built program and its window module at packaging time
# (packaging/DebianDepends.cmake), not through CPACK_DEBIAN_PACKAGE_SHLIBDEPS: CPack's own scan
# takes the module in /usr/lib/extora/ for a library of the linker's path and adds postinst and
# postrm scripts that call ldconfig (lintian: maintscript-calls-ldconfig), though the module is
# only ever dlopen'ed by its full path and no ldconfig is needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, adwaita-icon-theme, shared-mime-info, \
fonts-crosextra-carlito, fonts-ipafont-gothic")
set(EXTORA_SHLIBDEPS_DIR ${PROJECT_BINARY_DIR}/debian/shlibdeps)
configure_file(${PROJECT_SOURCE_DIR}/packaging/DebianDepends.cmake.in
               ${PROJECT_BINARY_DIR}/debian/DebianDepends.cmake.in @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/debian/DebianDepends.cmake
     INPUT ${PROJECT_BINARY_DIR}/debian/DebianDepends.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/debian/DebianDepends.cmake)
# The window under Wayland, opening files with the desktop's programs, and Qt's own texts (the
# save dialog, the message boxes' buttons) in the user's language: Extora's catalogues hold only
# its own texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils, qt6-translations-l10n")
# The folder item in GNOME Files is a nautilus-python extension; in Caja it needs caja-actions.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3-nautilus, caja-actions")
include(CPack)
