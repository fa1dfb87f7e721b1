# Cross build for arm64 (64-bit Raspberry Pi OS and other arm64 boards) with Debian's cross
# compiler (crossbuild-essential-arm64) and the :arm64 libraries of multiarch. The tests and
# the font generator's output run under qemu-user: binfmt_misc need not be set up, CTest puts
# the emulator before each test program.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
