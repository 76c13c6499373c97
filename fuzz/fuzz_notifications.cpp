// The local-notification store: its schedule file read back, then a notification scheduled with
// texts from the input written over it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "platform/notifications.h"

namespace fs = std::filesystem;
using platform::DesktopNotifications;
using platform::LocalNotification;

namespace {

// In memory where the machine has it: the store writes the file on every run.
fs::path File() {
  std::error_code ec;
  static const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  static const fs::path file =
      base / ("cardstead-fuzz-notifications-" + std::to_string(::getpid())) / "local_notifications.json";
  return file;
}

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool IsUtf8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::QuietLog();
  std::error_code ec;
  fs::create_directories(File().parent_path(), ec);
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(File().parent_path(), ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::ofstream(File(), std::ios::binary | std::ios::trunc) << input;

  DesktopNotifications store(File(), nullptr, false);
  const auto pending = store.Pending();
  FUZZ_CHECK(Slurp(File()) == input);  // reading never writes

  const LocalNotification added{static_cast<int32_t>(size), static_cast<int64_t>(size) * 1000,
                                input.substr(0, size / 2), input.substr(size / 2)};
  store.Schedule(added);
  const auto scheduled = store.Pending();
  FUZZ_CHECK(!scheduled.empty() && scheduled.back() == added);
  if (IsUtf8(added.title) && IsUtf8(added.text)) {
    // Written whole: a fresh store reads what this one holds.
    FUZZ_CHECK(DesktopNotifications(File(), nullptr, false).Pending() == scheduled);
  } else {
    FUZZ_CHECK(Slurp(File()) == input);  // text that is not UTF-8 leaves the file as it was
  }
  (void)pending;
  return 0;
}
