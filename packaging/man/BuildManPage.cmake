# Turns a man page source into a gzipped roff page: the shared host options go in at the line
# "; %host-options%", scdoc writes the roff, gzip packs it as Debian wants it (-9, no name or time).
# Called as: cmake -DPAGE=<page.scd> -DHOST_OPTIONS=<host-options.scd> -DOUTPUT=<name.1.gz>
#                  -DSCDOC=<scdoc> -DGZIP=<gzip> -P BuildManPage.cmake
file(READ "${PAGE}" page)
file(READ "${HOST_OPTIONS}" hostOptions)
string(FIND "${page}" "; %host-options%\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no '; %host-options%' line")
endif()
string(REPLACE "; %host-options%\n" "${hostOptions}" page "${page}")

string(REGEX REPLACE "\\.gz$" "" roff "${OUTPUT}")
file(WRITE "${roff}.scd" "${page}")
execute_process(COMMAND "${SCDOC}" INPUT_FILE "${roff}.scd" OUTPUT_FILE "${roff}"
                RESULT_VARIABLE scdocResult ERROR_VARIABLE scdocError)
if(NOT scdocResult EQUAL 0)
  message(FATAL_ERROR "scdoc failed on ${PAGE}: ${scdocError}")
endif()
execute_process(COMMAND "${GZIP}" -9nf "${roff}" RESULT_VARIABLE gzipResult)
if(NOT gzipResult EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${roff}")
endif()
file(REMOVE "${roff}.scd")
