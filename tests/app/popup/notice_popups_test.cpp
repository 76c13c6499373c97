/*
 * Covers the short notice that closes itself, the loading overlay and the fallback for a missing
 * popup template. The notice gets its height from the calling place and its text from the message
 * type, then holds, fades and answers Cancel; taps shorten that path. Time passes only when a test
 * steps the engine, so durations are measured by adding up frame deltas.
 */
#include <gtest/gtest.h>

#include "ui/ui_popup_push.h"
#include "ui/ui_popup_noads.h"
#include "ui/ui_popup_progress.h"
#include "app_popup_fixture.h"

namespace cardstead {
namespace {

using app_popup_test::AppPopupScene;

// Steps no frames, so the caller's own stepping starts at the push and can be used to time the
// notice.
UIPopupNoads* OpenNotice(AppPopupScene& s) {
  auto* notice = PushAppPopup<UIPopupNoads>("ui_popup_noads");
  if (notice) s.Listen(notice);
  return notice;
}

// Reads the label of the child named "Content" and takes for granted that the template has it.
std::string ContentText(UIPopupNoads* notice) {
  return notice->_objTr->transform().Find("Content")->gameObject()->GetComponent<engine::UILabel>()->text();
}

TEST(NoAdsNotice, PlacesAndKindsChooseHeightAndText) {
  struct Case {
    NOADS_CALL_FROM where;
    NOADS_MSG_TYPE type;
    float y;
    std::string text;
  };
  std::string quest = AppPopupScene::Text("open_lock_quest_number");
  quest.replace(quest.find("{0}"), 3, "16");
  // Place and type vary independently: ALL_SILVER and ANIMAL_FARM share the height -237 with
  // different texts, while LUCKY and ANIMAL_FARM share a text at different heights. Places 11 and
  // -1 check that a value outside the known range falls back to height 0.
  const Case cases[] = {
      {NOADS_CALL_FROM::LUCKY, NOADS_MSG_TYPE::NOADS, -106, AppPopupScene::Text("noads_msg")},
      {NOADS_CALL_FROM::DAILYMISSION, NOADS_MSG_TYPE::LACKCARD, 75, AppPopupScene::Text("delivery_lack_of_card")},
      {NOADS_CALL_FROM::FARMING_ALERT, NOADS_MSG_TYPE::FARMING_PLAY_LOCK, -400, AppPopupScene::Text("farming_play_alert")},
      {NOADS_CALL_FROM::CHALLENGE_STAGE_REFRESH, NOADS_MSG_TYPE::ALL_SILVER, -237, AppPopupScene::Text("require_silver_grade")},
      {NOADS_CALL_FROM::RANDOM_BOX, NOADS_MSG_TYPE::DELIVERY_NOT_OPEN, -360, quest},
      {NOADS_CALL_FROM::ANIMAL_FARM, NOADS_MSG_TYPE::ANIMAL_FARM, -237, AppPopupScene::Text("noads_msg")},
      {static_cast<NOADS_CALL_FROM>(11), NOADS_MSG_TYPE::NOADS, 0, AppPopupScene::Text("noads_msg")},
      {static_cast<NOADS_CALL_FROM>(-1), NOADS_MSG_TYPE::NOADS, 0, AppPopupScene::Text("noads_msg")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.where));
    AppPopupScene s;
    UIPopupNoads* notice = OpenNotice(s);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->_objTr);
    notice->Init(c.where, c.type);
    s.engine.Step();
    EXPECT_FLOAT_EQ(notice->_objTr->transform().localPosition().y, c.y);
    EXPECT_EQ(ContentText(notice), c.text);
  }
  AppPopupScene s;
  UIPopupNoads* zoo = OpenNotice(s);
  // This form of Init skips both lookups and takes the text key and the height directly.
  zoo->Init("zoo_alert_feeding", -450);
  s.engine.Step();
  EXPECT_FLOAT_EQ(zoo->_objTr->transform().localPosition().y, -450);
  EXPECT_EQ(ContentText(zoo), AppPopupScene::Text("zoo_alert_feeding"));
  EXPECT_FALSE(zoo->OnKeyBack());
}

