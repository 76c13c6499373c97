#pragma once
#include <memory>
#include <vector>

#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/feature_table_rows.h"
#include "ui/cui_list_view.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// Every achievement level's reward, numbered by position ("ui_popup_achieve_reward_list").
class UIPopupAchieveRewardList : public UIPopupBase {
 public:
  // One row: the level number, the reward's icon or picture and its name.
  class UIAchieveLevelRewardItem : public engine::Component {
   public:
    engine::Ref<engine::UISprite> bg, item;
    engine::Ref<engine::UILabel> value, nameLabel;
    engine::Ref<engine::UIWidget> lv, cardTex;
    engine::Ref<engine::GameObject> art;

    void SetData(const ExportAchieveReward& row, int index);

   private:
    void Find();
    bool found_ = false;
  };

  std::vector<ExportAchieveReward>* rewardList = nullptr;  // the loaded table itself
  engine::Ref<engine::UIScrollView> scroll;
  std::unique_ptr<CUIListView> listView;

  void OnAwake() override;
  void OnStart() override;
  void OnPopupCancel() override;

 protected:
  void OnDestroy() override;
};

}  // namespace cardstead
