#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/card_table_rows.h"
#include "foundation/unlock_item_info.h"
#include "ui/ui_popup_base.h"

namespace engine {
class UILabel;
class UIScrollView;
}  // namespace engine

namespace cardstead {

class CUIListView;
class UnlockItem;

// "ui_popup_unlocknoti": newly available or given looks as large pictures in a centring list,
// with the centred one's name and unlock condition, and a way to the card shop at it.
class UIPopupUnlockNoti : public UIPopupBase {
 public:
  UIPopupUnlockNoti();
  ~UIPopupUnlockNoti() override;

  std::vector<UnlockItemInfo> itemList;
  UnlockItemInfo currentSelectItem;
  engine::Ref<UnlockItem> lastCentred;
  int scaleUpIndex = 0;
  int currentUpIndex = 0;

  // Called by the opener right after pushing; every look is marked announced here. An empty
  // list closes the notice at once.
  void Init(std::vector<UnlockItemInfo> data);
  void OnCenter(UnlockItemInfo item);
  static std::string GetCardUnlockText(const ExportCardProperty& property);
  static std::string GetTableUnlockText(const ExportTableProperty& property);
  // Name and condition of a look, as the labels show them.
  static std::string NameOf(UnlockItemInfo item);
  static std::string UnlockTextOf(UnlockItemInfo item);

  void OnClickGo();
  void OnClickClose();
  // Go and Close answer once the opening has shown every cell.
  bool IsOpened() const { return opened_; }
  CUIListView* list() const { return list_.get(); }
  engine::UIScrollView* scrollView() const { return scrollView_.get(); }
  engine::UILabel* nameLabel() const { return name_.get(); }
  engine::UILabel* unlockLabel() const { return unlock_.get(); }

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnOpenComplete() override;
  bool OnKeyBack() override;

 private:
  engine::Routine Opening();
  engine::Routine CloseEmpty();
  void SetLabelsAlpha(float a);
  void ShowButtons(bool on);
  bool Touchable() const { return opened_ && IsCanTouch(); }

  std::unique_ptr<CUIListView> list_;
  engine::Ref<engine::UIScrollView> scrollView_;
  engine::Ref<engine::UILabel> name_, unlock_;
  engine::Ref<engine::GameObject> go_, close_;
  bool opened_ = false;
  bool closing_ = false;
};

}  // namespace cardstead
