#include <gtest/gtest.h>

#include "engine/ui/ui_root.h"
#include "foundation/date_time.h"
#include "foundation/foundation_tables.h"
#include "shop/limited_offers.h"
#include "shop/ui_popup_limited_package.h"
#include "shop/ui_popup_recommand.h"
#include "shop_test_kit.h"
#include "ui/ui_popup_push.h"

using namespace shop_test;
using cardstead::ITEM_TYPE;
using cardstead::UIPopupBase;
using cardstead::UIPopupMsg;
namespace offer = cardstead::limited_offer;

namespace {

TEST(OfferCountdown, DaysHoursMinutesFromOneDayElseHoursMinutesSeconds) {
  const offer::Units u{"d", "h", "m", "s"};
  using cardstead::kTicksPerDay, cardstead::kTicksPerHour, cardstead::kTicksPerMinute, cardstead::kTicksPerSecond;
  struct Case {
    int64_t left;
    const char* text;
  };
  for (const Case& c : {Case{kTicksPerDay + 2 * kTicksPerHour + 3 * kTicksPerMinute + 4 * kTicksPerSecond, "1d 2h 3m"},
                        Case{5 * kTicksPerHour + 4 * kTicksPerMinute + 3 * kTicksPerSecond, "5h 4m 3s"},
                        Case{kTicksPerDay, "1d 0h 0m"}, Case{kTicksPerDay - 1, "23h 59m 59s"}, Case{0, "0h 0m 0s"}})
    EXPECT_EQ(offer::TimeText(c.left, u), c.text) << c.left;
  EXPECT_EQ(offer::ZeroTimeText(u), "0h 0m 0s");
}

TEST(OfferRecords, AnIdIsCreatedOnceInALifetime) {
  cardstead::UserItemData wallet;
  EXPECT_TRUE(offer::Create(wallet, 125, 48, 1000));
  EXPECT_FALSE(offer::Create(wallet, 125, 48, 5000)) << "a second leave neither extends nor renews";
  ASSERT_EQ(wallet.limitPackageList.size(), 1u);
  EXPECT_EQ(wallet.limitPackageList[0].endTime, 1000 + 48 * cardstead::kTicksPerHour);
}

// The offers' items with prices, and the lobby-less popups over a root.
class OfferScreen : public ::testing::Test, public ShopFixture {
 public:
  using ShopFixture::Run;
  OfferScreen() {
    UIPopupBase::Clear();
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(720, 1280);
    cardstead::FoundationTables::GameText().SetLanguageCode(static_cast<int>(cardstead::AppLanguage::ENG));
    for (int id : {101, 107, 130, 125, 126}) items.push_back(Item(id, Category::Package, 0, id));
    for (int id : {101, 107, 130, 125, 126}) {
      products.push_back(Product(id, "cardstead.offer" + std::to_string(id), 4.99f, 5500));
      packages.push_back({id * 10, id, ITEM_TYPE::STAR, 50});
      packages.push_back({id * 10 + 1, id, ITEM_TYPE::HINT, 3});
    }
    Lay();
  }
  ~OfferScreen() { UIPopupBase::Clear(); }

  template <class T>
  T* Open(const std::string& name) {
    T* popup = cardstead::PushAppPopup<T>(name);
    if (!popup) return nullptr;
    popup->onPopupMessage = [this](UIPopupBase* p) {
      answers.push_back({p->popupParam.msg, p->popupParam.param});
      UIPopupBase::Pop(p);
    };
    Run(0.6f);
    return popup;
  }
  void Pay(int id, const std::string& transaction) {
    billing->Answer(platform::FakeBilling::Verified("cardstead.offer" + std::to_string(id), transaction));
  }
  std::vector<std::pair<UIPopupMsg, int>> answers;
};

TEST_F(OfferScreen, CancellingTheStarterCreatesItsOfferOnce) {
  auto* starter = Open<cardstead::UIPopupRecommand>("ui_popup_recommand");
  ASSERT_NE(starter, nullptr);
  EXPECT_EQ(starter->ui_price->text(), "$ 4.99");
  starter->OnClickBtnCancel();
  Run(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].first, UIPopupMsg::Cancel);
  const cardstead::UserLimitPackageData* record = wallet().GetLimitpackageData(101);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->endTime, cardstead::AppManager::Now() + 72 * cardstead::kTicksPerHour);
  starter = Open<cardstead::UIPopupRecommand>("ui_popup_recommand");
  starter->OnClickBtnCancel();
  Run(1);
  EXPECT_EQ(wallet().limitPackageList.size(), 1u) << "closing again creates nothing new";
}

TEST_F(OfferScreen, TheStarterConfirmsThenClosesWithOk) {
  auto* starter = Open<cardstead::UIPopupRecommand>("ui_popup_recommand");
  starter->OnClickBtnPrice();
  EXPECT_TRUE(shop().IsCountAnimation()) << "the grant counts up itself";
  ASSERT_EQ(billing->bought.size(), 1u);
  Pay(101, "T1");
  Run(0.6f);
  EXPECT_TRUE(answers.empty()) << "the confirmation first";
  EXPECT_FALSE(starter->IsFlying()) << "the starter flies nothing";
  AnswerBox(true);
  Run(0.6f);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].first, UIPopupMsg::Ok);
  EXPECT_NE(answers[0].second, 2);
}

