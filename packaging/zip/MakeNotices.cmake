# Writes NOTICES.txt: the programs' own copyright and their fonts' terms (packaging/copyright),
# then the copyright file of each third-party part built into the programs.
#   cmake -DOUTPUT=NOTICES.txt -DCOPYRIGHT=packaging/copyright
#         -DPARTS="SDL2=/path/SDL2.copyright|libpng=/path/libpng.copyright" -P MakeNotices.cmake
cmake_minimum_required(VERSION 3.25)

file(READ "${COPYRIGHT}" own)
set(text "Notices of the Tarvo test pictures and of every part built into them\n")
string(APPEND text "===================================================================\n\n")
string(APPEND text "The programs, their font images and the fonts they come from\n")
string(APPEND text "-------------------------------------------------------------\n\n${own}\n")
string(REPLACE "|" ";" parts "${PARTS}")
foreach(part IN LISTS parts)
  string(REGEX MATCH "^([^=]+)=(.*)$" matched "${part}")
  if(NOT matched)
    message(FATAL_ERROR "MakeNotices: a part is NAME=FILE, not '${part}'")
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(file "${CMAKE_MATCH_2}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "MakeNotices: no notice for ${name}: ${file}")
  endif()
  file(READ "${file}" notice)
  string(LENGTH "${name}" length)
  string(REPEAT "-" ${length} rule)
  string(APPEND text "\n${name}\n${rule}\n\nAs the copyright file of its Debian source package states it:\n\n${notice}")
endforeach()
# Windows' own editors show CR LF line ends best.
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
