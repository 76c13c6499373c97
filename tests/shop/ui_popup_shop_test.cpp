/*
 * The shop popup is pushed under a phone-sized UI root and moved on by Run, which plays its
 * animations in simulated time; the tests then read the state that the popup, its tabs and its
 * cells expose. Rows a test adds must be laid into the tables before Open, because the popup is
 * built from them. Purchases go through InAppManager and come back to the open popup as results.
 * Layout, countdown and picture helpers are called directly, without a popup.
 */
#include <gtest/gtest.h>

#include <any>

#include "engine/core/template.h"
#include "engine/ui/ui_root.h"
#include "foundation/foundation_tables.h"
#include "foundation/resource_helper.h"
#include "shop/shop_package_list.h"
#include "shop/ui_popup_shop.h"
#include "shop/ui_popup_shop_tabs.h"
#include "shop/ui_shop_more_item.h"
#include "foundation/date_time.h"
#include "shop_test_kit.h"
#include "ui/ui_popup_push.h"

using namespace shop_test;
using cardstead::UIPopupShop;

namespace {

// The shop fixture with a phone-sized UI root, English texts and the goods of the shipped table.
class ShopScreen : public ShopFixture {
 public:
  ShopScreen() {
    // The popup stack is static, so whatever an earlier test left open has to go before this one
    // counts or finds popups.
    cardstead::UIPopupBase::Clear();
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(720, 1280);
    cardstead::FoundationTables::GameText().SetLanguageCode(static_cast<int>(cardstead::AppLanguage::ENG));
    // The goods come from shipped, which was saved before the fixture first replaced the item
    // table, so costs and counts are those of the real rows.
    items.clear();
    for (const ExportShopItem& row : shipped)
      if (row.cate == Category::Hint || row.cate == Category::Undo || row.cate == Category::Magic) items.push_back(row);
    Lay();
  }
  // This runs before the base destructor, so the popups are gone by the time the fixture takes the
  // billing fake away and unfreezes the clock.
  ~ShopScreen() { cardstead::UIPopupBase::Clear(); }

  UIPopupShop* Open(std::optional<int> tab = std::nullopt, int focus = 0) {
    UIPopupShop* shop = cardstead::PushAppPopup<UIPopupShop>("ui_popup_shop");
    // The parameter is set after the push but before Run, so it is in place when the popup's first
    // frames play. Without a tab the popup opens with no parameter set here.
    if (shop && tab) shop->popupParam = cardstead::UIPopupBase::PopupParameter(cardstead::UIPopupMsg::Ok, std::any(*tab), focus);
    Run(0.6f);
    return shop;
  }
};

TEST(ShopTabs, StarCellsInRowsOfThreeWithTheLastRowCentred) {
  struct Case {
    int index, count;
    float x, y;
  };
  // Cells stand 200 apart and rows 270. With 5 packs the second row holds two, so index 4 sits at
  // x = 100; with 4 packs index 3 is alone and sits at 0. A full last row, as index 5 of 6 shows,
  // keeps the normal columns.
  const Case cases[] = {{0, 4, -200, 0}, {2, 4, 200, 0}, {3, 4, 0, -270},      {3, 5, -100, -270},
                        {4, 5, 100, -270}, {5, 6, 200, -270}, {6, 7, 0, -540}};
  for (const Case& c : cases) {
    const engine::Vector3 at = cardstead::StarCellPosition(c.index, c.count);
    EXPECT_FLOAT_EQ(at.x, c.x) << c.index << " of " << c.count;
    EXPECT_FLOAT_EQ(at.y, c.y) << c.index << " of " << c.count;
  }
}

TEST(ShopTabs, StarPackPictureAndBonusTexts) {
  ShopFixture f;
  cardstead::FoundationTables::GameText().SetLanguageCode(static_cast<int>(cardstead::AppLanguage::ENG));
  EXPECT_STREQ(cardstead::StarPictureFor(499).sprite, "icon_star");
  EXPECT_STREQ(cardstead::StarPictureFor(1000).sprite, "star3");
  EXPECT_STREQ(cardstead::StarPictureFor(3000).sprite, "star5");
  ExportShopItem once = Item(210, Category::Star);
  // The once flag decides where the bonus is written: a one-time pack spells it out in the bonus
  // line and uses the corner for the first-purchase text, while a normal pack puts it in the
  // corner and leaves the line empty.
  once.once = true;
  once.val = 1000;
  once.bonus = 200;
  cardstead::StarPackTexts t = cardstead::StarPackTextsFor(once);
  EXPECT_EQ(t.bonusLine, "1,000 + 200 Bonus");
  EXPECT_TRUE(t.firstSprite);
  EXPECT_EQ(t.corner, cardstead::FoundationTables::GameText().TextOrKey("first_iap"));
  once.once = false;
  t = cardstead::StarPackTextsFor(once);
  EXPECT_EQ(t.corner, "+200 Bonus");
  EXPECT_TRUE(t.bonusLine.empty());
}

TEST(ShopPopup, InGameUndoOpenerLandsOnGoodsScrolledToTheMiddle) {
  ShopScreen s;
  UIPopupShop* shop = s.Open(2, 3);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->currentTab, UIPopupShop::TabMenu::GOODS);
  // One section for each of the three categories the fixture kept: hints, undos and magic.
  ASSERT_EQ(shop->GoodsSections().size(), 3u);
  EXPECT_FLOAT_EQ(shop->lastGoodsDrag, 0.5f);
}

