/*
 * Gives tests a throwaway folder, a record of the log and an engine without a window. The folder
 * and the log capture undo their work in their destructors, so a test ends by leaving scope. The
 * engine moves when the test steps it, by a frame count or until it is idle.
 */
#include "support/test_engine.h"

#include <atomic>
#include <cstdlib>
#include <random>
#include <unistd.h>

#include "engine/core/random.h"

namespace testing_support {
namespace fs = std::filesystem;

TempDir::TempDir() {
  // The counter tells folders of one process apart, the process id those of tests running side by
  // side.
  static std::atomic<int> counter{0};
  path_ = fs::temp_directory_path() /
          ("cardstead-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(std::random_device{}()));
  fs::create_directories(path_);
}

TempDir::~TempDir() {
  // Kept for a look at a failing run's shots and dumps.
  if (std::getenv("CARDSTEAD_KEEP_TEST_DIRS")) return;
  // With an error code these calls report failure without throwing, which a destructor must not
  // do.
  std::error_code ec;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

LogCapture::LogCapture() {
  // The sink keeps this object's address, so nested captures must end in reverse order for the
  // right sink to come back.
  previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) { lines_.emplace_back(level, line); });
}

LogCapture::~LogCapture() { engine::Log::SetSink(std::move(previous_)); }

int LogCapture::Count(engine::LogLevel level, const std::string& text) const {
  int n = 0;
  // An empty `text` is found in any line, so the default counts by level alone.
  for (auto& [l, line] : lines_)
    if (l >= level && line.find(text) != std::string::npos) ++n;
  return n;
}

namespace {
engine::EngineOptions Options(fs::path dataDir) {
  engine::EngineOptions o;
  o.headless = true;
  o.dataDir = std::move(dataDir);
  o.resourceRoots = {CARDSTEAD_TEST_RESOURCES, CARDSTEAD_TEST_GENERATED, CARDSTEAD_TEST_FIXTURES};
  return o;
}
}  // namespace

TestEngine::TestEngine(fs::path dataDir, uint32_t seed) : engine_(Options(std::move(dataDir))) {
  engine::Random::InitState(seed);
}

void TestEngine::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) engine_.Step(dt);
}

// An engine idle at the start gives 0; a result of `maxFrames` can mean it was still busy.
int TestEngine::RunUntilIdle(int maxFrames, float dt) {
  int frames = 0;
  while (frames < maxFrames && !engine_.Idle()) {
    engine_.Step(dt);
    ++frames;
  }
  return frames;
}

}  // namespace testing_support
