#include <gtest/gtest.h>

#include "farm/skin/ag_skin_select.h"

#include "depot_rig.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "farm/scene/ag_overlays.h"

namespace cardstead {
namespace {

using depot_test::FarmRig;

// A ring that records what the map's touches asked of it.
struct RingStub : IFarmSkinRing {
  RingState state = RingState::Hide;
  const AgObject* object = nullptr;
  int opens = 0, hides = 0;
  RingState SkinRingState() const override { return state; }
  const AgObject* SkinRingObject() const override { return object; }
  bool IsSkinItem(const engine::GameObject*) const override { return false; }
  void OpenSkinRing(AgObject* o) override {
    ++opens;
    object = o;
    state = RingState::Progress;
  }
  void HideSkinRing() override {
    ++hides;
    state = RingState::Hide;
  }
};

struct TapRig : FarmRig {
  RingStub ring;
  TapRig() : FarmRig(30) {
    answer = false;
    engine->onInput = [] { engine::Input::BeginFrame(); };
    // The stub stands in for the farm's own ring, so the routing's calls can be counted.
    if (AgSkinSelect* own = farm->skinSelectUI.get()) EventBroadcast::UnregisterEvent<IFarmSkinRing>(own);
    EventBroadcast::RegisterEvent<IFarmSkinRing>(&ring);
    Run(0.5f);
  }
  ~TapRig() {
    EventBroadcast::UnregisterEvent<IFarmSkinRing>(&ring);
    engine::Input::Reset();
  }
  // Where an object's collider shows on screen.
  engine::Vector2 ScreenOf(const AgObject& object) {
    const engine::Vector3 at = object.RootTransform().position();
    const engine::Vector3 s = farm->cameraFarm->WorldToScreenPoint({at.x, at.y + 0.02f, at.z});
    return {s.x, s.y};
  }
  void Press(engine::Vector2 at) {
    engine::Input::PressTouch(0, at);
    engine.Step(1);
  }
  void Release(engine::Vector2 at) {
    engine::Input::ReleaseTouch(0, at);
    engine.Step(2);
  }
  void Tap(engine::Vector2 at) {
    Press(at);
    Release(at);
  }
  bool LabelShown() const {
    const AgObjectInfo* label = farm->ObjectInfoUI.get();
    return label && label->State() != AgObjectInfo::InfoState::Hide;
  }
  // A built object standing clear of the others at its collider's base.
  AgObject* Target() {
    for (const auto& o : farm->mapObjectList)
      if (o && o->gameObject()->activeInHierarchy() && o->objectOid == 3) return o.get();
    return nullptr;
  }
};

TEST(FarmMapTaps, ATapNamesTheObjectAndTheRingKeepsItsOwnObject) {
  TapRig r;
  AgObject* house = r.Target();
  ASSERT_NE(house, nullptr);
  ASSERT_EQ(r.farm->RaycastMap(r.ScreenOf(*house))->gameObject()->GetComponentInParent<AgObject>(), house);
  r.ring.state = IFarmSkinRing::RingState::ShowSkin;
  r.ring.object = house;
  r.Tap(r.ScreenOf(*house));
  EXPECT_FALSE(r.LabelShown()) << "the ring shows this object's skins";
  EXPECT_EQ(r.ring.hides, 0);
  r.ring.object = nullptr;
  r.Tap(r.ScreenOf(*house));
  EXPECT_TRUE(r.LabelShown());
  EXPECT_EQ(r.ring.hides, 1) << "a tap elsewhere than the ring's object closes it";

  // A skinnable object opens the ring on the press.
  house->farmStepData->cate = FARM_CATE::SKIN;
  r.Press(r.ScreenOf(*house));
  EXPECT_EQ(r.ring.opens, 1);
  EXPECT_EQ(r.ring.object, house);
  r.Release(r.ScreenOf(*house));
}

TEST(FarmMapTaps, NoTapAfterADragOrWithAPopupOpenOrForAnObjectWithoutAnId) {
  TapRig r;
  AgObject* house = r.Target();
  ASSERT_NE(house, nullptr);
  const engine::Vector2 at = r.ScreenOf(*house);
  // A drag that starts on the object and comes back to it.
  r.Press(at);
  for (int i = 1; i <= 10; ++i) {
    engine::Input::MoveTouch(0, {at.x + 30.0f * static_cast<float>(i), at.y});
    r.engine.Step(1);
  }
  for (int i = 9; i >= 0; --i) {
    engine::Input::MoveTouch(0, {at.x + 30.0f * static_cast<float>(i), at.y});
    r.engine.Step(1);
  }
  ASSERT_TRUE(r.farm->GetFarmCameraZoom()->IsDrag());
  const engine::Vector2 back = r.ScreenOf(*house);
  ASSERT_EQ(r.farm->RaycastMap(back)->gameObject()->GetComponentInParent<AgObject>(), house);
  r.Release(back);
  EXPECT_FALSE(r.LabelShown()) << "a drag is not a tap";
  r.Run(1);

  // A popup over the map: the map and the ring are left alone.
  r.ring.state = IFarmSkinRing::RingState::ShowSkin;
  UIPopupBase* popup = UIPopupBase::Push("ui_popup_farmdelivery");
  ASSERT_NE(popup, nullptr);
  r.Tap(r.ScreenOf(*house));
  EXPECT_FALSE(r.LabelShown());
  EXPECT_EQ(r.ring.hides, 0);
  UIPopupBase::Pop(popup);
  r.Run(1);

  // A press whose release falls under a popup does not hold the next tap back.
  r.Press(r.ScreenOf(*house));
  popup = UIPopupBase::Push("ui_popup_farmdelivery");
  r.Release(r.ScreenOf(*house));
  UIPopupBase::Pop(popup);
  r.Run(1);
  r.Tap(r.ScreenOf(*house));
  EXPECT_TRUE(r.LabelShown());
  r.Run(4);
  ASSERT_FALSE(r.LabelShown());

  house->objectId = 0;
  const int hides = r.ring.hides;
  r.Tap(r.ScreenOf(*house));
  EXPECT_FALSE(r.LabelShown()) << "ids below 1 ignore taps";
  EXPECT_EQ(r.ring.hides, hides + 1) << "the ring still closes";
}

// The tap's point query keeps the map's colliders between taps: a piece added over an object, a
// collider switched off or removed, is seen by the very next query.
TEST(FarmMapTaps, ThePointQuerySeesPiecesAddedOrRemovedSinceTheLastTap) {
  TapRig r;
  AgObject* house = r.Target();
  ASSERT_NE(house, nullptr);
  const engine::Vector2 at = r.ScreenOf(*house);
  engine::Collider2D* own = r.farm->RaycastMap(at);
  ASSERT_NE(own, nullptr);
  ASSERT_EQ(own->gameObject()->GetComponentInParent<AgObject>(), house);

  // A sign nearer the camera over the same point.
  const engine::Vector3 spot = own->transform().position();
  engine::GameObject* sign = engine::GameObject::Create("sign", r.farm->transTileRoot.get());
  sign->transform().SetPosition({spot.x, spot.y, spot.z - 1});
  auto* box = sign->AddComponent<engine::BoxCollider2D>();
  box->SetSize({100, 100});
  EXPECT_EQ(r.farm->RaycastMap(at), box) << "a collider added since the last query";
  box->SetEnabled(false);
  EXPECT_EQ(r.farm->RaycastMap(at), own) << "a switched-off collider answers nothing";
  box->SetEnabled(true);
  ASSERT_EQ(r.farm->RaycastMap(at), box);
  engine::Destroy(box);
  r.Frame();
  EXPECT_EQ(r.farm->RaycastMap(at), own) << "a destroyed collider is gone from the query";
  engine::Destroy(sign);
  r.Frame();
  EXPECT_EQ(r.farm->RaycastMap(at), own);
}

TEST(FarmMapTaps, ABarTapOpensTheNextStepAndABikeTapTouchesTheBikes) {
  TapRig r;
  AgProgress* bar = r.farm->nextProgress.get();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->constructObject);
  r.farm->OnClickObject(bar->constructObject.get());
  r.Frame();
  ASSERT_FALSE(r.popups.empty());
  EXPECT_EQ(r.popups.back(), "farmbuild next") << "the site stands for its bar";
  UIPopupBase::Pop(UIPopupBase::CurrentPopup());
  r.Run(0.5f);

  r.delivery().isFirstClick = r.delivery().isAniShow = true;
  r.farm->DeliveryIconCheck(true);
  AgDeliveryBike* bikes = r.bikes();
  ASSERT_NE(bikes, nullptr);
  r.Run(0.5f);
  const engine::Vector3 base = bikes->transform().position();
  r.farm->GetFarmCameraZoom()->SetCameraWorldPosition(base);
  const engine::Vector3 on = r.farm->cameraFarm->WorldToScreenPoint({base.x, base.y + 0.02f, 0});
  r.Tap({on.x, on.y});
  EXPECT_EQ(bikes->CurrentAni(BikeKind::QUINN), BikeAniKind::TOUCH);
}

}  // namespace
}  // namespace cardstead
