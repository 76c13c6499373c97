#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/ui/ui_root.h"
#include "foundation/foundation_tables.h"
#include "cardgame/card/cg_card_sprite.h"
#include "foundation/data_manager.h"
#include "shop/package_preview.h"
#include "shop/ui_popup_shop_package_info.h"
#include "shop_test_kit.h"
#include "ui/ui_popup_push.h"

using namespace shop_test;
using cardstead::ITEM_TYPE;
using cardstead::UIPopupShopPackageInfo;

namespace {

TEST(PackagePreview, FifteenCardsOpenFourDistinctFacesAt2_5_9_14) {
  for (uint32_t seed : {1u, 7u, 99u}) {
    engine::Random::InitState(seed);
    const auto faces = cardstead::ShuffleDeckFaces(15);
    ASSERT_EQ(faces.size(), 15u);
    std::set<int> suits;
    std::multiset<int> numbers;
    for (int i = 0; i < 15; ++i) {
      const bool open = i == 2 || i == 5 || i == 9 || i == 14;
      EXPECT_EQ(faces[i].open, open) << i;
      EXPECT_EQ(faces[i].order, 15 - i) << i;
      if (!open) {
        EXPECT_EQ(faces[i].number, 5);
        continue;
      }
      suits.insert(static_cast<int>(faces[i].shape));
      numbers.insert(faces[i].number);
    }
    EXPECT_EQ(suits.size(), 4u);
    EXPECT_EQ(numbers.count(1), 1u);
    EXPECT_EQ(std::count_if(numbers.begin(), numbers.end(), [](int n) { return n >= 11 && n <= 13; }), 2);
    EXPECT_EQ(std::count_if(numbers.begin(), numbers.end(), [](int n) { return n >= 2 && n <= 10; }), 1);
  }
}

TEST(PackagePreview, PatternIs360HighAndAtLeast360Wide) {
  struct Case {
    int w, h, outW, outH;
  };
  for (const Case& c : {Case{720, 360, 720, 360}, Case{300, 360, 360, 360}, Case{540, 300, 648, 360}}) {
    const auto size = cardstead::PreviewPatternSize(c.w, c.h);
    EXPECT_EQ(size.width, c.outW) << c.w;
    EXPECT_EQ(size.height, c.outH) << c.w;
  }
}

// A design package with a price, shown by the general popup.
class InfoScreen : public ShopFixture {
 public:
  InfoScreen() {
    cardstead::UIPopupBase::Clear();
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(720, 1280);
    cardstead::FoundationTables::GameText().SetLanguageCode(static_cast<int>(cardstead::AppLanguage::ENG));
    items = {Item(141, Category::Package, 100, 22), Item(142, Category::Package)};
    packages = {{1, 141, ITEM_TYPE::STAR, 500}, {2, 141, ITEM_TYPE::FRONT_CARD, 1012}, {3, 141, ITEM_TYPE::BACK_CARD, 2012},
                {4, 141, ITEM_TYPE::TABLE, 12}};
    products = {Product(22, "cardstead.pkg_deluxe", 9.99f, 12000)};
    Lay();
  }
  ~InfoScreen() { cardstead::UIPopupBase::Clear(); }
  UIPopupShopPackageInfo* Open(int shopId, bool lobby, bool preview) {
    auto* info = cardstead::PushAppPopup<UIPopupShopPackageInfo>(preview ? "ui_popup_shop_package_info_preview"
                                                                         : "ui_popup_shop_package_info");
    if (!info) return nullptr;
    info->SetShopPackageID(shopId);
    info->SetIsLobbyIcon(lobby);
    info->onPopupMessage = [this](cardstead::UIPopupBase* p) {
      answers.push_back({p->popupParam.msg, p->popupParam.param});
      cardstead::UIPopupBase::Pop(p);
    };
    Run(0.6f);
    return info;
  }
  std::vector<std::pair<cardstead::UIPopupMsg, int>> answers;
};

TEST(PackageInfo, PreviewSlotsNameTheStarRowThenTheDesignKinds) {
  InfoScreen s;
  UIPopupShopPackageInfo* info = s.Open(141, false, true);
  ASSERT_NE(info, nullptr);
  auto& text = cardstead::FoundationTables::GameText();
  ASSERT_EQ(info->slotNames.size(), 4u);
  EXPECT_EQ(info->slotNames[1], text.TextOrKey("front"));
  EXPECT_EQ(info->slotNames[2], text.TextOrKey("back"));
  EXPECT_EQ(info->slotNames[3], text.TextOrKey("table"));
  EXPECT_EQ(info->frontID, 1012);
  EXPECT_EQ(info->backID, 2012);
  EXPECT_EQ(info->tableID, 12);
  EXPECT_FALSE(info->IsMoon);
  EXPECT_EQ(info->previewFaces.size(), 15u);
}

TEST(PackageInfo, PreviewTakesTheTableLookAndDealsItsCardsEveryCycle) {
  InfoScreen s;
  cardstead::CGCardSprite::CARDSPR_FRONT_ID = 1002;
  cardstead::CGCardSprite::CARDSPR_BACK_ID = 2003;
  UIPopupShopPackageInfo* info = s.Open(141, false, true);
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->isPreviewVersion);
  EXPECT_EQ(cardstead::CGCardSprite::CARDSPR_FRONT_ID, 1002) << "the running deal keeps its designs";
  EXPECT_EQ(cardstead::CGCardSprite::CARDSPR_BACK_ID, 2003);
  ASSERT_NE(info->tableEdgeSpr.get(), nullptr);
  const engine::Color edge = cardstead::DataManager::Instance()->GetTableColor(12);
  EXPECT_EQ(info->tableEdgeSpr->color.r, edge.r);
  EXPECT_EQ(info->tableEdgeSpr->color.g, edge.g);
  EXPECT_EQ(info->tablePatternSpr->height(), 360);
  ASSERT_EQ(info->cardWidgetList.size(), 15u);
  s.Run(2.0f);  // deal and turn: 15 + 4 steps of 0.04 s and the last tweens
  EXPECT_EQ(info->dealCount, 1);
  for (int i = 0; i < 15; ++i) {
    cardstead::CGCardSprite* card = info->cardWidgetList[i].get();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->gameObject()->activeSelf()) << i;
    EXPECT_EQ(card->transform().parent(), &info->cardPosition[i]->transform()) << i;
    EXPECT_EQ(card->isFront(), info->previewFaces[i].open) << i;
    EXPECT_NE(card->GetAtlas(), nullptr) << "a design without art falls back to one with";
  }
  s.Run(5.0f);
  EXPECT_EQ(info->dealCount, 2) << "a new deal after the pause";
  for (int i : {2, 5, 9, 14}) EXPECT_TRUE(info->previewFaces[i].open);
}

