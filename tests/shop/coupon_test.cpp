/*
 * Tests the coupon popup from the typed code to the gift popup that follows. Open sets whether an
 * account is linked, pushes the popup and takes over its closing message, so that closes can be
 * counted. Failures and the empty success are fed straight into CouponRewardNofify, and
 * BuildReward is called on its own. One test goes the whole way: it submits a code, steps the
 * engine until the loopback peer has answered, then checks the request sent and the gift granted.
 */
#include <gtest/gtest.h>

#include "app/popup/ui_popup_reward_item.h"
#include "engine/ui/ui_root.h"
#include "foundation/foundation_tables.h"
#include "online/net_fixture.h"
#include "shop/ui_popup_coupon.h"
#include "shop_test_kit.h"
#include "support/test_engine.h"
#include "ui/ui_popup_push.h"

using namespace shop_test;
using cardstead::ApiResult;
using cardstead::CouponRewardItem;
using cardstead::ITEM_TYPE;
using cardstead::UIPopupBase;
using cardstead::UIPopupCoupon;

namespace {

// The second value is a quantity for currencies and items, but the design's id for cards and
// tables.
CouponRewardItem Reward(ITEM_TYPE type, int count) { return {static_cast<int32_t>(type), count}; }

// The game server is the loopback peer; the hub starts after the settings name it.
class CouponScreen : public ::testing::Test, public net_test::PeerSettings, public ShopFixture {
 public:
  using ShopFixture::Run;
  // Base classes are built in the order they are listed, so PeerSettings has done its work before
  // ShopFixture starts the hub.
  CouponScreen() {
    UIPopupBase::Clear();
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(720, 1280);
    cardstead::FoundationTables::GameText().SetLanguageCode(static_cast<int>(cardstead::AppLanguage::ENG));
  }
  ~CouponScreen() { UIPopupBase::Clear(); }

