/*
 * Drives the skin ring on a farm built from the data tables: an object is placed, the ring opened,
 * time stepped, and the slots read or tapped. RingRig holds the engine, the user's record and a
 * lobby stub that notes the calls it receives. A tap is a direct OnClick on a slot, and its effect
 * is read from the record, the rebuilt object or the stub. An object must be placed before the
 * ring can open on it, and time passes only through Wait, so each check belongs to a known moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "farm/farm_manager.h"
#include "farm/hub/farm_hub_lobby.h"
#include "farm/skin/ag_skin_select.h"
#include "farm/skin/skin_popups.h"
#include "farm/farm_test_kit.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

// The lobby as the ring and the hub reach it: every call recorded.
struct HubLobbyStub : IFarmHubLobby {
  std::vector<std::pair<int, int>> collections;
  int newYears = 0, seasonChecks = 0;
  void SetDeliveryPopup(UIPopupFarmDelivery*) override {}
  void SetAnimalPopup(UIPopupZoo*) override {}
  void OnClickAnimalFarm(AnimalType, ZOO_STATE) override {}
  void SetPlayManageTutorial(bool) override {}
  void OnClickNewYear() override { ++newYears; }
  void OnShowDirectCollection(int season, int id) override { collections.push_back({season, id}); }
  void SeaonEventOffCheck() override { ++seasonChecks; }
};

constexpr int kFarmhouse = 2;  // five steps: quests 2, 12, 31, 54, 84; skins 21 to 26

// Members are built from top to bottom, and the order matters: the engine needs the directory, the
// stage needs the engine, and the record is a reference into the AppManager fetched just above it.
struct RingRig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* stage = farm_test::EnglishPopupStage(720, 1280);
  FarmManager* farm = FarmManager::Instance();
  DataManager* data = DataManager::Instance();
  AppManager* app = AppManager::Instance();
  UserFarmData& record = app->UserFarm();
  HubLobbyStub lobby;

  // Quest 40 is the last one built, so the farmhouse steps of quests 2, 12 and 31 are reached
  // while 54 and 84 stay locked. The tests below rely on that split and on the recorded step 2.
  RingRig() {
    EventBroadcast::RegisterEvent<IFarmHubLobby>(&lobby);
    farm->UnloadFarmMap();
    farm->SetLastBuildID(40);
    record.GetObjectData(kFarmhouse, true)->step = 2;
  }
  ~RingRig() {
    // The broadcaster was given the address of a member, so it must let go before the members are
    // destroyed. This body runs first, while the engine is still alive for clearing the popups.
    EventBroadcast::UnregisterEvent<IFarmHubLobby>(&lobby);
    UIPopupBase::Clear();
  }
  // Takes the id of a step row, not of an object: 12 is the farmhouse at step 2. Passing true
  // keeps the saved skin choice, while false counts as a new build and resets it.
  AgObject* Place(int id) { return farm->AddFarmObject(data->GetFarmStepById(id), true); }
  AgSkinSelect& ring() { return *farm->skinSelectUI; }
  // Turns seconds into whole frames at 60 a second: 0.55 becomes 33 frames.
  void Wait(float seconds) { engine.Step(static_cast<int>(std::lround(seconds * 60))); }
  // Hidden slots stay in their lists, so the active flag, not the list's size, tells what the
  // player sees. List order is kept, which lets tests index the result.
  std::vector<UISkinItem*> Shown(const std::vector<engine::Ref<UISkinItem>>& slots) {
    std::vector<UISkinItem*> shown;
    for (const auto& s : slots)
      if (s && s->gameObject()->activeSelf()) shown.push_back(s.get());
    return shown;
  }
  // Skin and step slots share this list, so a slot without skin data is passed over before its id
  // is read. The result is null when no visible slot carries the id.
  UISkinItem* SkinSlot(int id) {
    for (const auto& s : ring().uiSkinItemList)
      if (s && s->gameObject()->activeSelf() && s->farmSkinData && s->farmSkinData->id == id) return s.get();
    return nullptr;
  }
  UISkinItem* StepSlot(int stepId) {
    for (const auto& s : ring().uiSkinItemList)
      if (s && s->gameObject()->activeSelf() && s->stepData && s->stepData->id == stepId) return s.get();
    return nullptr;
  }
};

TEST(SkinRing, AReleaseBeforeHalfASecondNeverShowsSlotsAndAHoldLaysThemOut) {
  RingRig r;
  ASSERT_TRUE(r.farm->skinSelectUI);
  ASSERT_NE(r.Place(12), nullptr);
  EXPECT_FALSE(r.ring().Open(99)) << "no such object on the map";
  ASSERT_TRUE(r.ring().Open(kFarmhouse));
  r.Wait(0.4f);
  EXPECT_EQ(r.ring().State(), AgSkinSelect::SkinState::Progress);
  EXPECT_TRUE(r.Shown(r.ring().uiSkinItemList).empty());
  r.ring().HideUI(false);  // the map's release
  EXPECT_EQ(r.ring().State(), AgSkinSelect::SkinState::Hide);
  // Together with the 0.4 seconds before the release this passes the half-second mark, so a
  // sequence still running would have laid its slots out by now.
  r.Wait(0.5f);
  EXPECT_TRUE(r.Shown(r.ring().uiSkinItemList).empty()) << "the killed sequence lays nothing out";

  ASSERT_TRUE(r.ring().Open(kFarmhouse));
  r.Wait(0.55f);
  EXPECT_EQ(r.ring().State(), AgSkinSelect::SkinState::ShowSkin);
  EXPECT_EQ(r.Shown(r.ring().uiFarmSkinItemList).size(), 6u);
  EXPECT_EQ(r.Shown(r.ring().uiStepSkinItemList).size(), 5u);
  // The slots are active at 0.55 seconds, but their positions are compared only after they have
  // had time to reach their final radius of 170.
  r.Wait(1.0f);
  // Six seasons on one arc; the steps in a row, their icons by what the quest reached.
  UISkinItem* first = r.SkinSlot(21);
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->transform().localPosition().x, -170 * std::sin(85 * 3.14159265f / 180), 0.01);
  EXPECT_EQ(first->slotState, SkinSlotState::Locked);
  EXPECT_EQ(first->ui_icon->spriteName(), "skin_icon_valentine_d");
  UISkinItem* current = r.StepSlot(12);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->slotState, SkinSlotState::InUse);
  // Quest 12 is the second of five steps. Five slots start at -180 and stand 90 apart, so the
  // second is at -90.
  EXPECT_FLOAT_EQ(current->transform().localPosition().x, -90);
  EXPECT_FLOAT_EQ(current->transform().localPosition().y, -90);
  EXPECT_EQ(r.StepSlot(31)->slotState, SkinSlotState::Owned);
  // Quest 54 lies beyond the 40 reached. It is the fourth step, hence the 4 in its level sprite,
  // and being locked it takes the _d form of both sprites.
  EXPECT_EQ(r.StepSlot(54)->slotState, SkinSlotState::Locked);
  EXPECT_EQ(r.StepSlot(54)->ui_icon->spriteName(), "skin_icon_origin_d");
  EXPECT_EQ(r.StepSlot(54)->ui_level->spriteName(), "skin_icon_4_d");
}

TEST(SkinRing, EightSkinsTakeASecondArcAndTheAddedSlotsStay) {
  RingRig r;
  // The farmhouse has six skins of its own. Two more rows, added before the ring opens, give eight
  // and so force a second arc.
  r.data->exportFarmSkinList.push_back({27, kFarmhouse, SEASON_EVENT_TYPE::CHRISTMAS, "obj_002_skin6", "skin_icon_christmas", ""});
  r.data->exportFarmSkinList.push_back({28, kFarmhouse, SEASON_EVENT_TYPE::CHRISTMAS, "obj_002_skin6", "skin_icon_christmas", ""});
  ASSERT_NE(r.Place(12), nullptr);
  ASSERT_NE(r.Place(4), nullptr);  // three steps, six skins
  ASSERT_TRUE(r.ring().Open(kFarmhouse));
  r.Wait(1.5f);
  EXPECT_EQ(r.ring().uiFarmSkinItemList.size(), 8u);
  const auto shown = r.Shown(r.ring().uiFarmSkinItemList);
  ASSERT_EQ(shown.size(), 8u);
  EXPECT_EQ(shown[7]->gameObject()->name(), "ui_skin_item_Add1");
  // The seventh skin is the first on the second arc: radius 170 + 50 = 220 at 20 degrees, raised
  // by 60, which comes to about (-75.2, 266.7).
  const engine::Vector3 p6 = shown[6]->transform().localPosition();
  EXPECT_NEAR(p6.x, -220 * std::sin(20 * 3.14159265f / 180), 0.01);
  EXPECT_NEAR(p6.y, 220 * std::cos(20 * 3.14159265f / 180) + 60, 0.01);
  EXPECT_NEAR(shown[6]->item_degrees, 20, 1e-4);
  EXPECT_NEAR(shown[7]->item_degrees, -20, 1e-4);

  // Object 4 needs fewer slots than the list now holds. The two left over are switched off rather
  // than removed, so the list's size stops matching what is shown.
  ASSERT_TRUE(r.ring().Open(4));
  r.Wait(1.5f);
  EXPECT_EQ(r.ring().uiFarmSkinItemList.size(), 8u) << "slots are only added";
  EXPECT_EQ(r.Shown(r.ring().uiFarmSkinItemList).size(), 6u);
  EXPECT_EQ(r.Shown(r.ring().uiStepSkinItemList).size(), 3u);
}

TEST(SkinRing, AnOwnedSkinRebuildsTheObjectInItsLookAndAStepChoiceGoesBack) {
  RingRig r;
  // Ownership is set before the ring opens. Without it the slot would be locked, and a tap would
  // lead to the collection instead of changing the look.
  r.record.hasSkinList = {22};
  ASSERT_NE(r.Place(12), nullptr);
  ASSERT_TRUE(r.ring().Open(kFarmhouse));
  r.Wait(1.0f);
  UISkinItem* spring = r.SkinSlot(22);
  ASSERT_NE(spring, nullptr);
  EXPECT_EQ(spring->slotState, SkinSlotState::Owned);
  spring->OnClick();
  EXPECT_EQ(r.record.GetSkinObject(kFarmhouse, false)->skinId, 22);
  EXPECT_EQ(r.ring().State(), AgSkinSelect::SkinState::Hide);
  // The choice is in the record right after the tap, but the object is given time to be rebuilt
  // and is then looked up again by its id.
  r.Wait(2.0f);
  AgObject* dressed = r.farm->GetFarmObject(kFarmhouse);
  ASSERT_NE(dressed, nullptr);
  ASSERT_TRUE(dressed->farmSkinData);
  EXPECT_EQ(dressed->farmSkinData->id, 22);
  EXPECT_EQ(dressed->gameObject()->name(), "obj_002_skin2");
  engine::Transform* garland = dressed->transform().Find("art/skin_top");
  ASSERT_NE(garland, nullptr);
  auto* garlandArt = garland->gameObject()->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(garlandArt, nullptr);
  EXPECT_NE(garlandArt->sprite(), nullptr) << "the season's dressing is drawn";
  EXPECT_GT(garlandArt->localBounds().width, 100) << garlandArt->localBounds().height;
  // The dressed object replaces the plain one instead of standing beside it.
  EXPECT_EQ(r.farm->ObjectCount(), 1);

  // The spare stands in for the slot tapped last; choosing step 3 clears the skin.
  ASSERT_TRUE(r.ring().Open(kFarmhouse));
  r.Wait(1.0f);
  ASSERT_TRUE(r.ring().useUISKinItem->gameObject()->activeSelf());
  EXPECT_EQ(r.ring().useUISKinItem->farmSkinData->id, 22);
  EXPECT_EQ(r.ring().useUISKinItem->slotState, SkinSlotState::InUse);
  r.ring().useUISKinItem->OnClick();
  EXPECT_EQ(r.ring().State(), AgSkinSelect::SkinState::ShowSkin) << "the skin in use does nothing";
  // Step 3 belongs to quest 31, within the 40 reached, so its slot is owned. The tap writes the
  // step and sets the skin id to 0, which stands for no skin.
  r.StepSlot(31)->OnClick();
  EXPECT_EQ(r.record.GetSkinObject(kFarmhouse, false)->skinId, 0);
  EXPECT_EQ(r.record.GetObjectData(kFarmhouse, false)->step, 3);
  r.Wait(2.0f);
  AgObject* plain = r.farm->GetFarmObject(kFarmhouse);
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->farmSkinData);
  EXPECT_EQ(plain->objectStep, 3);
}

TEST(SkinRing, LockedSlotsOpenTheBookOrFlashTheNotice) {
  RingRig r;
  ASSERT_NE(r.Place(12), nullptr);
  ASSERT_TRUE(r.ring().Open(kFarmhouse));
  r.Wait(1.0f);
  r.SkinSlot(25)->OnClick();  // halloween, not owned
  // The pair holds the season's number and the skin's id, so the collection can open at the very
  // skin that was tapped.
  EXPECT_EQ(r.lobby.collections, (std::vector<std::pair<int, int>>{{4, 25}}));
  EXPECT_EQ(r.ring().State(), AgSkinSelect::SkinState::Hide);
  EXPECT_EQ(r.record.GetSkinObject(kFarmhouse, false)->skinId, 0) << "no choice changes";

  ASSERT_TRUE(r.ring().Open(kFarmhouse));
  r.Wait(1.0f);
  r.StepSlot(84)->OnClick();  // a quest not reached yet
  engine::UISprite* notice = r.ring().noSkinNoti.get();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->gameObject()->activeSelf());
  EXPECT_EQ(r.ring().State(), AgSkinSelect::SkinState::ShowSkin) << "the ring stays";
  // The notice is partly faded after 1.5 seconds and gone after 2.2, so the two waits look at it
  // on both sides of its end.
  r.Wait(1.5f);
  EXPECT_LT(notice->alpha(), 1.0f);
  r.Wait(0.7f);
  EXPECT_FALSE(notice->gameObject()->activeSelf());
  EXPECT_EQ(r.lobby.collections.size(), 1u);
}

TEST(SkinRing, AnUnownedSavedSkinShowsThePlainLook) {
  RingRig r;
  // A saved choice needs both a row in the table and ownership before it shows. Skin 23 has a row
  // but is not owned, while 999 below is owned but has no row, and both give the plain look.
  r.record.GetSkinObject(kFarmhouse, true)->skinId = 23;  // not in hasSkinList
  AgObject* object = r.Place(12);
  ASSERT_NE(object, nullptr);
  EXPECT_FALSE(object->farmSkinData);
  EXPECT_EQ(object->gameObject()->name(), "obj_002_2");
  r.record.GetSkinObject(kFarmhouse, true)->skinId = 999;  // no row
  r.record.hasSkinList = {999};
  // The look is chosen when the object is built, so the old one is taken down and placed again to
  // see the changed record.
  r.farm->RemoveFarmObject(object);
  AgObject* again = r.Place(12);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->farmSkinData);
  // A new build resets the choice.
  r.farm->AddFarmObject(r.data->GetFarmStepById(31), false);
  EXPECT_EQ(r.record.GetSkinObject(kFarmhouse, false)->skinId, 0);
}

TEST(SkinHelp, TheNoticeForAnUnbuiltObjectTheHelpOnceAndTheRing) {
  RingRig r;
  {
    testing_support::LogCapture log;
    r.farm->ShowSkinHelpPopup(9999, true);
    EXPECT_EQ(UIPopupBase::PopupCount(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "skin 9999 has no row"), 1);
  }
  r.farm->ShowSkinHelpPopup(41, true);  // object 4 is not built
  auto* alert = dynamic_cast<UIPopupSeasonSkinAlert*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(alert, nullptr);
  ASSERT_TRUE(alert->objectName);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the rest of the name open.
  EXPECT_EQ(alert->objectName->text().rfind("[No.4 ", 0), 0u) << alert->objectName->text();
  EXPECT_TRUE(alert->OnKeyBack()) << "the back key is swallowed";
  EXPECT_EQ(UIPopupBase::CurrentPopup(), alert);
  // The back key does not close the notice, so it is cleared by hand before the next popup is
  // checked.
  UIPopupBase::Clear();

  ASSERT_NE(r.Place(12), nullptr);
  r.farm->ShowSkinHelpPopup(22, true);
  auto* help = dynamic_cast<UIPopupSkinHelp*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(help, nullptr);
  r.Wait(1.0f);
  EXPECT_FALSE(help->btnClose->activeSelf());
  help->OnClickClose();
  EXPECT_EQ(UIPopupBase::CurrentPopup(), help) << "closing waits three seconds";
  // With the second already waited this makes 3.5 seconds, past the three during which closing is
  // refused.
  r.Wait(2.5f);
  EXPECT_TRUE(help->btnClose->activeSelf());
  help->OnClickClose();
  r.Wait(1.0f);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  EXPECT_NE(r.ring().State(), AgSkinSelect::SkinState::Hide);
  EXPECT_EQ(r.ring().CurrentObject(), r.farm->GetFarmObject(kFarmhouse));
  r.Wait(1.0f);
  EXPECT_EQ(r.lobby.seasonChecks, 1) << "after the camera's move";

  // Without the help the ring opens at once; a construction in progress gets only the check.
  r.ring().HideUI(true);
  r.farm->ShowSkinHelpPopup(22, false);
  EXPECT_EQ(r.ring().State(), AgSkinSelect::SkinState::Progress);
}

}  // namespace
}  // namespace cardstead
