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
add_compile_options(-fexceptions -mbulk-memory ${web_simd_flags})
add_link_options(
  -fexceptions
  -mbulk-memory
  ${web_simd_flags}
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  # The page starts main itself, to learn its exit code when the run ends (page.js).
  -sEXPORTED_FUNCTIONS=_main,_malloc
  -sEXPORTED_RUNTIME_METHODS=ccall,stringToUTF8,lengthBytesUTF8
)
