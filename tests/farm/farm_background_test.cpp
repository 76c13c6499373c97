// The generated background, intro and tutorial guides as the engine builds them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "farm/scene/ag_base.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "support/test_engine.h"
#include "ui/sprite_render_alpha.h"

namespace cardstead {
namespace {

// The order of the members matters: the directory has to exist before the engine is given its
// path, and it is removed only after the engine is gone.
struct Rig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
};

// Returns null for a null root as well as for a path that leads nowhere, so a failed load ends in
// a test message and not a crash. Switched-off objects are found too, as the road piece 30001
// shows.
engine::GameObject* At(engine::GameObject* root, const char* path) {
  engine::Transform* t = root ? root->transform().Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}

TEST(FarmBackground, BuildsWithEverySpriteFoundAndDrawsUnderTheMapObjects) {
  Rig r;
  engine::GameObject* bg = engine::Instantiate("Farms/Background", nullptr);
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->name(), "Background");
  EXPECT_EQ(bg->layer(), kFarmLayer);
  ASSERT_NE(At(bg, "BG"), nullptr);
  ASSERT_NE(At(bg, "BG_locked"), nullptr);
  ASSERT_NE(At(bg, "BG_intro"), nullptr);
  int renderers = 0;
  for (engine::SpriteRenderer* s : At(bg, "BG")->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    ++renderers;
    EXPECT_NE(s->sprite(), nullptr) << s->gameObject()->name();
    EXPECT_EQ(s->gameObject()->layer(), kFarmLayer);
    // Flat map objects are pinned at -1000; everything else draws above that.
    EXPECT_LT(s->sortingOrder(), -2000) << s->gameObject()->name();
  }
  // A lower bound on the count keeps the loop above from passing on an empty background.
  EXPECT_GT(renderers, 20);
  for (engine::SpriteRenderer* s : At(bg, "BG_locked")->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    EXPECT_NE(s->sprite(), nullptr) << s->gameObject()->name();
    // The covers must fall between -2200 and -1000, both excluded, which keeps them below the flat
    // map objects pinned at -1000.
    EXPECT_LT(s->sortingOrder(), -1000);
    EXPECT_GT(s->sortingOrder(), -2200) << "over the ground and its props";
  }
}

TEST(FarmBackground, EveryStepsPieceIsThereAndFadesAsAWhole) {
  Rig r;
  engine::GameObject* bg = engine::Instantiate("Farms/Background", nullptr);
  ASSERT_NE(bg, nullptr);
  int pieces = 0;
  for (const ExportFarmStep& step : DataManager::Instance()->GetFarmStepListAll()) {
    // A step whose bg_id is 0 or less has no piece to uncover.
    if (step.bg_id <= 0) continue;
    char name[32];
    // Pieces are named with at least two digits: bg_id 5 gives "BG_locked/05" and 12 gives
    // "BG_locked/12".
    std::snprintf(name, sizeof name, "BG_locked/%02d", step.bg_id);
    engine::GameObject* piece = At(bg, name);
    ASSERT_NE(piece, nullptr) << name << " for step " << step.id;
    EXPECT_TRUE(piece->activeSelf());
    EXPECT_NE(piece->GetComponent<SpriteRenderAlpha>(), nullptr) << name;
    EXPECT_FALSE(piece->GetComponentsInChildren<engine::SpriteRenderer>(true).empty()) << name << " covers nothing";
    ++pieces;
  }
  // This counts steps with a bg_id, not separate pieces, so a new step of that kind in the table
  // changes the number even if it shares a piece.
  EXPECT_EQ(pieces, 24);
  // The road is named by its object id and not by a bg_id, so the loop above does not reach it.
  engine::GameObject* road = At(bg, "BG_locked/30001");
  ASSERT_NE(road, nullptr);
  EXPECT_FALSE(road->activeSelf()) << "the road shows once it is built";
  ASSERT_NE(road->GetComponent<SpriteRenderAlpha>(), nullptr);

  // The farm fades a piece through its root's alpha.
  engine::GameObject* piece = At(bg, "BG_locked/05");
  ASSERT_NE(piece, nullptr);
  piece->GetComponent<SpriteRenderAlpha>()->alpha = 0.25f;
  // A frame has to pass for the component to carry the root's alpha to the sprites below it, so
  // they are read after this step.
  r.engine.Step();
  const auto parts = piece->GetComponentsInChildren<engine::SpriteRenderer>(true);
  ASSERT_FALSE(parts.empty());
  for (engine::SpriteRenderer* s : parts) EXPECT_FLOAT_EQ(s->color().a, 0.25f);
}

