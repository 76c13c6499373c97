// The lobby's intro: what it hides, the order it brings things back in, and the switches it runs
// at its end, stepped frame by frame; and the farm's intro that plays it.
#include <gtest/gtest.h>

#include "engine/ui/ui_widget.h"
#include "events/event_manager.h"
#include "ui/ui_button_event.h"
#include "lobby/features/features_fixture.h"

using namespace cardstead;
using features_test::FeatureScene;

namespace {

constexpr const char* kLucky = "Bottom/Bg/LobbyIcon/LuckyCard";

// Returns -1 when the object or its widget is missing, a value that can't pass for the expected
// alpha of 0 or 1.
float AlphaAt(FeatureScene& s, const std::string& path) {
  engine::GameObject* go = s.Find(path);
  auto* w = go ? go->GetComponent<engine::UIWidget>() : nullptr;
  return w ? w->alpha() : -1;
}

// Runs the intro to its end: four cards, so 0.9 s of entrance after the anchor frame.
void PlayIntro(FeatureScene& s) {
  s.ui->StartRoutine(s.ui->IntroAnimationProc(0));
  s.Run(1.2f);
}

// A player past the whole start flow with all games played, so no tutorial step holds back the
// side buttons. The records are set after the base scene has been built, and a test can still
// change them before it starts the intro.
struct Finished : FeatureScene {
  Finished() {
    AllGamesPlayed();
    app().Usertutorial()._start = true;
    app().Usertutorial().startFlow = START_FLOW_STEP::FINISH;
  }
  // The window flag sits in the event manager singleton, not in the player's records. It is
  // cleared here while the base scene still exists, because derived destructors run first, and so
  // the next case starts with the window closed.
  ~Finished() { EventManager::Instance()->coinBuffWindowOpen = false; }
};

}  // namespace

TEST(LobbyIntro, TheBarsComeFirstThenTheCardsOneAfterAnotherThenTheButtons) {
  Finished s;
  s.app().UserInfo().userWinBox.winboxOn = true;
  // The routine runs up to its first wait inside this call, which is why the objects are already
  // hidden before any step.
  s.ui->StartRoutine(s.ui->IntroAnimationProc(0));
  EXPECT_FALSE(s.Find("Top")->activeSelf()) << "hidden until the anchors are placed";
  EXPECT_FALSE(s.Find(kLucky)->activeSelf());
  EXPECT_FALSE(s.Find("Top/WinBox")->activeSelf());
  s.engine.Step();
  EXPECT_TRUE(s.Find("Top")->activeSelf()) << "back at the end of the anchor frame";
  EXPECT_FLOAT_EQ(AlphaAt(s, "Top"), 0);
  // Nine frames are half of the 0.3 s fade, so the alpha must lie strictly between 0 and 1.
  s.Run(0.15f);
  ASSERT_TRUE(s.Find("Top")->activeSelf());
  const float top = AlphaAt(s, "Top");
  EXPECT_GT(top, 0);
  EXPECT_LT(top, 1) << "the top bar fades in over 0.3 s";
  const std::string grid = "Bottom/Bg/LobbyIcon/GameIconGrid/";
  // First and last are taken from the grid's child order, since that order sets the stagger and
  // need not match a fixed list of names.
  engine::Transform& cards = s.ui->_gameIconGrid->transform();
  ASSERT_GE(cards.childCount(), 2);
  const std::string first = grid + cards.GetChild(0)->gameObject()->name();
  const std::string last = grid + cards.GetChild(cards.childCount() - 1)->gameObject()->name();
  EXPECT_GT(AlphaAt(s, first), AlphaAt(s, last)) << "each card starts 0.1 s after the one before";
  EXPECT_FALSE(s.Find(kLucky)->activeSelf()) << "the side buttons wait for the last card";
  s.Run(1.0f);
  EXPECT_FLOAT_EQ(AlphaAt(s, "Top"), 1);
  EXPECT_FLOAT_EQ(AlphaAt(s, last), 1);
  EXPECT_TRUE(s.Find(kLucky)->activeSelf());
  // The side buttons appear first and their own switch takes further frames, so the idle flag and
  // the streak label are read only after this second.
  s.Run(1.0f);
  EXPECT_TRUE(s.ui->_winBox.idle) << "the win box was switched, not just shown";
  EXPECT_EQ(s.Text("Top/WinBox/Package_btn/Root/dayLabel"), std::to_string(s.app().UserInfo().userWinBox.winningStreak));
}

