#pragma once
#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/farm_table_rows.h"
#include "foundation/user_item_data.h"

namespace cardstead {

// One row of the quest list: a built step with its preview, the step being built with its coins
// against the cost, a locked step with its quest giver, or the closing row announcing more.
class UIMissionObj : public engine::Component {
 public:
  static constexpr const char* construcName = "obj_00_construction";

  engine::Ref<engine::GameObject> missionObj, nativeObj, updateObj;
  engine::Ref<engine::UILabel> titleLabel, contentLabel, messageLabel, priceLabel, numberLabel, progressLabel;
  engine::Ref<engine::GameObject> iconObj, lockObj, priceObj, coinObj, skinIconRoot;
  engine::Ref<engine::UISprite> progressSpr, constructSpr;

  std::optional<ExportFarmStep> _missionData;
  std::function<void(const ExportFarmStep&)> _onClickCompleteObj;
  engine::Ref<engine::GameObject> resourceObj;

  void Init(const ExportFarmStep& data, const UserItemData& userItem, bool isHalfColor, int index,
            std::function<void(const ExportFarmStep&)> onClickCompleteObj);
  static std::string GetPrice(int64_t current, int64_t dest);
  bool CheckMissionActive() const;
  bool CheckMissionComplete() const;
  void ShowSkinIcon(bool is_show);
  void OnClickCompleteObj();
  // Shown skin icons, in order.
  std::vector<engine::UISprite*> ShownSkinIcons() const;

 protected:
  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

}  // namespace cardstead
