/*
 * The unlock notice is opened with a list of looks, each a card or a table, and Run plays its
 * opening until IsOpened turns true. The tests then read the list cells, their sizes, blends and
 * effects, or press Go and follow the way into the card shop. Closing goes through onPopupMessage,
 * which the fixture sets, so a notice leaves the stack only when that handler pops it. Marks for
 * looks already announced are kept in SecureIntPrefs.
 */
#include <gtest/gtest.h>

#include "engine/render/particles.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "foundation/secure_int_prefs.h"
#include "shop/ui_popup_card_shop.h"
#include "shop/ui_popup_unlock_noti.h"
#include "shop/unlock_item.h"
#include "shop_test_kit.h"
#include "ui/cui_list_view.h"
#include "ui/ui_popup_push.h"

using namespace shop_test;
using cardstead::UIPopupBase;
using cardstead::UIPopupUnlockNoti;
using cardstead::UnlockItem;
using cardstead::UnlockItemInfo;

namespace {

// As a testing::Test the class is built anew for each TEST_F, so popups, tables and the closed
// count start fresh. Both bases have a member called Run, and the using line picks the fixture's;
// without it the name would be ambiguous.
class NoticeScreen : public ::testing::Test, public ShopFixture {
 public:
  using ShopFixture::Run;
  NoticeScreen() {
    UIPopupBase::Clear();
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(720, 1280);
    cardstead::FoundationTables::GameText().SetLanguageCode(static_cast<int>(cardstead::AppLanguage::ENG));
  }
  ~NoticeScreen() { UIPopupBase::Clear(); }

