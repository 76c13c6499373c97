#pragma once
#include "foundation/records_challenge.h"
#include "ui/ui_base.h"

namespace cardstead {

// The week's mission strip on the challenge screen. least body until it is built: it keeps the
// round it was given and shows nothing of it.
class UIChallengeWeeklyMission : public UIBase {
 public:
  void SetData(CChallengeData* data) { round = data; }
  CChallengeData* round = nullptr;
};

}  // namespace cardstead
