#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

struct Format {
  int frequency = 0;
  int channels = 0;
  int64_t samples = 0;
};

uint32_t Le(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

bool StartsWith(const std::vector<uint8_t>& b, size_t at, const char* tag) {
  const size_t n = std::strlen(tag);
  return b.size() >= at + n && std::memcmp(b.data() + at, tag, n) == 0;
}

std::optional<Format> ReadWav(const std::vector<uint8_t>& b, std::string& error) {
  if (!StartsWith(b, 0, "RIFF") || !StartsWith(b, 8, "WAVE")) return std::nullopt;
  Format f;
  int blockAlign = 0;
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = Le(&b[at + 4], 4);
    const size_t body = at + 8;
    const size_t available = std::min<size_t>(size, b.size() - body);
    if (StartsWith(b, at, "fmt ") && available >= 16) {
      f.channels = static_cast<int>(Le(&b[body + 2], 2));
      f.frequency = static_cast<int>(Le(&b[body + 4], 4));
      blockAlign = static_cast<int>(Le(&b[body + 12], 2));
      haveFormat = true;
    } else if (StartsWith(b, at, "data")) {
      if (!haveFormat || blockAlign <= 0 || f.frequency <= 0 || f.channels <= 0) {
        error = "WAV data before a usable format";
        return std::nullopt;
      }
      f.samples = static_cast<int64_t>(available / static_cast<size_t>(blockAlign));
      return f;
    }
    at = body + size + (size & 1);
  }
  error = "WAV without sound data";
  return std::nullopt;
}

// Ogg Vorbis: the rate from the identification header, the length from the last page's
// granule position (the sample count at its end).
std::optional<Format> ReadOgg(const std::vector<uint8_t>& b, std::string& error) {
  if (!StartsWith(b, 0, "OggS") || b.size() < 28) return std::nullopt;
  const size_t packet = 27 + b[26];
  if (!StartsWith(b, packet, "\x01vorbis") || b.size() < packet + 16) {
    error = "Ogg stream that is not Vorbis";
    return std::nullopt;
  }
  Format f;
  f.channels = b[packet + 11];
  f.frequency = static_cast<int>(Le(&b[packet + 12], 4));
  for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
    if (StartsWith(b, at, "OggS") && b[at + 4] == 0) {
      const uint64_t granule = static_cast<uint64_t>(Le(&b[at + 6], 4)) | (static_cast<uint64_t>(Le(&b[at + 10], 4)) << 32);
      f.samples = granule > (uint64_t{1} << 40) ? 0 : static_cast<int64_t>(granule);
      break;
    }
    if (at == 0) break;
  }
  if (f.frequency <= 0 || f.channels <= 0) {
    error = "Vorbis header without a rate";
    return std::nullopt;
  }
  return f;
}
}  // namespace

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<uint8_t> bytes, std::string* error) {
  std::string why;
  std::optional<Format> format = ReadWav(bytes, why);
  if (!format && why.empty()) format = ReadOgg(bytes, why);
  if (!format) {
    if (error) *error = why.empty() ? "neither WAV nor Ogg Vorbis" : why;
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->bytes_ = std::move(bytes);
  clip->frequency_ = format->frequency;
  clip->channels_ = format->channels;
  clip->samples_ = format->samples;
  clip->length_ = static_cast<float>(static_cast<double>(format->samples) / format->frequency);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadResource(Resources& resources, std::string_view path) {
  auto file = resources.Locate(path, {".wav", ".ogg"});
  if (!file) return nullptr;
  // One read of the whole file: a character at a time made loading every sound at start slow.
  std::ifstream in(*file, std::ios::binary | std::ios::ate);
  if (!in) return nullptr;
  const std::streamoff size = in.tellg();
  if (size < 0) return nullptr;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return nullptr;
  const size_t slash = path.rfind('/');
  std::string error;
  auto clip = FromBytes(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), std::move(bytes), &error);
  if (!clip) {
    Log::Error("sound '" + std::string(path) + "' cannot be read: " + error);
    return nullptr;
  }
  // Every sound is loaded at start and most are not played for a long while: the file is read
  // again when the clip is first played instead of keeping its bytes.
  clip->file_ = file->string();
  std::vector<uint8_t>().swap(clip->bytes_);
  return clip;
}

Mix_Chunk* AudioClip::chunk() const {
  if (!AudioDevice::isOpen()) return nullptr;
  if (chunk_ && chunkDevice_ == AudioDevice::generation()) return chunk_;
  if (chunk_) {
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    decodeFailed_ = false;
  }
  if (decodeFailed_) return nullptr;
  SDL_RWops* source = bytes_.empty() && !file_.empty() ? SDL_RWFromFile(file_.c_str(), "rb")
                                                       : SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  chunk_ = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
  chunkDevice_ = AudioDevice::generation();
  if (!chunk_) {
    decodeFailed_ = true;
    Log::Warning("sound '" + name_ + "' cannot be decoded: " + Mix_GetError());
    return nullptr;
  }
  // The decoder hands over its whole conversion buffer, several times the samples for a sound
  // it resampled; the chunk frees what it allocated with SDL_free, so it may be shrunk in place.
  if (chunk_->allocated && chunk_->alen > 0)
    if (auto* tight = static_cast<Uint8*>(SDL_realloc(chunk_->abuf, chunk_->alen))) chunk_->abuf = tight;
  return chunk_;
}

}  // namespace engine
