# The 40 piece titles, shared by the level rows and the sound pack generator.
# Included by levels/CMakeLists.txt and, when that has not defined it yet, by
# the sound pack; the guard keeps a second include harmless.
if(TARGET tambolo_titulos)
  return()
endif()
add_library(tambolo_titulos STATIC ${CMAKE_CURRENT_LIST_DIR}/titulos.cpp)
target_include_directories(tambolo_titulos PUBLIC ${CMAKE_CURRENT_LIST_DIR})
