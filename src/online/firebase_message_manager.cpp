/*
 * Connects the push service to the player's notification option and forwards topic changes to it.
 * FirebaseMessageInit has to run first, as the topic calls do nothing until it has set its flag.
 * The service is made on first use unless one was handed in.
 */
#include "online/firebase_message_manager.h"

#include "app/app_manager.h"
#include "engine/core/log.h"

namespace cardstead {

platform::IPush& FirebaseMessageManager::Messaging() {
  if (!_messaging) _messaging = std::make_shared<platform::DesktopPush>();
  return *_messaging;
}

void FirebaseMessageManager::FirebaseMessageInit() {
  if (_isInit) return;
  AppManager* hub = AppManager::Instance();
  SetEnableNotification(hub && hub->UserOption().isLocalNotiOn);
  Messaging().SetMessageReceived(&FirebaseMessageManager::OnMessageReceived);
  Messaging().SetTokenReceived(&FirebaseMessageManager::OnTokenReceived);
  engine::Log::Info("push messaging: initialised");
  _isInit = true;
}

void FirebaseMessageManager::SetEnableNotification(bool is_enable) {
  platform::IPush& push = Messaging();
  // The old setting is read before it is overwritten below: a token is deleted only when
  // registration goes from on to off, not on a repeated off.
  if (!is_enable && push.TokenRegistrationOnInitEnabled()) push.DeleteToken();
  push.SetTokenRegistrationOnInitEnabled(is_enable);
}

void FirebaseMessageManager::Sub01() {
  if (_isInit) Messaging().Subscribe(kTopic01);
}

void FirebaseMessageManager::Sub02() {
  if (_isInit) Messaging().Subscribe(kTopic02);
}

void FirebaseMessageManager::UnSub() {
  if (!_isInit) return;
  Messaging().Unsubscribe(kTopic01);
  Messaging().Unsubscribe(kTopic02);
}

void FirebaseMessageManager::OnMessageReceived(const platform::PushMessage& /*message*/) {}

void FirebaseMessageManager::OnTokenReceived(const std::string& /*token*/) {
  engine::Log::Info("push messaging: a registration token arrived");
}

void FirebaseMessageManager::OnDestroy() {
  // Tests the pointer rather than calling Messaging(), which would create a service just to clear
  // its handlers.
  if (_messaging) {
    _messaging->SetMessageReceived(nullptr);
    _messaging->SetTokenReceived(nullptr);
  }
}

}  // namespace cardstead
