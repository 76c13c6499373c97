/*
 * Covers the in-deal menu from its button to the effect of each choice, then the menu's layout and
 * texts. A test opens the menu over a Spider deal, answers it with a code, and answers whatever
 * popup follows, such as the one about keeping a streak or the offer of returned items. The
 * results are read from the pause kinds the game received, the streak and played totals, and the
 * reported events. The HUD remembers the state it opened from and returns to it, so both the
 * answers and their order matter. The text tests call static helpers and need the scene only for
 * its language setup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/popup/ui_popup_returnitem.h"
#include "foundation/cg_record_data.h"
#include "engine/core/random.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "hud_tree.h"
#include "ingame/ui_popup_menu.h"
#include "ingame/ui_popup_newgame.h"
#include "ingame/ui_tab_control_menu.h"
#include "online/firebase_analytics_manager.h"
#include "platform/analytics.h"
#include "support/network_reach.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_base.h"

using namespace cardstead;
using testing_hud::HudScene;
using Menu = UIPopupMenu::UITabControlMenu;

namespace {

// Every deal here is Spider, and the streak and played helpers read that mode's records only, so a
// test that changes the mode would have to change them too.
struct MenuScene : HudScene {
  std::shared_ptr<platform::FakeAnalytics> reports = std::make_shared<platform::FakeAnalytics>();
  explicit MenuScene(GAME_TYPE type = GAME_TYPE::GENERAL, CONTROL_STATE state = CONTROL_STATE::PLAY) {
    DataManager::exportTextDic().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
    FirebaseAnalyticsManager::Instance()->SetAnalytics(reports);
    UIPopupBase::Clear();
    s.game->SetGameMode(GAME_MODE::SPIDER);
    s.game->SetGameType(type);
    s.game->SetCanTouch(true);
    s.game->SetState(state);
  }
  ~MenuScene() { UIPopupBase::Clear(); }
  int Events(const std::string& name) const {
    const auto names = reports->Names();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
  // Returns null both when the tap opened nothing and when something other than the menu is on
  // top, which lets the same call test a refusal.
  UIPopupMenu* OpenMenu() {
    hud->transform().Find("Anchor/BotButtons/NewGameObj/icon")->gameObject()->GetComponent<UIButtonEvent>()->onClick();
    Frames(40);  // opened
    return dynamic_cast<UIPopupMenu*>(UIPopupBase::CurrentPopup());
  }
  // Answers the popup on top and lets it close.
  void Answer(UIPopupMsg msg, int param) {
    UIPopupBase* top = UIPopupBase::CurrentPopup();
    // A fatal assertion leaves only this helper. The calling test goes on, so its own checks must
    // cope with a popup that was not there.
    ASSERT_NE(top, nullptr);
    // The popup is given time to open before it is answered; the frames afterwards let it close
    // and the next one appear.
    Frames(40);
    top->OnMessageParam(msg, param, {});
    Frames(40);
  }
  UIPopupBase* Top() const { return UIPopupBase::CurrentPopup(); }
  int Streak() { return s.app().Play().WinningStreak(GAME_MODE::SPIDER); }
  int Played() { return s.app().Play().GetTotalGame(GAME_MODE::SPIDER); }
  const std::vector<PAUSE_KIND>& Kinds() const { return s.game->pauseKinds; }
};

// READY and PLAY are both tried because the menu must go back to the state it came from, not
// simply to PLAY. Closing it sends the game no pause kind.
TEST(HudMenu, ClosedMenuResumesTheStateItOpenedFrom) {
  for (CONTROL_STATE from : {CONTROL_STATE::READY, CONTROL_STATE::PLAY}) {
    MenuScene h(GAME_TYPE::GENERAL, from);
    UIPopupMenu* menu = h.OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(h.s.game->currentState(), CONTROL_STATE::POPUP);
    EXPECT_EQ(h.hud->preStatus, from);
    menu->OnClickBtnClose();
    h.Frames(40);
    EXPECT_EQ(h.Top(), nullptr);
    EXPECT_EQ(h.s.game->currentState(), from);
    EXPECT_TRUE(h.Kinds().empty());
  }
}

TEST(HudMenu, MenuOpensOnlyInReadyOrPlayWithTouch) {
  MenuScene h(GAME_TYPE::GENERAL, CONTROL_STATE::TAPTOPLAY);
  EXPECT_EQ(h.OpenMenu(), nullptr);
  // The state is made valid before touch goes off, so each refusal has a single cause.
  h.s.game->SetState(CONTROL_STATE::PLAY);
  h.hud->IsCanTouch = false;
  EXPECT_EQ(h.OpenMenu(), nullptr);
  EXPECT_EQ(h.s.game->currentState(), CONTROL_STATE::PLAY);
}

// A streak above 0 brings up a question first: 1 lets the streak go, 0 keeps it, and any other
// code, here 7, closes the question without a new deal. A game is added to the played total only
// when a new deal starts without a kept streak, so a streak of 5 stays 5 with nothing added, or
// drops to 0 with one game added.
TEST(HudMenu, NewGameByStreak) {
  struct Case {
    const char* name;
    int streak;
    int keepAnswer;  // -1: no keep popup expected
    int streakAfter, playedAdded;
    bool dealt;
  };
  const Case cases[] = {
      {"no streak", 0, -1, 0, 1, true},
      {"streak let go", 5, 1, 0, 1, true},
      {"streak kept", 5, 0, 5, 0, true},
      {"keep popup closed", 5, 7, 5, 0, false},
  };
  for (const Case& c : cases) {
    MenuScene h;
    h.s.app().Play().CustomSetWinningStreak(GAME_MODE::SPIDER, c.streak);
    // The total is compared as a difference, so games recorded earlier do not matter.
    const int played = h.Played();
    ASSERT_NE(h.OpenMenu(), nullptr);
    h.Answer(UIPopupMsg::Custom, UIPopupMenu::kNewGame);
    // Set as soon as the menu is answered, while the streak question may still be open, and
    // therefore true even in the row that deals nothing.
    EXPECT_TRUE(h.s.game->_isGameRestartOrNewGameOrExit) << c.name;
    if (c.keepAnswer >= 0) {
      ASSERT_NE(h.Top(), nullptr) << c.name;
      EXPECT_EQ(h.Top()->popupParam.param, 0) << c.name;  // the new-game exit kind
      h.Answer(UIPopupMsg::Custom, c.keepAnswer);
      EXPECT_EQ(h.s.game->currentState(), CONTROL_STATE::PLAY) << c.name;  // back before acting
    }
    EXPECT_EQ(h.Top(), nullptr) << c.name;
    EXPECT_EQ(h.Streak(), c.streakAfter) << c.name;
    EXPECT_EQ(h.Played() - played, c.playedAdded) << c.name;
    // The game must receive exactly one NEWGAME, or nothing at all when the question was closed.
    EXPECT_EQ(h.Kinds(), c.dealt ? std::vector<PAUSE_KIND>{PAUSE_KIND::NEWGAME} : std::vector<PAUSE_KIND>{}) << c.name;
    EXPECT_EQ(h.Events("game_end"), c.dealt ? 1 : 0) << c.name;
  }
}

// After items were used, a retry first offers some of them back: 3 hints give an offer of 1 or 2,
// and a single undo gives 1. Without a connection or without used items there is no offer and the
// retry goes straight through.
TEST(HudMenu, RetryOffersBackPartOfTheUsedItems) {
  struct Case {
    int hints, undos, magics;
    bool online;
    ITEM_TYPE kind;  // NONE: no offer
    int most;        // the offered count is 1 to this
  };
  const Case cases[] = {
      {3, 0, 0, true, ITEM_TYPE::HINT, 2},
      {0, 1, 0, true, ITEM_TYPE::UNDO, 1},
      {3, 0, 0, false, ITEM_TYPE::NONE, 0},
      {0, 0, 0, true, ITEM_TYPE::NONE, 0},
  };
  for (const Case& c : cases) {
    // The offered count is random, so each row runs with four seeds and is checked against a
    // range.
    for (int seed = 0; seed < 4; ++seed) {
      MenuScene h;
      // Seeded after the scene is built, so random numbers drawn during its setup cannot shift the
      // offer.
      engine::Random::InitState(static_cast<uint32_t>(seed));
      testing_support::NetworkReach reach(c.online);
      h.s.app().UserItem().AddNoAdsPass(NoAdsType::Reward);  // a rewarded ad always counts as ready
      CGRecordData& record = h.s.game->playRecordData();
      record.itemHint = c.hints;
      record.itemUndo = c.undos;
      record.itemMagic = c.magics;
      h.s.app().Play().CustomSetWinningStreak(GAME_MODE::SPIDER, 4);
      ASSERT_NE(h.OpenMenu(), nullptr);
      h.Answer(UIPopupMsg::Custom, UIPopupMenu::kRetry);
      // With an empty stack the cast yields null as well, so a null offer covers both no popup and
      // a different one.
      auto* offer = dynamic_cast<UIPopupReturnitem*>(h.Top());
      if (c.kind == ITEM_TYPE::NONE) {
        EXPECT_EQ(offer, nullptr);
        EXPECT_EQ(h.Kinds(), std::vector<PAUSE_KIND>{PAUSE_KIND::RETRY});
        EXPECT_EQ(h.Events("RETRY"), 1);
      } else {
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->_type, c.kind);
        EXPECT_GE(offer->_count, 1);
        EXPECT_LE(offer->_count, c.most);
        // The retry waits: nothing reaches the game until the offer has been answered.
        EXPECT_TRUE(h.Kinds().empty());
        h.Answer(UIPopupMsg::Cancel, 2);  // retry without the offer
        EXPECT_EQ(h.Kinds(), std::vector<PAUSE_KIND>{PAUSE_KIND::RETRY});
      }
      EXPECT_EQ(h.Streak(), 4);  // a retry keeps the streak
    }
  }
}

// Connection, ad pass and used undos would all allow an offer in free play, so its absence comes
// from the challenge alone. The end of the game is still reported, the retry event is not.
TEST(HudMenu, ChallengeRetryHasNoOfferAndNoRetryEvent) {
  MenuScene h(GAME_TYPE::CHALLENGE);
  testing_support::NetworkReach reach;
  h.s.app().UserItem().AddNoAdsPass(NoAdsType::Reward);
  h.s.game->playRecordData().itemUndo = 3;
  ASSERT_NE(h.OpenMenu(), nullptr);
  h.Answer(UIPopupMsg::Custom, UIPopupMenu::kRetry);
  EXPECT_EQ(h.Top(), nullptr);
  EXPECT_EQ(h.Kinds(), std::vector<PAUSE_KIND>{PAUSE_KIND::RETRY});
  EXPECT_EQ(h.Events("RETRY"), 0);
  EXPECT_EQ(h.Events("game_end"), 1);
}

// Quitting normally sends EXIT and adds a played game. A tutorial adds none, and a kept streak
// adds none either but switches the win box on. A tutorial whose reward is still due does not exit
// at all: the game gets no pause kind and the HUD's touch goes off.
TEST(HudMenu, QuitByDealKind) {
  struct Case {
    const char* name;
    bool tutorial, rewardDue;
    int streak;
    std::vector<PAUSE_KIND> kinds;
    int playedAdded;
    bool winBoxOn;
  };
  const Case cases[] = {
      {"free play", false, false, 0, {PAUSE_KIND::EXIT}, 1, false},
      {"tutorial", true, false, 0, {PAUSE_KIND::EXIT}, 0, false},
      {"tutorial with its reward due", true, true, 0, {}, 0, false},
      {"streak kept", false, false, 3, {PAUSE_KIND::EXIT}, 0, true},
  };
  for (const Case& c : cases) {
    MenuScene h;
    h.s.game->SetTutorialPlay(c.tutorial);
    h.s.game->IsTutorialReward = c.rewardDue;
    h.s.app().Play().CustomSetWinningStreak(GAME_MODE::SPIDER, c.streak);
    const int played = h.Played();
    UIPopupMenu* menu = h.OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->isTutorial, c.tutorial);
    h.Answer(UIPopupMsg::Custom, UIPopupMenu::kQuit);
    // A streak puts the question in between; 0 is the answer that keeps it.
    if (c.streak > 0) h.Answer(UIPopupMsg::Custom, 0);
    EXPECT_EQ(h.Kinds(), c.kinds) << c.name;
    EXPECT_EQ(h.Played() - played, c.playedAdded) << c.name;
    EXPECT_EQ(h.s.app().UserInfo().userWinBox.winboxOn, c.winBoxOn) << c.name;
    EXPECT_EQ(h.s.game->_isGameRestartOrNewGameOrExit, !c.rewardDue) << c.name;
    // The skip takes the touch away until the tutorial is removed.
    EXPECT_EQ(h.hud->IsCanTouch, !c.rewardDue) << c.name;
  }
}

// A greyed button loses its collider as well as half its brightness. Dimming alone would still let
// it be tapped, so the two are checked together.
TEST(HudMenu, TutorialMenuGreysNewGameAndRetry) {
  MenuScene h;
  h.s.game->SetTutorialPlay(true);
  UIPopupMenu* menu = h.OpenMenu();
  ASSERT_NE(menu, nullptr);
  for (const char* path : {"NewGame", "Retry", "Quit"}) {
    auto* sprite = menu->transform().Find(std::string("ui_content/ui_scroll/ui_menu/Btns/") + path)
                       ->gameObject()->GetComponent<engine::UISprite>();
    const bool live = std::string(path) == "Quit";
    EXPECT_EQ(sprite->hasCollider, live) << path;
    EXPECT_FLOAT_EQ(sprite->color.r, live ? 1.0f : 0.5f) << path;
  }
}

TEST(HudMenu, ContentSitsBelowTheBannerAndTheNotch) {
  // The first argument says that there is no banner, the second that the screen has a notch. With
  // both to clear the content moves down by 170, with neither it stays at 0.
  EXPECT_FLOAT_EQ(UIPopupMenu::AnchorTopOffset(false, true), -170.0f);
  EXPECT_FLOAT_EQ(UIPopupMenu::AnchorTopOffset(true, false), 0.0f);
  MenuScene h;
  h.s.app().isIphoneX = true;
  h.s.app().UserItem().hasNoBanner = false;
  UIPopupMenu* menu = h.OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FLOAT_EQ(menu->ui_anchor->topAnchor.absolute, -170.0f);
  EXPECT_FLOAT_EQ(menu->ui_anchor->bottomAnchor.absolute, 50.0f);
  h.s.app().isIphoneX = false;
}

// The input order is 1, 2, 3. The claimed first mission drops out and the rest come back reversed,
// so the row at 1 of 5 precedes the one at 3 of 3. Reaching the target does not hide a mission;
// only claiming its reward does.
TEST(HudMenu, MissionRowsLeaveOutClaimedOnesLastChosenFirst) {
  MenuScene h;  // the text table
  UserDailyMissionData missions;
  auto mission = [](int content, int current, int target, bool claimed) {
    DailyMissionData m;
    m.contentId = content;
    m.currentCount = current;
    m.descCount = target;
    m.getReward = claimed;
    return m;
  };
  missions.ingameShowList = {mission(1, 3, 3, true), mission(2, 3, 3, false), mission(3, 1, 5, false)};
  const auto rows = Menu::MissionRows(missions);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].currentCount, 1);
  EXPECT_EQ(rows[0].descCount, 5);
  EXPECT_EQ(rows[1].currentCount, 3);  // complete but not claimed: listed
}

TEST(HudMenu, ChallengeLinesByModeAndWinCondition) {
  MenuScene h;  // the text table, in English
  auto deal = [](GAME_MODE mode, GAME_LEVEL draw) {
    CChallengeGameData d;
    d.gameMode = mode;
    d.draw_mode = draw;
    d.gameLevel = CHALLENGE_GAME_LEVEL::HARD;
    return d;
  };
  // Each pair is a shape and a card number. The result is an optional because the text helper also
  // accepts a deal with no win condition.
  auto cards = [](std::vector<std::pair<CGCARD_SHAPE, int>> list, GAME_WIN type = GAME_WIN::CARD_SET, int val = 0) {
    CGGameWinInfo w;
    w.winType = type;
    w.winVal = val;
    for (auto [shape, n] : list) w.cardList.push_back({0, shape, n});
    return std::optional<CGGameWinInfo>(w);
  };
  const std::string klondike = Menu::ChallengeMissionText(
      deal(GAME_MODE::KLONDIKE, GAME_LEVEL::EASY), cards({{CGCARD_SHAPE::CLOVER, 1}, {CGCARD_SHAPE::DIAMOND, 12}}));
  // Numbers become card names: 1 is A and 12 is Q, each behind the symbol of its suit.
  EXPECT_NE(klondike.find("\u2663A, \u25c6Q"), std::string::npos) << klondike;
  const std::string pyramid = Menu::ChallengeMissionText(
      deal(GAME_MODE::PYRAMID, GAME_LEVEL::EASY),
      cards({{CGCARD_SHAPE::MAX, 13}, {CGCARD_SHAPE::MAX, 3}, {CGCARD_SHAPE::MAX, 1}}));
  // The MAX shape stands for any suit, so no symbol is written. The cards go in as 13, 3, 1 and
  // come out in ascending order, as A, 3, K.
  EXPECT_NE(pyramid.find("A, 3, K"), std::string::npos) << pyramid;
  const std::string spider = Menu::ChallengeMissionText(deal(GAME_MODE::SPIDER, GAME_LEVEL::HARD),
                                                        cards({}, GAME_WIN::CARD_CLEAR, 2));
  EXPECT_NE(spider.find('4'), std::string::npos) << spider;
  const std::string plain = DataManager::Instance()->GetGameText("clg_mission_win").value_or("clg_mission_win");
  EXPECT_EQ(Menu::ChallengeMissionText(deal(GAME_MODE::KLONDIKE, GAME_LEVEL::EASY), std::nullopt), plain);
  // There is no card number 14, so the list yields nothing to name and the text falls back to the
  // plain line, just as it does without a win condition.
  EXPECT_EQ(Menu::ChallengeMissionText(deal(GAME_MODE::KLONDIKE, GAME_LEVEL::EASY), cards({{CGCARD_SHAPE::HEART, 14}})),
            plain);
  const std::string level = Menu::ChallengeLevelText(deal(GAME_MODE::PYRAMID, GAME_LEVEL::MASTER), false);
  const std::string master = DataManager::Instance()->GetGameText("klondike_master").value_or("klondike_master");
  // Only the end is compared, so the words in front of the level name may change without breaking
  // this.
  EXPECT_EQ(level.substr(level.size() - master.size()), master);
}

// A code has meaning only together with its template: 2 is the retry in the new-game popup but the
// exit in the pause popup. Both arrive as Custom messages.
TEST(HudMenu, ChoicePopupsAnswerWithTheirCodes) {
  MenuScene h;
  struct Case {
    const char* tmpl;
    const char* button;
    int param;
  };
  for (const Case& c : {Case{"ui_popup_newgame", "BtnObjs/Retry", 2}, Case{"ui_popup_newgame", "BtnObjs/Quit", 3},
                        Case{"ui_popup_pause", "Back/NEWGAME", 4}, Case{"ui_popup_pause", "Back/EXIT", 2}}) {
    UIPopupBase* popup = UIPopupBase::Push(c.tmpl);
    ASSERT_NE(popup, nullptr) << c.tmpl;
    int answered = -1;
    UIPopupMsg msg = UIPopupMsg::Ok;
    // The handler refers to locals of this loop pass. It pops the popup itself, so after a
    // successful answer nothing is left to call it once they are gone.
    popup->onPopupMessage = [&](UIPopupBase* p) {
      answered = p->popupParam.param;
      msg = p->popupParam.msg;
      UIPopupBase::Pop(p);
    };
    h.Frames(40);
    popup->transform().Find(c.button)->gameObject()->GetComponent<UIButtonEvent>()->onClick();
    h.Frames(40);
    EXPECT_EQ(answered, c.param) << c.button;
    EXPECT_EQ(msg, UIPopupMsg::Custom) << c.button;
  }
  auto* pause = dynamic_cast<UIPopupPause*>(UIPopupBase::Push("ui_popup_pause"));
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->pauseKind, PAUSE_KIND::NONE);
  h.Frames(40);
  // The back key on the pause popup means resume, set directly on the popup. No handler is
  // attached here, so the scene's clean-up removes it.
  pause->OnKeyBack();
  EXPECT_EQ(pause->pauseKind, PAUSE_KIND::RESUME);
}

}  // namespace
