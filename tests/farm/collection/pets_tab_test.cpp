/*
 * Runs the collection book's pets tab, the pet detail and the guided tour on simulated time,
 * advanced by Run. PetsRig opens the book or a detail alone, and the message handlers copy a
 * closing popup's result into the rig before popping it. Popups lie on one shared stack, so the
 * tests find what a click opened through CurrentPopup, after running enough time for it to appear.
 * A purchase passes from a slot to its detail, then to the book, then to the notice. TourRig adds
 * the help overlay, whose routine borrows objects from the book and the detail and must return
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_sprite.h"
#include "farm/collection/ui_collection_pets.h"
#include "farm/collection/ui_popup_collection.h"
#include "farm/collection/ui_popup_collection_pet_detail.h"
#include "farm/collection/ui_popup_help_pet_collection.h"
#include "farm/collection/book_rig.h"
#include "farm/farm_test_kit.h"
#include "farm/pets/ui_popup_pet_unlock_noti.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_common.h"
#include "ui/ui_popup_push.h"

namespace cardstead {
namespace {

// The book pushed as the lobby pushes it, opened on its pets tab.
struct PetsRig : farm_test::BookRig {
  // The tutorial flag is what brings up the pets tab, so it is set before the 1 s run. It is
  // cleared afterwards because the back key does not close the book in that mode.
  UIPopupCollection* Open(int season = -1) {
    Push(season);
    book->SetPetTutorial(true, {});
    Run(1.0f);
    book->SetPetTutorial(false, {});
    return book;
  }
  UICollectionPets& Tab() { return *book->PetsTab(); }
  // Call it after Open, with a pet that has an item in the book, since a reference is returned.
  UICollectPetItem& Slot(int id) {
    UICollectPetItem* item = book->GetItemById(id);
    EXPECT_NE(item, nullptr) << "pet " << id;
    return *item;
  }
  // Shows a detail with no book behind it, so the test picks the pet, the running season and the
  // pass flag. The handler has to pop the popup itself. A test that calls Pop directly goes around
  // the handler and leaves closes unchanged.
  UIPopupCollectionPetDetail* Detail(const ExportFarmPets& pet, int season, bool pass) {
    auto* d = PushAppPopup<UIPopupCollectionPetDetail>("ui_popup_collection_petdetail");
    d->SetData(pet, season, pass);
    d->onPopupMessage = [this](UIPopupBase* p) {
      ++closes;
      result = p->popupParam.msg;
      UIPopupBase::Pop(p);
    };
    Run(0.6f);
    return d;
  }
};

// Hands out a copy that a test may edit. The id must be in the pet table, as the result of the
// lookup is dereferenced.
ExportFarmPets Pet(int id) { return *DataManager::Instance()->GetFarmPetsById(id); }

// Overrides only the three fields that decide the price, so a case does not depend on what the
// table holds for that pet.
ExportFarmPets Priced(int id, int season, PET_UNLOCK_TYPE unlock, int star) {
  ExportFarmPets pet = Pet(id);
  pet.season_type = static_cast<SEASON_EVENT_TYPE>(season);
  pet.unlock = unlock;
  pet.star = star;
  return pet;
}

// An unset reference counts as inactive, the same as a part that is switched off.
bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

// How a detail prices a pet the player does not own, by its season, unlock kind and price.
TEST(PetDetail, PricesByTheirSeasonAndUnlock) {
  using S = UIPopupCollectionPetDetail::BTN_STATE;
  // Here season is the running one given to the detail, with -1 for none; the pet's own season
  // sits inside pet. A locked case leaves icon empty because its icon is not compared.
  struct Case {
    const char* what;
    ExportFarmPets pet;
    int season;
    S state;
    int price;
    std::string icon;
  };
  PetsRig r;
  // The same pet changes currency with the running season: pet 17 belongs to season 0 and costs
  // 600 stars while none runs, but 600 event coins while season 0 does. A price of 0 locks a moon
  // pet, yet the running season's pet stays in BUY_EVENT with price 0.
  const std::vector<Case> cases = {
      {"no season, no price: locked", Priced(5, -1, PET_UNLOCK_TYPE::QUEST, 0), -1, S::CAN_NOT, 0, ""},
      {"another season's pet: stars", Priced(17, 0, PET_UNLOCK_TYPE::SEASONEVENT_REWARD, 600), -1, S::BUY_STAR, 600, "icon_star"},
      {"a moon pet: moons", Priced(44, 99, PET_UNLOCK_TYPE::SEASONEVENT_REWARD, 200), -1, S::BUY_MOON, 200, "icon_moon"},
      {"a pass pet: moons", Priced(39, -1, PET_UNLOCK_TYPE::Pass_Step_Clear, 150), -1, S::BUY_MOON, 150, "icon_moon"},
      {"the running season's pet: its coins", Priced(17, 0, PET_UNLOCK_TYPE::SEASONEVENT_REWARD, 600), 0, S::BUY_EVENT, 600,
       "icon_valentine"},
      {"the running season's pet without a price", Priced(17, 0, PET_UNLOCK_TYPE::SEASONEVENT_REWARD, 0), 0, S::BUY_EVENT, 0,
       "icon_valentine"},
      {"a moon pet without a price: locked", Priced(44, 99, PET_UNLOCK_TYPE::SEASONEVENT_REWARD, 0), -1, S::CAN_NOT, 0, ""},
  };
  for (const Case& c : cases) {
    UIPopupCollectionPetDetail* d = r.Detail(c.pet, c.season, false);
    EXPECT_EQ(d->BtnState, c.state) << c.what;
    EXPECT_EQ(d->ItemPrice, c.price) << c.what;
    EXPECT_EQ(d->name->text(), "???") << c.what;
    EXPECT_EQ(d->description->text(), "?????") << c.what;
    const bool locked = c.state == S::CAN_NOT;
    EXPECT_EQ(Active(d->lockPart), locked) << c.what;
    EXPECT_EQ(Active(d->closeBtn), !locked) << c.what << ": a locked pet's only way out is its lock button";
    EXPECT_EQ(Active(d->buyPart), !locked) << c.what;
    if (!locked) {
      EXPECT_EQ(d->buyIcon->spriteName(), c.icon) << c.what;
    }
    // Each case gets a new detail, so this one leaves the stack before the next is pushed.
    UIPopupBase::Pop(d);
    r.Run(0.1f);
  }
}

// Owned or previewed from the pass, the pet shows itself in full and cannot be bought.
TEST(PetDetail, OwnedAndPreviewLooks) {
  PetsRig r;
  // Pet 1 costs 300 stars, so 5000 would cover it; the balance stays whole because of the owned
  // state and not for lack of stars.
  r.app.UserItem().star = 5000;
  for (bool pass : {false, true}) {
    // The first turn owns pet 1. The second shows pet 2, which is never added, with the pass flag
    // alone giving the owned look.
    if (!pass) r.app.UserFarm().AddPetsItem(1);
    UIPopupCollectionPetDetail* d = r.Detail(Pet(pass ? 2 : 1), -1, pass);
    EXPECT_EQ(d->BtnState, UIPopupCollectionPetDetail::BTN_STATE::OWN);
    EXPECT_EQ(d->name->text(), Pet(pass ? 2 : 1).Name());
    EXPECT_TRUE(Active(d->ownPart));
    EXPECT_FALSE(Active(d->closeBtn));
    d->OnClickBuy();
    r.Run(0.5f);
    EXPECT_EQ(r.app.UserItem().star, 5000) << "nothing is sold in the owned look";
    // Checked in both turns: a preview must not hand the pet over.
    EXPECT_FALSE(r.app.UserFarm().hasPetsItem(2));
    UIPopupBase::Pop(d);
    r.Run(0.1f);
  }
}

// Short balances: moons get a plain Ok, stars an offer of the shop; nothing is paid or added.
// Enough stars buy: paid, owned, saved, and the detail closes with Custom.
TEST(PetDetail, ShortBalancesNeverBuyAndAFullOneDoes) {
  PetsRig r;
  // Both balances are below the prices used here: 10 moons against 150 for pet 39, and 100 stars
  // against 300 for pet 1.
  r.app.UserItem().moon = 10;
  r.app.UserItem().star = 100;
  UIPopupCollectionPetDetail* moon = r.Detail(Priced(39, -1, PET_UNLOCK_TYPE::Pass_Step_Clear, 150), -1, false);
  moon->OnClickBuy();
  r.Run(0.6f);
  // The box lies above the detail, so it is the current popup. The cast gives null if anything
  // else is on top, and the assert then ends the test before box is used.
  auto* box = dynamic_cast<UIPopupCommon*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->PopupText(), std::optional<std::string>(DataManager::Instance()->GetGameText("lackofmoons")));
  EXPECT_EQ(r.app.UserItem().moon, 10);
  EXPECT_FALSE(r.app.UserFarm().hasPetsItem(39));
  box->OnPopupOk();
  r.Run(0.6f);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), moon) << "the detail stays open";
  // Popped directly, so closes is still 0 when the second detail opens.
  UIPopupBase::Pop(moon);
  r.Run(0.1f);

  UIPopupCollectionPetDetail* star = r.Detail(Pet(1), -1, false);
  star->OnClickBuy();
  r.Run(0.6f);
  box = dynamic_cast<UIPopupCommon*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->PopupText(), std::optional<std::string>(DataManager::Instance()->GetGameText("lackofstars")));
  box->OnPopupCancel();
  r.Run(0.6f);
  EXPECT_EQ(r.app.UserItem().star, 100);
  // The same detail is clicked again after the top-up, which shows that the balance is read at the
  // click and not when the detail was filled. 1000 less 300 leaves 700.
  r.app.UserItem().star = 1000;
  star->OnClickBuy();
  r.Run(0.8f);
  EXPECT_EQ(r.app.UserItem().star, 700);
  EXPECT_TRUE(r.app.UserFarm().hasPetsItem(1));
  EXPECT_EQ(r.closes, 1);
  EXPECT_EQ(r.result, UIPopupMsg::Custom);
}

// The tab: every listed pet, a count of every owned one (also one the list does not show), slots
// priced as their detail; one detail at a time; a purchase closes the book for the farm.
TEST(PetsTab, ListsCountsAndBuysThroughTheDetail) {
  PetsRig r;
  // Pet 9999 is the owned one without a slot, so the count label reads 2 although pet 2 is the
  // only owned pet in the list.
  r.app.UserFarm().petList = {2, 9999};
  r.app.UserItem().star = 1000;
  r.Open();
  UICollectionPets& tab = r.Tab();
  EXPECT_EQ(tab.PetDataCount(), static_cast<int>(DataManager::Instance()->GetTotalFarmPets().size()));
  EXPECT_EQ(tab.countLabel->text(), "[b]2[/b] / " + std::to_string(tab.PetDataCount()));
  EXPECT_EQ(r.Slot(1).ItemPrice, 300);
  // Zero has two causes here: pet 5 has no price, while pet 2 below is already owned.
  EXPECT_EQ(r.Slot(5).ItemPrice, 0);
  EXPECT_EQ(r.Slot(2).ItemPrice, 0) << "owned";
  EXPECT_EQ(tab.petObjects.size(), tab.listView->GetList().size()) << "one art per shown pet";

  r.Slot(1).OnClick();
  r.Run(0.6f);
  auto* detail = dynamic_cast<UIPopupCollectionPetDetail*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(detail, nullptr);
  // The slot keeps a reference to its open detail; the tour test follows the detail through this
  // same field.
  EXPECT_EQ(r.Slot(1).DetailPopup.get(), detail);
  r.Slot(3).OnClick();
  r.Run(0.6f);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), detail) << "a second tap while a detail shows does nothing";
  // The two are the book and the detail.
  EXPECT_EQ(UIPopupBase::PopupCount(), 2);

  detail->OnClickBuy();
  // Long enough for the whole chain: the detail closes, the book closes after it, and the notice
  // opens.
  r.Run(1.5f);
  // This detail was opened by its slot and not by Detail, so the one close counted is the book's.
  EXPECT_EQ(r.closes, 1) << "the book closed after the detail";
  EXPECT_EQ(r.result, UIPopupMsg::Custom);
  // A pet purchase closes the book with 2, where a skin purchase gives 1.
  EXPECT_EQ(r.param, 2);
  auto* notice = dynamic_cast<UIPopupPetUnlockNoti*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(notice, nullptr) << "the close announces the pet";
  ASSERT_EQ(notice->datas.size(), 1u);
  EXPECT_EQ(notice->datas.front().id, 1);
}

// The help pointer is raw and is not reset when the overlay closes. Tests that wait for the close
// therefore hold an engine::Ref as well and test that.
struct TourRig : PetsRig {
  UIPopupHelpPetCollection* help = nullptr;
  UIPopupHelpPetCollection* OpenHelp() {
    help = PushAppPopup<UIPopupHelpPetCollection>("ui_popup_helppetcollection");
    help->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
    Run(0.2f);
    return help;
  }
};

// In the book the tour lifts pet 5, refuses a tap in its first 0.3 s, then follows the detail
// and its explanation and puts everything back.
TEST(PetTour, PointsAtPetFiveThroughItsDetail) {
  TourRig r;
  r.Open();
  r.OpenHelp();
  engine::Ref<UIPopupHelpPetCollection> help(r.help);
  UICollectPetItem& slot = r.Slot(5);
  // Remembered before the routine starts, because lifting the slot changes its parent.
  engine::Transform* home = slot.transform().parent();
  r.book->StartRoutine(r.help->PetCollectPopupRoutine(r.book));
  r.Run(0.05f);
  EXPECT_EQ(slot.transform().parent(), &r.help->transform()) << "lifted";
  auto* widget = slot.gameObject()->GetComponent<engine::UIWidget>();
  EXPECT_FALSE(widget->hasCollider) << "the first 0.3 s take no tap";
  EXPECT_TRUE(r.help->OnKeyBack()) << "back is swallowed while a step runs";
  // With the 0.05 s already run this makes 0.45 s, past the 0.3 s in which the slot has no
  // collider.
  r.Run(0.4f);
  EXPECT_TRUE(widget->hasCollider);
  EXPECT_TRUE(help);
  slot.OnClick();
  r.Run(1.5f);
  EXPECT_EQ(slot.transform().parent(), home) << "back in its list";
  // This is a second overlay of the same type, opened over the detail. The book's own one stays
  // until the detail closes.
  auto* guide = dynamic_cast<UIPopupHelpPetCollection*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(guide, nullptr) << "the detail's explanation";
  ASSERT_TRUE(slot.DetailPopup);
  // The label is borrowed in the same way as the slot: it hangs under the overlay while it is
  // explained and goes back under the detail's Back node afterwards.
  EXPECT_EQ(slot.DetailPopup->LabelUnlockDescription()->transform().parent(), &guide->transform());
  EXPECT_GE(guide->_dotBox->width(), UIPopupHelpPetCollection::kFrameMinW);
  EXPECT_GE(guide->_dotBox->height(), UIPopupHelpPetCollection::kFrameMinH);
  // Taken before the click, since guide must not be used once the overlay has closed.
  engine::Ref<UIPopupHelpPetCollection> explanation(guide);
  UIButtonEvent::Get(guide->_btnConfirm.get())->OnClick();
  r.Run(1.0f);
  EXPECT_FALSE(explanation) << "the explanation closed itself";
  ASSERT_TRUE(slot.DetailPopup);
  EXPECT_EQ(slot.DetailPopup->LabelUnlockDescription()->transform().parent(), slot.DetailPopup->transform().Find("Back"))
      << "the labels are back in the detail";
  EXPECT_TRUE(slot.DetailPopup->IsKeyBackUsed());
  slot.DetailPopup->OnClickClose();
  r.Run(1.0f);
  EXPECT_FALSE(help) << "the book's overlay closed once the detail did";
  EXPECT_EQ(UIPopupBase::CurrentPopup(), r.book);
}

// With no item for pet 5 the overlay closes itself instead of staying over the book.
TEST(PetTour, NoItemForPetFiveClosesTheOverlay) {
  TourRig r;
  r.Open();
  // Removed after the tab was filled and before the routine starts, so the routine finds nothing
  // to lift.
  std::erase_if(r.Tab().farmPetDataList, [](const ExportFarmPets& p) { return p.id == 5; });
  r.OpenHelp();
  engine::Ref<UIPopupHelpPetCollection> help(r.help);
  r.book->StartRoutine(r.help->PetCollectPopupRoutine(r.book));
  // Nothing is tapped in this second, so the close can only come from the routine.
  r.Run(1.0f);
  EXPECT_FALSE(help);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), r.book);
}

// The dotted frame takes the label's size plus its margins, never below 330 x 70.
TEST(PetTour, TheDottedFrameKeepsItsMinimum) {
  TourRig r;
  r.OpenHelp();
  engine::GameObject* go = engine::GameObject::Create("probe");
  go->transform().SetParent(&r.help->transform(), false);
  auto* label = go->AddComponent<engine::UIWidget>();
  // The margins add 70 to the width and 40 to the height: 400 x 60 gives 470 x 100. A label of 100
  // x 10 would give 170 x 50, so both sides are raised to the minimum.
  for (auto [w, h, ew, eh] : std::vector<std::tuple<int, int, int, int>>{{100, 10, 330, 70}, {400, 60, 470, 100}}) {
    label->SetDimensions(w, h);
    r.help->ShowDotBox(*label);
    EXPECT_EQ(r.help->_dotBox->width(), ew);
    EXPECT_EQ(r.help->_dotBox->height(), eh);
  }
}

}  // namespace
}  // namespace cardstead
