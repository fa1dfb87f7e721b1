# Compiler and linker flags of the web build (Emscripten). ExitProgram unwinds by an exception,
# so exceptions are caught everywhere. Asyncify lets the blocking waits for time and keys yield
# to the browser and resume where they were, so the programs keep their loops as they are.
# Bulk memory turns the kernel's fills and copies into single WebAssembly instructions (every
# browser of the last years has it; SIMD is left out, which older TV browsers lack).
add_compile_options(-fexceptions -mbulk-memory)
add_link_options(
  -fexceptions
  -mbulk-memory
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  # The page starts main itself, to learn its exit code when the run ends (page.js).
  -sEXPORTED_FUNCTIONS=_main,_malloc
  -sEXPORTED_RUNTIME_METHODS=ccall,stringToUTF8,lengthBytesUTF8
)
