#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace cardstead {

class CGGameObject;

// The touch in progress on the card table: the first finger or the left mouse button.
struct CGTouch {
  bool pressed = false;
  bool drag = false;
  engine::Vector2 curPos;
  engine::Vector2 startPos;
  engine::Vector2 lastPos;
  float pressTime = 0;
  engine::Ref<CGGameObject> selected;
};

}  // namespace cardstead
