# Writes the index page and the keys script of the site and of the zip's folder from what the
# key table tool prints (KeyTables.cpp: sections after lines "@@ <name>").
#   cmake -DNODE=<node> -DTOOL=<web_key_tables.js> -DINDEX=<index.html.in> -DSITE_DIR=<dir>
#         -DZIP_DIR=<dir> -DSOURCE_NAME=<source archive's file name> -P BuildPages.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NODE} ${TOOL} OUTPUT_VARIABLE printed COMMAND_ERROR_IS_FATAL ANY)

# The text of section `name`, without its last line break.
function(section name out)
  string(FIND "${printed}" "@@ ${name}\n" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "BuildPages: ${TOOL} printed no section ${name}")
  endif()
  string(LENGTH "@@ ${name}\n" header)
  math(EXPR start "${start} + ${header}")
  string(SUBSTRING "${printed}" ${start} -1 rest)
  string(FIND "${rest}" "\n@@ " end)
  if(NOT end EQUAL -1)
    string(SUBSTRING "${rest}" 0 ${end} rest)
  endif()
  string(REGEX REPLACE "\n$" "" rest "${rest}")
  set(${out} "${rest}" PARENT_SCOPE)
endfunction()

section(keys.js keys_script)
section(vgatest-screens VGATEST_SCREENS)
section(vgatest-plain-keys VGATEST_PLAIN_KEYS)
section(svga-plain-keys SVGA_PLAIN_KEYS)
section(huepix-plain-keys HUEPIX_PLAIN_KEYS)
file(READ ${INDEX} index)

# The site holds the source archive; the zip's folder stands beside it.
foreach(form site zip)
  if(form STREQUAL site)
    set(dir ${SITE_DIR})
    set(SOURCE_LINK ${SOURCE_NAME})
    set(SOURCE_PLACE "on this site")
  else()
    set(dir ${ZIP_DIR})
    set(SOURCE_LINK ../${SOURCE_NAME})
    set(SOURCE_PLACE "published beside the zip archive these pages came in")
  endif()
  string(CONFIGURE "${index}" page @ONLY)
  file(WRITE ${dir}/index.html "${page}")
  file(WRITE ${dir}/keys.js "${keys_script}\n")
endforeach()
