# Warnings on for everything Vantro compiles itself.
add_library(vantro_warnings INTERFACE)
target_compile_options(vantro_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wnull-dereference
  -Wimplicit-fallthrough)
if(MINGW)
  # GCC 12 reports its own inlined std::string and std::vector copies as out of bounds,
  # overlapping or over-read at -O3 when it targets Windows (false positives inside libstdc++).
  target_compile_options(vantro_warnings INTERFACE -Wno-array-bounds -Wno-restrict
                                                  -Wno-stringop-overread)
endif()
# On for developers and CI; a user whose compiler warns about something new can turn it off.
option(VANTRO_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" ON)
if(VANTRO_WARNINGS_AS_ERRORS)
  target_compile_options(vantro_warnings INTERFACE -Werror)
endif()
