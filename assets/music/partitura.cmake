# The tune reader (headers, MIDI notes, melodies), shared by the sound pack
# generator and the pack's tests. The guard keeps a second include harmless.
if(TARGET tambolo_partitura)
  return()
endif()
add_library(tambolo_partitura STATIC ${CMAKE_CURRENT_LIST_DIR}/generador/partitura.cpp)
target_include_directories(tambolo_partitura PUBLIC ${CMAKE_CURRENT_LIST_DIR}/generador)
target_compile_options(tambolo_partitura PRIVATE -O2)
