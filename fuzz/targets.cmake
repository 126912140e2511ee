# The fuzz targets and the sources each one drives.
orvel_fuzz(lzw SOURCES ORVEL_Addon_Tobble/lzwdecoder.cpp ORVEL_Addon_Tobble/rle90writer.cpp)
# Every table source but the one that binds the tables to the item store.
file(GLOB table_sources RELATIVE ${ORVEL_ROOT} CONFIGURE_DEPENDS ${ORVEL_ROOT}/tables/*.cpp)
list(FILTER table_sources EXCLUDE REGEX "gametables")
orvel_fuzz(tables SOURCES core/messages.cpp ${table_sources})
