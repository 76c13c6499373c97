#pragma once
#include <functional>

#include "foundation/singleton.h"

namespace cardstead {

// The consent step. Least body until consent is built: no consent form is needed here, so the
// step ends at once, unless `holdCallBack` keeps it pending until EndCheck.
class GDPR : public ComponentSingleton<GDPR> {
 public:
  void GDPRCheckStart(std::function<void()> callback) {
    ++checkStartCount;
    LoadCallBack = std::move(callback);
    if (!holdCallBack) EndCheck();
  }
  void EndCheck() {
    auto callback = std::move(LoadCallBack);
    LoadCallBack = nullptr;
    if (callback) callback();
  }
  std::function<void()> LoadCallBack;
  bool holdCallBack = false;
  int checkStartCount = 0;

 protected:
  void Init() override {}
};

}  // namespace cardstead
