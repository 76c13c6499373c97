// The challenge's result side: a frame of the won deal's popup while it counts, last week's reward
// popup's set-up with its payment and save, and the share card's 1024 x 1024 capture headless.
#include <benchmark/benchmark.h>

#include "app/app_manager.h"
#include "challenge/challenge_services.h"
#include "challenge/popups/ui_popup_challenge_result.h"
#include "challenge/popups/ui_popup_challenge_reward.h"
#include "challenge/popups/ui_popup_challenge_share.h"
#include "challenge/screen/ui_challenge.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/ui/ui_root.h"
#include "foundation/data_manager.h"
#include "foundation/screen_capture.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

using namespace cardstead;

namespace {

// Builds the app around a temporary folder. dir must stay declared before engine, which takes its
// path on construction and is destroyed first. screen stays null when the template can't be made.
struct Scene {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* root = nullptr;
  UIChallenge* screen = nullptr;
  Scene() {
    root = engine::GameObject::Create("UIPopupRoot");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(1080, 1920);
    AppManager::Instance();
    DataManager::Instance()->LoadData();
    InstallChallengeServices();
    // Seeded before the round is laid out, so whatever Init draws from engine::Random is the same
    // in each run.
    engine::Random::InitState(3);
    UserChallenge& c = AppManager::Instance()->UserChallenge();
    c.firstData.Init();
    c.isTutorialStart = c.isTutorialClear = true;
    engine::GameObject* made = engine::Instantiate("Challenge/UIChallenge", root);
    screen = made ? made->GetComponent<UIChallenge>() : nullptr;
  }
  UserChallenge& record() { return AppManager::Instance()->UserChallenge(); }
};

// The popup shown after the board's answer: the sequence runs its counts.
UIPopupChallengeResult* OpenCounting(Scene& s) {
  // Removes the popup of the previous call, since the frame benchmark opens a new one again and
  // again.
  UIPopupBase::Clear();
  CChallengeGameData& game = s.record().firstData.groupList[0].gameList[0];
  // Every call reuses this first game, so its reward flag and points are put back before the popup
  // is given them.
  game.isGetReward = false;
  game.rewardPoint = 60;
  auto* popup = dynamic_cast<UIPopupChallengeResult*>(UIPopupBase::Push(std::string("ui_popup_challenge_result")));
  if (!popup) return nullptr;
  popup->_stageData = game;
  popup->_challengeData = &s.record().firstData;
  // The record stands at rank 900 of 1000 while the entry passed below carries No 40, so the old
  // and new standings differ widely.
  s.record().firstData.myRank = 900;
  s.record().firstData.totalUserCount = 1000;
  UserRankBoard entry;
  entry.UserID = "player";
  entry.No = 40;
  entry.Count1 = 1;
  // The answer is handed over directly, so the counts start without waiting for a board. The
  // popup's data must be in place by now.
  popup->ScoreUpdateSuccessProc(1000, entry);
  s.engine.Step(150);  // into the points count
  return popup;
}

void BM_ResultFrameDuringCounts(benchmark::State& state) {
  Scene s;
  UIPopupChallengeResult* popup = OpenCounting(s);
  if (!popup) return state.SkipWithError("no result popup template");
  int frame = 0;
  for (auto _ : state) {
    // The counts come to an end, so the popup is reopened every 120th iteration with the clock
    // stopped. OpenCounting already runs 150 frames, so the timed ones lie roughly between frames
    // 150 and 270 of a showing.
    if (++frame % 120 == 0) {
      state.PauseTiming();
      popup = OpenCounting(s);
      state.ResumeTiming();
    }
    s.engine.Step();
  }
}
BENCHMARK(BM_ResultFrameDuringCounts)->Unit(benchmark::kMicrosecond);

void BM_RewardInitWithSave(benchmark::State& state) {
  Scene s;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Clearing the last popup and pushing the next are left out of the time; only Init is
    // measured.
    UIPopupBase::Clear();
    auto* popup = dynamic_cast<UIPopupChallengeReward*>(UIPopupBase::Push(std::string("ui_popup_challenge_reward")));
    if (!popup) return state.SkipWithError("no reward popup template");
    // The last argument goes up by one each iteration (1, 2, 3), so Init never gets the same data
    // twice.
    const CChallengeRewardData week(3, 1, 420, 250, 50, 1000, 900, "B1", ++round);
    state.ResumeTiming();
    popup->Init(week);
  }
}
BENCHMARK(BM_RewardInitWithSave)->Unit(benchmark::kMicrosecond);

void BM_ShareCardCapture(benchmark::State& state) {
  Scene s;
  // Instantiated straight under the root and not pushed as a popup, so Init is called by hand
  // below.
  auto source = engine::Instantiate("UIPopup/ui_popup_challenge_share", s.root);
  auto* card = source ? source->GetComponent<UIPopupChallengeShare>() : nullptr;
  if (!card) return state.SkipWithError("no share card template");
  card->Init();
  source->transform().SetPosition({-999, -999, -999});
  for (auto _ : state) {
    // picture is local to the loop body, so releasing the captured image counts towards the time
    // as well.
    auto picture = CaptureCameras({card->renderCam.get()}, UIPopupChallengeShare::kSize, UIPopupChallengeShare::kSize);
    benchmark::DoNotOptimize(picture.get());
  }
}
BENCHMARK(BM_ShareCardCapture)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