// What the lobby's counters are told.
struct CounterRecorder : cardstead::IUIEventHandler {
  CounterRecorder() { cardstead::EventBroadcast::RegisterEvent<cardstead::IUIEventHandler>(this); }
  ~CounterRecorder() override { cardstead::EventBroadcast::UnregisterEvent<cardstead::IUIEventHandler>(this); }
  void OnChangeCoinCount(int, bool) override {}
  void OnChangeStarCount(int stars, bool lerp) override { starCalls.push_back({stars, lerp}); }
  void OnChangeEventCoinCount(int, bool) override {}
  void RefreshItemCount() override {}
  std::vector<std::pair<int, bool>> starCalls;
};

TEST(PackageInfo, ObtainedFromTheShopClosesAtOnceFromTheLobbyAfterTheConfirmation) {
  for (bool lobby : {false, true}) {
    SCOPED_TRACE(lobby ? "lobby" : "shop");
    InfoScreen s;
    CounterRecorder counters;
    UIPopupShopPackageInfo* info = s.Open(141, lobby, false);
    ASSERT_NE(info, nullptr);
    const int before = s.wallet().star;
    info->OnClickBtnPrice();
    EXPECT_FALSE(s.shop().IsCountAnimation()) << "the popup flies its own rewards";
    ASSERT_EQ(s.billing->bought.size(), 1u);
    s.billing->Answer(platform::FakeBilling::Verified("cardstead.pkg_deluxe", "T1"));
    EXPECT_TRUE(s.shop().IsCountAnimation());
    s.Run(0.6f);
    if (lobby) {
      EXPECT_TRUE(s.answers.empty()) << "the confirmation first";
      ASSERT_FALSE(counters.starCalls.empty());
      EXPECT_EQ(counters.starCalls.back(), std::make_pair(before, false)) << "the counter shows the stars from before";
      s.AnswerBox(true);
      s.Run(0.6f);
      EXPECT_EQ(counters.starCalls.back(), std::make_pair(before + 500, true)) << "then counts up";
    }
    ASSERT_EQ(s.answers.size(), 1u);
    EXPECT_EQ(s.answers[0].first, cardstead::UIPopupMsg::Ok);
    EXPECT_EQ(s.answers[0].second, 2);
    EXPECT_TRUE(s.wallet().IsCardDeckOwn(1012));
  }
}

TEST(PackageInfo, AnItemWithoutAPriceLeavesTheButtonInert) {
  InfoScreen s;
  for (int id : {142, 999}) {
    UIPopupShopPackageInfo* info = s.Open(id, false, false);
    ASSERT_NE(info, nullptr);
    info->OnClickBtnPrice();
    EXPECT_EQ(info->inertPriceTaps, 1) << id;
    cardstead::UIPopupBase::Clear();
  }
  EXPECT_TRUE(s.billing->bought.empty());
  EXPECT_TRUE(s.wallet().purchaseList.empty());
}

}  // namespace
