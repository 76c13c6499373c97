/*
 * Collects named images, lays them out in rows on one sheet, and writes that sheet as a PNG with a
 * JSON index beside it. Writing runs the packing first, because the copying and the JSON both read
 * the positions that packing stores in the sprites. Placement goes by height, while drawing and
 * the JSON follow the order in which sprites were added.
 */
#include "atlas.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <stdexcept>

namespace artgen {

namespace {
constexpr int kPadding = 2;     // transparent gap between sprites against filtering bleed
constexpr int kMaxWidth = 2048; // keeps every atlas within common phone texture limits
}  // namespace

Atlas::Atlas(std::string resourcePath, double pixelsPerUnit)
    : path_(std::move(resourcePath)), pixelsPerUnit_(pixelsPerUnit) {}

void Atlas::add(std::string name, Image image, NineSlice border, double pivotX, double pivotY) {
  if (find(name)) throw std::logic_error("duplicate sprite " + name + " in " + path_);
  sprites_.push_back(Sprite{std::move(name), std::move(image), border, pivotX, pivotY});
}

// The pointer refers into sprites_, so a later add() may invalidate it when the vector grows.
const Sprite* Atlas::find(const std::string& name) const {
  for (const auto& s : sprites_)
    if (s.name == name) return &s;
  return nullptr;
}

void Atlas::pack(int& width, int& height) {
  // Shelf packing, tallest first; ties keep insertion order so the layout never varies.
  std::vector<size_t> order(sprites_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return sprites_[a].image.height() > sprites_[b].image.height();
  });
  int x = kPadding, y = kPadding, shelf = 0;
  width = 0;
  for (size_t i : order) {
    Sprite& s = sprites_[i];
    // Checked before wrapping, so a sprite moved to a fresh shelf is sure to fit: 2044 pixels is
    // the widest allowed.
    if (s.image.width() + 2 * kPadding > kMaxWidth)
      throw std::logic_error("sprite " + s.name + " too wide for an atlas");
    // With widths 1000, 1000 and 100, x goes 2, 1004, 2006; the third would end at 2108 with its
    // padding, so it opens a new shelf.
    if (x + s.image.width() + kPadding > kMaxWidth) {
      x = kPadding;
      y += shelf + kPadding;
      shelf = 0;
    }
    s.x = x;
    s.y = y;
    x += s.image.width() + kPadding;
    shelf = std::max(shelf, s.image.height());
    width = std::max(width, x);
  }
  height = y + shelf + kPadding;
  // Rounds up to a multiple of 4, so 2006 becomes 2008; 2048 is one already, so the cap still
  // holds.
  width = (width + 3) / 4 * 4;
  height = (height + 3) / 4 * 4;
}

void Atlas::write(const std::filesystem::path& root) {
  int w = 0, h = 0;
  pack(w, h);
  Image sheet(w, h);
  cairo_set_operator(sheet.cr(), CAIRO_OPERATOR_SOURCE);
  for (const auto& s : sprites_) {
    cairo_set_source_surface(sheet.cr(), s.image.surface(), s.x, s.y);
    // The rectangle confines the copy: under the SOURCE operator, a full paint would also replace
    // earlier sprites with the transparency around this image.
    cairo_rectangle(sheet.cr(), s.x, s.y, s.image.width(), s.image.height());
    cairo_fill(sheet.cr());
  }
  cairo_surface_flush(sheet.surface());

  const std::filesystem::path base = root / path_;
  std::filesystem::create_directories(base.parent_path());
  const std::string pngName = base.filename().string() + ".png";
  const std::filesystem::path pngPath = base.parent_path() / pngName;
  if (cairo_surface_write_to_png(sheet.surface(), pngPath.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + pngPath.string());

  nlohmann::ordered_json j;
  j["image"] = pngName;
  j["width"] = w;
  j["height"] = h;
  j["pixelsPerUnit"] = pixelsPerUnit_;
  // Starting as an object makes an atlas without sprites give {} instead of null.
  nlohmann::ordered_json list = nlohmann::ordered_json::object();
  for (const auto& s : sprites_) {
    nlohmann::ordered_json e;
    e["x"] = s.x;
    e["y"] = s.y;
    e["w"] = s.image.width();
    e["h"] = s.image.height();
    e["pivot"] = {s.pivotX, s.pivotY};
    if (s.border.any()) e["border"] = {s.border.left, s.border.bottom, s.border.right, s.border.top};
    list[s.name] = e;
  }
  j["sprites"] = list;
  std::ofstream out(base.parent_path() / (base.filename().string() + ".json"), std::ios::binary);
  out << j.dump(1) << '\n';
  if (!out) throw std::runtime_error("cannot write the JSON of " + path_);
}

}  // namespace artgen
