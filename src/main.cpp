#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "game/game.h"

namespace {

struct Args {
  bool headless = false;
  long frames = -1;
  std::optional<std::string> dataDir;
  std::optional<std::string> resources;
};

void Usage() {
  std::puts(
      "usage: cardstead [--headless] [--frames N] [--data-dir DIR] [--resources DIR]\n"
      "  --headless      run without a window\n"
      "  --frames N      stop after N frames\n"
      "  --data-dir DIR  where the player's data is kept\n"
      "  --resources DIR the built-in resources folder");
}

bool Parse(int argc, char** argv, Args& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--headless") {
      args.headless = true;
    } else if (a == "--frames") {
      const char* v = value();
      char* end = nullptr;
      args.frames = v ? std::strtol(v, &end, 10) : -1;
      if (!v || *end || args.frames < 0) return false;
    } else if (a == "--data-dir") {
      const char* v = value();
      if (!v) return false;
      args.dataDir = v;
    } else if (a == "--resources") {
      const char* v = value();
      if (!v) return false;
      args.resources = v;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  if (!Parse(argc, argv, args)) {
    Usage();
    return 2;
  }
  if (!args.headless) {
    std::fputs("cardstead: this build has no window yet; running headless\n", stderr);
    args.headless = true;
    if (args.frames < 0) args.frames = 120;
  }

  engine::EngineOptions options;
  options.headless = args.headless;
  options.dataDir = engine::ResolveDataDir(args.dataDir);
  if (args.resources) {
    options.resourceRoots.push_back(*args.resources);
  } else {
    options.resourceRoots.push_back(CARDSTEAD_DEFAULT_RESOURCES);
    options.resourceRoots.push_back(CARDSTEAD_GENERATED_RESOURCES);
  }
  engine::Engine engine(std::move(options));
  game::RegisterScenes(engine);
  engine.scenes().LoadNow(game::Intro);

  // Headless frames run on game time at the target rate, as fast as the machine allows.
  const float dt = 1.0f / 60.0f;
  for (long frame = 0; (args.frames < 0 || frame < args.frames) && !engine.quitRequested(); ++frame) engine.Step(dt);
  engine.Quit();
  return 0;
}
