#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"

namespace testing_support {

// A folder under the system temp dir, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Collects what is logged while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::pair<engine::LogLevel, std::string>>& lines() const { return lines_; }
  // Lines of at least `level` containing `text`.
  int Count(engine::LogLevel level, const std::string& text = "") const;

 private:
  std::vector<std::pair<engine::LogLevel, std::string>> lines_;
  engine::Log::Sink previous_;
};

// A headless engine on the shipped resources plus the test fixtures, stepped with a fixed delta.
class TestEngine {
 public:
  static constexpr float kDelta = 1.0f / 60.0f;

  // With an empty data dir the preferences stay in memory.
  explicit TestEngine(std::filesystem::path dataDir = {}, uint32_t seed = 12345);

  engine::Engine& operator*() { return engine_; }
  engine::Engine* operator->() { return &engine_; }

  void Step(int frames = 1, float dt = kDelta);
  // Steps until nothing is pending or `maxFrames` ran; answers the frames stepped.
  int RunUntilIdle(int maxFrames = 10000, float dt = kDelta);

 private:
  engine::Engine engine_;
};

// While it lives, every tween that starts completes at once (see TweenManager::SetInstant).
class InstantTweens {
 public:
  InstantTweens() { engine::TweenManager::SetInstant(true); }
  ~InstantTweens() { engine::TweenManager::SetInstant(false); }
  InstantTweens(const InstantTweens&) = delete;
  InstantTweens& operator=(const InstantTweens&) = delete;
};

}  // namespace testing_support
