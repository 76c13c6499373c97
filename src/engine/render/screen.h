#pragma once

namespace engine {

// The size in pixels of what is drawn this frame; the render system keeps it current.
// Before any device exists it is the portrait design size.
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
};

}  // namespace engine
