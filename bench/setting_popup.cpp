// The settings popup: opening it with its four tabs to its first frame, and a statistics refresh.
#include <benchmark/benchmark.h>

#include "lobby/setting/setting_fixture.h"
#include "lobby/setting/ui_tab_control_statistics.h"

namespace {

using namespace cardstead;

// The scene is shared by all passes, but the popup is new in each. Closing it and stepping once
// more happen off the clock, so what a close leaves for the next frame isn't charged to the next
// opening.
void BM_OpenSettingPopupToFirstFrame(benchmark::State& state) {
  setting_test::SettingScene s;
  for (auto _ : state) {
    auto* popup = PushAppPopup<UIPopupSetting>("ui_popup_setting");
    s.engine.Step();
    benchmark::DoNotOptimize(popup->tabControlList.size());
    state.PauseTiming();
    UIPopupBase::Pop(popup);
    s.engine.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenSettingPopupToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_StatisticsRefresh(benchmark::State& state) {
  setting_test::SettingScene s;
  // Set before the popup opens, so the tab is built with the flag already in place.
  s.app().Usertutorial()._statistics = true;
  UIPopupSetting* popup = s.Open(UIPopupSetting::TabMenu::Statistics);
  auto* tab = dynamic_cast<UIPopupSetting::UITabControlStatistics*>(popup->TabControl(UIPopupSetting::TabMenu::Statistics));
  // Fills the open tab's view directly, with no engine step between, so neither opening nor
  // drawing is in the time.
  for (auto _ : state) tab->view.Fill(s.app());
}
BENCHMARK(BM_StatisticsRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
