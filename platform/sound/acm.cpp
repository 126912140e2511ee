/*
 * Offers an audio conversion interface in the style of the Windows ACM on top of the sound
 * converter functions. A caller may ask for a suitable PCM format, then opens a stream that
 * remembers both formats, asks for the output size, prepares a header, converts, unprepares and
 * closes. Suggesting and opening share the canConvert check, so a suggested format is one that a
 * stream can be opened with. The stream counts its prepared headers, and closing is refused until
 * that count is back to zero.
 */
#include "platform/sound/acm.h"

#include "platform/sound/pcmconverter.h"

#include <cstring>
#include <new>
#include <vector>

// The source format is kept as raw bytes because compressed formats carry extra data of varying
// length after the fixed header.
struct HACMSTREAM__ {
  std::vector<std::uint8_t> source; // format block with its extra bytes
  WAVEFORMATEX destination;
  int preparedHeaders = 0;
};

namespace {

// Output buffers beyond this are refused rather than attempted.
constexpr std::uint64_t kMaxOutputBytes = 256u * 1024 * 1024;

// For PCM the cbSize field is ignored. For other formats the caller's block must really hold
// cbSize more bytes after the header, as they are copied too.
std::vector<std::uint8_t> formatBytes(const WAVEFORMATEX* format) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(format);
  const std::size_t size =
      format->wFormatTag == WAVE_FORMAT_PCM ? sizeof(WAVEFORMATEX) : sizeof(WAVEFORMATEX) + format->cbSize;
  return {bytes, bytes + size};
}

bool isPcmConverterSource(const WAVEFORMATEX& format) {
  return format.wFormatTag == WAVE_FORMAT_PCM && (format.wBitsPerSample == 8 || format.wBitsPerSample == 16);
}

// The derived fields must agree with the basic ones: stereo at 16 bits needs a block of 4 bytes,
// and at 44100 Hz 176400 bytes per second.
bool isValidPcmTarget(const WAVEFORMATEX& format) {
  return format.wFormatTag == WAVE_FORMAT_PCM &&
         (format.wBitsPerSample == 8 || format.wBitsPerSample == 16) && format.nChannels > 0 &&
         format.nSamplesPerSec > 0 && format.nBlockAlign == format.nChannels * format.wBitsPerSample / 8 &&
         format.nAvgBytesPerSec == format.nSamplesPerSec * format.nBlockAlign;
}

// Decides whether a source can become the target. Probing with a data length of 0 checks the
// format block alone, and its channels and rate must match the header fields.
bool canConvert(const std::vector<std::uint8_t>& source, const WAVEFORMATEX& target) {
  if (!isValidPcmTarget(target))
    return false;
  WAVEFORMATEX from;
  std::memcpy(&from, source.data(), sizeof from);
  const auto shape = sound::probeFormat(source.data(), source.size(), 0);
  if (!shape || shape->channels != from.nChannels || shape->sampleRate != int(from.nSamplesPerSec))
    return false;
  // PCM sources may change rate and sample size, and may be mixed down to mono. Other sources must
  // keep their channels and rate and come out as 16-bit.
  if (isPcmConverterSource(from))
    return target.nChannels == 1 || target.nChannels == from.nChannels;
  return target.wBitsPerSample == 16 && target.nChannels == from.nChannels &&
         target.nSamplesPerSec == from.nSamplesPerSec;
}

// A block size too large for 16 bits is cut short here, and isValidPcmTarget then refuses the
// format because it compares with the full product.
void completePcm(WAVEFORMATEX& format) {
  format.nBlockAlign = std::uint16_t(format.nChannels * format.wBitsPerSample / 8);
  format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
  format.cbSize = 0;
}

} // namespace

