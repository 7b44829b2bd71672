/*
 * Converts between 16-bit PCM WAV files and AudioClip. Loading reads the whole file into memory,
 * walks its chunks to find the format and the data, checks the format, and then copies the samples
 * out. Saving checks the clip, builds the complete file image in memory and swaps it in through a
 * temporary file. Both directions log a warning and report failure through the return value. The
 * byte helpers fix the order as little-endian, whatever the host uses.
 */
#include "engine/audio/WavFile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Larger files are not sound effects or music we would ever ship; refusing them keeps a
// corrupt size field from asking for gigabytes.
constexpr std::uintmax_t kMaxFileBytes = 256u * 1024u * 1024u;
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxSampleRate = 768000;

// Assembled byte by byte, so neither host byte order nor alignment matters: 0x44 0xAC gives 68 +
// 172 * 256 = 44100.
std::uint16_t ReadU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Each byte is widened before shifting; as a plain int, a top byte of 0x80 or more would not fit
// after the shift by 24.
std::uint32_t ReadU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

bool TagIs(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// A borrowed view into the file's bytes, valid just as long as the vector in LoadWav is alive and
// not resized.
struct Span {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
};

std::optional<AudioClip> Fail(const std::string& path, const std::string& why) {
  Log::Warning("audio: cannot load WAV '" + path + "': " + why);
  return std::nullopt;
}

// Fills why on each failure and leaves the logging to the caller.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& why) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    why = "missing or not a file";
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    why = "cannot read size";
    return false;
  }
  if (size > kMaxFileBytes) {
    why = "file too large (" + std::to_string(size) + " bytes)";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "cannot open";
    return false;
  }
  bytes.resize(static_cast<std::size_t>(size));
  // An empty file skips the read and succeeds here; LoadWav then rejects it for lacking the
  // 12-byte header.
  if (size > 0 &&
      !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    why = "read failed";
    return false;
  }
  return true;
}

// The extensible header carries the real format in the first two bytes of its sub-format GUID;
// the rest of the GUID is the fixed base every PCM file uses.
bool ExtensibleIsPcm(const Span& fmt) {
  static constexpr std::array<std::uint8_t, 14> kGuidTail = {
      0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  // The GUID starts at offset 24 and is 16 bytes long, so 40 bytes are needed before it can be
  // read.
  if (fmt.size < 40) return false;
  const std::uint8_t* guid = fmt.data + 24;
  return ReadU16(guid) == kFormatPcm &&
         std::memcmp(guid + 2, kGuidTail.data(), kGuidTail.size()) == 0;
}

}  // namespace

