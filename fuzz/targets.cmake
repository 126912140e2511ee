# The fuzz targets and the sources each one drives.
orvel_fuzz(lzw SOURCES ORVEL_Addon_Tobble/lzwdecoder.cpp ORVEL_Addon_Tobble/rle90writer.cpp)
