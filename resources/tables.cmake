# Tables: every ConfigureXML/<Name>.xml is converted by the tbxml tool into
# <run>/resources/ConfigureXMLBytes/<Name>.bytes, again whenever the source or the tool changes.
# The client reads only the binary form.
file(GLOB table_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ConfigureXML/*.xml)
foreach(table_source ${table_sources})
  get_filename_component(table_name ${table_source} NAME_WLE)
  set(table_output ${CLIENT_RUN_DIR}/resources/ConfigureXMLBytes/${table_name}.bytes)
  add_custom_command(OUTPUT ${table_output}
    COMMAND tbxml ${table_source} ${table_output}
    DEPENDS ${table_source} tbxml
    COMMENT "Converting table ${table_name}"
    VERBATIM)
  list(APPEND CLIENT_RESOURCE_OUTPUTS ${table_output})
endforeach()
