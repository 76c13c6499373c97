#pragma once
#include <functional>
#include <string>

#include "foundation/singleton.h"

namespace cardstead {

// The games-service sign-in. Only the signed-in id the mailbox asks for is here until sign-in is
// built; until then nobody is signed in.
class SocialManager : public SingletonBase<SocialManager> {
 public:
  const std::string& UserID() const { return userId; }
  std::string userId;

  // least body until sign-in is built: the requests are counted, none answers.
  void InitSocialManager() { ++initSocialManagerCount; }
  void SignIn(std::function<void(bool)> /*action*/, bool silent) { ++signInCount; lastSignInSilent = silent; }
  void AppleSignIn(std::function<void(bool)> /*action*/, bool silent) { ++appleSignInCount; lastSignInSilent = silent; }
  int initSocialManagerCount = 0, signInCount = 0, appleSignInCount = 0;
  bool lastSignInSilent = false;

 protected:
  void OnInit() override {}
};

// The social-network sign-in; the same least body as SocialManager.
class FacebookManager : public SingletonBase<FacebookManager> {
 public:
  std::string userId;

  // least body until sign-in is built: a start reports itself finished at once, as the desktop
  // has no SDK to wait for; `answersInit` false stands for an SDK that never reports.
  void FacebookManagerInit() {
    ++initCount;
    if (answersInit) _isInit = true;
  }
  void SetFacebookLDU() { ++lduCount; }
  bool _isInit = false;
  bool answersInit = true;
  int initCount = 0, lduCount = 0;

 protected:
  void OnInit() override {}
};

}  // namespace cardstead
