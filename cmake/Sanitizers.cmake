# Sanitizer builds share one switch so every target of the tree gets the same flags.
if(VANTRO_SANITIZE)
  list(JOIN VANTRO_SANITIZE "," _vantro_sanitizers)
  add_compile_options(-fsanitize=${_vantro_sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${_vantro_sanitizers})
endif()
