# Every layer is one library whose sources are all the .cpp files under its folders,
# so adding a file never needs a CMake edit. Layers are shared libraries: components and
# records register themselves from static initialisers, which a static archive would drop
# whenever nothing else in their object file is referenced.
function(client_layer name)
  cmake_parse_arguments(L "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${L_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  if(NOT srcs)
    # file(CONFIGURE) rewrites the stub only when its text changes; a file(WRITE) on every
    # configure would touch it and make every build recompile and relink the layer.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(CONFIGURE OUTPUT ${stub} CONTENT "// layer has no sources yet\n")
    set(srcs ${stub})
  endif()
  add_library(${name} SHARED ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_DEPS})
  client_pch(${name})
endfunction()

# The include check (tools/layer-check/check-layers.py) runs with the build's Python.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(CLIENT_LAYER_CHECK ${PROJECT_SOURCE_DIR}/tools/layer-check/check-layers.py)
