// The remote configuration's decoders: the input as a "Config" reply body applied by the client,
// and as one server-sent stream event (first line the event name, the rest its data).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/app_manager.h"
#include "engine/core/engine.h"
#include "fuzz_support.h"
#include "online/firebase_database_manager.h"
#include "platform/realtime_database.h"

namespace {
std::unique_ptr<engine::Engine> running;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::QuietLog();
  fuzz_support::UseShippedSettings();
  engine::EngineOptions options;
  options.headless = true;
  options.resourceRoots = {CARDSTEAD_FUZZ_DATA};
  running = std::make_unique<engine::Engine>(std::move(options));
  std::atexit([] { running.reset(); });
  cardstead::AppManager::Instance();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  auto* remote = cardstead::FirebaseDatabaseManager::Instance();
  remote->_getConfigData = false;
  const platform::DatabaseRead read = platform::DesktopRealtimeDatabase::DecodeRead(input);
  remote->OnConfigData(read);
  FUZZ_CHECK(remote->_getConfigData || read.faulted);
  running->Step(1.0f / 60.0f);  // the queued saves run

  const size_t newline = input.find('\n');
  platform::DesktopRealtimeDatabase db({});
  db.ListenChildren("Config/AOS", [](const std::string&, const platform::DatabaseJson&) {});
  db.ApplyEvent(input.substr(0, newline), newline == std::string::npos ? "" : input.substr(newline + 1));
  return 0;
}
