#pragma once
#include <memory>
#include <string>
#include <vector>

#include "challenge_screen_kit.h"
#include "foundation/crypt_util.h"
#include "foundation/game_settings.h"
#include "foundation/test_settings.h"
#include "online/network_manager.h"
#include "support/loopback_peer.h"
#include "ui/ui_popup_progress.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_device.h"
#include <cstdlib>

namespace challenge_test {

// A loopback game server and the game settings that point at it.
struct PeerSettings {
  cardstead::GameSettings saved = cardstead::GameSettings::Current();
  testing_support::TempDir peerDir;
  std::unique_ptr<testing_support::LoopbackPeer> peer;
  cardstead::GameSettings pointed;
  PeerSettings() {
    cardstead::GameSettings s = ShippedSettings();
    peer = std::make_unique<testing_support::LoopbackPeer>(
        testing_support::LoopbackPeer::Keys{s.AppKey, cardstead::CryptUtil::GetMD5HashString("Cloverdale").substr(0, 16),
                                            s.ApiDefaultKey, s.ApiDefaultIV},
        peerDir.path());
    s.TrustedCaFile = peer->certificate().certFile.string();
    s.GameServerUrl = peer->url();
    s.NetworkAlwaysReachable = true;
    pointed = s;
  }
  ~PeerSettings() { cardstead::GameSettings::SetCurrent(saved); }
};

// The challenge screen of a player on board "B1" in round 5 against the peer.
struct PeerScreen : PeerSettings, ScreenScene {
  static constexpr int kRound = 5;
  // The engine sets its own settings as it starts, so the peer's go in after it.
  PeerScreen() {
    cardstead::GameSettings::SetCurrent(pointed);
    peer->SetRound(kRound, 0, 0);
    app().UserSystem().syncID = "player-1";
    record().myBoardId = "B1";
    record().gameRound = kRound;
    record().userId = "player-1";
  }
  int Saves() { return static_cast<int>(app().UserInfo().sid); }
  bool Until(const std::function<bool()>& done) { return testing_support::StepUntil(engine, done); }
  // The top popup that is not the progress overlay.
  static cardstead::UIPopupBase* Top() {
    for (int i = cardstead::UIPopupBase::PopupCount() - 1; i >= 0; --i)
      if (auto* p = cardstead::UIPopupBase::CurrentPopupIndex(i); p && !dynamic_cast<cardstead::UIPopupProgress*>(p))
        return p;
    return nullptr;
  }
  static std::string TopTag() { return Top() ? Top()->PopupTag() : ""; }
};

// With CARDSTEAD_KEEP_SHOTS=DIR, the phone-sized frame as it stands, saved as DIR/name, to look at.
inline void KeepShot(const std::string& name) {
  const char* keep = std::getenv("CARDSTEAD_KEEP_SHOTS");
  if (!keep) return;
  auto target = engine::RenderDevice::CreateHeadless(1080, 1920);
  if (!target) return;
  engine::DrawList list;
  engine::UIRoot::CollectAll(list, 1080, 1920);
  list.Sort();
  target->Present(list, engine::Color::black());
  target->SavePNG(std::string(keep) + "/" + name);
}

}  // namespace challenge_test