  UIPopupCoupon* Open(bool linked) {
    app().UserSystem().syncPlatform = linked ? cardstead::PLATFORM_KIND::GoogleGames : cardstead::PLATFORM_KIND::NONE;
    auto* coupon = cardstead::PushAppPopup<UIPopupCoupon>("ui_popup_coupon");
    if (!coupon) return nullptr;
    // The popup only asks to be closed through this callback. The handler must pop it, or it would
    // stay on the stack under the gift popup.
    coupon->onPopupMessage = [this](UIPopupBase* p) {
      ++closed;
      UIPopupBase::Pop(p);
    };
    Run(0.6f);
    return coupon;
  }
  // OnChangeInput is called by hand after the value is set, as it is what updates the button.
  void Type(UIPopupCoupon& coupon, const std::string& code) {
    coupon.input->SetValue(code);
    coupon.OnChangeInput();
  }
  // Gives an empty text when no box is up, so an absent box fails the comparison and isn't
  // dereferenced.
  std::string BoxText() {
    auto* box = MessageBox();
    return box && box->PopupText() ? *box->PopupText() : "";
  }
  // Expected wording comes from the same text table the popup uses, so the tests don't depend on
  // the wording itself.
  static std::string Text(const char* key) { return cardstead::FoundationTables::GameText().TextOrKey(key); }
  int closed = 0;
};

TEST_F(CouponScreen, WithoutALinkTheSubmitExplainsAndCloses) {
  // An empty and a filled code must end alike: the link is checked before the code is looked at.
  for (const char* code : {"", "WELCOME"}) {
    // Both rounds share one fixture, so the count of closes starts again here.
    closed = 0;
    UIPopupCoupon* coupon = Open(false);
    ASSERT_NE(coupon, nullptr);
    if (*code) Type(*coupon, code);
    coupon->OnClickSubmit();
    Run(0.3f);
    EXPECT_EQ(BoxText(), Text("need_connect")) << code;
    AnswerBox(true);
    Run(0.6f);
    EXPECT_EQ(closed, 1) << code;
    EXPECT_TRUE(peer->Received().empty());
    UIPopupBase::Clear();
  }
}

TEST_F(CouponScreen, TheButtonIsGreyUntilACodeIsTypedAndTheFieldHoldsThirtyTwo) {
  UIPopupCoupon* coupon = Open(true);
  // Index 1 is the grey colour and index 0 the active one. The collider follows the same rule, so
  // a grey button can't be pressed.
  EXPECT_EQ(coupon->btnSpr->color, coupon->btnColor[1]);
  Type(*coupon, "A");
  EXPECT_EQ(coupon->btnSpr->color, coupon->btnColor[0]);
  EXPECT_TRUE(coupon->btnCollider->hasCollider);
  Type(*coupon, "");
  EXPECT_FALSE(coupon->btnCollider->hasCollider);
  EXPECT_EQ(coupon->input->characterLimit, 32);
}

TEST_F(CouponScreen, FailuresPickTheirMessageAndKeepTheCode) {
  struct Case {
    int code;
    const char* key;
  };
  // Code 1 has a message of its own and 2003 and 2005 share one. Others, negative or unknown, fall
  // to the general failure.
  for (const Case& c : {Case{1, "coupon_err_connect"}, Case{2003, "coupon_err_conf"}, Case{2005, "coupon_err_conf"},
                        Case{-1, "coupon_err_fail"}, Case{900, "coupon_err_fail"}}) {
    UIPopupCoupon* coupon = Open(true);
    Type(*coupon, "CODE9");
    coupon->CouponRewardNofify(ApiResult(c.code, std::string("no")), std::nullopt);
    Run(0.3f);
    EXPECT_EQ(BoxText(), Text(c.key)) << c.code;
    AnswerBox(true);
    // Only the message box goes away. The coupon popup stays open with its code, so the player can
    // try again without retyping.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(coupon->input->value(), "CODE9");
    EXPECT_TRUE(coupon->IsCanTouch());
    UIPopupBase::Clear();
  }
}

TEST_F(CouponScreen, RewardsAddUpAndEveryDesignIsKept) {
  const int before = Count("currency_log");
  auto gift = UIPopupCoupon::BuildReward({Reward(ITEM_TYPE::STAR, 10), Reward(ITEM_TYPE::STAR, 5)});
  EXPECT_EQ(gift.bundle._star, 15);
  // One log entry for each reward, even though both add to the same total: 10 + 5 = 15.
  EXPECT_EQ(Count("currency_log") - before, 2);
  EXPECT_EQ(gift.bundle.rewardKind, cardstead::REWARD_KIND::PRESENT);

  // The last design of a kind takes the main field and pushes the earlier one to the others.
  // Fronts and backs share the card field, so 2003 displaces 1005, just as table 9 displaces 7.
  gift = UIPopupCoupon::BuildReward({Reward(ITEM_TYPE::FRONT_CARD, 1005), Reward(ITEM_TYPE::BACK_CARD, 2003),
                                     Reward(ITEM_TYPE::TABLE, 7), Reward(ITEM_TYPE::TABLE, 9)});
  EXPECT_EQ(gift.bundle._cardId, 2003);
  EXPECT_EQ(gift.bundle._otherCardIds, std::vector<int>{1005});
  EXPECT_EQ(gift.bundle._tableId, 9);
  EXPECT_EQ(gift.bundle._otherTableIds, std::vector<int>{7});

  gift = UIPopupCoupon::BuildReward({Reward(ITEM_TYPE::MOON, 20), Reward(ITEM_TYPE::COIN, 0), Reward(ITEM_TYPE::HINT, -2),
                                     {77, 5}});
  EXPECT_EQ(gift.bundle._moon, 20);
  // With the moons taken out, _canReward must be false, which shows that none of the other three
  // entries left anything behind.
  gift.bundle._moon = 0;
  EXPECT_FALSE(gift.bundle._canReward()) << "counts of 0 or less and unknown kinds are skipped";
}

TEST_F(CouponScreen, TheAddedCodeGrantsAFrontABackAndMoonsThroughThePeer) {
  UIPopupCoupon* coupon = Open(true);
  // Set before the submit, because it goes out as the request's uid.
  app().UserInfo().pid = "P77";
  const int moons = wallet().moon;
  Type(*coupon, "LOOKS3");
  coupon->OnClickSubmit();
  EXPECT_TRUE(coupon->IsWaiting());
  // Both presses come while the answer is awaited and must be ignored; the single request found at
  // the peer confirms the second submit.
  coupon->OnClickClose();
  coupon->OnClickSubmit();
  EXPECT_EQ(closed, 0) << "no taps while waiting";
  ASSERT_TRUE(testing_support::StepUntil(engine(), [&] { return closed > 0; }, 10000));
  ASSERT_EQ(peer->Received().size(), 1u);
  const auto sent = nlohmann::json::parse(peer->Received()[0].dataText);
  EXPECT_EQ(sent["uid"], "P77");
  EXPECT_EQ(sent["cpno"], "LOOKS3");
  EXPECT_EQ(sent["key"], "playtime");
  // The gift popup comes up after the coupon has closed, so it needs some time before it is the
  // current popup.
  Run(1);
  auto* reward = dynamic_cast<cardstead::UIPopupRewardItem*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(reward, nullptr);
  EXPECT_FALSE(reward->pushReward);
  EXPECT_EQ(reward->_item._cardId, 2003);
  EXPECT_EQ(reward->_item._otherCardIds, std::vector<int>{1005});
  EXPECT_TRUE(wallet().IsCardDeckOwn(1005));
  EXPECT_TRUE(wallet().IsCardDeckOwn(2003));
  EXPECT_EQ(wallet().moon, moons + 20) << "the gift popup granted the moons";
  EXPECT_EQ(reward->_item._moon, 20);
  ASSERT_TRUE(reward->ui_moon);
  EXPECT_TRUE(reward->ui_moon->activeSelf()) << "shown in their own slot";
  EXPECT_NE(reward->ui_info->text().find("x 20"), std::string::npos) << reward->ui_info->text();
}

TEST_F(CouponScreen, AnEmptySuccessStillClosesAndShowsTheEmptyGift) {
  UIPopupCoupon* coupon = Open(true);
  Type(*coupon, "X");
  // A success that carries an empty reward, unlike the failures above, which carry none at all. It
  // still closes the coupon and opens a gift popup with nothing to grant.
  cardstead::ApiCouponRewardNotify none;
  coupon->CouponRewardNofify(ApiResult(), none);
  Run(1);
  EXPECT_EQ(closed, 1);
  auto* reward = dynamic_cast<cardstead::UIPopupRewardItem*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(reward, nullptr);
  EXPECT_FALSE(reward->_item._canReward());
}

}  // namespace
