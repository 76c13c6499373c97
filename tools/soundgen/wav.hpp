#pragma once

#include <filesystem>

#include "synth.hpp"

namespace soundgen {

// Writes a 16-bit mono PCM WAV file. Samples are clamped to full scale and rounded, so the
// bytes depend only on the buffer.
bool writeWav(const std::filesystem::path& path, const Buffer& b);

}  // namespace soundgen
