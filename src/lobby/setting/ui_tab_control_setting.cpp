/*
 * Ties the option rows of the settings popup to the player's option record. OnInit finds the nodes
 * and binds the clicks, and Start then shows the stored values, so OnInit must run first. From
 * there a click handler changes the record, redraws its row and calls Save. The three sound rows
 * share SetSound, which also drives the sound manager, while a slider drag edits the record at
 * once but saves only when it ends. The record belongs to the app manager, and with no record the
 * setters leave early or only redraw.
 */
#include "lobby/setting/ui_tab_control_setting.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/main_scene.h"
#include "ui/ui_popup_push.h"
#include "app/popup/ui_popup_jukebox.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "foundation/event_broadcast.h"
#include "online/firebase_message_manager.h"
#include "ui/ui_button_event.h"
#include "ui/child_find.h"

namespace cardstead {
namespace {

using Tab = UIPopupSetting::UITabControlSetting;

// Text key for the game label. The default covers Klondike and any value outside the four games,
// so the label is never left without a key.
const char* GameKey(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::SPIDER: return "spider";
    case GAME_MODE::PYRAMID: return "pyramid";
    case GAME_MODE::FREECELL: return "freecell";
    default: return "klondike";
  }
}

}  // namespace

// The mode's number is the index into game_layout, so it is checked against both ends first. A
// missing record or an index outside the array counts as Right.
TABLE_LAYOUT_POSITION Tab::userGameLayout() const {
  const int i = static_cast<int>(gameMode);
  if (!_userOption || i < 0 || i >= static_cast<int>(_userOption->game_layout.size())) return TABLE_LAYOUT_POSITION::Right;
  return _userOption->game_layout[static_cast<size_t>(i)];
}

// The table side is one choice for all four games.
void Tab::SetuserGameLayout(TABLE_LAYOUT_POSITION value) {
  if (_userOption) _userOption->game_layout.fill(value);
}

AppLanguage Tab::StoredLanguage(const UserOptionData& option) {
  // Compared as a number because an enum loaded from stored data can hold a value that none of its
  // names has. Valid codes run from 0 to kLanguageCount - 1.
  const int code = static_cast<int>(option.language);
  return code >= 0 && code < kLanguageCount ? option.language : AppManager::GetSystemLanguage();
}

