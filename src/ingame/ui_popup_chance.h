#pragma once
#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "foundation/game_enums.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The chance offer at the start of a deal ("ui_popup_chancemode"): pay stars or watch an ad to play
// the deal in chance mode (Ok), or decline (Cancel). Nothing opens it while the remote check says no.
class UIPopupChance : public UIPopupBase {
 public:
  // The shop's focus item for stars.
  static constexpr int kShopFocusStars = 1;

  void OnClickStar();
  void OnClickOk();
  void OnClickNo();
  bool OnKeyBack() override;
  void RefreshMyStar();
  // By game mode: the title and text keys, the analytics currency and ad event names.
  static int ModeIndex(GAME_MODE mode);
  static std::string TitleKey(GAME_MODE mode);
  static std::string ContentKey(GAME_MODE mode);
  static std::string CurrencyName(GAME_MODE mode);
  static std::string AdEventName(GAME_MODE mode);

  engine::Ref<engine::GameObject> _okBtn, _starBtn, _closeBtn;
  engine::Ref<engine::UILabel> _priceLabel, _starBtnLabel, _okBtnLabel, _myStarLabel, _title, _contents;
  std::array<engine::Ref<engine::GameObject>, 4> _pictures;
  GAME_MODE _gameMode = GAME_MODE::KLONDIKE;

 protected:
  void OnAwake() override;

 private:
  int Price() const;
};

}  // namespace cardstead
