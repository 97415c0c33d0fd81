# The message configuration source is checked before it ships (repeated server names, message
# ids or keys, and the other rows that fail its load); a fault fails the build. The stamp
# records that the current source passed.
set(function_config_source ${CMAKE_CURRENT_SOURCE_DIR}/ConfigureXML/function-config.xml)
if(EXISTS ${function_config_source})
  set(function_config_stamp ${CMAKE_CURRENT_BINARY_DIR}/function-config.checked)
  add_custom_command(OUTPUT ${function_config_stamp}
    COMMAND function-config-check ${function_config_source}
    COMMAND ${CMAKE_COMMAND} -E touch ${function_config_stamp}
    DEPENDS ${function_config_source} function-config-check
    COMMENT "Checking the message configuration function-config"
    VERBATIM)
  list(APPEND CLIENT_RESOURCE_OUTPUTS ${function_config_stamp})
endif()