TEST(ShopPopup, GoodsForExactlyTheirCostLeaveNoStars) {
  ShopScreen s;
  UIPopupShop* shop = s.Open(2, 4);
  ASSERT_NE(shop, nullptr);
  cardstead::UIPopupShopGoods* hints = nullptr;
  // The section is found by category and not by position, so the order of the page does not matter
  // here.
  for (auto& g : shop->GoodsSections())
    if (g && g->category == static_cast<int>(Category::Hint)) hints = g.get();
  ASSERT_NE(hints, nullptr);
  ASSERT_FALSE(hints->items.empty());
  // A copy is taken so that the cost and count compared below stay the same whatever the purchase
  // does to the cell.
  const ExportShopItem item = hints->items[0]->exportShopItem;
  // This is the boundary of the affordability check: a wallet holding exactly the cost must be let
  // through and end at zero.
  s.wallet().star = item.cost;
  const int before = s.wallet().hint;
  hints->BuyGoods(item);
  EXPECT_EQ(s.wallet().star, 0);
  EXPECT_EQ(s.wallet().hint, before + item.TotalCount());
  EXPECT_EQ(shop->counterPops, 1);
  EXPECT_EQ(shop->lastPopText, "+" + std::to_string(item.TotalCount()));
}

TEST(ShopPopup, ObtainedPackageListsItsLooksInRowOrderAndPopsTheCounters) {
  ShopScreen s;
  s.items.push_back(Item(140, Category::Package, 500));
  // The star row stands between the two looks on purpose: the list must skip it and still keep row
  // order, giving card 1005 and then table 12.
  s.packages = {{1, 140, cardstead::ITEM_TYPE::FRONT_CARD, 1005},
                {2, 140, cardstead::ITEM_TYPE::STAR, 100},
                {3, 140, cardstead::ITEM_TYPE::TABLE, 12}};
  s.Lay();
  UIPopupShop* shop = s.Open();
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(shop->GetPurchaseUnlockList().has_value());
  s.shop().BuyShopItem(140);
  // No frame has run since the purchase, so the result must have reached the popup within the call
  // itself.
  ASSERT_EQ(shop->purchaseShopItemList.size(), 1u);
  const auto looks = shop->GetPurchaseUnlockList();
  ASSERT_TRUE(looks.has_value());
  EXPECT_EQ(*looks, (std::vector<cardstead::UnlockItemInfo>{{true, 1005}, {false, 12}}));
  s.Run(0.6f);
  s.AnswerBox(true);  // "iab_complete"
  // Of the three rows only the stars belong to a counter, hence a single pop.
  EXPECT_EQ(shop->counterPops, 1) << "the package's stars";
  EXPECT_FALSE(shop->currentShopItem.has_value());
}

