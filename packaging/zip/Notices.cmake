# Writes NOTICES.txt for a zip archive: the notices and terms of each third-party part inside
# its programs, one section per part of PARTS (separated by |), in that order.
#   cmake -DOUTPUT=<file> -DPARTS=<part>|... -DCOPYRIGHT=<debian/copyright> -P Notices.cmake
# A part is `fonts`: what the copyright file's header says of the font files the build reads
# (its Comment) and the terms that its License field names, as they stand there; or the path of
# a text file, taken as it stands.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" parts "${PARTS}")

# The paragraphs of a machine-readable copyright file, separated by blank lines, as a list whose
# items keep their line breaks; the file's own semicolons stand in as a control character, which
# `restored` turns back.
string(ASCII 1 semicolon)
function(read_paragraphs file out)
  file(READ ${file} text)
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n" "\n;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(text "Notices of the third-party parts inside these programs\n")
string(APPEND text "======================================================\n")
foreach(part IN LISTS parts)
  string(APPEND text "\n\n")
  if(part STREQUAL fonts)
    string(APPEND text "The font data\n-------------\n\n")
    string(APPEND text "The programs hold font images that their build makes from the font files\n"
                       "below. Their notices and terms follow as the sources' debian/copyright\n"
                       "states them; the complete text of the GNU General Public License is in\n"
                       "LICENSE.txt.\n")
    read_paragraphs(${COPYRIGHT} paragraphs)
    list(GET paragraphs 0 header)
    if(NOT header MATCHES "\nComment: ([^\n]*(\n [^\n]*)*)")
      message(FATAL_ERROR "Notices: the header of ${COPYRIGHT} has no Comment on the fonts")
    endif()
    set(kept "Comment: ${CMAKE_MATCH_1}")
    if(NOT header MATCHES "\nLicense: ([^\n]+)")
      message(FATAL_ERROR "Notices: the header of ${COPYRIGHT} has no License field")
    endif()
    string(REPLACE " and " ";" licences "${CMAKE_MATCH_1}")
    foreach(paragraph IN LISTS paragraphs)
      if(paragraph MATCHES "^License: ([^\n]+)\n")
        if(CMAKE_MATCH_1 IN_LIST licences)
          list(APPEND kept "${paragraph}")
          list(REMOVE_ITEM licences ${CMAKE_MATCH_1})
        endif()
      endif()
    endforeach()
    if(licences)
      message(FATAL_ERROR "Notices: ${COPYRIGHT} names terms it does not hold: ${licences}")
    endif()
    foreach(paragraph IN LISTS kept)
      string(APPEND text "\n${paragraph}\n")
    endforeach()
  else()
    get_filename_component(name ${part} NAME)
    string(REGEX REPLACE "\\.copyright$" "" name "${name}")
    file(READ ${part} notice)
    string(APPEND text "${name}\n")
    string(REGEX REPLACE "." "-" rule "${name}")
    string(APPEND text "${rule}\n\n${notice}")
  endif()
endforeach()
string(REPLACE "${semicolon}" ";" text "${text}")
file(WRITE ${OUTPUT} "${text}")
