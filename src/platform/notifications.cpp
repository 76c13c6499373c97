#include "platform/notifications.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/json_util.h"
#include "engine/core/log.h"
#include "engine/core/own_file.h"

namespace platform {
namespace {

void Replace(std::vector<LocalNotification>& list, const LocalNotification& n) {
  std::erase_if(list, [&](const LocalNotification& o) { return o.id == n.id; });
  list.push_back(n);
}

// One stored entry; none when a field is present with the wrong type or out of range. Missing
// fields keep their defaults.
std::optional<LocalNotification> ReadEntry(const nlohmann::json& e) {
  if (!e.is_object()) return std::nullopt;
  LocalNotification n;
  if (auto it = e.find("id"); it != e.end()) {
    if (!it->is_number_integer()) return std::nullopt;
    const bool fits = it->is_number_unsigned() ? it->get<uint64_t>() <= uint64_t(INT32_MAX)
                                               : it->get<int64_t>() >= INT32_MIN && it->get<int64_t>() <= INT32_MAX;
    if (!fits) return std::nullopt;
    n.id = static_cast<int32_t>(it->get<int64_t>());
  }
  if (auto it = e.find("fireTime"); it != e.end()) {
    if (!it->is_number_integer() || (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(INT64_MAX)))
      return std::nullopt;
    n.fireTime = it->get<int64_t>();
  }
  for (auto [key, field] : {std::pair{"title", &n.title}, std::pair{"text", &n.text}}) {
    auto it = e.find(key);
    if (it == e.end()) continue;
    if (!it->is_string()) return std::nullopt;
    *field = it->get<std::string>();
  }
  return n;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path file, ProcessRunner runner, bool canShow)
    : file_(std::move(file)), runner_(std::move(runner)), canShow_(canShow) {}

std::vector<LocalNotification> DesktopNotifications::Pending() const {
  if (file_.empty() || loaded_) return memory_;
  memory_ = Read();
  loaded_ = true;
  return memory_;
}

std::vector<LocalNotification> DesktopNotifications::Read() const {
  std::vector<LocalNotification> out;
  const engine::OwnFileRead read = engine::ReadOwnFile(file_);
  if (read.status == engine::OwnFileRead::Absent) return out;
  if (read.status == engine::OwnFileRead::Unreadable) {
    engine::Log::Warning("local notifications: " + file_.string() + " cannot be read (" + read.reason + "); ignored");
    return out;
  }
  // A damaged file only loses the schedule, which the app rebuilds on its next pause.
  const nlohmann::json j = engine::ParseJson(read.text);
  if (!j.is_array()) {
    engine::Log::Warning("local notifications: unreadable schedule " + file_.string() + " ignored");
    return out;
  }
  size_t skipped = 0;
  for (const auto& e : j) {
    if (auto n = ReadEntry(e))
      Replace(out, *n);
    else
      ++skipped;
  }
  if (skipped)
    engine::Log::Warning("local notifications: " + std::to_string(skipped) + " unreadable entr" +
                         (skipped == 1 ? "y" : "ies") + " in " + file_.string() + " skipped");
  return out;
}

bool DesktopNotifications::Write(const std::vector<LocalNotification>& list) {
  memory_ = list;
  loaded_ = true;
  if (file_.empty()) return true;
  nlohmann::json j = nlohmann::json::array();
  for (const auto& n : list) j.push_back({{"id", n.id}, {"fireTime", n.fireTime}, {"title", n.title}, {"text", n.text}});
  const std::optional<std::string> text = engine::DumpUtf8(j, 2);
  if (!text) {
    engine::Log::Warning("local notifications: a title or text is not UTF-8; " + file_.string() + " not written");
    return false;
  }
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  if (std::string why; !engine::OwnFileWritable(file_, &why)) {
    engine::Log::Warning("local notifications: " + file_.string() + " is not replaced (" + why + ")");
    return false;
  }
  const std::filesystem::path tmp = file_.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << *text;
    out.flush();
    if (!out) {
      engine::Log::Warning("local notifications: cannot write " + tmp.string());
      out.close();
      // A part-written schedule must not stay beside the real one.
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::filesystem::rename(tmp, file_, ec);
  if (ec) {
    engine::Log::Warning("local notifications: cannot replace " + file_.string() + ": " + ec.message());
    std::error_code ignored;
    std::filesystem::remove(tmp, ignored);
  }
  return !ec;
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
  auto list = Pending();
  Replace(list, notification);
  Write(list);
}

void DesktopNotifications::CancelAll() { Write({}); }

void DesktopNotifications::DeliverDue(int64_t nowTicks) {
  if (loaded_ && std::none_of(memory_.begin(), memory_.end(),
                              [&](const LocalNotification& n) { return n.fireTime <= nowTicks; }))
    return;
  auto list = Pending();
  auto due = std::stable_partition(list.begin(), list.end(),
                                   [&](const LocalNotification& n) { return n.fireTime > nowTicks; });
  if (due == list.end()) return;
  for (auto it = due; it != list.end(); ++it) {
    if (!canShow_ || !runner_) continue;
    // Separate arguments: the texts never reach a shell; "--" ends the options.
    runner_({"notify-send", "--app-name=Cardstead", "--", it->title, it->text});
  }
  list.erase(due, list.end());
  Write(list);
}

void FakeNotifications::Schedule(const LocalNotification& notification) { Replace(pending, notification); }

void FakeNotifications::DeliverDue(int64_t nowTicks) {
  auto due = std::stable_partition(pending.begin(), pending.end(),
                                   [&](const LocalNotification& n) { return n.fireTime > nowTicks; });
  shown.insert(shown.end(), due, pending.end());
  pending.erase(due, pending.end());
}

}  // namespace platform
