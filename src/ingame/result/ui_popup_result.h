#pragma once
#include "cardgame/data/cg_record_data.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The result popup of a won deal. Least body until the result popup is built: it keeps what the
// win hand-off gives it.
class UIPopupResult : public UIPopupBase {
 public:
  void Init(const CGRecordData& playData, bool isChanceMode, bool isTutorial) {
    record = playData;
    chanceMode = isChanceMode;
    tutorial = isTutorial;
    ++initCount;
  }
  CGRecordData record;
  bool chanceMode = false;
  bool tutorial = false;
  int initCount = 0;
};

}  // namespace cardstead
