# The asset-bundle module "Basic": every converted table and formation table of ConfigureXMLBytes/ goes into the
# package <run>/resources/Raw/ConfigureXMLBytes/Basic.unity3d (asset name = table name), which
# needs the font package "Font/UIFont" (resources/Bundles/). The built-in module list
# <run>/resources/LoadAsset.xml is written from the same table list, so the two never differ.
# (Runs after tables.cmake, whose outputs it packs.)
if(COMMAND client_bundles)
  file(GLOB basic_tables CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ConfigureXML/*.xml)
  set(basic_manifest_dir ${CMAKE_CURRENT_BINARY_DIR}/basic_bundle)
  set(basic_manifest "# generated: the tables of the module Basic\n")
  set(basic_list "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LoadAsset>\n  <Assets>\n")
  set(basic_inputs)
  foreach(t ${basic_tables})
    get_filename_component(name ${t} NAME_WLE)
    if(name STREQUAL "TableSample")
      continue()  # the conversion step's own sample: no loader reads it
    endif()
    set(bytes ${CLIENT_RUN_DIR}/resources/ConfigureXMLBytes/${name}.bytes)
    file(RELATIVE_PATH rel ${CLIENT_RUN_DIR} ${bytes})
    string(APPEND basic_manifest "TextAsset ${name} = ${rel}\n")
    string(APPEND basic_list "    <Asset Name=\"${name}\" AType=\"TextAsset\" Bundle=\"Basic\" Path=\"ConfigureXMLBytes\" Module=\"Basic\" Need=\"true\"/>\n")
    list(APPEND basic_inputs ${bytes})
  endforeach()
  # The formation tables, served beside them as ConfigureXMLBytes/<Class>.txt (formations.cmake).
  file(GLOB basic_formations CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ConfigureCSV/*.txt)
  foreach(t ${basic_formations})
    get_filename_component(file ${t} NAME)
    get_filename_component(name ${t} NAME_WLE)
    set(bytes ${CLIENT_RUN_DIR}/resources/ConfigureXMLBytes/${file})
    file(RELATIVE_PATH rel ${CLIENT_RUN_DIR} ${bytes})
    string(APPEND basic_manifest "TextAsset ${name} = ${rel}\n")
    string(APPEND basic_list "    <Asset Name=\"${name}\" AType=\"TextAsset\" Bundle=\"Basic\" Path=\"ConfigureXMLBytes\" Module=\"Basic\" Need=\"true\"/>\n")
    list(APPEND basic_inputs ${bytes})
  endforeach()
  string(APPEND basic_list "  </Assets>\n  <Dependencies>\n")
  string(APPEND basic_list "    <Dependence BundleID=\"ConfigureXMLBytes/Basic\" DependenceID=\"Font/UIFont\"/>\n")
  string(APPEND basic_list "  </Dependencies>\n</LoadAsset>\n")
  file(MAKE_DIRECTORY ${basic_manifest_dir})
  # The manifest sits in the run folder: the bundle tool takes files below the manifest only.
  file(CONFIGURE OUTPUT ${CLIENT_RUN_DIR}/Basic.bundle CONTENT "${basic_manifest}" @ONLY)
  file(CONFIGURE OUTPUT ${basic_manifest_dir}/LoadAsset.xml CONTENT "${basic_list}" @ONLY)
  set(basic_out ${CLIENT_RUN_DIR}/resources/Raw/ConfigureXMLBytes/Basic.unity3d)
  add_custom_command(OUTPUT ${basic_out}
    COMMAND bundle ${CLIENT_RUN_DIR}/Basic.bundle ${basic_out}
    DEPENDS ${basic_inputs} ${CLIENT_RUN_DIR}/Basic.bundle bundle
    COMMENT "Building asset bundle ConfigureXMLBytes/Basic.unity3d" VERBATIM)
  add_custom_command(OUTPUT ${CLIENT_RUN_DIR}/resources/LoadAsset.xml
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${basic_manifest_dir}/LoadAsset.xml ${CLIENT_RUN_DIR}/resources/LoadAsset.xml
    DEPENDS ${basic_manifest_dir}/LoadAsset.xml VERBATIM)
  list(APPEND CLIENT_RESOURCE_OUTPUTS ${basic_out} ${CLIENT_RUN_DIR}/resources/LoadAsset.xml)
endif()
