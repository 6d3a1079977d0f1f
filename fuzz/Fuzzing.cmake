# Sets EXTORA_FUZZ_AVAILABLE when the compiler can build libFuzzer targets. Every library is then
# compiled with coverage instrumentation for the fuzzer and with the sanitizers, so that a fault
# anywhere below a target stops the run; only the targets themselves link libFuzzer's main().
include(CheckCXXSourceCompiles)

set(EXTORA_FUZZ_AVAILABLE OFF)
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(WARNING "EXTORA_FUZZ needs clang (found ${CMAKE_CXX_COMPILER_ID}); no fuzz targets")
    return()
endif()

set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
check_cxx_source_compiles([[
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
]] EXTORA_HAVE_LIBFUZZER)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT EXTORA_HAVE_LIBFUZZER)
    message(WARNING "EXTORA_FUZZ: libFuzzer not found (Debian: libclang-rt-14-dev); no fuzz targets")
    return()
endif()

set(EXTORA_FUZZ_AVAILABLE ON)
set(EXTORA_SANITIZE ON)
add_compile_options(-fsanitize=fuzzer-no-link)
