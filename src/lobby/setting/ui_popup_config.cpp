/*
 * Lets the player switch four game options from one small popup. OnAwake ties the buttons to their
 * handlers by child name and then shows the current values. A handler changes the app's option
 * data, saves the user info and redraws the label from that data, so the label follows the stored
 * value and not the click. Without an app manager the option handlers do nothing.
 */
#include "lobby/setting/ui_popup_config.h"

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "ui/ui_button_event.h"

namespace cardstead {
namespace {

// Points into the app's own option data, so a handler's write is already in place when SaveRecord
// runs. Null when there is no app manager, which callers must check.
UserOptionData* Option() {
  AppManager* app = AppManager::Instance();
  return app ? &app->UserOption() : nullptr;
}

void SaveRecord() {
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
}

}  // namespace

void UIPopupConfig::OnAwake() {
  engine::Transform& t = transform();
  engine::Ref<UIPopupConfig> self(this);
  // Binds one button: stores its object, its "Label" child if the caller wants one, and the member
  // function to call on a click. A missing child leaves the button null and unbound, while the
  // others still work.
  auto find = [&](const char* name, engine::Ref<engine::GameObject>& button, engine::Ref<engine::UILabel>* label,
                  void (UIPopupConfig::*click)()) {
    engine::Transform* found = t.Find(name);
    button = found ? found->gameObject() : nullptr;
    if (!button) return;
    if (label)
      if (engine::Transform* l = found->Find("Label")) *label = l->gameObject()->GetComponent<engine::UILabel>();
    // The handler holds a Ref and tests it, so a click after the popup is gone does not reach a
    // dead object.
    UIButtonEvent::Get(button.get())->onClick = [self, click] {
      if (self) (self.get()->*click)();
    };
  };
  find("Draw", _drawOptionBtn, &_drawLabel, &UIPopupConfig::OnClickDraw);
  find("Spider", _spiderOptionBtn, &_spiderLabel, &UIPopupConfig::OnClickSpider);
  find("Bgm", _bgmBtn, &_bgmLabel, &UIPopupConfig::OnClickBgm);
  find("Effect", _effectBtn, &_effectLabel, &UIPopupConfig::OnClickEffect);
  // The exit button has no text to refresh, hence the null label.
  find("Exit", _Exit, nullptr, &UIPopupConfig::OnClickClose);
  // The refreshers write only to labels that were found, so they come after the binding.
  RefreshLabels();
  RefreshSpiderLabels();
  RefreshBgm();
}

void UIPopupConfig::OnClickDraw() {
  UserOptionData* option = Option();
  if (!option) return;
  // The else matters: two separate ifs would turn One into Three and straight back. A value that
  // is neither stays as it is.
  if (option->game_mode == KLONDIKE_DRAW_MODE::One) option->game_mode = KLONDIKE_DRAW_MODE::Three;
  else if (option->game_mode == KLONDIKE_DRAW_MODE::Three) option->game_mode = KLONDIKE_DRAW_MODE::One;
  SaveRecord();
  RefreshLabels();
}

void UIPopupConfig::OnClickSpider() {
  UserOptionData* option = Option();
  if (!option) return;
  // Same two-way switch as the Klondike draw, between one and two suits.
  if (option->spider_game_mode == SPIDER_DRAW_MODE::One) option->spider_game_mode = SPIDER_DRAW_MODE::Two;
  else if (option->spider_game_mode == SPIDER_DRAW_MODE::Two) option->spider_game_mode = SPIDER_DRAW_MODE::One;
  SaveRecord();
  RefreshSpiderLabels();
}

void UIPopupConfig::OnClickBgm() {
  UserOptionData* option = Option();
  if (!option) return;
  option->bgm = !option->bgm;
  // The mixer takes the new on/off value at once, so the change is heard without reopening
  // anything.
  if (auto* sound = SoundManager::Instance()) sound->SetVolume(AUDIO_MIXER::BGM, option->bgm);
  SaveRecord();
  RefreshBgm();
}

void UIPopupConfig::OnClickEffect() {
  UserOptionData* option = Option();
  if (!option) return;
  option->effect = !option->effect;
  if (auto* sound = SoundManager::Instance()) sound->SetVolume(AUDIO_MIXER::EFFECT, option->effect);
  SaveRecord();
  // RefreshBgm redraws the effect label as well as the music label.
  RefreshBgm();
}

void UIPopupConfig::OnClickClose() { OnPopupCancel(); }

bool UIPopupConfig::OnKeyBack() {
  OnPopupCancel();
  return isKeyBackUsed;
}

// A draw mode that is neither value keeps its label.
void UIPopupConfig::RefreshLabels() {
  const UserOptionData* option = Option();
  if (!option || !_drawLabel) return;
  if (option->game_mode == KLONDIKE_DRAW_MODE::One) _drawLabel->SetText("1-card");
  else if (option->game_mode == KLONDIKE_DRAW_MODE::Three) _drawLabel->SetText("3-card");
}

void UIPopupConfig::RefreshSpiderLabels() {
  const UserOptionData* option = Option();
  if (!option || !_spiderLabel) return;
  if (option->spider_game_mode == SPIDER_DRAW_MODE::One) _spiderLabel->SetText("1-suite");
  else if (option->spider_game_mode == SPIDER_DRAW_MODE::Two) _spiderLabel->SetText("2-suite");
}

void UIPopupConfig::RefreshBgm() {
  const UserOptionData* option = Option();
  if (!option) return;
  if (_bgmLabel) _bgmLabel->SetText(option->bgm ? "BGM On" : "BGM Off");
  if (_effectLabel) _effectLabel->SetText(option->effect ? "Effect On" : "Effect Off");
}

CARDSTEAD_REGISTER(engine::Register<UIPopupConfig>("UIPopupConfig").Inherits<UIPopupBase>());

}  // namespace cardstead
