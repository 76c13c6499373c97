/*
 * Tests the check that hands completed pets to the player, and then the notice popup it leads to.
 * In the first half UnlockRecorder stands in for the pets feature: it writes down each notice and
 * arrival and keeps the closing callback, so a check stays halted until the test calls it. In the
 * second half NoticeRig opens the real popup through PetUnlockHost and steps the engine through
 * its fades and scrolling. Both rest on CheckRig, which supplies the engine, the stage and the
 * app.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/hub/pet_unlock_handler.h"
#include "engine/core/transform.h"
#include "farm/farm_test_kit.h"
#include "farm/pets/pet_unlock_host.h"
#include "farm/pets/ui_pet_unlock_item.h"
#include "farm/pets/ui_popup_pet_unlock_noti.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

// The pets feature's side of the check, written down: notices wait until the test closes them.
struct UnlockRecorder final : IPetUnlockHandler {
  std::vector<std::string> calls;
  std::function<void()> close;
  bool backKey = false;
  // Registration lasts exactly as long as the recorder, so the broadcaster is never left with a
  // pointer to a dead handler.
  UnlockRecorder() { EventBroadcast::RegisterEvent<IPetUnlockHandler>(this); }
  ~UnlockRecorder() override { EventBroadcast::UnregisterEvent<IPetUnlockHandler>(this); }
  // Writes a line such as "notice 10 back", where the last word shows that the back key was
  // allowed at the moment of opening.
  void OpenPetUnlockNoti(const std::vector<ExportFarmPets>& pets, std::function<void()> onClosed) override {
    std::string line = "notice";
    for (const auto& p : pets) line += " " + std::to_string(p.id);
    calls.push_back(line + (backKey ? " back" : ""));
    close = std::move(onClosed);
  }
  bool IsCanBackKey() const override { return backKey; }
  void SetIsCanBackKey(bool value) override { backKey = value; }
  engine::Routine ExecutePetHomeRoutine(std::vector<int32_t> ids) override {
    std::string line = "home";
    for (int id : ids) line += " " + std::to_string(id);
    calls.push_back(line);
    co_return;
  }
};

// The order of members matters: the engine needs the directory, and the app needs the engine.
// Destruction runs backwards, so the recorder unregisters while the engine is still up.
struct CheckRig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* stage = farm_test::EnglishPopupStage(1080, 1920);
  AppManager& app = *AppManager::Instance();
  UnlockRecorder recorder;
  UserPetCollectionData& pets() { return app.UserPetCollection(); }
  void Run(engine::Routine routine) {
    app.StartRoutine(std::move(routine));
    engine.Step(30);
  }
};

TEST(PetUnlockCheck, ABatchOwnsAndSavesAllThenOneNoticeThenArrivalsInCompletionOrder) {
  CheckRig r;
  // ForceComplete puts the pet in latestCompletedPets, and the notice later lists the pets in that
  // order, 45 before 2.
  r.pets().ForceComplete(45, false);
  r.pets().ForceComplete(2, false);
  r.pets().latestCompletedPets.push_back(777777);  // no row: dropped
  const int64_t sid = r.app.UserInfo().sid;
  r.Run(r.app.CheckPetsUnlock(false, true));
  // The notice is still open here, so ownership and the save cannot depend on the player closing
  // it.
  EXPECT_TRUE(r.app.UserFarm().hasPetsItem(45) && r.app.UserFarm().hasPetsItem(2)) << "owned before the notice";
  EXPECT_GT(r.app.UserInfo().sid, sid) << "and saved";
  EXPECT_EQ(r.recorder.calls, std::vector<std::string>{"notice 45 2"});
  ASSERT_TRUE(r.recorder.close);
  r.recorder.close();
  r.engine.Step(5);
  EXPECT_EQ(r.recorder.calls, (std::vector<std::string>{"notice 45 2", "home 45 2"}));
  EXPECT_TRUE(r.pets().latestCompletedPets.empty());

  r.recorder.calls.clear();
  r.Run(r.app.CheckPetsUnlock(false, true));
  EXPECT_TRUE(r.recorder.calls.empty()) << "nothing queued: no notice";
}

TEST(PetUnlockCheck, OneEventsCheckTakesItsPetAllowsTheBackKeyAndLeavesTheRest) {
  CheckRig r;
  r.pets().ForceComplete(2, false);
  // Quest 45 completes pet 10 and queues it behind pet 2, which this check must leave in the
  // queue.
  ASSERT_TRUE(r.pets().UpdateData(PET_UNLOCK_TYPE::QUEST, 45, false)) << "pet 10 waits for quest 45";
  r.Run(r.app.CheckPetsUnlock(PET_UNLOCK_TYPE::QUEST, 45, true));
  EXPECT_EQ(r.recorder.calls, std::vector<std::string>{"notice 10 back"});
  // Closing resumes the check, which restores the back key switch and then sends the arrival.
  r.recorder.close();
  r.engine.Step(5);
  EXPECT_FALSE(r.recorder.backKey) << "the switch is put back";
  EXPECT_EQ(r.recorder.calls.back(), "home 10");
  EXPECT_EQ(r.pets().latestCompletedPets, std::vector<int32_t>{2});
  EXPECT_TRUE(r.app.UserFarm().hasPetsItem(10));
}

TEST(PetUnlockCheck, MissingPetsAreListedOnceWhenAsked) {
  CheckRig r;
  // Pet 3 is marked complete by hand and also goes through ForceComplete, so it can be found in
  // two ways and must still be listed once.
  r.pets().GetDetail(3).isComplete = true;
  r.pets().GetDetail(32).isComplete = true;  // an ETC pet: its feature hands it over
  r.pets().ForceComplete(3, false);
  // The first argument asks for missing pets, the second turns the arrival sequence off.
  r.Run(r.app.CheckPetsUnlock(true, false));
  EXPECT_EQ(r.recorder.calls, std::vector<std::string>{"notice 3"});
  r.recorder.close();
  r.engine.Step(5);
  EXPECT_EQ(r.recorder.calls.size(), 1u) << "no arrival without the sequence";
}

// The notice itself on a phone-sized stage.
struct NoticeRig : CheckRig {
  PetUnlockHost host;
  // The popup's callback holds a reference to closed, so the caller's flag must outlive the popup.
  // The ids must have rows, as the lookup is dereferenced. The answer is null when the current
  // popup is of another type.
  UIPopupPetUnlockNoti* Open(std::vector<int> ids, bool& closed) {
    std::vector<ExportFarmPets> pets;
    for (int id : ids) pets.push_back(*DataManager::Instance()->GetFarmPetsById(id));
    host.OpenPetUnlockNoti(pets, [&closed] { closed = true; });
    return dynamic_cast<UIPopupPetUnlockNoti*>(UIPopupBase::CurrentPopup());
  }
};

TEST(PetUnlockNotice, TheCloseButtonWaitsForTheFadesAndTheFirstShow) {
  NoticeRig r;
  bool closed = false;
  UIPopupPetUnlockNoti* popup = r.Open({1}, closed);
  ASSERT_NE(popup, nullptr);
  r.engine.Step(2);
  ASSERT_TRUE(popup->btnClose);
  EXPECT_FALSE(popup->btnClose->activeSelf());
  EXPECT_FALSE(popup->OnKeyBack()) << "the back key is not taken while touches are blocked";
  r.engine.Step(10);
  EXPECT_FALSE(popup->showFinished) << "the labels fade for half a second";
  r.engine.Step(60);
  EXPECT_TRUE(popup->showFinished);
  EXPECT_TRUE(popup->btnClose->activeSelf());
  EXPECT_EQ(popup->lblName->text(), DataManager::Instance()->GetFarmPetsById(1)->Name());
  popup->OnClickClose();
  r.engine.Step(60);
  EXPECT_TRUE(closed);
}

TEST(PetUnlockNotice, ThreePetsCentreInTurnAndTheLabelsFollow) {
  NoticeRig r;
  bool closed = false;
  UIPopupPetUnlockNoti* popup = r.Open({1, 42, 48}, closed);
  ASSERT_NE(popup, nullptr);
  // Lets the opening fades and the first show run out before the items are measured.
  r.engine.Step(80);
  std::vector<UIPetUnlockItem*> items = popup->Items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_NEAR(items[0]->Scale(), 1.0f, 1e-3f) << "the centred pet is full size";
  EXPECT_FLOAT_EQ(items[1]->Scale(), UIPetUnlockItem::minScale);
  // The last move goes from the third pet straight back to the first, so a jump over a neighbour
  // is covered too.
  for (int i : {1, 2, 0}) {
    popup->centerOnChild->CenterOn(&items[static_cast<size_t>(i)]->transform());
    r.engine.Step(90);
    EXPECT_EQ(popup->centeredItem.get(), items[static_cast<size_t>(i)]);
    EXPECT_EQ(popup->lblName->text(), items[static_cast<size_t>(i)]->data->Name());
    EXPECT_GT(items[static_cast<size_t>(i)]->Scale(), 0.9f);
  }
}

TEST(PetUnlockNotice, ItemScaleGreyAndGlowFollowTheDistance) {
  NoticeRig r;
  bool closed = false;
  UIPopupPetUnlockNoti* popup = r.Open({1}, closed);
  r.engine.Step(2);
  UIPetUnlockItem* item = popup->Items().at(0);
  // Scale is 1 minus the distance, with a floor of 0.65: 0.2 gives 0.8, while 0.5 would give 0.5
  // and is held at 0.65.
  const std::vector<std::pair<float, float>> cases = {{0.0f, 1.0f}, {0.2f, 0.8f}, {0.5f, 0.65f}, {2.0f, 0.65f}};
  for (const auto& [d, s] : cases) {
    item->ApplyCentreDistance(d);
    EXPECT_FLOAT_EQ(item->Scale(), s) << d;
  }
  item->ApplyCentreDistance(0.05f);
  EXPECT_TRUE(item->fxGlow->activeSelf());
  item->ApplyCentreDistance(0.5f);
  EXPECT_FALSE(item->fxGlow->activeSelf());
}

}  // namespace
}  // namespace cardstead
