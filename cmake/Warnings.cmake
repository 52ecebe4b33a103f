# Warnings on for everything Vantro compiles itself.
add_library(vantro_warnings INTERFACE)
target_compile_options(vantro_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wnull-dereference
  -Wimplicit-fallthrough)
option(VANTRO_WERROR "Treat warnings as errors" ON)
if(VANTRO_WERROR)
  target_compile_options(vantro_warnings INTERFACE -Werror)
endif()
