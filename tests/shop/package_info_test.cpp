#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/random.h"
#include "engine/ui/ui_root.h"
#include "foundation/foundation_tables.h"
#include "cardgame/card/cg_card_sprite.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "shop/package_preview.h"
#include "app/popup/lobby_bars_handler.h"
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
    items = {Item(141, Category::Package, 100, 22), Item(142, Category::Package), Item(143, Category::Package, 90, 23)};
    packages = {{1, 141, ITEM_TYPE::STAR, 500}, {2, 141, ITEM_TYPE::FRONT_CARD, 1012}, {3, 141, ITEM_TYPE::BACK_CARD, 2012},
                {4, 141, ITEM_TYPE::TABLE, 12},   {5, 143, ITEM_TYPE::MOON, 40},        {6, 143, ITEM_TYPE::TABLE, 14}};
    products = {Product(22, "cardstead.pkg_deluxe", 9.99f, 12000), Product(23, "cardstead.pkg_moons", 4.99f, 6000)};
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
  // Designs show their shop pictures, the stars their heap.
  auto shown = [info](const std::string& path) {
    engine::Transform* t = info->transform().Find("ui_package/ui_slots/" + path);
    return t && t->gameObject()->activeSelf();
  };
  EXPECT_TRUE(shown("slot0/picture"));
  EXPECT_FALSE(shown("slot0/design"));
  EXPECT_EQ(info->transform().Find("ui_package/ui_slots/slot0/picture")->gameObject()->GetComponent<engine::UISprite>()->spriteName(),
            "star4");
  for (const char* slot : {"slot1", "slot2", "slot3"}) {
    EXPECT_TRUE(shown(std::string(slot) + "/design")) << slot;
    EXPECT_FALSE(shown(std::string(slot) + "/picture")) << slot;
  }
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

// The lobby's bars as the popup uses them: lifted over it, and the flight it asks for, landed when
// the test says so.
struct BarsRecorder : cardstead::ILobbyBarsHandler {
  BarsRecorder() { cardstead::EventBroadcast::RegisterEvent<cardstead::ILobbyBarsHandler>(this); }
  ~BarsRecorder() override { cardstead::EventBroadcast::UnregisterEvent<cardstead::ILobbyBarsHandler>(this); }
  engine::GameObject* CounterIcon(ITEM_TYPE) const override { return nullptr; }
  void LandCounter(ITEM_TYPE, int32_t) override {}
  void TopBtnParentChange(engine::Transform* parent, bool) override { lifts.push_back(parent != nullptr); }
  void ItemObjParentChange(engine::Transform*) override {}
  void SwitchItemObj(bool, bool, float, bool, engine::Transform*) override {}
  void SetLobbyTouch(bool) override {}
  void ReturnMenuButtons() override {}
  engine::GameObject* SummaryMenuButton(int) const override { return nullptr; }
  void OpenItemShop() override {}
  void OpenCardShop() override {}
  void ShowChallenge() override {}
  void OpenChallengeShopPetTab() override {}
  void SwitchUI(bool, bool, float) override {}
  void RefreshLimitPackage() override {}
  int FlyCurrency(ITEM_TYPE type, engine::Vector3 start, int32_t shown, int rate, engine::Transform*,
                  std::function<void()> onComplete) override {
    flights.push_back({type, start, shown, rate});
    land = std::move(onComplete);
    return 3;
  }
  struct Flight {
    ITEM_TYPE type;
    engine::Vector3 start;
    int shown, rate;
  };
  std::vector<Flight> flights;
  std::vector<bool> lifts;
  std::function<void()> land;
};

