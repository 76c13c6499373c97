/*
 * Steps the story popup through its states and checks what it shows, sends and answers, then
 * checks the lookups and the story tables. StoryScene sets up the stage, swaps in test lines,
 * opens the popup and records the message it closes with. A page is typed in Animate. Completing
 * it leads to Waiting when the line has more pages, to Next when another line follows, or to Done
 * after the last, from where a tap closes with Ok. Lines must be called before Open, and the popup
 * must not be read after it has closed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "farm/farm_test_kit.h"
#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_root.h"
#include "farm/story/ui_popup_scenario.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "foundation/resource_helper.h"
#include "online/firebase_analytics_manager.h"
#include "platform/analytics.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

namespace cardstead {
namespace {

using State = UIPopupScenario::AnimateState;

// The same text in every language.
std::vector<std::string> All(const std::string& text) { return std::vector<std::string>(kLanguageCount, text); }

// A phone-sized UI root over the started hub with the shipped tables in English, analytics on the
// recording fake, and the story popup pushed as the farm's opener pushes it.
struct StoryScene {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  testing_support::InstantTweens instant;
  std::shared_ptr<platform::FakeAnalytics> analytics = std::make_shared<platform::FakeAnalytics>();
  std::vector<UIPopupMsg> answers;
  UIPopupScenario* popup = nullptr;

  // The fake is shared with the manager, so the scene can read back the events the popup sends.
  // The onboarding step lives in the AppManager, outside this struct, so each scene sets it back
  // to zero.
  StoryScene() {
    farm_test::EnglishPopupStage(640, 1136);
    FirebaseAnalyticsManager::Instance()->SetAnalytics(analytics);
    AppManager::Instance()->Usertutorial()._onboardingStep = 0;
  }
  // The popup's callback holds a pointer to this scene, so the popups go here, before the members
  // it uses are destroyed.
  ~StoryScene() { UIPopupBase::Clear(); }

  static DataManager& data() { return *DataManager::Instance(); }

  // Replaces the story lines with these, as story `sid`.
  void Lines(int sid, const std::vector<std::pair<std::string, std::string>>& lines) {
    auto& all = data().exportScenarioScriptList;
    all.clear();
    int no = 0;
    for (const auto& [nid, text] : lines) all.push_back({sid, ++no, nid, All(text)});
  }

  // Pushes the popup for `sid` and lets it open; its first line starts typing.
  UIPopupScenario* Open(int sid, bool useSkip = false, float dt = testing_support::TestEngine::kDelta) {
    popup = dynamic_cast<UIPopupScenario*>(UIPopupBase::Push(std::string("ui_popup_scenario")));
    if (!popup) return nullptr;
    // The message is copied before the pop, while the popup is still there to be read. The popup
    // member is not reset, so after closing, tests look at answers instead.
    popup->onPopupMessage = [this](UIPopupBase* closed) {
      answers.push_back(closed->popupParam.msg);
      UIPopupBase::Pop(closed);
    };
    popup->SetScenarioID(sid, useSkip);
    engine.Step(1, dt);
    return popup;
  }

  // Frames until the state leaves `from` (at most `limit`).
  int FramesWhile(State from, float dt = testing_support::TestEngine::kDelta, int limit = 10000) {
    int frames = 0;
    while (popup && popup->State() == from && frames < limit) {
      engine.Step(1, dt);
      ++frames;
    }
    return frames;
  }
  std::string Text() const { return popup->ui_text->text(); }
  std::string Name() const { return popup->ui_name->text(); }
  void Tap() {
    popup->OnClickBtnOK();
    engine.Step(1);
  }
  // The onboarding steps sent, in order.
  std::vector<int> Funnel() const {
    std::vector<int> steps;
    for (const auto& event : analytics->events)
      if (event.name == "Onboarding")
        for (const auto& [key, value] : event.params)
          if (key == "step_num") steps.push_back(value.get<int>());
    return steps;
  }
};

// A page break can fall on a space or a newline, so paged text is compared with its line only
// after both are removed.
std::string WithoutSpace(std::string s) {
  s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n'; }), s.end());
  return s;
}

// Ten characters take nine steps, because the last step reveals two. At 60 frames a second a step
// lasts two frames, giving 18. At 20 and 10 each frame takes a single step, giving 9, since a long
// frame does not catch up by typing more.
TEST(StoryPopup, TypesOneCharacterAFrameAtMostAndFinishesAPageOfLInLMinusOneSteps) {
  struct Case {
    float fps;
    int frames;
  };
  for (const Case c : {Case{60, 18}, Case{20, 9}, Case{10, 9}}) {
    SCOPED_TRACE(c.fps);
    StoryScene s;
    s.Lines(7, {{"name_01", "ABCDEFGHIJ"}});
    const float dt = 1.0f / c.fps;
    ASSERT_NE(s.Open(7, false, dt), nullptr);
    ASSERT_EQ(s.popup->State(), State::Animate);
    EXPECT_EQ(s.Text(), "");
    std::vector<size_t> shown;
    while (s.popup->State() == State::Animate && shown.size() < 100) {
      s.engine.Step(1, dt);
      shown.push_back(s.Text().size());
    }
    EXPECT_EQ(static_cast<int>(shown.size()), c.frames);
    EXPECT_EQ(s.popup->State(), State::Done);
    EXPECT_EQ(s.Text(), "ABCDEFGHIJ");
    // Never more than one character a frame, but the last comes with the one before it.
    for (size_t i = 1; i + 1 < shown.size(); ++i) EXPECT_LE(shown[i] - shown[i - 1], 1u) << i;
    EXPECT_EQ(shown.back() - shown[shown.size() - 2], 2u);
  }
}

TEST(StoryPopup, TheTypingSoundPlaysAtMostOncePerTwentiethOfASecond) {
  for (const float fps : {20.0f, 30.0f, 60.0f, 144.0f}) {
    SCOPED_TRACE(fps);
    StoryScene s;
    s.Lines(7, {{"name_01", "abcdefghijklmnopqrstuvwxyzabcd"}});  // 30 characters, one page
    const float dt = 1.0f / fps;
    ASSERT_NE(s.Open(7, false, dt), nullptr);
    const int frames = s.FramesWhile(State::Animate, dt);
    // Open has already run one frame of this length, so it is added to the typing time. At 20
    // frames a second the 30 characters take 29 steps, about 1.5 seconds in all. Time would allow
    // about 30 sounds, so the limit of one a step is the tighter one there.
    const float typing = static_cast<float>(frames + 1) * dt;
    EXPECT_GT(s.popup->typeSoundCount, 0);
    EXPECT_LE(s.popup->typeSoundCount, static_cast<int>(typing / UIPopupScenario::kTypeSoundGap));
    EXPECT_LE(s.popup->typeSoundCount, 29) << "at most one a step";
  }
}

TEST(StoryPopup, ALongLineShowsInPagesEachAskedForByATapAndATapCompletesAPageFirst) {
  StoryScene s;
  std::string line;
  for (int i = 0; i < 40; ++i) line += "word" + std::to_string(i) + " ";
  s.Lines(7, {{"name_01", line}, {"name_02", "Short."}});
  ASSERT_NE(s.Open(7), nullptr);
  std::string read;
  int pages = 0;
  // Each round types for four frames, completes the page with one tap, and asks for the next page
  // with another. The box holds just the current page, so the text is collected before the second
  // tap replaces it. The last page ends in Next instead of Waiting, because a second line follows.
  while (s.popup->scenarioIndex == 0 && pages < 20) {
    ASSERT_EQ(s.popup->State(), State::Animate);
    s.engine.Step(4);
    s.Tap();  // completes the page being typed
    ASSERT_TRUE(s.popup->State() == State::Waiting || s.popup->State() == State::Next) << pages;
    read += s.Text();
    ++pages;
    if (s.popup->State() == State::Next) break;
    // The popup counts pages from 0 and the test counts those already read, hence the difference
    // of one until the tap moves on.
    EXPECT_EQ(s.popup->page, pages - 1);
    s.Tap();  // asks for the next page
    EXPECT_EQ(s.popup->page, pages);
  }
  // The paging checks mean something only if the 40 words really overflow the box.
  EXPECT_GE(pages, 2);
  EXPECT_EQ(WithoutSpace(read), WithoutSpace(line)) << "every page shown, nothing lost or repeated";
  s.Tap();
  EXPECT_EQ(s.popup->State(), State::Animate);
  EXPECT_EQ(s.Name(), "Steve");
  s.FramesWhile(State::Animate);
  EXPECT_EQ(s.popup->State(), State::Done);
  s.Tap();
  s.engine.Step(2);
  EXPECT_EQ(s.answers, std::vector<UIPopupMsg>{UIPopupMsg::Ok});
}

TEST(StoryPopup, TwoQuickTapsCompleteThePageThenMoveOnOrClose) {
  StoryScene s;
  s.Lines(7, {{"name_01", "The first line of the scene."}, {"name_01", "And the last one."}});
  ASSERT_NE(s.Open(7), nullptr);
  s.engine.Step(3);
  s.Tap();
  EXPECT_EQ(s.Text(), "The first line of the scene.");
  EXPECT_EQ(s.popup->State(), State::Next);
  s.Tap();
  EXPECT_EQ(s.popup->State(), State::Animate);
  EXPECT_EQ(s.popup->scenarioIndex, 1);
  // Tap also runs one frame, so the new line may already have begun to type.
  EXPECT_LT(s.Text().size(), 5u) << "typing from the start";
  // The first tap completes the last line and the second closes the popup. Exactly one Ok must
  // arrive.
  s.Tap();
  s.Tap();
  s.engine.Step(2);
  EXPECT_EQ(s.answers, std::vector<UIPopupMsg>{UIPopupMsg::Ok});
}

TEST(StoryPopup, TheBackKeyIsATapOnTheBoxAndATapOutsideOnlyCompletesThePage) {
  StoryScene s;
  s.Lines(7, {{"name_01", "One line to read."}});
  ASSERT_NE(s.Open(7), nullptr);
  s.popup->OnClickBackgroundPopup();
  // Completing a page goes to Waiting first. The popup looks for further pages and lines on the
  // next frame, finds none here, and then becomes Done.
  EXPECT_EQ(s.popup->State(), State::Waiting);
  s.engine.Step(1);
  EXPECT_EQ(s.popup->State(), State::Done);
  s.popup->OnClickBackgroundPopup();
  s.engine.Step(2);
  EXPECT_TRUE(s.answers.empty()) << "outside taps never close";

  // The popup is already Done, so a working back key would close it. Returning false and staying
  // open shows that the switch is obeyed.
  s.popup->SetIsKeyBackUsed(false);
  EXPECT_FALSE(s.popup->OnKeyBack());
  s.engine.Step(2);
  EXPECT_TRUE(s.answers.empty());
  s.popup->SetIsKeyBackUsed(true);
  EXPECT_TRUE(s.popup->OnKeyBack());
  s.engine.Step(2);
  EXPECT_EQ(s.answers, std::vector<UIPopupMsg>{UIPopupMsg::Ok});
}

TEST(StoryPopup, TheBobTutorialReportsItsFunnelAndSkippingSendsTheFlowStepButNoEnd) {
  struct Case {
    const char* name;
    int pagesBeforeSkip;  // -1: read to the end instead
    std::vector<int> sent;
  };
  std::string longLine;
  for (int i = 0; i < 40; ++i) longLine += "word" + std::to_string(i) + " ";
  // 100 marks the start, 101 + p the page p counted from 0, and 200 the end. Skipping still
  // reports the page on screen, so leaving on the second page sends 100, 101 and 102 but no 200.
  const Case cases[] = {
      {"skipped at once", 0, {100, 101}},
      {"skipped on the second page", 1, {100, 101, 102}},
      {"read to the end", -1, {}},  // a flow step for every page, then the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoryScene s;
    s.Lines(UIPopupScenario::BOB_TUTORIAL_ID, {{"name_01", longLine}});
    ASSERT_NE(s.Open(UIPopupScenario::BOB_TUTORIAL_ID, true), nullptr);
    ASSERT_TRUE(s.popup->isTutorial);
    ASSERT_TRUE(s.popup->btn_skip->gameObject()->activeSelf());
    const int pages = c.pagesBeforeSkip < 0 ? 100 : c.pagesBeforeSkip;
    // One round completes a page and asks for the next, so a case of 1 leaves the popup on its
    // second page. When reading to the end, 100 is only a bound and Done stops the loop.
    for (int p = 0; p < pages && s.popup->State() != State::Done; ++p) {
      s.Tap();
      if (s.popup->State() == State::Waiting) s.Tap();
    }
    // The popup goes once it has closed: its page count is read first.
    const int pagesRead = s.popup->page;
    if (c.pagesBeforeSkip < 0) {
      ASSERT_EQ(s.popup->State(), State::Done);
      s.Tap();
    } else {
      s.popup->OnClickSkipBtn();
    }
    s.engine.Step(2);
    EXPECT_EQ(s.answers, std::vector<UIPopupMsg>{UIPopupMsg::Ok});
    std::vector<int> sent = c.sent;
    if (c.pagesBeforeSkip < 0) {
      ASSERT_GE(pagesRead, 1) << "the line takes several pages";
      sent = {100};
      // pagesRead is the index of the last page, so the loop includes it: with pagesRead = 2 the
      // steps are 100, 101, 102, 103 and 200.
      for (int p = 0; p <= pagesRead; ++p) sent.push_back(101 + p);
      sent.push_back(200);
    }
    EXPECT_EQ(s.Funnel(), sent);
  }
}

TEST(StoryPopup, TheSkipButtonShowsOnlyWhenAskedAndOnlyOnceOpen) {
  for (const bool useSkip : {false, true}) {
    StoryScene s;
    s.Lines(7, {{"name_01", "Hello."}});
    // Pushed by hand instead of through Open, which would run a frame and miss the moment when the
    // button is still hidden.
    auto* popup = dynamic_cast<UIPopupScenario*>(UIPopupBase::Push(std::string("ui_popup_scenario")));
    ASSERT_NE(popup, nullptr);
    popup->SetScenarioID(7, useSkip);
    EXPECT_FALSE(popup->btn_skip->gameObject()->activeSelf());
    s.engine.Step(2);
    EXPECT_EQ(popup->btn_skip->gameObject()->activeSelf(), useSkip);
    EXPECT_EQ(popup->btn_skip->width(), 130);
    EXPECT_EQ(popup->btn_skip->height(), 50);
  }
}

TEST(StoryPopup, ASpeakerWithoutARowKeepsTheFaceAndNameOfTheLineBefore) {
  StoryScene s;
  s.Lines(7, {{"name_02", "Steve speaks."}, {"nobody", "Still Steve's face."}, {"name_01", "Bob now."}});
  ASSERT_NE(s.Open(7), nullptr);
  const auto face = s.popup->ui_face->mainTexture();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(s.Name(), "Steve");
  // The name plate grows with the name, leaving 20 units beyond it, but never shrinks below its
  // own starting width.
  EXPECT_EQ(s.popup->ui_name_bg->width(), std::max(s.popup->name_bg_size, s.popup->ui_name->width() + 20));
  // Two taps pass one line: the first completes its typing, the second starts the next.
  s.Tap();
  s.Tap();
  EXPECT_EQ(s.popup->scenarioIndex, 1);
  EXPECT_EQ(s.Name(), "Steve");
  EXPECT_EQ(s.popup->ui_face->mainTexture(), face);
  s.Tap();
  s.Tap();
  EXPECT_EQ(s.Name(), "Bob");
  EXPECT_NE(s.popup->ui_face->mainTexture(), face);
  EXPECT_EQ(s.popup->ui_face->width(), s.popup->ui_face->mainTexture()->width()) << "sized to the picture";
}

TEST(StoryPopup, EmptyStoriesAndLinesMoveOnAtOnce) {
  {
    StoryScene s;
    s.Lines(7, {{"name_01", "Only story 7 has lines."}});
    // With no lines there is nothing to animate, so the popup stays in None and does not close by
    // itself. It waits for a tap so that its opener still gets an answer.
    ASSERT_NE(s.Open(424242), nullptr);
    s.engine.Step(10);
    EXPECT_EQ(s.popup->State(), State::None);
    EXPECT_EQ(s.Text(), "");
    s.Tap();
    s.engine.Step(2);
    EXPECT_EQ(s.answers, std::vector<UIPopupMsg>{UIPopupMsg::Ok}) << "the first tap closes it";
  }
  {
    StoryScene s;
    s.Lines(7, {{"name_01", "   "}, {"name_02", "After the blank one."}});
    // This row has a text for the first language only, so English finds nothing at its index and
    // the line counts as empty.
    s.data().exportScenarioScriptList.push_back({7, 3, "name_01", {"only Korean"}});
    ASSERT_NE(s.Open(7), nullptr);
    EXPECT_EQ(s.popup->State(), State::Next) << "a blank line is complete at once";
    s.Tap();
    s.FramesWhile(State::Animate);
    EXPECT_EQ(s.popup->State(), State::Next);
    // A single tap goes from Next straight to Done, since an empty line has no typing to complete.
    s.Tap();
    EXPECT_EQ(s.popup->State(), State::Done) << "a line missing the language is empty";
    EXPECT_EQ(s.Text(), "");
  }
}

TEST(StoryPopup, APageTakesAtLeastOneCharacterWhenNothingFitsTheBox) {
  StoryScene s;
  s.Lines(7, {{"name_01", "Unbreakable"}});
  ASSERT_NE(s.Open(7), nullptr);
  // Nothing fits a box of 1 by 1. Open has already laid the line out for the full box, so the line
  // is started again from index 0 to be split anew.
  s.popup->ui_text->SetDimensions(1, 1);
  s.popup->scenarioIndex = 0;
  ASSERT_TRUE(s.popup->AnimateTextStart());
  int taps = 0;
  while (s.popup->State() != State::Done && taps < 100) {
    s.Tap();
    ++taps;
  }
  EXPECT_EQ(s.popup->State(), State::Done);
  // The 11 characters become pages 0 to 10. A page that took no character would never use up the
  // line, and the taps would run to their limit.
  EXPECT_EQ(s.popup->page, 10) << "one page a character";
}

TEST(StoryPopup, Utf8TypingCountsCodePoints) {
  // Each of the four syllables takes three bytes and the space one, so the text has 13 bytes but 5
  // code points. Cutting by bytes could split a syllable.
  EXPECT_EQ(UIPopupScenario::Utf8Length("어서 와요"), 5);
  EXPECT_EQ(UIPopupScenario::Utf8Prefix("어서 와요", 2), "어서");
  EXPECT_EQ(UIPopupScenario::Utf8Prefix("ab", 5), "ab");
}

TEST(StoryTables, LookupsAndTheShippedStories) {
  StoryScene s;
  DataManager& data = s.data();
  const ExportScenarioName* bob = data.GetScenarioNameData("name_01");
  ASSERT_NE(bob, nullptr);
  EXPECT_EQ(data.GetScenarioNameData("NAME_01"), nullptr) << "exact keys";
  EXPECT_EQ(data.GetScenarioNameData("name_1"), nullptr);
  EXPECT_EQ(data.GetScenarioNameText("name_01", static_cast<int>(AppLanguage::KOR)), "밥");
  EXPECT_EQ(data.GetScenarioNameText("name_01", static_cast<int>(AppLanguage::ENG)), "Bob");
  // kLanguageCount is one past the last language. With a language given, a bad index or an unknown
  // id yields no value, while the form without one falls back to the id itself.
  EXPECT_EQ(data.GetScenarioNameText("name_01", kLanguageCount), std::nullopt);
  EXPECT_EQ(data.GetScenarioNameText("name_01", -1), std::nullopt);
  EXPECT_EQ(data.GetScenarioNameText("nobody", 1), std::nullopt);
  EXPECT_EQ(data.GetScenarioNameText("name_01"), "Bob");
  EXPECT_EQ(data.GetScenarioNameText("nobody"), "nobody") << "the card game's tutorial keeps its fallback";
  EXPECT_TRUE(data.GetScenarioScript(-5).empty());

  // Every speaker has a face; every story the game opens has lines, each with a known speaker and
  // a text in every language; lines come back in table order.
  std::set<std::string> speakers;
  for (const auto& row : data.exportScenarioNameList) {
    speakers.insert(row.id);
    EXPECT_NE(ResourceHelper::LoadAssetTexture(row.res), nullptr) << row.res;
    EXPECT_EQ(row.text.size(), static_cast<size_t>(kLanguageCount)) << row.id;
  }
  EXPECT_EQ(speakers.size(), 13u);
  // The fixed stories and every quest step's story: each step that carries a story id has one.
  std::vector<int> stories = {1, 2, 20101, 20201, 20202, 90001, 90002};
  size_t stepStories = 0;
  for (const auto& step : data.exportFarmStepList)
    if (step.scenario_id > 0) {
      stories.push_back(step.scenario_id);
      ++stepStories;
    }
  EXPECT_GE(stepStories, 30u);
  EXPECT_GE(stories.size(), 12u);
  size_t total = 0;
  for (const int sid : stories) {
    SCOPED_TRACE(sid);
    const std::vector<ExportScenarioScript> lines = data.GetScenarioScript(sid);
    EXPECT_GE(lines.size(), 5u);
    EXPECT_LE(lines.size(), 12u);
    for (size_t i = 0; i < lines.size(); ++i) {
      // Strictly rising numbers also rule out two lines of a story sharing a number.
      if (i > 0) {
        EXPECT_LT(lines[i - 1].no, lines[i].no);
      }
      EXPECT_TRUE(speakers.contains(lines[i].nid)) << lines[i].nid;
      ASSERT_EQ(lines[i].text.size(), static_cast<size_t>(kLanguageCount));
      for (const auto& text : lines[i].text) EXPECT_FALSE(text.empty());
    }
  }
  std::set<int> opened(stories.begin(), stories.end());
  // The special missions' scenes, shown in their mission tab.
  for (const auto& mission : data.exportPetMissionMainList)
    if (mission.scenario > 0) {
      EXPECT_FALSE(data.GetScenarioScript(mission.scenario).empty()) << mission.scenario;
      opened.insert(mission.scenario);
    }
  // Several steps may name the same story, so the sum runs over the set and counts each story
  // once. It equals the size of the whole table only if no line belongs to a story outside the
  // set.
  for (const int sid : opened) total += data.GetScenarioScript(sid).size();
  EXPECT_EQ(total, data.GetScenarioScriptAll().size()) << "no lines of stories nobody opens";
}

}  // namespace
}  // namespace cardstead
