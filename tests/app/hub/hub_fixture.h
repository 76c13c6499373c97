#pragma once
#include <memory>

#include "app/app_manager.h"
#include "support/test_engine.h"

namespace hub_test {

// A headless engine on its own data folder with the hub started; Restart() simulates closing the
// app and starting it again on the same folder.
class HubFixture {
 public:
  HubFixture() {
    cardstead::AppManager::Seams().Reset();
    Restart();
  }
  ~HubFixture() { cardstead::AppManager::Seams().Reset(); }

  void Restart() {
    engine_.reset();
    engine_ = std::make_unique<testing_support::TestEngine>(dir.path());
    cardstead::AppManager::Instance();  // as the intro scene does at boot
  }
  cardstead::AppManager& app() { return *cardstead::AppManager::Instance(); }
  testing_support::TestEngine& engine() { return *engine_; }

  testing_support::TempDir dir;

 private:
  std::unique_ptr<testing_support::TestEngine> engine_;
};

}  // namespace hub_test
