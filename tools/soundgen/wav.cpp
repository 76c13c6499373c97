/*
 * Assembles the header and samples in one string through little-endian helpers, whatever the
 * host's byte order, then writes it in one call.
 */
#include "wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace soundgen {

namespace {

void put16(std::string& out, uint16_t v) {
  out += char(v & 0xff);
  out += char(v >> 8);
}

void put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xff);
}

}  // namespace

bool writeWav(const std::filesystem::path& path, const Buffer& b) {
  const uint32_t dataBytes = uint32_t(b.samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // Counts everything after this field: the 44-byte header less its first 8, plus samples.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, uint32_t(b.rate));
  put32(out, uint32_t(b.rate * 2));
  put16(out, 2);
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  for (float s : b.samples) {
    // 1.0 gives 32767 and -1.0 gives -32767, so the int16_t cast cannot overflow.
    const long v = std::lround(std::clamp(double(s), -1.0, 1.0) * 32767);
    put16(out, uint16_t(int16_t(v)));
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(out.data(), std::streamsize(out.size()));
  // A failed open also leaves the stream false.
  return bool(f);
}

}  // namespace soundgen
