/*
 * Feeds damaged fixture files to the card data parsers and checks that each falls back in its own
 * way. The number style table drops unreadable rows, the scale-up property keeps its defaults, and
 * the table colour returns no value. Damaged supplies the files for all three tests, chosen by the
 * start of their names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cardgame/card/cg_number_style.h"
#include "cardgame/table/cg_object.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

namespace fs = std::filesystem;

std::vector<std::pair<std::string, std::string>> Damaged(const std::string& prefix) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& entry : fs::directory_iterator(fs::path(CARDSTEAD_TEST_FIXTURES) / "damaged")) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 can only match at the very start, so a name that merely contains the
    // prefix is passed over.
    if (name.rfind(prefix, 0) != 0) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    out.emplace_back(name, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }
  // Without this check a missing set of fixtures would leave the callers' loops with nothing to
  // run, and their tests would pass.
  EXPECT_FALSE(out.empty()) << prefix;
  return out;
}

TEST(DamagedCardData, NumberStylesKeepOnlyRowsThatRead) {
  testing_support::LogCapture log;
  for (const auto& [name, text] : Damaged("card_number_style_")) {
    const auto rows = CGNumberStyleTable::Parse(text);
    // One bad row does not cost the whole table: this file still yields style 1006, while the
    // others yield no rows.
    if (name == "card_number_style_bad_rows.json") {
      ASSERT_EQ(rows.size(), 1u) << name;
      EXPECT_EQ(rows.at(1006).position, (engine::Vector2{-20, 40}));
    } else {
      EXPECT_TRUE(rows.empty()) << name;
    }
  }
  EXPECT_GT(log.Count(engine::LogLevel::Warning, "CardNumberStyle"), 0);
}

TEST(DamagedCardData, ScaleUpPropertyKeepsItsDefaults) {
  testing_support::LogCapture log;
  for (const auto& [name, text] : Damaged("card_scale_up_property_")) {
    const CardScaleUpProperty p = CardScaleUpProperty::Parse(text);
    EXPECT_FLOAT_EQ(p.Scale(), 1.7f) << name;
    EXPECT_EQ(p.In(), engine::Ease::OutCubic) << name;
    EXPECT_EQ(p.Out(), engine::Ease::InOutQuad) << name;
  }
  EXPECT_GT(log.Count(engine::LogLevel::Warning, "CardScaleUpProperty"), 0);
}

TEST(DamagedCardData, TableColoursThatDoNotReadAreRefused) {
  for (const auto& [name, text] : Damaged("table_property_color_")) EXPECT_FALSE(DataManager::ParseTableColor(text)) << name;
  EXPECT_EQ(DataManager::ParseTableColor("0.5, 0.25,1,1"), (engine::Color{0.5f, 0.25f, 1, 1}));
  // A component above the range is clamped and not refused, so 2 reads as 1.
  EXPECT_EQ(DataManager::ParseTableColor("2,0,0,1"), (engine::Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace cardstead