TEST(PackageInfo, ObtainedFromTheShopClosesAtOnceFromTheLobbyAfterTheConfirmationAndTheFlight) {
  struct Case {
    bool lobby;
    int shopId;
    ITEM_TYPE amount;
  };
  for (const Case& c : {Case{false, 141, ITEM_TYPE::STAR}, Case{true, 141, ITEM_TYPE::STAR}, Case{true, 143, ITEM_TYPE::MOON}}) {
    SCOPED_TRACE(std::to_string(c.shopId) + (c.lobby ? " from the lobby" : " from the shop"));
    InfoScreen s;
    CounterRecorder counters;
    BarsRecorder bars;
    UIPopupShopPackageInfo* info = s.Open(c.shopId, c.lobby, false);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->IsMoon, c.amount == ITEM_TYPE::MOON);  // read now: the popup is gone once it answers
    const int stars = s.wallet().star, moons = s.wallet().moon;
    info->OnClickBtnPrice();
    EXPECT_FALSE(s.shop().IsCountAnimation()) << "the popup flies its own rewards";
    ASSERT_EQ(s.billing->bought.size(), 1u);
    s.billing->Answer(platform::FakeBilling::Verified(s.billing->bought[0].productId, "T1"));
    EXPECT_TRUE(s.shop().IsCountAnimation());
    s.Run(0.6f);
    if (c.lobby) {
      EXPECT_TRUE(s.answers.empty()) << "the confirmation first";
      if (c.amount == ITEM_TYPE::STAR) {
        ASSERT_FALSE(counters.starCalls.empty());
        EXPECT_EQ(counters.starCalls.back(), std::make_pair(stars, false)) << "the counter shows the stars from before";
      }
      EXPECT_TRUE(bars.flights.empty());
      const engine::Vector3 icon = info->transform().Find("ui_package/ui_product/ui_star/ui_image")->position();
      s.AnswerBox(true);
      ASSERT_EQ(bars.flights.size(), 1u);
      EXPECT_EQ(bars.flights[0].type, c.amount);
      EXPECT_EQ(bars.flights[0].shown, c.amount == ITEM_TYPE::MOON ? moons : stars) << "counts up from before";
      EXPECT_EQ(bars.flights[0].rate, 5);
      EXPECT_FLOAT_EQ(bars.flights[0].start.y, icon.y) << "from the amount's icon";
      EXPECT_EQ(bars.lifts, std::vector<bool>{true}) << "the bar over the popup while they fly";
      s.Run(0.6f);
      EXPECT_TRUE(s.answers.empty()) << "open until they land";
      ASSERT_TRUE(bars.land);
      bars.land();
      s.Run(0.2f);
      EXPECT_EQ(bars.lifts, (std::vector<bool>{true, false}));
    } else {
      EXPECT_TRUE(bars.flights.empty());
    }
    ASSERT_EQ(s.answers.size(), 1u);
    EXPECT_EQ(s.answers[0].first, cardstead::UIPopupMsg::Ok);
    EXPECT_EQ(s.answers[0].second, 2);
    if (c.shopId == 141) {
      EXPECT_TRUE(s.wallet().IsCardDeckOwn(1012));
    }
  }
}

// The season package lays out the designs it holds on its contents line: the table and the front
// (drawn for the package) centred, the back it lacks hidden; it has no slot row.
TEST(PackageInfo, SeasonPopupShowsItsDesignsCentredOnTheContentsLine) {
  InfoScreen s;
  s.items.push_back(Item(178, Category::Package, 80, 22));
  s.packages.insert(s.packages.end(), {{7, 178, ITEM_TYPE::STAR, 1000}, {8, 178, ITEM_TYPE::FRONT_CARD, 1075},
                                       {9, 178, ITEM_TYPE::TABLE, 40}});
  s.Lay();
  auto* info = cardstead::PushAppPopup<cardstead::UIPopupShopPackageInfoSeason>("ui_popup_shop_package_info_season");
  ASSERT_NE(info, nullptr);
  info->SetShopPackageID(178);
  s.Run(0.6f);
  EXPECT_EQ(info->tableID, 40);
  EXPECT_EQ(info->frontID, 1075);
  EXPECT_EQ(info->transform().Find("ui_package/ui_slots"), nullptr);
  const std::string line = "ui_package/ui_product/ui_card_back/ui_image/";
  struct Case {
    const char* name;
    std::shared_ptr<const engine::Texture> picture;
    float x;
  };
  for (const Case& c : {Case{"ui_image_table", cardstead::ResourceHelper::GetTableShopImage(40), -85},
                        Case{"ui_image_front", cardstead::ResourceHelper::GetCardShopImage(1075), 85}}) {
    engine::Transform* t = info->transform().Find(line + c.name);
    ASSERT_NE(t, nullptr) << c.name;
    EXPECT_TRUE(t->gameObject()->activeSelf()) << c.name;
    EXPECT_NE(c.picture, nullptr) << c.name;
    EXPECT_EQ(t->gameObject()->GetComponent<engine::UITexture>()->mainTexture(), c.picture) << c.name;
    EXPECT_FLOAT_EQ(t->localPosition().x, c.x) << c.name;
  }
  engine::Transform* back = info->transform().Find(line + "ui_image_back");
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->gameObject()->activeSelf());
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
