/*
 * Drives the HUD's item buttons over a scripted card game and checks what each tap costs, reports
 * and shows. A test sets the stock and the result the game will return, taps an icon, then reads
 * the outcome from the stock, the recorded analytics events, the game's state changes and the
 * popup stack. The later tests call the HUD directly for timers, the bottom message, flying items
 * and the item background, and advance frames to land at a chosen moment of each animation.
 * Popups, text and analytics sit behind static access, so the scene sets them up afresh and clears
 * the popups at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/app_manager.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "hud_tree.h"
#include "cardgame/popup/ui_popup_ingame_help.h"
#include "online/firebase_analytics_manager.h"
#include "platform/analytics.h"
#include "ui/ui_button_event.h"
#include "ui/ui_flying_object.h"
#include "ui/ui_popup_base.h"

using namespace cardstead;
using testing_hud::HudScene;

namespace {

// A free-play deal in PLAY under the HUD, the analytics on the recording fake.
struct ItemScene : HudScene {
  // Shared with the analytics manager, so the test keeps its own handle to read the recorded
  // names.
  std::shared_ptr<platform::FakeAnalytics> reports = std::make_shared<platform::FakeAnalytics>();
  explicit ItemScene(GAME_TYPE type = GAME_TYPE::GENERAL, GAME_MODE mode = GAME_MODE::KLONDIKE) {
    DataManager::exportTextDic().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
    FirebaseAnalyticsManager::Instance()->SetAnalytics(reports);
    s.game->SetGameMode(mode);
    s.game->SetGameType(type);
    s.game->SetCanTouch(true);
    // Item taps are accepted in PLAY; the same tap in READY does nothing.
    s.game->SetState(CONTROL_STATE::PLAY);
    // Starts from an empty stack, which the popup count checks rely on.
    UIPopupBase::Clear();
  }
  ~ItemScene() { UIPopupBase::Clear(); }
  UserItemData& items() { return s.app().UserItem(); }
  int Events(const std::string& name) const {
    const auto names = reports->Names();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
  // The handler sits on the icon child of the item's node, not on the node itself.
  void Tap(const char* item) {
    hud->transform().Find(std::string("Anchor/BotButtons/ItemGrid/") + item + "/icon")->gameObject()
        ->GetComponent<UIButtonEvent>()->onClick();
  }
  // The timed free item runs for `seconds` more.
  void TimedFree(ITEM_TYPE kind, int64_t seconds) {
    // Hint and undo have their own end times; any other kind falls through to magic. The end is
    // the current UTC time plus the given seconds, so a negative value makes an item that has
    // already run out.
    UserWinBoxData& box = s.app().UserInfo().userWinBox;
    DateTime& end = kind == ITEM_TYPE::HINTTIME ? box.hintEndDateTime
                    : kind == ITEM_TYPE::UNDOTIME ? box.undoEndDateTime : box.magicEndDateTime;
    end = {Clock::UtcNowTicks() + seconds * kTicksPerSecond, DateTimeKind::Utc};
  }
  std::string Message() const { return hud->_messageLabel->text(); }
  bool MessageShown() const { return hud->_messageObj->activeSelf(); }
};

// A hint is charged only when the game reports SUCCESS and no timed item covers it. The paid row
// goes from 2 to 1 and logs one event, while the timed row works with a stock of 0 and logs none.
// A refused hint costs nothing, and the pet mission needs both a charge and the master level.
TEST(HudItems, HintChargesOnlyAnAppliedPaidHint) {
  struct Case {
    const char* name;
    int stock;
    bool timed;
    USE_ITEM_RESULT result;
    GAME_LEVEL level;
    int stockAfter;
    bool charged;
    const char* message;  // the bottom message, empty for none
  };
  const Case cases[] = {
      {"paid", 2, false, USE_ITEM_RESULT::SUCCESS, GAME_LEVEL::EASY, 1, true, ""},
      {"timed with none left", 0, true, USE_ITEM_RESULT::SUCCESS, GAME_LEVEL::MASTER, 0, false, ""},
      {"nothing to hint", 2, false, USE_ITEM_RESULT::CAN_NOT_USED, GAME_LEVEL::EASY, 2, false, "No more hints."},
      {"busy", 2, false, USE_ITEM_RESULT::CAN_NOT_EXECUTE, GAME_LEVEL::EASY, 2, false, ""},
      {"paid at master", 3, false, USE_ITEM_RESULT::SUCCESS, GAME_LEVEL::MASTER, 2, true, ""},
  };
  for (const Case& c : cases) {
    ItemScene h;
    h.items().hint = c.stock;
    if (c.timed) h.TimedFree(ITEM_TYPE::HINTTIME, 600);
    h.s.game->SetGameLevel(c.level);
    h.s.game->hintResult = c.result;
    // Reset so that NONE after the tap means this tap set no mission.
    h.s.app().lastPetMission = {};
    h.Tap("HintObj");
    // The game is asked in every row, refused ones included: the charge follows from its answer
    // and is not taken in advance.
    EXPECT_EQ(h.s.game->hintUses, 1) << c.name;
    EXPECT_EQ(h.items().hint, c.stockAfter) << c.name;
    EXPECT_EQ(h.Events("HINT_ITEM_USE"), c.charged ? 1 : 0) << c.name;
    EXPECT_EQ(h.s.app().achievementUpdates, c.charged ? 1 : 0) << c.name;
    const bool pet = c.charged && c.level == GAME_LEVEL::MASTER;
    EXPECT_EQ(h.s.app().lastPetMission.type, pet ? PET_MISSION::MASTER_USE_HINT : PET_MISSION::NONE) << c.name;
    if (c.charged) {
      EXPECT_EQ(h.hud->_itemCountLabels[2]->text(), std::to_string(c.stockAfter)) << c.name;
    }
    // The two refusals differ: CAN_NOT_USED tells the player there is nothing to hint, while
    // CAN_NOT_EXECUTE stays silent.
    EXPECT_EQ(h.hud->popupMessages, *c.message != 0 ? 1 : 0) << c.name;
    if (*c.message) {
      EXPECT_EQ(h.Message(), c.message) << c.name;
    }
    // Even the row with no stock opens no shop question, because its timed item is still running.
    EXPECT_EQ(UIPopupBase::PopupCount(), 0) << c.name;
  }
}

// With no stock and no timed item, the tap never reaches the game, although it is set to succeed.
// The deal is held in POPUP until the player has answered, and both answers lead back to PLAY.
TEST(HudItems, NoHintLeftAsksToShopAndCancelResumes) {
  for (UIPopupMsg answer : {UIPopupMsg::Cancel, UIPopupMsg::Ok}) {
    ItemScene h;
    h.items().hint = 0;
    h.s.game->hintResult = USE_ITEM_RESULT::SUCCESS;
    h.Tap("HintObj");
    EXPECT_EQ(h.s.game->hintUses, 0);
    EXPECT_EQ(h.s.game->currentState(), CONTROL_STATE::POPUP);
    // Asking and going are reported apart: this event marks the question, and ingame_store follows
    // only on Ok.
    EXPECT_EQ(h.Events("ingame_store_q"), 1);
    UIPopupBase* box = UIPopupBase::CurrentPopup();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->PopupText().value_or(""), "You have no Hint left.\nGo to the shop?");
    h.Frames(40);  // opened
    box->OnMessageParam(answer, 0, {});
    h.Frames(40);
    // Ok opens the shop; the deal resumes once it closes.
    if (answer == UIPopupMsg::Ok) {
      UIPopupBase* shop = UIPopupBase::CurrentPopup();
      ASSERT_NE(shop, nullptr);
      EXPECT_EQ(shop->PopupTag(), "ui_popup_shop");
      shop->OnMessageParam(UIPopupMsg::Cancel, 0, {});
      h.Frames(40);
    }
    EXPECT_EQ(h.Events("ingame_store"), answer == UIPopupMsg::Ok ? 1 : 0);
    EXPECT_EQ(h.s.game->currentState(), CONTROL_STATE::PLAY);
    EXPECT_EQ(h.items().hint, 0);
  }
}

// In a challenge, undo works with an empty stock, costs nothing and reports nothing, however often
// it is used. Hint and magic are dropped before the game is asked, even though the hint stock is
// 5.
TEST(HudItems, ChallengeUndoIsFreeAndHintAndMagicAreInert) {
  ItemScene h(GAME_TYPE::CHALLENGE);
  h.items().undo = 0;
  h.items().hint = 5;
  h.s.game->undoResult = USE_ITEM_RESULT::SUCCESS;
  h.s.game->hintResult = USE_ITEM_RESULT::SUCCESS;
  h.s.game->magicResult = USE_ITEM_RESULT::SUCCESS;
  h.Tap("UndoObj");
  h.Tap("UndoObj");
  h.Tap("HintObj");
  h.Tap("MagicObj");
  EXPECT_EQ(h.s.game->undoUses, 2);
  EXPECT_EQ(h.s.game->hintUses, 0);
  EXPECT_EQ(h.s.game->magicUses, 0);
  EXPECT_EQ(h.items().undo, 0);
  EXPECT_EQ(h.items().hint, 5);
  EXPECT_EQ(h.Events("UNDO_ITEM_USE"), 0);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
}

TEST(HudItems, FreePlayUndoChargesAndTapsOutsidePlayAreIgnored) {
  ItemScene h;
  h.items().undo = 1;
  h.s.game->undoResult = USE_ITEM_RESULT::SUCCESS;
  h.s.game->SetGameLevel(GAME_LEVEL::MASTER);
  h.Tap("UndoObj");
  EXPECT_EQ(h.items().undo, 0);
  EXPECT_EQ(h.Events("UNDO_ITEM_USE"), 1);
  EXPECT_EQ(h.s.app().lastPetMission.type, PET_MISSION::MASTER_USE_UNDO);
  // The undo stock is already 0, so a tap that got through could stop short of the game. The popup
  // count is therefore checked as well as the use counts.
  h.s.game->SetState(CONTROL_STATE::READY);
  h.Tap("UndoObj");
  h.Tap("HintObj");
  // Touch goes off before the state returns to PLAY, so the touch flag is the only thing left to
  // block the last tap.
  h.hud->IsCanTouch = false;
  h.s.game->SetState(CONTROL_STATE::PLAY);
  h.Tap("UndoObj");
  EXPECT_EQ(h.s.game->undoUses, 1);
  EXPECT_EQ(h.s.game->hintUses, 0);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
}

// The first magic in Spider or Pyramid opens a help popup and sets index 2 of the mode's tutorial
// marks when it closes; the mark keeps the second tap from opening it again. Klondike opens no
// help here and leaves its mark unset.
TEST(HudItems, FirstMagicOutsideKlondikeMarksItsHelpOnce) {
  struct Case {
    GAME_MODE mode;
    bool help;
  };
  for (const Case& c : {Case{GAME_MODE::SPIDER, true}, Case{GAME_MODE::PYRAMID, true}, Case{GAME_MODE::KLONDIKE, false}}) {
    ItemScene h(GAME_TYPE::GENERAL, c.mode);
    h.items().magic = 2;
    h.s.game->magicResult = USE_ITEM_RESULT::SUCCESS;
    UserTutorialInfo& tutorial = h.s.app().Usertutorial();
    // Drops the changes made by the scene's own setup, so every POPUP counted below comes from the
    // taps.
    h.s.game->stateChanges.clear();
    h.Tap("MagicObj");
    const auto popups = std::count(h.s.game->stateChanges.begin(), h.s.game->stateChanges.end(), CONTROL_STATE::POPUP);
    EXPECT_EQ(popups, c.help ? 1 : 0) << static_cast<int>(c.mode);
    if (c.help) {
      // The one-page magic help of the mode; the deal waits under it until it is confirmed.
      auto* help = dynamic_cast<UIPopupIngameHelp*>(UIPopupBase::CurrentPopup());
      ASSERT_NE(help, nullptr) << static_cast<int>(c.mode);
      EXPECT_EQ(help->_sprs[0]->spriteName(), c.mode == GAME_MODE::PYRAMID ? "help_p_7" : "help_s_6");
      EXPECT_FALSE(tutorial.GetIngameTutorialIndex(c.mode, 2)) << "marked when it closes";
      // Lets the help open before it is confirmed, and the run after it lets the closing set the
      // mark and resume the deal.
      h.s.Run(0.6f);
      help->OnClickOk();
      h.s.Run(0.6f);
    }
    EXPECT_EQ(h.s.game->currentState(), CONTROL_STATE::PLAY);
    EXPECT_EQ(tutorial.GetIngameTutorialIndex(c.mode, 2), c.help) << static_cast<int>(c.mode);
    h.Tap("MagicObj");
    EXPECT_EQ(std::count(h.s.game->stateChanges.begin(), h.s.game->stateChanges.end(), CONTROL_STATE::POPUP), popups);
    EXPECT_EQ(h.items().magic, 2);  // the card game charges the aimed magic
  }
}

// Whole hours are dropped from the text. One hour, 5 minutes and 7 seconds is 65 minutes 7
// seconds, shown as 05:07, so a longer timer looks the same as its remainder within the hour.
TEST(HudItems, TimedItemLabelsShowMinutesWithinTheHour) {
  EXPECT_EQ(UIGameControl::ItemTimeText((3600 + 5 * 60 + 7) * kTicksPerSecond), "05:07");
  EXPECT_EQ(UIGameControl::ItemTimeText(59 * kTicksPerSecond), "00:59");
  ItemScene h;
  h.TimedFree(ITEM_TYPE::UNDOTIME, 3600 + 5 * 60 + 7);
  // Ended five seconds ago, so its timer must stay hidden just like the hint's, which was never
  // given time.
  h.TimedFree(ITEM_TYPE::MAGICTIME, -5);
  h.hud->InitItemTimerSetting();
  const auto& b = h.hud->_itemBtns;
  EXPECT_FALSE(b[UIGameControl::HINT_SLOT].timeObj->activeSelf());
  EXPECT_TRUE(b[UIGameControl::UNDO_SLOT].timeObj->activeSelf());
  // The real clock is running here, so the seconds may already have moved on from 07; only the
  // minutes are compared.
  EXPECT_EQ(b[UIGameControl::UNDO_SLOT].timeLabel->text().substr(0, 3), "05:");
  EXPECT_FALSE(b[UIGameControl::MAGIC_SLOT].timeObj->activeSelf());
}

// The UTC clock is frozen and moved by hand, while the scene's own time runs on and fires the
// ticker. From 125 seconds the label reads 02:05, 60 seconds later 01:05, and at 200 seconds the
// item is over.
TEST(HudItems, TimedItemLabelsCountDownOnTheSecondTicker) {
  const int64_t now = Clock::UtcNowTicks();
  Clock::FreezeUtcForTests(now);
  ItemScene h;
  h.hud->OnReset();
  h.TimedFree(ITEM_TYPE::MAGICTIME, 125);
  const auto& magic = h.hud->_itemBtns[UIGameControl::MAGIC_SLOT];
  // Longer than a second, so the ticker fires at least once. The frozen clock does not advance
  // with it, which keeps the label exact.
  h.s.Run(1.2f);
  EXPECT_TRUE(magic.timeObj->activeSelf());
  EXPECT_EQ(magic.timeLabel->text(), "02:05");
  Clock::FreezeUtcForTests(now + 60 * kTicksPerSecond);
  h.s.Run(1.0f);
  EXPECT_EQ(magic.timeLabel->text(), "01:05");
  Clock::FreezeUtcForTests(now + 200 * kTicksPerSecond);
  h.s.Run(1.0f);
  EXPECT_FALSE(magic.timeObj->activeSelf()) << "an ended item hides its timer";
  // The frozen time is global and would reach later tests. The checks above are non-fatal, so this
  // line is reached even when one of them fails.
  Clock::FreezeUtcForTests(std::nullopt);
}

TEST(HudItems, BottomMessageHoldsTwoSecondsAndARepeatRestartsIt) {
  ItemScene h;
  engine::Transform* bottom = h.hud->transform().Find("Anchor/BotButtons");
  engine::Transform* choice = h.hud->transform().Find("Taptostart");
  h.hud->PopupMessage("one", choice);
  EXPECT_EQ(h.hud->_messageObj->transform().parent(), choice);
  h.Frames(90);  // 1.5 s into the hold
  h.hud->PopupMessage("two", bottom);
  EXPECT_EQ(h.Message(), "two");
  EXPECT_EQ(h.hud->_messageObj->transform().parent(), choice);  // a held message keeps its place
  h.Frames(110);  // under 2 s since the repeat: still fully shown
  EXPECT_FLOAT_EQ(h.hud->_messageWidget->alpha(), 1.0f);
  h.Frames(20);  // fading
  EXPECT_LT(h.hud->_messageWidget->alpha(), 1.0f);
  // A call during the fade counts as new: full opacity is back by the next frame and the text is
  // replaced.
  h.hud->PopupMessage("three", nullptr);  // during the fade: a fresh message
  h.Frames(1);
  EXPECT_FLOAT_EQ(h.hud->_messageWidget->alpha(), 1.0f);
  EXPECT_EQ(h.Message(), "three");
  // The two seconds of hold plus 40 frames for the fade. Afterwards the message is hidden and back
  // under the bottom buttons, wherever it was shown.
  h.Frames(60 * 2 + 40);
  EXPECT_FALSE(h.MessageShown());
  EXPECT_FALSE(h.hud->messageRunning());
  EXPECT_EQ(h.hud->_messageObj->transform().parent(), bottom);
}

// The label ends at 7 and not 9 after a grant of 2: the stock must already include the grant when
// OnChangeHint is called, which only shows it.
TEST(HudItems, GrantedItemFliesToItsButtonAndRefreshesTheCount) {
  ItemScene h;
  h.items().hint = 7;
  h.hud->OnChangeHint(2, {0, 0, 0});
  // Counts objects in flight, not objects present, since a flying object may exist while idle. A
  // grant of 2 still sends a single one.
  auto flying = [&] {
    int n = 0;
    for (auto* f : h.s.root->GetComponentsInChildren<CFlyingObject>()) n += f->isFlying() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(flying(), 1);
  h.Frames(120);
  EXPECT_EQ(flying(), 0);
  EXPECT_EQ(h.hud->_itemCountLabels[2]->text(), "7");
  EXPECT_TRUE(h.hud->_itemBtns[UIGameControl::HINT_SLOT].fxGetItem->isPlaying());
}

// A fifth of a second is 12 frames. After 6 the alpha lies strictly between 0 and its target of
// 0.5, and after 13 it has arrived.
TEST(HudItems, ItemBackgroundFadesInAFifthOfASecond) {
  ItemScene h;
  auto* bgObj = engine::GameObject::Create("ItemUseBg", h.s.root);
  auto* bg = bgObj->AddComponent<engine::UIWidget>();
  // Starts inactive and fully transparent, so both the activation and the fade must come from
  // SwitchItemBg.
  bg->SetAlpha(0);
  bgObj->SetActive(false);
  h.s.game->SetItemUseBGObj(bgObj, bg);
  h.hud->SwitchItemBg(true, nullptr, nullptr);
  EXPECT_TRUE(bgObj->activeSelf());
  EXPECT_TRUE(h.hud->_magicUsingFx->isPlaying());
  h.Frames(6);
  EXPECT_GT(bg->alpha(), 0.0f);
  EXPECT_LT(bg->alpha(), 0.5f);
  h.Frames(7);
  EXPECT_FLOAT_EQ(bg->alpha(), 0.5f);
  h.hud->SwitchItemBg(false, nullptr, nullptr);
  // The object may be deactivated only after the fade-out has reached 0, so two frames beyond the
  // fade are allowed.
  h.Frames(14);
  EXPECT_FLOAT_EQ(bg->alpha(), 0.0f);
  EXPECT_FALSE(bgObj->activeSelf());
  EXPECT_FALSE(h.hud->_magicUsingFx->isEmitting());
}

}  // namespace
