# Writes the source archive OUTPUT, its files under the folder PREFIX: `git archive` of the
# checkout in SOURCE_DIR as it stands where GIT is given and SOURCE_DIR is a git checkout, else
# the source tree without build/. The file is replaced only when its content changed.
#   cmake -DOUTPUT=<file> -DPREFIX=<folder> -DSOURCE_DIR=<tree> [-DGIT=<git>] -P SourceArchive.cmake
cmake_minimum_required(VERSION 3.25)
set(made ${OUTPUT}.new)
if(GIT AND EXISTS ${SOURCE_DIR}/.git)
  # A commit of the tracked files as they stand, or HEAD when nothing is changed.
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} stash create
                  OUTPUT_VARIABLE tree OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(tree STREQUAL "")
    set(tree HEAD)
  endif()
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} archive --format=tar.gz --prefix=${PREFIX}/
                          -o ${made} ${tree}
                  COMMAND_ERROR_IS_FATAL ANY)
else()
  get_filename_component(output_dir ${OUTPUT} DIRECTORY)
  set(staging ${output_dir}/source-staging)
  file(REMOVE_RECURSE ${staging})
  file(MAKE_DIRECTORY ${staging}/${PREFIX})
  file(GLOB entries RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/* ${SOURCE_DIR}/.*)
  list(REMOVE_ITEM entries build .git)
  foreach(entry IN LISTS entries)
    file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${staging}/${PREFIX})
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${made} -- ${PREFIX}
                  WORKING_DIRECTORY ${staging} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${staging})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${made} ${OUTPUT}
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${made})
