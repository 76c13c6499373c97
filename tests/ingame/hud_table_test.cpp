// The shipped card screen lays each game's table out in the band between the HUD's bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/app_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/secure_int_prefs.h"
#include "foundation/test_settings.h"
#include "ingame/ui_game_control.h"
#include "support/test_engine.h"

using namespace cardstead;

namespace {

// The free strip for the table; top is the larger value, since y grows upwards.
struct Band {
  float top, bottom;  // world y of the top bar's lower edge and the bottom bar's upper edge
};

// Builds the real card screen from its template instead of a hand-made tree, so that the positions
// tested are the ones in the asset. Deal has to run before game is used, as the pointer is null
// until then.
struct TableScene {
  testing_support::TestEngine engine;
  engine::GameObject* root = nullptr;
  CGGameManager* manager = nullptr;
  CGGameControl* game = nullptr;

  // Settings, check keys and screen size are global and must be in place before the template is
  // created, since its objects may read them as they start.
  explicit TableScene(int screenH = 1920) {
    engine::Input::Reset();
    UseFixtureSettings();
    SecureIntPrefs::SetCheckKeys(GameSettings::Current().IntPrefsCheckKeys);
    // Gives the input a new frame on every engine step, as the running app would.
    engine->onInput = [] { engine::Input::BeginFrame(); };
    engine::UIRoot::SetScreenSize(1080, screenH);
    CGGameManager::gameMode = GAME_MODE::NONE;
    root = engine::Instantiate("CardGame/CGGameManager");
    EXPECT_NE(root, nullptr);
    manager = CGGameManager::Instance();
    AppManager& app = *AppManager::Instance();
    app.UserSeasonEventSystemData();
    for (GAME_MODE m : {GAME_MODE::KLONDIKE, GAME_MODE::SPIDER, GAME_MODE::PYRAMID, GAME_MODE::FREECELL})
      *CGGameManager::TutorialPlayMark(app.Usertutorial(), m) = true;  // no first-deal tutorial
  }
  // Puts the shared screen size, input, settings and mode back, so that a test that follows does
  // not inherit a tall screen or a leftover game.
  ~TableScene() {
    engine::UIRoot::SetScreenSize(1080, 1920);
    engine::Input::Reset();
    GameSettings::SetCurrent({});
    CGGameManager::gameMode = GAME_MODE::NONE;
  }

  // Returns void because the ASSERT macros leave the function with a plain return. The banner flag
  // is set first, as the bars are laid out according to it.
  void Deal(GAME_MODE mode, bool noBanner) {
    AppManager::Instance()->UserItem().hasNoBanner = noBanner;
    ASSERT_TRUE(manager->PlayGame(GAME_TYPE::GENERAL, mode, CONTROL_STATE::TAPTOPLAY, false, false));
    game = manager->currentGame.get();
    ASSERT_NE(game, nullptr);
    manager->_uiGameControl->StartAtLevel(GAME_LEVEL::HARD);
    // Steps until the deal can be played. The limit of 3000 frames, or 50 seconds, keeps a deal
    // that does not get there from hanging the test.
    for (int i = 0; i < 3000 && game->currentState() != CONTROL_STATE::READY &&
                    game->currentState() != CONTROL_STATE::PLAY;
         ++i)
      engine.Step();
    engine.Step(60);  // the last cards land
  }

