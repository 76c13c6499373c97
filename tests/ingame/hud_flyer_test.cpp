/*
 * Sends pooled objects flying over the HUD and samples them at chosen moments: stars, coins, combo
 * marks, a treasure box and a lucky bag. Each is taken from ObjectPoolManager under the HUD,
 * launched, and moved along by Run. The sample times fall inside a phase, not on its edge, so
 * small timing differences do not matter. Callbacks tell of the landing, and the checks on
 * activeInHierarchy tell whether an object has gone back to the pool.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/objectpool/object_pool_manager.h"
#include "hud_tree.h"
#include "ingame/c_flying_two_leg.h"
#include "ingame/cg_combo_count.h"
#include "ingame/cg_flying_element.h"

using namespace cardstead;
using testing_hud::HudScene;

namespace {

struct FlyScene : HudScene {
  CGFlyingElement* Take() { return ObjectPoolManager::Instance()->GetObject<CGFlyingElement>(&hud->transform()); }
  // Counts the star effects that are active right now. Searching from the scene root finds them
  // wherever they were parented, and one that has given itself back drops out of the count by
  // being inactive.
  int Bursts() const {
    int n = 0;
    for (auto* fx : s.root->GetComponentsInChildren<CGFlyingStarFx>()) n += fx->gameObject()->activeInHierarchy() ? 1 : 0;
    return n;
  }
};

TEST(HudFlyer, StarGoesToTheCentreBurstsAndCurvesToItsCounter) {
  FlyScene h;
  CGFlyingElement* e = h.Take();
  ASSERT_NE(e, nullptr);
  int arrivals = 0;
  const engine::Vector3 start{200, -300, 0}, end{-250, 500, 0};
  e->Flying("icon_star", start, end, 0.0f, [&](CGFlyingElement*) { ++arrivals; }, EFFECT::COW_MOO);
  EXPECT_TRUE(e->_isMove);
  h.s.Run(0.25f);
  EXPECT_FLOAT_EQ(e->transform().position().x, 0.0f) << "about 0.2 s to the centre";
  EXPECT_EQ(e->_starSpr->width(), 100);
  EXPECT_EQ(h.Bursts(), 1);
  // Now at 1.15 s. The pause began at about 0.2 s and lasts a second, so the star is still at the
  // centre.
  h.s.Run(0.9f);
  EXPECT_FLOAT_EQ(e->transform().position().y, 0.0f) << "a second's pause";
  h.s.Run(0.7f);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(e->_isMove);
  EXPECT_EQ(e->_starSpr->width(), 30);
  EXPECT_FLOAT_EQ(e->transform().position().x, end.x);
  EXPECT_FLOAT_EQ(e->transform().position().y, end.y);
  // A further second shows that the arrival is reported once only.
  h.s.Run(1.0f);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(h.Bursts(), 0) << "the burst gave itself back";
}

TEST(HudFlyer, ADelayedCoinHidesFirstAndAFollowedTargetIsMetWhereItMoved) {
  FlyScene h;
  CGFlyingElement* coin = h.Take();
  // The callback may be left empty. With a delay of 0.5 s the coin waits unseen at its start at
  // 0.3 s and is visible at 0.6 s.
  coin->Flying("icon_eventcoin", {0, -200, 0}, {100, 400, 0}, 0.5f, {}, EFFECT::EVENT_COIN_GET);
  h.s.Run(0.3f);
  EXPECT_FALSE(coin->_starSpr->enabled());
  EXPECT_FLOAT_EQ(coin->transform().position().y, -200.0f);
  h.s.Run(0.3f);
  EXPECT_TRUE(coin->_starSpr->enabled());

  engine::GameObject* target = engine::GameObject::Create("target", h.s.root);
  target->transform().SetPosition({300, 300, 0});
  CGFlyingElement* star = h.Take();
  bool landed = false;
  star->Flying("icon_star", {0, -200, 0}, &target->transform(), [&](CGFlyingElement*) { landed = true; });
  h.s.Run(0.7f);  // centre and most of the shorter pause
  const int bursts = h.Bursts();
  // Moved in mid-flight. The flyer was given the transform and not a point, so it has to land at
  // the new place, x -300, and not at the old 300.
  target->transform().SetPosition({-300, 450, 0});
  h.s.Run(1.0f);
  EXPECT_TRUE(landed);
  EXPECT_FLOAT_EQ(star->transform().position().x, -300.0f);
  EXPECT_FLOAT_EQ(star->transform().position().y, 450.0f);
  // The coin shares this scene, so the count is compared with the earlier one instead of with
  // zero.
  EXPECT_LE(h.Bursts(), bursts) << "no burst for a followed target";
}

TEST(HudFlyer, ComboMarksShowTheirCountAndGoBackToThePool) {
  // Counts beyond the available sprites fall back to COMBO5, and so does 0.
  const struct {
    int combo;
    const char* sprite;
  } cases[] = {{1, "COMBO1"}, {3, "COMBO3"}, {6, "COMBO5"}, {0, "COMBO5"}};
  for (const auto& c : cases) {
    FlyScene h;
    auto* mark = ObjectPoolManager::Instance()->GetObject<CGComboCount>(&h.hud->transform());
    ASSERT_NE(mark, nullptr);
    bool done = false;
    mark->SetComboCount({10, 20, 0}, c.combo, [&] { done = true; });
    EXPECT_EQ(mark->_comboCountSpr->spriteName(), c.sprite) << c.combo;
    // Checked before any time has run: the mark is put at its raised height at once, above the
    // point it was given.
    EXPECT_FLOAT_EQ(mark->transform().position().y, 20 + CGComboCount::kRise * kFlyUnit);
    h.s.Run(1.0f);
    EXPECT_TRUE(done);
  }
  FlyScene h;
  h.hud->OnChangeComboCount(2, {0, 0, 0});
  auto marks = [&] {
    int n = 0;
    for (auto* m : h.s.root->GetComponentsInChildren<CGComboCount>()) n += m->gameObject()->activeInHierarchy() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(marks(), 1);
  h.s.Run(1.0f);
  EXPECT_EQ(marks(), 0);
}

}  // namespace

namespace {

TEST(HudFlyer, TreasureBoxPopsAtTheCentreAndShrinksIntoItsSlot) {
  FlyScene h;
  auto* box = ObjectPoolManager::Instance()->GetObject<CFlyingBoxObj>(&h.hud->transform());
  ASSERT_NE(box, nullptr);
  int landed = 0;
  box->Flying({200, -300, 0}, {250, 480, 0}, 0.0f, [&](CFlyingTwoLeg*) { ++landed; }, false);
  h.s.Run(0.7f);  // the first leg speeds up from 1.5 a second
  EXPECT_FLOAT_EQ(box->transform().position().x, 0.0f);
  EXPECT_EQ(box->_sprite->width(), 120);
  EXPECT_EQ(box->_sprite->height(), 88);
  // Landing shrinks the box to three quarters in both directions, 120 by 88 to 90 by 66, so its
  // shape is kept.
  h.s.Run(2.0f);
  EXPECT_EQ(landed, 1);
  EXPECT_FLOAT_EQ(box->transform().position().y, 480.0f);
  EXPECT_EQ(box->_sprite->width(), 90);
  EXPECT_EQ(box->_sprite->height(), 66);
  EXPECT_TRUE(box->gameObject()->activeInHierarchy()) << "not self-returning: the caller gives it back";
}

TEST(HudFlyer, LuckyBagGrowsInPlaceAndAStopDuringThePopCallsNothing) {
  for (bool stop : {false, true}) {
    FlyScene h;
    auto* bag = ObjectPoolManager::Instance()->GetObject<CFlyingSpriteObj>(&h.hud->transform());
    ASSERT_NE(bag, nullptr);
    bool called = false;
    // The bag's target is also where it grows, so unlike the box it has no second journey and its
    // position stays the same to the end.
    const engine::Vector3 show{0, 0.18f * kFlyUnit, 0};
    bag->Flying({-200, -400, 0}, show, [&](CFlyingTwoLeg*) { called = true; }, true);
    h.s.Run(0.8f);
    EXPECT_FLOAT_EQ(bag->transform().position().y, show.y);
    EXPECT_EQ(bag->_sprite->width(), 120);
    if (stop) bag->StopFlying();
    // Both passes run equally long, so the missing callback after a stop is not just a matter of
    // too little time.
    h.s.Run(2.0f);
    EXPECT_EQ(called, !stop);
    EXPECT_FLOAT_EQ(bag->transform().position().y, show.y);
    if (!stop) EXPECT_FALSE(bag->gameObject()->activeInHierarchy()) << "self-returning";
    else EXPECT_EQ(bag->_sprite->width(), 120);
  }
}

}  // namespace
