#pragma once

#include "core/itembytes.h"

#include <cstdint>
#include <functional>

namespace core {

// The bridge to the codec library: the two long-lived codec objects
// (TobbleLzw and TobbleWav, created by class identity) and the hand-overs
// through which item bytes travel to them as byte strings.

enum class HelperStatus {
  ready,        // all three classes could be created
  notinstalled, // a class is not registered, or its library cannot be loaded
  failed,       // any other failure
};

// Creates the TobbleLzw and TobbleWav objects (kept for the run) and one
// TobblePic (released at once).
HelperStatus createhelpers();

// createhelpers, and on failure the installation message ("Tobble is not
// installed correctly..." or "Anyway, ERR!") with the critical icon. True
// when the codec library can be used.
bool checkhelpers();

// The stored bytes of the item being expanded; gread fills it first.
ItemBytes& lzwbuffer();

// Expands the contents of lzwbuffer (the argument is not used) through
// TobbleLzw.Decode. A refused stream throws core::Failure with the codec's
// description.
ItemBytes lzwdecode(const ItemBytes& unused);
ItemBytes decompress();

// Replaces the expansion for tests that run without the codec library; an
// empty function restores the codec. Returns the one it replaces.
using LzwDecoder = std::function<ItemBytes(const ItemBytes& stored)>;
LzwDecoder setlzwdecoder(LzwDecoder decoder);

// Sound hand-overs through TobbleWav: data becomes the SND1 bytes made of the
// WAVE bytes it held, and its new length is returned; the WAVE bytes of an
// SND1 item. Refusals throw core::Failure.
std::int32_t wavtosnd1(ItemBytes& data, std::int32_t unused = 0);
ItemBytes snd1towav(const ItemBytes& snd1);

// Releases the codec objects (end of the run, and tests).
void releasehelpers();

} // namespace core
