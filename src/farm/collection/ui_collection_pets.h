#pragma once
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "farm/collection/ui_collection_base.h"
#include "foundation/farm_table_rows.h"
#include "ui/cui_list_view.h"

namespace cardstead {

class UICollectPetItem;
class UIPopupCollectionPetDetail;

// The Pets tab: every collectable pet in a recycling list; each pet's art is made once per
// opening of the book and moves between the slots as they recycle.
class UICollectionPets : public UICollectionBase {
 public:
  static constexpr const char* kItemTemplate = "UI/UICollectPetItem";

  void OnInit() override;
  void SetPosition() override;
  void RefreshUI();

  int GetIndexById(int id) const;
  UICollectPetItem* GetPetItem(int index) const;
  UICollectPetItem* GetItemById(int id) const { return GetPetItem(GetIndexById(id)); }

  engine::GameObject* GetPetObject(const ExportFarmPets& pet, engine::GameObject* parent);
  void ReturnPetObject(engine::GameObject* art);
  engine::UISprite* GetPetObjectSprte(int id) const;
  engine::Animation* GetPetAnimation(int id) const;

  // The pets' scroll panel takes its anchors again once the tutorial mode ends.
  void ReapplyAnchors();
  void ResetScroll();

  int PetDataCount() const { return static_cast<int>(farmPetDataList.size()); }
  int PetHasCount() const;

  std::vector<ExportFarmPets> farmPetDataList;
  std::unique_ptr<CUIListView> listView;
  std::unordered_map<int, engine::Ref<engine::GameObject>> petObjects;
  std::unordered_map<int, engine::Ref<engine::UISprite>> petSprites;
  std::unordered_map<int, engine::Ref<engine::Animation>> petAnimations;
  bool IsOpenPetDetail = false;
  engine::Ref<engine::UIPanel> scrollPanel;
  engine::Ref<engine::UILabel> countLabel;
  engine::Ref<engine::UIWidget> infoWidget;

 protected:
  void Start() override;
};

// One slot of the pets list: the pet's art with its owned name, its price or its lock.
class UICollectPetItem : public engine::Component {
 public:
  void SetData(const ExportFarmPets& pet, UICollectionPets* tab);
  void RefreshUI();
  void OnClick();
  // Ends once this slot's detail is open.
  engine::Routine WaitDetailOpen();
  // Ends when the open detail sends its close message (after the slot's own handler).
  engine::Routine WaitCheckDetail();
  int petId() const { return farmPetsData ? farmPetsData->id : 0; }

  std::optional<ExportFarmPets> farmPetsData;
  engine::Ref<UICollectionPets> ui_collect;
  engine::Ref<engine::GameObject> transPetObject;
  int ItemPrice = 0;
  engine::Ref<UIPopupCollectionPetDetail> DetailPopup;
  // The detail to come: set as the tap pushes it, so a routine waiting for it can read it.
  bool detailOpen = false;

 protected:
  void Awake() override;

 private:
  void Wake();
  bool woke_ = false;
  engine::Ref<engine::GameObject> petHolder, ownPart, lockPart, buyPart, newMark;
  engine::Ref<engine::UILabel> ownName, buyCount;
  engine::Ref<engine::UISprite> buyIcon;
};

}  // namespace cardstead
