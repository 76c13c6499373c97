#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "farm/collection/ui_collection_building.h"
#include "farm/collection/ui_popup_collection.h"
#include "farm/collection/book_rig.h"
#include "farm/farm_test_kit.h"
#include "foundation/collect_book.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_push.h"

namespace cardstead {
namespace {

// The book on its buildings tab.
struct BookRig : farm_test::BookRig {
  UICollectionBuilding& Tab() { return *book->BuildingTab(); }
  UICollectionBuildingMenu& Menu(size_t i) { return *Tab().menuList.at(i).get(); }
  UICollectionBuildingMenu& Unfold(size_t i) {
    Menu(i).OnClickBtnArrow();
    Run(0.6f);
    return Menu(i);
  }
  UICollectObjectItem* Item(UICollectionBuildingMenu& menu, int tid) {
    for (auto& item : menu.itemList)
      if (item && item->collectObject && item->collectObject->tid == tid) return item.get();
    return nullptr;
  }
};

void ResetOwned() {
  for (ExportCollectObject& e : DataManager::Instance()->exportCollectObjectList) e.isOwn = false;
}

TEST(CollectionBook, OpensOnTheBuildingTabWithOneMenuPerCollection) {
  BookRig r;
  ResetOwned();
  r.app.UserItem().star = 1234;
  r.Open();
  EXPECT_EQ(r.book->currentTabMenu, UIPopupCollection::TabMenu::Building);
  ASSERT_EQ(r.Tab().menuList.size(), 8u);
  EXPECT_EQ(r.Menu(0).gameObject()->name(), "ui_menu0");
  EXPECT_FALSE(r.book->eventCounter->activeSelf()) << "no season: no event counter";
  auto* star = r.book->starCounter->transform().Find("Label")->gameObject()->GetComponent<engine::UILabel>();
  EXPECT_EQ(star->text(), "1,234");
  // The menus hang under the revert button, 10 apart, all folded.
  const float top = r.Tab().scrollPanel->baseClipRegion.height / 2;
  const float first = top - r.Tab().RevertHeight() - UICollectionBuilding::kMenuGap;
  EXPECT_FLOAT_EQ(r.Menu(0).transform().localPosition().y, first);
  EXPECT_FLOAT_EQ(r.Menu(1).transform().localPosition().y, first - r.Menu(0).MenuHeight() - 10);
  for (auto& m : r.Tab().menuList) EXPECT_FALSE(m->IsOpen());
}

// Without a season every entry costs stars or is not for sale; during the season its own skins
// cost event coins and its buildings show no price and cannot be tapped.
TEST(CollectionBook, PricesFollowTheRunningSeason) {
  for (int season : {-1, 0}) {
    BookRig r;
    ResetOwned();
    r.Open(season);
    r.book->RefreshItemCount();
    EXPECT_EQ(r.book->eventCounter->activeSelf(), season != -1);
    UICollectionBuildingMenu& valentine = r.Unfold(0);
    ASSERT_EQ(valentine.itemList.size(), 12u);
    UICollectObjectItem* skin = r.Item(valentine, 21);
    UICollectObjectItem* building = r.Item(valentine, 50001);
    ASSERT_TRUE(skin && building);
    EXPECT_EQ(skin->BuyType, season == -1 ? BUY_TYPE::BUY_STAR : BUY_TYPE::BUY_EVENT) << season;
    EXPECT_EQ(skin->ItemPrice, 300);
    EXPECT_EQ(building->BuyType, season == -1 ? BUY_TYPE::BUY_STAR : BUY_TYPE::BUY_EVENT);
    EXPECT_EQ(building->ItemPrice, season == -1 ? 500 : 0);
    UICollectionBuildingMenu& spring = r.Unfold(1);
    EXPECT_EQ(r.Item(spring, 22)->BuyType, BUY_TYPE::BUY_STAR) << "another season's skins cost stars";
    UICollectionBuildingMenu& challenge = r.Unfold(6);
    EXPECT_EQ(challenge.itemList.front()->BuyType, BUY_TYPE::CAN_NOT);
    if (season == 0) {
      r.app.UserSeasonEvent().eventMoney = 5000;
      building->OnClickBtnBuy();
      r.Run(0.5f);
      EXPECT_EQ(r.app.UserSeasonEvent().eventMoney, 5000) << "a price of 0 buys nothing";
      EXPECT_EQ(UIPopupBase::PopupCount(), 1);
    }
  }
}

// Too few stars or coins: a box, and nothing is paid, owned or closed.
TEST(CollectionBook, AShortBalanceNeverBuys) {
  BookRig r;
  ResetOwned();
  r.app.UserItem().star = 299;
  r.Open();
  UICollectObjectItem* skin = r.Item(r.Unfold(0), 21);
  skin->OnClickBtnBuy();
  r.Run(0.5f);
  EXPECT_EQ(r.app.UserItem().star, 299);
  EXPECT_FALSE(r.app.UserFarm().HasSkinItem(21));
  EXPECT_EQ(UIPopupBase::PopupCount(), 2) << "the lack-of-stars box";
  EXPECT_EQ(r.closes, 0);
}

// A purchase pays, records the skin, shows the notice, and its Ok closes the book with Custom 1;
// the first skin's close stores the skin-help key, so the next goes to the ring.
TEST(CollectionBook, BuyingASkinWithStarsClosesTheBookForTheFarm) {
  BookRig r;
  ResetOwned();
  r.app.UserItem().star = 1000;
  r.app.UserSystem().RemoveReadKey(UIPopupCollection::kSkinTutoKey);
  r.Open();
  UICollectionBuildingMenu& menu = r.Unfold(0);
  UICollectObjectItem* skin = r.Item(menu, 21);
  skin->OnClickBtnBuy();
  r.Run(0.6f);
  EXPECT_EQ(r.app.UserItem().star, 700);
  EXPECT_TRUE(r.app.UserFarm().HasSkinItem(21));
  EXPECT_EQ(skin->BuyType, BUY_TYPE::OWN);
  EXPECT_EQ(menu.countLabel->text(), "(1/12)");
  auto* notice = dynamic_cast<UIPopupCollectionBuyItem*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(notice->entry.has_value());
  EXPECT_EQ(notice->entry->tid, 21);
  notice->OnClickOk();
  r.Run(1.5f);
  EXPECT_EQ(r.closes, 1);
  EXPECT_EQ(r.result, UIPopupMsg::Custom);
  EXPECT_EQ(r.param, 1);
  EXPECT_TRUE(r.app.UserSystem().HasReadKey(UIPopupCollection::kSkinTutoKey));
}

// Closing by the button, the back key or the background hands nothing over.
TEST(CollectionBook, PlainClosesHandNothingOver) {
  BookRig r;
  r.app.UserSystem().RemoveReadKey(UIPopupCollection::kSkinTutoKey);
  r.Open();
  EXPECT_FALSE(r.book->BuyCollectObject);
  EXPECT_TRUE(r.book->OnKeyBack());
  r.Run(1.0f);
  EXPECT_EQ(r.closes, 1);
  EXPECT_EQ(r.result, UIPopupMsg::Ok);
}

TEST(CollectionBook, TabsSlideAndIgnoreTheShownTab) {
  BookRig r;
  r.Open();
  r.book->OnClickTab01();
  EXPECT_TRUE(r.book->IsCanTouch()) << "the shown tab does nothing";
  r.book->OnClickTab02();
  EXPECT_FALSE(r.book->IsCanTouch()) << "locked while the tabs slide";
  r.book->OnClickTab01();
  EXPECT_EQ(r.book->currentTabMenu, UIPopupCollection::TabMenu::Pets);
  r.Run(0.5f);
  EXPECT_TRUE(r.book->IsCanTouch());
  EXPECT_FALSE(r.Tab().gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(r.Tab().transform().localPosition().x, -720);
}

// The tutorial's mode starts the book on the pets tab and keeps the back key from closing it.
TEST(CollectionBook, TheTutorialModeIgnoresBack) {
  BookRig r;
  UIPopupCollection* book = PushAppPopup<UIPopupCollection>("ui_popup_collection");
  bool opened = false;
  book->SetPetTutorial(true, [&] { opened = true; });
  r.book = book;
  r.Run(1.0f);
  EXPECT_TRUE(opened);
  EXPECT_EQ(book->currentTabMenu, UIPopupCollection::TabMenu::Pets);
  EXPECT_FALSE(book->OnKeyBack());
  r.Run(0.5f);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), book);
  book->SetPetTutorial(false, {});
  EXPECT_TRUE(book->OnKeyBack());
}

// Unfolding folds the open menu; the scroll takes 0.3 s from none open, 0.4 s after a fold.
TEST(CollectionBook, OneMenuOpensAtATime) {
  BookRig r;
  r.Open();
  r.Unfold(2);
  EXPECT_FLOAT_EQ(r.Tab().lastFocusSeconds, 0.3f);
  r.Unfold(3);
  EXPECT_FLOAT_EQ(r.Tab().lastFocusSeconds, 0.4f);
  EXPECT_FALSE(r.Menu(2).IsOpen());
  EXPECT_TRUE(r.Menu(3).IsOpen());
  EXPECT_GT(r.Menu(3).MenuHeight(), r.Menu(2).MenuHeight());
  EXPECT_FLOAT_EQ(r.Menu(4).transform().localPosition().y,
                  r.Menu(3).transform().localPosition().y - r.Menu(3).MenuHeight() - 10);
}

// Five entries lay out in three rows, the fifth alone on the left.
TEST(CollectionBook, FiveEntriesMakeThreeRows) {
  BookRig r;
  r.Open();
  UICollectionBuildingMenu& menu = r.Menu(0);
  menu.collectObjectList.resize(5);
  menu.LoadObject(true);
  ASSERT_EQ(menu.itemList.size(), 5u);
  const int h = menu.itemList[0]->Height();
  const float w = menu.CollectSize.x;
  EXPECT_FLOAT_EQ(menu.CollectSize.y, 3.f * h);
  EXPECT_FLOAT_EQ(menu.itemList[4]->transform().localPosition().x, -static_cast<float>(static_cast<int>(w) / 4));
  EXPECT_FLOAT_EQ(menu.itemList[4]->transform().localPosition().y, -h / 2.f - 2.f * h);
  EXPECT_FLOAT_EQ(menu.itemList[1]->transform().localPosition().x, static_cast<float>(static_cast<int>(w) / 4));
}

// A season's apply button is inert with nothing owned; the challenge and ETC menus have none.
TEST(CollectionBook, ApplyNeedsAnOwnedSkin) {
  BookRig r;
  ResetOwned();
  r.app.UserFarm().hasSkinList.clear();
  r.Open();
  auto* apply = r.Menu(0).applyBtn->GetComponent<engine::UIWidget>();
  EXPECT_TRUE(r.Menu(0).applyBtn->activeSelf());
  EXPECT_FALSE(apply->hasCollider);
  EXPECT_FALSE(r.Menu(6).applyBtn->activeSelf());
  EXPECT_FALSE(r.Menu(7).applyBtn->activeSelf());
  r.app.UserFarm().AddSkinItem(21);
  r.Menu(0).RefreshInfo();
  EXPECT_TRUE(apply->hasCollider);
}

// Opened on a skin: its season's menu unfolds; a season without a menu unfolds the last one.
TEST(CollectionBook, OpenSeasonMenuFindsTheSeasonOrTheLast) {
  struct Case { int season, id; size_t menu; };
  for (const Case c : {Case{3, 74, 3}, Case{-1, 20001, 7}, Case{42, 1, 7}}) {
    BookRig r;
    r.Open();
    r.book->OpenSelectSeasonBuilding(c.season, c.id);
    r.Run(0.6f);
    for (size_t i = 0; i < r.Tab().menuList.size(); ++i) EXPECT_EQ(r.Menu(i).IsOpen(), i == c.menu) << c.season;
    EXPECT_FLOAT_EQ(r.Tab().ui_scrollview->transform().localPosition().y,
                    static_cast<float>(c.menu) * 140 + r.Tab().RevertHeight() +
                        (r.Menu(c.menu).GetIndexByID(c.id) > 1
                             ? static_cast<float>(r.Menu(c.menu).itemList[0]->Height() * (r.Menu(c.menu).GetIndexByID(c.id) / 2))
                             : 0.f))
        << c.season;
  }
}

}  // namespace
}  // namespace cardstead
