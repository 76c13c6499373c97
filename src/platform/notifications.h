#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/process_runner.h"

namespace platform {

// One scheduled local notification; `fireTime` is in local ticks (100 ns since 0001-01-01).
struct LocalNotification {
  int32_t id = 0;
  int64_t fireTime = 0;
  std::string title;
  std::string text;
  bool operator==(const LocalNotification&) const = default;
};

// The device's local-notification facility: one channel, explicit ids.
class INotifications {
 public:
  virtual ~INotifications() = default;
  virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                               int importance) = 0;
  // A notification with the same id replaces the earlier one.
  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void CancelAll() = 0;
  virtual std::vector<LocalNotification> Pending() const = 0;
  // Shows every notification due at `nowTicks` and forgets it.
  virtual void DeliverDue(int64_t nowTicks) = 0;
};

// Desktop: the schedule is kept in a JSON file so it outlives the run; due notifications are
// shown through notify-send when the command exists. With no file (no data folder) the schedule
// is kept in memory only. The file is read once; this object is its only writer.
class DesktopNotifications : public INotifications {
 public:
  explicit DesktopNotifications(std::filesystem::path file, ProcessRunner runner = SpawnDetached,
                                bool canShow = CommandExists("notify-send"));
  void RegisterChannel(const std::string&, const std::string&, const std::string&, int) override {}
  void Schedule(const LocalNotification& notification) override;
  void CancelAll() override;
  std::vector<LocalNotification> Pending() const override;
  void DeliverDue(int64_t nowTicks) override;

 private:
  // An entry of the wrong shape is skipped with a warning; the rest of the file still counts.
  std::vector<LocalNotification> Read() const;
  // Keeps `list` in memory and writes it; false when the file was not replaced.
  bool Write(const std::vector<LocalNotification>& list);
  std::filesystem::path file_;
  mutable std::vector<LocalNotification> memory_;
  mutable bool loaded_ = false;
  ProcessRunner runner_;
  bool canShow_;
};

// Tests: keeps everything in memory and remembers what was shown.
class FakeNotifications : public INotifications {
 public:
  void RegisterChannel(const std::string& id, const std::string&, const std::string&, int) override {
    channels.push_back(id);
  }
  void Schedule(const LocalNotification& notification) override;
  void CancelAll() override {
    pending.clear();
    ++cancelAllCount;
  }
  std::vector<LocalNotification> Pending() const override { return pending; }
  void DeliverDue(int64_t nowTicks) override;

  std::vector<std::string> channels;
  std::vector<LocalNotification> pending;
  std::vector<LocalNotification> shown;
  int cancelAllCount = 0;
};

}  // namespace platform
