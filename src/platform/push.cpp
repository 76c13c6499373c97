#include "platform/push.h"

#include <random>

#include "platform/events_log.h"

namespace platform {
namespace {
constexpr std::string_view kPushSink = "push";
}  // namespace

void DesktopPush::SetTokenRegistrationOnInitEnabled(bool enabled) {
  autoInit_ = enabled;
  EventsLog::Shared().Write(kPushSink, "auto_init", {{"enabled", enabled}});
  if (!enabled || !token_.empty()) return;
  static constexpr char kHex[] = "0123456789abcdef";
  token_ = "desktop-";
  // Its own source, so a token never moves the game's seeded random sequence.
  std::random_device device;
  for (int i = 0; i < 32; ++i) token_ += kHex[device() % 16];
  EventsLog::Shared().Write(kPushSink, "token_received");
  if (onToken_) onToken_(token_);
}

void DesktopPush::DeleteToken() {
  token_.clear();
  EventsLog::Shared().Write(kPushSink, "delete_token");
}

void DesktopPush::Subscribe(const std::string& topic) {
  EventsLog::Shared().Write(kPushSink, "subscribe", {{"topic", topic}});
}

void DesktopPush::Unsubscribe(const std::string& topic) {
  EventsLog::Shared().Write(kPushSink, "unsubscribe", {{"topic", topic}});
}

void DesktopPush::Deliver(const PushMessage& message) {
  EventsLog::Shared().Write(kPushSink, "message_received", {{"from", message.from}});
  if (onMessage_) onMessage_(message);
}

}  // namespace platform
