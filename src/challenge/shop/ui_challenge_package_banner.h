#pragma once
#include <functional>

#include "challenge/screen/challenge_weekly_item.h"

namespace cardstead {

// The limited challenge package's row in the week's group view. least body until the challenge
// shop is built: a row with its background; it never completes by itself, and `Complete` (the
// offer taken or run out) calls the view back.
class UIChallengePackageBanner : public CChallengeWeeklyItem {
 public:
  std::function<void()> onComplete;
  void Complete() {
    if (onComplete) onComplete();
  }
};

}  // namespace cardstead
