# Writes NOTICES.txt for a zip archive: the notices and terms of each third-party part inside
# its programs, one section per part of PARTS (separated by |), in that order.
#   cmake -DOUTPUT=<file> -DPARTS=<part>|... -DCOPYRIGHT=<packaging/copyright> -P Notices.cmake
# A part is `fonts`: the paragraphs of the copyright file for the font files the build reads
# (Files: /usr/share/...) and the terms they name, as they stand there; or the path of a text
# file, taken as it stands.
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
                       "below. Their notices and terms follow as the sources' packaging/copyright\n"
                       "states them; the complete text of the GNU General Public License is in\n"
                       "LICENSE.txt.\n")
    read_paragraphs(${COPYRIGHT} paragraphs)
    set(licences)
    set(kept)
    foreach(paragraph IN LISTS paragraphs)
      if(paragraph MATCHES "^Files: /usr/share/")
        list(APPEND kept "${paragraph}")
        # Terms given by name only (no text follows on the next lines) stand in a paragraph of
        # their own.
        if(NOT paragraph MATCHES "\nLicense: [^\n]+\n " AND paragraph MATCHES "\nLicense: ([^\n]+)")
          list(APPEND licences ${CMAKE_MATCH_1})
        endif()
      endif()
    endforeach()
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
