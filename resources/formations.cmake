# Formation tables: each ConfigureCSV/<Class>.txt (three header lines, then "id,x,y,z" per
# slot) is served beside the converted tables as ConfigureXMLBytes/<Class>.txt, where the
# formation classes look them up by class name.
file(GLOB formation_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ConfigureCSV/*.txt)
foreach(formation_source ${formation_sources})
  get_filename_component(formation_name ${formation_source} NAME)
  set(formation_output ${CLIENT_RUN_DIR}/resources/ConfigureXMLBytes/${formation_name})
  add_custom_command(OUTPUT ${formation_output}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${formation_source} ${formation_output}
    DEPENDS ${formation_source}
    COMMENT "Copying formation table ${formation_name}"
    VERBATIM)
  list(APPEND CLIENT_RESOURCE_OUTPUTS ${formation_output})
endforeach()
