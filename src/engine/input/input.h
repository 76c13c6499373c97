#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger or the mouse; positions in screen pixels, origin top left, y down.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// The last ones serve the developer tools (the frame-rate overlay, the test benches).
enum class Key { Back, Space, Enter, F1, F2, F3, F4, D, R, S, Backspace, Comma, O, X, C, Alpha1, Alpha2 };

// This frame's input, fed by the window's events or by a test script.
class Input {
 public:
  static const std::vector<Touch>& touches();
  static int touchCount() { return static_cast<int>(touches().size()); }
  static bool GetKeyDown(Key key);
  static bool backKeyDown() { return GetKeyDown(Key::Back); }
  // Text typed this frame (UTF-8), for the selected text field.
  static const std::string& typedText();

  // Feeding side. Events fed between frames take effect at the next BeginFrame, which runs
  // once per frame before the updates: a touch reads Began for one frame, then Moved or
  // Stationary, Ended (or Canceled) for one frame, and is gone the frame after. A press and
  // release of one finger inside one frame still shows Began first and Ended the frame after.
  static void BeginFrame();
  static void PressTouch(int fingerId, Vector2 position);
  static void MoveTouch(int fingerId, Vector2 position);
  static void ReleaseTouch(int fingerId, Vector2 position);
  static void PressKey(Key key);
  static void TypeText(std::string_view utf8);
  // Every touch ends as Canceled (the window lost focus, the app was paused).
  static void CancelTouches();
  // Forgets every touch, key and pending event (a new engine, a new test).
  static void Reset();
  // The touch with this finger id this frame, or null.
  static const Touch* FindTouch(int fingerId);
};

}  // namespace engine
