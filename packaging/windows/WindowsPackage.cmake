# The zip of the Windows programs, `cmake --workflow --preset windows`:
# build/windows/tarvo-testpictures-windows-<version>.zip with the four programs, README.txt,
# LICENSE.txt, NOTICES.txt and a .cmd file per common graphics card; beside it the source of the
# same commit, tarvo-testpictures-<version>-source.tar.gz (packaging/zip, as the web zip).
set(TARVO_PACKAGE_NAME tarvo-testpictures)
set(zip_dir ${PROJECT_SOURCE_DIR}/packaging/zip)
set(zip_build ${PROJECT_BINARY_DIR}/zip)
file(MAKE_DIRECTORY ${zip_build})

install(TARGETS vgatest vgatest-de svga huepix RUNTIME DESTINATION .)

include(${zip_dir}/Zip.cmake)
tarvo_zip_readme(OUTPUT ${zip_build}/README.txt)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${zip_build}/LICENSE.txt COPYONLY)

# The notices of the parts inside the programs: the fonts, and the libraries' copyright files
# from their Debian source packages (scripts/windows-deps.sh keeps them).
set(notices ${TARVO_WINDOWS_DEPS}/share/notices)
tarvo_zip_notices(OUTPUT ${zip_build}/NOTICES.txt
                  PARTS fonts ${notices}/SDL2.copyright ${notices}/libpng.copyright
                        ${notices}/zlib.copyright)

# The programs were started from batch files named after the chipset: one for each set of mode
# numbers the README gives (the test windows_cmd_files_match_the_readme holds them to it).
set(TARVO_CMD_FILES
  "VESA|svga|4 5 6 7|any VESA card"
  "Tseng|svga|4 51 53 54|a Tseng ET4000"
  "256VESA|huepix|1 2 3 4 5 6 6|any VESA card"
  "256Tseng|huepix|1 66 67 69 72 73 74|a Tseng ET4000")
set(cmd_files)
foreach(entry IN LISTS TARVO_CMD_FILES)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 program)
  list(GET fields 2 words)
  list(GET fields 3 card)
  file(CONFIGURE OUTPUT ${zip_build}/${name}.cmd NEWLINE_STYLE CRLF CONTENT
"@echo off
rem ${program} with the mode numbers of ${card}; words after the name go to the program too.
cd /d \"%~dp0\"
${program}.exe ${words} %*
")
  list(APPEND cmd_files ${zip_build}/${name}.cmd)
endforeach()

add_custom_target(zip_texts ALL DEPENDS ${zip_build}/NOTICES.txt)
install(FILES ${zip_build}/README.txt ${zip_build}/LICENSE.txt ${zip_build}/NOTICES.txt
              ${cmd_files}
        DESTINATION .)

# The source of the commit the programs are built from, beside the zip.
tarvo_source_archive(OUTPUT ${PROJECT_BINARY_DIR}/${TARVO_PACKAGE_NAME}-${PROJECT_VERSION}-source.tar.gz)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ${TARVO_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${TARVO_PACKAGE_NAME}-windows-${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

if(TARVO_TESTS)
  add_test(NAME windows_cmd_files_match_the_readme
           COMMAND ${CMAKE_COMMAND} "-DENTRIES=${TARVO_CMD_FILES}"
                   -DZIP_README=${zip_dir}/README.txt -DREADME=${PROJECT_SOURCE_DIR}/README.md
                   -P ${PROJECT_SOURCE_DIR}/packaging/windows/CheckCmdFiles.cmake)
endif()
