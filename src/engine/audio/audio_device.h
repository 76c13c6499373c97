#pragma once
#include <cstdint>

struct Mix_Chunk;

namespace engine {

// One playback on a mixer channel. Tokens tell a channel's current user from an earlier one.
struct Voice {
  int channel = -1;
  uint64_t token = 0;
  explicit operator bool() const { return channel >= 0; }
};

// The sound output (SDL2_mixer). Everything works without it: sources keep their playing
// state and volumes, and simply make no sound. Headless engines never open it by themselves;
// windowed ones open the system's default on first play. A device that cannot open is reported
// once and the game runs silent. Main thread only.
class AudioDevice {
 public:
  // Opens the output, through `driver` ("dummy" for a device that plays to nowhere) or SDL's
  // choice; true when it is open. Failure leaves it closed and logs why.
  static bool Open(const char* driver = nullptr);
  static void Close();
  static bool isOpen();
  // Opens the default device on first use unless the engine is headless; true when open.
  static bool EnsureOpen();
  // Bumped by every open, so sounds decoded for an earlier device are remade.
  static uint64_t generation();

  static Voice Start(Mix_Chunk* chunk, bool loop, float volume);
  static void SetVolume(const Voice& voice, float volume);
  static void SetPaused(const Voice& voice, bool paused);
  static void Halt(Voice& voice);
  // Still on its channel and making sound (or paused).
  static bool Sounding(const Voice& voice);
  static int soundingCount();
};

}  // namespace engine
