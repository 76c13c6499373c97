#pragma once
#include "engine/ui/ui_label.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// "ui_popup_delivery_fail": five more tries of the crop game for 10 stars or a rewarded ad.
// Ok with `param` 2 is a purchase; any other close gives the game up. The back key does nothing.
class UIPopupDeliveryFail : public UIPopupBase {
 public:
  static constexpr int kStarPrice = 10;
  static constexpr int kParamBought = 2;

  void OnClickStar();
  void OnClickAds();
  void OnClickGiveUp();
  void RefreshStarCount();
  bool lackOfStarsShown = false;
  bool answered = false;  // a purchase closes it once

 protected:
  void OnAwake() override;

 private:
  engine::Ref<engine::UILabel> starCount;
};

// "ui_popup_delivery_play": a crop game's price; its play button counts the cards down and closes
// with Ok, after which the opener pays.
class UIPopupDeliveryPlay : public UIPopupBase {
 public:
  void Init(int cost, int type);
  void OnClickPlay();
  int cardPrice = 0, cardCount = 0;
  bool counting = false;
  float countTime = 0.0f;
  int shownCount = 0;
  void Update() override;

 protected:
  void OnAwake() override;

 private:
  engine::Ref<engine::UILabel> cardCountLabel, priceLabel;
};

// "ui_popup_delivery_result": the basket of crops won; closing it is what counts.
class UIPopupDeliveryResult : public UIPopupBase {
 public:
  void Init(int count, int crops);
  engine::Ref<engine::UILabel> countLabel;

 protected:
  void OnAwake() override;
};

// "ui_popup_delivery_exit": Ok gives the crop game up; any other close, the back key included,
// keeps playing.
class UIPopupDeliveryExit : public UIPopupBase {
 public:
  void Init();
  void OnClickGiveUp() { OnMessageParam(UIPopupMsg::Ok, 0, {}); }
  void OnClickKeepPlaying() { OnMessageParam(UIPopupMsg::Cancel, 0, {}); }
  bool OnKeyBack() override {
    OnClickKeepPlaying();
    return true;
  }
};

}  // namespace cardstead
