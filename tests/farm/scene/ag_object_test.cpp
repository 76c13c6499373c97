/*
 * Checks AgObject, a building on the farm map, against the saved record it draws its state from.
 * ObjectRig freezes the clock, and its Shown helper writes the record, makes an object from a
 * small template and initialises it, so the state follows from the shown step, the saved step and
 * the product's start, length and coins. Later tests move the clock, hide the object or upgrade it
 * and read the state again. The rest covers drawing order, the lookup of child pieces and the
 * limit on the construction sound.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/render/sorting_group.h"
#include "farm/farm_manager.h"
#include "farm/scene/ag_object.h"
#include "foundation/date_time.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

constexpr int64_t kNow = 638'000'000'000'000'000;  // a fixed UTC instant in ticks
constexpr int64_t kMinute = AgObject::kTicksPerMinute;

ExportFarmStep StepRow(int id, int oid, int step, int cmin = 150, int cmax = 250) {
  ExportFarmStep row;
  row.id = id, row.oid = oid, row.step = step, row.cmin = cmin, row.cmax = cmax;
  return row;
}

// A map object as the templates make them: "Root" with a pet holder, "top", a sorting group.
AgObject* MakeObject(const char* extra_components = "") {
  // The extra text is spliced in right after the AgObject entry, so it must begin with a comma. A
  // template that fails to parse gives null.
  const std::string text = std::string(R"({"name": "obj", "components": [{"type": "SortingGroup"}, {"type": "AgObject"})") +
                           extra_components + R"(], "children": [
      {"name": "Root", "position": [0, 12, 0], "components": [{"type": "BoxCollider2D", "size": [40, 30]}],
       "children": [{"name": "pet", "children": [{"name": "root", "children": [{"name": "old pet"}]}]}]},
      {"name": "top", "position": [0, 60, 0]}]})";
  auto source = engine::Template::Parse(text, "obj");
  engine::GameObject* made = source ? engine::Instantiate(*source) : nullptr;
  return made ? made->GetComponent<AgObject>() : nullptr;
}

struct ObjectRig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  // The time is frozen once the engine is up and before a test creates any object, so every start
  // time can be written relative to kNow.
  ObjectRig() { Clock::FreezeUtcForTests(kNow); }
  ~ObjectRig() { Clock::FreezeUtcForTests(std::nullopt); }
  UserFarmData& farm() { return AppManager::Instance()->UserFarm(); }
  // The object shown at `shown` with its record at `saved`, holding the product given.
  AgObject* Shown(int shown, int saved, int64_t btime, int ctime, int ccount) {
    // The record is created and filled before InitObject, which derives the state from it. Its id
    // 5 has to match the step row below, or the object would look at a different record.
    UserObjectInfo* info = farm().GetObjectData(5, true);
    info->step = saved;
    info->SetProductInfo(btime, ctime, ccount);
    AgObject* object = MakeObject();
    // No object row is passed, so farmObjectData stays empty; the upgrade test depends on that.
    object->InitObject(std::nullopt, StepRow(40, 5, shown));
    return object;
  }
};

TEST(AgObject, TheProductStateFollowsTheSavedRecord) {
  using S = AgObject::ObjectState;
  struct Case {
    const char* name;
    int shown, saved;
    int64_t btime;
    int ctime, ccount;
    S expected;
  };
  // A product that began 30 minutes ago and takes 30 is complete at that very tick; begun one tick
  // later it still grows. The other rows are long past their end and get None because the steps
  // differ, the minutes or coins are zero, or the step is 0.
  const Case cases[] = {
      {"ends exactly now", 2, 2, kNow - 30 * kMinute, 30, 200, S::Complete},
      {"one tick before its end", 2, 2, kNow - 30 * kMinute + 1, 30, 200, S::Cultivate},
      {"an older form still on the map", 1, 2, kNow - 90 * kMinute, 30, 200, S::None},
      {"no minutes", 2, 2, kNow - 90 * kMinute, 0, 200, S::None},
      {"no coins", 2, 2, kNow - 90 * kMinute, 30, 0, S::None},
      {"nothing built yet", 0, 0, kNow - 90 * kMinute, 30, 200, S::None},
  };
  for (const Case& c : cases) {
    // A new rig for each case keeps the record for id 5 from carrying over.
    ObjectRig r;
    AgObject* object = r.Shown(c.shown, c.saved, c.btime, c.ctime, c.ccount);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->State(), c.expected) << c.name;
  }
}

TEST(AgObject, AGrowingProductIsCheckedOnceASecondAndRipensWhenItsEndPasses) {
  ObjectRig r;
  AgObject* object = r.Shown(2, 2, kNow, 1, 200);
  FarmManager* farm = FarmManager::Instance();
  // The object has to know its farm before the product ripens, as it tells the farm of the change
  // and the farm then puts up the coin icon.
  object->SetFarmManager(farm);
  ASSERT_EQ(object->State(), AgObject::ObjectState::Cultivate);
  // The end is start plus minutes, here kNow plus one minute, and it is kept in ticks so that the
  // check is a plain comparison.
  EXPECT_EQ(object->productCompleteTicks, kNow + kMinute);
  EXPECT_TRUE(farm->productPoolList.empty());
  Clock::FreezeUtcForTests(kNow + kMinute);
  r.engine.Step(1);
  EXPECT_EQ(object->State(), AgObject::ObjectState::Complete) << "the first frame checks";
  EXPECT_EQ(farm->productPoolList.size(), 1u) << "the farm hears the change and shows the coins";
  // Taken: a new product grows from now and the state goes back to growing.
  engine::Random::InitState(3);
  // Minutes and coins are drawn at random, so the test checks what they may be and not one exact
  // pair: a multiple of the coin unit, and one of four lengths.
  object->SetProductRandomTime();
  EXPECT_EQ(object->State(), AgObject::ObjectState::Cultivate);
  EXPECT_TRUE(farm->productPoolList.empty()) << "the icon goes with the product";
  const UserObjectInfo* info = r.farm().GetObjectData(5, false);
  EXPECT_EQ(info->btime, kNow + kMinute);
  EXPECT_EQ(info->ccount % ExportFarmStep::kCoinUnit, 0);
  EXPECT_TRUE(info->ctime == 15 || info->ctime == 30 || info->ctime == 60 || info->ctime == 120) << info->ctime;
  // Clearing the product sets its minutes to 0 in the record, which by itself is enough for the
  // state None.
  object->ResetProductTime();
  EXPECT_EQ(object->State(), AgObject::ObjectState::None);
  EXPECT_EQ(r.farm().GetObjectData(5, false)->ctime, 0);
}

TEST(AgObject, ReEnabledItDerivesItsStateAgainFromTheRecord) {
  ObjectRig r;
  AgObject* object = r.Shown(2, 2, kNow, 10, 200);
  ASSERT_EQ(object->State(), AgObject::ObjectState::Cultivate);
  object->SetVisible(false);
  Clock::FreezeUtcForTests(kNow + 11 * kMinute);
  // The product ended a minute ago by the clock, but a hidden object gets no frames, so its state
  // stays as it was.
  r.engine.Step(3);
  EXPECT_EQ(object->State(), AgObject::ObjectState::Cultivate) << "a hidden object checks nothing";
  // No step follows: the state is worked out while the object is being enabled, not at its next
  // check.
  object->SetVisible(true);
  EXPECT_EQ(object->State(), AgObject::ObjectState::Complete);
}

TEST(AgObject, BuildUpgradeNeedsTheRecordAndBothRowsAndThenSetsTheStep) {
  ObjectRig r;
  // Made without InitObject, so it has neither a step row nor a saved record to upgrade.
  AgObject* bare = MakeObject();
  int shows = 0;
  const CError refused = bare->BuildUpgrade([&] { ++shows; });
  EXPECT_FALSE(refused.success);
  EXPECT_EQ(refused.code, 1);
  EXPECT_FALSE(refused.message.has_value());
  EXPECT_EQ(shows, 0) << "nothing happens";

  // The map already shows step 3 while the record still says 2, as it is just before an upgrade is
  // saved. The ripe product belongs to the old form.
  AgObject* object = r.Shown(3, 2, kNow - 90 * kMinute, 30, 200);
  const CError noRow = object->BuildUpgrade([&] { ++shows; });
  EXPECT_EQ(noRow.code, 1) << "without the object's row";
  // The row is filled in by hand with the same id as the record. It was the last thing missing, so
  // the same call now succeeds.
  object->farmObjectData = ExportFarmObject{};
  object->farmObjectData->oid = 5;
  const CError built = object->BuildUpgrade([&] { ++shows; });
  EXPECT_TRUE(built.success);
  EXPECT_EQ(shows, 1) << "no clip: the show ends at once";
  const UserObjectInfo* info = r.farm().GetObjectData(5, false);
  EXPECT_EQ(info->step, 3);
  // The old product had been ripe for an hour; the upgrade discards it and restarts btime at the
  // current time.
  EXPECT_FALSE(info->HasProduct()) << "a new form starts without coins";
  EXPECT_EQ(info->btime, kNow);
  EXPECT_EQ(object->farmObjectData->currentStep, 3);
  EXPECT_EQ(object->State(), AgObject::ObjectState::None);
}

TEST(AgObject, DrawOrderFollowsHeightUnlessAFixerPinsIt) {
  ObjectRig r;
  FarmManager* farm = FarmManager::Instance();
  // The order is measured from the farm's own height, so a farm off zero shows that it is
  // subtracted.
  farm->transform().SetPosition({0, 0.5f, 0});
  AgObject* object = MakeObject();
  object->SetFarmManager(farm);
  object->transform().SetPosition({1, 2.0f, 0});  // "Root" 12 units higher, at unit scale
  object->SetSortingGroupOrder();
  // (2 + 12 - 0.5) x -100, truncated toward zero.
  EXPECT_EQ(object->OrderDepth(), -1350);
  EXPECT_EQ(object->gameObject()->GetComponent<engine::SortingGroup>()->sortingOrder(), -1350);
  object->transform().SetPosition({1, -14.2555f, 0});
  object->SetSortingGroupOrder();
  // Rounding would give 276, so this value tells truncation apart from it. The sign shows the
  // rule: a lower object gets a higher order and is drawn in front.
  EXPECT_EQ(object->OrderDepth(), 275) << "(-14.2555 + 12 - 0.5) x -100 = 275.55";

  AgObject* flat = MakeObject(R"(, {"type": "AgObjectDepthFixer", "FixDepth": -1000})");
  flat->SetFarmManager(farm);
  // Without the pinned depth a height of 300 would give (300 + 12 - 0.5) x -100 = -31150, so a
  // height that leaked in would show clearly.
  for (float y : {-300.0f, 0.0f, 300.0f}) {
    flat->transform().SetPosition({0, y, 0});
    flat->SetSortingGroupOrder();
    EXPECT_EQ(flat->OrderDepth(), -1000) << y;
  }
}

TEST(AgObject, SetUpFindsItsPiecesAndClearsTheTemplatesPets) {
  ObjectRig r;
  AgObject* object = MakeObject();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->farmRoot->name(), "Root");
  EXPECT_EQ(object->farmTop->name(), "top");
  ASSERT_TRUE(object->petRoot);
  EXPECT_FALSE(object->petRoot->activeSelf());
  // The template's pet is removed through a delayed destroy, so it is gone only after a frame has
  // passed.
  r.engine.Step(1);
  EXPECT_EQ(object->petRoot->transform().Find("root")->childCount(), 0) << "the saved pet is gone";
  EXPECT_TRUE(object->objectCollider);

  // Without "Root" the rest stays unset, and the object still sorts by its fixer.
  auto source = engine::Template::Parse(
      R"({"components": [{"type": "AgObject"}, {"type": "AgObjectDepthFixer", "FixDepth": 7}], "children": [{"name": "top"}]})", "bare");
  AgObject* bare = engine::Instantiate(*source)->GetComponent<AgObject>();
  EXPECT_FALSE(bare->farmRoot);
  // The collider sits on "Root" in the full template, so an object without that child has none to
  // find.
  EXPECT_FALSE(bare->objectCollider);
  EXPECT_FALSE(bare->farmAniClip);
  bare->SetSortingGroupOrder();
  EXPECT_EQ(bare->OrderDepth(), 7);
}

TEST(AgObject, TheConstructionSoundPlaysAtMostOnceInTwoAndAHalfSeconds) {
  ObjectRig r;
  SoundManager* sound = SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  engine::AudioSource* source = sound->EffectSource();
  ASSERT_NE(source, nullptr);
  AgObject* object = MakeObject();
  // Counted relative to this value, since the shared effect source may already have played
  // something.
  const int before = source->oneShotCount();
  object->PlaySoundContruction();
  const float first = object->sound_start_time;
  EXPECT_EQ(source->oneShotCount(), before + 1);
  object->PlaySoundContruction();
  EXPECT_EQ(source->oneShotCount(), before + 1) << "the second call is too soon";
  // 120 frames are 2 s and the 40 after them make 2.67 s, one call on each side of the 2.5 s
  // limit.
  r.engine.Step(120);  // 2 s
  object->PlaySoundContruction();
  // A refused call must leave the start time alone. If it restarted the wait, the call at 2 s
  // would push the next sound to 4.5 s and the last check would fail.
  EXPECT_EQ(object->sound_start_time, first) << "still within 2.5 s";
  r.engine.Step(40);  // past 2.5 s
  object->PlaySoundContruction();
  EXPECT_GT(object->sound_start_time, first + 2.5f);
}

}  // namespace
}  // namespace cardstead