TEST(NoAdsNotice, HoldsFadesAndClosesOrIsCutShortByTaps) {
  struct Case {
    const char* name;
    std::vector<float> taps;  // seconds after the push
    // The closing time must fall between the two: below the first and above the second.
    float closesBefore, closesAfter;
  };
  // A tap at 0.3 s ends the hold early and leaves only the fade, so the close moves from about 1.7
  // s to about 0.7 s. A second tap at 0.5 s ends the fade as well.
  const Case cases[] = {
      {"untouched", {}, 1.85f, 1.6f},
      {"a tap in the hold starts the fade", {0.3f}, 0.85f, 0.6f},
      {"a second tap in the fade closes at once", {0.3f, 0.5f}, 0.6f, 0.45f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppPopupScene s;
    UIPopupNoads* notice = OpenNotice(s);
    ASSERT_NE(notice, nullptr);
    notice->Init(NOADS_CALL_FROM::RETRY, NOADS_MSG_TYPE::NOADS);
    float t = 0;
    size_t tap = 0;
    // The limit of 3 s turns a notice that never closes into a failed check instead of an endless
    // loop.
    while (s.answers.empty() && t < 3) {
      // Sends at most one tap per frame, before the step, so the tap times must be in rising
      // order.
      if (tap < c.taps.size() && t >= c.taps[tap]) {
        notice->OnClickBackgroundPopup();
        ++tap;
      }
      s.engine.Step();
      t += testing_support::TestEngine::kDelta;
    }
    ASSERT_EQ(s.answers.size(), 1u);
    EXPECT_EQ(s.answers[0], UIPopupMsg::Cancel);
    EXPECT_LT(t, c.closesBefore);
    EXPECT_GT(t, c.closesAfter);
  }
}

TEST(ProgressOverlay, SuitsTurnInOrderAndTheTextCountsDots) {
  AppPopupScene s;
  s.app().SetShowProgress(true);
  auto* overlay = dynamic_cast<UIPopupProgress*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(overlay->_spr && overlay->_label);
  // Both lists start with what is shown before the first frame and then grow only on a change, so
  // 110 frames shrink to the order of the pictures and texts.
  std::vector<std::string> suits{overlay->_spr->spriteName()};
  std::vector<std::string> texts{overlay->_label->text()};
  for (int frame = 0; frame < 110; ++frame) {
    s.engine.Step();
    if (suits.back() != overlay->_spr->spriteName()) suits.push_back(overlay->_spr->spriteName());
    if (texts.back() != overlay->_label->text()) texts.push_back(overlay->_label->text());
  }
  // 1.83 s: five passes of 0.33 s, and four text changes of a little over 0.4 s.
  const std::vector<std::string> wantSuits{"L_D", "L_C", "L_S", "L_H", "L_D", "L_C"};
  EXPECT_EQ(suits, wantSuits);
  const std::vector<std::string> wantTexts{"Loading", "Loading.", "Loading..", "Loading...", "Loading"};
  EXPECT_EQ(texts, wantTexts);
  s.app().SetShowProgress(false);
  // The overlay needs one more frame to leave the popup stack.
  s.engine.Step();
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
}

TEST(AppPopups, AMissingTemplateOpensTheBareStandInWithOneLogLine) {
  AppPopupScene s;
  testing_support::LogCapture log;
  auto* bare = PushAppPopup<UIPopupNoads>("ui_popup_not_shipped");
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->popupTagName, "ui_popup_not_shipped");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "ui_popup_not_shipped"), 1);
  bare->Init(NOADS_CALL_FROM::CHANCE, NOADS_MSG_TYPE::LACKCARD);  // no content: nothing to fill
  // No frame has run since the push, so listening this late misses no answer.
  s.Listen(bare);
  s.Run(2.5f);
  EXPECT_EQ(s.answers.size(), 1u) << "the stand-in still closes itself";
}

}  // namespace
}  // namespace cardstead
