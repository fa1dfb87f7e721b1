# Installation and the Debian package: the four programs, a man page each (written in scdoc and
# turned into roff at build time) and a desktop entry each. `cmake --workflow --preset package`
# builds the .deb in build/default.
include(GNUInstallDirs)

set(TARVO_PACKAGE_NAME tarvo-testpictures)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})

set(TARVO_PROGRAMS vgatest vgatest-de svga huepix)
install(TARGETS ${TARVO_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package) also drops what Debian's strip drops: the compiler's
# .comment and .note sections.
foreach(program ${TARVO_PROGRAMS})
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                    --strip-unneeded \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
endforeach()

# Man pages: each program's page with the shared host options put in.
find_program(SCDOC scdoc REQUIRED)
find_program(GZIP gzip REQUIRED)
set(man_build ${PROJECT_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${man_build})
set(man_pages)
foreach(page vgatest svga huepix)
  add_custom_command(
    OUTPUT ${man_build}/${page}.1.gz
    COMMAND ${CMAKE_COMMAND} -DPAGE=${packaging_dir}/man/${page}.1.scd
            -DHOST_OPTIONS=${packaging_dir}/man/host-options.scd
            -DOUTPUT=${man_build}/${page}.1.gz -DSCDOC=${SCDOC} -DGZIP=${GZIP}
            -P ${packaging_dir}/man/BuildManPage.cmake
    DEPENDS ${packaging_dir}/man/${page}.1.scd ${packaging_dir}/man/host-options.scd
            ${packaging_dir}/man/BuildManPage.cmake
    COMMENT "Man page ${page}(1)")
  list(APPEND man_pages ${man_build}/${page}.1.gz)
endforeach()
# The German build of vgatest shares its page.
add_custom_command(
  OUTPUT ${man_build}/vgatest-de.1.gz
  COMMAND ${CMAKE_COMMAND} -E create_symlink vgatest.1.gz ${man_build}/vgatest-de.1.gz
  DEPENDS ${man_build}/vgatest.1.gz)
add_custom_target(man_pages ALL DEPENDS ${man_pages} ${man_build}/vgatest-de.1.gz)
install(FILES ${man_pages} ${man_build}/vgatest-de.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${packaging_dir}/desktop/tarvo-vgatest.desktop
              ${packaging_dir}/desktop/tarvo-vgatest-de.desktop
              ${packaging_dir}/desktop/tarvo-svga.desktop
              ${packaging_dir}/desktop/tarvo-huepix.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The documents: the README of the installed programs, the machine-readable copyright file and the changelog, whose
# newest entry must carry the project's version.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${TARVO_PACKAGE_NAME})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging_dir}/changelog)
file(STRINGS ${packaging_dir}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^${TARVO_PACKAGE_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with '${changelog_head}', "
                      "not with version ${PROJECT_VERSION}")
endif()
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
  COMMAND ${GZIP} -9nc ${packaging_dir}/changelog > ${PROJECT_BINARY_DIR}/changelog.gz
  DEPENDS ${packaging_dir}/changelog
  COMMENT "Changelog")
add_custom_target(changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
find_program(AWK awk REQUIRED)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/README.md
  COMMAND ${AWK} -f ${packaging_dir}/installed-readme.awk ${PROJECT_SOURCE_DIR}/README.md
          > ${PROJECT_BINARY_DIR}/README.md
  DEPENDS ${PROJECT_SOURCE_DIR}/README.md ${packaging_dir}/installed-readme.awk
  COMMENT "README of the installed programs")
add_custom_target(installed_readme ALL DEPENDS ${PROJECT_BINARY_DIR}/README.md)
install(FILES ${PROJECT_BINARY_DIR}/README.md ${packaging_dir}/copyright
              ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION ${doc_dir})
# The lintian tags that are wrong about this package, each with the reason.
install(FILES ${packaging_dir}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${TARVO_PACKAGE_NAME})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TARVO_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Tarvo ELECTRONIC GmbH")
set(CPACK_PACKAGE_CONTACT "Tarvo ELECTRONIC GmbH <service@tarvo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "test-picture generators for TV and monitor repair")
set(CPACK_PACKAGE_DESCRIPTION
    "Three programs that turn a PC into a test-picture generator for the service
bench: vgatest (31 pictures in 16 colours at 640 x 480, English and German
builds), svga (raster test cards from 320 x 200 to 1280 x 1024 and colour
pictures) and huepix (a chart of all 256 colours in up to seven modes). They
run full screen on the display, or headless into PNG files, and export every
picture for a USB stick or a media player.")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

# Builds the package from this build tree, unpacks it into a scratch root and runs the
# installed programs headless.
add_test(NAME Package.BuildsUnpacksAndRunsHeadless
         COMMAND bash ${packaging_dir}/tests/package_test.sh ${PROJECT_BINARY_DIR})
set_tests_properties(Package.BuildsUnpacksAndRunsHeadless PROPERTIES TIMEOUT 300
                     ENVIRONMENT "TARVO_BUILD_HAS_DISPLAY=$<BOOL:${TARVO_SDL}>")

# lintian --pedantic on the package: no error, no warning, every remaining tag explained. The
# sanitizer build makes no package to ship (and has no hardening flags).
if(NOT TARVO_SANITIZE)
  add_test(NAME Package.LintianClean
           COMMAND bash ${packaging_dir}/tests/lintian_test.sh ${PROJECT_BINARY_DIR} ${packaging_dir})
  set_tests_properties(Package.LintianClean PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
endif()
