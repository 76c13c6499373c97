/*
 * Checks the popup template files against the things they refer to: sprites in the generated atlas
 * sheets, texts in the game text table, and the popup class each one opens as. The first test only
 * reads JSON from disk, while the second opens each popup in a scene and also expects a log
 * without warnings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "ui/ui_popup_push.h"
#include "app_popup_fixture.h"

namespace {

// Parses with exceptions turned off, so a missing or broken file comes back as a discarded value.
// Callers must test for that before they use it.
nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

// Every "atlas"/"sprite" pair a template names, with the object that names it.
void CollectSprites(const nlohmann::json& node, const std::string& at,
                    std::vector<std::tuple<std::string, std::string, std::string>>& out) {
  // Builds a path for the failure message: a child "icon" under a root "popup" becomes
  // "/popup/icon". An object without a name shows as "?".
  const std::string here = at + "/" + node.value("name", "?");
  for (const auto& c : node.value("components", nlohmann::json::array()))
    if (c.contains("atlas") && c.contains("sprite")) out.emplace_back(here, c["atlas"], c["sprite"]);
  // Children add to the same list, so one call on the root gathers the whole tree.
  for (const auto& child : node.value("children", nlohmann::json::array())) CollectSprites(child, here, out);
}

// A new template has to be added here to be covered by both tests.
const char* const kTemplates[] = {"ui_popup_levelupreward", "ui_popup_noads", "ui_popup_progress", "ui_popup_reward_item",
                                  "ui_popup_returnitem", "ui_popup_welcomeback", "ui_popup_appsummary",
                                  "ui_popup_appsummarymission", "ui_popup_tier", "ui_popup_jukebox", "bgm_item"};

TEST(AppPopupTemplates, EverySpriteTheyNameIsDrawn) {
  // Templates come from the resource folder, the sheets from the folder of generated art, so the
  // art must be built before this runs.
  const std::filesystem::path data = CARDSTEAD_TEST_RESOURCES, art = CARDSTEAD_TEST_GENERATED;
  for (const char* name : kTemplates) {
    SCOPED_TRACE(name);
    const nlohmann::json tmpl = ReadJson(data / "UIPopup" / (std::string(name) + ".json"));
    ASSERT_FALSE(tmpl.is_discarded());
    std::vector<std::tuple<std::string, std::string, std::string>> sprites;
    CollectSprites(tmpl, "", sprites);
    for (const auto& [where, atlas, sprite] : sprites) {
      const nlohmann::json sheet = ReadJson(art / (atlas + ".json"));
      ASSERT_FALSE(sheet.is_discarded()) << atlas;
      EXPECT_TRUE(sheet["sprites"].contains(sprite)) << where << " names " << atlas << ":" << sprite;
    }
  }
}

TEST(AppPopupTemplates, EachOpensAsItsPopupAndNamesOnlyTextsThatExist) {
  const std::filesystem::path data = CARDSTEAD_TEST_RESOURCES;
  for (const char* name : kTemplates) {
    // This is a list row used inside the jukebox and not a popup, so it cannot be pushed by
    // itself.
    if (std::string(name) == "bgm_item") continue;
    SCOPED_TRACE(name);
    app_popup_test::AppPopupScene s;
    testing_support::LogCapture log;
    cardstead::UIPopupBase* popup = cardstead::UIPopupBase::Push(std::string(name));
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->TypeName(), "UIPopupBase") << "the template names its own popup";
    s.Run(0.5f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    const std::string text = [&] {
      std::ifstream in(data / "UIPopup" / (std::string(name) + ".json"));
      return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // Searches the raw text, so a key is found only when written with exactly one space after the
    // colon.
    for (size_t at = text.find("\"findKey\": \""); at != std::string::npos; at = text.find("\"findKey\": \"", at + 1)) {
      // The search pattern is 12 characters long, so at + 12 is the first letter of the key. For
      // "coins" found at 100, start is 112, end is 117 and the key is 5 letters.
      const size_t start = at + 12, end = text.find('"', start);
      const std::string key = text.substr(start, end - start);
      EXPECT_TRUE(cardstead::FoundationTables::GameText().GetGameText(key).has_value()) << key;
    }
  }
}

}  // namespace
