/*
 * Checks the particle effects around a win: what they are drawn over, where they appear and
 * whether they return to their pool. Draw order is compared through sort keys, where a higher key
 * lies in front. Widget keys belong to a drawn frame, so a Frame is built before keys are read,
 * and it collects the UI ahead of the particles that are placed against it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/objectpool/object_pool_manager.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"
#include "cardgame/fx/card_dir_eff.h"
#include "cardgame/fx/cfx_winconfetti.h"
#include "ingame/cg_flying_element.h"
#include "ui/ui_widget_render_order.h"
#include "win_scene.h"

namespace cardstead::testing_win {
namespace {

// The keys of one drawn frame: the UI first (so every widget has this frame's key), then the
// particles placed against the widgets.
struct Frame {
  engine::DrawList ui, particles;
  // Steps the scene once and then collects, so the lists describe the state just after that step.
  explicit Frame(WinScene& s) {
    s.engine.Step(1);
    engine::UIRoot::CollectAll(ui, 720, 1280);
    AppendUIParticles(particles);
  }
  // The particle furthest back; if this one is in front of something, all of them are. An empty
  // list gives INT64_MAX, which would satisfy any "greater than" check, so the test first asserts
  // that particles were drawn.
  int64_t lowestParticleKey() const {
    int64_t k = INT64_MAX;
    for (const auto& c : particles.commands) k = std::min(k, c.sortKey);
    return k;
  }
};

// Frontmost key among the widgets below an object, or -1 if it has none. The keys date from the
// last collected frame, so call it after building a Frame.
int64_t HighestKeyUnder(engine::GameObject* go) {
  int64_t k = -1;
  for (engine::UIWidget* w : go->GetComponentsInChildren<engine::UIWidget>(false)) k = std::max(k, w->drawSortKey());
  return k;
}

TEST(CardDirEffPlacement, AChallengeBurstDrawsOverTheOpenPopupOtherBurstsAgainstTheHud) {
  for (bool challenge : {true, false}) {
    WinScene s;
    s.Deal(GAME_LEVEL::EASY);
    s.direction();
    UIPopupBase* popup = UIPopupBase::Push("ui_popup_common");
    ASSERT_NE(popup, nullptr);
    // Built for its effect alone: the popup and the HUD go through one drawn frame before the
    // burst exists.
    Frame before(s);
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    // The two bursts differ in both source and setup: the challenge one comes from the pool named
    // "CardDirEff_Top" and is then switched with SetTypeFront, the ordinary one is taken by type
    // and placed under the manager.
    CardDirEff* eff = challenge ? pools->GetObject<CardDirEff>("CardDirEff_Top", nullptr)
                                : pools->GetObject<CardDirEff>(&s.manager->transform());
    ASSERT_NE(eff, nullptr);
    eff->gameObject()->SetActive(true);
    if (challenge) eff->SetTypeFront();
    eff->SetPosition({0, 0, 0});
    Frame frame(s);
    ASSERT_FALSE(frame.particles.commands.empty()) << "the sparks are drawn";
    // Sparks, glow and flares all draw, each with its soft round picture rather than a flat square.
    std::set<const engine::Texture*> pictures;
    // The set keeps each picture once however many commands use it. A null would count as a
    // picture too, hence the separate check on every command.
    for (const auto& c : frame.particles.commands) {
      EXPECT_NE(c.texture, nullptr);
      pictures.insert(c.texture);
    }
    EXPECT_EQ(pictures.size(), 3u) << "the spark, glow and flare pictures";
    const int64_t popupTop = HighestKeyUnder(popup->gameObject());
    // A missing target gives -1, which the assertion below turns into a failure before the key is
    // compared.
    const int64_t target = CardDirEff::_targetTex ? CardDirEff::_targetTex->drawSortKey() : -1;
    ASSERT_GT(target, 0) << "the HUD's target widget was found";
    if (challenge) {
      EXPECT_GT(frame.lowestParticleKey(), popupTop) << "in front of everything the popup draws";
    } else {
      // An exact key rather than a bound: with a target key of 500 the rearmost particle must have
      // 501, leaving no room for a widget in between.
      EXPECT_EQ(frame.lowestParticleKey(), target + 1) << "just in front of the HUD's target";
      EXPECT_LT(frame.lowestParticleKey(), popupTop) << "a popup covers an ordinary burst";
    }
    // Every spark of the main system starts between the colour table's two ends.
    const engine::ParticleSystem* sparks = eff->transform().Find("fireworks")->gameObject()->GetComponent<engine::ParticleSystem>();
    // The min and max tables need not be ordered channel by channel, so the checks below sort the
    // two ends for each channel and allow 1e-4 for rounding.
    const engine::Color lo = CardDirEff::fx1_min[size_t(eff->colorIndex)], hi = CardDirEff::fx1_max[size_t(eff->colorIndex)];
    ASSERT_GT(sparks->particleCount(), 1);
    for (const auto& p : sparks->particles()) {
      EXPECT_GE(p.color.a, std::min(lo.a, hi.a) - 1e-4f);
      EXPECT_LE(p.color.a, std::max(lo.a, hi.a) + 1e-4f);
      EXPECT_GE(p.color.r, std::min(lo.r, hi.r) - 1e-4f);
      EXPECT_LE(p.color.r, std::max(lo.r, hi.r) + 1e-4f);
    }
    // Long enough for the sparks to burn out; the parent then shows that the effect went back to
    // the pool by itself.
    s.Run(2.0f);
    EXPECT_EQ(eff->transform().parent(), &pools->transform()) << "back in its pool once the sparks are over";
  }
}

TEST(WinConfetti, TheAutoCompletionBurstsNearTheMiddleUnderTheHudAndGoesBackWhenOver) {
  WinScene s;
  s.Deal(GAME_LEVEL::EASY);
  Cfx_Winconfetti* confetti = Cfx_Winconfetti::ShotAutocompleteEffect();
  ASSERT_NE(confetti, nullptr);
  EXPECT_EQ(confetti->gameObject()->GetComponentInParent<UIGameControl>(), s.hud) << "taken from the pool under the HUD";
  const engine::Vector3 at = confetti->transform().position();
  // The burst is placed at random, so only its range can be checked: up to 0.4 units sideways and
  // 0.3 up or down from the middle.
  EXPECT_LE(std::fabs(at.x), 0.4f * kFlyUnit);
  EXPECT_LE(std::fabs(at.y), 0.3f * kFlyUnit);
  ASSERT_NE(confetti->particle(), nullptr);
  EXPECT_TRUE(confetti->particle()->isPlaying());
  Frame frame(s);
  EXPECT_FALSE(frame.particles.commands.empty()) << "the confetti draws at its widget's place";
  // Held across the run so the test can tell a confetti that was returned to the pool from one
  // that was destroyed.
  engine::Ref<Cfx_Winconfetti> kept(confetti);
  s.Run(4.0f);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->transform().parent(), &ObjectPoolManager::Instance()->transform()) << "returned to its pool";
  EXPECT_EQ(s.hud->gameObject()->GetComponentInChildren<Cfx_Winconfetti>(), nullptr);

  // Without a random place the burst sits on its parent.
  auto* again = ObjectPoolManager::Instance()->GetObject<Cfx_Winconfetti>(&s.hud->transform());
  ASSERT_NE(again, nullptr);
  again->gameObject()->SetActive(true);
  // An offset that Init(false) has to clear; starting from zero, the check below would pass even
  // if Init did nothing.
  again->transform().SetLocalPosition({50, 60, 0});
  again->Init(false);
  EXPECT_EQ(again->transform().localPosition(), engine::Vector3{});
}

// The object is moved away again after its first frame, so the final zero position proves that the
// snap happens later than the start and overrides such a move.
TEST(DecoParticleAnchor, SnapsOntoItsParentOneFrameAfterItStarts) {
  WinScene s;
  auto* go = engine::GameObject::Create("deco", s.root);
  go->transform().SetLocalPosition({30, 40, 0});
  go->AddComponent<CDecoParticleAnchor>();
  s.engine.Step(1);
  go->transform().SetLocalPosition({30, 40, 0});  // moved by someone else in its first frame
  s.engine.Step(2);
  EXPECT_EQ(go->transform().localPosition(), engine::Vector3{});
}

}  // namespace
}  // namespace cardstead::testing_win
