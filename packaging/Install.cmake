# Installation: the four programs, a man page each (written in scdoc and turned into roff at
# build time), a desktop entry each and the README of the installed programs. The Debian
# package (debian/) installs through these rules and adds the copyright file, the changelog and
# the lintian overrides itself.
include(GNUInstallDirs)

set(TARVO_PACKAGE_NAME tarvo-testpictures)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})

set(TARVO_PROGRAMS vgatest vgatest-de svga huepix)
install(TARGETS ${TARVO_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The newest entry of the package's changelog must carry the project's version.
set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^${TARVO_PACKAGE_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "debian/changelog begins with '${changelog_head}', "
                      "not with version ${PROJECT_VERSION}")
endif()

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

# The README of the installed programs, made from the project's README.md.
find_program(AWK awk REQUIRED)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/README.md
  COMMAND ${AWK} -f ${packaging_dir}/installed-readme.awk ${PROJECT_SOURCE_DIR}/README.md
          > ${PROJECT_BINARY_DIR}/README.md
  DEPENDS ${PROJECT_SOURCE_DIR}/README.md ${packaging_dir}/installed-readme.awk
  COMMENT "README of the installed programs")
add_custom_target(installed_readme ALL DEPENDS ${PROJECT_BINARY_DIR}/README.md)
install(FILES ${PROJECT_BINARY_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${TARVO_PACKAGE_NAME})
