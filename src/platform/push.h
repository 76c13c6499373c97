#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

// One push message as the service hands it over.
struct PushMessage {
  std::string from;
  std::string title;
  std::string body;
  std::map<std::string, std::string> data;
};

// Push messaging: the device's registration token, topics, and the events of received messages
// and new tokens. The handlers may run on any thread.
class IPush {
 public:
  using MessageReceived = std::function<void(const PushMessage&)>;
  using TokenReceived = std::function<void(const std::string& token)>;

  virtual ~IPush() = default;
  // An empty handler removes the one set before.
  virtual void SetMessageReceived(MessageReceived handler) = 0;
  virtual void SetTokenReceived(TokenReceived handler) = 0;
  // Whether the service registers a token by itself at start.
  virtual bool TokenRegistrationOnInitEnabled() const = 0;
  virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
  virtual void DeleteToken() = 0;
  virtual void Subscribe(const std::string& topic) = 0;
  virtual void Unsubscribe(const std::string& topic) = 0;
};

// Desktop: nothing reaches the device; every call becomes a line of the events log (sink "push").
// Switching automatic registration on makes a token when there is none and reports it; the token
// itself is never written to the log.
class DesktopPush : public IPush {
 public:
  void SetMessageReceived(MessageReceived handler) override { onMessage_ = std::move(handler); }
  void SetTokenReceived(TokenReceived handler) override { onToken_ = std::move(handler); }
  bool TokenRegistrationOnInitEnabled() const override { return autoInit_; }
  void SetTokenRegistrationOnInitEnabled(bool enabled) override;
  void DeleteToken() override;
  void Subscribe(const std::string& topic) override;
  void Unsubscribe(const std::string& topic) override;
  // A message arriving, as the service would hand it over (scripts and tests).
  void Deliver(const PushMessage& message);
  bool HasToken() const { return !token_.empty(); }

 private:
  bool autoInit_ = true;
  std::string token_;
  MessageReceived onMessage_;
  TokenReceived onToken_;
};

// Tests: remembers every call in order ("auto_init:1", "delete_token", "subscribe:/topics/x").
class FakePush : public IPush {
 public:
  void SetMessageReceived(MessageReceived handler) override { onMessage = std::move(handler); }
  void SetTokenReceived(TokenReceived handler) override { onToken = std::move(handler); }
  bool TokenRegistrationOnInitEnabled() const override { return autoInit; }
  void SetTokenRegistrationOnInitEnabled(bool enabled) override {
    autoInit = enabled;
    calls.push_back(std::string("auto_init:") + (enabled ? "1" : "0"));
  }
  void DeleteToken() override { calls.push_back("delete_token"); }
  void Subscribe(const std::string& topic) override { calls.push_back("subscribe:" + topic); }
  void Unsubscribe(const std::string& topic) override { calls.push_back("unsubscribe:" + topic); }

  bool autoInit = true;
  MessageReceived onMessage;
  TokenReceived onToken;
  std::vector<std::string> calls;
};

}  // namespace platform
