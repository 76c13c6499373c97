#pragma once
#include <vector>

namespace platform {

// The device's haptics facility. Patterns are the app's own numbers; kDefaultVibration is the
// plain device vibration.
class IHaptics {
 public:
  static constexpr int kDefaultVibration = -1;
  virtual ~IHaptics() = default;
  virtual void Play(int pattern) = 0;
};

// Desktop machines cannot vibrate: the patterns are kept so the app's choices can be seen.
class DesktopHaptics : public IHaptics {
 public:
  void Play(int pattern) override;
  const std::vector<int>& played() const { return played_; }

 private:
  std::vector<int> played_;
};

class FakeHaptics : public IHaptics {
 public:
  void Play(int pattern) override { played.push_back(pattern); }
  std::vector<int> played;
};

}  // namespace platform