std::optional<AudioClip> LoadWav(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::string why;
  if (!ReadWholeFile(path, bytes, why)) return Fail(path, why);
  // The RIFF size in bytes 4 to 7 isn't consulted; the walk below is bounded by the real file
  // size.
  if (bytes.size() < 12 || !TagIs(bytes.data(), "RIFF") || !TagIs(bytes.data() + 8, "WAVE")) {
    return Fail(path, "not a RIFF/WAVE file");
  }

  Span fmt;
  Span data;
  bool haveFmt = false;
  bool haveData = false;
  std::size_t offset = 12;
  // A chunk header is a 4-byte tag and a 4-byte size. Fewer than 8 leftover bytes end the walk
  // without an error.
  while (offset + 8 <= bytes.size()) {
    const std::uint8_t* header = bytes.data() + offset;
    const std::size_t chunkSize = ReadU32(header + 4);
    const std::size_t body = offset + 8;
    // The loop condition guarantees body <= bytes.size(), so this subtraction can't wrap, whereas
    // adding a huge chunkSize to body could on a 32-bit size_t.
    if (chunkSize > bytes.size() - body) {
      return Fail(path, "chunk '" + std::string(reinterpret_cast<const char*>(header), 4) +
                            "' runs past the end of the file");
    }
    // The first chunk of each kind wins, in either order; repeats and other tags are stepped over.
    if (!haveFmt && TagIs(header, "fmt ")) {
      fmt = {bytes.data() + body, chunkSize};
      haveFmt = true;
    } else if (!haveData && TagIs(header, "data")) {
      data = {bytes.data() + body, chunkSize};
      haveData = true;
    }
    // Chunks are padded to an even length.
    offset = body + chunkSize + (chunkSize & 1u);
  }
  if (!haveFmt) return Fail(path, "no 'fmt ' chunk");
  if (!haveData) return Fail(path, "no 'data' chunk");
  // The fields read below end at byte 16, so this check must come before them.
  if (fmt.size < 16) return Fail(path, "'fmt ' chunk too short");

  const std::uint16_t format = ReadU16(fmt.data);
  const std::uint16_t channels = ReadU16(fmt.data + 2);
  const std::uint32_t rate = ReadU32(fmt.data + 4);
  const std::uint16_t blockAlign = ReadU16(fmt.data + 12);
  const std::uint16_t bits = ReadU16(fmt.data + 14);
  if (format != kFormatPcm && !(format == kFormatExtensible && ExtensibleIsPcm(fmt))) {
    return Fail(path, "not PCM (format " + std::to_string(format) + ")");
  }
  if (bits != 16)
    return Fail(path, "only 16-bit samples are supported, found " + std::to_string(bits));
  if (channels != 1 && channels != 2) {
    return Fail(
        path, "only mono or stereo is supported, found " + std::to_string(channels) + " channels");
  }
  if (rate == 0 || rate > static_cast<std::uint32_t>(kMaxSampleRate)) {
    return Fail(path, "bad sample rate " + std::to_string(rate));
  }
  // With channels already limited to 1 or 2, this fixes blockAlign at 2 or 4, which the division
  // and the sample loop below depend on.
  if (blockAlign != channels * 2) return Fail(path, "bad block alignment");

  AudioClip clip;
  clip.name = std::filesystem::path(path).stem().string();
  clip.sampleRate = static_cast<int>(rate);
  clip.channels = channels;
  // A trailing partial frame is dropped rather than rejecting the whole file.
  const std::size_t frames = data.size / blockAlign;
  // Ten data bytes in stereo make 10 / 4 = 2 frames, so 4 samples are kept and 2 bytes ignored.
  clip.samples.resize(frames * channels);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    // The cast restores the sign: the bytes FF FF read as 65535 and become -1.
    clip.samples[i] = static_cast<std::int16_t>(ReadU16(data.data + 2 * i));
  }
  return clip;
}

bool SaveWav(const std::string& path, const AudioClip& clip) {
  auto fail = [&](const std::string& why) {
    Log::Warning("audio: cannot save WAV '" + path + "': " + why);
    return false;
  };
  if (clip.channels != 1 && clip.channels != 2) return fail("clip must be mono or stereo");
  if (clip.sampleRate <= 0 || clip.sampleRate > kMaxSampleRate) return fail("bad sample rate");
  if (clip.samples.size() % static_cast<std::size_t>(clip.channels) != 0) {
    return fail("sample count is not a whole number of frames");
  }
  const std::uint64_t dataBytes = static_cast<std::uint64_t>(clip.samples.size()) * 2u;
  // The RIFF size field has 32 bits and counts everything after itself: 4 bytes for "WAVE", 24 for
  // the format chunk, 8 for the data header, then the samples.
  if (dataBytes + 36u > std::numeric_limits<std::uint32_t>::max()) return fail("clip too long");

  const auto channels = static_cast<std::uint16_t>(clip.channels);
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
  std::vector<std::uint8_t> out;
  // Those 36 bytes plus the 8 of the RIFF tag and size.
  out.reserve(44 + static_cast<std::size_t>(dataBytes));
  PutTag(out, "RIFF");
  PutU32(out, static_cast<std::uint32_t>(36u + dataBytes));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, kFormatPcm);
  PutU16(out, channels);
  PutU32(out, rate);
  // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400. The rate limit above keeps
  // this far inside 32 bits.
  PutU32(out, rate * channels * 2u);
  PutU16(out, static_cast<std::uint16_t>(channels * 2));
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, static_cast<std::uint32_t>(dataBytes));
  // Two bytes per sample keep the chunk even, so no padding byte is needed.
  for (std::int16_t s : clip.samples) PutU16(out, static_cast<std::uint16_t>(s));

  const std::string temp = path + ".tmp";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (!file) return fail("cannot open '" + temp + "' for writing");
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // Closing flushes buffered data, so an error such as a full disk may show up only now; the
    // stream has to be tested afterwards.
    file.close();
    if (!file) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return fail("write failed");
    }
  }
  std::error_code ec;
  // The existing file keeps its old contents until the new one has been written in full.
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return fail("cannot replace the file");
  }
  return true;
}

}  // namespace engine
