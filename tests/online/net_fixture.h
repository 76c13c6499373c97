#pragma once
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/game_object.h"
#include "foundation/game_settings.h"
#include "foundation/test_settings.h"
#include "online/protocol/api_message_handler.h"
#include "support/loopback_peer.h"
#include "support/test_engine.h"

namespace net_test {

using ::ShippedSettings;

// A headless engine with the shipped settings, and clients made on demand.
struct NetFixture {
  testing_support::TempDir dir;
  std::unique_ptr<testing_support::TestEngine> engine = std::make_unique<testing_support::TestEngine>(dir.path());
  cardstead::GameSettings saved = cardstead::GameSettings::Current();

  NetFixture() { cardstead::GameSettings::SetCurrent(ShippedSettings()); }
  ~NetFixture() {
    engine.reset();
    cardstead::GameSettings::SetCurrent(saved);
  }

  // Trusts `peer`'s certificate from now on.
  void Trust(const testing_support::LoopbackPeer& peer) {
    cardstead::GameSettings s = cardstead::GameSettings::Current();
    s.TrustedCaFile = peer.certificate().certFile.string();
    cardstead::GameSettings::SetCurrent(s);
  }

  cardstead::ApiMessageHandler* NewClient(const std::string& url) {
    auto* client = engine::GameObject::Create("client")->AddComponent<cardstead::ApiMessageHandler>();
    client->SetAppKey(cardstead::STORE_TYPE::GOOGLE, "Cloverdale", cardstead::GameSettings::Current().AppKey);
    client->SetAppVersion("2.9.1");
    client->ApiServerUrl = url.empty() ? url : url + "/Protocol.aspx";
    client->Init();
    return client;
  }

  static testing_support::LoopbackPeer::Keys PeerKeys() {
    const cardstead::GameSettings& s = cardstead::GameSettings::Current();
    return {s.AppKey, cardstead::Encryptor::GetMD5HashString("Cloverdale").substr(0, 16), s.ApiDefaultKey,
            s.ApiDefaultIV};
  }

  bool Until(const std::function<bool()>& done, int maxMillis = 10000) {
    return testing_support::StepUntil(*engine, done, maxMillis);
  }
};

}  // namespace net_test
