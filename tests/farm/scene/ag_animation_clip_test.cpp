#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "farm/scene/ag_animation_clip.h"
#include "support/test_engine.h"

namespace ag_animation_clip_test {
using cardstead::AgAnimationClip;
using cardstead::AgAnimationData;
using cardstead::AgAnimationType;
using CLIP = cardstead::AgAnimationType::CLIP_TYPE;
using engine::Animation;
using engine::AnimationClip;
using engine::GameObject;
using testing_support::TestEngine;

constexpr float kDt = 0.125f;

std::shared_ptr<AnimationClip> Clip(float length) {
  return AnimationClip::Parse(R"({"length": )" + std::to_string(length) + "}", "clip");
}

// A farm object whose pieces each hold clips "build" (index 0) and "touch" (index 1), unless
// told to hold only the first; a start time below 0 makes a piece without an animation.
class AgAnimationClipTest : public ::testing::Test {
 protected:
  struct Piece {
    float startTime;
    float length = 0.5f;
    bool both = true;
  };
  void Make(const std::vector<Piece>& pieces, float rate = 1) {
    barn = GameObject::Create("barn");
    clip = barn->AddComponent<AgAnimationClip>();
    clip->typeList = {{CLIP::BUILD, 0, rate}, {CLIP::TOUCH, 1, rate}, {CLIP::CHANGE, 0, rate}};
    for (size_t i = 0; i < pieces.size(); ++i) {
      AgAnimationData data;
      data.startTime = pieces[i].startTime;
      GameObject* go = GameObject::Create("piece" + std::to_string(i), barn);
      auto* anim = go->AddComponent<Animation>();
      anim->AddClip(Clip(pieces[i].length), "build");
      if (pieces[i].both) anim->AddClip(Clip(pieces[i].length), "touch");
      data.animation = anim;
      anims.push_back(anim);
      clip->dataList.push_back(std::move(data));
    }
    clip->dataList.push_back({});  // a piece without an animation never blocks a play
    clip->Init();
  }
  bool On(size_t i) const { return anims[i]->enabled(); }

