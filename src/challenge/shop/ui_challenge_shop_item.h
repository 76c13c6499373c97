/*
 * Declares the component that draws one cell of the challenge shop's recycling lists. A page's
 * list callback finds or adds it on the cell's object, then calls Init with a catalogue row and
 * the owning popup, so one instance can stand for different rows as cells are reused. When a page
 * refreshes, it calls the parameterless RefreshBtn on the entries whose cells are active. The
 * widget references are shared by the drawing, click and purchase methods.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/feature_table_rows.h"

namespace cardstead {

class CFlyingObject;
class HueButtonColor;
class UIPopupChallengeShop;

// One entry of a challenge-shop page: a catalogue row drawn with its state (price, owned, locked
// behind another building, or the free-points counter), its confirmation and its purchase.
class UIChallengeShopItem : public engine::Component {
 public:
  using Row = ExportChallengeShopItemProperty;

  // Raw pointer, null until set. The pages pass Init the pointers they got from DataManager's
  // catalogue and keep the same pointers in their own rows, so this entry is not their sole
  // holder.
  Row* _itemData = nullptr;
  engine::Ref<UIPopupChallengeShop> popup;
  bool isInit = false;

  // Widgets, found on first use.
  engine::Ref<engine::UILabel> title, lockLabel, priceLabel, stateLabel, adLabel, limitLabel;
  engine::Ref<engine::GameObject> newMark, helpBtn, iconBg, adBadge, adIcon, pointIcon;
  engine::Ref<engine::UISprite> icon, btnSprite, adSprite;
  engine::Ref<engine::UITexture> texture, touchTexture;
  engine::Ref<engine::GameObject> btn;
  engine::Ref<HueButtonColor> btnHue;
  // Buyable, not buyable, owned, ad ready.
  std::array<engine::Color, 4> btnColors{engine::Color::white(), engine::Color{0.55f, 0.55f, 0.6f, 1},
                                         engine::Color{0.45f, 0.75f, 0.45f, 1}, engine::Color{0.5f, 0.8f, 1, 1}};
  // Ready, waiting.
  std::array<engine::Color, 2> adColors{engine::Color::white(), engine::Color{0.6f, 0.6f, 0.6f, 1}};
  // Owned, locked.
  std::array<engine::Color, 2> stateColors{engine::Color{0.2f, 0.5f, 0.2f, 1}, engine::Color{0.75f, 0.2f, 0.2f, 1}};
  std::array<engine::Color, 3> titleColors{engine::Color{0.35f, 0.2f, 0.09f, 1}, engine::Color{0.15f, 0.35f, 0.6f, 1},
                                           engine::Color{0.55f, 0.2f, 0.6f, 1}};
  engine::Ref<engine::GameObject> displayInstance;
  std::vector<engine::Ref<CFlyingObject>> flyingIcons;
  bool touchable = false;
  int buttonColor = 0;

  // Runs again whenever the list binds this cell to an index, so state left from the previous row
  // has to be overwritten here.
  void Init(Row* data, UIPopupChallengeShop* shop);
  void RefreshBtn(bool isRewardComplete);
  void RefreshBtn();
  void CheckAdCount();
  std::string GetName() const;

  void OnClickOk();
  void OnClickFreePointHelp();
  void BuyItem();
  void OnAdsComplete(bool completed);
  void FlyingPoint();

 protected:
  void OnDisable() override;

 private:
  void Bind();
  void SetButton(int colour, bool canTouch);
  void ShowDisplay(const std::string& path, float scale, float y);
  void SetIcon(const std::string& sprite, float y, int w, int h, bool background);
  bool Owned() const;
  void LimitText();
  engine::Routine AdCountdown();
  engine::RoutineHandle adProc_;
  bool bound_ = false;
};

}  // namespace cardstead