TEST(LobbyIntro, AtItsEndEachButtonShowsExactlyWhenItsFeatureIsDue) {
  struct Case {
    const char* name;
    // A plain function pointer: the lambdas in the table capture nothing and reach the player's
    // state only through the AppManager argument.
    void (*arrange)(AppManager&);
    const char* path;
    bool shown;
  };
  const Case cases[] = {
      {"coin buff outside its window", [](AppManager&) {}, "Top/LobbyCoinBuff", false},
      {"coin buff in its window", [](AppManager&) { EventManager::Instance()->coinBuffWindowOpen = true; },
       "Top/LobbyCoinBuff", true},
      {"pass not running", [](AppManager&) {}, "Top/PassPackage", false},
      {"pass running",
       [](AppManager& a) {
         a.UserInfo().userPassEvent.state = PASS_STATE::PLAY;
         // The pass needs a settlement date still ahead as well as its PLAY state, so the date is
         // put three days after now.
         a.UserInfo().userPassEvent.settleDate.ticks = AppManager::Now() + 3 * kTicksPerDay;
       },
       "Top/PassPackage", true},
      {"win box off", [](AppManager&) {}, "Top/WinBox", false},
      {"random box not due",
       [](AppManager& a) { a.UserInfo().userRandomBox._nextOpenTick = AppManager::Now() + kTicksPerHour; },
       "Top/Randombox", false},
      {"random box due", [](AppManager& a) { a.UserInfo().userRandomBox._nextOpenTick = -1; }, "Top/Randombox", true},
      {"banners removed", [](AppManager& a) { a.UserItem().hasNoBanner = true; }, "Top/NoAds", false},
      {"new in-app pack bought", [](AppManager& a) { a.UserItem().AddPurchaseItem(179, false); },
       "Top/newInAppPackage", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene for each case, so one arrangement can't leak into the next. The arrangement
    // comes before the intro, which decides on the buttons when it ends.
    Finished s;
    c.arrange(s.app());
    PlayIntro(s);
    EXPECT_EQ(s.Active(c.path), c.shown);
  }
}

// The farm as the main scene holds it, on its ground with the opening flight ("BG_intro").
FarmManager* FarmOnItsGround(FeatureScene& s) {
  // The fixture's farm is destroyed and a step is run before the new one is created, so that two
  // farm managers don't stand in the scene together.
  if (s.farm) engine::Destroy(s.farm->gameObject());
  s.engine.Step();
  engine::GameObject* farm = engine::GameObject::Create("Farm");
  engine::GameObject* ground = engine::Instantiate("Farms/Background", farm);
  if (!ground) return nullptr;
  // Added after the ground hangs under the farm, so the opening flight is already among its
  // children when the component looks for it.
  s.farm = farm->AddComponent<FarmManager>();
  return s.farm;
}

TEST(LobbyIntro, TheFarmIntroHidesTheLobbyAndGivesItBackWithItsIntroOnlyForAPlayerPastTheFirstHelp) {
  for (const bool seenHelp : {true, false}) {
    SCOPED_TRACE(seenHelp ? "first-start help seen" : "new player");
    Finished s;
    s.app().Usertutorial()._start = seenHelp;
    FarmManager* farm = FarmOnItsGround(s);
    ASSERT_NE(farm, nullptr);
    ASSERT_NE(farm->IntroObject(), nullptr);
    bool ended = false;
    // The farm and the flag are passed as parameters, not captured. The lambda object is a
    // temporary that is gone before the coroutine resumes, while parameters are kept in the
    // coroutine's frame; ended lives in the loop body and outlasts the routine.
    farm->StartRoutine([](FarmManager* f, bool& flag) -> engine::Routine {
      co_await f->IntroRoutine();
      flag = true;
    }(farm, ended));
    s.engine.Step();
    s.Run(0.5f);
    EXPECT_FALSE(s.lobby->activeSelf()) << "out of sight during the flight";
    EXPECT_FALSE(ended);
    // The flight lasts 3.6 s; the lobby comes back at its end or not at all.
    int frames = 0;
    // Stops at whichever comes first, the lobby's return or the routine's end, and gives up after
    // 360 frames so that a stuck flight fails instead of hanging.
    while (frames < 6 * 60 && !s.lobby->activeSelf() && !ended) {
      s.engine.Step();
      ++frames;
    }
    // About 31 frames have passed before the count starts. With these 174 that makes 205, a little
    // under the 216 frames of a 3.6 s flight.
    EXPECT_GE(frames, static_cast<int>(2.9f * 60)) << "not before the flight's end";
    if (seenHelp) {
      ASSERT_TRUE(s.lobby->activeSelf());
      EXPECT_FALSE(ended) << "the lobby's intro runs inside the farm's";
      s.engine.Step(3);
      EXPECT_LT(AlphaAt(s, "Top"), 1) << "the top bar fades in with the lobby's intro";
      s.Run(1.2f);
      EXPECT_TRUE(ended);
      EXPECT_TRUE(s.Find("Top")->activeSelf());
      EXPECT_FLOAT_EQ(AlphaAt(s, "Top"), 1);
    } else {
      // For a new player the farm's routine finishes without the lobby's intro, and the lobby is
      // still hidden more than a second later.
      ASSERT_TRUE(ended);
      s.Run(1.2f);
      EXPECT_FALSE(s.lobby->activeSelf()) << "the first-start help brings the lobby back";
    }
    s.engine.Step();
    EXPECT_EQ(farm->IntroObject(), nullptr) << "the flight is gone once played";
  }
}

// The book's second button hides with the side icons and, once shown, opens the book.
TEST(LobbyIntro, TheSecondBookButtonHidesAndOpensTheBook) {
  Finished s;
  const std::string second = "Bottom/Bg/LobbyIcon/PetCollection";
  ASSERT_NE(s.Find(second), nullptr);
  // Switched on first, so that finding it inactive afterwards shows that the intro hid it.
  s.Find(second)->SetActive(true);
  PlayIntro(s);
  EXPECT_FALSE(s.Find(second)->activeSelf());
  s.Find(second)->SetActive(true);
  // Touch is enabled before the click, as the lobby's buttons would otherwise be subject to its
  // touch block.
  s.ui->SetLobbyTouch(true);
  UIButtonEvent::Get(s.Find(second + "/btn"))->OnClick();
  s.Run(0.5f);
  EXPECT_EQ(s.Open("ui_popup_collection"), 1);
}
