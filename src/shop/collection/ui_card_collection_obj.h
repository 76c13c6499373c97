#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/table_rows.h"

namespace cardstead {

class UIPopupCardShop;

// One look slot of a collection row or the banner: background, art, mask (and the row's shadow).
struct CollectionSlot {
  engine::Ref<engine::UISprite> background;
  engine::Ref<engine::UITexture> art;
  engine::Ref<engine::GameObject> mask, shadow;
};

// What the row and the banner share: filling slots from a collection's looks.
class UICollectionSlots : public engine::Component {
 public:
  static constexpr const char* kGreyShader = "Unlit/Transparent Colored Gray";
  // The owned, missing and empty backgrounds (sprites of the slot's atlas), in that order.
  std::array<std::string, 3> emptyCardTex{"panel_light", "panel_dark", "panel_white"};
  std::vector<CollectionSlot> slots;
  // The grey amount each slot's art was given (0 full colour, 1 grey), by slot.
  std::vector<float> greyAmounts;

  // Whether look `id` is owned; tables below 1000.
  static bool IsOwned(int id);
  void FillSlots(const ExportCardCollection& data, bool shadows);
  void FindSlots(const char* parent);
};

// One collection in the Collection page.
class UICardCollectionObj : public UICollectionSlots {
 public:
  ExportCardCollection data;
  bool hasCollection = false;
  engine::Ref<UIPopupCardShop> shopPopup;
  // Completed colour first, incomplete second.
  std::array<engine::Color, 2> headerColor{engine::Color{174 / 255.0f, 198 / 255.0f, 185 / 255.0f, 1},
                                           engine::Color{206 / 255.0f, 206 / 255.0f, 206 / 255.0f, 1}};
  std::array<engine::Color, 2> bonusColor{engine::Color{120 / 255.0f, 154 / 255.0f, 144 / 255.0f, 1},
                                          engine::Color{173 / 255.0f, 173 / 255.0f, 173 / 255.0f, 1}};
  std::array<engine::Color, 2> rewardBgColor{engine::Color{240 / 255.0f, 235 / 255.0f, 216 / 255.0f, 1},
                                             engine::Color{231 / 255.0f, 229 / 255.0f, 225 / 255.0f, 1}};

  void Init(const ExportCardCollection& row);
  void OnClickTexture(int i);
  // Announces the first completed collection still waiting, when there is one.
  static void AnnounceCollection();

 protected:
  void Awake() override;

 private:
  void Setup();
  bool setUp_ = false;
};

// The recommended collection's banner under the pages.
class UIRecCollection : public UICollectionSlots {
 public:
  std::optional<ExportCardCollection> data;
  engine::Ref<UIPopupCardShop> ShopPopup;

  void Init(const ExportCardCollection& row);
  void OnClickBg();

 protected:
  void Awake() override;

 private:
  bool awake_ = false;
};

}  // namespace cardstead
