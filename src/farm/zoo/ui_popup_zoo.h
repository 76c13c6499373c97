#pragma once
#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/records_zoo.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The tab an animal farm's popup opens on.
enum class ZOO_STATE : int32_t { NONE = -1, ADOPT = 0, FEEDING = 1, MANAGE = 2 };

class UIPopupZoo;

// One page of the animal farm popup.
class UIZooTab : public engine::Component {
 public:
  virtual void SetData(ZooData* data, UIPopupZoo* menu) {
    curZooData = data;
    mainMenu = menu;
    SetComponent();
  }
  virtual void SetComponent() {}
  virtual void Refresh() {}

  ZooData* curZooData = nullptr;
  engine::Ref<UIPopupZoo> mainMenu;
  engine::Transform& trans() { return transform(); }
};

// "ui_popup_zoo": a farm's Adopt, Feeding and Manage pages side by side, switched by the tabs at
// the bottom. Adoption closes it with 1, growing up with the adult's id + 1000, for the opener to
// play on the enclosure.
class UIPopupZoo : public UIPopupBase {
 public:
  static constexpr int kResultAdopt = 1;
  static constexpr int kResultGrownBase = 1000;
  static constexpr float kTopBannerShift = 100, kPanelBannerShift = 80, kNotchShift = 80;
  static constexpr float kOpenDelay = 0.3f;

  void SetData(AnimalType type);
  void ChangeState(ZOO_STATE state);
  void ChangeTabAdopt() { ChangeTab(ZOO_STATE::ADOPT); }
  void ChangeTabFeeding() { ChangeTab(ZOO_STATE::FEEDING); }
  void ChangeTabManage() { ChangeTab(ZOO_STATE::MANAGE); }
  void OnClickTouchBack();
  bool OnKeyBack() override;
  // The pages lock the popup while they fly things.
  void Lock(bool locked) { SetIsCanTouch(!locked); }
  // Closes with a result for the opener.
  void CloseWith(int result);
  UIZooTab* Tab(ZOO_STATE state) const;
  engine::Transform* RootTr() const;
  bool IsOpeningDone() const { return opened; }

  ZooData* curZooData = nullptr;
  AnimalType CurAnimalType = AnimalType::NONE;
  ZOO_STATE OpeningState = ZOO_STATE::NONE;
  ZOO_STATE curState = ZOO_STATE::NONE;
  std::array<engine::Ref<engine::GameObject>, 3> tabBtns;
  std::array<engine::Ref<engine::UILabel>, 3> tabNames;
  std::array<engine::Ref<engine::UISprite>, 3> tabSprites;
  std::array<bool, 3> tabEnable{};
  std::array<engine::Color, 3> tabNameColor{};
  std::array<engine::Tween, 3> tabTweens;
  std::array<engine::Ref<UIZooTab>, 3> tabMenus;
  engine::Ref<engine::GameObject> scroll;
  engine::Ref<engine::GameObject> top;
  engine::Ref<engine::GameObject> bot;
  engine::Ref<engine::UIWidget> panel;
  engine::Tween scrollTween;
  float tabOriginY = 0;
  float pageWidth = 0;
  bool isInit = false;
  bool opened = false;
  static inline const engine::Color kDisabledTab{0.6274f, 0.6274f, 0.6274f, 1};
  static inline const engine::Color kSelectedTabName{1, 0.8352f, 0, 1};

 private:
  void ChangeTab(ZOO_STATE state);
  void OnClickHelp();
  engine::Routine OpenRoutine();
};

}  // namespace cardstead
