/*
 * Shows the level choice before a deal and starts the deal at the level tapped. BindLevelChoice
 * must first find the rows and hook up their taps; SwitchBotBtns(false) then displays the choice
 * with the locks for the player's grade. The two higher rows pass PassGradeGate, and all three end
 * in StartAtLevel, which sets the level, swaps the choice for the bottom bar and moves the game to
 * CHANCE_MODE. The item count labels of that bar are bound and refreshed here too.
 */
#include <string>

#include "app/app_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "foundation/data_manager.h"
#include "ingame/hud_binder.h"
#include "ingame/hud_text.h"
#include "ingame/ui_game_control.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"

namespace cardstead {

namespace {

constexpr const char* kChoice = "Taptostart/Other/";
// The order is that of _levelBtns, and infoKeys and opensAt in SwitchBotBtns follow it as well.
constexpr const char* kLevels[] = {"One", "Three", "Master"};
// Runs magic, undo, hint, the reverse of the item buttons' order. It has to match counts in
// RefreshItemCount, or the numbers land under the wrong icons.
constexpr const char* kItemCounts[] = {"MagicObj", "UndoObj", "HintObj"};

struct LevelKeys {
  const char* one;
  const char* three;
  const char* master;
  const char* gradeNotice;
};

// The mode's numeric value is the row index, so the rows must follow the order of GAME_MODE.
// Values outside 0 to 3 give null, which callers must handle; the returned pointer stays valid
// because the table is static.
const LevelKeys* KeysOf(GAME_MODE mode) {
  static constexpr LevelKeys kKeys[] = {
      {"one_draw", "three_draw", "klondike_master", "need_klondike_grade"},
      {"spider_easy", "spider_hard", "spider_master", "need_spider_grade"},
      {"pyramid_easy", "pyramid_hard", "klondike_master", "need_pyramid_grade"},
      {"freecell_easy", "freecell_hard", "freecell_master", "need_freecell_grade"},
  };
  const int i = static_cast<int>(mode);
  return i >= 0 && i < 4 ? &kKeys[i] : nullptr;
}

// Reuses the button's UIButtonEvent if it has one and replaces its action, so binding twice still
// gives one call per tap.
void BindTap(engine::GameObject* button, std::function<void()> action) {
  if (!button) return;
  auto* events = button->GetComponent<UIButtonEvent>();
  if (!events) events = button->AddComponent<UIButtonEvent>();
  events->onClick = std::move(action);
}

}  // namespace

void BindLevelChoice(UIGameControl& hud, HudBinder& bind) {
  const std::string choice = kChoice;
  hud._tapToStart = bind.Node("Taptostart");
  hud._tapOther = bind.Object("Taptostart/Other");
  hud._tapTitle = bind.Object(choice + "title");
  hud._tapOnlyKlondike = bind.Object(choice + "Only_Klondike");
  // Also the usual parent of the pause button and the bottom message: OnClickPause compares
  // against it, and MessageProc hands the message back to it.
  hud._botBtnsObj = bind.Object("Anchor/BotButtons");
  hud._timeObj = bind.Object("Anchor/TopButtons/TimeObj");
  for (size_t i = 0; i < hud._levelBtns.size(); ++i) {
    const std::string at = choice + "Only_Klondike/" + kLevels[i] + "/";
    UIGameControl::LevelButton& b = hud._levelBtns[i];
    b.info = bind.Get<UILocaleText>(at + "info");
    // The first row has no lock parts to bind, since its level is open at every grade.
    if (i > 0) {
      b.btn = bind.Get<engine::UISprite>(at + "Btn");
      b.level = bind.Get<engine::UILabel>(at + "level");
      b.lock = bind.Object(at + "Lock");
    }
  }
  for (size_t i = 0; i < hud._itemCountLabels.size(); ++i)
    hud._itemCountLabels[i] = bind.Get<engine::UILabel>(std::string("Anchor/BotButtons/ItemGrid/") + kItemCounts[i] + "/countBg/count");
  engine::Ref<UIGameControl> ref(&hud);
  auto tap = [ref](void (UIGameControl::*handler)()) {
    return [ref, handler] {
      if (UIGameControl* h = ref.get()) (h->*handler)();
    };
  };
  BindTap(bind.Object(choice + "Only_Klondike/One"), tap(&UIGameControl::OnClickTapToOneDraw));
  BindTap(bind.Object(choice + "Only_Klondike/Three"), tap(&UIGameControl::OnClickTapToThreeDraw));
  BindTap(bind.Object(choice + "Only_Klondike/Master"), tap(&UIGameControl::OnClickTapToMaster));
  BindTap(bind.Object(choice + "Btn/BtnIcon"), tap(&UIGameControl::OnClickReturnLobby));
}

// True shows the bottom bar for play, false the level choice. The objects below are used without a
// null test of their own, so the componentInit check has to stay in front of them.
void UIGameControl::SwitchBotBtns(bool value) {
  if (!componentInit) return;
  _botBtnsObj->SetActive(value);
  if (value) {
    _tapOther->SetActive(false);
    _tapOnlyKlondike->SetActive(false);
    _tapTitle->SetActive(false);
    ShowLuckyBonusLabel(false, true);
    return;
  }
  _tapOther->SetActive(true);
  _tapOnlyKlondike->SetActive(true);
  _tapTitle->SetActive(false);
  CGGameControl* game = CurrentGame();
  const GAME_MODE mode = game ? game->gameMode() : GAME_MODE::NONE;
  // With no known mode the rows keep the texts they had.
  if (const LevelKeys* keys = KeysOf(mode)) {
    const char* infoKeys[] = {keys->one, keys->three, keys->master};
    for (size_t i = 0; i < _levelBtns.size(); ++i)
      if (UILocaleText* info = _levelBtns[i].info.get()) info->SetFindKey(infoKeys[i]);
  }
  AppManager* app = AppManager::Instance();
  // Without an AppManager the player counts as BRONZE, which leaves only the first row open.
  const Grade grade = app ? app->UserGrade().GetGradeInfo(mode).grade : Grade::BRONZE;
  const Grade opensAt[] = {Grade::BRONZE, Grade::SILVER, Grade::GOLD};
  for (size_t i = 1; i < _levelBtns.size(); ++i) {
    // Relies on Grade rising from BRONZE over SILVER to GOLD: a SILVER player gets row 1 open,
    // while row 2 stays locked because SILVER >= GOLD is false.
    const bool open = grade >= opensAt[i];
    LevelButton& b = _levelBtns[i];
    if (engine::GameObject* lock = b.lock.get()) lock->SetActive(!open);
    if (engine::UISprite* btn = b.btn.get()) btn->SetEnabled(open);
    // A locked row says which grade opens it; hiding its label left a bare padlock.
    if (engine::UILabel* level = b.level.get()) {
      level->SetEnabled(true);
      // The label's locale text names the grade and redraws it on a language change.
      if (auto* locale = level->gameObject()->GetComponent<UILocaleText>()) {
        locale->format = open ? std::string() : HudText("level_opens_at");
        locale->ApplyLocaleText();
      }
    }
  }
}

// This is the check that really holds a level back: the tap sits on the whole row and still fires
// when the lock is shown. Challenge games pass at any grade, and a missing game passes too because
// StartAtLevel then returns. A missing AppManager is refused.
bool UIGameControl::PassGradeGate(Grade need, const char* gradeKey) {
  CGGameControl* game = CurrentGame();
  if (!game || game->gameType() == GAME_TYPE::CHALLENGE) return true;
  AppManager* app = AppManager::Instance();
  if (app && app->UserGrade().GetGradeInfo(game->gameMode()).grade >= need) return true;
  const LevelKeys* keys = KeysOf(game->gameMode());
  const std::string notice = keys ? FillArgs(HudText(keys->gradeNotice), {HudText(gradeKey)}) : std::string();
  // The message normally lives under the bottom bar, which is hidden during the level choice, so
  // it borrows a parent that is visible now.
  PopupMessage(notice, _tapToStart);
  return false;
}

void UIGameControl::OnClickTapToOneDraw() {
  if (!IsCanTouch) return;
  if (onClickOneDraw) {
    // Taken out and cleared before the call, so it runs once and may install a new callback
    // without having it wiped afterwards. The explicit nullptr is needed because a moved-from
    // callable need not be empty.
    auto once = std::move(onClickOneDraw);
    onClickOneDraw = nullptr;
    once();
  }
  StartAtLevel(GAME_LEVEL::EASY);
}

void UIGameControl::OnClickTapToThreeDraw() {
  if (!IsCanTouch || !PassGradeGate(Grade::SILVER, "silver")) return;
  StartAtLevel(GAME_LEVEL::HARD);
}

void UIGameControl::OnClickTapToMaster() {
  if (!IsCanTouch || !PassGradeGate(Grade::GOLD, "gold")) return;
  StartAtLevel(GAME_LEVEL::MASTER);
}

// The level is set first because SwitchTopObj reads it back to decide on master mode. A tutorial
// deal keeps the time and event coins hidden and is left out of the play log.
void UIGameControl::StartAtLevel(GAME_LEVEL level) {
  CGGameControl* game = CurrentGame();
  if (!game) return;
  game->SetGameLevel(level);
  if (CGGameManager* manager = GameManager()) manager->SwitchLogo(true);
  SwitchBotBtns(true);
  SetBotBtnsActiveTutorial(game->IsTutorialPlay());
  SwitchTopObj(!game->IsTutorialPlay());
  game->SetState(CONTROL_STATE::CHANCE_MODE);
  SetSupportBtnActive(level == GAME_LEVEL::EASY);
  AppManager* app = AppManager::Instance();
  if (app && !game->IsTutorialPlay()) app->UserInfo().appsFlyerLog.PlayCardGame(game->gameMode());
}

void UIGameControl::SwitchTopObj(bool value) {
  if (engine::GameObject* time = _timeObj.get()) time->SetActive(value);
  if (engine::GameObject* coins = _eventCoinObj.get()) coins->SetActive(value);
  // Master mode follows the game's level, not value, so hiding the top objects does not switch it
  // off.
  CGGameControl* game = CurrentGame();
  SwtichMasterMode(game && game->gameLevel() == GAME_LEVEL::MASTER);
}

void UIGameControl::RefreshItemCount() {
  if (!componentInit) return;
  CGGameControl* game = CurrentGame();
  // In a challenge the labels keep their text, as undos there don't draw on the stock.
  if (game && game->gameType() == GAME_TYPE::CHALLENGE) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  const UserItemData& items = app->UserItem();
  // Same order as kItemCounts: magic, undo, hint.
  const int32_t counts[] = {items.magic, items.undo, items.hint};
  for (size_t i = 0; i < _itemCountLabels.size(); ++i)
    if (engine::UILabel* l = _itemCountLabels[i].get()) l->SetText(FormatN0(counts[i]));
}

}  // namespace cardstead
