#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "farm/collection/ui_collection_base.h"
#include "foundation/collect_book.h"
#include "ui/hue_button_color.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class UICollectionBuilding;
class UICollectionPets;
class UICollectPetItem;

// "ui_popup_collection": the collection book. Its Building tab sells season buildings and skins,
// its Pets tab the collectable pets; a purchase closes the book with Custom, and the close hands
// what was bought to the farm.
class UIPopupCollection : public UIPopupBase {
 public:
  enum class TabMenu : int32_t { None = -1, Building = 0, Pets = 1 };
  static constexpr float kTabGap = 720, kTabSlide = 0.25f;
  static constexpr const char* kSkinTutoKey = "col_skin_tuto";

  void OnAwake() override;
  void OnPopupInit() override;
  void OnStart() override;
  void OnOpenComplete() override;
  void OnCloseComplete() override;
  bool OnKeyBack() override;

  void SetPetTutorial(bool enable, std::function<void()> onOpenComplete);
  void OpenSelectSeasonBuilding(int season, int id);
  UICollectPetItem* GetItemById(int id);
  void OnBuyObjectItem(const ExportCollectObject& entry);
  void OnBuyPetItem(const ExportFarmPets& pet);
  void RefreshItemCount();
  void SetTabMenuChange(TabMenu menu, bool instant);

  void OnClickTab01();
  void OnClickTab02();
  void OnClickHelp();
  void OnClickClose();

  UICollectionBuilding* BuildingTab() const;
  UICollectionPets* PetsTab() const;

  TabMenu currentTabMenu = TabMenu::None;
  int CurrentSeasonEvent = -1;
  std::optional<ExportCollectObject> BuyCollectObject;
  std::optional<ExportFarmPets> BuyCollectPet;
  bool isPetTutorial = false;
  std::function<void()> openComp;
  std::array<engine::Ref<UICollectionBase>, 2> tabs;
  std::array<engine::Ref<engine::UISprite>, 2> tabSprites;
  std::array<engine::Ref<engine::UILabel>, 2> tabLabels;
  std::array<engine::Ref<HueButtonColor>, 2> tabHues;
  engine::Ref<engine::GameObject> starCounter, moonCounter, eventCounter;
  engine::Ref<engine::UIPanel> contentsPanel;
  // The tab slides still running; touches come back when the last ends.
  int slidesRunning = 0;

 private:
  void Layout();
  bool laidOut_ = false;
};

// "ui_popup_collection_buyitem": the notice after a building or skin was paid for.
class UIPopupCollectionBuyItem : public UIPopupBase {
 public:
  void OnAwake() override;
  void InitData(const ExportCollectObject* entry);
  void OnClickOk();
  std::optional<ExportCollectObject> entry;
};

}  // namespace cardstead
