/*
 * Stands up a whole challenge screen for a test and drives it by engine frames instead of real
 * time. The constructor freezes the clock, builds the UI root, loads tables and texts, installs
 * the services and only then instantiates the screen. A test goes on to change the user's record
 * or move the frozen clock, steps the engine and reads the labels. Clock and popups are shared
 * beyond the scene, so the destructor clears the popups and releases the clock.
 */
#pragma once
#include <string>

#include "app/app_manager.h"
#include "challenge/challenge_services.h"
#include "challenge/screen/challenge_weekly_group.h"
#include "challenge/screen/ui_challenge.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/foundation_tables.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

namespace challenge_test {

// 2026-12-23, a Wednesday, at 03:00 UTC: noon on the UTC+9 clock.
inline int64_t WednesdayUtc() { return cardstead::CivilToTicks(2026, 12, 23, 3, 0, 0); }

// The challenge screen of the main scene on a phone-sized root over a started hub with its tables
// and English texts, with a fresh round laid out and the clock held on a Wednesday.
struct ScreenScene {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* root = nullptr;
  cardstead::UIChallenge* screen = nullptr;

  explicit ScreenScene(int64_t utc = WednesdayUtc()) {
    cardstead::Clock::FreezeUtcForTests(utc);
    cardstead::UIPopupBase::Clear();
    root = engine::GameObject::Create("UIPopupRoot");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(1080, 1920);
    cardstead::AppManager::Instance();
    if (auto* data = cardstead::DataManager::Instance()) data->LoadData();
    if (auto text = engine::Resources::current()->LoadText("JsonData/ExportGameText"))
      cardstead::FoundationTables::GameText().Load(text->text);
    cardstead::FoundationTables::GameText().SetLanguageCode(static_cast<int>(cardstead::AppLanguage::ENG));
    cardstead::InstallChallengeServices();
    // Seeded before the round is initialised, so whatever that step draws from this generator
    // repeats from run to run.
    engine::Random::InitState(7);
    record().firstData.Init();
    record().currentDataIndex = 0;
    record().isTutorialStart = record().isTutorialClear = true;
    engine::GameObject* made = engine::Instantiate("Challenge/UIChallenge", root);
    screen = made ? made->GetComponent<cardstead::UIChallenge>() : nullptr;
    if (screen) cardstead::UIChallenge::Instance();
  }
  ~ScreenScene() {
    cardstead::UIPopupBase::Clear();
    cardstead::Clock::FreezeUtcForTests(std::nullopt);
  }

  cardstead::AppManager& app() { return *cardstead::AppManager::Instance(); }
  cardstead::UserChallenge& record() { return app().UserChallenge(); }
  cardstead::CChallengeData& round() { return record().firstData; }
  cardstead::CChallengeWeeklyGroup& group() { return *screen->weeklyGroup; }
  // Sixty steps make one second, and the added half rounds to the nearest step: 0.4 seconds is 24
  // steps. The frozen clock does not move with them.
  void Run(float seconds) { engine.Step(static_cast<int>(seconds * 60 + 0.5f)); }
  // The path is relative to the screen. A missing object or label gives a marker text holding the
  // path, so a failed comparison names what was not found.
  std::string Text(const std::string& path) {
    engine::Transform* t = screen->transform().Find(path);
    auto* label = t ? t->gameObject()->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->text() : "<no label at " + path + ">";
  }
  // Opens without the slide and waits for the rows to settle.
  void Open() {
    screen->OpenChallenge(false, false, std::nullopt);
    Run(0.1f);
  }
};

}  // namespace challenge_test
