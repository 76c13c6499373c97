#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/shop_table_rows.h"
#include "shop/package_preview.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class CGCardSprite;

// A design package in detail ("res_pop" of its shop item): title, price, contents, and the item
// obtained from here. Closes with Ok and parameter 2 once obtained, else Cancel.
class UIPopupShopPackageInfo : public UIPopupBase {
 public:
  std::optional<ExportIAB> exportIAB;
  std::optional<ExportShopItem> exportShopItem;
  std::vector<ExportShopPackage> exportShopPackageList;
  bool isPreviewVersion = false;
  int shopId = 0;
  int frontID = 0, backID = 0, tableID = 0;
  int oldStar = 0, oldMoon = 0;
  bool IsMoon = false;
  int previewCardCount = 15;
  std::vector<std::string> slotNames;       // what each slot's name label reads
  std::vector<PreviewFace> previewFaces;    // the faces of the current deal
  int inertPriceTaps = 0;
  // The preview: the panel with its edge and pattern, the cards and where each is dealt.
  engine::Ref<engine::GameObject> previewPanel, cardDeckParent;
  engine::Ref<engine::UISprite> tableEdgeSpr, tablePatternSpr;
  std::vector<engine::Ref<engine::GameObject>> cardPosition;
  std::vector<engine::Ref<CGCardSprite>> cardWidgetList;
  engine::Ref<engine::GameObject> tableDeco;
  int dealCount = 0;  // deals started, read by tests
  static constexpr int kFlightRate = 5;  // stars or moons per flying icon
  int lobbyFlights = -1;                 // icons the lobby flew after the last purchase, read by tests

  bool IsLobbyIcon() const { return isLobbyIcon_; }
  void SetIsLobbyIcon(bool v) { isLobbyIcon_ = v; }
  void SetShopPackageID(int shop_id) { shopId = shop_id; }
  virtual void Init();
  void OnClickBtnPrice();
  void OnPurchaseResult(bool success, int code, const std::string& message, int shopId);
  void ShuffleDeck();
  void SetDeco(bool value);

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnDestoryPopup() override;
  void OnClickBackgroundPopup() override;
  // The slot rows and the amount line, shared by both classes.
  void FillContents(bool slots);
  // The general popup fills one slot per package row; the season popup has no slot row.
  virtual bool HasSlots() const { return true; }
  void ShowSlotPicture(engine::Transform& slot, const ExportShopPackage& row);
  void SetLabel(const std::string& path, const std::string& text);
  // Steps 7 to 11 of the fill: colour, pattern, decoration, touch effect and the deal.
  void StartPreview();
  engine::Routine PrepareCard();
  engine::Routine FlyingAnimation();
  void ChoosePreviewDesigns();

 private:
  void Finish();
  bool isLobbyIcon_ = false;
  bool obtained_ = false;
  int previewFront_ = 1001, previewBack_ = 2001;
};

// The season card package (item 178): the season's designs and its event coin.
class UIPopupShopPackageInfoSeason : public UIPopupShopPackageInfo {
 public:
  void Init() override;

 protected:
  bool HasSlots() const override { return false; }
  // The design line's three pictures, table, front and back; those the package lacks are
  // hidden and the rest centred.
  void ShowDesigns();
};

}  // namespace cardstead
