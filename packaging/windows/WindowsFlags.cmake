# The Windows build (mingw-w64): stand-alone programs that need only Windows' own DLLs, so
# libstdc++, libgcc and winpthread are linked in; the stack protector, and the PE image's
# address randomisation and no-execute data that the linker sets.
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# GCC 12 warns of overlapping copies inside std::string's own inlined code on this target (its
# bug 105329), not of anything in ours.
add_compile_options(-Wno-restrict)
# Windows 10 and later; the programs keep their own main (SDL_SetMainReady, no SDL2main).
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00
                        SDL_MAIN_HANDLED)
add_link_options(-static -fstack-protector-strong -Wl,--dynamicbase -Wl,--nxcompat
                 -Wl,--high-entropy-va)
# The main thread's stack as on Linux, 8 MiB, not Windows' 1 MiB: a kernel with its frame's
# bookkeeping is some hundred KiB, and tests keep several on the stack.
add_link_options(-Wl,--stack,8388608)

# SDL2 and libpng come from Debian's source packages, built by scripts/windows-deps.sh into the
# build folder on the first configure and reused after.
set(TARVO_WINDOWS_DEPS ${CMAKE_BINARY_DIR}/deps/prefix)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows-deps.sh ${CMAKE_BINARY_DIR}
                RESULT_VARIABLE deps_result)
if(NOT deps_result EQUAL 0)
  message(FATAL_ERROR "scripts/windows-deps.sh could not build SDL2 and libpng for Windows")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${TARVO_WINDOWS_DEPS})
# The static libraries, not the import libraries of DLLs beside them.
set(ZLIB_LIBRARY ${TARVO_WINDOWS_DEPS}/lib/libz.a CACHE FILEPATH "" FORCE)
set(ZLIB_INCLUDE_DIR ${TARVO_WINDOWS_DEPS}/include CACHE PATH "" FORCE)
set(PNG_LIBRARY ${TARVO_WINDOWS_DEPS}/lib/libpng16.a CACHE FILEPATH "" FORCE)
set(PNG_PNG_INCLUDE_DIR ${TARVO_WINDOWS_DEPS}/include CACHE PATH "" FORCE)
set(ENV{PKG_CONFIG_LIBDIR} ${TARVO_WINDOWS_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
