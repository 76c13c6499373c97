#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/action_queue.h"
#include "engine/core/own_file.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/core/world.h"

namespace engine {

struct EngineOptions {
  std::vector<std::filesystem::path> resourceRoots;
  // Where prefs.json lives; empty keeps preferences in memory only. The folder is locked while the
  // engine runs, so that a second copy cannot read a store the first will write over.
  std::filesystem::path dataDir;
  bool headless = true;
};

// One running engine: the clocks, the objects and scenes, routines, tweens, the main-thread
// queue, preferences and resources, and the frame loop that drives them. One at a time.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current();

  // Why the data folder cannot be used: another process holds its lock, or prefs.json is there
  // but cannot be read. Then nothing in it was read and nothing will be written; the program
  // should say so and stop.
  const std::optional<std::string>& dataDirError() const { return dataDirError_; }

  // One frame of `dt` seconds (unscaled), counted as `dt` of real time as well.
  void Step(float dt);
  // One frame timed by the wall clock, paced to the target frame rate.
  void StepRealtime();
  // The rate StepRealtime paces to now: the target, or the calm rate while only idle motion runs.
  int PacedFrameRate() const;
  // Nothing left to run by itself: no routine, tween, scene load or queued action.
  bool Idle() const;

  void Pause(bool paused) { world_.BroadcastPause(paused); }
  void Focus(bool focused) { world_.BroadcastFocus(focused); }
  // Runs the quit hooks and saves the preferences; the loop should stop after this.
  void Quit();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  const EngineOptions& options() const { return options_; }
  TimeState& time() { return time_; }
  PrefsStore& prefs() { return prefs_; }
  Resources& resources() { return resources_; }
  ActionQueue& actions() { return actions_; }
  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return tweens_; }
  World& world() { return world_; }
  SceneManager& scenes() { return scenes_; }

  // Frame phases the render and input layers plug into.
  std::function<void()> onInput;
  std::function<void()> onRender;

 private:
  EngineOptions options_;
  TimeState time_;
  std::optional<std::string> dataDirError_;  // before lock_: set while the lock is taken
  std::unique_ptr<FolderLock> lock_;
  PrefsStore prefs_;
  Resources resources_;
  ActionQueue actions_;
  RoutineScheduler routines_;
  TweenManager tweens_;
  World world_;
  SceneManager scenes_;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  double lastFrame_ = -1;
  Engine* previous_;
};

// What game code asks of the application.
class Application {
 public:
  static void Quit();
  static std::string persistentDataPath();
  static bool isHeadless();
};

// How a program names its data folder; the engine itself knows no program.
struct DataDirNames {
  std::string environmentVariable;  // consulted after the command line, e.g. "MYGAME_DATA"
  std::string folderName;           // under $XDG_DATA_HOME or ~/.local/share
};

// The data folder: the command line's, else $<environmentVariable>, else
// $XDG_DATA_HOME/<folderName>, else ~/.local/share/<folderName>, else ./<folderName>-data.
std::filesystem::path ResolveDataDir(const std::optional<std::string>& fromCommandLine, const DataDirNames& names);

}  // namespace engine
