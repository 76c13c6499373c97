#pragma once
#include <array>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_sprite.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The festival-season summary, shown once per summary version; it leads to the shops and the
// challenge.
class UIPopupAppSummary : public UIPopupBase {
 public:
  static constexpr int32_t SUMMARY_VERSION = 49;
  static constexpr int kCollectionStars = 50;

  // Whether the lobby shows the summary now: not shown for this version yet, during the festival.
  static bool IsAppSummaryShow();

  void OnClickClose();
  // Package 1, item 2, card 3: closes with Custom and opens the matching shop once closed.
  void OnClickShop(int32_t param);
  void OnClickChallenge();
  void OnClickGo();
  void OnClickCollection();
  void OnCloseComplete() override;
  engine::Routine FadeUpPanel(engine::GameObject* panel);

 protected:
  void OnAwake() override;

 private:
  engine::Routine CollectionProc();
  bool collecting_ = false;
};

// The summary tour: three pages pointing at the lobby's mission and farm buttons; closing it on
// the last page pays 100 stars.
class UIPopupAppSummaryMission : public UIPopupBase {
 public:
  static constexpr int kPages = 3;
  static constexpr int kRewardStars = 100;

  void OnClickNext();
  void OnClickDirect();

  int32_t curPage = 0;
  float pageWidth = 0;
  std::array<engine::Ref<engine::GameObject>, kPages> contentList;
  std::array<engine::Ref<engine::UISprite>, kPages> dots;
  engine::Ref<engine::GameObject> finger, btn_next, btn_direct, scroll;
  bool rewarded = false;

 protected:
  void OnAwake() override;
  void OnOpenComplete() override;

 private:
  void PointAtPage();
  void Recolour();
  engine::Routine CloseProc();
};

}  // namespace cardstead