void Tab::OnInit() {
  engine::Transform& t = transform();
  _userOption = appManager ? &appManager->UserOption() : nullptr;
  _soundManager = SoundManager::Instance();
  // The handlers keep this Ref and test it on each call, so a click that arrives once the tab is
  // gone does nothing.
  engine::Ref<Tab> self(this);
  // Binds a click by node path. A path that finds no node is skipped, so a layout without that
  // button still loads.
  auto bind = [&](std::string_view path, void (Tab::*handler)()) {
    if (engine::GameObject* go = Node(t, path))
      UIButtonEvent::Get(go)->onClick = [self, handler] {
        if (self) (self.get()->*handler)();
      };
  };
  // Each entry holds a node path, the row member it fills and the handlers of its two icons.
  // Member pointers let one loop wire all three rows.
  const struct {
    const char* path;
    SoundRow Tab::*row;
    void (Tab::*min)();
    void (Tab::*max)();
  } rows[] = {{"ui_scroll_help/ui_subject1/bgm", &Tab::slider_bgm, &Tab::OnClickSoundBGMMute, &Tab::OnClickSoundBGMMax},
              {"ui_scroll_help/ui_subject1/effect", &Tab::slider_effect, &Tab::OnClickSoundEffectMute,
               &Tab::OnClickSoundEffectMax},
              {"ui_scroll_help/ui_subject1/card", &Tab::slider_card, &Tab::OnClickSoundCardMute,
               &Tab::OnClickSoundCardMax}};
  for (const auto& r : rows) {
    const std::string base = r.path;
    (this->*r.row).slider = Child<UISlider>(t, base + "/ui_slider");
    (this->*r.row).mute = Node(t, base + "/mute");
    // The min icon is a toggle: its handler flips the row on and off rather than only silencing
    // it.
    bind(base + "/icon_min", r.min);
    bind(base + "/icon_max", r.max);
  }
  spr_sound_jukeBox = Child<engine::UISprite>(t, "ui_scroll_help/ui_subject1/btn_sound4");
  locale_sound_jukeBox = Child<UILocaleText>(t, "ui_scroll_help/ui_subject1/btn_sound4/Label");
  bind("ui_scroll_help/ui_subject1/btn_sound4", &Tab::OnClickSoundJukeBox);

  locale_game = Child<UILocaleText>(t, "ui_scroll_help/ui_subject2/ui_game/Label");
  bind("ui_scroll_help/ui_subject2/ui_game/btn_left", &Tab::OnClickGameLeft);
  bind("ui_scroll_help/ui_subject2/ui_game/btn_right", &Tab::OnClickGameRight);
  spr_hand_left = Child<engine::UISprite>(t, "ui_scroll_help/ui_subject2/ui_hands/btn_left");
  spr_hand_right = Child<engine::UISprite>(t, "ui_scroll_help/ui_subject2/ui_hands/btn_right");
  bind("ui_scroll_help/ui_subject2/ui_hands/btn_left", &Tab::OnClickHandLeft);
  bind("ui_scroll_help/ui_subject2/ui_hands/btn_right", &Tab::OnClickHandRight);

  ui_language = Child<UILocaleText>(t, "ui_scroll_help/ui_subject3/ui_language/Label");
  bind("ui_scroll_help/ui_subject3/ui_language/btn_left", &Tab::OnClickLanguageLeft);
  bind("ui_scroll_help/ui_subject3/ui_language/btn_right", &Tab::OnClickLanguageRight);

  // The five switches have the same shape: the button's sprite sits on the node itself and its
  // text on a child named Label, as in ui_subject4/btn_push/Label.
  const struct {
    const char* path;
    engine::Ref<engine::UISprite> Tab::*sprite;
    engine::Ref<UILocaleText> Tab::*label;
    void (Tab::*click)();
  } switches[] = {
      {"ui_scroll_help/ui_subject4/btn_push", &Tab::spr_push, &Tab::locale_push, &Tab::OnClickNotification},
      {"ui_scroll_help/ui_subject5/btn_vibrate", &Tab::spr_vibrate, &Tab::locale_vibrate, &Tab::OnClickVibration},
      {"ui_scroll_help/ui_subject6/btn_sleep", &Tab::spr_sleep, &Tab::locale_sleep, &Tab::OnClickSleepMode},
      {"ui_scroll_help/ui_subject7/btn_cardmargin", &Tab::spr_cardmargin, &Tab::locale_cardmargin,
       &Tab::OnClickCardMargin},
      {"ui_scroll_help/ui_subject8/btn_cardroute", &Tab::spr_cardroute, &Tab::locale_cardroute,
       &Tab::OnClickFreecellCardRoute},
  };
  for (const auto& s : switches) {
    this->*s.sprite = Child<engine::UISprite>(t, s.path);
    this->*s.label = Child<UILocaleText>(t, std::string(s.path) + "/Label");
    bind(s.path, s.click);
  }
}

// The rows scroll, so the tab follows the screen by its view's height (set by the popup) rather
// than by spreading or squeezing the rows.
void Tab::Reposition() { UITabControlBase::Reposition(); }

void Tab::Start() {
  if (!_userOption) return;
  // Shown before the handlers are attached, so showing the stored values saves nothing.
  SetSoundBGM(_userOption->bgm, _userOption->bgm_volume);
  SetSoundEffect(_userOption->effect, _userOption->effect_volume);
  SetSoundCard(_userOption->effectCard, _userOption->card_volume);
  engine::Ref<Tab> self(this);
  for (Row row : {Row::Bgm, Row::Effect, Row::Card})
    if (UISlider* slider = RowOf(row).slider.get()) {
      // Handlers are appended, not replaced, so Start must run once per tab. A second run would
      // make every slider move count twice.
      slider->onChange.push_back([self, row] {
        if (self) self->OnSlider(row, false);
      });
      slider->onDragFinished.push_back([self, row] {
        if (self) self->OnSlider(row, true);
      });
    }
  // Opens on the game reported as running, so the side shown first is that game's.
  SetGameMode(UIPopupSetting::RunningGameMode());
  SetLocalNotification(_userOption->isLocalNotiOn);
  SetVibrate(_userOption->vibrate);
  SetCardMargin(_userOption->cardMargin);
  SetFreecellCardRoute(_userOption->showCardRoute);
  SetSleepMode(_userOption->sleep);
}

// Plays the click sound as a side effect when touch is allowed, so call it once per click and
// before the work.
bool Tab::Clickable() {
  if (!CanTouch()) return false;
  if (_soundManager) _soundManager->PlayButtonClick();
  return true;
}

