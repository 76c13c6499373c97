/*
 * Gives online tests a headless engine, swapped game settings and clients that talk to a loopback
 * peer. The current settings are process-wide, so both structs save them first, install the
 * shipped ones, and put the saved ones back when destroyed. Peer keys are read from the current
 * settings, so a peer is built only after that swap.
 */
#pragma once
#include <gtest/gtest.h>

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
  // Declared after dir, so the path exists when the engine starts and outlives it.
  std::unique_ptr<testing_support::TestEngine> engine = std::make_unique<testing_support::TestEngine>(dir.path());
  cardstead::GameSettings saved = cardstead::GameSettings::Current();

  NetFixture() { cardstead::GameSettings::SetCurrent(ShippedSettings()); }
  ~NetFixture() {
    // The engine goes down while the test's settings are still current; only then are the saved
    // ones restored.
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
    // The second entry is the first 16 characters of the MD5 string of the application name, which
    // must be the name NewClient passes to SetAppKey.
    return {s.AppKey, cardstead::Encryptor::GetMD5HashString("Cloverdale").substr(0, 16), s.ApiDefaultKey,
            s.ApiDefaultIV};
  }

  bool Until(const std::function<bool()>& done, int maxMillis = 10000) {
    return testing_support::StepUntil(*engine, done, maxMillis);
  }
};

// The shipped settings pointed at a loopback game server, laid over the settings resource as the
// run's own settings file, with `more` fields beside; made before the hub starts, which reads
// them.
struct PeerSettings {
  cardstead::GameSettings saved = cardstead::GameSettings::Current();
  testing_support::TempDir certDir;
  std::unique_ptr<testing_support::LoopbackPeer> peer;
  explicit PeerSettings(nlohmann::json more = nlohmann::json::object()) {
    cardstead::GameSettings::SetCurrent(ShippedSettings());
    peer = std::make_unique<testing_support::LoopbackPeer>(NetFixture::PeerKeys(), certDir.path());
    more["GameServerUrl"] = peer->url();
    more["TrustedCaFile"] = peer->certificate().certFile.string();
    Override(more.dump());
  }
  ~PeerSettings() {
    // An empty object overrides no field. certDir is still alive here, since members are destroyed
    // after this body.
    Override("{}");
    cardstead::GameSettings::SetCurrent(saved);
  }
  void Override(const std::string& json) {
    const auto file = certDir.path() / "settings.json";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed on.
    std::ofstream(file) << json;
    // A fatal assertion returns from its function without a value, which a constructor or
    // destructor does not allow, hence this separate void method.
    ASSERT_TRUE(cardstead::GameSettings::SetOverrideFile(file.string()));
  }
};

}  // namespace net_test
