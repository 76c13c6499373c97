/*
 * Checks two pooled text widgets and the number format they rely on. A flying count is taken from
 * the pool, rises, fades, calls back once and returns itself, and the next user must find it fully
 * reset. The talkbox must resize its body and pointer as soon as its text is set. Time moves only
 * through engine.Step, at 60 frames a second.
 */
#include <gtest/gtest.h>

#include "app/objectpool/object_pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/font.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "support/test_engine.h"
#include "ui/ui_flying_count.h"
#include "ui/ui_number_format.h"
#include "ui/ui_talkbox_text.h"

namespace cardstead {
namespace {

TEST(CFlyingCount, CountTexts) {
  // The current culture here groups with commas, as Korean and English do.
  struct Case {
    int64_t count;
    // Only counts above zero get a plus sign; zero stands bare.
    const char* shown;
  } cases[] = {{1234, "+1,234"}, {0, "0"}, {-5, "-5"}, {1, "+1"}, {999, "+999"}, {-1234567, "-1,234,567"}};
  for (const Case& c : cases) EXPECT_EQ(CFlyingCount::CountText(c.count), c.shown) << c.count;
  EXPECT_EQ(FormatN0(1234, "de"), "1.234");
  EXPECT_EQ(FormatN0(1234567, "fr"), "1\u202F234\u202F567");
  // INT64_MIN has no positive counterpart in int64_t, so negating it before formatting would
  // overflow.
  EXPECT_EQ(FormatN0(INT64_MIN, "en"), "-9,223,372,036,854,775,808");
}

struct CountScene {
  // Must stay the first member: members are built in order, and creating root needs a running
  // engine.
  testing_support::TestEngine engine;
  engine::GameObject* root = engine::GameObject::Create("UI Root");
  CountScene() { root->AddComponent<engine::UIRoot>(); }
};

TEST(CFlyingCount, RisesFadesAndGoesBackToThePool) {
  CountScene s;
  auto* pools = ObjectPoolManager::Instance();
  CFlyingCount* count = pools->GetObject<CFlyingCount>(&s.root->transform());
  ASSERT_NE(count, nullptr);
  ASSERT_TRUE(count->ui_count);
  int done = 0;
  count->InitCount(1234, {10, 20, 0}, [&](CFlyingCount* c) {
    ++done;
    EXPECT_EQ(c, count);
  });
  EXPECT_EQ(count->ui_count->text(), std::string("+").append(FormatN0(1234)));
  EXPECT_EQ(count->transform().position(), (engine::Vector3{10, 20, 0}));
  s.engine.Step(36);  // 0.6 s: risen, still showing
  EXPECT_FLOAT_EQ(count->_root->localPosition().y, 25);
  EXPECT_FLOAT_EQ(count->ui_count->alpha(), 1);
  EXPECT_EQ(done, 0);
  // 36 and 60 frames make 96, or 1.6 s.
  s.engine.Step(60);  // past 1.55 s
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(count->ui_count->alpha(), 0);
  EXPECT_EQ(count->transform().parent(), &pools->transform());

  // Taken again, it starts from the bottom and fully shown.
  CFlyingCount* again = pools->GetObject<CFlyingCount>(&s.root->transform());
  // Getting the same object back is what makes the reset checks below meaningful.
  ASSERT_EQ(again, count);
  again->InitCount(-5, {0, 0, 0}, nullptr);
  EXPECT_EQ(again->ui_count->text(), "-5");
  EXPECT_FLOAT_EQ(again->ui_count->alpha(), 1);
  EXPECT_FLOAT_EQ(again->_root->localPosition().y, 0);
}

TEST(CTalkboxText, BodyAndPointerFitTheTextInTheSameFrame) {
  CountScene s;
  auto* resources = engine::Resources::current();
  // The width checks need a real font behind the label, so it is set before any text.
  engine::UIFont::Named("ui_font_normal")->SetFont(engine::Font::LoadResource(*resources, "Fonts/Main"));
  CTalkboxText* box = ObjectPoolManager::Instance()->GetObject<CTalkboxText>(&s.root->transform());
  ASSERT_NE(box, nullptr);
  box->Init();
  ASSERT_TRUE(box->ui_bg && box->ui_point && box->ui_text);
  box->SetText("Hi");
  const int shortWidth = box->ui_bg->width();
  box->SetText("A much longer line for the sign board");
  const int longWidth = box->ui_bg->width();
  // No frame is stepped between SetText and these reads, so a layout put off to the next update
  // would fail.
  EXPECT_GT(longWidth, shortWidth + 100);
  EXPECT_EQ(longWidth, box->ui_text->width() + 44) << "the body keeps its padding around the text";
  const float bgCentre = box->ui_bg->transform().localPosition().x;
  EXPECT_NEAR(box->ui_point->transform().localPosition().x, bgCentre, 1.0f) << "the pointer stays under the body's middle";
}

}  // namespace
}  // namespace cardstead
