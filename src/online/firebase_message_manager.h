#pragma once
#include <memory>
#include <string>

#include "foundation/singleton.h"
#include "platform/push.h"

namespace cardstead {

// Push messaging: ties the device's registration to the player's notification option and offers
// two topics. Received messages and new tokens are only noted; the token is not used.
class FirebaseMessageManager : public ComponentSingleton<FirebaseMessageManager> {
 public:
  static constexpr const char* kTopic01 = "/topics/test1";
  static constexpr const char* kTopic02 = "/topics/test2";

  // The push service used from the next FirebaseMessageInit; without one the desktop layer is made.
  void SetPush(std::shared_ptr<platform::IPush> push) { _messaging = std::move(push); }

  void FirebaseMessageInit();
  void SetEnableNotification(bool is_enable);
  void Sub01();
  void Sub02();
  void UnSub();

  // The handlers given to the service; they may run on any thread, so they touch nothing of the game.
  static void OnMessageReceived(const platform::PushMessage& message);
  static void OnTokenReceived(const std::string& token);

  bool _isInit = false;

 protected:
  void Init() override {}
  void OnDestroy() override;

 private:
  platform::IPush& Messaging();
  std::shared_ptr<platform::IPush> _messaging;
};

}  // namespace cardstead