  UIPopupUnlockNoti* Open(std::vector<UnlockItemInfo> looks) {
    auto* notice = cardstead::PushAppPopup<UIPopupUnlockNoti>("ui_popup_unlocknoti");
    if (!notice) return nullptr;
    // The handler is set before Init, so a close that Init itself might ask for would still be
    // counted and popped.
    notice->onPopupMessage = [this](UIPopupBase* p) {
      ++closed;
      UIPopupBase::Pop(p);
    };
    notice->Init(std::move(looks));
    return notice;
  }
  std::vector<UnlockItem*> Cells(UIPopupUnlockNoti& notice) {
    std::vector<UnlockItem*> out;
    // Slots without an object, or with one switched off, are passed over, so the result holds the
    // cells on show and may be shorter than the list of looks.
    for (const cardstead::CListViewItem& slot : notice.list()->GetList())
      if (slot.gameObject && slot.gameObject->activeSelf()) out.push_back(slot.gameObject->GetComponent<UnlockItem>());
    return out;
  }
  // The cast gives null for other kinds of popup, so only card shops add to the count, wherever
  // they stand in the stack.
  static int CardShops() {
    int n = 0;
    for (int i = 0; i < UIPopupBase::PopupCount(); ++i)
      n += dynamic_cast<cardstead::UIPopupCardShop*>(UIPopupBase::CurrentPopupIndex(i)) != nullptr;
    return n;
  }
  int closed = 0;
};

TEST_F(NoticeScreen, OneLookCannotBeDraggedAndItsCellPlaysTheOpenEffect) {
  UIPopupUnlockNoti* notice = Open({UnlockItemInfo(true, 1005)});
  ASSERT_NE(notice, nullptr);
  ASSERT_NE(notice->scrollView(), nullptr);
  EXPECT_TRUE(notice->scrollView()->disableDragIfFits);
  EXPECT_FALSE(notice->IsOpened());
  EXPECT_EQ(notice->nameLabel()->alpha(), 0);
  Run(0.2f);
  EXPECT_FALSE(notice->IsOpened()) << "labels still fading in";
  Run(1.5f);
  ASSERT_TRUE(notice->IsOpened());
  EXPECT_EQ(notice->nameLabel()->alpha(), 1);
  EXPECT_EQ(notice->scaleUpIndex, 1);
  EXPECT_EQ(notice->currentUpIndex, 1);
  auto cells = Cells(*notice);
  ASSERT_EQ(cells.size(), 1u);
  ASSERT_NE(cells[0]->openFx(), nullptr);
  EXPECT_EQ(cells[0]->openFxPlays, 1);
  EXPECT_EQ(notice->nameLabel()->text(), UIPopupUnlockNoti::NameOf(UnlockItemInfo(true, 1005)));
  EXPECT_TRUE(notice->transform().Find("Back/Go")->gameObject()->activeSelf());
}

TEST_F(NoticeScreen, EveryLookIsMarkedAtInitAndOnlyTheFirstCellFlashes) {
  UIPopupUnlockNoti* notice = Open({UnlockItemInfo(true, 1005), UnlockItemInfo(true, 2005), UnlockItemInfo(false, 12)});
  ASSERT_NE(notice, nullptr);
  // No frame has run yet, so the marks must be written by Init and not by the animation. The key
  // joins the kind and the id, which keeps card and table numbers apart.
  EXPECT_EQ(cardstead::SecureIntPrefs::GetInt("unlockcard1005", 0), 1);
  EXPECT_EQ(cardstead::SecureIntPrefs::GetInt("unlockcard2005", 0), 1);
  EXPECT_EQ(cardstead::SecureIntPrefs::GetInt("unlocktable12", 0), 1);
  EXPECT_FALSE(notice->scrollView()->disableDragIfFits);
  Run(2);
  ASSERT_TRUE(notice->IsOpened());
  auto cells = Cells(*notice);
  ASSERT_GE(cells.size(), 2u);
  EXPECT_EQ(notice->scaleUpIndex, static_cast<int>(cells.size()));
  for (UnlockItem* cell : cells) {
    // Just the first look flashes, although the others grow as well: scaleUpIndex above has passed
    // every cell.
    const bool first = cell->info == UnlockItemInfo(true, 1005);
    EXPECT_EQ(cell->openFxPlays, first ? 1 : 0) << cell->info._id;
    // A table shows its glow, a card not.
    EXPECT_EQ(cell->glow()->gameObject()->activeSelf(), !cell->info._iscard) << cell->info._id;
  }
}

// A table's glow adds its light, but 52's and 56's draw with alpha; a cell taken over by another
// look takes that look's blend.
TEST_F(NoticeScreen, ATablesGlowIsAdditiveButFiftyTwosAndFiftySixs) {
  UIPopupUnlockNoti* notice =
      Open({UnlockItemInfo(false, 52), UnlockItemInfo(false, 7), UnlockItemInfo(false, 56), UnlockItemInfo(true, 1005)});
  ASSERT_NE(notice, nullptr);
  Run(2);
  auto cells = Cells(*notice);
  ASSERT_EQ(cells.size(), 4u);
  for (UnlockItem* cell : cells) {
    if (cell->info._iscard) continue;
    const bool plain = cell->info._id == 52 || cell->info._id == 56;
    EXPECT_EQ(cell->glow()->blend(), plain ? engine::BlendMode::Alpha : engine::BlendMode::Additive) << cell->info._id;
  }
  UnlockItem* first = cells[0];
  ASSERT_EQ(first->info, UnlockItemInfo(false, 52));
  // Calling Init on a cell already in use stands for the list handing it to another look. Going
  // from 52 to 7 to 56 switches the blend both ways, so a blend set in one direction only would be
  // noticed.
  first->Init(UnlockItemInfo(false, 7), notice, nullptr);
  EXPECT_EQ(first->glow()->blend(), engine::BlendMode::Additive);
  first->Init(UnlockItemInfo(false, 56), notice, nullptr);
  EXPECT_EQ(first->glow()->blend(), engine::BlendMode::Alpha);
}

TEST_F(NoticeScreen, AnEmptyListClosesAtOnce) {
  UIPopupUnlockNoti* notice = Open({});
  // An empty list still yields a popup; it asks to be closed by itself, once, without a tap.
  ASSERT_NE(notice, nullptr);
  Run(1);
  EXPECT_EQ(closed, 1);
}

TEST_F(NoticeScreen, ACellHalfWayIsHalfSizedAndPastTheReachSnapsSmallAndDim) {
  UIPopupUnlockNoti* notice = Open({UnlockItemInfo(false, 12)});
  Run(2);
  auto cells = Cells(*notice);
  ASSERT_EQ(cells.size(), 1u);
  UnlockItem& cell = *cells[0];
  // At t = 0.7 the picture's height is 206 + 68 = 274, since 98 * 0.7 = 68.6 loses its fraction.
  // The colour follows the same t between 0.6 and 1: 0.6 + 0.4 * 0.7 = 0.88.
  cell.ApplyOffset(0.15f);  // t = 1 - 0.3
  EXPECT_NEAR(cell.fs, 0.7f, 1e-5);
  EXPECT_EQ(cell.picture()->width(), 150 + static_cast<int>(70 * 0.7f));
  EXPECT_EQ(cell.picture()->height(), 206 + static_cast<int>(98 * 0.7f));
  EXPECT_EQ(cell.glow()->width(), 116 + static_cast<int>(78 * 0.7f));
  EXPECT_EQ(cell.touchArea()->width(), 100 + static_cast<int>(109 * 0.7f));
  EXPECT_NEAR(cell.picture()->color.r, 0.88f, 1e-5);
  EXPECT_FALSE(cell.isSmall);
  // Just past the reach the cell takes its smallest sizes and the 0.6 colour outright, with no
  // step in between, and its centre effect goes off.
  cell.ApplyOffset(0.31f);
  EXPECT_TRUE(cell.isSmall);
  EXPECT_EQ(cell.picture()->width(), 150);
  EXPECT_EQ(cell.shadow()->height(), 230);
  EXPECT_EQ(cell.touchArea()->height(), 100);
  EXPECT_NEAR(cell.picture()->color.r, 0.6f, 1e-5);
  EXPECT_FALSE(cell.glowFx()->gameObject()->activeSelf());
  // Back at the centre the full size returns, 150 + 70 = 220, and the effect must start again even
  // though the cell had been marked small.
  cell.ApplyOffset(0);
  EXPECT_EQ(cell.picture()->width(), 220);
  EXPECT_TRUE(cell.glowFx()->gameObject()->activeSelf()) << "the centre is announced again";
}

TEST_F(NoticeScreen, UnlockTextsFollowTheKindAndTheLastKindsAreEmpty) {
  cardstead::ExportTableProperty* row = nullptr;
  for (auto& r : tables().exportTableProperty)
    if (r.id == 12) row = &r;
  ASSERT_NE(row, nullptr);
  row->unlockkind = cardstead::CARD_UNLOCK_KIND::JOIN_CHALLENGE;
  // The "?" stands in for a missing text, so a lost key makes the comparison fail instead of
  // matching an empty result.
  EXPECT_EQ(UIPopupUnlockNoti::GetTableUnlockText(*row), tables().GetGameText("unlock_join_challenge").value_or("?"));
  row->unlockkind = cardstead::CARD_UNLOCK_KIND::FIRST_ANNIVERSARY_REWARD;
  EXPECT_EQ(UIPopupUnlockNoti::GetTableUnlockText(*row), "");
  cardstead::ExportCardProperty card;
  card.id = 1005;
  card.unlockkind = cardstead::CARD_UNLOCK_KIND::NONE;
  EXPECT_EQ(UIPopupUnlockNoti::GetCardUnlockText(card), tables().GetGameText("unlock_no").value_or("?"));
}

TEST_F(NoticeScreen, GoWithTheCardShopOpenKeepsOneShopAndMovesIt) {
  auto* shop = cardstead::PushAppPopup<cardstead::UIPopupCardShop>("ui_popup_cardshop");
  ASSERT_NE(shop, nullptr);
  // Open wires up only the notice, so the shop gets its own handler to leave the stack when it
  // asks to close.
  shop->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
  UIPopupUnlockNoti* notice = Open({UnlockItemInfo(true, 2005)});
  // This early tap comes while the notice is still opening and must be dropped; the same tap after
  // Run(2) is the one that closes it, so closed ends at 1.
  notice->OnClickGo();
  EXPECT_FALSE(shop->isOpenUnlockItem) << "no answer before the opening ends";
  Run(2);
  notice->OnClickGo();
  Run(1);
  EXPECT_EQ(closed, 1);
  // A second shop pushed on top would make this 2; the flag checked next is read from the shop
  // opened at the start.
  EXPECT_EQ(CardShops(), 1);
  EXPECT_TRUE(shop->isOpenUnlockItem) << "the open shop goes to the look";
}

TEST_F(NoticeScreen, GoWithoutTheCardShopOpensItAtTheLook) {
  UIPopupUnlockNoti* notice = Open({UnlockItemInfo(false, 12)});
  Run(2);
  notice->OnClickGo();
  Run(1);
  ASSERT_EQ(CardShops(), 1);
  // The new shop has to be on top here, which also means the notice no longer covers it.
  auto* shop = dynamic_cast<cardstead::UIPopupCardShop*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->isOpenUnlockItem) << "the new shop opens at the look";
}

}  // namespace
