# The fuzz targets and the sources each one drives.
orvel_fuzz(lzw SOURCES ORVEL_Addon_Tobble/lzwdecoder.cpp ORVEL_Addon_Tobble/lzwwalker.cpp ORVEL_Addon_Tobble/rle90writer.cpp)
orvel_fuzz(lzwcompare SOURCES ORVEL_Addon_Tobble/lzwdecoder.cpp ORVEL_Addon_Tobble/lzwwalker.cpp
  ORVEL_Addon_Tobble/rle90writer.cpp tests/fixtures/lzwencoder.cpp)
# Every table source but the one that binds the tables to the item store.
file(GLOB table_sources RELATIVE ${ORVEL_ROOT} CONFIGURE_DEPENDS ${ORVEL_ROOT}/tables/*.cpp)
list(FILTER table_sources EXCLUDE REGEX "gametables")
orvel_fuzz(tables SOURCES core/messages.cpp ${table_sources})

# The codec library whole (less its exports), with the runtime layers below it.
file(GLOB codec_sources RELATIVE ${ORVEL_ROOT} CONFIGURE_DEPENDS
  ${ORVEL_ROOT}/ORVEL_Addon_Tobble/*.cpp ${ORVEL_ROOT}/platform/com/*.cpp
  ${ORVEL_ROOT}/platform/gdi/*.cpp ${ORVEL_ROOT}/platform/sound/*.cpp)
list(FILTER codec_sources EXCLUDE REGEX "(dllmain|regsvr)\\.cpp$")
find_package(PkgConfig REQUIRED)
pkg_check_modules(CODEC_LIBS REQUIRED IMPORTED_TARGET sndfile samplerate alsa)
orvel_fuzz(picture SOURCES ${codec_sources} LIBS PkgConfig::CODEC_LIBS ${CMAKE_DL_LIBS})
orvel_fuzz(sound SOURCES ${codec_sources} LIBS PkgConfig::CODEC_LIBS ${CMAKE_DL_LIBS})
orvel_fuzz(registry SOURCES ${codec_sources} LIBS PkgConfig::CODEC_LIBS ${CMAKE_DL_LIBS})

# The data code of the core with the runtime layers below it (no Qt).
file(GLOB core_sources RELATIVE ${ORVEL_ROOT} CONFIGURE_DEPENDS
  ${ORVEL_ROOT}/core/*.cpp ${ORVEL_ROOT}/platform/com/*.cpp ${ORVEL_ROOT}/platform/gdi/*.cpp)
list(FILTER core_sources EXCLUDE REGEX "(progresswindow[^/]*|regsvr)\\.cpp$")
orvel_fuzz(mapfile SOURCES core/mapfile.cpp)
orvel_fuzz(bmpexport SOURCES ${core_sources} LIBS ${CMAKE_DL_LIBS})
orvel_fuzz(graphicsdat SOURCES ${core_sources} ${table_sources}
  ORVEL_Addon_Tobble/lzwdecoder.cpp ORVEL_Addon_Tobble/lzwwalker.cpp ORVEL_Addon_Tobble/rle90writer.cpp
  LIBS ${CMAKE_DL_LIBS}
  SEEDS tests/fixtures/graphicsdat.cpp tests/fixtures/lzwencoder.cpp tests/fixtures/tableitems.cpp)
# The picture-file import of the item tools, on Qt's image readers.
find_package(Qt6 REQUIRED COMPONENTS Gui)
orvel_fuzz(bmpimport SOURCES mainwindow/bmpimport.cpp ${core_sources} LIBS Qt6::Gui ${CMAKE_DL_LIBS})
if(TARGET bmpimport_fuzz)
  set_target_properties(bmpimport_fuzz PROPERTIES POSITION_INDEPENDENT_CODE ON)
endif()
