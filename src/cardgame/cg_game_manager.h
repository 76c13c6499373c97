#pragma once
#include "foundation/singleton.h"

namespace cardstead {

// The card-game manager. Only what the app hub asks of it is here until the card engine is built.
class CGGameManager : public SingletonBase<CGGameManager> {
 public:
  // Shows the banner ad when asked and the wallet holds no no-banner entitlement, hides it
  // otherwise. No ads service exists yet, so the decision is only kept.
  void SwitchBanner(bool value);
  bool isBannerOn = false;

 protected:
  void OnInit() override {}
};

}  // namespace cardstead
