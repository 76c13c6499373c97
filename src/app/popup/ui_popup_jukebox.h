#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "app/sound/sound_enums.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/table_rows.h"
#include "ui/cui_list_view.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class UIPopupJukeBox;

// One track of the jukebox list: its kind icons, numbered title, select and play buttons.
class CBgm : public engine::Component {
 public:
  static constexpr engine::Color kSelected{67 / 255.0f, 104 / 255.0f, 120 / 255.0f, 1};
  static constexpr engine::Color kGrey{164 / 255.0f, 164 / 255.0f, 164 / 255.0f, 1};
  static constexpr engine::Color kPlaying{237 / 255.0f, 184 / 255.0f, 21 / 255.0f, 1};

  void Init(int index, const ExportBgmList& bgmData, std::function<void()> onClick, UIPopupJukeBox* popupJukeBox);
  void SelectCheck();
  void SetPlayIcon(bool isPlay);
  void OnClickSelect();
  void OnClickPlay();

  ExportBgmList data;
  std::function<void()> _onClick;
  engine::Ref<UIPopupJukeBox> _popupJukeBox;
  engine::Ref<engine::GameObject> lobbyIcon, gameIcon, dot, selectBtn, playBtn;
  engine::Ref<engine::UILabel> title, selectLabel;

 protected:
  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

// Chooses which tracks the playlists may play and previews one track at a time.
class UIPopupJukeBox : public UIPopupBase {
 public:
  static constexpr engine::Color kCheckOn{118 / 255.0f, 153 / 255.0f, 134 / 255.0f, 1};
  static constexpr engine::Color kCheckOff{164 / 255.0f, 164 / 255.0f, 164 / 255.0f, 1};
  static constexpr engine::Vector3 kKnobOn{12, 0, 0};
  static constexpr engine::Vector3 kKnobOff{-12, 0, 0};

  void SetCurrentPreListening(BGM bgm);
  void StopPreListening();
  void CheckSprCheck();
  void OnClickCheck();
  void OnClickOk();
  bool OnKeyBack() override;
  void OnClickBackgroundPopup() override;
  // Whether the selection counts as complete: as many ids as rows (ids without a row count too).
  bool AllSelected() const;
  // Every visible item re-reads its state.
  void RefreshItems();

  std::vector<ExportBgmList> _bgmData;
  std::unique_ptr<CUIListView> _list;
  engine::Ref<engine::UISprite> checkBg, checkFore;
  BGM currentPreListening = BGM::MAIN_THEME;
  bool _isPreListening = false;
  engine::RoutineHandle checkMove;

 protected:
  void OnAwake() override;
  void OnDestoryPopup() override;

 private:
  bool Close();
  engine::Routine CheckMoveProc(bool isOn);
};

}  // namespace cardstead
