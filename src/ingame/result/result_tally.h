#pragma once
#include <cmath>
#include <cstdint>

namespace cardstead {

// The count-up of one result row into a total, advanced frame by frame. Amounts of 5 and more take
// one second; smaller ones end on their first frame (the speed rule's 1 / (A div 5) has no bound
// there, so it is not computed).
struct ResultTally {
  int32_t amount = 0;
  int32_t added = 0;  // what the total held before this row
  float p = 0.0f;
  float soundTimer = 0.1f;
  bool done = false;

  ResultTally(int32_t a, int32_t alreadyAdded) : amount(a < 0 ? 0 : a), added(alreadyAdded) {}

  struct Frame {
    int32_t shown = 0;       // the row's label
    int32_t totalShown = 0;  // the total's label
    bool sound = false;      // play the row's tick this frame
  };

  float Speed() const { return amount / 5 == 0 ? INFINITY : 1.0f; }

  // One frame; a skip or an amount of 0 ends at once.
  Frame Step(float dt, bool skip) {
    Frame f;
    if (done || skip || amount <= 0 || p >= 1.0f) return End();
    const float speed = Speed();
    p = std::isinf(speed) ? 1.0f : p + dt * speed;
    const float c = p < 0 ? 0.0f : p > 1 ? 1.0f : p;
    f.shown = static_cast<int32_t>(std::ceil(static_cast<double>(c) * amount));
    f.totalShown = f.shown + added;
    soundTimer += dt;
    if (soundTimer >= 0.1f) {
      f.sound = true;
      soundTimer = 0.0f;
    }
    if (p >= 1.0f) done = true;
    return f;
  }

  Frame End() {
    done = true;
    return {amount, amount + added, false};
  }
};

}  // namespace cardstead
