/*
 * Checks how a card and the objects shown with it look and behave: sprite names, sizes, depths,
 * flips, fades, shadow, mission mark, focus frames, hint ghost, auto-complete banner and
 * end-of-game effects. CardScene supplies the cards; a test changes one through its card object
 * and reads the result from its CGCardSprite widgets. The static CARDSPR_FRONT_ID picks the design
 * and is set before a card is made, because the sprite names are built from it. Shadows, ghosts
 * and banners come from ObjectPoolManager and must return there. Timed effects advance only as the
 * engine is stepped.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/objectpool/object_pool_manager.h"
#include "card_scene.h"
#include "cardgame/card/cg_card_focus.h"
#include "cardgame/card/cg_card_mission.h"
#include "cardgame/card/cg_card_shadow.h"
#include "cardgame/card/cg_number_style.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/table/cg_hint_card.h"
#include "ingame/win_direction.h"

namespace cardstead {
namespace {

using testing_cards::CardScene;

// Dereferences without a check, so the card must have its sprite. The reference is to the card's
// own sprite, so it shows later changes too.
CGCardSprite& Look(CGCardBase* card) { return *card->cardSprite(); }

TEST(CardLook, CompleteFacesAreDrawnAlone) {
  CardScene s;
  for (int design : {1001, 1002, 1003})
    for (int n : {1, 5, 10, 12}) {
      CGCardSprite::CARDSPR_FRONT_ID = design;
      CGCardBase* card = s.Card(n, CGCARD_SHAPE::HEART, n, true);
      CGCardSprite& look = Look(card);
      // Design, suit letter and number make one sprite name, such as 1001_H_10.
      const std::string face = std::to_string(design) + "_H_" + std::to_string(n);
      EXPECT_TRUE(look.isCompleteFace()) << face;
      EXPECT_EQ(look._iconSprName(), face);
      EXPECT_TRUE(look.ui_icon->isValid()) << face;
      // The icon is as large as the whole card, because it holds the complete picture. The
      // separate front and number would only draw over it and are switched off.
      EXPECT_EQ(look.ui_icon->width(), 102);
      EXPECT_EQ(look.ui_icon->height(), 138);
      EXPECT_FALSE(look.ui_front->enabled()) << face;
      EXPECT_FALSE(look.ui_number->enabled()) << face;
      EXPECT_EQ(look._extensionSpr(), "");
    }
  CGCardSprite::CARDSPR_FRONT_ID = 1001;
  // A face-down card swaps whole objects: the back is active and the front inactive, whereas a
  // complete face merely disables the front's widget.
  CGCardBase* back = s.Card(40, CGCARD_SHAPE::SPADE, 3, false);
  EXPECT_EQ(Look(back)._backSprName(), "2001");
  EXPECT_TRUE(Look(back).ui_back->isValid());
  EXPECT_TRUE(Look(back).ui_back->gameObject()->activeSelf());
  EXPECT_FALSE(Look(back).ui_front->gameObject()->activeSelf());
}

TEST(CardLook, SupportNumbersComeAndGoExactly) {
  CardScene s;
  CGCardBase* card = s.Card(1, CGCARD_SHAPE::SPADE, 5, true);
  CGCardSprite& look = Look(card);
  // Kept because the name alone would not show that the number is drawn from its former atlas
  // again after support mode.
  const auto atlas = look.ui_number->atlas();
  // The number's name is set even while its widget is disabled, so there is something to restore
  // later.
  const std::string name = look._numberSprName();
  EXPECT_EQ(name, "1001_5");
  card->SetSupportMode(true);
  // Support numbers carry no design prefix: 1001_5 becomes plain 5.
  EXPECT_EQ(look._numberSprName(), "5");
  EXPECT_TRUE(look.ui_number->enabled());
  EXPECT_TRUE(look.ui_number->isValid());
  // The complete face, which has its own corner index, makes way for a plain face and the suit.
  EXPECT_EQ(look._iconSprName(), "1001_S");
  EXPECT_TRUE(look.ui_front->enabled());
  card->SetSupportMode(false);
  EXPECT_EQ(look._numberSprName(), name);
  EXPECT_EQ(look.ui_number->atlas(), atlas);
  EXPECT_FALSE(look.ui_number->enabled());
  EXPECT_EQ(look._iconSprName(), "1001_S_5");
  EXPECT_EQ(look.ui_icon->width(), 102);
  EXPECT_FALSE(look.ui_front->enabled());
}

struct Design {
  int front;
  CGCARD_SHAPE shape;
  int number;
  // The sprite names expected for the design; an empty extension means that the card has no extra
  // sprite.
  std::string frontName, iconName, extension, numberName;
};

TEST(CardLook, SpecialDesignsFollowTheirNamingRules) {
  // Shows where designs part ways. 1035 has a second front for red suits. 1010 gives the 7 an
  // extra sprite, while its Ace and Queen carry the number in the icon name. 1029 does that for
  // the 5 as well, and 1040 ends its number name in _B.
  const Design cases[] = {
      {1035, CGCARD_SHAPE::HEART, 5, "1035_front2", "1035_H", "", "1035_5"},
      {1035, CGCARD_SHAPE::DIAMOND, 5, "1035_front2", "1035_D", "", "1035_5"},
      {1035, CGCARD_SHAPE::SPADE, 5, "1035_front", "1035_S", "", "1035_5"},
      {1010, CGCARD_SHAPE::HEART, 7, "1010_front", "1010_H", "1010_r_7", "1010_7"},
      {1010, CGCARD_SHAPE::HEART, 1, "1010_front", "1010_H_1", "", "1010_1"},
      {1010, CGCARD_SHAPE::HEART, 12, "1010_front", "1010_H_12", "", "1010_12"},
      {1029, CGCARD_SHAPE::SPADE, 5, "1029_front", "1029_S_5", "", "1029_5"},
      {1040, CGCARD_SHAPE::SPADE, 5, "1040_front", "1040_S", "", "1040_5_B"},
  };
  for (const Design& d : cases) {
    // A new scene for each design, so card 1 is built afresh and keeps nothing from the case
    // before.
    CardScene s;
    CGCardSprite::CARDSPR_FRONT_ID = d.front;
    CGCardBase* card = s.Card(1, d.shape, d.number, true);
    CGCardSprite& look = Look(card);
    // Adds design and number to a failure message, which would otherwise not tell the cases apart.
    SCOPED_TRACE(std::to_string(d.front) + " " + std::to_string(d.number));
    EXPECT_FALSE(look.isCompleteFace());
    EXPECT_TRUE(look.ui_front->enabled());
    EXPECT_EQ(look._frontSprName(), d.frontName);
    EXPECT_EQ(look._iconSprName(), d.iconName);
    EXPECT_EQ(look._extensionSpr(), d.extension);
    EXPECT_EQ(look._numberSprName(), d.numberName);
  }
}

TEST(CardLook, NumberColourAndPlaceComeFromTheDesign) {
  CardScene s;
  CGCardSprite::CARDSPR_FRONT_ID = 1029;
  CGCardSprite& tinted = Look(s.Card(1, CGCARD_SHAPE::SPADE, 5, true));
  EXPECT_NEAR(tinted._numberColor().g, 0.41176f, 1e-4);
  EXPECT_EQ(tinted.ui_number->transform().localPosition(), (engine::Vector3{-28, 45, 0}));
  CGCardSprite& ten = Look(s.Card(2, CGCARD_SHAPE::DIAMOND, 10, true));
  EXPECT_NEAR(ten._numberColor().r, 0.6824f, 1e-4);
  // The 10 sits 4 units further right than the 5, at x -24 instead of -28; the height is the same.
  EXPECT_EQ(ten.ui_number->transform().localPosition(), (engine::Vector3{-24, 45, 0}));

  CGCardSprite::CARDSPR_FRONT_ID = 1040;
  CGCardSprite& ready = Look(s.Card(3, CGCARD_SHAPE::SPADE, 5, true));
  // White leaves the sprite's own colours unchanged, so this design's number is not tinted.
  EXPECT_EQ(ready._numberColor(), engine::Color::white());
  EXPECT_EQ(ready.ui_number->transform().localPosition(), (engine::Vector3{-28, 45, 0}));  // the template's place

  EXPECT_EQ(CGNumberStyleTable::Get(1011).ColorFor(CGCARD_SHAPE::CLOVER), engine::Color::white());
  // A shape with no colour entry gives an empty optional, so a caller has to check before using
  // the value.
  EXPECT_FALSE(CGNumberStyleTable::Get(1011).ColorFor(CGCARD_SHAPE::MAX).has_value());
  EXPECT_EQ(CGNumberStyleTable::Get(1500).position, (engine::Vector2{-28, 45}));
}

TEST(CardLook, DepthBaseShiftsOnceAndFollowsDecorations) {
  CardScene s;
  CGCardSprite::CARDSPR_FRONT_ID = 1010;
  CGCardBase* card = s.Card(1, CGCARD_SHAPE::HEART, 7, true);
  CGCardSprite& look = Look(card);
  ASSERT_TRUE(look.deco);  // Cards/CardObject/1010/1010_H_deco
  card->SetOrderDepth(3, false);
  // An order of 3 becomes a depth base of 3 x 10 = 30, and the number lies 3 above it at 33.
  EXPECT_EQ(look.OrderDepth(), 30);
  EXPECT_EQ(look.ui_number->depth, 33);
  card->SetOrderDepth(3, false);
  // The base replaces the earlier one. Were it added again, the number would climb to 63.
  EXPECT_EQ(look.ui_number->depth, 33);
  // A rebuild with a new decoration gives its widgets the extra sprite's depth; the same base
  // again shifts nothing but records the count.
  look.SetFrontDeco("none");
  // Counted without a decoration, so that the growth after the next call comes from the new
  // decoration's widgets.
  const int widgets = static_cast<int>(look.widgetList.size());
  look.SetFrontDeco("1010_H");
  EXPECT_EQ(look.deco->GetComponent<engine::UIWidget>()->depth, look.ui_extensionSpr->depth);
  EXPECT_GT(static_cast<int>(look.widgetList.size()), widgets);
  card->SetOrderDepth(3, false);
  EXPECT_EQ(look.ui_number->depth, 33);
  EXPECT_EQ(look.widgetLength, static_cast<int>(look.widgetList.size()));
}

TEST(CardLook, FlipAfterHalfwayCompletesTheFirst) {
  CardScene s;
  CGCardBase* card = s.Card(1, CGCARD_SHAPE::CLOVER, 9, false);
  int first = 0, second = 0;
  card->SetCardFrontTween(true, 0.4f, 0, [&] { ++first; });
  // At 60 steps a second this is 0.25 s of a 0.4 s flip: the front already shows but the tween has
  // not ended.
  s.engine.Step(15);  // past the edge-on point at 0.2 s
  EXPECT_TRUE(Look(card).isFront());
  card->SetCardFrontTween(false, 0.4f, 0, [&] { ++second; });
  // The interrupted flip reports at once, before any further step, so a caller waiting for it is
  // not left hanging.
  EXPECT_EQ(first, 1);
  s.engine.RunUntilIdle(200);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(Look(card).isFront());
  // Towards the face already shown: called back at once.
  int same = 0;
  card->SetCardFrontTween(false, 0.4f, 0, [&] { ++same; });
  // No step has run since the call, so the callback came from inside it.
  EXPECT_EQ(same, 1);
}

TEST(CardLook, CardSetUpClampsAndComboTimerRunsOut) {
  CardScene s;
  // Numbers outside 1 to 13 are pulled to the nearer end: 0 becomes the Ace and 20 the King.
  EXPECT_EQ(s.Card(1, CGCARD_SHAPE::HEART, 0, true)->cardNumber(), 1);
  CGCardBase* king = s.Card(12, CGCARD_SHAPE::HEART, 20, true);
  EXPECT_EQ(king->cardNumber(), 13);
  // The object name is built from the id, the clamped number and the suit, so it reads 13 and not
  // 20.
  EXPECT_EQ(king->gameObject()->name(), "Card12_13_HEART");
  EXPECT_EQ(king->cardColor(), CGCARD_COLOR::RED);
  king->SetCardCombo(true, 10);
  EXPECT_TRUE(Look(king).isCombo());
  // 4 of 10 seconds are used, which leaves a fill of 0.6. Another 7 makes 11, past the limit, and
  // UpdateCombo returns true for that call. With no combo running it returns false again.
  EXPECT_FALSE(king->UpdateCombo(4));
  EXPECT_NEAR(Look(king).comboFill(), 0.6f, 1e-5);
  EXPECT_TRUE(king->UpdateCombo(7));
  EXPECT_FALSE(Look(king).isCombo());
  EXPECT_FALSE(king->UpdateCombo(1));
  king->AddScoreGainCount(-3);
  // Taking 3 from a count of 0 stops at 0; undo relies on such lowering.
  EXPECT_EQ(king->scoreGainCount(), 0);
}

TEST(CardLook, ShadowCoversTheRunAndGoesBackToThePool) {
  CardScene s;
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  auto col = s.Column(s.Panel(-1), 0, 4);
  // Each card hangs 50 below its parent, so the fourth lies 150 below the first.
  for (size_t i = 1; i < col.size(); ++i) col[i]->SetLocalPosition({0, -50, 0});
  col[0]->SetOrderDepth(2, false);
  col[0]->CardShadowShow(0.1f, true);
  CGCardShadow* shadow = col[0]->cardShadow();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->ui_shadow->width(), 102);
  // The card's 138 plus three steps of 50 gives 288. The centre is half of those 150 down, at -75,
  // and the shadow then slides 15 right and 15 further down, to (15, -90).
  EXPECT_EQ(shadow->ui_shadow->height(), 288);
  EXPECT_EQ(shadow->ui_shadow->depth, 20);
  EXPECT_EQ(col[0]->shadowCenter.y, -75);
  s.engine.RunUntilIdle(100);
  EXPECT_NEAR(shadow->transform().localPosition().x, 15, 1e-3);
  EXPECT_NEAR(shadow->transform().localPosition().y, -90, 1e-3);

  // Shown again while sliding back: the same shadow, the give-back dropped.
  col[0]->CardShadowHide(0.1f);
  // Two steps are well short of the 0.1 s slide, so the shadow is still on its way back when it is
  // shown again.
  s.engine.Step(2);
  col[0]->CardShadowShow(0.1f, false);
  EXPECT_EQ(col[0]->cardShadow(), shadow);
  s.engine.RunUntilIdle(100);
  EXPECT_EQ(col[0]->cardShadow(), shadow);
  // Passing false covers the tapped card alone: the height returns to 138 and the centre to 0,
  // which leaves just the 15 offset.
  EXPECT_EQ(shadow->ui_shadow->height(), 138);
  EXPECT_NEAR(shadow->transform().localPosition().y, -15, 1e-3);

  col[0]->CardShadowHide(0.1f);
  s.engine.RunUntilIdle(100);
  EXPECT_EQ(col[0]->cardShadow(), nullptr);
  // The pointer stays readable after the give-back, because the pool keeps the object instead of
  // destroying it.
  EXPECT_FALSE(shadow->ui_shadow->enabled());
  EXPECT_EQ(pools->GetObjectPoolData("CGCardShadow")->stackCount() > 0, true);
}

TEST(CardLook, MissionMarkFollowsTheFace) {
  CardScene s;
  CGCardBase* card = s.Card(1, CGCARD_SHAPE::DIAMOND, 4, false);
  card->SetMissionCard(true);
  CGCardMission* mark = Look(card).cardMission.get();
  ASSERT_NE(mark, nullptr);
  // The mark exists from the start but stays inactive on a face-down card, so the back does not
  // give the mission away.
  EXPECT_FALSE(mark->gameObject()->activeSelf());
  card->SetCardFront(true);
  EXPECT_TRUE(mark->gameObject()->activeSelf());
  card->SetOrderDepth(5, false);
  EXPECT_EQ(mark->OrderDepth(), 50);
  card->SetMissionCard(false);
  // The sprite has let go of the mark here, so the raw pointer taken above must not be used any
  // more.
  EXPECT_EQ(Look(card).cardMission.get(), nullptr);
}

TEST(CardLook, FocusShowsOneFrame) {
  CardScene s;
  CGCardBase* card = s.Card(1, CGCARD_SHAPE::DIAMOND, 4, true);
  card->SetOrderDepth(2, false);
  auto* focus = ObjectPoolManager::Instance()->GetObject<CGCardFocus>(&card->transform());
  ASSERT_NE(focus, nullptr);
  focus->SetTargetCard(card, true);
  EXPECT_EQ(focus->ui_widget->depth, 20);
  // The number is the index in the order select, hint, magic. SWITCH and MAGIC_WAND share the
  // magic frame. One focus runs through all four types, so each change must also switch off the
  // frame before it.
  const std::pair<FOCUS_TYPE, int> cases[] = {{FOCUS_TYPE::NORMAL, 0}, {FOCUS_TYPE::HINT, 1}, {FOCUS_TYPE::SWITCH, 2}, {FOCUS_TYPE::MAGIC_WAND, 2}};
  for (auto [type, shown] : cases) {
    focus->SetFocus(type, true);
    const bool on[3] = {focus->fx_select->activeSelf(), focus->fx_hint->activeSelf(), focus->fx_magic->activeSelf()};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(on[i], i == shown) << static_cast<int>(type) << " frame " << i;
  }
  focus->SetFocus(FOCUS_TYPE::HINT, false);
  EXPECT_FALSE(focus->fx_hint->activeSelf());
}

TEST(HintGhost, CopiesTheCardAboveItsDepth) {
  CardScene s;
  CGCardSprite::CARDSPR_FRONT_ID = 1010;
  CGCardBase* seven = s.Card(1, CGCARD_SHAPE::HEART, 7, true);
  CGCardBase* ace = s.Card(2, CGCARD_SHAPE::HEART, 1, true);
  seven->SetOrderDepth(3, false);
  ace->SetOrderDepth(3, false);
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  auto* ghost = pools->GetObject<CGHintCard>(&s.root->transform());
  ASSERT_NE(ghost, nullptr);
  // The Ace comes first because it has no extra sprite. Reusing the same ghost for the 7 then
  // shows that the extension is switched back on.
  ghost->SetHintCard(ace);
  EXPECT_FALSE(ghost->_extension->enabled());
  ghost->SetHintCard(seven);
  EXPECT_TRUE(ghost->_extension->enabled());
  EXPECT_EQ(ghost->_extension->spriteName(), "1010_r_7");
  // The card's base of 30 plus 500 lifts the ghost above the table; icon, number and extension
  // follow at 531, 532 and 533.
  EXPECT_EQ(ghost->_front->depth, 530);
  EXPECT_EQ(ghost->_icon->depth, 531);
  EXPECT_EQ(ghost->_number->depth, 532);
  EXPECT_EQ(ghost->_extension->depth, 533);
  EXPECT_EQ(ghost->_icon->spriteName(), "1010_H");
  EXPECT_EQ(ghost->transform().position(), seven->position());
}

TEST(HintGhost, SlidesUntilStoppedAndNeverCallsBackForACutPass) {
  CardScene s;
  auto* ghost = ObjectPoolManager::Instance()->GetObject<CGHintCard>(&s.root->transform());
  ASSERT_NE(ghost, nullptr);
  ghost->SetHintCard(s.Card(1, CGCARD_SHAPE::SPADE, 3, true));
  int passes = 0;
  ghost->StartHintPlay({0, 0, 0}, {0, -200, 0}, [&] { ++passes; });
  // The first pass ends at 1.5 s and the second starts at 2.5 s, so at 3 s one pass is counted and
  // the second is 0.5 s under way.
  s.engine.Step(60 * 3);  // a slide of 1.5 s, a pause of 1 s, then the second slide
  EXPECT_EQ(passes, 1);
  EXPECT_LT(ghost->_widget->alpha(), 1.0f);
  ghost->Stop();
  // 4 s would be ample for the remaining second of the slide, so the unchanged count shows that
  // Stop dropped the callback.
  s.engine.Step(60 * 4);
  EXPECT_EQ(passes, 1);
  EXPECT_GT(ObjectPoolManager::Instance()->GetObjectPoolData("CGHintCard")->stackCount(), 0);
}

TEST(AutoCompleteBanner, CallsBackOnceAfterItsAnimationAndGoesBack) {
  CardScene s;
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  auto* banner = pools->GetObject<CAutoComplete>(&s.root->transform());
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(banner->_ani);
  // Read while the banner is out, so its return shows as exactly one more.
  const int idle = pools->GetObjectPoolData("CAutoComplete")->stackCount();
  int calls = 0;
  banner->Init([&] { ++calls; });
  EXPECT_EQ(banner->transform().localPosition(), (engine::Vector3{0, 164, 0}));
  s.engine.Step(30);  // the banner plays for 1.6 s
  EXPECT_EQ(calls, 0);
  // Together with the first 30 steps this makes 2.5 s, past the 1.6 s animation.
  s.engine.Step(120);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(pools->GetObjectPoolData("CAutoComplete")->stackCount(), idle + 1);
  s.engine.Step(60);
  EXPECT_EQ(calls, 1);

  // Taken hidden, it cannot play: it ends at once, once.
  auto* hidden = pools->GetObject<CAutoComplete>(pools->parkingRoot());
  ASSERT_NE(hidden, nullptr);
  int hiddenCalls = 0;
  hidden->Init([&] { ++hiddenCalls; });
  // 10 steps are about 0.17 s, far less than the animation, so the callback cannot come from a
  // finished play.
  s.engine.Step(10);
  EXPECT_EQ(hiddenCalls, 1);
}

}  // namespace
}  // namespace cardstead

namespace cardstead {
namespace {

TEST(CardShows, WinAndLostGameEffectsEndInvisibleAndCallBackOnce) {
  testing_cards::CardScene s;
  // The depth counters are static and shared by the process, so they are reset first and compared
  // by their sum, whichever layer the effect picks.
  WinDirection::ResetDepths();
  int depthSum = 0;
  for (int d : WinDirection::_depth_2) depthSum += d;

  CGCardBase* rain = s.Card(1, CGCARD_SHAPE::HEART, 3, true);
  CGCardBase* jump = s.Card(2, CGCARD_SHAPE::SPADE, 4, true);
  CGCardBase* drop = s.Card(3, CGCARD_SHAPE::CLOVER, 5, true);
  std::map<CGCardBase*, int> calls;
  // Captures the map by reference, so the map must outlive the effects that still hold the
  // callback.
  auto count = [&](CGCardBase* c) { ++calls[c]; };
  rain->StartRainShower(count);
  jump->StartJumpDisappear(count);
  drop->StartFailDrop(count);
  EXPECT_TRUE(rain->isEffectRunning());
  s.engine.Step(60 * 5);
  for (CGCardBase* c : {rain, jump, drop}) {
    EXPECT_EQ(calls[c], 1) << c->gameObject()->name();
    EXPECT_FLOAT_EQ(c->cardAlpha(), 0) << c->gameObject()->name();
    EXPECT_FALSE(c->isEffectRunning());
  }
  // The effect undoes its own scale and tint when it ends; only the alpha stays at 0, so the card
  // can be reused once that is raised.
  EXPECT_EQ(rain->localScale(), engine::Vector3::one());
  EXPECT_EQ(rain->cardSprite()->ui_icon->color, engine::Color::white());
  // One layer's two depths went down by 5 each.
  int after = 0;
  for (int d : WinDirection::_depth_2) after += d;
  EXPECT_EQ(after, depthSum - 10);

  // A jump asked of an inactive card keeps its callback but never starts; the stop leaves it be.
  CGCardBase* hidden = s.Card(4, CGCARD_SHAPE::DIAMOND, 6, true);
  hidden->gameObject()->SetActive(false);
  // A tilt that a real stop would be expected to touch; finding 30 afterwards shows that stopping
  // an effect that never began changes nothing.
  hidden->SetLocalRotation({0, 0, 30});
  hidden->StartJumpDisappear(count);
  hidden->StopJumpDisappear();
  s.engine.Step(60);
  EXPECT_EQ(calls[hidden], 0);
  EXPECT_EQ(hidden->localRotation().z, 30);
}

}  // namespace
}  // namespace cardstead

namespace cardstead {
namespace {

TEST(CardLook, FadesRunOnActiveCardsOnly) {
  testing_cards::CardScene s;
  CGCardBase* card = s.Card(1, CGCARD_SHAPE::HEART, 2, true);
  CGCardSprite& look = *card->cardSprite();
  // Fades over time: after 10 steps the alpha lies between the ends, and after 40 it has arrived
  // at 0.
  look.SetAlpha(0, true, true);
  s.engine.Step(10);
  EXPECT_GT(look.alpha(), 0.0f);
  EXPECT_LT(look.alpha(), 1.0f);
  s.engine.Step(30);
  EXPECT_FLOAT_EQ(look.alpha(), 0);
  EXPECT_EQ(card->position(), (engine::Vector3{100, 100, 0}));

  card->gameObject()->SetActive(false);
  // The card is inactive, so the requested fade to 1 does not run and the alpha stays at 0.
  look.SetAlpha(1, true, false);
  s.engine.Step(30);
  EXPECT_FLOAT_EQ(look.alpha(), 0);
  // Without a fade the value is set directly, which works on an inactive card too.
  look.SetAlpha(0.5f, false);
  EXPECT_FLOAT_EQ(look.alpha(), 0.5f);
}

}  // namespace
}  // namespace cardstead

namespace cardstead {
namespace {

TEST(CardLook, AMissingDesignShowsNothingAndIsLoggedOnce) {
  testing_cards::CardScene s;
  // Created before the cards, so that the warning from the first failed load is captured.
  testing_support::LogCapture log;
  CGCardSprite::CARDSPR_FRONT_ID = 1999;
  for (int i = 1; i <= 3; ++i) {
    CGCardBase* card = s.Card(i, CGCARD_SHAPE::CLOVER, i, true);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->cardSprite()->ui_icon->isValid());
    // The name is still built, with suit but no number, although no sprite answers to it.
    EXPECT_EQ(card->cardSprite()->_iconSprName(), "1999_C");
  }
  // Three cards ask for the same design but one warning appears, so a full table would not flood
  // the log.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Cards/Card1999"), 1);
  s.engine.Step(2);
}

}  // namespace
}  // namespace cardstead
