# The fuzz targets and the sources each one drives.
orvel_fuzz(lzw SOURCES ORVEL_Addon_Tobble/lzwdecoder.cpp ORVEL_Addon_Tobble/rle90writer.cpp)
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
