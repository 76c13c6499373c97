#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/farm_table_rows.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// One farm quest step: just built (grants its stars as it is set up, flies them on OK) or the
// construction the coins are filling now (its progress in coins). Openers push it by name and
// call SetBuildData at once.
class UIPopupFarmBuild : public UIPopupBase {
 public:
  // The flight's icons: one per this many stars.
  static constexpr int kStarsPerIcon = 5;
  static constexpr float kCloseDelay = 0.3f;

  // A null step leaves the popup in its mode's look with no texts.
  void SetBuildData(const ExportFarmStep* farm_step, bool isComplete);
  void OnClickBtnOK();
  void OnClickBackgroundPopup() override;
  bool OnKeyBack() override;
  engine::Routine WaitDelayRoutine(float delay, std::function<void()> onComplete);
  // The steps that open an animal farm put its feed into the delivery rewards.
  static void FarmZooCheck(int32_t id);

  std::optional<ExportFarmStep> farmStepData;
  bool _isComplete = false;
  bool _isRewardExist = false;
  engine::Ref<engine::GameObject> build_object;
  std::array<engine::Color, 2> _titleColor{engine::Color{0.898f, 0.745f, 0.156f, 1.0f},
                                           engine::Color{0.733f, 0.709f, 0.619f, 1.0f}};

  engine::Ref<engine::UILabel> ui_title, ui_index, ui_subject, ui_name, ui_info, ui_rewardCount, btnLabel,
      progressLabel, ui_price;
  engine::Ref<engine::GameObject> fx_reward, ui_content, ui_icon, ui_rewardBg, btn_ok, ui_bg, progressObj;
  engine::Ref<engine::UISprite> rewardStar, buildIcon, progressBar, progressCheck;
  std::array<engine::Ref<engine::UISprite>, 4> ribbonCorners;  // lefttop, righttop, leftbot, rightbot
  std::array<engine::Ref<engine::UISprite>, 4> ribbonDecos;    // deco1 .. deco4
  std::array<engine::Ref<engine::UISprite>, 2> bottomCorners;  // leftbot, rightbot

 private:
  void Init();
  void DressForMode();
  void ShowProgress(const ExportFarmStep& step);
  void Grant(const ExportFarmStep& step);
  bool inited_ = false;
};

}  // namespace cardstead