  Band BarBand() const {
    UIGameControl* hud = manager->_uiGameControl.As<UIGameControl>().get();
    auto edge = [hud](const char* path, bool lower) {
      auto* w = hud->transform().Find(path)->gameObject()->GetComponent<engine::UIWidget>();
      // Corners 0 and 2 lie diagonally opposite, so the smaller and larger y of the two are the
      // widget's lower and upper edges whichever comes first.
      const auto c = w->worldCorners();
      return lower ? std::min(c[0].y, c[2].y) : std::max(c[0].y, c[2].y);
    };
    return {edge("Anchor/TopButtons", true), edge("Anchor/BotButtons", false)};
  }
};

// Every drawn sprite of the table that reaches into the screen lies inside the band.
void ExpectInsideBand(TableScene& s, const std::string& at) {
  const Band band = s.BarBand();
  // The origin is the middle of the screen, so it reaches from -half to half in y and from -halfW
  // to halfW in x.
  const float half = engine::UIRoot::Find(s.root)->activeSize().y / 2;
  const float halfW = engine::UIRoot::Find(s.root)->activeSize().x / 2;
  int checked = 0;
  for (engine::UISprite* sprite : s.game->gameObject()->GetComponentsInChildren<engine::UISprite>()) {
    if (!sprite->enabled() || sprite->finalAlpha() <= 0.01f) continue;
    const auto c = sprite->worldCorners();
    const float top = std::max(c[0].y, c[2].y), bottom = std::min(c[0].y, c[2].y);
    // A sprite is passed over only when it lies wholly above or below the screen. One that is
    // partly visible is checked, and so is one that sticks out at a side.
    if (bottom > half || top < -half) continue;  // parked off screen
    ++checked;
    // Half a unit of slack takes up rounding in the layout.
    EXPECT_LE(top, band.top + 0.5f) << at << ": " << sprite->gameObject()->name() << " under the top bar";
    EXPECT_GE(bottom, band.bottom - 0.5f) << at << ": " << sprite->gameObject()->name() << " under the bottom bar";
    const float right = std::max(c[0].x, c[2].x), left = std::min(c[0].x, c[2].x);
    EXPECT_LE(right, halfW + 0.5f) << at << ": " << sprite->gameObject()->name() << " cut at the right";
    EXPECT_GE(left, -halfW - 0.5f) << at << ": " << sprite->gameObject()->name() << " cut at the left";
  }
  // Without a least number of sprites the check would pass on an empty or hidden table.
  EXPECT_GT(checked, 20) << at;
}

TEST(HudTable, EveryGameLiesBetweenTheBars) {
  // 1080x2400 is narrower than the design: the table and bars shrink to the width.
  for (int screenH : {1920, 2400})
  for (bool noBanner : {false, true})
    for (GAME_MODE mode : {GAME_MODE::KLONDIKE, GAME_MODE::SPIDER, GAME_MODE::PYRAMID, GAME_MODE::FREECELL}) {
      // A new scene for each of the sixteen combinations, so no scale or position carries over.
      TableScene s(screenH);
      s.Deal(mode, noBanner);
      const std::string at = std::string("mode ") + std::to_string(static_cast<int>(mode)) + (noBanner ? " no banner" : "") +
                             " at 1080x" + std::to_string(screenH);
      ExpectInsideBand(s, at);
      // The game's root sits on the band's centre.
      const Band band = s.BarBand();
      EXPECT_NEAR(s.game->transform().position().y, (band.top + band.bottom) / 2, 1.0f) << at;
    }
}

TEST(HudTable, NarrowScreensShrinkToTheDesignWidth) {
  // The fit is the width over the design width of 640, held at 1 from there up: 512 / 640 = 0.8. A
  // width of 0 gives 1, so the table does not vanish before the screen has a size.
  EXPECT_FLOAT_EQ(UIGameControl::TableFit(640), 1.0f);
  EXPECT_FLOAT_EQ(UIGameControl::TableFit(720), 1.0f) << "wider screens show more room, unscaled";
  EXPECT_FLOAT_EQ(UIGameControl::TableFit(512), 0.8f);
  EXPECT_FLOAT_EQ(UIGameControl::TableFit(0), 1.0f);
  TableScene s(2400);
  s.Deal(GAME_MODE::PYRAMID, false);
  // The root is 1136 units high, so a 1080x2400 screen is 1080 * 1136 / 2400 = 511.2 units wide
  // and the fit is about 0.8. Pyramid's own 0.81 then becomes about 0.65.
  const float fit = UIGameControl::TableFit(1080.0f * 1136 / 2400);
  EXPECT_NEAR(s.game->transform().localScale().x, 0.81f * fit, 1e-4) << "the game's own scale, fitted";
  // Refreshing must start from the game's own scale. Multiplying the fitted one again would give
  // about 0.52.
  s.manager->_uiGameControl->RefreshAnchor();
  EXPECT_NEAR(s.game->transform().localScale().x, 0.81f * fit, 1e-4) << "fitted once, not again on each refresh";
}

TEST(HudTable, AWindowResizedDuringADealFitsTheTableAgain) {
  TableScene s(1920);
  s.Deal(GAME_MODE::KLONDIKE, false);
  const float before = s.game->transform().localScale().x;
  // Even 1080x1920 is a touch narrow, 639 units against 640, so the fit has to be divided out to
  // get the game's own scale.
  const float base = before / UIGameControl::TableFit(1080.0f * 1136 / 1920);
  engine::UIRoot::SetScreenSize(1080, 2400);
  // Nothing is called on the HUD here; it has to notice the new size by itself in the frames that
  // follow.
  s.engine.Step(2);
  EXPECT_NEAR(s.game->transform().localScale().x, base * UIGameControl::TableFit(1080.0f * 1136 / 2400), 1e-4);
  ExpectInsideBand(s, "resized to 1080x2400");
  engine::UIRoot::SetScreenSize(1080, 1920);
  s.engine.Step(2);
  // Shrinking and growing again must end at the same scale, so no resize may build on the result
  // of the last.
  EXPECT_NEAR(s.game->transform().localScale().x, before, 1e-4) << "and back";
}

}  // namespace
