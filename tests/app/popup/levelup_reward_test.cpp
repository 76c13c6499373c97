/*
 * Checks the popup that hands out grade, level-up and winning streak rewards. Init does the real
 * work: it grants the reward, saves, clears the pending-reward preference and lays out the
 * widgets, all before a frame has run. The Receive button afterwards only plays the icon flights
 * and sends the answer, so closing the popup early must not change the wallet. Most checks
 * therefore compare the wallet before and after Init, and leave the press to separate tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/analytics.h"

#include <any>

#include "ui/ui_popup_push.h"
#include "app/popup/ui_popup_levelupreward.h"
#include "app_popup_fixture.h"
#include "foundation/secure_int_prefs.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"

namespace cardstead {
namespace {

using app_popup_test::AppPopupScene;
using Type = LEVELUP_REWARD_TYPE;

// The field order matters, since the cases fill it by position: {5, 3, 3, 3} means 5 stars and 3
// of each item.
struct Wallet {
  int star, hint, undo, magic;
};
// Copies the four numbers out, so a snapshot taken before a grant keeps its old values.
Wallet WalletOf(AppManager& app) {
  const UserItemData& w = app.UserItem();
  return {w.star, w.hint, w.undo, w.magic};
}

// Runs no frames, so a test can call Init on the popup before it has had an update.
UIPopupLevelupReward* OpenLevelupReward(AppPopupScene& s) {
  auto* popup = PushAppPopup<UIPopupLevelupReward>("ui_popup_levelupreward");
  if (popup) s.Listen(popup);
  return popup;
}

// Keeps names and pictures fixed, so cases built from it differ only in the amounts and the grade.
GradeRewardPopupInfo GradeInfo(std::optional<GradeReward> data, Grade grade) {
  GradeRewardPopupInfo info;
  info.data = data;
  info.gradeName = "Gold";
  info.textureId = "bg_3";
  info.levelbgId = "level_3";
  info.logoId = "k_3";
  info.levelId = 2;
  info.grade = grade;
  return info;
}

TEST(LevelupReward, EachKindGrantsShowsAndLaysOutItsReward) {
  GradeLevelupRewardPopupInfo levelup;
  levelup.itemCount = 2;
  levelup.gradeName = "Silver";
  levelup.textureId = "bg_2";
  levelup.levelbgId = "level_2";
  levelup.logoId = "s_2";
  levelup.levelId = 4;
  levelup.grade = Grade::SILVER;
  WinsinarowRewardPopupInfo streak;
  // In order: the streak, the number of each item, and the stars. The streak case below expects 5
  // stars and 3 of each item from it.
  streak.data = WinsInaRowReward{25, 3, 5};
  streak.winsInaRow = 25;

  struct Case {
    const char* name;
    Type type;
    std::any info;
    const char* key;  // the pending-reward preference the popup clears
    Wallet gained;
    bool starIcon, card, effect;
    float decoY;
    std::vector<ITEM_TYPE> flights;
    int currencyEvents;
  };
  const std::vector<ITEM_TYPE> items{ITEM_TYPE::MAGIC, ITEM_TYPE::UNDO, ITEM_TYPE::HINT};
  const std::vector<ITEM_TYPE> all{ITEM_TYPE::STAR, ITEM_TYPE::MAGIC, ITEM_TYPE::UNDO, ITEM_TYPE::HINT};
  // Stars decide the analytics column: a reward that grants stars reports one currency event, and
  // the level-up, which holds items only, reports none. An amount of zero or less grants nothing
  // and flies nothing, so GradeReward{0, 9} leaves a single star flight and {-3, -50} leaves the
  // wallet as it was. The effect shows for ace and card king but not for gold.
  const Case cases[] = {
      {"level-up of 2", Type::GRADE_LEVELUP, levelup, UIPopupLevelupReward::GRADE_LEVEL, {0, 2, 2, 2}, false, true, false, 221, items, 0},
      {"grade king", Type::GRADE, GradeInfo(GradeReward{15, 500}, Grade::KINGOFCARD), UIPopupLevelupReward::GRADE, {500, 15, 15, 15}, true, true, true, 221, all, 1},
      {"grade ace", Type::GRADE, GradeInfo(GradeReward{0, 9}, Grade::ACE), UIPopupLevelupReward::GRADE, {9, 0, 0, 0}, true, true, true, 221, {ITEM_TYPE::STAR}, 1},
      {"grade gold", Type::GRADE, GradeInfo(GradeReward{5, 100}, Grade::GOLD), UIPopupLevelupReward::GRADE, {100, 5, 5, 5}, true, true, false, 221, all, 1},
      {"grade without a row", Type::GRADE, GradeInfo(std::nullopt, Grade::GOLD), UIPopupLevelupReward::GRADE, {0, 0, 0, 0}, true, true, false, 221, {}, 0},
      {"remote amounts below zero", Type::GRADE, GradeInfo(GradeReward{-3, -50}, Grade::GOLD), UIPopupLevelupReward::GRADE, {0, 0, 0, 0}, true, true, false, 221, {}, 0},
      {"streak", Type::WINSINAROW, streak, UIPopupLevelupReward::WINSINAROW, {5, 3, 3, 3}, true, false, false, 54, all, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppPopupScene s;
    // Set first, so that its absence after Init shows that Init removed it.
    SecureIntPrefs::SetInt(c.key, static_cast<int>(GAME_MODE::SPIDER));
    auto reports = std::make_shared<platform::FakeAnalytics>();
    // Has to be in place before Init, because the grant is reported from there.
    FirebaseAnalyticsManager::Instance()->SetAnalytics(reports);
    const Wallet before = WalletOf(s.app());
    const int sidBefore = s.app().UserInfo().sid;
    UIPopupLevelupReward* popup = OpenLevelupReward(s);
    ASSERT_NE(popup, nullptr);
    // These widgets are dereferenced below, so a template that lacks one stops the case here
    // instead of crashing it.
    ASSERT_TRUE(popup->title && popup->starIcon && popup->itemSet && popup->card && popup->effObj && popup->decoTop);
    popup->Init(c.type, GAME_MODE::SPIDER, c.info);

    const Wallet after = WalletOf(s.app());
    EXPECT_EQ(after.star - before.star, c.gained.star);
    EXPECT_EQ(after.hint - before.hint, c.gained.hint);
    EXPECT_EQ(after.undo - before.undo, c.gained.undo);
    EXPECT_EQ(after.magic - before.magic, c.gained.magic);
    EXPECT_GT(s.app().UserInfo().sid, sidBefore) << "granted and saved before any press";
    EXPECT_FALSE(SecureIntPrefs::HasKey(c.key));
    EXPECT_EQ(popup->starIcon->activeSelf(), c.starIcon);
    // The star icon and the item set share the popup in turn: just one of them is shown.
    EXPECT_EQ(popup->itemSet->activeSelf(), !c.starIcon);
    EXPECT_EQ(popup->card->activeSelf(), c.card);
    EXPECT_EQ(popup->effObj->activeSelf(), c.effect);
    // The decoration sits at 221 when a card is shown and drops to 54 for the streak, which has
    // none.
    EXPECT_FLOAT_EQ(popup->decoTop->transform().localPosition().y, c.decoY);
    EXPECT_EQ(std::ranges::count(reports->Names(), "currency_log"), c.currencyEvents);
    // Stops on a wrong count, so the loop can index both lists.
    ASSERT_EQ(popup->itemInfo.size(), c.flights.size());
    for (size_t i = 0; i < c.flights.size(); ++i) {
      EXPECT_EQ(popup->itemInfo[i].type, c.flights[i]);
      EXPECT_EQ(popup->itemInfo[i].startDimension.x, 60);
    }
  }
}

TEST(LevelupReward, TextsNameTheGradeTheLevelAndTheAmounts) {
  AppPopupScene s;
  UIPopupLevelupReward* popup = OpenLevelupReward(s);
  ASSERT_NE(popup, nullptr);
  popup->Init(Type::GRADE, GAME_MODE::KLONDIKE, GradeInfo(GradeReward{5, 1000}, Grade::GOLD));
  std::string title = AppPopupScene::Text("gradeupreward");
  // Needs the placeholder in the shipped text: without it find gives npos and replace throws.
  title.replace(title.find("{0}"), 3, "Gold");
  EXPECT_EQ(popup->title->text(), title);
  EXPECT_EQ(popup->info->text(), "1,000 stars and 5 of each item");
  EXPECT_EQ(popup->cardLabel->text(), "2");
  EXPECT_EQ(popup->cardSprite->spriteName(), "bg_3");
  EXPECT_EQ(popup->logo->spriteName(), "k_3");
}

TEST(LevelupReward, LevelUpIconsStartAtTheirOwnIconsAndTheCountersShowTheWalletAfterTheGrant) {
  AppPopupScene s;
  UIPopupLevelupReward* popup = OpenLevelupReward(s);
  ASSERT_NE(popup, nullptr);
  GradeLevelupRewardPopupInfo info;
  // Only the count is filled in, as this test looks at the icons and counters and not at the
  // texts.
  info.itemCount = 2;
  popup->Init(Type::GRADE_LEVELUP, GAME_MODE::KLONDIKE, info);
  ASSERT_EQ(popup->itemInfo.size(), 3u);
  // Same order as the flights, so index i names both the icon and the flight that starts from it.
  const char* icons[] = {"magic", "undo", "hint"};
  for (size_t i = 0; i < 3; ++i) {
    const engine::Vector3 at = popup->itemSet->transform().Find(icons[i])->position();
    EXPECT_FLOAT_EQ(popup->itemInfo[i].startPos.x, at.x) << icons[i];
  }
  // Read after Init, so it already holds the 2 granted hints. The 7 added next must stay out of
  // the counter: starting from 10 hints, the wallet ends at 19 but the counter shows 12.
  const int hintsAfterGrant = s.app().UserItem().hint;
  s.app().AddItem(ITEM_TYPE::HINT, 7);  // another grant while the popup waits

  s.Run(0.5f);  // opened
  // Two presses and the back key must still lead to one answer, which is checked after the flights
  // have had three seconds to land.
  popup->OnClickBtn();
  popup->OnClickBtn();
  EXPECT_FALSE(popup->OnKeyBack()) << "the back key presses Receive and answers false";
  s.Run(3);
  ASSERT_EQ(s.answers.size(), 1u);
  EXPECT_EQ(s.answers[0], UIPopupMsg::Ok);
  EXPECT_EQ(UIManager::Instance()->_preHint, hintsAfterGrant);
  EXPECT_EQ(UIManager::Instance()->_preStar, -1) << "no star flew";
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
}

TEST(LevelupReward, NothingToGrantClosesAfterReceiveAndAMismatchedRewardClosesAtOnce) {
  {
    AppPopupScene s;
    UIPopupLevelupReward* popup = OpenLevelupReward(s);
    ASSERT_NE(popup, nullptr);
    // A valid grade without a reward row is no error: the popup stays open and answers Ok once
    // pressed.
    popup->Init(Type::GRADE, GAME_MODE::KLONDIKE, GradeInfo(std::nullopt, Grade::SILVER));
    s.Run(1);
    EXPECT_TRUE(s.answers.empty()) << "waits for Receive";
    popup->OnClickBtn();
    s.Run(0.2f);
    ASSERT_EQ(s.answers.size(), 1u);
    EXPECT_EQ(s.answers[0], UIPopupMsg::Ok);
  }
  struct Case {
    const char* name;
    Type type;
    std::any info;
  };
  // The first row pairs a well-formed description with an unknown kind, so only the kind can cause
  // the refusal. The other two have a known kind, but the std::any holds another type or nothing.
  const Case bad[] = {
      {"unknown kind", static_cast<Type>(7), GradeInfo(GradeReward{5, 100}, Grade::GOLD)},
      {"grade kind with a streak description", Type::GRADE, WinsinarowRewardPopupInfo{}},
      {"nothing at all", Type::WINSINAROW, std::any{}},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(c.name);
    AppPopupScene s;
    // Created before the popup opens, so the warning from Init is caught.
    testing_support::LogCapture log;
    const Wallet before = WalletOf(s.app());
    UIPopupLevelupReward* popup = OpenLevelupReward(s);
    ASSERT_NE(popup, nullptr);
    popup->Init(c.type, GAME_MODE::KLONDIKE, c.info);
    s.Run(1);
    // Nobody presses a button here; the popup cancels by itself.
    ASSERT_EQ(s.answers.size(), 1u);
    EXPECT_EQ(s.answers[0], UIPopupMsg::Cancel);
    EXPECT_EQ(WalletOf(s.app()).star, before.star);
    EXPECT_EQ(WalletOf(s.app()).hint, before.hint);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "ui_popup_levelupreward"), 1);
  }
}

TEST(LevelupReward, ClosingMidFlightKeepsTheGrant) {
  AppPopupScene s;
  UIPopupLevelupReward* popup = OpenLevelupReward(s);
  ASSERT_NE(popup, nullptr);
  popup->Init(Type::GRADE, GAME_MODE::KLONDIKE, GradeInfo(GradeReward{1, 20}, Grade::SILVER));
  // Taken after Init, so the 20 stars are already counted and the final check proves they stay.
  const int stars = s.app().UserItem().star;
  s.Run(0.5f);
  popup->OnClickBtn();
  // Three frames start the flight but do not finish it, so Clear removes the popup while icons are
  // on their way.
  s.engine.Step(3);
  UIPopupBase::Clear();
  s.Run(2);
  EXPECT_EQ(s.app().UserItem().star, stars);
  // Clear takes the popup away without sending an answer.
  EXPECT_TRUE(s.answers.empty());
}

}  // namespace
}  // namespace cardstead
