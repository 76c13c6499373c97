#pragma once
#include <string>

#include "foundation/singleton.h"

namespace cardstead {

// The games-service sign-in. Only the signed-in id the mailbox asks for is here until sign-in is
// built; until then nobody is signed in.
class SocialManager : public SingletonBase<SocialManager> {
 public:
  const std::string& UserID() const { return userId; }
  std::string userId;

 protected:
  void OnInit() override {}
};

// The social-network sign-in; the same least body as SocialManager.
class FacebookManager : public SingletonBase<FacebookManager> {
 public:
  std::string userId;

 protected:
  void OnInit() override {}
};

}  // namespace cardstead
