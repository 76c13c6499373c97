#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

class Resources;

// A sound resource: "EFFECT/POPUP_OPEN" is EFFECT/POPUP_OPEN.wav or .ogg under a resource root.
// Its length is read from the file itself, so playback state works without an audio device;
// the decoded samples are made on first play through an open device.
class AudioClip {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  static std::shared_ptr<AudioClip> LoadResource(Resources& resources, std::string_view path);
  // A clip from the bytes of a WAV or Ogg Vorbis file; null, with the reason, when they are neither.
  static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<uint8_t> bytes, std::string* error = nullptr);

  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  int64_t samples() const { return samples_; }

  // The samples for the open device; null when there is none or they cannot be decoded.
  Mix_Chunk* chunk() const;

 private:
  AudioClip() = default;
  std::string name_;
  std::vector<uint8_t> bytes_;  // empty for a clip read from a file, which is read again to decode
  std::string file_;
  float length_ = 0;
  int frequency_ = 0;
  int channels_ = 0;
  int64_t samples_ = 0;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable uint64_t chunkDevice_ = 0;  // the device generation the chunk was made for
  mutable bool decodeFailed_ = false;
};

}  // namespace engine
