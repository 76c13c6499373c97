#pragma once
#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/game_enums.h"
#include "foundation/user_system_data.h"
#include "lobby/setting/ui_popup_setting.h"
#include "lobby/setting/ui_slider.h"
#include "ui/ui_locale_text.h"

namespace cardstead {

class SoundManager;

// The player's options: sound rows, music list, table side, language and the five switches.
class UIPopupSetting::UITabControlSetting : public UIPopupSetting::UITabControlBase {
 public:
  // One sound row: its slider, the mark shown while off, and the record fields it edits.
  struct SoundRow {
    engine::Ref<UISlider> slider;
    engine::Ref<engine::GameObject> mute;
  };

  SoundRow slider_bgm, slider_effect, slider_card;
  engine::Ref<engine::UISprite> spr_sound_jukeBox;
  engine::Ref<UILocaleText> locale_sound_jukeBox;
  GAME_MODE gameMode = GAME_MODE::KLONDIKE;
  engine::Ref<UILocaleText> locale_game;
  engine::Ref<engine::UISprite> spr_hand_left, spr_hand_right;
  engine::Ref<UILocaleText> ui_language;
  engine::Ref<engine::UISprite> spr_push, spr_vibrate, spr_sleep, spr_cardmargin, spr_cardroute;
  engine::Ref<UILocaleText> locale_push, locale_vibrate, locale_sleep, locale_cardmargin, locale_cardroute;
  UserOptionData* _userOption = nullptr;
  SoundManager* _soundManager = nullptr;
  bool _show_jukebox = false;

  TABLE_LAYOUT_POSITION userGameLayout() const;
  void SetuserGameLayout(TABLE_LAYOUT_POSITION value);

  void OnInit() override;
  void Reposition() override;

  void OnClickSoundBGMMute();
  void OnClickSoundEffectMute();
  void OnClickSoundCardMute();
  void OnClickSoundBGMMax();
  void OnClickSoundEffectMax();
  void OnClickSoundCardMax();
  // A slider moved (`drag_end` false) or was let go (true): only the end of a drag saves.
  void OnChangeBgmSliderValue(bool drag_end);
  void OnChangeEffectSliderValue(bool drag_end);
  void OnChangeCardSliderValue(bool drag_end);
  void OnClickSoundJukeBox();
  void OnClickGameLeft();
  void OnClickGameRight();
  void OnClickHandLeft();
  void OnClickHandRight();
  void OnClickLanguageLeft();
  void OnClickLanguageRight();
  void OnClickNotification();
  void OnClickVibration();
  void OnClickSleepMode();
  void OnClickCardMargin();
  void OnClickFreecellCardRoute();

  // With `save` false the record and the mixers change but nothing is written (a drag under way).
  void SetSoundBGM(bool is_enable, float volume, bool save = true);
  void SetSoundEffect(bool is_enable, float volume, bool save = true);
  void SetSoundCard(bool is_enable, float volume, bool save = true);
  void SetGameMode(GAME_MODE mode);
  void SetTableLayoutPosition(TABLE_LAYOUT_POSITION position);
  void SetLanguageLoop(int step);
  void SetLanguage(AppLanguage appLanguage);
  void SetLocalNotification(bool push_on);
  void SetVibrate(bool vibrate_on);
  void SetSleepMode(bool is_on);
  void SetCardMargin(bool is_on);
  void SetFreecellCardRoute(bool view_on);

  // The record's language, or the device's when the stored number is no language.
  static AppLanguage StoredLanguage(const UserOptionData& option);

 protected:
  void Start() override;

 private:
  enum class Row { Bgm, Effect, Card };
  SoundRow& RowOf(Row row);
  void SetSound(Row row, bool is_enable, float volume, bool save);
  void OnSlider(Row row, bool drag_end);
  void ShowSwitch(engine::UISprite* sprite, UILocaleText* label, bool on, const char* onKey, const char* offKey);
  void Save();
  bool Clickable();

  // A drag changed the record without saving; its end saves once.
  bool dragPending_ = false;
};

}  // namespace cardstead
