// The challenge-point shop on the frame-stepping engine: tabs, entry states, purchases, the
// reward popup and the free points with a fake rewarded ad.
#include <gtest/gtest.h>

#include "app/objectpool/object_pool_manager.h"
#include "challenge/shop/ui_challenge_shop_item.h"
#include "challenge/shop/ui_popup_challenge_item_buy.h"
#include "challenge/shop/ui_popup_challenge_shop.h"
#include "challenge_screen_kit.h"
#include "foundation/foundation_tables.h"
#include "foundation/game_settings.h"
#include "foundation/user_info_data.h"
#include "online/ads_manager.h"
#include "platform/ads.h"
#include "ui/ui_popup_common.h"
#include "ui/ui_popup_push.h"

using namespace cardstead;
using challenge_test::ScreenScene;
using Shop = UIPopupChallengeShop;

namespace {

// Answers inside ShowRewarded itself: the base class takes the call, then the reward and the
// hiding are reported in that order. A purchase that shows an ad therefore has its reward before
// BuyItem returns, with no frame stepped in between.
struct AnsweringAds : platform::FakeAds {
  void ShowRewarded(const std::string& id) override {
    FakeAds::ShowRewarded(id);
    listener->OnRewardReceived(id);
    listener->OnAdHidden(platform::AdFormat::Rewarded, id);
  }
};

// With `ready` false the SDK is initialised but no ad is loaded, which is the case of a player
// asking for an ad when there is none.
void UseRewardedAd(bool ready) {
  GameSettings settings = GameSettings::Current();
  settings.AdsRewardedUnitId = "unit-reward";
  GameSettings::SetCurrent(settings);
  auto ads = std::make_shared<AnsweringAds>();
  // The manager gets the ads object before the test raises events through its listener.
  AdsManager::Instance()->SetAds(ads);
  ads->listener->OnSdkInitialized();
  // The unit id has to equal the one put into the settings above, or the loaded ad would belong to
  // another unit.
  if (ready) ads->listener->OnAdLoaded(platform::AdFormat::Rewarded, "unit-reward");
}

// A challenge screen with a given wallet, ready to open the shop. `shop` is a plain pointer to a
// popup owned elsewhere, so it must not be used once the shop has closed; tests that close it look
// the popup up by tag instead.
struct ShopScene : ScreenScene {
  Shop* shop = nullptr;
  explicit ShopScene(int points = 500) {
    // Set before Open, so the screen's counters start from this wallet and not from a later
    // change.
    record().challengePoint = points;
    ObjectPoolManager::Instance();
    Open();
  }
  // Goes through the screen's own handlers: the direct shop for pets, the shop button otherwise.
  // The cast gives null when some other popup is on top, which the callers can assert on, and the
  // 0.8 s let the opening play out.
  Shop* OpenShop(bool pet = false) {
    pet ? screen->OnClickDirectShop() : screen->OnClickShop(false);
    shop = dynamic_cast<Shop*>(UIPopupBase::CurrentPopup());
    Run(0.8f);
    return shop;
  }
  // Page 0 is Construct, 1 is Pet and 2 is Item.
  Shop::UITabControlBase& Page(int i) { return *shop->GetTabControlBase(i); }
  // The entry showing catalogue row `id` on the shown page.
  UIChallengeShopItem* Entry(int page, int id) {
    // Looks among the page's entry widgets, not its rows. An entry may hold no row yet, hence the
    // null check, and a row that no entry shows gives null, so callers switch to the page and let
    // it settle first.
    for (UIChallengeShopItem* e : Page(page).Entries())
      if (e->_itemData && e->_itemData->id == id) return e;
    return nullptr;
  }
  template <class T>
  T* Top() {
    return dynamic_cast<T*>(UIPopupBase::CurrentPopup());
  }
  // Presses OK on the common box and waits for what follows. A failed ASSERT here leaves this
  // helper alone, not the test that called it.
  void Confirm() {
    auto* box = Top<UIPopupCommon>();
    ASSERT_NE(box, nullptr);
    box->OnPopupOk();
    Run(0.6f);
  }
  // Steps no frames by itself, because the tests measure how long the popup takes to close after
  // the press.
  void PressRewardOk() {
    auto* reward = Top<UIPopupChallengeItemBuy>();
    ASSERT_NE(reward, nullptr);
    reward->OnClickClose();
  }
};

// Copies the ids in row order, so the order before a purchase can be compared with the one after
// it.
std::vector<int> RowIds(Shop::UITabControlBase& page) {
  std::vector<int> ids;
  for (const auto* r : page.rows) ids.push_back(r->id);
  return ids;
}

}  // namespace