TEST(ShopPopup, FailedOutcomeChangesNothing) {
  ShopScreen s;
  UIPopupShop* shop = s.Open();
  ASSERT_NE(shop, nullptr);
  // The result is raised directly, without billing, so that only the popup's handling of a failure
  // is tested: no package is queued and no message box opens.
  cardstead::InAppManager::ExecuteResult(false, 2, "declined", 5);
  EXPECT_TRUE(shop->purchaseShopItemList.empty());
  EXPECT_EQ(hub_test::HubFixture::MessageBox(), nullptr);
}

}  // namespace

namespace {

TEST(ShopPopup, ResaleNoticeOncePerDraw) {
  ShopScreen s;
  // The fixture keeps only goods, so without this row there would be nothing to draw and no notice
  // to count.
  s.items.push_back(Item(150, Category::PackagePast, 300));
  s.Lay();
  UIPopupShop* first = s.Open();
  ASSERT_NE(first, nullptr);
  s.Run(0.6f);
  EXPECT_EQ(first->resaleNotices, 1);
  EXPECT_TRUE(s.wallet().shopResale.noti);
  // The second popup is a new object whose own count starts afresh; what holds its notice back is
  // the noti flag kept in the wallet.
  cardstead::UIPopupBase::Clear();
  UIPopupShop* again = s.Open();
  ASSERT_NE(again, nullptr);
  s.Run(0.6f);
  EXPECT_EQ(again->resaleNotices, 0);
}

}  // namespace

namespace {

TEST(ShopTabs, OnlyTheSeasonPackageWearsTheFestivalMark) {
  ShopScreen s;
  for (int id : {178, 141}) {
    engine::GameObject* cell = engine::Instantiate("UIPopup/ui_shop_package_item");
    ASSERT_NE(cell, nullptr);
    auto* item = cell->AddComponent<cardstead::UIShopPackageItem>();
    item->SetShopItem(Item(id, Category::Package), 0);
    engine::Transform* mark = cell->transform().Find("ui_picture/bonusMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->gameObject()->activeSelf(), id == 178) << id;
    engine::Destroy(cell);
  }
}

// A package's glow is the touch picture of its first table: additive, but table 52's; a package
// without a table shows none, and a reused cell takes the new package's rule.
TEST(ShopTabs, PackageGlowIsTheFirstTablesTouchPicture) {
  ShopScreen s;
  auto row = [](int id, int sid, cardstead::ITEM_TYPE type, int val) {
    cardstead::ExportShopPackage r;
    r.id = id, r.sid = sid, r.type = type, r.val = val;
    return r;
  };
  using T = cardstead::ITEM_TYPE;
  // Package 900 holds a star row and two tables, so its glow must skip the stars, take table 12
  // and ignore table 40. 901 has only table 52, and 902 has a card and no table.
  s.packages = {row(1, 900, T::STAR, 500), row(2, 900, T::TABLE, 12), row(3, 900, T::TABLE, 40),
                row(4, 901, T::TABLE, 52), row(5, 902, T::FRONT_CARD, 1012)};
  s.Lay();
  engine::GameObject* cell = engine::Instantiate("UIPopup/ui_shop_package_item");
  ASSERT_NE(cell, nullptr);
  auto* item = cell->AddComponent<cardstead::UIShopPackageItem>();
  engine::Transform* glow = cell->transform().Find("ui_picture/touch_effect");
  ASSERT_NE(glow, nullptr);
  auto* texture = glow->gameObject()->GetComponent<engine::UITexture>();
  struct Case {
    int shopId;
    bool shown;
    engine::BlendMode blend;
    int table;
  };
  // 900 comes round again after the hidden 902, so the one reused cell has to switch its glow back
  // on and return from alpha to additive.
  for (const Case& c : {Case{900, true, engine::BlendMode::Additive, 12}, Case{901, true, engine::BlendMode::Alpha, 52},
                        Case{902, false, engine::BlendMode::Alpha, 0}, Case{900, true, engine::BlendMode::Additive, 12}}) {
    item->SetShopItem(Item(c.shopId, Category::Package), 0);
    EXPECT_EQ(glow->gameObject()->activeSelf(), c.shown) << c.shopId;
    // While the glow is hidden its blend and picture don't matter, and a reused cell may still
    // hold those of the package before.
    if (!c.shown) continue;
    EXPECT_EQ(texture->blend(), c.blend) << c.shopId;
    EXPECT_EQ(texture->mainTexture(), cardstead::ResourceHelper::GetTableEffectImage(c.table)) << c.shopId;
    EXPECT_NE(texture->mainTexture(), nullptr) << "table " << c.table << " has a touch picture";
  }
  EXPECT_STREQ(cardstead::PackageGlowShader(52), "");
  // The unlock notice follows another rule: there table 56 draws with alpha as well, so the two
  // can't share one list of exceptions.
  EXPECT_STREQ(cardstead::PackageGlowShader(56), engine::UIImageMaterial::kAdditiveShader) << "only 52 is plain here";
  engine::Destroy(cell);
}

}  // namespace

namespace {

// The show-more bar folds the packages the featured column leaves; opening it builds them once,
// grows the clipped panel and its background together and scrolls the page 350 with them.
TEST(ShopPopup, ShowMoreSlidesTheRestOpenWithThePageAndBack) {
  ShopScreen s;
  // 101 alone fills the featured column. There is no PackagePast row, so no resale joins in, and
  // 160, 161 and 162 are left for the bar.
  for (int id : {101, 160, 161, 162}) s.items.push_back(Item(id, Category::Package));
  s.Lay();
  UIPopupShop* shop = s.Open();
  ASSERT_NE(shop, nullptr);
  engine::Transform* tab = shop->transform().Find("ui_anchor/ui_contents/ui_box/page0/Scroll View/ui_package");
  ASSERT_NE(tab, nullptr);
  auto* page = tab->gameObject()->GetComponent<cardstead::UIPopupShopPackage>();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->items.size(), 1u) << "101 featured";
  cardstead::UIShopMoreItem* bar = page->moreItem.get();
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->transform().localPosition().y, -350 + 103);
  EXPECT_FALSE(bar->Panel()->gameObject()->activeSelf()) << "folded";
  EXPECT_TRUE(bar->items.empty()) << "the rest is built when first opened";
  // The folded height is read before the first tap, because the open background is this height
  // plus the 1075 of the panel, and closing must return to it.
  const float bgHeight = bar->panel_bg_height;
  ASSERT_GT(bgHeight, 0);

