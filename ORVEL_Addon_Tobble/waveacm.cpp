/*
 * Runs one whole conversion through the ACM calls in their required order: suggest a format, open
 * a stream, size the output, prepare the header, convert, unprepare, close. Each step runs only if
 * the earlier ones succeeded, except that unprepare follows a failed conversion too.
 */
#include "ORVEL_Addon_Tobble/waveacm.h"

namespace tobble {
namespace {

// Closes the stream however the conversion ends.
class StreamHandle {
public:
  ~StreamHandle() {
    if (stream)
      acmStreamClose(stream, 0);
  }
  HACMSTREAM stream = nullptr;
};

} // namespace

bool AcmConvert(const WAVEFORMATEX* source, WAVEFORMATEX& wanted, std::uint32_t fixed,
                std::span<std::uint8_t> data, ByteBuffer& out) {
  // May write to wanted even when a later step fails, so a caller that retries must set it up
  // again.
  if (acmFormatSuggest(nullptr, source, &wanted, sizeof wanted, fixed) != MMSYSERR_NOERROR)
    return false;
  StreamHandle handle;
  if (acmStreamOpen(&handle.stream, nullptr, source, &wanted, nullptr, 0, 0, ACM_STREAMOPENF_NONREALTIME) !=
      MMSYSERR_NOERROR)
    return false;
  std::uint32_t outsize = 0;
  // ACM lengths are 32 bits wide; larger input is refused before the cast could cut it short.
  if (data.size() > 0xFFFFFFFFu || acmStreamSize(handle.stream, std::uint32_t(data.size()), &outsize,
                                                 ACM_STREAMSIZEF_SOURCE) != MMSYSERR_NOERROR)
    return false;
  ByteBuffer converted;
  if (!converted.resize(outsize))
    return false;

  ACMSTREAMHEADER header{};
  header.cbStruct = sizeof header;
  header.pbSrc = data.data();
  header.cbSrcLength = std::uint32_t(data.size());
  header.pbDst = converted.data();
  header.cbDstLength = outsize;
  if (acmStreamPrepareHeader(handle.stream, &header, 0) != MMSYSERR_NOERROR)
    return false;
  const bool done = acmStreamConvert(handle.stream, &header,
                                     ACM_STREAMCONVERTF_START | ACM_STREAMCONVERTF_END) == MMSYSERR_NOERROR;
  // A prepared header must be unprepared before its stream closes.
  const bool unprepared = acmStreamUnprepareHeader(handle.stream, &header, 0) == MMSYSERR_NOERROR;
  // outsize was an estimate, so the buffer is cut to the bytes really written.
  if (!done || !unprepared || !converted.resize(header.cbDstLengthUsed))
    return false;
  out = std::move(converted);
  return true;
}

} // namespace tobble
