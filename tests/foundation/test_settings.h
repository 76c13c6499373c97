#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/game_settings.h"

// The settings file at `file`, read as start-up reads it; a test fails when it cannot be used.
inline cardstead::GameSettings SettingsFromFile(const std::string& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  auto settings = cardstead::GameSettings::LoadFromText(text.str());
  if (!settings) {
    ADD_FAILURE() << file << ": " << settings.error();
    return {};
  }
  return std::move(settings).value();
}

// The keys tests run with, kept as fixture data. They are the shipped values, so that cipher texts
// made with the shipped key can be checked by their known bytes.
inline cardstead::GameSettings FixtureSettings() {
  return SettingsFromFile(std::string(CARDSTEAD_TEST_FIXTURES) + "/Settings/GameSettings.json");
}
inline void UseFixtureSettings() { cardstead::GameSettings::SetCurrent(FixtureSettings()); }

// The keys the game itself runs with, for tests that read what the real program stored.
inline cardstead::GameSettings ShippedSettings() {
  return SettingsFromFile(std::string(CARDSTEAD_TEST_RESOURCES) + "/Settings/GameSettings.json");
}
