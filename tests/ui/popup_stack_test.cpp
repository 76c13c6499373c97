/*
 * Checks the popup stack from push to pop: levels and panel depths, the opening and closing
 * animations, the answers sent to the opener, replacing a popup, the background blur and the
 * opening sound. PopupScene from the fixture supplies the world and collects the callbacks'
 * answers by name. The stack is reached through static UIPopupBase calls and so is shared by the
 * tests, which is why the scene clears it at both ends. A pushed popup begins to open in the next
 * step, so settings that affect the opening are made between the push and that step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "app/sound/sound_manager.h"
#include "popup_fixture.h"
#include "ui/popup_blur_source.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_base.h"

using cardstead::UIPopupBase;
using cardstead::UIPopupTween;
using engine::GameObject;
using engine::UIPanel;
using popup_test::PopupScene;

namespace {

TEST(PopupStack, LevelsFollowTheTopAndAreReusedAfterAPop) {
  PopupScene s;
  UIPopupBase* a = s.Push("a");
  UIPopupBase* b = s.Push("b");
  UIPopupBase* c = s.Push("c");
  // A new popup's level is the level of the current top plus one, starting at 1 on an empty stack.
  EXPECT_EQ(a->popDepth, 1);
  EXPECT_EQ(b->popDepth, 2);
  EXPECT_EQ(c->popDepth, 3);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), c);
  EXPECT_EQ(UIPopupBase::GetPopupTagName("b"), b);
  // The lookup by tag name is case-sensitive.
  EXPECT_EQ(UIPopupBase::GetPopupTagName("B"), nullptr);
  // Each pushed popup is placed under a frame object of its own, popupRoot, which carries the
  // frame panel.
  EXPECT_EQ(c->gameObject()->transform().parent(), &c->popupRoot->transform());

  UIPopupBase::Pop();
  EXPECT_EQ(UIPopupBase::PopupCount(), 2);
  // The top is b with level 2 again, so the level 3 that c gave up is handed out a second time.
  EXPECT_EQ(s.Push("d")->popDepth, 3);

  // Moving the bottom popup to the top reorders the list only; the next level follows it.
  UIPopupBase::PopupToTop(a);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), a);
  // The list is now b, d, a, and a still has level 1, so e gets 2, the same level as b. Levels are
  // therefore neither unique nor sorted once PopupToTop has been used.
  EXPECT_EQ(s.Push("e")->popDepth, 2);

  // Calls on things not stacked change nothing.
  GameObject* loose = PopupScene::MakePopup("loose");
  UIPopupBase::Pop(loose->GetComponent<UIPopupBase>());
  UIPopupBase::PopupToTop(loose->GetComponent<UIPopupBase>());
  EXPECT_EQ(UIPopupBase::PopupCount(), 4);
  // Four popups are stacked, so 4 is one past the last index and gives null instead of failing.
  // Index 0 is the bottom.
  EXPECT_EQ(UIPopupBase::CurrentPopupIndex(4), nullptr);
  EXPECT_EQ(UIPopupBase::CurrentPopupIndex(0), b);

  UIPopupBase::Clear();
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  // Popping an empty stack is allowed and does nothing.
  UIPopupBase::Pop();
  s.engine.Step();
  // The objects are looked up only after a step, which gives the destruction its frame.
  EXPECT_EQ(GameObject::Find("a"), nullptr);
  EXPECT_EQ(s.Push("f")->popDepth, 1);
}

// A popup's panels are raised by 1000 times its level, and its frame is put one below the lowest
// of them. With root 2 and children -3 and 7 on level 2, the panels land on 2002, 1997 and 2007
// and the frame on 2000 - 3 - 1 = 1996, which the table writes as 996.
TEST(PopupStack, PanelsRiseByTheLevelAndTheFrameStaysBelowThem) {
  struct Case {
    int root;
    std::vector<int> children;
    int frame;
  };
  for (const Case& c : {Case{1, {5}, 1000}, Case{0, {}, 999}, Case{2, {-3, 7}, 996}}) {
    PopupScene s;
    s.Push("below");
    GameObject* go = PopupScene::MakePopup("p", c.root, c.children);
    UIPopupBase* p = UIPopupBase::Push(go);
    // The popup "below" takes level 1, so the tested one is on level 2.
    const int base = 2000;
    EXPECT_EQ(PopupScene::FramePanel(p)->depth, base + c.frame - 1000);
    auto panels = go->GetComponentsInChildren<UIPanel>(true);
    // The checks below index this list: the popup's own panel comes first, then the children in
    // the order they were made.
    ASSERT_EQ(panels.size(), c.children.size() + 1);
    EXPECT_EQ(panels[0]->depth, base + c.root);
    EXPECT_EQ(panels[0]->sortingOrder, base + c.root);
    for (size_t i = 0; i < c.children.size(); ++i) EXPECT_EQ(panels[i + 1]->depth, base + c.children[i]);

    // The extra depth is added to the frame and the panels alike, so their order among themselves
    // stays the same.
    p->AddPopupBaseDepth(5000);
    EXPECT_EQ(PopupScene::FramePanel(p)->depth, base + c.frame - 1000 + 5000);
    EXPECT_EQ(panels[0]->depth, base + c.root + 5000);
    EXPECT_EQ(panels[0]->sortingOrder, base + c.root + 5000);
  }
}

TEST(PopupStack, MissingTemplateOrPlainObjectPushes) {
  PopupScene s;
  EXPECT_EQ(UIPopupBase::Push(std::string("no_such_popup")), nullptr);
  EXPECT_EQ(UIPopupBase::Push(static_cast<GameObject*>(nullptr)), nullptr);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);

  // An object without a popup component is given a plain one.
  GameObject* bare = GameObject::Create("bare");
  UIPopupBase* p = UIPopupBase::Push(bare);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->popupTagName, "bare");
  EXPECT_NE(p->popupBaseBG.get(), nullptr);
  EXPECT_NE(p->popupTouchBlcok.get(), nullptr);
  EXPECT_NE(p->popupBaseCurve.get(), nullptr);

  // Destroying a stacked popup takes it off the stack with its frame.
  engine::Ref<GameObject> frame = p->popupRoot;
  // Here the object is destroyed directly, without Pop; the popup has to leave the stack by itself
  // and take its frame along. The Ref reads as false once its object is gone.
  engine::Destroy(bare);
  s.engine.Step(2);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  EXPECT_FALSE(frame);
}

// PopupScene is not used here because its destructor clears the stack, and the point is that
// ending the world alone must empty it.
TEST(PopupStack, AWorldTornDownWithOpenPopupsLeavesAnEmptyStackForTheNext) {
  {
    testing_support::TestEngine engine;
    GameObject::Create("UI Root")->AddComponent<engine::UIRoot>();
    UIPopupBase::Push(PopupScene::MakePopup("a"));
    UIPopupBase::Push(PopupScene::MakePopup("b"));
    engine.Step(3);
  }
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  testing_support::TestEngine engine;
  UIPopupBase* c = UIPopupBase::Push(PopupScene::MakePopup("c"));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->popDepth, 1);
  EXPECT_NE(UIPopupBase::cacheUIRoot(), nullptr);  // a root of the new world, made when none is there
}

// Every animated kind: answers are dropped while it moves, the callback comes once, after the
// close animation, and the open and closed poses are exact.
TEST(PopupAnimation, AnswersWaitForTheAnimationAndTheCallbackComesOnce) {
  struct Case {
    UIPopupTween kind;
    float open, close;
    engine::Vector3 closedPosition;  // x and y in screen widths / heights
    bool shrinks;
  };
  const Case cases[] = {
      {UIPopupTween::Tween, 0.3f, 0.1f, {0, 0, 0}, true},
      {UIPopupTween::TweenAlpha, 0.3f, 0.1f, {0, 0, 0}, true},
      {UIPopupTween::SlideInLeft, 0.3f, 0.15f, {-1, 0, 0}, false},
      {UIPopupTween::SlideInRight, 0.3f, 0.15f, {1, 0, 0}, false},
      {UIPopupTween::SlideInBottom, 0.35f, 0.2f, {0, -1, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    PopupScene s;
    UIPopupBase* p = s.Push("p", c.kind);
    p->popupParam.param = 7;
    s.engine.Step();  // opens
    EXPECT_TRUE(p->IsPopupTweening());
    EXPECT_FALSE(p->IsCanTouch());
    // The popup is still opening, so this answer is lost and not queued: after the opening the
    // list of answers is still empty.
    p->OnPopupOk();
    EXPECT_TRUE(p->OnKeyBack());  // taken, but the cancel is dropped
    // Run adds two frames to the rounded-down count, so one half of the time stops short of the
    // end and two halves are sure to pass it.
    s.Run(c.open * 0.5f);
    EXPECT_TRUE(p->IsPopupTweening());
    s.Run(c.open * 0.5f);
    ASSERT_FALSE(p->IsPopupTweening());
    EXPECT_TRUE(s.answers.empty());
    EXPECT_EQ(p->transform().localScale(), engine::Vector3::one());
    EXPECT_EQ(p->transform().localPosition(), engine::Vector3::zero());
    // Once the popup is open, the touch blocker sits at depth -1000; PopupChange sees it at 1000
    // before the opening has run.
    EXPECT_EQ(p->popupTouchBlcok->depth, -1000);

    // The first answer starts the closing and is the one reported; the Ok after it must not
    // replace it.
    p->OnPopupCustom();
    p->OnPopupOk();  // closing: dropped
    s.Run(c.close * 0.5f);
    EXPECT_TRUE(s.answers.empty());
    s.Run(c.close * 0.5f);
    ASSERT_EQ(s.answers, std::vector<std::string>{"Custom"});
    // The opener's own parameter comes through the answer unchanged.
    EXPECT_EQ(p->popupParam.param, 7);
    EXPECT_EQ(UIPopupBase::PopupCount(), 1);  // closing leaves it stacked in its end pose
    // The scaling kinds end at 0.8 of their size and at CloseAlpha. The sliding ones end a whole
    // screen away, for example SlideInLeft at x = -640 and SlideInBottom at y = -1136.
    if (c.shrinks) {
      EXPECT_NEAR(p->transform().localScale().x, 0.8f, 1e-4);
      EXPECT_NEAR(p->gameObject()->GetComponent<UIPanel>()->alpha, p->CloseAlpha, 1e-4);
    } else {
      EXPECT_NEAR(p->transform().localPosition().x, c.closedPosition.x * 640, 0.01);
      EXPECT_NEAR(p->transform().localPosition().y, c.closedPosition.y * 1136, 0.01);
    }
    // A closed popup answers no more, however often it is tapped before it is popped.
    p->OnPopupOk();
    s.Run(c.close);
    EXPECT_EQ(s.answers.size(), 1u);
  }
}

TEST(PopupAnimation, OnAScreenNarrowerThanTheDesignPopupsShrinkToItsWidth) {
  // 1080 x 2400 shows 511 of the 640 design units across: a 580-wide popup would be cut.
  const float fit = 1080.0f * 1136 / 2400 / 640;
  for (UIPopupTween kind : {UIPopupTween::Tween, UIPopupTween::SlideInLeft, UIPopupTween::SlideInBottom}) {
    SCOPED_TRACE(static_cast<int>(kind));
    PopupScene s;
    // The scene's constructor sets 640 x 1136, so the size under test has to be set after it and
    // before the popup opens.
    engine::UIRoot::SetScreenSize(1080, 2400);
    UIPopupBase* p = s.Push("p", kind);
    // 0.4 s outlasts the longest opening, the 0.35 s of SlideInBottom; the 0.25 s below outlasts
    // its 0.2 s closing.
    s.Run(0.4f);
    ASSERT_FALSE(p->IsPopupTweening());
    EXPECT_NEAR(p->transform().localScale().x, fit, 1e-4);
    EXPECT_NEAR(p->transform().localScale().y, fit, 1e-4);
    p->OnPopupOk();
    s.Run(0.25f);
    ASSERT_EQ(s.answers.size(), 1u);
    // The closing scale multiplies the fitted one: 0.8 x 0.79875 = 0.639 for Tween, while a slide
    // keeps its scale.
    EXPECT_NEAR(p->transform().localScale().x, kind == UIPopupTween::Tween ? 0.8f * fit : fit, 1e-4);
  }
  PopupScene wide;
  // 2048 pixels of height stand for 1136 units, so 1536 pixels show 852 units, more than the 640
  // of the design, and the popup is not enlarged.
  engine::UIRoot::SetScreenSize(1536, 2048);  // wider than the design: drawn at its own size
  UIPopupBase* p = wide.Push("p");
  wide.Run(0.4f);
  EXPECT_EQ(p->transform().localScale(), engine::Vector3::one());
}

TEST(PopupAnimation, BackgroundFadesInOnlyWhenAskedAndOut) {
  PopupScene s;
  UIPopupBase* p = s.Push("p");
  // Read before the first step, while the background still has its full alpha; afterwards the fade
  // has begun and the value is lower.
  const float dim = p->BGAlpha();
  ASSERT_GT(dim, 0);
  s.engine.Step(2);
  EXPECT_LT(p->BGAlpha(), dim);
  s.Run(0.3f);
  EXPECT_FLOAT_EQ(p->BGAlpha(), dim);
  p->OnPopupOk();
  s.Run(0.1f);
  EXPECT_FLOAT_EQ(p->BGAlpha(), 0);

  UIPopupBase* q = s.Push("q");
  // The switch holds for one opening: the popup uses it and sets it back to true.
  q->useBlackTween = false;
  s.engine.Step(2);
  EXPECT_FLOAT_EQ(q->BGAlpha(), dim);  // skipped this once
  EXPECT_TRUE(q->useBlackTween);
}

TEST(PopupAnimation, NoneAnswersInsideTheCallOnce) {
  PopupScene s;
  UIPopupBase* p = s.Push("p", UIPopupTween::None);
  s.engine.Step();
  EXPECT_FALSE(p->IsPopupTweening());
  // With no animation to wait for, the callback runs before OnPopupCancel returns, so no step is
  // needed before the check.
  p->OnPopupCancel();
  EXPECT_EQ(s.answers, std::vector<std::string>{"Cancel"});
  p->OnPopupOk();
  p->OnMessageParam(cardstead::UIPopupMsg::Custom, 3, {});
  EXPECT_EQ(s.answers.size(), 1u);
  // The later answers are dropped before they reach popupParam, so the first one can still be
  // read.
  EXPECT_EQ(p->popupParam.msg, cardstead::UIPopupMsg::Cancel);
}

TEST(PopupAnswers, BackKeyCancelsUnlessSwitchedOffAndTheCallbackMayPop) {
  PopupScene s;
  UIPopupBase* p = s.Push("p", UIPopupTween::None);
  // This replaces the listener that Push installed. It pops the popup first and reads its answer
  // afterwards, so a pop must leave the object alive until the callback has returned; the object
  // is gone after the next step.
  p->onPopupMessage = [&](UIPopupBase* closed) {
    UIPopupBase::Pop(closed);
    s.answers.push_back(closed->popupParam.msg == cardstead::UIPopupMsg::Cancel ? "Cancel" : "other");
  };
  s.engine.Step();
  p->isKeyBackUsed = false;
  // False tells the caller that the key was not taken; nothing is cancelled.
  EXPECT_FALSE(p->OnKeyBack());
  EXPECT_TRUE(s.answers.empty());
  p->isKeyBackUsed = true;
  EXPECT_TRUE(p->OnKeyBack());
  EXPECT_EQ(s.answers, std::vector<std::string>{"Cancel"});
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  s.engine.Step();
  EXPECT_EQ(GameObject::Find("p"), nullptr);
}

TEST(PopupAnswers, BackgroundTapRunsTheHandlerOnlyWhenSet) {
  PopupScene s;
  UIPopupBase* p = s.Push("p", UIPopupTween::None);
  s.engine.Step();
  auto* block = p->popupTouchBlcok->gameObject()->GetComponent<cardstead::UIButtonEvent>();
  ASSERT_NE(block, nullptr);
  block->OnClick();
  EXPECT_TRUE(s.answers.empty());
  // The blocker's button is there from the push on; the tap does something only through this
  // handler.
  p->SetOnClickBackground([p] { p->OnPopupCancel(); });
  block->OnClick();
  EXPECT_EQ(s.answers, std::vector<std::string>{"Cancel"});
}

TEST(PopupChange, KeepsTheLevelAndFrameAndNeverTellsTheOldOpener) {
  PopupScene s;
  s.Push("below");
  UIPopupBase* old = s.Push("old");
  s.Run(0.4f);
  engine::Ref<GameObject> frame = old->popupRoot;
  const float dim = old->BGAlpha();

  UIPopupBase* next = old->ChangePopup("ui_popup_common");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->popDepth, 2);
  // The new popup moves into the old one's frame, so the frame must survive when the old popup's
  // object is destroyed.
  EXPECT_EQ(next->popupRoot, frame);
  EXPECT_EQ(next->popupTagName, "ui_popup_common");
  EXPECT_EQ(UIPopupBase::PopupCount(), 2);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), next);
  // Level 2 and a lowest panel depth of 0 gave the old frame 2000 + 0 - 1, and the change keeps
  // it.
  EXPECT_EQ(PopupScene::FramePanel(next)->depth, 1999);
  EXPECT_EQ(next->popupTouchBlcok->depth, 1000);
  // The callback is not carried over; whoever changes the popup has to set one on the new popup.
  EXPECT_FALSE(next->onPopupMessage);

  s.engine.Step(2);
  EXPECT_EQ(GameObject::Find("old"), nullptr);
  EXPECT_TRUE(frame);
  EXPECT_FLOAT_EQ(next->BGAlpha(), dim);  // no second fade-in
  s.Run(0.4f);
  EXPECT_EQ(next->popupTouchBlcok->depth, -1000);
  EXPECT_TRUE(s.answers.empty());

  // If the template can't be found, the change fails before anything is replaced, and the current
  // popup stays.
  EXPECT_EQ(next->ChangePopup("no_such_popup"), nullptr);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), next);
}

TEST(PopupBlur, OnWithTheFirstPopupOffWithTheLast) {
  PopupScene s;
  auto* blur = GameObject::Create("blur")->AddComponent<cardstead::PopupBlurSource>();
  // Switched off first, so that an enabled source below can only come from the push.
  blur->SetEnabled(false);
  UIPopupBase* first = s.Push("first");
  s.Run(0.7f);
  EXPECT_TRUE(blur->enabled());
  EXPECT_TRUE(blur->preview);
  EXPECT_FLOAT_EQ(blur->blurSize, 4);

  UIPopupBase* second = s.Push("second");
  s.Run(0.4f);
  second->OnPopupOk();
  s.Run(0.2f);
  EXPECT_TRUE(blur->enabled());
  // The closed popup is still stacked until this pop, which leaves "first" as the only one.
  UIPopupBase::Pop(second);

  first->OnPopupOk();
  s.Run(0.2f);
  // The blur ends when the last popup closes, not when it is popped: "first" is still on the stack
  // here.
  EXPECT_FALSE(blur->enabled());
  EXPECT_FALSE(blur->preview);
  EXPECT_FLOAT_EQ(blur->blurSize, 0);

  // Scenes that show their own full-screen views switch the blur off for popups.
  UIPopupBase::UsedPopupBlur = false;
  s.Push("third");
  s.Run(0.7f);
  // The switch is static and outlasts the scene, so it is put back for the tests that follow.
  UIPopupBase::UsedPopupBlur = true;
  EXPECT_FALSE(blur->enabled());
}

TEST(PopupPad, TabletOffsetByAspect) {
  // 2256 / 1536 is 1.46875, which is 0.06875 above 1.4, so the offset is 106 - 30.9375 = 75.0625.
  // The next size has 1.3333, is measured from 1.3 with another slope, and gives about 120.19.
  EXPECT_NEAR(UIPopupBase::PadPositionFor(1536, 2256), 106 - 0.06875 * 450, 1e-3);
  EXPECT_NEAR(UIPopupBase::PadPositionFor(1536, 2048), 130 - (2048.0 / 1536 - 1.3) * 294.2529, 1e-3);
  EXPECT_EQ(UIPopupBase::PadPositionFor(1080, 1920), 0);  // k = 17
  EXPECT_EQ(UIPopupBase::PadPositionFor(1080, 1080), 0);
  PopupScene s;
  UIPopupBase* p = s.Push("p");
  EXPECT_EQ(p->GetPadPosition(), 0);  // a phone
}

}  // namespace

TEST(PopupStack, TheTemplateChoosesTheOpeningSound) {
  PopupScene s;
  cardstead::SoundManager& sound = *cardstead::SoundManager::Instance();
  // Emptied first, so that the entries checked below come from this push.
  sound.effectData.clear();
  ASSERT_NE(UIPopupBase::Push(std::string("popup_with_sound")), nullptr);
  s.engine.Step(2);
  EXPECT_TRUE(sound.effectData.contains(cardstead::EFFECT::CARD_BUYING));
  EXPECT_FALSE(sound.effectData.contains(cardstead::EFFECT::POPUP_OPEN));
}
