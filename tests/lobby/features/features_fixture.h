#pragma once
#include <string>

#include "engine/core/prefs.h"
#include "farm/farm_manager.h"
#include "foundation/date_time.h"
#include "lobby/lobby_fixture.h"
#include "ui/ui_popup_base.h"

namespace features_test {

// The lobby scene on a clock frozen at a Wednesday noon, with the farm's stand-in recording what
// the lobby asks of it.
struct FeatureScene : lobby_test::LobbyScene {
  FeatureScene() : LobbyScene(false) {
    cardstead::Clock::FreezeUtcForTests(Noon());
    engine::Prefs::SetInt("NewPassStart", 0);
    engine::Prefs::SetInt("OpenQuinnAlbum", 0);
    Build();
    farm = cardstead::FarmManager::Instance();
  }
  ~FeatureScene() { cardstead::Clock::FreezeUtcForTests(std::nullopt); }
  static int64_t Noon() { return cardstead::CivilToTicks(2026, 12, 30, 12); }
  static void SetClock(int64_t utcTicks) { cardstead::Clock::FreezeUtcForTests(utcTicks); }

  cardstead::UIPopupBase* Popup(const std::string& name) { return cardstead::UIPopupBase::GetPopupTagName(name); }
  int Open(const std::string& name) {
    int n = 0;
    for (int i = 0; i < cardstead::UIPopupBase::PopupCount(); ++i)
      if (auto* p = cardstead::UIPopupBase::CurrentPopupIndex(i); p && p->PopupTag() == name) ++n;
    return n;
  }
  // Answers the popup and lets its close run.
  void Answer(const std::string& name, cardstead::UIPopupMsg msg, int param = 0) {
    Run(0.6f);
    if (auto* p = Popup(name)) p->OnMessageParam(msg, param, {});
    Run(0.6f);
  }
  void AllGamesPlayed() {
    auto& t = app().Usertutorial();
    t._kGamePlay = t._sGamePlay = t._pGamePlay = t._fGamePlay = true;
  }
  bool Active(const std::string& path) {
    engine::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
  }

  cardstead::FarmManager* farm = nullptr;
};

}  // namespace features_test
