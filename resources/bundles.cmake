# Built-in asset bundles: each Bundles/<Path>/<Name>.bundle manifest or <Name>.bundle.d/ folder
# is built by the bundle tool into <run>/resources/Raw/<Path>/<Name>.unity3d, the built-in
# package root the resource update and the module loader read.
if(COMMAND client_bundles AND IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/Bundles)
  client_bundles(${CMAKE_CURRENT_SOURCE_DIR}/Bundles ${CLIENT_RUN_DIR}/resources/Raw CLIENT_RESOURCE_OUTPUTS)
endif()
