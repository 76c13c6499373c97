/*
 * Checks the standing parts of the HUD: child binding, bar positions, button looks, the one-second
 * ticker, and groups that are lent to a popup. One test loads the CGGameManager template, and the
 * others use HudScene. Widgets are reached by path through Node and Active, so the paths in the
 * tests follow the tree's child names. Deal settings are written before OnReset, RefreshAnchor or
 * a state change, since those are the moments at which the HUD applies them.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/app_manager.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "hud_tree.h"
#include "ui/ui_button_event.h"

using namespace cardstead;
using testing_hud::HudScene;
using testing_support::LogCapture;

namespace {

// Gives null for a path that is not there. Callers that use the result directly need a path that
// exists.
engine::GameObject* Node(UIGameControl* hud, const std::string& path) {
  engine::Transform* t = hud->transform().Find(path);
  return t ? t->gameObject() : nullptr;
}

// Reads the node's own switch and ignores its parents, so a child of a hidden group can still be
// active here. A missing node counts as inactive.
bool Active(UIGameControl* hud, const std::string& path) {
  engine::GameObject* go = Node(hud, path);
  return go && go->activeSelf();
}

TEST(HudFrame, ShippedCardScreenCarriesAHudThatBindsEveryChild) {
  testing_support::TestEngine engine;
  // Set up before the template is created, so that messages logged while it loads and binds are
  // caught too.
  LogCapture log;
  ASSERT_NE(engine::Instantiate("CardGame/CGGameManager"), nullptr);
  CGGameManager* manager = CGGameManager::Instance();
  UIGameControl* hud = manager->_uiGameControl.As<UIGameControl>().get();
  ASSERT_NE(hud, nullptr);
  EXPECT_FALSE(hud->gameObject()->activeSelf()) << "hidden until a deal's view is switched on";
  // Switching the HUD on is what makes it bind its children, so the binding checks have to follow
  // this line.
  hud->gameObject()->SetActive(true);
  EXPECT_TRUE(hud->componentInit);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "UIGameControl"), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "nested template"), 0);
  // Hidden when bound; the level choice waits for TAPTOPLAY.
  for (const char* path : {"Anchor/TopButtons/TutorialSkip", "Anchor/TopButtons/ChallengeObj",
                           "Anchor/TopButtons/MasterCountObj", "Anchor/BotButtons/HelpObj", "Taptostart/CenterMessage",
                           "Taptostart/ChallengeMission", "Anchor/BotButtons/PuzzleIconUI"})
    EXPECT_FALSE(Active(hud, path)) << path;
  // The bar itself stays on, which shows that the hidden items above were switched off one by one
  // and not with their parent.
  EXPECT_TRUE(Active(hud, "Anchor/TopButtons"));
}

TEST(HudFrame, MessageBarSitsLowerInPyramid) {
  // Pyramid is the odd one out at 50; the other three share 130.
  const struct {
    GAME_MODE mode;
    float y;
  } cases[] = {{GAME_MODE::KLONDIKE, 130}, {GAME_MODE::SPIDER, 130}, {GAME_MODE::FREECELL, 130}, {GAME_MODE::PYRAMID, 50}};
  for (const auto& c : cases) {
    HudScene h;
    h.s.game->SetGameMode(c.mode);
    engine::Transform* message = h.hud->transform().Find("Anchor/BotButtons/Message");
    message->SetParent(&h.hud->transform(), false);  // lifted elsewhere by an earlier deal
    // OnReset has to bring the bar home as well as set its height, because the local y means
    // something only under the right parent.
    h.hud->OnReset();
    EXPECT_EQ(message->parent(), &Node(h.hud, "Anchor/BotButtons")->transform());
    EXPECT_FLOAT_EQ(message->localPosition().y, c.y) << static_cast<int>(c.mode);
  }
}

TEST(HudFrame, OneTickerAfterRepeatedResetsAndItEndsWhenHidden) {
  HudScene h;
  for (int i = 0; i < 3; ++i) h.hud->OnReset();
  // Half a second past the second tick, so the expected 2 does not hang on the exact moment of a
  // tick.
  h.s.Run(2.5f);
  EXPECT_EQ(h.hud->tickerSeconds, 2) << "a second ticker would count twice";
  h.hud->gameObject()->SetActive(false);
  EXPECT_FALSE(h.hud->tickerRunning());
  h.s.Run(1.5f);
  EXPECT_EQ(h.hud->tickerSeconds, 2);
  // Showing the HUD again starts the ticker by itself, without another OnReset.
  h.hud->gameObject()->SetActive(true);
  EXPECT_TRUE(h.hud->tickerRunning());
}

TEST(HudFrame, BarsKeepTheirDistanceFromTheScreenEdges) {
  // The rows differ by one setting at a time. Dropping the banner takes 130 off the top, 244 to
  // 114, and leaves the bottom alone. The notch then adds 70 at the top, 114 to 184, and 50 at the
  // bottom, 118 to 168.
  const struct {
    bool noBanner, notch;
    float top, bottom;
  } cases[] = {{false, false, 244, 118}, {true, false, 114, 118}, {true, true, 184, 168}};
  for (const auto& c : cases) {
    HudScene h;
    h.s.app().UserItem().hasNoBanner = c.noBanner;
    h.s.app().isIphoneX = c.notch;
    // Held at false so that only the banner and the notch vary between rows.
    h.s.app().isGalaxyFlip = false;
    h.hud->RefreshAnchor();
    engine::UIWidget* anchor = h.hud->_anchorWidget.get();
    // The rect's y is its lower edge, so adding the height gives the upper one.
    const float screenTop = anchor->localRect().y + static_cast<float>(anchor->height());
    const float screenBottom = anchor->localRect().y;
    auto* top = Node(h.hud, "Anchor/TopButtons")->GetComponent<engine::UIWidget>();
    auto* bot = Node(h.hud, "Anchor/BotButtons")->GetComponent<engine::UIWidget>();
    // A bar's rect is relative to the bar, so its local position is added to bring the edge into
    // the space in which the screen edges are measured.
    const float topBarBottom = top->transform().localPosition().y + top->localRect().y;
    const float botBarTop = bot->transform().localPosition().y + bot->localRect().y + static_cast<float>(bot->height());
    EXPECT_FLOAT_EQ(screenTop - topBarBottom, c.top) << c.noBanner << c.notch;
    EXPECT_FLOAT_EQ(botBarTop - screenBottom, c.bottom) << c.noBanner << c.notch;
  }
}

TEST(HudFrame, BottomBarLookForTutorialChallengeAndFreePlay) {
  // A tutorial dims the icons to 0.3 and takes away their colliders. A challenge hides magic and
  // hint and shows the infinity sign in place of the undo count. Its magicCount is still true
  // because Active looks at the badge's own switch, not at the hidden button around it.
  const struct {
    bool tutorial;
    GAME_TYPE type;
    float alpha;
    bool tappable, magicShown, magicCount, undoCount, infinity;
  } cases[] = {
      {true, GAME_TYPE::GENERAL, 0.3f, false, true, false, false, false},
      {false, GAME_TYPE::CHALLENGE, 1.0f, true, false, true, false, true},
      {false, GAME_TYPE::GENERAL, 1.0f, true, true, true, true, false},
  };
  const std::string bot = "Anchor/BotButtons/";
  for (const auto& c : cases) {
    HudScene h;
    h.s.game->SetGameType(c.type);
    h.s.game->SetTutorialPlay(c.tutorial);
    h.hud->OnReset();
    for (const char* icon : {"PauseObj/icon", "ItemGrid/UndoObj/icon"}) {
      auto* w = Node(h.hud, bot + icon)->GetComponent<engine::UIWidget>();
      EXPECT_FLOAT_EQ(w->alpha(), c.alpha) << icon;
      EXPECT_EQ(w->hasCollider, c.tappable) << icon;
    }
    EXPECT_EQ(Active(h.hud, bot + "ItemGrid/MagicObj"), c.magicShown);
    EXPECT_EQ(Active(h.hud, bot + "ItemGrid/HintObj"), c.magicShown);
    EXPECT_EQ(Active(h.hud, bot + "ItemGrid/MagicObj/countBg"), c.magicCount);
    EXPECT_EQ(Active(h.hud, bot + "ItemGrid/UndoObj/countBg"), c.undoCount);
    EXPECT_EQ(Active(h.hud, bot + "ItemGrid/UndoObj/infinity"), c.infinity);
  }
}

TEST(HudFrame, SkipButtonShowsInTutorialsAndIgnoresEarlyTaps) {
  HudScene h;
  const std::string skip = "Anchor/TopButtons/TutorialSkip";
  h.hud->ShowSkipButton();
  EXPECT_FALSE(Active(h.hud, skip)) << "not a tutorial deal";
  h.s.game->SetTutorialPlay(true);
  h.s.game->SetGameMode(GAME_MODE::SPIDER);
  h.hud->ShowSkipButton();
  EXPECT_TRUE(Active(h.hud, skip));
  h.s.game->SetState(CONTROL_STATE::TAPTOPLAY);
  h.hud->OnClickSkipTutorial();
  // Touch still being on is the sign that the tap was ignored, since an accepted one switches it
  // off.
  EXPECT_TRUE(h.hud->IsCanTouch) << "outside READY, PLAY and POPUP";
  h.s.game->SetState(CONTROL_STATE::PLAY);
  h.hud->OnClickSkipTutorial();
  EXPECT_TRUE(h.hud->IsCanTouch) << "a Spider tutorial before its first score";
  EXPECT_TRUE(Active(h.hud, skip));
  // Any score lifts the Spider block; the state is still PLAY, so this is the only thing that
  // changed.
  h.s.game->playRecordData().score = 10;
  // Goes through the button's own event, which also proves that the button is wired to the
  // handler.
  Node(h.hud, skip)->GetComponent<UIButtonEvent>()->onClick();
  EXPECT_FALSE(h.hud->IsCanTouch);
  EXPECT_FALSE(Active(h.hud, skip));
}

TEST(HudFrame, ReturnToTheLobbyOnlyWhileTouchIsOn) {
  HudScene h;
  h.s.game->SetState(CONTROL_STATE::TAPTOPLAY);
  h.hud->IsCanTouch = false;
  // The tap does reach the handler, which must leave the state alone while touch is off.
  Node(h.hud, "Taptostart/Other/Btn/BtnIcon")->GetComponent<UIButtonEvent>()->onClick();
  EXPECT_EQ(h.s.game->currentState(), CONTROL_STATE::TAPTOPLAY);
  h.hud->IsCanTouch = true;
  h.hud->OnClickReturnLobby();
  EXPECT_EQ(h.s.game->currentState(), CONTROL_STATE::EXIT);
}

TEST(HudFrame, LuckyLabelFollowsTheDealsState) {
  HudScene h;
  UserLuckyBonus& bonus = h.s.app().UserLuckyBonus();
  // The label is for the mode being played, so the bonus has to carry the current game's mode.
  bonus._gameMode = h.s.game->gameMode();
  bonus._isReceive = true;
  h.s.game->dealOnPreview = false;
  h.s.game->SetState(CONTROL_STATE::TAPTOPLAY);
  h.s.game->SetState(CONTROL_STATE::CHANCE_MODE);  // hands over to PREVIEW
  EXPECT_FALSE(h.hud->_luckyBonusObj->activeSelf());
  h.s.game->SetState(CONTROL_STATE::READY);
  EXPECT_TRUE(h.hud->_luckyBonusObj->activeSelf());
  EXPECT_TRUE(h.hud->_luckyNormalAni->enabled()) << "straight after PREVIEW";
  // Entering PREVIEW hides the label again, which gives the resumed deal below a hidden label to
  // start from.
  h.s.game->SetState(CONTROL_STATE::PREVIEW);
  EXPECT_FALSE(h.hud->_luckyBonusObj->activeSelf());
  // LOAD stands between PREVIEW and PLAY here, so the label must come up without its entrance
  // animation.
  h.s.game->SetState(CONTROL_STATE::LOAD);
  h.s.game->SetState(CONTROL_STATE::PLAY);
  EXPECT_TRUE(h.hud->_luckyBonusObj->activeSelf());
  EXPECT_FALSE(h.hud->_luckyNormalAni->enabled()) << "a resumed deal";
}

TEST(HudFrame, GroupsLiftedAboveAPopupComeBack) {
  HudScene h;
  engine::GameObject* popup = engine::GameObject::Create("popup", h.s.root);
  engine::Transform* pause = &Node(h.hud, "Anchor/BotButtons/PauseObj")->transform();
  // Remembered before the move, to compare with the place that a null parent restores.
  engine::Transform* bar = pause->parent();
  h.hud->ChangePauseParent(&popup->transform());
  EXPECT_EQ(pause->parent(), &popup->transform());
  h.hud->ChangePauseParent(nullptr);
  EXPECT_EQ(pause->parent(), bar);
  engine::Transform* coin = &Node(h.hud, "Anchor/TopButtons/NormalObj/CoinObj")->transform();
  engine::Transform* star = &Node(h.hud, "Anchor/TopButtons/NormalObj/StarObj")->transform();
  h.hud->TopBtnParentChange(&popup->transform());
  EXPECT_EQ(coin->parent(), &popup->transform());
  EXPECT_EQ(star->parent(), &popup->transform());
  // Coin and star began under NormalObj, but null puts them straight under TopButtons, so a path
  // through NormalObj no longer finds them.
  h.hud->TopBtnParentChange(nullptr);
  EXPECT_EQ(coin->parent(), &Node(h.hud, "Anchor/TopButtons")->transform()) << "back under the top bar itself";
}

}  // namespace
