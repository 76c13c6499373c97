#pragma once
#include <vector>

#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/records_challenge.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// What a challenge game holds, before its deal: its game, win-rate window, difficulty and points,
// and its one-time price in stars. Ok answers Custom with param 1 when stars were paid, 0 when
// the game was free; the opener starts the deal.
class UIPopupChallengeStart : public UIPopupBase {
 public:
  std::vector<engine::Color> textColor;
  engine::Ref<engine::UILabel> pointLabel;
  std::vector<engine::Ref<engine::UILabel>> subjectList;
  engine::Ref<engine::GameObject> btnOkTrans;
  engine::Ref<engine::UILabel> btnOkText, btnOkPrice;
  engine::Ref<engine::UISprite> btnOkIcon;
  // The offered game, owned by the round data.
  CChallengeGameData* challengeGameData = nullptr;

  void SetGameData(CChallengeGameData* game);
  void OnClickBtnOk();
  void OnClickBtnClose();
  void OnClickBtnAds();
  bool OnKeyBack() override;

 protected:
  void OnAwake() override;

 private:
  engine::Color Colour(int i) const;
};

}  // namespace cardstead
