#pragma once

#include "foundation/singleton.h"

namespace cardstead {

// The consent step. Least body until consent is built: the desktop's consent status is "not
// required", so ads may be requested; the consent work fills the status from its layer.
class GDPR : public ComponentSingleton<GDPR> {
 public:
  // least body until consent is built: consent obtained or not required.
  bool CanRequestAds() const { return canRequestAds; }
  bool canRequestAds = true;

 protected:
  void Init() override {}
};

}  // namespace cardstead
