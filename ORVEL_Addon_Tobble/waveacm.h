#pragma once
// One conversion of sound data between wave formats through the format
// conversion layer, as a whole in one call.

#include "ORVEL_Addon_Tobble/bytebuffer.h"
#include "platform/sound/acm.h"

#include <cstdint>
#include <span>

namespace tobble {

// Fills `wanted` with the format suggested for `source` under `fixed`
// (ACM_FORMATSUGGESTF_* flags), converts `data` to it and leaves the
// result in `out`. False when any step fails; nothing is left open.
bool AcmConvert(const WAVEFORMATEX* source, WAVEFORMATEX& wanted, std::uint32_t fixed,
                std::span<std::uint8_t> data, ByteBuffer& out);

} // namespace tobble
