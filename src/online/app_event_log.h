#pragma once
#include <cstdint>

#include "foundation/singleton.h"

namespace cardstead {

// The attribution events the app sends by kind. Least body until the attribution service is
// built: only the kind the returned-items offer sends is listed, and sends are counted.
enum class APP_EVENT : int32_t { ADS_ITEM_RETURN = 36 };

class AppEventLog : public ComponentSingleton<AppEventLog> {
 public:
  void SendEvent(APP_EVENT app_event) {
    lastEvent = app_event;
    ++sent;
  }
  APP_EVENT lastEvent = APP_EVENT::ADS_ITEM_RETURN;
  int sent = 0;

 protected:
  void Init() override {}
};

}  // namespace cardstead