TEST(ChallengeShop, TheShopButtonOpensConstructFromTheStartWithTheCountersLifted) {
  ShopScene s;
  ASSERT_NE(s.OpenShop(), nullptr);
  EXPECT_EQ(s.shop->currentTabMenu, ChallengeShopTabMenu::Construct);
  ASSERT_FALSE(s.Page(0).rows.empty());
  EXPECT_EQ(s.Page(0).rows.front()->kind, ITEM_TYPE::CHALLENGE_POINT);
  // The point counter hangs under the shop while it is open; closing must give it back to the
  // screen's top bar, as checked at the end.
  EXPECT_EQ(s.screen->pointObj->transform().parent(), &s.shop->transform());
  EXPECT_TRUE(s.Page(0).gameObject()->activeSelf());
  EXPECT_FALSE(s.Page(1).gameObject()->activeSelf());
  // The shown tab, and any tab while touches are held (a flight), change nothing.
  const int changes = s.shop->setTabCount;
  s.shop->OnClickTabCamp();
  s.shop->SetIsCanTouch(false);
  s.shop->OnClickTabPet();
  EXPECT_EQ(s.shop->setTabCount, changes);
  s.shop->SetIsCanTouch(true);
  s.shop->OnClickTabItem();
  EXPECT_EQ(s.shop->currentTabMenu, ChallengeShopTabMenu::Item);
  s.shop->OnClickBtnClose();
  s.Run(0.6f);
  EXPECT_EQ(s.screen->pointObj->transform().parent(), &s.screen->top->transform());
  EXPECT_TRUE(s.screen->_isOnChallenge) << "closing leaves the screen";
}

TEST(ChallengeShop, TheDirectShopAndTheSummaryOpenPetsAtTheirLastEntry) {
  ShopScene s;
  ASSERT_NE(s.OpenShop(true), nullptr);
  EXPECT_EQ(s.shop->currentTabMenu, ChallengeShopTabMenu::Pet);
  const auto& rows = s.Page(1).rows;
  ASSERT_FALSE(rows.empty());
  // The list view has an item for the last index only if it is scrolled to the end; from the start
  // of the list this would be null.
  EXPECT_NE(s.Page(1).listView->GetItem(static_cast<int>(rows.size()) - 1), nullptr) << "the last pet is on show";
}

TEST(ChallengeShop, AnEntryIsBuyableWithExactlyItsPrice) {
  // The two sides of the limit: a wallet equal to the price can buy, one point less cannot.
  for (int offset : {0, -1}) {
    SCOPED_TRACE(offset);
    ShopScene s;
    s.OpenShop();
    s.shop->OnClickTabItem();
    s.Run(0.5f);
    UIChallengeShopItem* hint = s.Entry(2, 304);
    ASSERT_NE(hint, nullptr);
    // The record is written directly, which redraws nothing, so RefreshBtn has to be called for
    // the entry to compare again.
    s.record().challengePoint = hint->_itemData->price + offset;
    hint->RefreshBtn();
    EXPECT_EQ(hint->touchable, offset == 0);
    EXPECT_EQ(hint->buttonColor, offset == 0 ? 0 : 1);
  }
}

TEST(ChallengeShop, AHintPurchasePaysGrantsAndFliesThenKeepsTheScreen) {
  ShopScene s;
  s.OpenShop();
  s.shop->OnClickTabItem();
  s.Run(0.5f);
  const std::vector<int> order = RowIds(s.Page(2));
  UIChallengeShopItem* hint = s.Entry(2, 304);
  ASSERT_NE(hint, nullptr);
  const int hints = s.app().UserItem().hint, missions = s.app().petMissionUpdates;
  // The player's way in, through the confirm box. Other tests call BuyItem and skip that box.
  hint->OnClickOk();
  s.Run(0.6f);
  s.Confirm();
  // Price and hints are booked on confirming, while the reward popup is still open; the flight
  // afterwards only moves the shown counter. 500 - 60 leaves 440.
  EXPECT_EQ(s.record().challengePoint, 500 - 60);
  EXPECT_EQ(s.app().UserItem().hint, hints + 5);
  EXPECT_EQ(s.app().petMissionUpdates, missions + 1);
  EXPECT_EQ(s.app().lastPetMission.type, PET_MISSION::CHALLENGE_SHOP_BUY);
  EXPECT_EQ(RowIds(s.Page(2)), order) << "a purchase keeps the order";
  ASSERT_NE(s.Top<UIPopupChallengeItemBuy>(), nullptr);
  EXPECT_EQ(s.screen->itemObj->transform().parent(), &s.Top<UIPopupChallengeItemBuy>()->transform());
  s.PressRewardOk();
  s.Run(1.0f);
  EXPECT_NE(s.Top<UIPopupChallengeItemBuy>(), nullptr) << "waits for the icon and 1.5 s";
  s.Run(3.0f);
  EXPECT_EQ(s.Top<Shop>(), s.shop);
  // Param 0 keeps the player on the screen; compare the 1 and 2 in the next test's cases.
  EXPECT_EQ(s.shop->popupParam.param, 0);
  EXPECT_EQ(s.screen->preHint, hints + 5) << "the counter counted on arrival";
  EXPECT_EQ(s.screen->itemObj->transform().parent(), &s.screen->top->transform());
}

