# What every zip archive of the programs carries (the web pages' zip, the Windows programs' zip):
# one README.txt, the notices of the third-party parts inside, and the source code of the same
# commit beside the archive, as the GPL asks for object code. Include this file, then:
#
#   tarvo_zip_readme(OUTPUT <file>)
#     README.txt with the project's version put in, with Windows' line ends (both zips are
#     opened on Windows most).
#
#   tarvo_zip_notices(OUTPUT <file> PARTS <part>...)
#     NOTICES.txt: one section per part, in the order given. A part is `fonts` (the font sources
#     of every build, with the Hershey fonts' acknowledgements, taken from debian/copyright)
#     or the path of a text file that holds a part's notice as it stands (the copyright file of
#     a library linked into the programs, say: SDL2.copyright, headed SDL2).
#
#   tarvo_source_archive(OUTPUT <file>)
#     A .tar.gz of the sources, everything under one folder named as the file: `git archive` of
#     the checkout as it stands (uncommitted changes of tracked files included) where the
#     sources are a git checkout, else the source tree without build/. Looked at in every build
#     by the target `source_archive`, and replaced only when its content changed.
#
# The first two make a custom command for OUTPUT: list OUTPUT in the DEPENDS of the archive's
# command. For the source archive, depend on the target `source_archive`.
set(TARVO_ZIP_DIR ${CMAKE_CURRENT_LIST_DIR})

function(tarvo_zip_readme)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" OUTPUT "")
  configure_file(${TARVO_ZIP_DIR}/README.txt ${arg_OUTPUT} @ONLY NEWLINE_STYLE CRLF)
endfunction()

function(tarvo_zip_notices)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" OUTPUT PARTS)
  set(depends ${TARVO_ZIP_DIR}/Notices.cmake)
  foreach(part IN LISTS arg_PARTS)
    if(part STREQUAL fonts)
      list(APPEND depends ${PROJECT_SOURCE_DIR}/debian/copyright)
    else()
      list(APPEND depends ${part})
    endif()
  endforeach()
  list(JOIN arg_PARTS "|" parts)
  add_custom_command(
    OUTPUT ${arg_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${arg_OUTPUT} "-DPARTS=${parts}"
            -DCOPYRIGHT=${PROJECT_SOURCE_DIR}/debian/copyright
            -P ${TARVO_ZIP_DIR}/Notices.cmake
    DEPENDS ${depends}
    COMMENT "Notices of the parts inside: ${arg_PARTS}"
    VERBATIM)
endfunction()

function(tarvo_source_archive)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" OUTPUT "")
  find_program(TARVO_GIT git)
  get_filename_component(name ${arg_OUTPUT} NAME)
  string(REGEX REPLACE "\\.tar\\.gz$" "" prefix ${name})
  # No file says when the checkout changed, so the archive is looked at in every build.
  add_custom_target(source_archive ALL
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${arg_OUTPUT} -DPREFIX=${prefix}
            -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DGIT=${TARVO_GIT}
            -P ${TARVO_ZIP_DIR}/SourceArchive.cmake
    BYPRODUCTS ${arg_OUTPUT}
    COMMENT "Source archive ${name}"
    VERBATIM)
endfunction()