  engine::UIScrollView* view = shop->PageScroll(0);
  ASSERT_NE(view, nullptr);
  auto* clip = view->gameObject()->GetComponent<engine::UIPanel>();
  const float start = view->transform().localPosition().y;
  bar->OnClickShow();
  EXPECT_TRUE(bar->isShow);
  EXPECT_FALSE(view->enabled()) << "the page holds still while it is moved";
  // If this tap were taken, isShow would flip back to false in the middle of the slide.
  bar->OnClickShow();
  EXPECT_TRUE(bar->isShow) << "a tap while sliding is ignored";
  s.Run(0.4f);
  ASSERT_EQ(bar->items.size(), 3u);
  EXPECT_FLOAT_EQ(bar->items[2]->transform().localPosition().y, -900);
  EXPECT_FLOAT_EQ(bar->CollectSize.y, 1075);
  // The region is given by its centre, so y = -537.5 with a height of 1075 puts the top edge at 0:
  // the panel grows downwards only.
  EXPECT_EQ(bar->Panel()->baseClipRegion, (engine::UIClipRegion{0, -537.5f, 600, 1075}));
  EXPECT_EQ(bar->PanelBackground()->height(), static_cast<int>(1075 + bgHeight));
  EXPECT_FLOAT_EQ(view->transform().localPosition().y, start + 350);
  // The clip offset is the negative of the view's position, so the visible window stays in place
  // while the content moves by 350. Changing one without the other would shift the window.
  EXPECT_FLOAT_EQ(clip->clipOffset.y, -(start + 350));
  // The popup remembers the scroll position from before the opening, and closing brings the page
  // back to it.
  EXPECT_FLOAT_EQ(shop->openScrollPos, start);
  // The slide's end values are checked after 0.4 seconds, but the scroll view is expected to take
  // drags again only after this further wait.
  s.Run(0.3f);
  EXPECT_TRUE(view->enabled());

