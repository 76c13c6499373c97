/*
 * Checks the card shop's sorting helpers, its tabbed popup, the cells its lists are made of and
 * the table detail popup. The sorting tests call plain functions on vectors and need no UI. The
 * others run on a fixture with a UI root, a wallet and a recorder that listens for main scene
 * events, so that table effects and previews can be counted. Shop tests open the popup, let time
 * run, call its click handlers and read back the wallet, the stored settings or the object tree.
 * Cell tests instantiate a pooled prefab and call Init on it directly, without the shop.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/template.h"
#include "foundation/resource_helper.h"

#include "cardgame/main_scene_event_handler.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "foundation/foundation_tables.h"
#include "shop/collection/card_shop_sort.h"
#include "shop/collection/ui_card_collection_obj.h"
#include "shop/collection/ui_card_obj.h"
#include "shop/collection/ui_popup_card_help.h"
#include "shop/collection/ui_popup_table_detail.h"
#include "shop/ui_popup_card_shop.h"
#include "shop_test_kit.h"
#include "ui/ui_popup_push.h"

using namespace shop_test;
using cardstead::CARD_PRICE_KIND;
using cardstead::CARD_UNLOCK_KIND;
using cardstead::CardShopSortType;
using cardstead::ExportCardProperty;
using cardstead::ExportTableProperty;
using cardstead::UIPopupCardShop;
namespace sort = cardstead::card_shop_sort;

namespace {

// The sort value stays 0 in the test below, so ties there are settled by id, higher id first.
ExportCardProperty Card(int id, int price, int srt = 0) {
  ExportCardProperty r;
  r.id = id;
  r.price = price;
  r.sort = srt;
  r.pricekind = CARD_PRICE_KIND::STAR;
  r.use = true;
  return r;
}

std::vector<int> Ids(const std::vector<ExportCardProperty>& rows) {
  std::vector<int> ids;
  for (const auto& r : rows) ids.push_back(r.id);
  return ids;
}

// Unowned buyable looks come first, cheapest first; owned ones last; ties by sort, then id.
TEST(CardShopSort, OrdersLooksByEachSort) {
  // 1001 and 1004 are owned, 1004 is also in rotation, 1002 and 1003 can be bought, and 1005 is
  // none of these.
  const std::set<int> owned{1001, 1004}, rotation{1004}, buyable{1002, 1003};
  // The sort asks about a look through these three predicates, so it needs no wallet. The lambdas
  // capture the sets by reference, so the sets must live as long as look does.
  const sort::LookState look{[&](int id) { return owned.count(id) > 0; }, [&](int id) { return rotation.count(id) > 0; },
                             [&](int id) { return buyable.count(id) > 0; }};
  struct Case {
    CardShopSortType type;
    std::vector<int> ids;
  };
  // Buyable puts 1003 (price 0) before 1002 (price 10), then 1005, then the owned 1004 and 1001.
  // Default ignores ownership and price and just runs from the highest id down. Used lifts only
  // 1004 to the front, while Own and UnOwn move the owned pair to the front or to the back.
  const Case cases[] = {
      {CardShopSortType::Buyable, {1003, 1002, 1005, 1004, 1001}},
      {CardShopSortType::Default, {1005, 1004, 1003, 1002, 1001}},
      {CardShopSortType::Used, {1004, 1005, 1003, 1002, 1001}},
      {CardShopSortType::Own, {1004, 1001, 1005, 1003, 1002}},
      {CardShopSortType::UnOwn, {1005, 1003, 1002, 1004, 1001}},
  };
  for (const Case& c : cases) {
    // Built afresh for each sort, so the order left by the previous case can't carry over.
    std::vector<ExportCardProperty> rows{Card(1001, 0), Card(1002, 10), Card(1003, 0), Card(1004, 0), Card(1005, 0)};
    sort::SortCards(rows, c.type, look);
    EXPECT_EQ(Ids(rows), c.ids) << static_cast<int>(c.type);
  }
}

// The arrows wrap through the five sorts; the Collection page reads them as three.
TEST(CardShopSort, ArrowsWrapAndTheCollectionCyclesThree) {
  EXPECT_EQ(sort::Next(CardShopSortType::UnOwn), CardShopSortType::Buyable);
  EXPECT_EQ(sort::Prev(CardShopSortType::Buyable), CardShopSortType::UnOwn);
  std::vector<CardShopSortType> right, left;
  CardShopSortType r = CardShopSortType::Buyable, l = CardShopSortType::Buyable;
  // Going right from Used reaches Own, which ForCollection turns into Buyable, and that closes the
  // cycle after three steps. Going left from Buyable reaches UnOwn, which becomes Used. The mapped
  // value is fed into the next step, so the walk never stands on Own or UnOwn.
  for (int i = 0; i < 3; ++i) {
    right.push_back(r = sort::ForCollection(sort::Next(r)));
    left.push_back(l = sort::ForCollection(sort::Prev(l)));
  }
  using S = CardShopSortType;
  EXPECT_EQ(right, (std::vector<S>{S::Default, S::Used, S::Buyable}));
  EXPECT_EQ(left, (std::vector<S>{S::Used, S::Default, S::Buyable}));
  // The second argument selects the Collection page's wording: the same sort type has a different
  // label key there.
  EXPECT_STREQ(sort::LabelKey(S::Own, false), "cardsort_own");
  EXPECT_STREQ(sort::LabelKey(S::Used, true), "collection_sort_incomp");
}

TEST(CardShopSort, CompleteCollectionsFirstOrLast) {
  // The number after the member list is how many members are held: 2 of 2, 1 of 3 and 1 of 1. Rows
  // 1 and 3 are therefore complete and row 2 is not.
  std::vector<cardstead::ExportCardCollection> rows{{1, 5, 2, {1, 2}, 2, 0}, {2, 5, 1, {1, 2, 3}, 1, 0}, {3, 5, 3, {1}, 1, 0}};
  // Captures rows by reference, so each call lists the order left by the latest sort.
  auto ids = [&] {
    std::vector<int> v;
    for (const auto& c : rows) v.push_back(c.id);
    return v;
  };
  sort::SortCollections(rows, CardShopSortType::Default);
  // Complete rows come first. Between 1 and 3 the third value decides, 2 before 3.
  EXPECT_EQ(ids(), (std::vector<int>{1, 3, 2}));
  sort::SortCollections(rows, CardShopSortType::UnOwn);  // read as Used
  EXPECT_EQ(ids(), (std::vector<int>{2, 1, 3}));
  sort::SortCollections(rows, CardShopSortType::Buyable);
  EXPECT_EQ(ids(), (std::vector<int>{2, 1, 3}));
}

// Takes the main scene's place as event handler. Table ids are kept in call order, so the last
// entry is the effect most recently asked for; previews and stops are only counted.
struct TouchRecorder : cardstead::IMainSceneEventHandler {
  std::vector<int> tables;
  int previews = 0, stops = 0;
  void SetTouchEffect(int id) override { tables.push_back(id); }
  void SetPreviewTouchEffect(int, engine::Vector3, float) override { ++previews; }
  void StopPreviewTouchEffect() override { ++stops; }
};

class CardShop : public ::testing::Test, public ShopFixture {
 public:
  CardShop() {
    cardstead::UIPopupBase::Clear();
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    cardstead::FoundationTables::GameText().SetLanguageCode(static_cast<int>(cardstead::AppLanguage::ENG));
    // Marks the tutorial as seen. Without it each Open would bring up the tutorial overlay, which
    // refuses touches until both its pages are done.
    app().UserInfo().tutorial._cards = true;
    // The recorder is registered by address. It is a member of this fixture, so the destructor has
    // to unregister it before the member goes away.
    cardstead::EventBroadcast::RegisterEvent<cardstead::IMainSceneEventHandler>(&touch);
  }
  ~CardShop() {
    cardstead::EventBroadcast::UnregisterEvent<cardstead::IMainSceneEventHandler>(&touch);
    cardstead::UIPopupBase::Clear();
  }
  // Waits longer than the detail popups do. The result can be null, so callers assert on it before
  // use.
  UIPopupCardShop* Open() {
    UIPopupCardShop* shop = UIPopupCardShop::Open(nullptr);
    ShopFixture::Run(1.5f);
    return shop;
  }
  // Used as a counter that rises with each save. Tests compare it with an earlier reading and not
  // with a fixed number.
  int64_t Saves() { return app().UserInfo().sid; }
  TouchRecorder touch;
};

TEST_F(CardShop, OpensOnTheFrontTabSortedBuyableAndStoresSortsUnread) {
  UIPopupCardShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->currentTabMenu, UIPopupCardShop::TabMenu::Front);
  EXPECT_FALSE(shop->IsSkipNoti);
  shop->currentTabControl()->SetSortType(CardShopSortType::Own, true);
  // The key is the tab's name followed by "_sort", and the value is the sort's enum number, 3 for
  // Own.
  EXPECT_EQ(app().UserSystem().GetReadKeyInt("Front_sort"), 3);
  shop->SetTabMenuChange(UIPopupCardShop::TabMenu::Collection, true);
  // Five steps on a cycle of three pass the wrap at least once whatever the starting sort, so Own
  // and UnOwn would be stepped onto if the page allowed them.
  for (int i = 0; i < 5; ++i) shop->OnClickSortRight();
  const int stored = app().UserSystem().GetReadKeyInt("Collection_sort");
  EXPECT_LT(stored, 3) << "the Collection page never stores Own or UnOwn";
  cardstead::UIPopupBase::Clear();
  UIPopupCardShop* again = Open();
  ASSERT_NE(again, nullptr);
  // Own was stored for this tab above, yet the reopened shop starts on Buyable: the stored sort
  // isn't applied on opening.
  EXPECT_EQ(again->currentTabControl()->sortType, CardShopSortType::Buyable);
}

TEST_F(CardShop, SelectAllPutsEveryOwnedFrontInRotationAndBack) {
  cardstead::UserItemData& w = wallet();
  // 1001 isn't added here because the starting wallet already owns it, as the expected lists below
  // show.
  for (int id : {1005, 1010}) w.AddCardDeckOwnID(id, false);
  w.ResetUsedCardFront();
  UIPopupCardShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  shop->OnClickBtnSelectAllCards();
  EXPECT_EQ(w.frontUsedDeck, (std::vector<int32_t>{1001, 1005, 1010}));
  // The front put in last becomes the current one.
  EXPECT_EQ(w.currentFrontDeck, 1010);
  // With every owned front already in, the same button goes the other way. It falls back to 1001
  // alone, so the rotation doesn't become empty.
  shop->OnClickBtnSelectAllCards();
  EXPECT_EQ(w.frontUsedDeck, (std::vector<int32_t>{1001}));
  EXPECT_EQ(w.currentFrontDeck, 1001);
}

TEST_F(CardShop, HelpHiddenFromTheFarmAndUnlockItemGoesToItsTab) {
  UIPopupCardShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  // The flag is the reverse of the field it sets: hiding the help turns IsSkipNoti on.
  shop->ShowCardHelp(false);
  EXPECT_TRUE(shop->IsSkipNoti);
  EXPECT_FALSE(shop->transform().Find("ui_bg/infoBg/help")->gameObject()->activeSelf());
  // The first value tells a card from a table, so false with id 7 leads to the Table tab.
  shop->OpenUnlockItem({false, 7});
  ShopFixture::Run(0.2f);
  EXPECT_EQ(shop->currentTabMenu, UIPopupCardShop::TabMenu::Table);
  // For a card the id picks the side, and 2000 itself already belongs to the backs. As no listed
  // back has that id, the focus falls back to index 0.
  shop->OpenUnlockItem({true, 2000});
  ShopFixture::Run(0.2f);
  EXPECT_EQ(shop->currentTabMenu, UIPopupCardShop::TabMenu::Back) << "2000 is on the back side";
  EXPECT_EQ(shop->currentTabControl()->FocusIndex, 0) << "but not in the Back list";
}

// Opened right over the farming screen the shop hides its help and tells the cells to skip notices.
TEST_F(CardShop, OverTheFarmingScreenTheHelpHides) {
  // Only the object's name marks this bare popup as the farming screen. It has to be on the stack
  // before the shop opens, because the shop looks for it while opening.
  engine::GameObject* farming = engine::GameObject::Create("ui_popup_farming");
  farming->AddComponent<cardstead::UIPopupBase>();
  ASSERT_NE(cardstead::UIPopupBase::Push(farming), nullptr);
  UIPopupCardShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->IsSkipNoti);
  EXPECT_FALSE(shop->transform().Find("ui_bg/infoBg/help")->gameObject()->activeSelf());
}

// Before quest 16 the delivery shortcut is locked and names its quest; farming names quest 20.
TEST_F(CardShop, CardHelpShortcutsLockedEarly) {
  // 10 lies below both 16 and 20, so both shortcuts must be locked. It is set before the push so
  // that the popup finds it on opening.
  app().UserInfo().userFarm.lastBuildID = 10;
  auto* help = cardstead::PushAppPopup<cardstead::UIPopupCardHelp>("ui_popup_cardhelp");
  ASSERT_NE(help, nullptr);
  ShopFixture::Run(0.6f);
  EXPECT_FALSE(help->deliveryOpen);
  EXPECT_FALSE(help->farmingOpen);
  // A path that isn't found gives an empty text, in which no quest number can be found, so the
  // check fails without a null access.
  auto text = [&](const char* path) {
    engine::Transform* t = help->transform().Find(path);
    return t ? t->gameObject()->GetComponent<engine::UILabel>()->text() : std::string();
  };
  // Only the quest number is looked for, so the wording around it may change.
  EXPECT_NE(text("Contents/Content2/delivery/effect").find("16"), std::string::npos);
  EXPECT_NE(text("Contents/Content2/farming/effect").find("20"), std::string::npos);
  EXPECT_TRUE(help->transform().Find("Contents/Content2/delivery/panel/lock")->gameObject()->activeSelf());
}

// Every decorated table ships its decoration object with both garlands; table 55 has its band.
TEST_F(CardShop, DecoratedTablesShipTheirDecorations) {
  int decorated = 0;
  for (const ExportTableProperty& row : tables().GetTablePropertyData(false)) {
    if (!row.usedeco) continue;
    ++decorated;
    auto prefab = cardstead::ResourceHelper::GetTableDecoObject(row.id);
    // Stops the test here if there is no prefab, because the next line dereferences it.
    ASSERT_TRUE(prefab) << row.id;
    engine::GameObject* deco = engine::Instantiate(*prefab);
    ASSERT_NE(deco, nullptr);
    for (const char* part : {"Top", "Bot"}) {
      engine::Transform* t = deco->transform().Find(part);
      ASSERT_NE(t, nullptr) << row.id << " " << part;
      auto* sprite = t->gameObject()->GetComponent<engine::UISprite>();
      ASSERT_NE(sprite, nullptr);
      EXPECT_NE(sprite->sprite(), nullptr) << row.id << " " << part << " draws nothing";
    }
    if (row.id == 55) {
      EXPECT_NE(deco->transform().Find("Bot/bg"), nullptr);
    }
    // Removes each decoration at once, so the objects don't pile up over the loop.
    engine::DestroyImmediate(deco);
  }
  // Pins the number of rows checked. Without it the test would pass with no decorated row at all,
  // and a newly decorated table has to be counted in here.
  EXPECT_EQ(decorated, 12);
}

// The first visit's two tutorial pages hold touches, lift the tabs then the panel, and are told once.
TEST_F(CardShop, FirstVisitTutorialInTwoSteps) {
  // Undoes what the fixture's constructor set. It must come before Open, since the shop decides
  // about the tutorial while opening.
  app().UserInfo().tutorial._cards = false;
  UIPopupCardShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  engine::Transform* overlay = shop->transform().Find("ui_anchor/ui_content/Tutorial");
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->gameObject()->activeSelf());
  EXPECT_FALSE(shop->IsCanTouch());
  // The tabs are moved under the overlay and not copied, so where they are found tells which page
  // is showing.
  EXPECT_NE(overlay->Find("ui_tabs"), nullptr);
  // The first press puts the tabs back under ui_bg and lifts the info panel in their place.
  shop->OnClickTutorialNext();
  EXPECT_EQ(shop->_scrollIndex, 1);
  EXPECT_NE(overlay->Find("infoBg"), nullptr);
  EXPECT_NE(shop->transform().Find("ui_bg/ui_tabs"), nullptr);
  // The second press ends the tutorial: the panel goes home, the overlay hides, the flag is set
  // and touches are accepted again.
  shop->OnClickTutorialNext();
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  EXPECT_NE(shop->transform().Find("ui_bg/infoBg"), nullptr);
  EXPECT_TRUE(app().UserInfo().tutorial._cards);
  EXPECT_TRUE(shop->IsCanTouch());
}

// The only front in rotation stays; the cell saves anyway.
TEST_F(CardShop, CardCellKeepsTheLastFrontAndStillSaves) {
  wallet().ResetUsedCardFront();
  auto* go = engine::Instantiate(*cardstead::ResourceHelper::LoadAssetPrefab("ObjectPool/CardObj"));
  ASSERT_NE(go, nullptr);
  auto* cell = go->GetComponent<cardstead::UICardObj>();
  ASSERT_NE(cell, nullptr);
  cell->Init(*tables().GetCardProperty(1001), false);
  // Init reads the rotation from the wallet, where the reset has left 1001 in use.
  EXPECT_TRUE(cell->_isEquipCard);
  // Read right before the click, so only a save made by the click can raise it.
  const int64_t before = Saves();
  cell->OnClickBtn();
  EXPECT_EQ(wallet().frontUsedDeck, (std::vector<int32_t>{1001}));
  EXPECT_GT(Saves(), before);
}

// Tables 52 and 56 draw their touch picture plainly; a cell reused for another table draws it additive.
TEST_F(CardShop, TableCellTouchPictureBlending) {
  auto* go = engine::Instantiate(*cardstead::ResourceHelper::LoadAssetPrefab("ObjectPool/TableObj"));
  auto* cell = go ? go->GetComponent<cardstead::UITableObj>() : nullptr;
  ASSERT_NE(cell, nullptr);
  // Table 7 comes last on the same cell, so Init has to undo the plain drawing left by 56. An
  // empty shader name goes with alpha blending and kAdditive with additive blending.
  for (auto [id, shader] : std::vector<std::pair<int, std::string>>{{52, ""}, {56, ""}, {7, cardstead::UITableObj::kAdditive}}) {
    ExportTableProperty row;
    row.id = id;
    row.use = true;
    cell->Init(row, false);
    EXPECT_EQ(cell->touchShader(), shader) << id;
    EXPECT_EQ(cell->_touchEff->blend(), shader.empty() ? engine::BlendMode::Alpha : engine::BlendMode::Additive) << id;
    EXPECT_NE(cell->_touchEff->mainTexture(), nullptr) << id << " shows its touch picture";
  }
}

// In the card shop's Table page (cells made by its list view) every cell shows its table's touch picture.
TEST_F(CardShop, TablePageCellsShowTheirTouchPictures) {
  UIPopupCardShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  shop->SetTabMenuChange(UIPopupCardShop::TabMenu::Table, true);
  ShopFixture::Run(1.0f);
  int cells = 0;
  for (auto* cell : shop->gameObject()->GetComponentsInChildren<cardstead::UITableObj>(false)) {
    ++cells;
    ASSERT_NE(cell->_touchEff, nullptr) << cell->_tableData.id;
    // Compares with the picture for the cell's own table id, so a cell that kept another table's
    // picture would fail here.
    EXPECT_EQ(cell->_touchEff->mainTexture(), cardstead::ResourceHelper::GetTableEffectImage(cell->_tableData.id));
    EXPECT_NE(cell->_touchEff->mainTexture(), nullptr) << cell->_tableData.id;
  }
  // Without this the test would pass on a page with no cells, as the loop would check nothing.
  EXPECT_GT(cells, 0);
}

// A table dropped from a rotation of three: the last one left is current and its effect plays.
TEST_F(CardShop, TableCellDropMakesTheLastLeftCurrent) {
  cardstead::UserItemData& w = wallet();
  for (int id : {2, 3}) w.AddTableOwnID(id);
  // Table 1 is in rotation from the start, so the order is now 1, 2, 3. Dropping 1 leaves 2 and 3,
  // and the last of them becomes current.
  for (int id : {2, 3}) w.AddUsedTables(id);
  auto* go = engine::Instantiate(*cardstead::ResourceHelper::LoadAssetPrefab("ObjectPool/TableObj"));
  auto* cell = go ? go->GetComponent<cardstead::UITableObj>() : nullptr;
  ASSERT_NE(cell, nullptr);
  cell->Init(*tables().GetTableProperty(1), false);
  cell->OnClickBtn();
  EXPECT_FALSE(w.HasUsedTableList(1));
  EXPECT_EQ(w.currentTable, 3);
  EXPECT_EQ(touch.tables.back(), 3);
}

TEST_F(CardShop, CollectionRowShowsEmptySlotsPastItsLooks) {
  auto* go = engine::Instantiate(*cardstead::ResourceHelper::LoadAssetPrefab("ObjectPool/CardCollectionObj"));
  auto* row = go ? go->GetComponent<cardstead::UICardCollectionObj>() : nullptr;
  ASSERT_NE(row, nullptr);
  // Slot 3 is read below, so the prefab needs at least four slots.
  ASSERT_GE(row->slots.size(), 4u);
  // Three members fill slots 0 to 2, which leaves slot 3 as the empty one.
  row->Init({9, 30, 1, {1001, 2001, 5}, 0, 0});
  EXPECT_TRUE(row->slots[0].art->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(row->greyAmounts[0], 0) << "owned: full colour";
  EXPECT_FLOAT_EQ(row->greyAmounts[2], 1) << "table 5 is not owned: grey";
  EXPECT_TRUE(row->slots[2].mask->activeSelf());
  EXPECT_FALSE(row->slots[3].art->gameObject()->activeSelf());
  EXPECT_EQ(row->slots[3].background->spriteName(), row->emptyCardTex[2]);
  // Compared with the count after the tap, so the check doesn't depend on how many popups are
  // already up.
  const int popups = cardstead::UIPopupBase::PopupCount();
  row->OnClickTexture(3);
  EXPECT_EQ(cardstead::UIPopupBase::PopupCount(), popups) << "an empty slot takes no tap";
}

// --- the table detail ---

class TableDetail : public CardShop {
 public:
  // Unlike the card fixture, this leaves the shipped table rows in place. Tests push their row
  // into the table first, because IsTableUnlock is asked by id. In-rotation is passed as true only
  // for a table that is also owned.
  cardstead::UIPopupTableDetail* OpenDetail(const ExportTableProperty& row) {
    auto* p = cardstead::PushAppPopup<cardstead::UIPopupTableDetail>("ui_popup_tabledetail");
    if (!p) return nullptr;
    cardstead::UserItemData& w = wallet();
    const bool own = w.IsTableOwnID(row.id);
    p->Init(row, nullptr, own, own && w.HasUsedTableList(row.id), tables().IsTableUnlock(row.id), [this] { ++changes; });
    ShopFixture::Run(0.6f);
    return p;
  }
  int changes = 0;
};

ExportTableProperty TableRow(int id, CARD_PRICE_KIND pk, int price, CARD_UNLOCK_KIND uk = CARD_UNLOCK_KIND::NONE) {
  ExportTableProperty r;
  r.id = id;
  r.pricekind = pk;
  r.price = price;
  r.unlockkind = uk;
  r.use = true;
  return r;
}

TEST_F(TableDetail, BuysWithStarsSavesAndCountsTheBonus) {
  wallet().star = 500;
  tables().exportTableProperty.push_back(TableRow(95, CARD_PRICE_KIND::STAR, 120));
  auto* p = OpenDetail(tables().exportTableProperty.back());
  ASSERT_NE(p, nullptr);
  // Opening the detail starts the preview by itself, exactly once.
  EXPECT_EQ(touch.previews, 1);
  EXPECT_EQ(p->state, cardstead::UIPopupTableDetail::ButtonState::Buyable);
  p->OnClickEquip();
  // 500 - 120 = 380.
  EXPECT_EQ(wallet().star, 380);
  EXPECT_TRUE(wallet().IsTableOwnID(95));
  EXPECT_EQ(Count("TABLE_PURCHASE"), 1);
  EXPECT_EQ(p->popupParam.param, 1);
  EXPECT_EQ(changes, 1);
  ShopFixture::Run(1.5f);
  p->OnClickClose();
  // A lower bound: what matters is that the preview is stopped, not how many times.
  EXPECT_GE(touch.stops, 1) << "closing stops the preview";
}

TEST_F(TableDetail, DecliningTheStarShortageRestartsThePreview) {
  wallet().star = 10;
  tables().exportTableProperty.push_back(TableRow(91, CARD_PRICE_KIND::STAR, 120));
  auto* p = OpenDetail(tables().exportTableProperty.back());
  ASSERT_NE(p, nullptr);
  // 10 stars can't pay 120, so a message box comes up and the preview stops while it is open.
  p->OnClickEquip();
  EXPECT_EQ(touch.stops, 1);
  EXPECT_FALSE(p->previewOn);
  AnswerBox(false);
  EXPECT_TRUE(p->previewOn);
  // One start on opening and one after the box was declined.
  EXPECT_EQ(touch.previews, 2);
  EXPECT_EQ(wallet().star, 10);
}

TEST_F(TableDetail, LockedFreeTableTakesNoTouch) {
  tables().exportTableProperty.push_back(TableRow(92, CARD_PRICE_KIND::FREE, 0, CARD_UNLOCK_KIND::OWN_FRONT));
  // Set on the row inside the table, before OpenDetail asks whether it is unlocked. The wallet
  // holds far fewer than 99 fronts, so the condition can't be met.
  tables().exportTableProperty.back().unlockvalue = 99;
  auto* p = OpenDetail(tables().exportTableProperty.back());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->state, cardstead::UIPopupTableDetail::ButtonState::Locked);
  EXPECT_FALSE(p->buttonTouch);
}

}  // namespace
