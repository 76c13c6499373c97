/*
 * Runs the zoo popup and its adopt, feeding and manage pages, with the notices around them,
 * against the real tables and user record. The rig opens the popup on a farm, taps buttons through
 * their click events and steps the engine through flights and transitions. A page reports its
 * outcome by closing the popup with a number, which the rig keeps in `result` and counts in
 * `closes`. Records often change at the tap while the display follows later, so tests check both
 * before and after Run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "farm/farm_test_kit.h"
#include "farm/hub/farm_hub_lobby.h"
#include "farm/zoo/ui_popup_zoo.h"
#include "farm/zoo/ui_popup_zoo_notices.h"
#include "farm/zoo/ui_zoo_tab_adopt.h"
#include "farm/zoo/ui_zoo_tab_feeding.h"
#include "farm/zoo/ui_zoo_tab_manage.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_common.h"
#include "ui/ui_popup_push.h"

namespace cardstead {
namespace {

// The lobby's close handler for popups handed to it, written down.
struct ZooHubLobby : IFarmHubLobby {
  std::vector<std::string> calls;
  void SetDeliveryPopup(UIPopupFarmDelivery*) override { calls.push_back("delivery"); }
  void SetAnimalPopup(UIPopupZoo* zoo) override {
    // Notes the opening page as its number, so a test can see on which page the popup was handed
    // over; -9 stands for a null popup.
    calls.push_back("zoo " + std::to_string(zoo ? static_cast<int>(zoo->OpeningState) : -9));
  }
  void OnClickAnimalFarm(AnimalType, ZOO_STATE) override { calls.push_back("farm"); }
  void SetPlayManageTutorial(bool) override {}
  void OnClickNewYear() override {}
  void OnShowDirectCollection(int, int) override {}
  void SeaonEventOffCheck() override {}
};

// A phone-sized stage with the shipped tables, English texts and the lobby's stand-ins.
struct ZooPopupRig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* stage = farm_test::EnglishPopupStage(1080, 1920);
  // A reference bound as the rig is built, so it has to stay below the engine.
  AppManager& app = *AppManager::Instance();
  farm_test::LobbyStub lobby;
  ZooHubLobby hubLobby;
  UIPopupZoo* popup = nullptr;
  int closes = 0, result = -1;

  ZooPopupRig() {
    // The broadcaster is given plain pointers to members of this rig, so the destructor has to
    // take them back before they go.
    EventBroadcast::RegisterEvent<IFarmLobby>(&lobby);
    EventBroadcast::RegisterEvent<IFarmHubLobby>(&hubLobby);
    // A fixed seed makes the random picks repeat from run to run, though the tests still accept
    // any valid animal.
    engine::Random::InitState(5);
  }
  ~ZooPopupRig() {
    // Popups go first, while the lobbies they may call are still registered.
    UIPopupBase::Clear();
    EventBroadcast::UnregisterEvent<IFarmLobby>(&lobby);
    EventBroadcast::UnregisterEvent<IFarmHubLobby>(&hubLobby);
  }
  // Opens the farm if the record has none of that kind and otherwise returns the existing one, so
  // a reference taken before Open stays the one the popup works on.
  ZooData& Farm(AnimalType type = AnimalType::HORSE) { return app.UserFarmZoo().OpenFarmZoo(type); }
  // With NONE the popup picks its own page from the record. State and close handler are set before
  // SetData, which starts the page.
  UIPopupZoo* Open(AnimalType type = AnimalType::HORSE, ZOO_STATE state = ZOO_STATE::NONE) {
    popup = PushAppPopup<UIPopupZoo>("ui_popup_zoo");
    popup->OpeningState = state;
    popup->onPopupMessage = [this](UIPopupBase* p) {
      ++closes;
      // The number is read before Pop, as the popup may not be used after it.
      result = p->popupParam.param;
      UIPopupBase::Pop(p);
    };
    popup->SetData(type);
    Run(1.0f);
    return popup;
  }
  // Gives null when the page is of another type.
  template <class T>
  T* Page(ZOO_STATE state) { return dynamic_cast<T*>(popup->Tab(state)); }
  // The division is cut to whole frames; the two added frames make sure the asked time has really
  // passed.
  void Run(float seconds) { engine.Step(static_cast<int>(seconds / testing_support::TestEngine::kDelta) + 2); }
  static void Tap(engine::GameObject* go) {
    // A failed ASSERT leaves this helper only; the test itself goes on after the failure is
    // recorded.
    ASSERT_NE(go, nullptr);
    UIButtonEvent::Get(go)->OnClick();
  }
  static void Tap(engine::Component* c) { Tap(c ? c->gameObject() : nullptr); }
  // Needs a row for each of the three missions, since the looked-up row is used unchecked. Call it
  // before removing rows from the table.
  void FullMissions(ZooData& z) {
    for (int i = 0; i < 3; ++i) z.missionValue[static_cast<size_t>(i)] = z.GetZooMissionDataByIndex(i)->val;
  }
};

TEST(ZooPopup, OpensOnFeedingWithABabyElseAdoptAndGreyTabsOnlyNotify) {
  ZooPopupRig r;
  r.Open();
  EXPECT_EQ(r.popup->curState, ZOO_STATE::ADOPT);
  // A new farm has neither baby nor adults, so just the adopt page is open to it.
  EXPECT_EQ(r.popup->tabEnable, (std::array<bool, 3>{true, false, false}));
  r.popup->ChangeTabFeeding();
  r.Run(0.1f);
  auto* notice = dynamic_cast<UIPopupNoads*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(notice, nullptr) << "a greyed tab opens the notice";
  EXPECT_EQ(r.popup->curState, ZOO_STATE::ADOPT);
  // Closes the notice and the zoo popup beneath it, so the next Open starts from nothing.
  UIPopupBase::Clear();

  r.Farm().babyType = 101;
  r.Open();
  EXPECT_EQ(r.popup->curState, ZOO_STATE::FEEDING);
  EXPECT_TRUE(r.Page<UIZooTabFeeding>(ZOO_STATE::FEEDING)->gameObject()->activeSelf());
}

TEST(ZooPopup, AdoptingClosesWithOneAndAMissingMissionRowHoldsNothingBack) {
  ZooPopupRig r;
  ZooData& horse = r.Farm();
  r.FullMissions(horse);
  // Removes the row of the third mission. The two that remain are full, and that is enough for the
  // adopt button to work.
  DataManager::Instance()->exportZooMissionList.pop_back();
  r.Open();
  auto* adopt = r.Page<UIZooTabAdopt>(ZOO_STATE::ADOPT);
  EXPECT_FALSE(adopt->missions[2].root->activeSelf()) << "the slot without a row shows nothing";
  EXPECT_TRUE(adopt->missions[0].check->activeSelf());
  EXPECT_EQ(adopt->missions[0].title->text(), "Win 10 games (10/10)");
  EXPECT_EQ(adopt->title->text(), "Bob's adoption missions");
  ASSERT_TRUE(adopt->adoptBtn->hasCollider);
  r.Tap(adopt->adoptBtn.get());
  r.Run(0.6f);
  EXPECT_EQ(r.closes, 1);
  EXPECT_EQ(r.result, UIPopupZoo::kResultAdopt);
  // Two babies exist for the horse and the pick is random, so either id will do.
  EXPECT_TRUE(horse.babyType == 101 || horse.babyType == 102);
  // Adopting uses up the progress; the next baby starts from zero again.
  EXPECT_EQ(horse.missionValue, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(r.app.lastPetMission.type, PET_MISSION::ZOO_HORSE_ADOPT);
  r.Open();
  EXPECT_EQ(r.popup->curState, ZOO_STATE::FEEDING) << "the next opening raises the baby";
}

TEST(ZooPopup, FeedingUsesAtMostTheMissingFeedAndGrowsAtTheTop) {
  // One icon for each full ten of feed, kept between 1 and 10: 37 gives 3, 5 still gives 1, and
  // 300 would give 30 but stops at 10.
  EXPECT_EQ(UIZooTabFeeding::FlyIconCount(37), 3);
  EXPECT_EQ(UIZooTabFeeding::FlyIconCount(300), 10);
  EXPECT_EQ(UIZooTabFeeding::FlyIconCount(5), 1);
  EXPECT_EQ(UIZooTabFeeding::FlyIconCount(5000), 10);
  struct Case {
    int feed, exp, used;
    bool grows;
  };
  // Used is the smaller of the stock and what is missing to 300. With 37 in stock, 220 leaves 80
  // missing and uses 37, while 290 leaves 10 missing and uses 10.
  for (const Case c : {Case{37, 220, 37, false}, Case{500, 0, 300, true}, Case{37, 290, 10, true}}) {
    ZooPopupRig r;
    ZooData& horse = r.Farm();
    // With the first adoption marked as done, the hay gift does not open over the feeding page or
    // add to the stock.
    horse.isFirstAdopt = false;
    horse.babyType = 101;
    horse.babyExp = c.exp;
    UserFarmDelivery& stock = r.app.UserFarmDelivery();
    stock.cropsInventory[DELIVERY_REWARD_KIND::FEED_HORSE] = c.feed;
    r.Open();
    auto* feeding = r.Page<UIZooTabFeeding>(ZOO_STATE::FEEDING);
    EXPECT_EQ(feeding->lackFeed, 300 - c.exp);
    r.Tap(feeding->feedBtn.get());
    // The stock falls at the tap, before the icons have landed.
    EXPECT_EQ(stock.GetCropsCount(DELIVERY_REWARD_KIND::FEED_HORSE), c.feed - c.used);
    // On growth the baby is gone from the record, so its experience is not compared.
    if (!c.grows) {
      EXPECT_EQ(horse.babyExp, c.exp + c.used) << "the experience is in at the tap";
    }
    EXPECT_TRUE(feeding->IsFlying());
    EXPECT_FALSE(r.popup->IsCanTouch()) << "locked while it flies";
    r.Run(6.0f);
    if (c.grows) {
      EXPECT_EQ(horse.babyType, -1);
      ASSERT_EQ(horse.newAnimalList.size(), 1u);
      // Growth closes the popup with the new adult's id plus 1000, which keeps it apart from the
      // adoption's result.
      EXPECT_EQ(r.result, horse.newAnimalList[0] + 1000);
      EXPECT_EQ(r.app.lastAchievement.type, ACHIEVE_TYPE::ADOPT_HORSE);
    } else {
      EXPECT_EQ(r.closes, 0);
      // The gauge shows its value after the flight: 220 + 37 = 257.
      EXPECT_EQ(feeding->shownExp, 257);
      EXPECT_TRUE(r.popup->IsCanTouch());
    }
  }
}

TEST(ZooPopup, TheStarOfferPaysTheWholeMissingFeedOrAsksForStars) {
  ZooPopupRig r;
  ZooData& horse = r.Farm();
  horse.isFirstAdopt = false;
  horse.babyType = 101;
  horse.babyExp = 180;
  // One short of the price: 300 - 180 = 120 feed are missing, at one star each.
  r.app.UserItem().star = 119;
  r.Open();
  auto* feeding = r.Page<UIZooTabFeeding>(ZOO_STATE::FEEDING);
  r.Tap(feeding->starBtn.get());
  r.Run(0.6f);
  auto* offer = dynamic_cast<UIPopupZooFeedingLack*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->starCount, 120);
  offer->OnClickOk();
  r.Run(0.6f);
  auto* box = dynamic_cast<UIPopupCommon*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(box, nullptr) << "lacking stars asks first";
  EXPECT_EQ(box->PopupText(), std::optional<std::string>("Not enough stars."));
  EXPECT_EQ(r.app.UserItem().star, 119);
  // Declining the star box must bring back the same offer, since the test goes on to use this
  // pointer.
  box->OnPopupCancel();
  r.Run(0.6f);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), offer) << "the offer stays open";

  r.app.UserItem().star = 120;
  offer->OnClickOk();
  // The payment is taken in the first call while the offer is still closing, so the second one
  // comes in that gap.
  offer->OnClickOk();  // a second tap pays nothing more
  EXPECT_EQ(r.app.UserItem().star, 0);
  r.Run(7.0f);
  EXPECT_EQ(horse.babyType, -1) << "stars always fill the gauge";
  // Which adult grows is random, so only the 1000 added to its id is checked.
  EXPECT_GE(r.result, 1000);
}

TEST(ZooPopup, TheHayGiftComesOnceOnTheHorseFarmOnly) {
  for (AnimalType kind : {AnimalType::HORSE, AnimalType::SHEEP}) {
    ZooPopupRig r;
    ZooData& farm = r.Farm(kind);
    farm.babyType = kind == AnimalType::HORSE ? 101 : 301;
    r.Open(kind);
    // The gift opens by itself some time after the page has settled.
    r.Run(1.2f);
    auto* gift = UIPopupBase::GetPopupTagName("ui_popup_reward_hay");
    if (kind != AnimalType::HORSE) {
      EXPECT_EQ(gift, nullptr);
      EXPECT_TRUE(farm.isFirstAdopt) << "only the horse farm has the gift";
      continue;
    }
    ASSERT_NE(gift, nullptr);
    // Nothing is credited while the gift is only shown; the 250 arrive after OK and its flight.
    EXPECT_EQ(r.app.UserFarmDelivery().GetCropsCount(DELIVERY_REWARD_KIND::FEED_HORSE), 0);
    gift->OnPopupOk();
    r.Run(2.5f);
    EXPECT_EQ(r.app.UserFarmDelivery().GetCropsCount(DELIVERY_REWARD_KIND::FEED_HORSE), 250);
    EXPECT_FALSE(farm.isFirstAdopt);
    EXPECT_TRUE(r.popup->IsCanTouch());
    // Refresh would offer the gift again if isFirstAdopt were still set.
    r.Page<UIZooTabFeeding>(ZOO_STATE::FEEDING)->Refresh();
    r.Run(1.5f);
    EXPECT_EQ(UIPopupBase::GetPopupTagName("ui_popup_reward_hay"), nullptr) << "once";
  }
}

TEST(ZooPopup, TheHerdGridSlotsAndSale) {
  ZooPopupRig r;
  ZooData& horse = r.Farm();
  constexpr int kBayHorse = 103, kGreyHorse = 106;
  // Two bays owned with one in slot 0 leaves one at home, which is what allows another to be sent
  // out.
  horse.AddAdultAnimal(kBayHorse, 1);
  horse.AddAdultAnimal(kBayHorse, 1);
  horse.AddOutDoor(kBayHorse, 0);
  r.Open(AnimalType::HORSE, ZOO_STATE::MANAGE);
  auto* manage = r.Page<UIZooTabManage>(ZOO_STATE::MANAGE);
  ASSERT_EQ(manage->animalItemList.size(), 8u);
  EXPECT_EQ(manage->animalItemList[3]->transform().localPosition().x, -194.0f);
  EXPECT_EQ(manage->animalItemList[3]->transform().localPosition().y, -270.0f);
  // The marks move from the record to the page's items: the list is emptied on opening, while the
  // bay's item still shows its mark until it is tapped.
  EXPECT_TRUE(horse.newAnimalList.empty()) << "the marks are taken once";
  UIZooAnimalItem* bay = manage->animalItemList[0].get();
  EXPECT_TRUE(bay->newmark->activeSelf());
  EXPECT_FALSE(manage->animalItemList[3]->active) << "a kind never grown";
  EXPECT_TRUE(bay->btnOut->hasCollider) << "two owned, one out";

  bay->OnClickItem();
  EXPECT_TRUE(bay->IsButtonsOpen());
  EXPECT_FALSE(bay->newmark->activeSelf());
  // The page now waits for a slot. Nothing is written to the record until one is chosen, so
  // cancelling has nothing to undo.
  bay->OnClickOut();
  EXPECT_EQ(manage->curState, OUTDOOR_STATE::SELECT_ANIMAL);
  EXPECT_TRUE(manage->blind->activeSelf());
  r.Tap(manage->blind.get());
  EXPECT_EQ(manage->curState, OUTDOOR_STATE::NONE) << "the blind cancels";
  EXPECT_EQ(horse.GetOutDoorSlot(1), -1);

  // The argument is the item's place in the list, and 0 is the bay. The slot chosen next receives
  // it.
  manage->OnClickOut(0);
  manage->SelectOutDoorSlot(1);
  EXPECT_EQ(horse.GetOutDoorSlot(1), kBayHorse);
  EXPECT_FALSE(bay->btnOut->hasCollider) << "both out";
  manage->SelectOutDoorSlot(3);
  EXPECT_EQ(horse.GetOutDoorSlot(3), -1) << "an empty slot in NONE does nothing";
  // Outside a selection the same call works the other way and empties a filled slot. This leaves
  // one bay outdoors, in slot 1.
  manage->SelectOutDoorSlot(0);
  EXPECT_EQ(horse.GetOutDoorSlot(0), -1) << "a filled slot in NONE goes home";

  // Sell both: the last one out leaves its slot, the coins are saved.
  const int coins = r.app.UserItem().coins;
  // The first sale leaves one bay owned, enough for the one in slot 1; the second leaves none, so
  // that slot has to empty.
  for (int i = 0; i < 2; ++i) {
    bay->OnClickSell();
    r.Run(0.5f);
    auto* question = dynamic_cast<UIPopupZooSell*>(UIPopupBase::CurrentPopup());
    ASSERT_NE(question, nullptr);
    // The question's answer is set by hand, and has to be in place before OK reads it.
    question->popupParam.param = 1;
    question->OnPopupOk();
    r.Run(0.5f);
  }
  EXPECT_EQ(r.app.UserItem().coins, coins + 2 * 300);
  EXPECT_EQ(horse.outSlot, (std::vector<int32_t>{-1, -1, -1, -1}));
  EXPECT_EQ(r.lobby.coinFlights, 2);
  EXPECT_TRUE(bay->active) << "sold to 0, still collected";
  EXPECT_EQ(bay->countLabel->text(), "0");
  EXPECT_FALSE(bay->btnSell->hasCollider);
  EXPECT_TRUE(r.popup->IsCanTouch());
  (void)kGreyHorse;
}

TEST(ZooPopup, NineAdultsLayOutThreeByThree) {
  ZooPopupRig r;
  DataManager* data = DataManager::Instance();
  data->exportZooAnimalList.push_back({111, AnimalType::HORSE, 1, 10, "horse_bay"});
  // The list and the lookup by id must both know the new row.
  data->exportZooAnimalDic[111] = data->exportZooAnimalList.back();
  r.Open(AnimalType::HORSE, ZOO_STATE::ADOPT);
  // The popup opens on the adopt page, so this also shows that the manage page has its items
  // before it is visited.
  auto* manage = r.Page<UIZooTabManage>(ZOO_STATE::MANAGE);
  ASSERT_EQ(manage->animalItemList.size(), 9u);
  EXPECT_EQ(manage->listHolder->GetComponent<engine::UIWidget>()->height(), 601);
  EXPECT_EQ(manage->animalItemList[8]->transform().localPosition().y, -460.0f);
}

TEST(ZooNotices, ResultsGuideAndTheAdoptionResultReopeningFeeding) {
  ZooPopupRig r;
  auto* grown = PushAppPopup<UIPopupZooFeedingResult>("ui_popup_zoo_getanimal");
  grown->SetData(403);
  EXPECT_EQ(grown->guideKey, "get_animal_guide_unsupport") << "a cow";
  // The same popup takes new data, and its key follows the latest animal.
  grown->SetData(103);
  EXPECT_EQ(grown->guideKey, "get_animal_guide_support");
  UIPopupBase::Clear();

  ZooData& horse = r.Farm();
  horse.babyType = 101;
  auto* adopted = PushAppPopup<UIPopupZooAdoptResult>("ui_popup_zoo_adopt_result");
  adopted->SetData(horse);
  EXPECT_EQ(adopted->guideText, "Your Foal has arrived! Raise it with Hay.");
  r.Run(0.6f);
  // Closing the notice, even by the back key, leads on to the zoo popup with its feeding page.
  adopted->OnKeyBack();
  r.Run(0.6f);
  auto* zoo = dynamic_cast<UIPopupZoo*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(zoo, nullptr);
  EXPECT_EQ(zoo->OpeningState, ZOO_STATE::FEEDING);
  // The reopened popup was also handed to the hub lobby, with FEEDING as page 1.
  EXPECT_EQ(r.hubLobby.calls, std::vector<std::string>{"zoo 1"});
  UIPopupBase::Clear();

  auto* guide = PushAppPopup<UIPopupHelpAnimalFarm>("ui_popup_helpanimalfarm");
  engine::GameObject* sign = engine::GameObject::Create("sign", r.stage);
  guide->signTr = engine::Ref<engine::GameObject>(sign);
  guide->StartRoutine(guide->EntryRoutine(engine::Ref<engine::GameObject>(sign)));
  // Gives the routine time to reach the point where it waits for the tap on the sign.
  r.Run(0.2f);
  UIButtonEvent::Get(sign)->OnClick();
  r.Run(1.0f);
  EXPECT_FALSE(guide->done);
  // The waits after the tap add up to 1.2 s: after 1.0 s it must still be running, and after 1.4 s
  // it must have ended.
  r.Run(0.4f);
  EXPECT_TRUE(guide->done) << "no farm hub: 1 s and 0.2 s";
  EXPECT_TRUE(r.app.UserFarmZoo().isPlayForceTutorial);
}

}  // namespace
}  // namespace cardstead
