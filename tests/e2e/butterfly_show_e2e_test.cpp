// The butterfly win show played by the real program on a stored Klondike deal, at the phone's size
// and on a narrow and a wide screen, in English and Korean: at 0.3, 0.6 and 1.2 s into the show
// every butterfly and both of its cards stay inside the screen and below the top bar. The shots
// are kept in e2e-shots/butterfly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "dump_tree.h"
#include "engine/render/texture.h"
#include "foundation/user_info_data.h"
#include "player_folder.h"
#include "quiet_config.h"
#include "replay_script.h"
#include "support/run_program.h"
#include "support/test_engine.h"

// Its own namespace: the folder's tests are compiled a few to a file.
namespace butterfly_show_e2e {
namespace {

namespace fs = std::filesystem;
using cardstead::AppLanguage;
using testing_support::Dump;
using testing_support::Named;

struct Box {
  float l, b, r, t;
};

std::string Text(const Box& x) {
  return "[" + std::to_string(x.l) + ", " + std::to_string(x.b) + ", " + std::to_string(x.r) + ", " +
         std::to_string(x.t) + "]";
}

std::optional<Box> RectOf(const nlohmann::json& node) {
  const auto w = node.find("widget");
  if (w == node.end() || !w->contains("rect")) return std::nullopt;
  const auto& r = (*w)["rect"];
  return Box{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

// Every shown butterfly of the dump, with the rectangles of what it carries and draws: the two
// cards on its wings and its own sprites.
struct Fan {
  std::string name;
  std::vector<std::pair<std::string, Box>> parts;
};
void Rects(const nlohmann::json& node, const std::string& at, std::vector<std::pair<std::string, Box>>& out) {
  if (!node.value("activeInHierarchy", false)) return;
  const std::string path = at + "/" + node.value("name", "");
  if (auto r = RectOf(node); r && node["widget"].value("alpha", 0.0f) > 0.01f && r->r > r->l) out.emplace_back(path, *r);
  if (const nlohmann::json* kids = testing_support::ChildrenOf(node))
    for (const auto& c : *kids) Rects(c, path, out);
}
void Fans(const nlohmann::json& node, std::vector<Fan>& out) {
  if (node.is_object() && node.value("name", "") == "CButterFly" && node.value("activeInHierarchy", false)) {
    Fan fan{"CButterFly", {}};
    Rects(node, "", fan.parts);
    out.push_back(std::move(fan));
    return;
  }
  if (const nlohmann::json* kids = testing_support::ChildrenOf(node))
    for (const auto& c : *kids) Fans(c, out);
}

struct Screen {
  const char* window;
  AppLanguage language;
  const char* tag;
  float halfWidth;  // the UI is 1136 units tall on every screen
};

const Screen kScreens[] = {
    {"1080x1920", AppLanguage::ENG, "phone_en", 1136.0f * 1080 / 1920 / 2},
    {"1080x1920", AppLanguage::KOR, "phone_ko", 1136.0f * 1080 / 1920 / 2},
    {"1080x2400", AppLanguage::ENG, "narrow_en", 1136.0f * 1080 / 2400 / 2},
    {"1536x2048", AppLanguage::ENG, "wide_en", 1136.0f * 1536 / 2048 / 2},
};
constexpr float kHalfHeight = 568.0f;
const char* kMoments[] = {"0.3", "0.6", "1.2"};

void PrintTo(const Screen& s, std::ostream* out) { *out << s.tag; }

class ButterflyShowE2E : public ::testing::TestWithParam<Screen> {};

TEST_P(ButterflyShowE2E, EveryFanStaysOnScreenBelowTheTopBar) {
  const Screen& screen = GetParam();
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data,
                                           [&screen](cardstead::UserInfoData& p) {
                                             p.tutorial._agree = true;
                                             p.option.language = screen.language;
                                             p.tutorial._kGamePlay = true;
                                             p.tutorial._kIngame = {true, true};  // the combo lesson is behind them
                                             p.item.coins = 0;
                                             testing_support::PastTheFirstTour(p);
                                           },
                                           &why))
      << why;
  const testing_support::QuietConfig config(dir.path());
  const fs::path shots = fs::current_path() / "e2e-shots" / "butterfly";
  fs::create_directories(shots);
  const auto shot = [&](const char* at) { return (shots / (std::string(screen.tag) + "_" + at + ".png")).string(); };
  const auto dump = [&](const char* at) { return (dir.path() / (std::string(at) + ".json")).string(); };
  std::ofstream script(dir.path() / "run.script");
  // The fixture's newer version is offered over the table; it is put off before the line.
  script << "deal KLONDIKE EASY 10003\nuntil **/ui_popup_appupdate/btn_cancel 20\nwait 0.5\n"
            "tap **/ui_popup_appupdate/btn_cancel\nwait 1\n"
         << testing_support::ReplayLineScript("klondike_easy_10003.txt", false, 0.6f) << "until **/Win 60\n";
  float last = 0;
  for (const char* at : kMoments) {
    script << "wait " << std::stof(at) - last << "\nshot " << shot(at) << "\ndump " << dump(at) << "\n";
    last = std::stof(at);
  }
  // The show hands over to the result, whose settlement saves the win.
  script << "until **/ui_popup_result 30\nwait 2\n";
  script.close();
  const auto run = testing_support::RunGame({"--headless", "--window", screen.window, "--seed", "5", "--data-dir",
                                             data.string(), "--settings", config.settings, "--script",
                                             (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  for (const char* at : kMoments) {
    SCOPED_TRACE(at);
    const nlohmann::json tree = Dump(dump(at));
    const nlohmann::json* hud = Named(tree, "UIGameControl");
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->value("winKind", ""), "BUTTERFLY") << "the seed picks the butterflies";
    const nlohmann::json* bar = testing_support::Path(hud, {"Anchor", "TopButtons"});
    ASSERT_TRUE(bar && bar->value("activeInHierarchy", false)) << "the top bar stays up over the show";
    const std::optional<Box> top = RectOf(*bar);
    ASSERT_TRUE(top);
    std::vector<Fan> fans;
    Fans(tree, fans);
    EXPECT_GE(fans.size(), 5u) << "butterflies are flying";
    for (const Fan& fan : fans) {
      EXPECT_GE(fan.parts.size(), 3u) << "two cards and the butterfly itself";
      for (const auto& [path, box] : fan.parts) {
        EXPECT_GE(box.l, -screen.halfWidth - 0.5f) << path << " " << Text(box);
        EXPECT_LE(box.r, screen.halfWidth + 0.5f) << path << " " << Text(box);
        EXPECT_GE(box.b, -kHalfHeight - 0.5f) << path << " " << Text(box);
        EXPECT_LE(box.t, top->b + 0.5f) << path << " passes over the top bar " << Text(*top) << " " << Text(box);
      }
    }
    EXPECT_TRUE(engine::Texture::FromFile(shot(at)));
  }
  const std::optional<cardstead::UserInfoData> player = testing_support::ReadPlayer(data);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->playData.k_winGameCount, 1) << "the win was saved after the show";
}

INSTANTIATE_TEST_SUITE_P(Screens, ButterflyShowE2E, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace butterfly_show_e2e