TEST(FarmBackground, TheIntroFlightComesDownToTheCameraAndLeavesTheTitleAbove) {
  Rig r;
  engine::GameObject* bg = engine::Instantiate("Farms/Background", nullptr);
  engine::GameObject* intro = At(bg, "BG_intro");
  ASSERT_NE(intro, nullptr);
  EXPECT_TRUE(intro->activeSelf());
  engine::Animation* clip = intro->GetComponent<engine::Animation>();
  ASSERT_NE(clip, nullptr);
  ASSERT_EQ(clip->GetClipCount(), 1);
  // The clip is fetched under whatever name it has. The check for exactly one clip comes first,
  // since front() on an empty list is undefined.
  const engine::AnimationClip* flight = clip->GetClip(clip->clipNames().front());
  ASSERT_NE(flight, nullptr);
  EXPECT_GE(flight->length, 3.0f);
  EXPECT_LE(flight->length, 4.0f);
  EXPECT_FALSE(clip->isPlaying()) << "the farm starts it";
  engine::GameObject* camera = At(intro, "Camera");
  engine::GameObject* title = At(intro, "title");
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(title, nullptr);
  engine::SpriteRenderer* logo = title->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(logo, nullptr);
  EXPECT_NE(logo->sprite(), nullptr);

  ASSERT_TRUE(clip->Play());
  // The camera's starting height serves both checks that follow: the title must lie less than 640
  // - 120 = 520 from it, and the height a second later must be lower.
  const float start = camera->transform().localPosition().y;
  // The title is on screen at the start: within half the design height of the camera's view.
  EXPECT_LT(std::abs(title->transform().localPosition().y - start), 640 - 120);
  // Sixty frames are one second, well inside a clip of three to four seconds, so the camera is
  // still on its way down.
  r.engine.Step(60);
  const float midway = camera->transform().localPosition().y;
  EXPECT_GT(start, 640) << "starts above the map";
  EXPECT_LT(midway, start);
  // The whole length is run again on top of the second already played, with five frames to spare.
  // A clip of 3 seconds gets 60 + 185 = 245 frames where 180 would do.
  r.engine.Step(int(flight->length * 60) + 5);
  EXPECT_FALSE(clip->isPlaying());
  const engine::Vector3 end = camera->transform().localPosition();
  // The flight has to end on its parent's origin; the small tolerance allows for rounding in the
  // clip's last values.
  EXPECT_NEAR(end.x, 0, 1e-3);
  EXPECT_NEAR(end.y, 0, 1e-3);
  // By then the title is out of the view (half the design height above the camera and more).
  EXPECT_GT(title->transform().localPosition().y - 120 - end.y, 640);
}

TEST(FarmBackground, TheTutorialGuidesIdleAndWaveOffOnState2) {
  Rig r;
  engine::GameObject* cast = engine::Instantiate("Character/chara_tutorial", nullptr);
  ASSERT_NE(cast, nullptr);
  EXPECT_EQ(cast->layer(), kFarmLayer);
  for (const char* box : {"talkbox", "talkbox_excl"}) {
    ASSERT_NE(At(cast, box), nullptr) << box;
    EXPECT_FALSE(At(cast, box)->activeSelf()) << box;
    EXPECT_NE(At(cast, box)->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
  }
  // Both guides share one engine, so the second has already idled through the first one's 10 + 20
  // + 180 = 210 frames. It must still be idle then, which shows that "state" is set for each guide
  // alone.
  for (const char* name : {"chara_quinn", "chara_bob"}) {
    SCOPED_TRACE(name);
    engine::GameObject* guide = At(cast, name);
    ASSERT_NE(guide, nullptr);
    engine::Animator* animator = guide->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(animator->hasController());
    // FindParameter gives an index, so 0 is a good answer and a negative one means that the
    // controller has no "state".
    ASSERT_GE(animator->controller()->FindParameter("state"), 0);
    r.engine.Step(10);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "idle");
    // The place is taken while the guide still idles, and the distance is compared without its
    // sign, so walking off to either side counts.
    const float x0 = guide->transform().localPosition().x;
    animator->SetInteger("state", 2);
    r.engine.Step(20);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "leave");
    EXPECT_TRUE(At(guide, "art_wave")->activeSelf()) << "waves first";
    // With the 20 frames before, this makes 200 since the state changed, enough for the wave, the
    // walk and the fade of "art" to zero.
    r.engine.Step(180);
    EXPECT_GT(std::abs(guide->transform().localPosition().x - x0), 150) << "walked off";
    EXPECT_FLOAT_EQ(At(guide, "art")->GetComponent<engine::SpriteRenderer>()->color().a, 0);
  }
}

TEST(FarmBackground, EveryTitleLogoLoadsAtItsOwnSize) {
  Rig r;
  for (const char* name : {"logotitle_jp", "logotitle_valentine", "logotitle_spring", "logotitle_festival",
                           "logotitle_vacance", "logotitle_halloween", "logotitle_christmas"}) {
    const auto logo = ResourceHelper::LoadAssetSprite(std::string("Logo/") + name);
    ASSERT_NE(logo, nullptr) << name;
    EXPECT_EQ(logo->rect.width, 520) << name;
    EXPECT_EQ(logo->rect.height, 240) << name;
  }
  // An unknown name gives null and not a substitute picture, so a caller can tell that a season
  // has no logo.
  EXPECT_EQ(ResourceHelper::LoadAssetSprite("Logo/logotitle_moon"), nullptr) << "a season without a logo";
}

}  // namespace
}  // namespace cardstead
