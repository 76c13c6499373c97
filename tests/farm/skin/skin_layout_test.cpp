/*
 * Checks the geometry of the skin ring's arcs and step row, then the rules that give a slot its
 * state, colour and icon. The geometry tests compare plain functions with tables of expected
 * numbers, so they need no running engine. The state test builds its rows by hand and passes them
 * with one shared facts value to static methods of UISkinItem. It changes that value between
 * checks, so each expectation depends on the assignments above it.
 */
#include <gtest/gtest.h>

#include "farm/skin/skin_layout.h"
#include "farm/skin/ui_skin_item.h"

namespace cardstead {
namespace {

using namespace skin_layout;

// An arc spreads its slots evenly and symmetrically around straight up. Six slots span 170 degrees
// in gaps of 34. With eight skins the first six keep those angles, and the last two start a new
// arc at 20 and -20.
TEST(SkinLayout, SkinsStandOnArcsOfSix) {
  struct Case {
    int count;
    std::vector<float> degrees;
  };
  for (const Case& c : {Case{8, {85, 51, 17, -17, -51, -85, 20, -20}}, Case{1, {0}}, Case{5, {60, 30, 0, -30, -60}},
                        Case{6, {85, 51, 17, -17, -51, -85}}, Case{3, {30, 0, -30}}}) {
    for (int k = 0; k < c.count; ++k)
      EXPECT_NEAR(SkinSlotDegree(c.count, k), c.degrees[static_cast<size_t>(k)], 1e-4) << c.count << " skins, slot " << k;
  }
  EXPECT_TRUE(GetSkinSlotDegree(0).empty());
  // Fourteen skins fill two arcs of six and leave two slots for a third, whose span of 40 puts
  // them at 20 and -20.
  const auto arcs = GetSkinSlotDegree(14);
  ASSERT_EQ(arcs.size(), 3u);
  EXPECT_FLOAT_EQ(arcs[2].degreeMax, 40);
  EXPECT_FLOAT_EQ(DegreeInfo(7).degreeMax, 150);
}

TEST(SkinLayout, ASlotMovesOutwardAlongItsAngleAndFurtherArcsStandHigher) {
  // First arc: straight up moves from radius 150 to 170.
  const engine::Vector3 up = SkinSlotPosition(0, kSkinRadiusEnd, 0);
  EXPECT_NEAR(up.x, 0, 1e-4);
  EXPECT_NEAR(up.y, 170, 1e-4);
  // 85 degrees turns the up direction to the left.
  const engine::Vector3 left = SkinSlotPosition(85, 170, 0);
  // The sine of 85 degrees times 170 is about 169.35, so x lies just beyond -169.
  EXPECT_LT(left.x, -169);
  EXPECT_NEAR(left.y, 170 * std::cos(85 * 3.14159265f / 180), 1e-3);
  // Second arc at +20: radius 220, raised by 60.
  const engine::Vector3 second = SkinSlotPosition(20, kSkinRadiusEnd + 50, 60);
  EXPECT_NEAR(second.x, -220 * std::sin(20 * 3.14159265f / 180), 1e-3);
  EXPECT_NEAR(second.y, 220 * std::cos(20 * 3.14159265f / 180) + 60, 1e-3);
}

TEST(SkinLayout, TheStepRowIsCentredOnTheObject) {
  struct Case {
    int n;
    std::vector<float> xs;
  };
  // Slots stand 90 apart, at (i - (n - 1) / 2) * 90: for n = 4, slot 0 is at -1.5 * 90 = -135. The
  // loop runs over xs, not n, so a row may list just its leading slots, as the one for 6 does.
  for (const Case& c : {Case{3, {-90, 0, 90}}, Case{4, {-135, -45, 45, 135}}, Case{6, {-225, -135, -45, 45, 135}},
                        Case{1, {0}}, Case{2, {-45, 45}}, Case{5, {-180, -90, 0, 90, 180}}}) {
    for (size_t i = 0; i < c.xs.size(); ++i) EXPECT_FLOAT_EQ(StepSlotX(c.n, static_cast<int>(i)), c.xs[i]) << c.n;
  }
}

TEST(SkinSlotState, TheFirstRowWhoseConditionHoldsApplies) {
  UserFarmData farm;
  farm.hasSkinList = {22};
  farm.hasNewYearObjList = {20003};
  // No skin in use, the object at step 2, quest 30 reached. The farm record is held by address, so
  // it must outlive the facts.
  SkinSlotFacts facts{0, 2, 30, &farm};
  ExportFarmSkin owned{22, 2, SEASON_EVENT_TYPE::SPRING, "r", "i", "u"};
  ExportFarmSkin locked{23, 2, SEASON_EVENT_TYPE::SPRING, "r", "i", "u"};
  EXPECT_EQ(UISkinItem::SkinState(owned, facts), SkinSlotState::Owned);
  EXPECT_EQ(UISkinItem::SkinState(locked, facts), SkinSlotState::Locked);
  facts.skinId = 22;
  EXPECT_EQ(UISkinItem::SkinState(owned, facts), SkinSlotState::InUse);
  // In use even when not owned: the record says it shows.
  facts.skinId = 23;
  EXPECT_EQ(UISkinItem::SkinState(locked, facts), SkinSlotState::InUse);

  ExportFarmStep step2;
  step2.id = 12, step2.step = 2, step2.cate = FARM_CATE::SKIN;
  ExportFarmStep step3 = step2;
  step3.id = 31, step3.step = 3;
  ExportFarmStep step1 = step2;
  step1.id = 2, step1.step = 1;
  // With no skin in use, the step equal to the object's own is in use. Step 1 belongs to quest 2,
  // which 30 has passed, so it is owned.
  facts.skinId = 0;
  EXPECT_EQ(UISkinItem::StepState(step2, facts), SkinSlotState::InUse);
  EXPECT_EQ(UISkinItem::StepState(step1, facts), SkinSlotState::Owned);
  EXPECT_EQ(UISkinItem::StepState(step3, facts), SkinSlotState::Locked) << "quest 31 is not reached at 30";
  facts.skinId = 22;
  EXPECT_EQ(UISkinItem::StepState(step2, facts), SkinSlotState::Owned) << "a skin in use frees the current step";

  ExportFarmStep newYear;
  newYear.id = 20003, newYear.oid = 20004, newYear.step = 1, newYear.cate = FARM_CATE::EVENT_SKIN;
  ExportFarmStep newYear2 = newYear;
  newYear2.id = 20004, newYear2.step = 2;
  // 20004 is not in hasNewYearObjList, yet it is in use while the object stands at step 2: that
  // row is tested before ownership.
  facts.skinId = 0;
  facts.objectStep = 2;
  EXPECT_EQ(UISkinItem::StepState(newYear2, facts), SkinSlotState::InUse);
  facts.objectStep = 1;
  EXPECT_EQ(UISkinItem::StepState(newYear2, facts), SkinSlotState::Locked) << "not owned, whatever the quest";
  facts.objectStep = 2;
  EXPECT_EQ(UISkinItem::StepState(newYear, facts), SkinSlotState::Owned);

  EXPECT_EQ(UISkinItem::StateColor(SkinSlotState::InUse), UISkinItem::kInUseColor);
  EXPECT_NEAR(UISkinItem::StateColor(SkinSlotState::Owned).g, 117 / 255.0f, 1e-6);
  EXPECT_NEAR(UISkinItem::StateColor(SkinSlotState::Locked).r, 174 / 255.0f, 1e-6);
  // The flag chooses between the plain and the _d icon for 20001, but 20002 has a name without the
  // suffix even for false. An id outside the new year objects gives an empty name.
  EXPECT_EQ(UISkinItem::NewYearIcon(20001, false), "skin_icon_2019_d");
  EXPECT_EQ(UISkinItem::NewYearIcon(20002, false), "icon_vacance");
  EXPECT_EQ(UISkinItem::NewYearIcon(20004, true), "skin_icon_2023");
  EXPECT_EQ(UISkinItem::NewYearIcon(11001, true), "");
}

}  // namespace
}  // namespace cardstead
