/*
 * Fills in a question popup with three answers and records the choice. OnStart looks up the
 * template's nodes by path, hooks the buttons and picks the card picture and title from gameMode,
 * so the opener has to set gameMode before OnStart runs. The buttons and the back key meet in
 * Select, which stores the answer and then closes the popup.
 */
#include "cardgame/popup/ui_popup_tutorial_ask.h"

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "foundation/foundation_tables.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

namespace cardstead {

void UIPopupTutorialAsk::OnStart() {
  engine::Transform& t = transform();
  obj_detail = Node(t, "ui_bg/btn_detail");
  obj_simple = Node(t, "ui_bg/btn_simple");
  obj_no = Node(t, "ui_bg/btn_no");
  ui_card = Child<engine::UISprite>(t, "ui_bg/titlebg/card");
  ui_levelbg = Child<engine::UISprite>(t, "ui_bg/titlebg/card/level_Bg");
  ui_logo = Child<engine::UISprite>(t, "ui_bg/titlebg/card/logo");
  ui_title = Child<engine::UILabel>(t, "ui_bg/ui_title_bg/ui_title");
  engine::Ref<UIPopupTutorialAsk> self(this);
  const struct {
    engine::GameObject* go;
    void (UIPopupTutorialAsk::*handler)();
  } buttons[] = {{obj_detail.get(), &UIPopupTutorialAsk::OnClickBtnDetail},
                 {obj_simple.get(), &UIPopupTutorialAsk::OnClickBtnSimple},
                 {obj_no.get(), &UIPopupTutorialAsk::OnClickBtnNo}};
  for (const auto& b : buttons)
    if (b.go)
      UIButtonEvent::Get(b.go)->onClick = [self, handler = b.handler] {
        if (self) (self.get()->*handler)();
      };
  if (ui_card) ui_card->SetSprite("bg_1");
  if (ui_levelbg) ui_levelbg->SetSprite("level_1");
  // FreeCell is the starting value, so a mode without a case below, NONE included, also shows it.
  const char* logo = "f_1";
  const char* name = "freecell";
  switch (gameMode) {
    case GAME_MODE::KLONDIKE: logo = "k_1", name = "klondike"; break;
    case GAME_MODE::SPIDER: logo = "s_1", name = "spider"; break;
    case GAME_MODE::PYRAMID: logo = "p_1", name = "pyramid"; break;
    default: break;
  }
  if (ui_logo) ui_logo->SetSprite(logo);
  // The bare name: a label draws brackets as they are.
  if (ui_title) ui_title->SetText(FoundationTables::GameText().GetGameText(name).value_or(name));
}

// Does nothing while touch is off. The answer has to be stored before OnPopupOk, since closing is
// the opener's cue to read it.
void UIPopupTutorialAsk::Select(SELECT_MODE mode) {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  selectMode = mode;
  AppManager* app = AppManager::Instance();
  // The funnel step is sent only while the total game count is still 0.
  if (app && app->Play().GetTotalGame(GAME_MODE::NONE) == 0)
    if (auto* analytics = FirebaseAnalyticsManager::Instance())
      analytics->SendFunnel(FirebaseAnalyticsManager::FUNNEL_NAMES::tutorial_diff, 0);
  OnPopupOk();
}

// Back counts as the No answer; while touch is off the base class decides instead.
bool UIPopupTutorialAsk::OnKeyBack() {
  if (!IsCanTouch()) return UIPopupBase::OnKeyBack();
  Select(SELECT_MODE::NOT_NEED);
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupTutorialAsk>("UIPopupTutorialAsk").Inherits<UIPopupBase>());

}  // namespace cardstead
