# Compiles through ccache when it is installed (scripts/deps.sh installs it), so that a clean
# clone on a machine that built Vantro before reuses the objects in the user's cache folder.
# Paths are taken relative to the source folder, so clones in other places share the cache;
# the folder a compiler runs in does not count either. VANTRO_CCACHE=OFF compiles directly.
option(VANTRO_CCACHE "Compile through ccache when it is installed" ON)
if(VANTRO_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(VANTRO_CCACHE_PROGRAM ccache)
  if(VANTRO_CCACHE_PROGRAM)
    # base_dir makes the source folder's paths relative; NOHASHDIR leaves the build folder out
    # of the key.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
                                    CCACHE_NOHASHDIR=true ${VANTRO_CCACHE_PROGRAM})
  endif()
endif()
