# Compiler and linker flags of the web build (Emscripten). ExitProgram unwinds by an exception,
# so exceptions are caught everywhere. Asyncify lets the blocking waits for time and keys yield
# to the browser and resume where they were, so the programs keep their loops as they are.
# Bulk memory turns the kernel's fills and copies into single WebAssembly instructions (every
# browser of the last years has it).
# The site holds each program twice, from the same sources: with WebAssembly SIMD, where
# -msse2 maps the kernel's SSE2 paths onto SIMD instructions, and a plain build for browsers
# without SIMD (older TV browsers); the page loads the one the browser can run. This tree
# builds the SIMD one and the plain one beside it (platform/web/pages).
option(TARVO_WEB_SIMD "Build the programs with WebAssembly SIMD (off: the plain fallback)" ON)
if(TARVO_WEB_SIMD)
  set(web_simd_flags -msimd128 -msse2)
else()
  set(web_simd_flags)
endif()
# A page has to download its program before it starts, so the code is built for size; the
# kernel, which does the drawing, is built for speed (platform/web/CMakeLists.txt). The link
# optimises the whole module for size once more.
add_compile_options(-fexceptions -mbulk-memory ${web_simd_flags}
                    $<$<NOT:$<CONFIG:Debug>>:-Os>)
add_link_options(
  -fexceptions
  -mbulk-memory
  ${web_simd_flags}
  $<$<NOT:$<CONFIG:Debug>>:-Oz>
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  # Pages read and write no files: the programs' output goes to the page's own calls, stdout
  # and stderr to its print functions.
  -sFILESYSTEM=0
  # The page starts main itself, to learn its exit code when the run ends (page.js).
  -sEXPORTED_FUNCTIONS=_main,_malloc
  -sEXPORTED_RUNTIME_METHODS=ccall,stringToUTF8,lengthBytesUTF8
)

# Asyncify instruments only the functions that can be on the stack while a program waits: the
# program's own, the graphics contract and console it calls, the kernel's InitGraph (which asks
# the page for the free-format size), the web host, the launcher's run and main with the
# std::function that carries the program's body, and the table stubs through which the script
# calls back into the module (an exception's invoke wrappers). Everything else (the kernel's
# drawing, the C++ library, the host's option and file code) never waits and stays as it is:
# without this list Asyncify assumes that every indirect call may wait and doubles the module. A
# function missing here that does wait breaks the run at its first wait, which the page tests
# show. `tarvo_web_asyncify_only(target [name pattern...])` adds the patterns of what the target
# holds beyond the shared ones.
set(TARVO_WEB_WAITING main graphics::* console::* kernel::Kernel::InitGraph* dynCall_*
                      legalstub*dynCall_*)
function(tarvo_web_asyncify_only target)
  set(waiting ${TARVO_WEB_WAITING} ${ARGN})
  list(JOIN waiting "\",\"" listed)
  target_link_options(${target} PRIVATE "-sASYNCIFY_ONLY=[\"${listed}\"]")
endfunction()