// The flags name the fields of pwfxDst that the caller insists on; the rest follow the source.
// pwfxDst is both read and written, so the suggestion is built apart and copied over only on
// success.
MMRESULT acmFormatSuggest(HACMDRIVER, const WAVEFORMATEX* pwfxSrc, WAVEFORMATEX* pwfxDst,
                          std::uint32_t cbwfxDst, std::uint32_t fdwSuggest) {
  if (pwfxSrc == nullptr || pwfxDst == nullptr || cbwfxDst < sizeof(WAVEFORMATEX))
    return MMSYSERR_INVALPARAM;
  if ((fdwSuggest & ~ACM_FORMATSUGGESTF_TYPEMASK) != 0)
    return MMSYSERR_INVALFLAG;
  const std::vector<std::uint8_t> source = formatBytes(pwfxSrc);
  WAVEFORMATEX suggestion{};
  suggestion.wFormatTag =
      (fdwSuggest & ACM_FORMATSUGGESTF_WFORMATTAG) ? pwfxDst->wFormatTag : WAVE_FORMAT_PCM;
  suggestion.nChannels =
      (fdwSuggest & ACM_FORMATSUGGESTF_NCHANNELS) ? pwfxDst->nChannels : pwfxSrc->nChannels;
  suggestion.nSamplesPerSec =
      (fdwSuggest & ACM_FORMATSUGGESTF_NSAMPLESPERSEC) ? pwfxDst->nSamplesPerSec : pwfxSrc->nSamplesPerSec;
  if (fdwSuggest & ACM_FORMATSUGGESTF_WBITSPERSAMPLE)
    suggestion.wBitsPerSample = pwfxDst->wBitsPerSample;
  else
    suggestion.wBitsPerSample = isPcmConverterSource(*pwfxSrc) ? pwfxSrc->wBitsPerSample : 16;
  completePcm(suggestion);
  if (!canConvert(source, suggestion))
    return ACMERR_NOTPOSSIBLE;
  std::memcpy(pwfxDst, &suggestion, sizeof suggestion);
  return MMSYSERR_NOERROR;
}

MMRESULT acmStreamOpen(HACMSTREAM* phas, HACMDRIVER, const WAVEFORMATEX* pwfxSrc, const WAVEFORMATEX* pwfxDst,
                       void* pwfltr, std::uintptr_t, std::uintptr_t, std::uint32_t fdwOpen) {
  // A query runs the same checks but creates no stream, so phas may be null.
  const bool query = (fdwOpen & ACM_STREAMOPENF_QUERY) != 0;
  if (pwfxSrc == nullptr || pwfxDst == nullptr || pwfltr != nullptr || (phas == nullptr && !query))
    return MMSYSERR_INVALPARAM;
  if ((fdwOpen & ~(ACM_STREAMOPENF_QUERY | ACM_STREAMOPENF_NONREALTIME)) != 0)
    return MMSYSERR_INVALFLAG;
  // Cleared before the formats are compared, so a refused conversion leaves a null handle.
  if (phas != nullptr)
    *phas = nullptr;
  std::vector<std::uint8_t> source = formatBytes(pwfxSrc);
  if (!canConvert(source, *pwfxDst))
    return ACMERR_NOTPOSSIBLE;
  if (query)
    return MMSYSERR_NOERROR;
  auto* stream = new (std::nothrow) HACMSTREAM__{std::move(source), *pwfxDst, 0};
  if (stream == nullptr)
    return MMSYSERR_NOMEM;
  *phas = stream;
  return MMSYSERR_NOERROR;
}

MMRESULT acmStreamSize(HACMSTREAM has, std::uint32_t cbInput, std::uint32_t* pdwOutputBytes,
                       std::uint32_t fdwSize) {
  if (has == nullptr)
    return MMSYSERR_INVALHANDLE;
  if (pdwOutputBytes == nullptr)
    return MMSYSERR_INVALPARAM;
  // Only the size of the output for a given input length can be asked, not the reverse.
  if (fdwSize != ACM_STREAMSIZEF_SOURCE)
    return MMSYSERR_INVALFLAG;
  const auto shape = sound::probeFormat(has->source.data(), has->source.size(), cbInput);
  if (!shape)
    return ACMERR_NOTPOSSIBLE;
  const std::int64_t frames =
      sound::resampledFrames(shape->frames, shape->sampleRate, int(has->destination.nSamplesPerSec));
  // Computed in 64 bits, and the limit below keeps the result within the 32-bit output. For
  // instance, 1000 frames of 4 bytes give 4000.
  const std::uint64_t bytes = std::uint64_t(frames) * has->destination.nBlockAlign;
  if (bytes > kMaxOutputBytes)
    return MMSYSERR_NOMEM;
  *pdwOutputBytes = std::uint32_t(bytes);
  return MMSYSERR_NOERROR;
}

