#include "platform/notifications.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"

namespace platform {
namespace {

void Replace(std::vector<LocalNotification>& list, const LocalNotification& n) {
  std::erase_if(list, [&](const LocalNotification& o) { return o.id == n.id; });
  list.push_back(n);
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
  std::ifstream in(file_);
  if (!in) return out;
  // A damaged file only loses the schedule, which the app rebuilds on its next pause.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_array()) {
    engine::Log::Warning("local notifications: unreadable schedule " + file_.string() + " ignored");
    return out;
  }
  for (const auto& e : j) {
    if (!e.is_object()) continue;
    LocalNotification n;
    n.id = e.value("id", 0);
    n.fireTime = e.value("fireTime", int64_t{0});
    n.title = e.value("title", std::string());
    n.text = e.value("text", std::string());
    Replace(out, n);
  }
  return out;
}

void DesktopNotifications::Write(const std::vector<LocalNotification>& list) {
  memory_ = list;
  loaded_ = true;
  if (file_.empty()) return;
  nlohmann::json j = nlohmann::json::array();
  for (const auto& n : list) j.push_back({{"id", n.id}, {"fireTime", n.fireTime}, {"title", n.title}, {"text", n.text}});
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  const std::filesystem::path tmp = file_.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << j.dump(2);
    out.flush();
    if (!out) {
      engine::Log::Warning("local notifications: cannot write " + tmp.string());
      return;
    }
  }
  std::filesystem::rename(tmp, file_, ec);
  if (ec) engine::Log::Warning("local notifications: cannot replace " + file_.string() + ": " + ec.message());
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
