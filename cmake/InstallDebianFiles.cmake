# What Debian expects beside the programs: the copyright file, the changelog, manual pages and
# the software centres' description. Included after the programs' targets exist: the manual
# pages are made from the built programs' own --help texts (scripts/man-page.sh), so they say
# what the programs do.
include(GNUInstallDirs)
set(VANTRO_PACKAGE_FILES ${PROJECT_SOURCE_DIR}/resources/package)
set(VANTRO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vantro)

# The newest changelog entry and the newest release of the description name the version being
# built; an entry forgotten at a version change stops the configuration here.
file(STRINGS ${VANTRO_PACKAGE_FILES}/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^vantro \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "resources/package/changelog: the newest entry is not ${PROJECT_VERSION}")
endif()
file(READ ${VANTRO_PACKAGE_FILES}/app.vantro.Vantro.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<releases>[ \n]*<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "resources/package/app.vantro.Vantro.metainfo.xml: the newest release is "
                      "not ${PROJECT_VERSION}")
endif()

set(debian_dir ${CMAKE_BINARY_DIR}/debian-files)
add_custom_command(
  OUTPUT ${debian_dir}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${debian_dir}
  COMMAND gzip -9n -c ${VANTRO_PACKAGE_FILES}/changelog > ${debian_dir}/changelog.gz
  DEPENDS ${VANTRO_PACKAGE_FILES}/changelog
  VERBATIM)
set(debian_outputs ${debian_dir}/changelog.gz)

# A cross-built program cannot run here to tell its help; such builds install no manual pages.
if(NOT CMAKE_CROSSCOMPILING)
  foreach(program vantro vantro-read vantro-teach)
    if(NOT TARGET ${program})
      continue()
    endif()
    set(see_also vantro vantro-read vantro-teach)
    list(REMOVE_ITEM see_also ${program})
    set(page ${debian_dir}/${program}.1)
    add_custom_command(
      OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${debian_dir}
      COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/man-page.sh $<TARGET_FILE:${program}> ${program}
              ${PROJECT_VERSION} ${page} ${see_also}
      COMMAND gzip -9nf ${page}
      DEPENDS ${program} ${PROJECT_SOURCE_DIR}/scripts/man-page.sh
      VERBATIM)
    list(APPEND debian_outputs ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
endif()
add_custom_target(vantro_debian_files ALL DEPENDS ${debian_outputs})

install(FILES ${VANTRO_PACKAGE_FILES}/copyright ${debian_dir}/changelog.gz
        DESTINATION ${VANTRO_DOC_DIR})
install(FILES ${VANTRO_PACKAGE_FILES}/app.vantro.Vantro.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
