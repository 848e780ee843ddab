/*
 * Packs a Sound into a mono 16-bit RIFF WAVE image in memory, little-endian. It then writes that
 * image to disk, unless the file already holds exactly these bytes.
 */
#include "audio/wave_file.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace liege::audio {
namespace {

// Lowest byte first: 0x12345678 over 4 bytes gives 78 56 34 12.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
// Only the four characters are written, not the terminating null.
void Put(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> WaveBytes(const Sound& sound) {
  constexpr std::uint32_t kChannels = 1, kBits = 16, kBlock = kChannels * kBits / 8;
  const auto dataBytes = static_cast<std::uint32_t>(sound.size() * kBlock);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  Put(out, "RIFF");
  // The RIFF size counts everything after these first 8 bytes: 36 header bytes plus the data.
  Put(out, 36 + dataBytes, 4);
  Put(out, "WAVE");
  Put(out, "fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // plain PCM
  Put(out, kChannels, 2);
  Put(out, kRate, 4);
  Put(out, kRate * kBlock, 4);
  Put(out, kBlock, 2);
  Put(out, kBits, 2);
  Put(out, "data");
  Put(out, dataBytes, 4);
  for (const double x : sound) {
    // Clamps, then scales: 0.5 gives 16384 and -1 gives -32767, so -32768 never appears.
    const auto sample = static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767));
    // The cast keeps the two's-complement bits, so -1 is written as FF FF.
    Put(out, static_cast<std::uint16_t>(sample), 2);
  }
  return out;
}

std::string WriteWave(const std::string& path, const Sound& sound) {
  const std::vector<std::uint8_t> bytes = WaveBytes(sound);
  {
    std::ifstream old(path, std::ios::binary);
    // A missing or unreadable file fails the `old` test and is written.
    if (old && std::vector<std::uint8_t>(std::istreambuf_iterator<char>(old), {}) == bytes) return {};
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Closing first means a failed final flush also counts as a failure.
  if (!out) return "cannot write " + path;
  return {};
}

}  // namespace liege::audio
