# The built-in resource version list <run>/resources/Raw/ResVersion.xml: every package the steps
# before this one built below Raw/, with its MD5 and size, at version 1.0. Written from the built
# packages, so the list always matches them. (Runs after the bundle steps, whose outputs it reads.)
set(raw_packages)
foreach(out ${CLIENT_RESOURCE_OUTPUTS})
  string(FIND "${out}" "${CLIENT_RUN_DIR}/resources/Raw/" at)
  if(at EQUAL 0 AND out MATCHES "\\.unity3d$")
    list(APPEND raw_packages ${out})
  endif()
endforeach()
set(CLIENT_BUILTIN_RES_VERSION "1.0" CACHE INTERNAL "version of the built-in resource packages")
add_custom_command(OUTPUT ${CLIENT_RUN_DIR}/resources/Raw/ResVersion.xml
  COMMAND ${CMAKE_COMMAND} -DROOT=${CLIENT_RUN_DIR}/resources/Raw -DVERSION=${CLIENT_BUILTIN_RES_VERSION}
          -DOUTPUT=${CLIENT_RUN_DIR}/resources/Raw/ResVersion.xml -P ${PROJECT_SOURCE_DIR}/cmake/WriteResVersion.cmake
  DEPENDS ${raw_packages} ${PROJECT_SOURCE_DIR}/cmake/WriteResVersion.cmake
  COMMENT "Writing the built-in resource version list" VERBATIM)
list(APPEND CLIENT_RESOURCE_OUTPUTS ${CLIENT_RUN_DIR}/resources/Raw/ResVersion.xml)
