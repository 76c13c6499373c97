// Packs named sprites into one PNG and writes the JSON that describes them.
#pragma once

#include "draw.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

struct NineSlice {
  int left = 0, bottom = 0, right = 0, top = 0;
  bool any() const { return left || bottom || right || top; }
};

struct Sprite {
  std::string name;
  Image image;
  NineSlice border;
  double pivotX = 0.5, pivotY = 0.5;  // 0..1 from the sprite's left and bottom edge
  int x = 0, y = 0;                    // placement in the atlas, set by pack()
};

class Atlas {
 public:
  // resourcePath is relative to the output root, e.g. "Cards/Card1001".
  Atlas(std::string resourcePath, double pixelsPerUnit);
  void add(std::string name, Image image, NineSlice border = {}, double pivotX = 0.5,
           double pivotY = 0.5);
  // Packs, then writes <root>/<resourcePath>.png and .json.
  void write(const std::filesystem::path& root);

  const std::string& resourcePath() const { return path_; }
  const std::vector<Sprite>& sprites() const { return sprites_; }
  const Sprite* find(const std::string& name) const;

 private:
  void pack(int& width, int& height);
  std::string path_;
  double pixelsPerUnit_;
  std::vector<Sprite> sprites_;
};

}  // namespace artgen