void Tab::Save() {
  // With a popup the change is only flagged on it. Without one the user data is saved right here.
  if (PopupSetting) PopupSetting->SetIsDataChange(true);
  else if (appManager) appManager->UserInfoSave();
}

// --- sound rows ---

Tab::SoundRow& Tab::RowOf(Row row) {
  return row == Row::Bgm ? slider_bgm : row == Row::Effect ? slider_effect : slider_card;
}

// On/off and volume are kept apart, so turning a row off leaves its volume alone. With effects on
// at 0.6, a mute click stores off, keeps 0.6 and draws the slider at 0. The next click passes the
// stored 0.6 back in and the slider returns to it.
void Tab::SetSound(Row row, bool is_enable, float volume, bool save) {
  if (!_userOption) return;
  // Both are references into the record, so the assignments further down write straight to the
  // player's options.
  bool& on = row == Row::Bgm ? _userOption->bgm : row == Row::Effect ? _userOption->effect : _userOption->effectCard;
  float& stored = row == Row::Bgm      ? _userOption->bgm_volume
                  : row == Row::Effect ? _userOption->effect_volume
                                       : _userOption->card_volume;
  SoundRow& ui = RowOf(row);
  // Applies to every caller, Start included: a stored "on" with an empty list opens the jukebox
  // and leaves the record and the row as they were.
  if (row == Row::Bgm && is_enable && (!_userOption->bgmList || _userOption->bgmList->empty())) {
    // Music with nothing to play: the player picks tracks first.
    OnClickSoundJukeBox();
    return;
  }
  const bool wasOn = on;
  const float newVolume = is_enable ? volume : stored;
  // Starts a list only when music goes from off to on, so a volume change does not restart the
  // track. With no main scene the lobby list is used.
  if (row == Row::Bgm && is_enable && _soundManager && !wasOn) {
    MainScene* scene = MainScene::Instance();
    if (!scene || scene->MainFlowState() == MainFlow::Lobby) _soundManager->PlayBgmLobbyList();
    else _soundManager->PlayBgmIngameList();
  }
  if (ui.slider) ui.slider->SetValue(is_enable ? newVolume : 0.0f, false);
  // Values equal to the stored ones cause no save. A change made without saving is remembered in
  // dragPending_ for the end of the drag.
  if (on != is_enable || stored != newVolume) {
    on = is_enable;
    stored = newVolume;
    if (save) Save();
    else dragPending_ = true;
  }
  if (ui.mute) ui.mute->SetActive(!is_enable);
  // Takes no values, so it has to come after the record holds the new ones.
  if (_soundManager) _soundManager->UserSoundSetting();
}

void Tab::SetSoundBGM(bool is_enable, float volume, bool save) { SetSound(Row::Bgm, is_enable, volume, save); }
void Tab::SetSoundEffect(bool is_enable, float volume, bool save) { SetSound(Row::Effect, is_enable, volume, save); }
void Tab::SetSoundCard(bool is_enable, float volume, bool save) { SetSound(Row::Card, is_enable, volume, save); }

void Tab::OnSlider(Row row, bool drag_end) {
  UISlider* slider = RowOf(row).slider.get();
  if (!slider || !_userOption) return;
  if (!drag_end) {
    const float v = slider->value();
    // Zero counts as off, and SetSound then ignores the passed volume. Dragging from 0.6 past 0.1
    // down to 0 therefore leaves 0.1 stored, and that is what the next unmute brings back.
    SetSound(row, v > 0, v, false);
    return;
  }
  // Letting go without having changed anything saves nothing.
  if (dragPending_) {
    dragPending_ = false;
    Save();
  }
}

void Tab::OnChangeBgmSliderValue(bool drag_end) { OnSlider(Row::Bgm, drag_end); }
void Tab::OnChangeEffectSliderValue(bool drag_end) { OnSlider(Row::Effect, drag_end); }
void Tab::OnChangeCardSliderValue(bool drag_end) { OnSlider(Row::Card, drag_end); }

void Tab::OnClickSoundBGMMute() {
  // Passes the stored volume along, so switching on restores the level from before the mute.
  if (Clickable() && _userOption) SetSoundBGM(!_userOption->bgm, _userOption->bgm_volume);
}
void Tab::OnClickSoundEffectMute() {
  if (Clickable() && _userOption) SetSoundEffect(!_userOption->effect, _userOption->effect_volume);
}
void Tab::OnClickSoundCardMute() {
  if (Clickable() && _userOption) SetSoundCard(!_userOption->effectCard, _userOption->card_volume);
}

