#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/driver/screen_host.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_script_view.h"
#include "engine/ui/ui_root.h"
#include "foundation/date_time.h"
#include "foundation/running_clock.h"
#include "foundation/game_settings.h"
#include "foundation/missions_host.h"
#include "game/game.h"
#include "online/network_manager.h"
#include "ui/ui_widget_render_order.h"

namespace {

struct Args {
  bool headless = false;
  long frames = -1;
  std::optional<std::string> dataDir;
  std::vector<std::string> resources;
  std::optional<std::string> screenshot;
  std::optional<std::string> script;
  std::optional<std::string> settings;
  std::optional<uint32_t> seed;
  int windowWidth = 0, windowHeight = 0;
  bool offline = false;
  bool resume = false;
  bool scriptFromLaunch = false;
};

void Usage() {
  std::puts(
      "usage: cardstead [--headless] [--frames N] [--script FILE] [--screenshot FILE.png]\n"
      "                 [--data-dir DIR] [--resources DIR] [--settings FILE] [--offline]\n"
      "                 [--seed S] [--resume] [--script-from-launch] [--window WxH]\n"
      "  --headless           run without a window\n"
      "  --script FILE        drive the game with a script (docs/driver-script.md); quits when it ends;\n"
      "                       it starts once the main scene has opened\n"
      "  --script-from-launch start the script on the first frame, in the intro\n"
      "  --frames N           stop after N frames\n"
      "  --screenshot FILE    save the last frame as a PNG\n"
      "  --data-dir DIR       where the player's data is kept\n"
      "  --resources DIR      look for resources here first (may be repeated)\n"
      "  --settings FILE      a JSON object of settings laid over the shipped ones for this run\n"
      "  --offline            the device reads as having no network\n"
      "  --seed S             seed the shared random source and the daily missions' own (0 to 4294967295)\n"
      "  --resume             the start must resume the saved deal; exit status 1 when it does not\n"
      "  --window WxH         open the window (or size the headless frame) at this size in pixels\n"
      "                       (1080x1920) instead of fitting the desktop");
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
    } else if (a == "--script") {
      const char* v = value();
      if (!v) return false;
      args.script = v;
    } else if (a == "--screenshot") {
      const char* v = value();
      if (!v) return false;
      args.screenshot = v;
    } else if (a == "--settings") {
      const char* v = value();
      if (!v) return false;
      args.settings = v;
    } else if (a == "--offline") {
      args.offline = true;
    } else if (a == "--resume") {
      args.resume = true;
    } else if (a == "--script-from-launch") {
      args.scriptFromLaunch = true;
    } else if (a == "--seed") {
      const char* v = value();
      if (!v) return false;
      const std::string_view text = v;
      uint32_t seed = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
      if (ec != std::errc() || end != text.data() + text.size()) return false;
      args.seed = seed;
    } else if (a == "--window") {
      const char* v = value();
      if (!v) return false;
      const std::string_view text = v;
      const size_t x = text.find('x');
      if (x == std::string_view::npos) return false;
      auto [wEnd, wEc] = std::from_chars(text.data(), text.data() + x, args.windowWidth);
      auto [hEnd, hEc] = std::from_chars(text.data() + x + 1, text.data() + text.size(), args.windowHeight);
      if (wEc != std::errc() || hEc != std::errc() || wEnd != text.data() + x || hEnd != text.data() + text.size() ||
          args.windowWidth < 1 || args.windowHeight < 1 || args.windowWidth > 8192 || args.windowHeight > 8192)
        return false;
    } else if (a == "--resources") {
      const char* v = value();
      if (!v) return false;
      args.resources.push_back(v);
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
  if (args.settings) {
    auto read = cardstead::GameSettings::SetOverrideFile(*args.settings);
    if (!read) {
      std::fprintf(stderr, "cardstead: %s\n", read.error().c_str());
      return 2;
    }
  }
  cardstead::NetworkManager::SetOffline(args.offline);
  engine::EngineOptions options;
  options.headless = args.headless;
  options.dataDir = engine::ResolveDataDir(args.dataDir, {"CARDSTEAD_DATA", "cardstead"});
  for (const auto& dir : args.resources) options.resourceRoots.push_back(dir);
  options.resourceRoots.push_back(CARDSTEAD_DEFAULT_RESOURCES);
  options.resourceRoots.push_back(CARDSTEAD_GENERATED_RESOURCES);
  engine::Engine engine(std::move(options));
  // Another copy on the same folder, or a preferences file that cannot be read: nothing was read
  // and nothing may be written over the player's data.
  if (const auto& why = engine.dataDirError()) {
    std::fprintf(stderr, "cardstead: %s\n", why->c_str());
    return 1;
  }
  if (args.seed) {
    engine::Random::InitState(*args.seed);
    // The daily missions draw from a source of their own (a draw never shifts the deals); a
    // seeded run repeats those draws too, helpers' pictures included.
    cardstead::MissionRandom().Seed(*args.seed ^ 0x9E3779B9u);
  }
  // The record key lives only in the settings resource: without it nothing the player saves
  // could be read back, so the game does not start.
  if (std::string why; !game::LoadSettings(&why)) {
    std::fprintf(stderr, "cardstead: %s\n", why.c_str());
    return 1;
  }
  if (const std::string& fixed = cardstead::GameSettings::Current().FixedUtcNow; !fixed.empty()) {
    const auto at = cardstead::DateTime::ParseIso(fixed);
    if (!at || at->kind == cardstead::DateTimeKind::Local) {
      std::fprintf(stderr, "cardstead: the setting FixedUtcNow is not a UTC instant (yyyy-MM-ddTHH:mm:ss)\n");
      return 2;
    }
    cardstead::Clock::FreezeUtcForTests(at->ticks);
  } else if (const std::string& start = cardstead::GameSettings::Current().StartUtcNow; !start.empty()) {
    const auto at = cardstead::DateTime::ParseIso(start);
    if (!at || at->kind == cardstead::DateTimeKind::Local) {
      std::fprintf(stderr, "cardstead: the setting StartUtcNow is not a UTC instant (yyyy-MM-ddTHH:mm:ss)\n");
      return 2;
    }
    cardstead::running_clock::RunUtcFrom(at->ticks, [] { return engine::Time::unscaledTimeAsDouble(); });
  }

  std::unique_ptr<engine::RenderDevice> device;
  if (!args.headless) {
    device = engine::RenderDevice::CreateWindowed("Cardstead", args.windowWidth, args.windowHeight);
    if (!device) {
      std::fputs("cardstead: no window could be opened (is there a display?); try --headless\n", stderr);
      return 1;
    }
  }
  // --window WxH also sizes a headless frame, so other phone shapes can be shot.
  if (args.headless)
    device = engine::RenderDevice::CreateHeadless(args.windowWidth > 0 ? args.windowWidth : 1080,
                                                  args.windowHeight > 0 ? args.windowHeight : 1920);
  // A window keeps a copy of its frames only for the shots a script or --screenshot saves.
  else if (args.script || args.screenshot) device->SetCapture(true);
  engine::RenderSystem render(engine, device.get());
  // A headless run draws only the frames it saves: a phone-sized software frame is costly.
  render.SetPresentEveryFrame(!args.headless);
  engine::UIRoot::InstallLayerProducer();
  cardstead::InstallUIParticleProducer();

  std::unique_ptr<engine::Script> script;
  engine::ScreenScriptHost host;
  host.AddLocator(&engine::UIScreenPointOf);
  host.AddDescriber(&engine::DescribeUIObject);
  host.AddDescriber(&game::DescribeObject);
  game::RegisterScriptCommands();
  if (args.script) {
    std::string error;
    script = engine::Script::Load(*args.script, &error);
    if (!script) {
      std::fprintf(stderr, "cardstead: %s\n", error.c_str());
      return 2;
    }
  }
  // Every start resumes a saved deal as the main scene opens; --resume insists on it. Its check
  // waits one whole frame, so the hub has read the player's records. A script starts once the
  // main scene has opened (after the resume), or at once when asked; it feeds its input before
  // the window's events start the frame's input.
  bool resumePending = args.resume, resumeWatch = false, resumeFailed = false;
  int inputFrames = 0;
  constexpr int kScriptWaitFrames = 60 * 60;
  int scriptWaitFrames = 0;
  bool scriptNeverStarted = false;
  auto failResume = [&](const char* why) {
    engine::Log::Error(std::string("--resume: ") + why);
    resumeFailed = true;
    engine.RequestQuit();
  };
  engine.onInput = [&, pump = engine.onInput] {
    ++inputFrames;
    if (resumePending && inputFrames >= 2) {
      resumePending = false;
      if (game::HasSavedDeal()) resumeWatch = true;
      else failResume("there is no saved deal to resume");
    }
    if (resumeWatch && game::MainSceneSettled()) {
      resumeWatch = false;
      if (game::MainFlow() != "PlayGame") failResume("the saved deal was refused; the lobby opened");
    }
    const bool scriptMayRun = args.scriptFromLaunch || game::MainSceneSettled();
    // A script waiting for a main scene that never opens (the terms agreement or another popup
    // holding the intro) would otherwise run forever.
    if (script && !scriptMayRun && ++scriptWaitFrames > kScriptWaitFrames && !scriptNeverStarted) {
      scriptNeverStarted = true;
      engine::Log::Error("--script: the main scene did not open within 60 s of game time; nothing was played");
      engine.RequestQuit();
    }
    if (script && scriptMayRun && !resumePending && !resumeWatch && !resumeFailed) script->Tick(host);
    if (pump) pump();
  };

  game::RegisterScenes(engine);
  engine.scenes().LoadNow(game::Intro);

  // Headless frames run on game time at 60 per second, as fast as the machine allows.
  const float dt = 1.0f / 60.0f;
  auto running = [&](long frame) {
    if (engine.quitRequested()) return false;
    if (script && script->finished()) return false;
    return args.frames < 0 || frame < args.frames;
  };
  for (long frame = 0; running(frame); ++frame) {
    if (args.headless)
      engine.Step(dt);
    else
      engine.StepRealtime();
  }
  int status = (script && script->failed()) || resumeFailed || scriptNeverStarted || game::SceneFailed() ? 1 : 0;
  if (args.screenshot && !render.SaveScreenshot(*args.screenshot)) {
    engine::Log::Error("cannot save the screenshot " + *args.screenshot);
    status = 1;
  }
  engine.Quit();
  return status;
}