  bar->OnClickShow();
  s.Run(0.9f);
  EXPECT_FALSE(bar->isShow);
  EXPECT_FALSE(bar->Panel()->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(bar->Panel()->baseClipRegion.height, 0);
  EXPECT_EQ(bar->PanelBackground()->height(), static_cast<int>(bgHeight));
  EXPECT_FLOAT_EQ(view->transform().localPosition().y, start) << "back where it first opened";
  EXPECT_TRUE(view->enabled());
  bar->OnClickShow();
  s.Run(0.4f);
  // Building the cells again on the second opening would append three more and give six.
  EXPECT_EQ(bar->items.size(), 3u) << "built once";
}

}  // namespace

namespace {

TEST(ShopTabs, StarBankCountdownTexts) {
  ShopFixture f;
  cardstead::FoundationTables::GameText().SetLanguageCode(static_cast<int>(cardstead::AppLanguage::ENG));
  using cardstead::kTicksPerHour;
  using cardstead::kTicksPerMinute;
  using cardstead::kTicksPerSecond;
  // From a day on the text shows days, hours and minutes, so the 5 seconds of the first case are
  // dropped. Below a day it shows hours, minutes and seconds, with zeros kept, and a negative
  // remainder counts as zero.
  const std::pair<int64_t, std::string> cases[] = {
      {2 * 24 * kTicksPerHour + 3 * kTicksPerHour + 4 * kTicksPerMinute + 5 * kTicksPerSecond, "2d 3h 4m"},
      {59 * kTicksPerMinute + 5 * kTicksPerSecond, "0h 59m 5s"},
      {23 * kTicksPerHour + 59 * kTicksPerMinute, "23h 59m 0s"},
      {-1, "0h 0m 0s"}};
  for (const auto& [ticks, text] : cases) EXPECT_EQ(cardstead::StarBankTimeText(ticks), text) << ticks;
}

// The banner shows only while the bank runs; the packs then sit below it, and its tap opens the bank.
TEST(ShopPopup, StarBankBannerWhileTheBankRuns) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "bank on" : "bank off");
    ShopScreen s;
    cardstead::UserStarBank& bank = s.app().UserStarBank();
    const int64_t now = cardstead::AppManager::Now();
    // The bank is set up before Open, so the page already finds it when it lays out the banner and
    // the packs.
    bank.isOn = on;
    bank.startDate = now - cardstead::kTicksPerHour;
    // The start lies an hour back and both end dates 26 hours ahead, which puts the present inside
    // the window; only isOn differs between the two passes.
    bank.endDate = bank.buyEndDate = now + 26 * cardstead::kTicksPerHour;
    // The app's own check is the measure here, so the banner is held to the same rule the app uses
    // and not to the isOn flag alone.
    const bool running = s.app().IsStarBankValidate();
    UIPopupShop* shop = s.Open();
    ASSERT_NE(shop, nullptr);
    engine::Transform* page = shop->transform().Find("ui_anchor/ui_contents/ui_box/page1/Scroll View/ui_stars");
    ASSERT_NE(page, nullptr);
    auto* stars = page->gameObject()->GetComponent<cardstead::UIPopupShopStars>();
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->bankShown, running);
    EXPECT_EQ(page->Find("ui_bankBanner")->gameObject()->activeSelf(), running);
    // With the banner shown, the packs move down by 1.2 * 100 = 120, from 200 to 80.
    EXPECT_FLOAT_EQ(page->Find("ui_grid")->localPosition().y, running ? 200 - 1.2f * 100 : 200);
    if (!running) continue;
    EXPECT_TRUE(on) << "the bank runs only while it is on";
    auto* time = page->Find("ui_bankBanner/Active/Time/Time")->gameObject()->GetComponent<engine::UILabel>();
    EXPECT_FALSE(time->text().empty());
    // The shop itself is on the stack, so the count is compared with its value before the tap and
    // not with a fixed number.
    const int before = cardstead::UIPopupBase::PopupCount();
    stars->OnClickStarBank();
    EXPECT_EQ(cardstead::UIPopupBase::PopupCount(), before + 1) << "the bank's popup";
  }
}

}  // namespace