TEST_F(OfferScreen, TheSpecialConfirmsFliesAndClosesWithOkTwo) {
  for (auto [name, id] : {std::pair{"ui_popup_recommand_special", 107}, std::pair{"ui_popup_recommand_special2", 130}}) {
    SCOPED_TRACE(name);
    answers.clear();
    auto* special = Open<cardstead::UIPopupRecommand>(name);
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->shop_id(), id);
    special->OnClickBtnPrice();
    EXPECT_FALSE(shop().IsCountAnimation());
    Pay(id, "T" + std::to_string(id));
    EXPECT_TRUE(shop().IsCountAnimation());
    Run(0.6f);
    EXPECT_TRUE(special->IsFlying());
    EXPECT_FALSE(special->IsCanTouch());
    EXPECT_TRUE(answers.empty()) << "nothing flies before the confirmation closes";
    AnswerBox(true);
    Run(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_pair(UIPopupMsg::Ok, 2));
    EXPECT_TRUE(wallet().hasPurchaseItem(id));
  }
}

TEST_F(OfferScreen, AnotherItemsOutcomeIsIgnored) {
  auto* special = Open<cardstead::UIPopupRecommand>("ui_popup_recommand_special");
  wallet().AddLimitPackage(cardstead::UserLimitPackageData(125, 48, cardstead::AppManager::Now()));
  auto* delivery = Open<cardstead::UIPopupDeliveryPackage>("ui_popup_delivery_package");
  delivery->SetPackageInfo(125);
  cardstead::InAppManager::ExecuteResult(true, 0, "", 141);
  Run(1);
  EXPECT_FALSE(special->IsFlying());
  EXPECT_FALSE(delivery->IsFlying());
  EXPECT_EQ(special->heardOwnOutcomes, 0);
  EXPECT_TRUE(answers.empty());
}

TEST_F(OfferScreen, AMissingItemLeavesTheRecommendPopupInert) {
  items.erase(std::remove_if(items.begin(), items.end(), [](const ExportShopItem& i) { return i.id == 107; }), items.end());
  Lay();
  auto* special = Open<cardstead::UIPopupRecommand>("ui_popup_recommand_special");
  ASSERT_NE(special, nullptr);
  EXPECT_FALSE(special->exportShopItem.has_value());
  EXPECT_EQ(special->ui_price->text(), "");
  special->OnClickBtnPrice();
  EXPECT_TRUE(billing->bought.empty());
}

TEST_F(OfferScreen, TheLimitedCountdownRunsAndAnEndedOfferShowsZeroWithTheTimerStill) {
  const int64_t now = cardstead::AppManager::Now();
  cardstead::UserLimitPackageData running(125, 0, now);
  running.endTime = now + cardstead::kTicksPerDay + 2 * cardstead::kTicksPerHour + 3 * cardstead::kTicksPerMinute + 30 * cardstead::kTicksPerSecond;
  wallet().AddLimitPackage(running);
  cardstead::UserLimitPackageData ended(126, 0, now);
  ended.endTime = now - 1;
  wallet().AddLimitPackage(ended);

  auto* delivery = Open<cardstead::UIPopupDeliveryPackage>("ui_popup_delivery_package");
  ASSERT_NE(delivery, nullptr);
  delivery->SetPackageInfo(125);
  EXPECT_EQ(delivery->timeLabel->text(), "1d 2h 3m");
  EXPECT_EQ(delivery->priceLabel->text(), "$ 4.99");
  EXPECT_TRUE(delivery->IsTimeRunning());

  auto* challenge = Open<cardstead::UIPopupSmartChallengePackage>("ui_popup_smart_challenge_package");
  challenge->SetPackageInfo(126);
  Run(0.1f);
  EXPECT_EQ(challenge->timeLabel->text(), "0h 0m 0s");
  EXPECT_FALSE(challenge->IsTimeRunning());
  ASSERT_NE(challenge->timeAni, nullptr);
  EXPECT_FALSE(challenge->timeAni->isPlaying());
  // Still obtainable: the button stays live after the end.
  challenge->OnClickBuyButton();
  EXPECT_EQ(billing->bought.size(), 1u);
}

TEST_F(OfferScreen, ObtainingTheDeliveryPackFliesAndClosesWithOkTwo) {
  wallet().AddLimitPackage(cardstead::UserLimitPackageData(125, 48, cardstead::AppManager::Now()));
  auto* delivery = Open<cardstead::UIPopupDeliveryPackage>("ui_popup_delivery_package");
  delivery->SetPackageInfo(125);
  delivery->OnClickBuyButton();
  EXPECT_FALSE(shop().IsCountAnimation());
  Pay(125, "T9");
  Run(0.6f);
  EXPECT_TRUE(delivery->IsFlying());
  AnswerBox(true);
  Run(2);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::make_pair(UIPopupMsg::Ok, 2));
  EXPECT_EQ(wallet().limitPackageList.size(), 1u) << "a limited popup creates no record";
}

}  // namespace
