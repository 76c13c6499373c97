/*
 * Drives the card detail popup and the collection reward popup through a live UI tree and checks
 * what they do to the wallet. The fixture builds a UI root, and Open lays one look into the card
 * table, pushes the popup, hands it the ownership facts read from the wallet and lets time run.
 * The tests then press the popup's button and read its state, its labels and the wallet. Wallet
 * changes must be made before Open, because the popup is told once, at Init, whether the look is
 * owned, in rotation and unlocked. The popup stack is static, so it is cleared around each case.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "foundation/foundation_tables.h"
#include "shop/collection/ui_popup_card_collection_reward.h"
#include "shop/collection/ui_popup_card_detail.h"
#include "shop_test_kit.h"
#include "ui/ui_popup_push.h"

using namespace shop_test;
using cardstead::CARD_PRICE_KIND;
using cardstead::CARD_UNLOCK_KIND;
using cardstead::ExportCardProperty;
using cardstead::UIPopupCardDetail;
using State = UIPopupCardDetail::ButtonState;

namespace {

// The id also decides the side: Open below treats ids under 2000 as fronts and the rest as backs.
ExportCardProperty Look(int id, CARD_PRICE_KIND pk, int price = 100, CARD_UNLOCK_KIND uk = CARD_UNLOCK_KIND::NONE) {
  ExportCardProperty r;
  r.id = id;
  r.pricekind = pk;
  r.price = price;
  r.unlockkind = uk;
  r.use = true;
  return r;
}

class CardDetail : public ::testing::Test, public ShopFixture {
 public:
  CardDetail() {
    // The stack is static, so a popup left by an earlier test would otherwise be included in the
    // PopupCount checks.
    cardstead::UIPopupBase::Clear();
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(720, 1280);
    cardstead::FoundationTables::GameText().SetLanguageCode(static_cast<int>(cardstead::AppLanguage::ENG));
    tables().exportCardCollectList.clear();
    // Row i pays a bonus of i * 10. The buying test relies on this when it works out its label
    // from the number of designs owned.
    for (int i = 1; i <= 10; ++i) tables().exportCardCollectList.push_back({i, i, i * 10});
  }
  ~CardDetail() { cardstead::UIPopupBase::Clear(); }

  // Leaves the look as the only row of the card table, and returns null when the popup can't be
  // pushed, which the tests assert on.
  UIPopupCardDetail* Open(const ExportCardProperty& look) {
    tables().exportCardProperty = {look};
    auto* popup = cardstead::PushAppPopup<UIPopupCardDetail>("ui_popup_carddetail");
    if (!popup) return nullptr;
    cardstead::UserItemData& w = wallet();
    // Fronts have a list of looks in rotation, while a back is asked for on its own.
    const bool equip = look.id < 2000 ? w.HasUsedCardDeckList(look.id) : w.IsUsedCardDeckBack(look.id);
    // The callback holds this fixture's address, so the popup must not outlive it; the destructor
    // clears the stack for that reason too.
    popup->Init(look, nullptr, w.IsCardDeckOwn(look.id), equip, tables().IsCardUnlock(look.id), [this] { ++changes; });
    ShopFixture::Run(0.6f);
    return popup;
  }
  // A wrong path gives an empty string, so it shows up as a failed comparison and not as a null
  // access.
  std::string Text(UIPopupCardDetail* p, const char* path) {
    engine::Transform* t = p->transform().Find(path);
    auto* label = t ? t->gameObject()->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->text() : "";
  }
  int changes = 0;
};

// Each look state picks its button; a locked look takes no touch.
TEST_F(CardDetail, ButtonStateFollowsOwnershipRotationAndPriceKind) {
  // 1010 and 1011 share the STAR price kind and are both owned, so only the rotation can set their
  // states apart.
  wallet().AddCardDeckOwnID(1010, false);
  wallet().AddUsedCardDeckFront(1010);
  wallet().AddCardDeckOwnID(1011, false);
  struct Case {
    ExportCardProperty look;
    State state;
    bool touch;
  };
  const Case cases[] = {
      {Look(1010, CARD_PRICE_KIND::STAR), State::InRotation, true},
      {Look(1011, CARD_PRICE_KIND::STAR), State::Owned, true},
      {Look(1012, CARD_PRICE_KIND::COIN), State::Buyable, true},
      {Look(1013, CARD_PRICE_KIND::FREE, 0, CARD_UNLOCK_KIND::DOWNLOAD), State::Download, true},
      {Look(1014, CARD_PRICE_KIND::PASS, 0), State::Locked, false},
      {Look(1015, CARD_PRICE_KIND::IAP), State::Locked, false},
  };
  for (const Case& c : cases) {
    UIPopupCardDetail* p = Open(c.look);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->state, c.state) << c.look.id;
    EXPECT_EQ(p->buttonTouch, c.touch) << c.look.id;
    // Each case needs an empty stack, since Open pushes another popup on top of whatever is there.
    cardstead::UIPopupBase::Clear();
  }
}

// A COIN look is paid in stars; the bonus counts up to the new step; the opener hears of it.
TEST_F(CardDetail, BuyingTakesStarsGrantsAndCountsTheBonusUp) {
  wallet().star = 150;
  // Cards and tables both count towards the bonus. The number is taken before the purchase because
  // buying adds one to it.
  const int owned = wallet().CardDeckOwnCount(cardstead::CARD_DATA_KIND::ALL) + wallet().TableOwnCount();
  UIPopupCardDetail* p = Open(Look(1012, CARD_PRICE_KIND::COIN, 120));
  ASSERT_NE(p, nullptr);
  p->OnClickEquip();
  EXPECT_EQ(wallet().star, 30);
  EXPECT_TRUE(wallet().IsCardDeckOwn(1012));
  EXPECT_EQ(p->state, State::Owned) << "bought, not in rotation";
  EXPECT_EQ(p->popupParam.param, 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Count("CARD_PURCHASE"), 1);
  // The label counts up over time, so it is read only after the count has had time to end. Touches
  // are accepted again by then.
  ShopFixture::Run(1.5f);
  // With 3 designs owned before, the purchase makes 4 and the label must read "40".
  EXPECT_EQ(Text(p, "Back/winbonus/next/value"), std::to_string((owned + 1) * 10));
  EXPECT_TRUE(p->IsCanTouch());

  // In rotation and out again; the last front of rotation stays.
  p->OnClickEquip();
  EXPECT_EQ(p->state, State::InRotation);
  // Walks a copy, because RemoveUsedCardDeckFront changes the very list the ids come from.
  for (int id : std::vector<int>(wallet().frontUsedDeck))
    if (id != 1012) wallet().RemoveUsedCardDeckFront(id);
  // This press would normally take 1012 out, but it is now the only front left, so the state must
  // not change.
  p->OnClickEquip();
  EXPECT_EQ(p->state, State::InRotation) << "the last front in rotation is kept silently";
}

TEST_F(CardDetail, TooFewMoonsOrStarsTakeNothing) {
  wallet().moon = 10;
  wallet().star = 10;
  // Each price of 40 is above the 10 held in either currency, so neither purchase can go through.
  for (auto look : {Look(1020, CARD_PRICE_KIND::MOON, 40), Look(1021, CARD_PRICE_KIND::STAR, 40)}) {
    UIPopupCardDetail* p = Open(look);
    ASSERT_NE(p, nullptr);
    p->OnClickEquip();
    EXPECT_FALSE(wallet().IsCardDeckOwn(look.id));
    EXPECT_EQ(wallet().moon, 10);
    EXPECT_EQ(wallet().star, 10);
    EXPECT_EQ(cardstead::UIPopupBase::PopupCount(), 2) << "a message box over the popup";
    cardstead::UIPopupBase::Clear();
  }
}

}  // namespace

namespace {

// Slots are 131 apart and centred on 0, so x is (i - (n - 1) / 2) * 131. For n = 4 the first is
// -1.5 * 131 = -196.5, and a single slot sits at 0.
TEST(CollectionReward, MembersSpreadAroundTheMiddle) {
  using cardstead::UIPopupCardCollectionReward;
  struct Case {
    int n;
    std::vector<float> xs;
  };
  for (const Case& c : {Case{3, {-131, 0, 131}}, Case{4, {-196.5f, -65.5f, 65.5f, 196.5f}}, Case{1, {0}}})
    for (int i = 0; i < c.n; ++i) EXPECT_FLOAT_EQ(UIPopupCardCollectionReward::SlotX(i, c.n), c.xs[static_cast<size_t>(i)]) << c.n;
}

// An announced collection leaves the list when its popup is filled; one without a row leaves it
// unannounced instead of waiting there for ever.
TEST_F(CardDetail, CollectionRewardTakesTheFirstPendingWithARow) {
  using cardstead::UIPopupCardCollectionReward;
  cardstead::DataManager::exportCardCollectionList() = {{7, 25, 0, {1001, 2001, 1}}};
  // 99 has no row in the list above, so NextPending must drop it and go on to 7.
  wallet().ownCollectionNoti = {99, 7};
  const auto next = UIPopupCardCollectionReward::NextPending(wallet());
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->id, 7);
  // NextPending only looks at 7 and leaves it pending. SetData is what takes it off, so a caller
  // that skipped SetData would be offered 7 again.
  EXPECT_EQ(wallet().ownCollectionNoti, (std::vector<int32_t>{7}));
  auto* popup = cardstead::PushAppPopup<UIPopupCardCollectionReward>("ui_popup_card_collection_reward");
  ASSERT_NE(popup, nullptr);
  popup->SetData(*next);
  EXPECT_TRUE(wallet().ownCollectionNoti.empty());
  ShopFixture::Run(4.0f);
  engine::Transform* value = popup->transform().Find("Back/Reward/value");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->gameObject()->GetComponent<engine::UILabel>()->text(), "25");
  // card2 is the third of three slots: (2 - 1) * 131 = 131.
  EXPECT_FLOAT_EQ(popup->transform().Find("Back/cardParent/card2")->localPosition().x, 131);
  // With nothing but a rowless id pending there is no value to return, yet the list must still end
  // up empty.
  wallet().ownCollectionNoti = {98};
  EXPECT_FALSE(UIPopupCardCollectionReward::NextPending(wallet()).has_value());
  EXPECT_TRUE(wallet().ownCollectionNoti.empty());
  // This list is reached through DataManager and not through the fixture, so it is emptied by hand
  // to keep the row out of later tests.
  cardstead::DataManager::exportCardCollectionList().clear();
}

}  // namespace