TEST(ChallengeShop, ABuildingOrPetPurchaseClosesTheShopAndTheScreenLeaves) {
  // `param` tells the kinds apart: 1 for a building, checked in the farm, and 2 for a pet, checked
  // in the pet collection.
  struct Case {
    int page, id, param;
  } cases[] = {{0, 101, 1}, {1, 201, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ShopScene s;
    s.OpenShop();
    if (c.page == 1) {
      s.shop->OnClickTabPet();
      s.Run(0.5f);
    }
    UIChallengeShopItem* entry = s.Entry(c.page, c.id);
    ASSERT_NE(entry, nullptr);
    // Read before buying, since the shop and its entries are gone by the time the result is
    // checked.
    const int itemid = entry->_itemData->itemid;
    entry->BuyItem();
    s.Run(0.6f);
    s.PressRewardOk();
    s.Run(1.0f);
    // Asked by tag name, as the scene's own pointer may no longer point to a living popup.
    EXPECT_EQ(UIPopupBase::GetPopupTagName("ui_popup_challenge_shop"), nullptr);
    EXPECT_EQ(s.screen->itemBuyId, 0) << "handed to the close to the lobby";
    EXPECT_FALSE(s.screen->_isOnChallenge);
    if (c.param == 1) {
      EXPECT_TRUE(DataManager::Instance()->IsFarmStepBuilt(itemid, s.app().UserInfo()));
    } else {
      EXPECT_EQ(s.app().UserPetCollection().lastForceComplete, itemid);
    }
  }
}

TEST(ChallengeShop, ALockedBuildingNamesItsParentUntilItIsBuilt) {
  // With 5000 points the price is no obstacle, so an untouchable entry can only be blamed on the
  // missing parent.
  ShopScene s(5000);
  s.OpenShop();
  Shop::UITabControlBase& page = s.Page(0);
  ExportChallengeShopItemProperty* locked = nullptr;
  // Keeps the last row that names a parent; which one it is does not matter to the test.
  for (auto* r : page.rows)
    if (r->unlock != 0) locked = r;
  ASSERT_NE(locked, nullptr);
  // Borrows the entry drawn for the second row and gives it the locked row, so the list need not
  // be scrolled to wherever that row lies.
  UIChallengeShopItem* entry = s.Entry(0, page.rows[1]->id);
  ASSERT_NE(entry, nullptr);
  entry->Init(locked, s.shop);
  const std::string parent = DataManager::Instance()->GetChallengeShopItemNameByItemID(locked->unlock).value_or("?");
  EXPECT_NE(entry->stateLabel->text().find(parent), std::string::npos) << entry->stateLabel->text();
  EXPECT_FALSE(entry->touchable);
  // Marks the parent as built by writing its farm object's step, without a purchase. The entry
  // learns of it at the next RefreshBtn.
  s.app().UserFarm().GetObjectData(DataManager::Instance()->GetFarmStepById(locked->unlock)->oid, true)->step = 1;
  entry->RefreshBtn();
  EXPECT_TRUE(entry->priceLabel->gameObject()->activeSelf());
  EXPECT_TRUE(entry->touchable);
}

TEST(ChallengeShop, FreePointsComeFromTheAdAloneAndFlyOnePerPoint) {
  ShopScene s(100);
  s.OpenShop();
  UIChallengeShopItem* free = s.Entry(0, 1);
  ASSERT_NE(free, nullptr);
  // Without an ad nothing is taken, even from a priced row.
  UseRewardedAd(false);
  // The wallet of 100 would cover this price, so an untouched wallet shows that the missing ad
  // stops the purchase before any price is taken.
  free->_itemData->price = 30;
  free->BuyItem();
  EXPECT_EQ(s.record().challengePoint, 100);
  EXPECT_EQ(s.record().showAdsCount, 0);
  s.Run(0.6f);
  // The failed try leaves a popup on top. It is removed so the second try starts from the bare
  // shop.
  UIPopupBase::Pop(UIPopupBase::CurrentPopup());
  s.Run(0.6f);
  free->_itemData->price = 0;
  // With one: the wallet's lead over the shown counter flies, one icon per point.
  UseRewardedAd(true);
  // Puts the shown counter at 42, 58 behind the wallet. The ad adds 2, so the lead is 102 - 42 =
  // 60 and 60 icons fly.
  s.screen->prePoint = 100 - 58;
  const int missions = s.app().petMissionUpdates;
  free->BuyItem();
  s.Run(0.1f);
  EXPECT_EQ(s.record().showAdsCount, 1);
  EXPECT_EQ(s.record().challengePoint, 102);
  EXPECT_EQ(static_cast<int>(free->flyingIcons.size()), 60);
  // Touches are held while the icons are in the air and come back once they have landed, which the
  // 10 s below leave time for.
  EXPECT_FALSE(s.shop->IsCanTouch());
  EXPECT_EQ(s.app().petMissionUpdates, missions) << "free points are no shop purchase";
  s.Run(10);
  EXPECT_TRUE(s.shop->IsCanTouch());
  EXPECT_EQ(s.screen->prePoint, 102);
  EXPECT_EQ(UIPopupBase::GetPopupTagName("ui_popup_challenge_itembuy"), nullptr);
}

TEST(ChallengeShop, TheLastFreeAdCountsDownToLocalMidnightAndComesBackByItself) {
  ShopScene s;
  s.OpenShop();
  UIChallengeShopItem* free = s.Entry(0, 1);
  ASSERT_NE(free, nullptr);
  const int limit = CChallengeBaseData::Defaults().freePointCount;
  // All of the day's ads are used up and the reset lies two seconds ahead, which the label shows
  // as 00:00:02.
  s.record().showAdsCount = limit;
  s.record().nextInitAdsTime = AppManager::Now() + 2 * kTicksPerSecond;
  free->RefreshBtn();
  s.Run(0.2f);
  EXPECT_FALSE(free->touchable);
  EXPECT_EQ(free->adLabel->text(), "00:00:02");
  // Moves the clock three seconds on, one past the reset. RefreshBtn is not called again: the
  // entry has to notice by itself within the 1.2 s of frames.
  Clock::FreezeUtcForTests(AppManager::NowUTC() + 3 * kTicksPerSecond);
  s.Run(1.2f);
  EXPECT_TRUE(free->touchable);
  EXPECT_EQ(s.record().showAdsCount, 0);
  // After the reset the label shows the full allowance, the limit over itself.
  const std::string n = std::to_string(limit);
  EXPECT_NE(free->limitLabel->text().find(n + "/" + n), std::string::npos) << free->limitLabel->text();
}

TEST(ChallengeShop, ADesignShowsOwnedAtOnceAndASkinRowGrantsItsSkin) {
  ShopScene s;
  s.OpenShop();
  s.shop->OnClickTabItem();
  s.Run(0.5f);
  UIChallengeShopItem* table = s.Entry(2, 401);
  ASSERT_NE(table, nullptr);
  const int design = table->_itemData->itemid;
  ASSERT_FALSE(s.app().UserItem().IsTableOwnID(design));
  table->BuyItem();
  // Checked before any frame is stepped: ownership and the entry's label change within BuyItem,
  // not when the popup closes.
  EXPECT_TRUE(s.app().UserItem().IsTableOwnID(design));
  EXPECT_EQ(table->stateLabel->text(), FoundationTables::GameText().GetGameText("changecomplete").value_or("?"));
  EXPECT_FALSE(table->touchable);
  s.Run(0.6f);
  s.PressRewardOk();
  // 0.6 s are enough here, whereas the hint's popup is still open a second after the press because
  // its icon has to fly.
  s.Run(0.6f);
  ASSERT_EQ(s.Top<Shop>(), s.shop) << "a design closes at once and keeps the shop";

  // No skin row ships; one drawn on an entry grants the skin it shows.
  ExportChallengeShopItemProperty skin;
  skin.id = DataManager::Instance()->GetFarmSkinListAll().front().id;
  skin.kind = ITEM_TYPE::FARM_SKIN;
  skin.category = ITEM_CATEGORY::BUILDING;
  skin.price = 10;
  skin.use = true;
  table->Init(&skin, s.shop);
  table->BuyItem();
  EXPECT_TRUE(s.app().UserFarm().HasSkinItem(skin.id));
}

TEST(ChallengeShop, ACollectionADesignCompletesIsAnnouncedOnlyAfterTheRewardPopup) {
  ShopScene s;
  s.OpenShop();
  s.shop->OnClickTabItem();
  s.Run(0.5f);
  UIChallengeShopItem* table = s.Entry(2, 401);
  ASSERT_NE(table, nullptr);
  UserItemData& wallet = s.app().UserItem();
  // The player now owns one half of the pair, so buying the table completes it.
  wallet.AddCardDeckOwnID(1001, false);
  // A collection of a front the player owns and the row's table.
  std::vector<ExportCardCollection>& collections = FoundationTables::CardCollections();
  // The collection table is shared by the whole process. It is copied here and put back at the
  // end, so later tests see the shipped rows.
  const std::vector<ExportCardCollection> shipped = collections;
  ExportCardCollection pair;
  pair.id = 77;
  pair.card = {1001, table->_itemData->itemid};
  // With this pair as the sole collection, no other one can be completed and announced by the
  // purchase.
  collections = {pair};
  table->BuyItem();
  // The wallet knows of the collection at once, but the announcement has to wait until the reward
  // popup is closed.
  EXPECT_TRUE(wallet.IsNewCollection());
  s.Run(0.6f);
  EXPECT_NE(s.Top<UIPopupChallengeItemBuy>(), nullptr) << "the reward popup first";
  EXPECT_EQ(UIPopupBase::GetPopupTagName("ui_popup_card_collection_reward"), nullptr);
  s.PressRewardOk();
  s.Run(1.0f);
  EXPECT_NE(UIPopupBase::GetPopupTagName("ui_popup_card_collection_reward"), nullptr) << "then the collection";
  collections = shipped;
}

TEST(ChallengeShop, TheRewardPopupTakesNoBackKeyBeforeItHasOpened) {
  ShopScene s;
  s.OpenShop();
  // Pushed directly, without a purchase, so the back key can be tried before a single frame has
  // run.
  auto* reward = PushAppPopup<UIPopupChallengeItemBuy>("ui_popup_challenge_itembuy");
  ASSERT_NE(reward, nullptr);
  ExportChallengeShopItemProperty coins;
  coins.kind = ITEM_TYPE::COIN;
  reward->Init(coins, s.shop);
  EXPECT_FALSE(reward->OnKeyBack());
  s.Run(0.8f);
  EXPECT_TRUE(reward->OnKeyBack());
  EXPECT_TRUE(reward->_isDirectionComplete) << "coins close at once";
}

// A table design's touch picture adds its light, in the entry and in the reward popup, but 52's and
// 56's, which draw with alpha; an entry shown again for another design takes that one's blend.
TEST(ChallengeShop, ATableTouchPictureIsAdditiveButFiftyTwosAndFiftySixs) {
  ShopScene s;
  s.OpenShop();
  s.shop->OnClickTabItem();
  s.Run(0.5f);
  UIChallengeShopItem* table = s.Entry(2, 401);
  ASSERT_NE(table, nullptr);
  ExportChallengeShopItemProperty* shipped = table->_itemData;
  ASSERT_EQ(shipped->kind, ITEM_TYPE::TABLE);
  // Filled completely before any row's address is taken below, because a growing vector may move
  // its elements.
  std::vector<ExportChallengeShopItemProperty> rows;
  // Alpha and additive designs alternate, so a blend left over from the row before would be caught
  // at each change.
  for (int design : {52, 7, 56, 12}) {
    rows.push_back(*shipped);
    rows.back().itemid = design;
  }
  const auto expected = [](int design) {
    return design == 52 || design == 56 ? engine::BlendMode::Alpha : engine::BlendMode::Additive;
  };
  for (auto& row : rows) {
    table->Init(&row, s.shop);
    ASSERT_NE(table->touchTexture.get(), nullptr);
    EXPECT_EQ(table->touchTexture->blend(), expected(row.itemid)) << row.itemid;
  }
  // Back to the shipped row, so the purchase is made with the real one and not with a changed
  // copy.
  table->Init(shipped, s.shop);
  table->BuyItem();
  s.Run(0.6f);
  auto* reward = s.Top<UIPopupChallengeItemBuy>();
  ASSERT_NE(reward, nullptr);
  ASSERT_NE(reward->touchTexture.get(), nullptr);
  EXPECT_EQ(reward->touchTexture->blend(), expected(shipped->itemid));
  for (const auto& row : rows) {
    // The same open popup is set up again for the four designs, which checks that it, too, resets
    // its blend.
    reward->Init(row, s.shop);
    EXPECT_EQ(reward->touchTexture->blend(), expected(row.itemid)) << row.itemid;
  }
  s.PressRewardOk();
}