void Tab::OnClickSoundBGMMax() {
  // Tested before the sound, so a row already at full stays silent. A muted row stored at 1 still
  // gets through, because its slider stands at 0.
  if (!CanTouch() || (slider_bgm.slider && slider_bgm.slider->value() >= 1)) return;
  if (_soundManager) _soundManager->PlayButtonClick();
  SetSoundBGM(true, 1);
}
void Tab::OnClickSoundEffectMax() {
  if (!CanTouch() || (slider_effect.slider && slider_effect.slider->value() >= 1)) return;
  if (_soundManager) _soundManager->PlayButtonClick();
  SetSoundEffect(true, 1);
}
void Tab::OnClickSoundCardMax() {
  if (!CanTouch() || (slider_card.slider && slider_card.slider->value() >= 1)) return;
  if (_soundManager) _soundManager->PlayButtonClick();
  SetSoundCard(true, 1);
}

void Tab::OnClickSoundJukeBox() {
  // One jukebox at a time: the flag stays set until the popup closes.
  if (_show_jukebox) return;
  _show_jukebox = true;
  auto* jukebox = PushAppPopup<UIPopupJukeBox>("ui_popup_jukebox");
  if (!jukebox) {
    // Without this reset a failed push would leave the button dead for the life of the tab.
    _show_jukebox = false;
    return;
  }
  engine::Ref<Tab> self(this);
  jukebox->onPopupMessage = [self](UIPopupBase* closed) {
    // Popped before the tab is tested, so the jukebox closes even when the tab has gone.
    UIPopupBase::Pop(closed);
    if (!self) return;
    // Must run while the flag is still set. If music is on and the list is still empty, SetSound
    // asks for the jukebox again, and the set flag stops it from reopening at once.
    if (self->_userOption) self->SetSoundBGM(self->_userOption->bgm, self->_userOption->bgm_volume);
    self->_show_jukebox = false;
  };
}

// --- table side ---

void Tab::SetGameMode(GAME_MODE mode) {
  // Turns any value into one of the four games: NONE becomes FreeCell and anything else unknown
  // becomes Klondike. The click handlers rely on this when they step past an end.
  switch (mode) {
    case GAME_MODE::SPIDER:
    case GAME_MODE::PYRAMID:
    case GAME_MODE::FREECELL: gameMode = mode; break;
    case GAME_MODE::NONE: gameMode = GAME_MODE::FREECELL; break;
    default: gameMode = GAME_MODE::KLONDIKE; break;
  }
  if (locale_game) locale_game->SetFindKey(GameKey(gameMode));
  // Comes after gameMode is set, since the side is looked up by it. The setter then copies that
  // side to all the games.
  SetTableLayoutPosition(userGameLayout());
}

void Tab::SetTableLayoutPosition(TABLE_LAYOUT_POSITION position) {
  // Changes the record but does not save, so the click handlers call Save themselves. Any side
  // other than Left lights the right hand.
  SetuserGameLayout(position);
  UIPopupSetting::SetSpriteEnable(spr_hand_left.get(), position == TABLE_LAYOUT_POSITION::Left);
  UIPopupSetting::SetSpriteEnable(spr_hand_right.get(), position != TABLE_LAYOUT_POSITION::Left);
}

void Tab::OnClickGameLeft() {
  if (!Clickable()) return;
  // Klondike below the first game wraps to FreeCell.
  SetGameMode(gameMode == GAME_MODE::KLONDIKE ? GAME_MODE::FREECELL : static_cast<GAME_MODE>(static_cast<int>(gameMode) - 1));
  Save();
}

void Tab::OnClickGameRight() {
  if (!Clickable()) return;
  // Adds one without a range check and leaves a number past the last game to SetGameMode.
  SetGameMode(static_cast<GAME_MODE>(static_cast<int>(gameMode) + 1));
  Save();
}

void Tab::OnClickHandLeft() {
  if (!Clickable()) return;
  SetTableLayoutPosition(TABLE_LAYOUT_POSITION::Left);
  Save();
}

void Tab::OnClickHandRight() {
  if (!Clickable()) return;
  SetTableLayoutPosition(TABLE_LAYOUT_POSITION::Right);
  Save();
}

