/*
 * Wires the in-game menu popup to its child nodes and controls when it takes touches. OnAwake
 * finds the nodes, attaches the page and closes the touch gate; OnStart then initialises the page
 * and places the content; OnOpenComplete opens the gate. The page's buttons call back into the
 * popup, which turns each press into a message for its opener. Closing shuts the gate again before
 * it sends Cancel.
 */
#include "ingame/ui_popup_menu.h"

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "ingame/ui_tab_control_menu.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"

namespace cardstead {

void UIPopupMenu::OnAwake() {
  SetIsCanTouch(false);
  engine::Transform& t = transform();
  if ((trans_anchor = t.Find("ui_anchor"))) ui_anchor = trans_anchor->gameObject()->GetComponent<engine::UIWidget>();
  // Each handler captures this Ref and tests it before the call, so a click on a popup that is
  // gone does nothing.
  engine::Ref<UIPopupMenu> self(this);
  if (engine::Transform* tab = t.Find("ui_tabs/btn_menu")) {
    tabButtonList.emplace_back(tab->gameObject());
    engine::Transform* label = tab->Find("Label");
    tabTextList.emplace_back(label ? label->gameObject()->GetComponent<engine::UILabel>() : nullptr);
    UIButtonEvent::Get(tab->gameObject())->onClick = [self] {
      if (self) self->OnClickTabMenu();
    };
  }
  if (engine::Transform* content = t.Find("ui_content/ui_scroll/ui_menu")) {
    auto* menu = content->gameObject()->GetComponent<UITabControlMenu>();
    if (!menu) menu = content->gameObject()->AddComponent<UITabControlMenu>();
    // Set before OnStart calls Init, which searches the parents for the popup only when this is
    // still empty.
    menu->PopupSetting = this;
    tabControlList.emplace_back(menu);
  }
  if (engine::Transform* close = t.Find("btn_close"))
    UIButtonEvent::Get(close->gameObject())->onClick = [self] {
      if (self) self->OnClickBtnClose();
    };
  SetOnClickBackground([self] {
    if (self) self->OnClickBtnClose();
  });
}

void UIPopupMenu::OnStart() {
  // The opener sets isTutorial after the push, so the page reads it only now.
  for (auto& page : tabControlList)
    if (UITabControlBase* p = page.get()) p->Init();
  AppManager* app = AppManager::Instance();
  const bool noBanner = app && app->HasNoBannerItem();
  const bool notch = app && app->isIphoneX;
  if (engine::UIWidget* anchor = ui_anchor.get()) {
    engine::GameObject* root = gameObject();
    // With the banner showing and a notch, the bottom offset is 50 and the top is -100 - 70 =
    // -170; with neither, both are 0.
    anchor->SetAnchor(root, 0, notch ? 50.0f : 0.0f, 0, AnchorTopOffset(noBanner, notch));
    anchor->ResetAndUpdateAnchors();
  }
  if (currentTabMenu == TabMenu::None) SelectTab(TabMenu::Menu);
}

void UIPopupMenu::OnOpenComplete() {
  // The opener sets isTutorial right after the push; by the end of the opening it is known.
  if (isTutorial)
    for (auto& page : tabControlList)
      if (auto* menu = dynamic_cast<UITabControlMenu*>(page.get())) menu->ApplyTutorialLook();
  SetIsCanTouch(true);
}

void UIPopupMenu::SelectTab(TabMenu tab) {
  // Selecting the current tab again is a no-op, so the button colours are reset only on a real
  // change.
  if (tab == currentTabMenu) return;
  currentTabMenu = tab;
  for (auto& button : tabButtonList)
    if (engine::GameObject* b = button.get())
      if (auto* hue = b->GetComponent<HueButtonColor>()) hue->SetCurrentDefaultColor();
}

void UIPopupMenu::OnClickBtnClose() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  // Closed before the message goes out, so a second press is dropped by the check above.
  SetIsCanTouch(false);
  OnMessageParam(UIPopupMsg::Cancel, 0, {});
}

CARDSTEAD_REGISTER(engine::Register<UIPopupMenu>("UIPopupMenu").Inherits<UIPopupBase>());

}  // namespace cardstead
