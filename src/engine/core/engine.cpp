/*
 * Builds the engine, drives its frames and works out where its data lives. StepRealtime waits
 * until the next frame is due, measures the elapsed time and passes it to Step, which runs the
 * phases in a fixed order. The constructor binds the clock, preferences and action queue for
 * static access, and the destructor unbinds them. Application's static calls find the engine
 * through CurrentEngine.
 */
#include "engine/core/engine.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/log.h"

namespace engine {
namespace {
Engine*& CurrentEngine() {
  static Engine* current = nullptr;
  return current;
}
// Only a lock held elsewhere sets the error; a folder that cannot be locked just logs a warning
// and the engine carries on.
std::unique_ptr<FolderLock> LockDataDir(const std::filesystem::path& dir, std::optional<std::string>& error) {
  if (dir.empty()) return nullptr;
  auto lock = std::make_unique<FolderLock>(dir);
  if (lock->status() == FolderLock::HeldElsewhere) error = "the data folder " + dir.string() + " is in use: " + lock->reason();
  // A folder where no lock file can be made (read-only) cannot be written by a second copy either.
  else if (lock->status() == FolderLock::Unavailable) Log::Warning("data folder not locked: " + lock->reason());
  return lock;
}

double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// The members' declaration order matters: the lock is tried before prefs_ is built, so a held
// folder leaves prefs_ without a file to read or write.
Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      lock_(LockDataDir(options_.dataDir, dataDirError_)),
      prefs_(options_.dataDir.empty() || dataDirError_ ? PrefsStore() : PrefsStore(options_.dataDir / "prefs.json")),
      resources_(options_.resourceRoots),
      world_(),
      scenes_(world_),
      previous_(CurrentEngine()) {
  if (!dataDirError_) dataDirError_ = prefs_.loadError();
  CurrentEngine() = this;
  Time::Bind(&time_);
  Prefs::Bind(&prefs_);
  MainThread::Bind(&actions_);
}

Engine::~Engine() {
  // Objects go first, while the clock, preferences and action queue are still bound for code that
  // runs during the teardown.
  world_.Clear();
  MainThread::Bind(nullptr);
  Prefs::Bind(nullptr);
  Time::Bind(nullptr);
  if (CurrentEngine() == this) CurrentEngine() = previous_;
}

Engine* Engine::current() { return CurrentEngine(); }

void Engine::Step(float dt) {
  time_.Advance(dt, dt);
  scenes_.ProcessLoads();
  if (onInput) onInput();
  actions_.Drain();
  world_.RunStarts();
  world_.RunUpdates();
  routines_.RunFramePhase();
  tweens_.Update(time_.deltaTime, time_.unscaledDeltaTime);
  // Placed after routines and tweens, so late updates see the positions those have set this frame.
  world_.RunLateUpdates();
  world_.FlushDestroyed();
  if (onRender) onRender();
  routines_.RunEndOfFramePhase();
}

int Engine::PacedFrameRate() const {
  // Half a second after the last busy frame, with no tween or load running, idle motion (a
  // card's pulse, a looping glow) steps at the calm rate: the eye sees the same pulse.
  constexpr int64_t kCalmAfterFrames = 30;
  const int target = time_.targetFrameRate;
  const int calm = time_.calmFrameRate;
  // A calm rate only helps when it is below the target. With target 60 and calm 30 the pace drops
  // to 30; with target 30 it stays as it is. A target of 0 means unpaced, yet calm still applies.
  if (calm <= 0 || (target > 0 && target <= calm)) return target;
  if (tweens_.pending() != 0 || scenes_.loading() || actions_.size() != 0) return target;
  if (time_.frameCount - time_.lastBusyFrame < kCalmAfterFrames) return target;
  return calm;
}

void Engine::StepRealtime() {
  const int fps = PacedFrameRate();
  double now = WallSeconds();
  if (lastFrame_ >= 0 && fps > 0) {
    const double due = lastFrame_ + 1.0 / fps;
    if (now < due) {
      std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
      // Read again because a sleep may overshoot; dt then covers the time that really passed.
      now = WallSeconds();
    }
  }
  // A long stall (a debugger, a suspended laptop) must not turn into one giant frame.
  const float dt = lastFrame_ < 0 ? 1.0f / 60 : static_cast<float>(std::min(now - lastFrame_, 0.25));
  // Keeps the actual time, not the due time, so a late frame is not followed by a burst of short
  // ones.
  lastFrame_ = now;
  Step(dt);
}

bool Engine::Idle() const {
  return routines_.pending() == 0 && tweens_.pending() == 0 && !scenes_.loading() && actions_.size() == 0;
}

void Engine::Quit() {
  if (quitDone_) return;
  // Set before the broadcast, so a quit hook that calls Quit again returns at once.
  quitDone_ = true;
  quitRequested_ = true;
  world_.BroadcastQuit();
  prefs_.Flush();
}

void Application::Quit() {
  // Only raises the flag; the quit hooks and the saving wait for Engine::Quit.
  if (Engine* e = Engine::current()) e->RequestQuit();
}

std::string Application::persistentDataPath() {
  Engine* e = Engine::current();
  return e ? e->options().dataDir.string() : std::string();
}

bool Application::isHeadless() {
  Engine* e = Engine::current();
  return !e || e->options().headless;
}

std::filesystem::path ResolveDataDir(const std::optional<std::string>& fromCommandLine, const DataDirNames& names) {
  // An empty value counts as unset, here and for each environment variable below.
  if (fromCommandLine && !fromCommandLine->empty()) return *fromCommandLine;
  if (!names.environmentVariable.empty())
    if (const char* env = std::getenv(names.environmentVariable.c_str()); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / names.folderName;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / names.folderName;
  return std::filesystem::current_path() / (names.folderName + "-data");
}

}  // namespace engine
