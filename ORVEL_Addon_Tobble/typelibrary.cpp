/*
 * Builds the type library description once, in memory, and hands out a reference to that one
 * object. The description ties names to numeric ids: every interface entry carries its IID and its
 * methods, and every class entry names the IID of the interface it implements. The method entries
 * are made from the member pointers of the C++ interfaces, so the description follows those
 * declarations.
 */
#include "ORVEL_Addon_Tobble/typelibrary.h"

#include "ORVEL_Addon_Tobble/tobble_interfaces.h"

namespace tobble {

namespace {

com::TypeLibDesc build() {
  using com::describemethod;
  com::TypeLibDesc lib;
  lib.name = "ORVEL_ADDON_TOBBLELib";
  lib.helpstring = "ORVEL_Addon_Tobble 1.0 Type-library";
  lib.libid = LIBID_ORVEL_ADDON_TOBBLELib;
  lib.major = 1;
  lib.minor = 0;
  lib.lcid = 0x409;
  // The number after each method name is its dispatch id. Ids start again at 1 in each interface
  // and must stay unique within it, since late-bound callers invoke by number. Width and Height
  // are property reads, so they are published without the get_ prefix of their C++ methods.
  lib.interfaces = {
      {"ITobbleLzw",
       "ITobbleLzw Interface",
       IID_ITobbleLzw,
       {describemethod<&ITobbleLzw::Decode>("Decode", 1, DISPATCH_METHOD, {"Text", "Retval"})}},
      {"ITobbleWav",
       "ITobbleWav Interface",
       IID_ITobbleWav,
       {describemethod<&ITobbleWav::MakeSnd1FromWav>("MakeSnd1FromWav", 1, DISPATCH_METHOD,
                                                     {"Text", "Retval"}),
        describemethod<&ITobbleWav::MakeWavFromSnd1>("MakeWavFromSnd1", 2, DISPATCH_METHOD,
                                                     {"Text", "Retval"}),
        describemethod<&ITobbleWav::PlayWav>("PlayWav", 3, DISPATCH_METHOD, {"Text"})}},
      {"ITobblePic",
       "ITobblePic Interface",
       IID_ITobblePic,
       {describemethod<&ITobblePic::LoadIMG1>("LoadIMG1", 1, DISPATCH_METHOD, {"Body"}),
        describemethod<&ITobblePic::CreatePic>("CreatePic", 2, DISPATCH_METHOD,
                                               {"Mirror", "Reserved", "Retval"}),
        describemethod<&ITobblePic::get_Width>("Width", 3, DISPATCH_PROPERTYGET, {"pVal"}),
        describemethod<&ITobblePic::get_Height>("Height", 4, DISPATCH_PROPERTYGET, {"pVal"}),
        describemethod<&ITobblePic::SetPal>("SetPal", 5, DISPATCH_METHOD, {"Pal"}),
        describemethod<&ITobblePic::SetPalEntry>("SetPalEntry", 6, DISPATCH_METHOD, {"Index", "Value"}),
        describemethod<&ITobblePic::SaveToBMP>("SaveToBMP", 7, DISPATCH_METHOD, {"fname"})}},
  };
  // Each IID here must also appear in the interface list above.
  lib.coclasses = {
      {"TobbleLzw", "TobbleLzw Class", CLSID_TobbleLzw, IID_ITobbleLzw},
      {"TobbleWav", "TobbleWav Class", CLSID_TobbleWav, IID_ITobbleWav},
      {"TobblePic", "TobblePic Class", CLSID_TobblePic, IID_ITobblePic},
  };
  return lib;
}

} // namespace

const com::TypeLibDesc& typelibrary() {
  // Built on the first call; initialisation of a local static is thread-safe, and the reference
  // stays valid until the program exits.
  static const com::TypeLibDesc lib = build();
  return lib;
}

} // namespace tobble