// Preparing twice is harmless: the flag is already set and the header is counted once. The caller
// must clear fdwStatus before first use, or a stray flag would leave the header uncounted.
MMRESULT acmStreamPrepareHeader(HACMSTREAM has, ACMSTREAMHEADER* pash, std::uint32_t fdwPrepare) {
  if (has == nullptr)
    return MMSYSERR_INVALHANDLE;
  if (pash == nullptr || pash->cbStruct < sizeof(ACMSTREAMHEADER) ||
      (pash->pbSrc == nullptr && pash->cbSrcLength > 0) || (pash->pbDst == nullptr && pash->cbDstLength > 0))
    return MMSYSERR_INVALPARAM;
  if (fdwPrepare != 0)
    return MMSYSERR_INVALFLAG;
  if ((pash->fdwStatus & ACMSTREAMHEADER_STATUSF_PREPARED) == 0) {
    pash->fdwStatus |= ACMSTREAMHEADER_STATUSF_PREPARED;
    ++has->preparedHeaders;
  }
  return MMSYSERR_NOERROR;
}

MMRESULT acmStreamConvert(HACMSTREAM has, ACMSTREAMHEADER* pash, std::uint32_t fdwConvert) {
  if (has == nullptr)
    return MMSYSERR_INVALHANDLE;
  if (pash == nullptr)
    return MMSYSERR_INVALPARAM;
  if ((fdwConvert & ~(ACM_STREAMCONVERTF_BLOCKALIGN | ACM_STREAMCONVERTF_START | ACM_STREAMCONVERTF_END)) !=
      0)
    return MMSYSERR_INVALFLAG;
  if ((pash->fdwStatus & ACMSTREAMHEADER_STATUSF_PREPARED) == 0)
    return ACMERR_UNPREPARED;
  // Cleared first so that a failed conversion does not leave the mark of an earlier success.
  pash->fdwStatus &= ~ACMSTREAMHEADER_STATUSF_DONE;
  const auto written =
      sound::convertToPcm(has->source.data(), has->source.size(), pash->pbSrc, pash->cbSrcLength,
                          has->destination, pash->pbDst, pash->cbDstLength);
  if (!written)
    return ACMERR_NOTPOSSIBLE;
  // Each call takes the whole source buffer, so no rest is left over for the next one. The
  // accepted flags do not alter this.
  pash->cbSrcLengthUsed = pash->cbSrcLength;
  pash->cbDstLengthUsed = std::uint32_t(*written);
  pash->fdwStatus |= ACMSTREAMHEADER_STATUSF_DONE;
  return MMSYSERR_NOERROR;
}

// The header does not record its stream, so it must be passed to the one that prepared it, or the
// wrong count goes down.
MMRESULT acmStreamUnprepareHeader(HACMSTREAM has, ACMSTREAMHEADER* pash, std::uint32_t fdwUnprepare) {
  if (has == nullptr)
    return MMSYSERR_INVALHANDLE;
  if (pash == nullptr)
    return MMSYSERR_INVALPARAM;
  if (fdwUnprepare != 0)
    return MMSYSERR_INVALFLAG;
  if ((pash->fdwStatus & ACMSTREAMHEADER_STATUSF_PREPARED) == 0)
    return ACMERR_UNPREPARED;
  pash->fdwStatus &= ~ACMSTREAMHEADER_STATUSF_PREPARED;
  --has->preparedHeaders;
  return MMSYSERR_NOERROR;
}

MMRESULT acmStreamClose(HACMSTREAM has, std::uint32_t fdwClose) {
  if (has == nullptr)
    return MMSYSERR_INVALHANDLE;
  if (fdwClose != 0)
    return MMSYSERR_INVALFLAG;
  // The stream stays open and usable in this case; the caller can unprepare the headers and close
  // again.
  if (has->preparedHeaders > 0)
    return ACMERR_BUSY;
  delete has;
  return MMSYSERR_NOERROR;
}