  TestEngine engine;
  GameObject* barn = nullptr;
  AgAnimationClip* clip = nullptr;
  std::vector<Animation*> anims;
};

TEST_F(AgAnimationClipTest, PiecesStartAtTheirTimesOnTheStaggerClockAndTheEndComesOnceAllStopped) {
  Make({{0}, {0.5f}, {0.25f}}, 2);  // rate 2: the clock runs a quarter second a frame
  EXPECT_FALSE(On(0));               // switched off when it woke
  EXPECT_FALSE(anims[0]->playAutomatically);
  int done = 0;
  clip->PlayAnimationClip(CLIP::BUILD, [&] { ++done; });
  EXPECT_TRUE(clip->IsPlaying());
  // In the frame of the call: the first piece shows and plays, the others wait hidden.
  EXPECT_TRUE(On(0) && anims[0]->IsPlaying("build"));
  EXPECT_FALSE(anims[1]->gameObject()->activeSelf());
  EXPECT_FALSE(anims[2]->gameObject()->activeSelf());
  engine.Step(1, kDt);
  EXPECT_TRUE(On(2) && anims[2]->gameObject()->activeSelf());
  EXPECT_FALSE(On(1));
  engine.Step(1, kDt);
  EXPECT_TRUE(On(1) && anims[1]->IsPlaying("build"));
  // The last piece's half-second clip ends four frames later, and the play with it.
  engine.Step(3, kDt);
  EXPECT_EQ(done, 0);
  engine.Step(1, kDt);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(clip->IsPlaying());
  for (size_t i = 0; i < anims.size(); ++i) EXPECT_FALSE(On(i)) << i;
}

TEST_F(AgAnimationClipTest, TouchPlaysReversedFromTheLatestStartWithTheSecondClipNothingHidden) {
  Make({{0}, {0.25f}, {0.5f}});
  int done = 0;
  clip->PlayAnimationClip(CLIP::TOUCH, [&] { ++done; });
  EXPECT_TRUE(On(2) && anims[2]->IsPlaying("touch"));
  EXPECT_FALSE(On(1) || On(0));
  for (Animation* a : anims) EXPECT_TRUE(a->gameObject()->activeSelf());
  engine.Step(2, kDt);  // (0.5 - 0.25) / 1 seconds
  EXPECT_TRUE(On(1) && anims[1]->IsPlaying("touch"));
  EXPECT_FALSE(On(0));
  engine.Step(2, kDt);
  EXPECT_TRUE(On(0) && anims[0]->IsPlaying("touch"));
  engine.Step(3, kDt);
  EXPECT_EQ(done, 0);
  engine.Step(1, kDt);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(clip->IsPlaying());
}

// A piece without the asked clip is switched on, plays nothing and counts as stopped at once;
// either way the play still waits for the piece that plays.
TEST_F(AgAnimationClipTest, APieceLackingTheClipNeverEndsThePlayEarly) {
  for (const CLIP kind : {CLIP::BUILD, CLIP::TOUCH}) {
    SCOPED_TRACE(kind == CLIP::BUILD ? "forwards" : "reversed");
    anims.clear();
    Make({{0, 1.0f}, {0.25f, 1.0f, false}, {0.25f, 1.0f}});
    // Forwards asks for index 0 (all have it), so ask CHANGE on index 1 for the forwards case.
    clip->typeList = {{kind == CLIP::BUILD ? CLIP::CHANGE : CLIP::TOUCH, 1, 1}};
    int done = 0;
    clip->PlayAnimationClip(kind == CLIP::BUILD ? CLIP::CHANGE : CLIP::TOUCH, [&] { ++done; });
    engine.Step(2, kDt);
    EXPECT_TRUE(anims[1]->gameObject()->activeSelf());
    EXPECT_FALSE(anims[1]->isPlaying());
    // The pieces that play hold the play for their whole second: the last started two frames in.
    engine.Step(7, kDt);
    EXPECT_EQ(done, 0);
    engine.Step(1, kDt);
    EXPECT_EQ(done, 1);
    Destroy(barn);
    engine.Step();
  }
}

TEST_F(AgAnimationClipTest, ANewPlayDropsTheOldCompletionAndKindsWithoutAnAnimationEndAtOnce) {
  Make({{0}, {0.25f}});
  clip->typeList = {{CLIP::BUILD, 0, 1}, {CLIP::CHANGE, -1, 1}};
  int first = 0, second = 0, none = 0, missing = 0;
  clip->PlayAnimationClip(CLIP::BUILD, [&] { ++first; });
  engine.Step(2, kDt);
  // No animation for CHANGE, no entry for TOUCH: done at once, the play runs on.
  clip->PlayAnimationClip(CLIP::CHANGE, [&] { ++none; });
  clip->PlayAnimationClip(CLIP::TOUCH, [&] { ++missing; });
  EXPECT_EQ(none, 1);
  EXPECT_EQ(missing, 1);
  EXPECT_TRUE(clip->IsPlaying());
  clip->PlayAnimation([&] { ++second; });
  for (int i = 0; i < 40 && clip->IsPlaying(); ++i) engine.Step(1, kDt);
  EXPECT_FALSE(clip->IsPlaying());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  engine.Step(10, kDt);
  EXPECT_EQ(first, 0);

  // Without pieces every request ends at once.
  clip->dataList.clear();
  int empty = 0;
  clip->PlayAnimation([&] { ++empty; });
  clip->ReverseAnimation([&] { ++empty; });
  clip->PlayAnimationClip(CLIP::BUILD, [&] { ++empty; });
  EXPECT_EQ(empty, 3);
  EXPECT_FALSE(clip->IsPlaying());
}

TEST(AgAnimationClipTemplate, NamesItsPiecesByPathAndReadsItsKinds) {
  TestEngine engine;
  auto tpl = engine::Template::Parse(R"({"components": [{"type": "AgAnimationClip", "reverseRate": 2,
      "typeList": [{"clipType": "TOUCH", "clipIndex": 1, "clipRate": 1.5}, {"clipType": 2}, {"clipType": "JUMP"}],
      "dataList": [{"animation": "roof", "startTime": 0.3}, {"animation": "nowhere"}]}],
      "children": [{"name": "roof", "components": [{"type": "Animation"}]}]})",
                                     "obj");
  ASSERT_TRUE(tpl);
  GameObject* made = engine::Instantiate(*tpl);
  auto* c = made->GetComponent<AgAnimationClip>();
  ASSERT_TRUE(c);
  EXPECT_FLOAT_EQ(c->reverseRate, 2);
  ASSERT_EQ(c->typeList.size(), 2u);  // the unknown kind is left out
  EXPECT_EQ(c->typeList[0].clipType, CLIP::TOUCH);
  EXPECT_FLOAT_EQ(c->typeList[0].clipRate, 1.5f);
  EXPECT_EQ(c->typeList[1].clipType, CLIP::CHANGE);
  EXPECT_EQ(c->typeList[1].clipIndex, -1);
  ASSERT_EQ(c->dataList.size(), 2u);
  EXPECT_EQ(c->dataList[0].animation.get(), made->transform().Find("roof")->gameObject()->GetComponent<Animation>());
  EXPECT_FLOAT_EQ(c->dataList[0].startTime, 0.3f);
  EXPECT_FALSE(c->dataList[1].animation);
  EXPECT_FALSE(c->dataList[0].animation->enabled());  // woken after the pieces were found
}

}  // namespace ag_animation_clip_test
