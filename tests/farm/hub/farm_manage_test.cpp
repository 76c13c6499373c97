/*
 * Drives the farm management popup through its list entries and checks what each tap, lock and
 * forced guide does. HubLobbyStub stands in for the lobby behind the IFarmHubLobby events and
 * writes the calls it receives into one ordered list, so a check on that list covers both what was
 * called and in which order. HubRig sets the quest and the built farm objects first and pushes the
 * popup later in Open, so its entries are shown against a record that is already complete.
 * Animations advance through engine.Step, which is why checks on closing come after a number of
 * steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_view.h"
#include "farm/farm_manager.h"
#include "farm/farm_test_kit.h"
#include "farm/hub/farm_hub_lobby.h"
#include "farm/hub/ui_popup_farm_manage.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

// The three empty overrides leave no entry, so an empty list proves silence just for the four
// recorded calls.
struct HubLobbyStub : IFarmHubLobby {
  std::vector<std::string> calls;
  void SetDeliveryPopup(UIPopupFarmDelivery*) override { calls.push_back("delivery popup"); }
  void SetAnimalPopup(UIPopupZoo* zoo) override {
    // A null popup is recorded as -1, which keeps it apart from a real animal type.
    calls.push_back("zoo popup " + std::to_string(zoo ? static_cast<int>(zoo->CurAnimalType) : -1));
  }
  void OnClickAnimalFarm(AnimalType animal, ZOO_STATE state) override {
    calls.push_back("animal farm " + std::to_string(static_cast<int>(animal)) + " " +
                    std::to_string(static_cast<int>(state)));
  }
  void SetPlayManageTutorial(bool playing) override { calls.push_back(playing ? "guide on" : "guide off"); }
  void OnClickNewYear() override {}
  void OnShowDirectCollection(int, int) override {}
  void SeaonEventOffCheck() override {}
};

// Member order matters: dir must exist before engine takes its path, the stage is built once the
// engine runs, and record binds through app, so app has to be initialised before it.
struct HubRig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* stage = farm_test::EnglishPopupStage(720, 1280);
  FarmManager* farm = FarmManager::Instance();
  AppManager* app = AppManager::Instance();
  UserFarmData& record = app->UserFarm();
  HubLobbyStub lobby;
  UIPopupFarmManage* hub = nullptr;
  bool closed = false;

  // Each pair in built is an object id and the step it has reached. deliveryShown defaults to true
  // so that the delivery entry is not due in tests about the animal farms; a test of the delivery
  // itself passes false.
  explicit HubRig(int quest, std::vector<std::pair<int, int>> built = {}, bool deliveryShown = true) {
    EventBroadcast::RegisterEvent<IFarmHubLobby>(&lobby);
    farm->SetLastBuildID(quest);
    app->UserFarmDelivery().isAniShow = deliveryShown;
    for (auto [oid, step] : built) record.GetObjectData(oid, true)->step = step;
  }
  ~HubRig() {
    // The lobby is a member of this rig, so it has to leave the broadcast before it is destroyed.
    // The body runs before members are torn down, so the remaining popups are cleared while the
    // engine still exists.
    EventBroadcast::UnregisterEvent<IFarmHubLobby>(&lobby);
    UIPopupBase::Clear();
  }
  void Open() {
    hub = dynamic_cast<UIPopupFarmManage*>(UIPopupBase::Push("ui_popup_farmmanage"));
    // A failed ASSERT returns from Open alone. The calling test carries on with hub still null.
    ASSERT_NE(hub, nullptr);
    // The handler records the close request and pops the popup itself, so closed tells whether the
    // hub has really asked to be closed.
    hub->onPopupMessage = [this](UIPopupBase* p) {
      closed = true;
      UIPopupBase::Pop(p);
    };
    engine.Step(30);
  }
  UIFarmManageItem& Item(FARM_MANAGE_TYPE type) { return *hub->Item(type); }
  std::string Info(FARM_MANAGE_TYPE type) { return Item(type).infoLabel->text(); }
  bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }
};

TEST(FarmManageRules, EachEntryOpensAtItsQuestAndIsDueUntilItsFirstOpening) {
  using T = FARM_MANAGE_TYPE;
  struct Case {
    T type;
    int locked, open;
  };
  // Each pair straddles a threshold: the delivery is locked at quest 15 and open at 16, so an
  // off-by-one in the rule fails on one side or the other.
  for (const Case c : {Case{T::DELIVERY, 15, 16}, Case{T::HORSE_FARM, 25, 26}, Case{T::CHICKEN_FARM, 46, 47},
                       Case{T::SHEEP_FARM, 67, 68}, Case{T::COW_FARM, 68, 69}}) {
    EXPECT_TRUE(UIFarmManageItem::IsLocked(c.type, c.locked)) << static_cast<int>(c.type);
    EXPECT_FALSE(UIFarmManageItem::IsLocked(c.type, c.open)) << static_cast<int>(c.type);
    FarmManageFacts facts;
    facts.lastBuildID = c.locked;
    EXPECT_FALSE(UIFarmManageItem::IsDue(c.type, facts));
    facts.lastBuildID = c.open;
    EXPECT_TRUE(UIFarmManageItem::IsDue(c.type, facts));
    // Both kinds of "already opened" fact are set together, so one loop body serves the delivery
    // and the animal farms alike.
    facts.deliveryAniShown = true;
    for (bool& b : facts.built) b = true;
    EXPECT_FALSE(UIFarmManageItem::IsDue(c.type, facts)) << "opened once, never again";
  }
  EXPECT_FALSE(UIFarmManageItem::IsLocked(T::COMING_SOON, 0));
  EXPECT_FALSE(UIFarmManageItem::IsDue(T::COMING_SOON, FarmManageFacts{}));
}

TEST(FarmManage, AtQuest15EveryEntryIsLockedWithItsOwnNumber) {
  // The delivery show has not been seen, yet no guide may start: quest 15 is still one short of
  // 16, and the lock wins over the unseen show.
  HubRig r(15, {}, false);
  r.Open();
  EXPECT_EQ(r.hub->manageItemList.size(), 6u);
  EXPECT_EQ(r.Info(FARM_MANAGE_TYPE::DELIVERY), "Opens at quest 16");
  EXPECT_EQ(r.Info(FARM_MANAGE_TYPE::HORSE_FARM), "Opens at quest 26");
  EXPECT_EQ(r.Info(FARM_MANAGE_TYPE::COW_FARM), "Opens at quest 69");
  for (const auto& item : r.hub->manageItemList) {
    EXPECT_FALSE(item->TakesTaps()) << static_cast<int>(item->MyType);
    EXPECT_TRUE(r.Shown(item->lockObj));
  }
  EXPECT_FALSE(r.hub->forceTutorial);
  EXPECT_EQ(r.Item(FARM_MANAGE_TYPE::DELIVERY).nameLabel->text(), "Cloverdale Delivery");
  r.Item(FARM_MANAGE_TYPE::DELIVERY).OnClick();
  EXPECT_TRUE(r.lobby.calls.empty());
  // The key reports true here and also during the guide, so the return value alone does not tell
  // whether the hub closes; closed does, after some steps.
  EXPECT_TRUE(r.hub->OnKeyBack());
  r.engine.Step(30);
  EXPECT_TRUE(r.closed) << "the back key closes the hub outside the guide";
}

TEST(FarmManage, AtQuest16TheDeliveryIsGuidedAndItsUnlockOpensTheDepot) {
  // Quest 16 with the show unseen is the first moment at which the delivery is due, so opening the
  // hub starts the guide.
  HubRig r(16, {}, false);
  r.Open();
  ASSERT_TRUE(r.hub->forceTutorial);
  EXPECT_TRUE(r.Shown(r.hub->BlindPanel));
  UIFarmManageItem& delivery = r.Item(FARM_MANAGE_TYPE::DELIVERY);
  EXPECT_TRUE(delivery.IsOpenNow);
  EXPECT_EQ(delivery.infoLabel->text(), "Opening now! Tap to see");
  // The guide cannot be left.
  EXPECT_TRUE(r.hub->OnKeyBack());
  // Closing directly must be refused as well as the back key. The ten steps give a wrongly
  // accepted close time to reach the handler.
  r.hub->ClosePopup();
  r.engine.Step(10);
  EXPECT_FALSE(r.closed);
  delivery.OnClick();
  delivery.OnClick();  // a second tap adds nothing
  EXPECT_FALSE(r.Shown(r.hub->BlindPanel));
  // The close falls between 60 and 100 steps after the tap. Changing the length of the unlock
  // animation moves this window.
  r.engine.Step(60);
  EXPECT_FALSE(r.closed) << "the lock is still opening";
  r.engine.Step(40);
  EXPECT_TRUE(r.closed);
  EXPECT_TRUE(r.farm->FarmDelivery) << "the depot's first tap ran";
}

TEST(FarmManage, TwoFarmsDueAtOnceGuideOnlyTheFirstAndItBuildsThenOpensTheZoo) {
  // At quest 69 sheep (from 68) and cow (from 69) are both reached and unbuilt. The two built
  // objects keep the earlier farms from being due, and the default deliveryShown does the same for
  // the delivery.
  HubRig r(69, {{30001, 2}, {30011, 1}});
  r.Open();
  ASSERT_TRUE(r.hub->forceTutorial);
  UIFarmManageItem& sheep = r.Item(FARM_MANAGE_TYPE::SHEEP_FARM);
  UIFarmManageItem& cow = r.Item(FARM_MANAGE_TYPE::COW_FARM);
  EXPECT_TRUE(sheep.IsOpenNow);
  EXPECT_FALSE(cow.IsOpenNow);
  EXPECT_FALSE(cow.TakesTaps());
  // The cow's quest is already reached, so a text naming an opening quest would be untrue; the
  // label is hidden instead. Shown takes a Ref, hence the wrapping of the raw pointer.
  EXPECT_FALSE(r.Shown(engine::Ref<engine::GameObject>(cow.infoLabel->gameObject()))) << "locked without text";
  EXPECT_FALSE(r.Item(FARM_MANAGE_TYPE::HORSE_FARM).IsOpenNow);
  EXPECT_FLOAT_EQ(r.hub->scroll->dragAmount().y, 1.0f) << "the sheep entry is third in the list";
  // Scrolling is off during the guide, so the player cannot move the guided entry out of view.
  EXPECT_FALSE(r.hub->scroll->enabled());
  cow.OnClick();
  EXPECT_TRUE(r.lobby.calls.empty());
  sheep.OnClick();
  r.engine.Step(100);
  EXPECT_TRUE(r.closed);
  EXPECT_EQ(r.lobby.calls, (std::vector<std::string>{"guide on"}));
  ASSERT_EQ(r.farm->eventBuilds.size(), 1u);
  EXPECT_EQ(r.farm->eventBuilds[0], (FarmManager::Request{30021, 0}));
  // The zoo opens once the build's show has ended.
  EXPECT_EQ(r.lobby.calls, (std::vector<std::string>{"guide on"})) << "not before the show";
  // Popups that come up during the show are answered with Ok, since nobody else would dismiss
  // them. The cap of 3000 steps turns a show that never ends into a failed comparison below, not a
  // hang.
  for (int i = 0; i < 3000 && r.lobby.calls.size() < 3; ++i) {
    r.engine.Step(1);
    if (UIPopupBase* shown = UIPopupBase::CurrentPopup()) shown->OnMessageParam(UIPopupMsg::Ok, 0, {});
  }
  EXPECT_EQ(r.lobby.calls, (std::vector<std::string>{"guide on", "animal farm 3 -1", "guide off"}));
}

TEST(FarmManage, AnOpenFarmReplacesTheHubWithItsZooOnceAndComingSoonNeverReacts) {
  // Quest 30 is past the horse farm's 26 and its object is built, so the entry is open without
  // being due: no guide, and a tap leads straight to the zoo.
  HubRig r(30, {{30001, 2}});
  r.Open();
  EXPECT_FALSE(r.hub->forceTutorial);
  UIFarmManageItem& horse = r.Item(FARM_MANAGE_TYPE::HORSE_FARM);
  EXPECT_EQ(horse.infoLabel->text(), "Adopt and raise horses");
  EXPECT_EQ(horse.iconSpr->spriteName(), "animalfarm_icon_list_horsefarm");
  r.Item(FARM_MANAGE_TYPE::COMING_SOON).OnClick();
  EXPECT_TRUE(r.lobby.calls.empty());
  EXPECT_FALSE(r.Item(FARM_MANAGE_TYPE::COMING_SOON).TakesTaps());
  horse.OnClick();
  // No step is taken between the tap and this check, so the zoo popup must be handed to the lobby
  // within the click itself.
  EXPECT_EQ(r.lobby.calls, (std::vector<std::string>{"zoo popup 1"}));
  EXPECT_FALSE(horse.TakesTaps());
  // The first tap has already switched the entry off, so a double tap cannot push a second zoo.
  horse.OnClick();
  EXPECT_EQ(r.lobby.calls.size(), 1u);
  EXPECT_NE(dynamic_cast<UIPopupZoo*>(UIPopupBase::CurrentPopup()), nullptr);
}

}  // namespace
}  // namespace cardstead
