#pragma once
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "foundation/game_settings.h"

// A broken promise of the code under test: libFuzzer keeps the input that made it.
#define FUZZ_CHECK(cond)                                                          \
  do {                                                                            \
    if (!(cond)) {                                                                \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                               \
    }                                                                             \
  } while (0)

namespace fuzz_support {

// Damaged inputs are reported on every run; printing them would cost most of the run.
inline void QuietLog() {
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
}

// The settings the game runs with, read from the shipped resource as start-up reads it.
inline void UseShippedSettings() {
  std::ifstream in(CARDSTEAD_FUZZ_DATA "/Settings/GameSettings.json");
  std::stringstream text;
  text << in.rdbuf();
  auto settings = cardstead::GameSettings::LoadFromText(text.str());
  if (!settings) {
    std::fprintf(stderr, "fuzz: the shipped settings cannot be used: %s\n", settings.error().c_str());
    std::exit(1);
  }
  cardstead::GameSettings::SetCurrent(std::move(settings).value());
}

}  // namespace fuzz_support
