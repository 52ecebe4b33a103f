# Warnings on for everything Vantro compiles itself.
add_library(vantro_warnings INTERFACE)
target_compile_options(vantro_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wnull-dereference
  -Wimplicit-fallthrough)
# GCC 12's optimiser reports -Wrestrict on libstdc++'s own `"text" + std::string` (GCC bug
# 105651, fixed in GCC 13): a false alarm in the library, not in Vantro's code, that turns every
# optimised build with -Werror into a failed one.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(vantro_warnings INTERFACE -Wno-restrict)
endif()
if(MINGW)
  # The same compiler targeting Windows also reports its inlined std::string and std::vector
  # copies as out of bounds or over-read at -O3 (false alarms inside libstdc++ again).
  target_compile_options(vantro_warnings INTERFACE -Wno-array-bounds -Wno-stringop-overread)
endif()
# On for developers and CI; a user whose compiler warns about something new can turn it off.
option(VANTRO_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" ON)
if(VANTRO_WARNINGS_AS_ERRORS)
  target_compile_options(vantro_warnings INTERFACE -Werror)
endif()