// --- language ---

void Tab::SetLanguageLoop(int step) {
  if (!_userOption) return;
  // Steps from the language in effect, so an invalid stored code starts from the device's
  // language. From 0 a step of -1 gives -1 and wraps to the last one, and from the last a step of
  // 1 wraps to 0.
  int next = static_cast<int>(StoredLanguage(*_userOption)) + step;
  if (next < 0) next = kLanguageCount - 1;
  if (next >= kLanguageCount) next = 0;
  SetLanguage(static_cast<AppLanguage>(next));
}

void Tab::SetLanguage(AppLanguage appLanguage) {
  if (!_userOption) return;
  // The record and the running app are both switched before the save and the broadcast, so
  // listeners run with the new language in place.
  _userOption->SetLanguage(appLanguage);
  AppManager::SetLanguage(appLanguage);
  Save();
  EventBroadcast::Execute<IUIEventHandler>([](IUIEventHandler& h) { h.RefreshItemCount(); });
}

void Tab::OnClickLanguageLeft() {
  if (Clickable()) SetLanguageLoop(-1);
}
void Tab::OnClickLanguageRight() {
  if (Clickable()) SetLanguageLoop(1);
}

// --- switches ---

void Tab::ShowSwitch(engine::UISprite* sprite, UILocaleText* label, bool on, const char* onKey, const char* offKey) {
  // Display only: the record is not touched here, which lets Start use the same setters to show
  // stored values.
  UIPopupSetting::SetSpriteEnable(sprite, on);
  if (label) label->SetFindKey(on ? onKey : offKey);
}

void Tab::SetLocalNotification(bool push_on) {
  ShowSwitch(spr_push.get(), locale_push.get(), push_on, "notificaton_on", "notificaton_off");
}
void Tab::SetVibrate(bool vibrate_on) {
  ShowSwitch(spr_vibrate.get(), locale_vibrate.get(), vibrate_on, "vibration_on", "vibration_off");
}
void Tab::SetSleepMode(bool is_on) {
  ShowSwitch(spr_sleep.get(), locale_sleep.get(), is_on, "sleepmode_on", "sleepmode_off");
}
void Tab::SetCardMargin(bool is_on) {
  ShowSwitch(spr_cardmargin.get(), locale_cardmargin.get(), is_on, "cardmargin_on", "cardmargin_off");
}
void Tab::SetFreecellCardRoute(bool view_on) {
  ShowSwitch(spr_cardroute.get(), locale_cardroute.get(), view_on, "cardroute_on", "cardroute_off");
}

void Tab::OnClickNotification() {
  if (!Clickable() || !_userOption) return;
  // The record is flipped first, and the row is then drawn from it, so the two cannot disagree.
  // The other switch handlers follow the same order.
  _userOption->isLocalNotiOn = !_userOption->isLocalNotiOn;
  SetLocalNotification(_userOption->isLocalNotiOn);
  Save();
  // Passes the choice on to the messaging service at once. With no manager the choice is still
  // kept in the record.
  if (auto* push = FirebaseMessageManager::Instance()) push->SetEnableNotification(_userOption->isLocalNotiOn);
}

void Tab::OnClickVibration() {
  if (!Clickable() || !_userOption) return;
  _userOption->vibrate = !_userOption->vibrate;
  SetVibrate(_userOption->vibrate);
  Save();
}

void Tab::OnClickSleepMode() {
  if (!Clickable() || !_userOption) return;
  _userOption->sleep = !_userOption->sleep;
  SetSleepMode(_userOption->sleep);
  Save();
  // The screen's sleep behaviour follows right away, not only from the next launch.
  AppManager::SetScreenSleepMode(_userOption->sleep);
}

void Tab::OnClickCardMargin() {
  if (!Clickable() || !_userOption) return;
  _userOption->cardMargin = !_userOption->cardMargin;
  SetCardMargin(_userOption->cardMargin);
  Save();
}

void Tab::OnClickFreecellCardRoute() {
  if (!Clickable() || !_userOption) return;
  _userOption->showCardRoute = !_userOption->showCardRoute;
  SetFreecellCardRoute(_userOption->showCardRoute);
  Save();
}

// The name is a plain string, so renaming the class does not change it, and whatever looks the tab
// up by this name depends on it.
CARDSTEAD_REGISTER(engine::Register<UIPopupSetting::UITabControlSetting>("UITabControlSetting"));

}  // namespace cardstead
