// The item shop's package pictures ("shop_pkg_{id}" in UI/Icons): each package drawn from what it
// holds, as its rows in ExportShopPackage list them: the table's felt, the card back and front,
// then a heap of stars, moons or coins and the items in front.
#include "contact_sheet.hpp"
#include "families.hpp"
#include "look_family.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace artgen {

namespace {

constexpr int kPkg = 320;  // 160 units at the icons' scale

enum Kind { kCoin = 1, kStar = 2, kMoon = 3, kTable = 8, kFront = 9, kBack = 10, kHint = 21, kUndo = 22, kMagic = 23 };

struct Contents {
  std::map<int, int> amounts;  // kind: summed amount
  int table = 0, front = 0, back = 0;
};

nlohmann::json readTable(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("no table " + file.string());
  return nlohmann::json::parse(in);
}

const Atlas* atlasAt(const std::vector<Atlas>& atlases, const std::string& path) {
  for (const auto& a : atlases)
    if (a.resourcePath() == path) return &a;
  return nullptr;
}

const Sprite* spriteAt(const std::vector<Atlas>& atlases, const std::string& path, const std::string& name) {
  const Atlas* a = atlasAt(atlases, path);
  return a ? a->find(name) : nullptr;
}

// `sprite` centred at (cx, cy), `size` pixels wide, turned by `turn`.
void place(cairo_t* cr, const Sprite& sprite, double cx, double cy, double size, double turn = 0) {
  const double scale = size / sprite.image.width();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  blit(cr, sprite, -sprite.image.width() * scale / 2, -sprite.image.height() * scale / 2, scale);
  cairo_restore(cr);
}

void shadowCard(cairo_t* cr, double cx, double cy, double w, double h, double turn) {
  cairo_save(cr);
  cairo_translate(cr, cx + 4, cy + 6);
  cairo_rotate(cr, turn);
  roundedRect(cr, -w / 2, -h / 2, w, h, 10);
  setColor(cr, hex(0x000000, 0.22));
  cairo_fill(cr);
  cairo_restore(cr);
}

Image packagePicture(const std::vector<Atlas>& atlases, int id, const Contents& c) {
  Image img(kPkg, kPkg);
  cairo_t* cr = img.cr();
  // A glow of the package's own hue behind everything.
  const double hue = std::fmod(id * 0.137 + 0.08, 1.0);
  cairo_pattern_t* glow = cairo_pattern_create_radial(kPkg / 2.0, kPkg / 2.0, 10, kPkg / 2.0, kPkg / 2.0, kPkg / 2.0);
  const Rgba in = hsv(hue, 0.35, 1.0, 0.9), out = hsv(hue, 0.5, 0.95, 0.0);
  cairo_pattern_add_color_stop_rgba(glow, 0, in.r, in.g, in.b, in.a);
  cairo_pattern_add_color_stop_rgba(glow, 1, out.r, out.g, out.b, out.a);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);

  // Designs the art lacks (a look not drawn in this build) are left out rather than shown blank.
  const std::string f = std::to_string(c.front);
  const Sprite* felt = c.table ? spriteAt(atlases, "Tables/Table_" + std::to_string(c.table), std::to_string(c.table) + "_pattern") : nullptr;
  const Sprite* back = c.back ? spriteAt(atlases, "Cards/CardBack", std::to_string(c.back)) : nullptr;
  const Sprite* face = c.front ? spriteAt(atlases, "Cards/Card" + f, f + "_S_1") : nullptr;
  const Sprite* blank = c.front ? spriteAt(atlases, "Cards/Card" + f, f + "_front") : nullptr;
  const bool designs = felt || back || face;
  if (felt) {
    cairo_save(cr);
    cairo_translate(cr, 112, 120);
    cairo_rotate(cr, -0.18);
    roundedRect(cr, -90, -70, 180, 140, 22);
    cairo_clip_preserve(cr);
    cairo_set_source_surface(cr, felt->image.surface(), -90, -70);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_fill_preserve(cr);
    cairo_reset_clip(cr);
    setColor(cr, hex(0xFFFFFF, 0.7));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  if (back) {
    shadowCard(cr, 182, 112, 96, 130, 0.12);
    place(cr, *back, 182, 112, 96, 0.12);
  }
  if (face) {
    const double x = back ? 222 : 190, turn = back ? 0.3 : 0.16;
    shadowCard(cr, x, 130, 96, 130, turn);
    if (blank) place(cr, *blank, x, 130, 96, turn);
    // A layer a little smaller than the card keeps its proportion.
    place(cr, *face, x, 130, 96 * face->image.width() / double(kCardW), turn);
  }

  // The heap: what the package gives most of, in front of the designs or alone in the middle; coins
  // beside stars or moons.
  const Atlas* icons = atlasAt(atlases, "UI/Icons");
  auto icon = [&](const std::string& name) { return icons ? icons->find(name) : nullptr; };
  auto amount = [&](int kind) {
    auto it = c.amounts.find(kind);
    return it == c.amounts.end() ? 0 : it->second;
  };
  const int stars = amount(kStar), moons = amount(kMoon), coins = amount(kCoin);
  std::string heap;
  if (stars > 0) heap = "star" + std::to_string(stars < 500 ? 2 : stars < 1000 ? 3 : stars < 2000 ? 4 : 5);
  else if (moons > 0) heap = "moon4";
  else if (coins > 0) heap = "icon_coin";
  if (const Sprite* s = heap.empty() ? nullptr : icon(heap)) {
    if (designs) place(cr, *s, 96, 232, 130);
    else place(cr, *s, 168, 138, 180);
  }
  if (coins > 0 && heap != "icon_coin")
    if (const Sprite* coin = icon("icon_coin")) place(cr, *coin, designs ? 40 : 72, designs ? 270 : 226, designs ? 64 : 96);

  // The items in a row along the bottom right.
  int n = 0;
  for (const auto& [kind, name] : {std::pair{kHint, "item_hint"}, std::pair{kUndo, "item_undo"}, std::pair{kMagic, "item_magic"}})
    if (c.amounts.count(kind))
      if (const Sprite* s = icon(name)) place(cr, *s, 196 + 44 * n++, 270, 74);
  return img;
}

}  // namespace

void addShopPackagePictures(std::vector<Atlas>& atlases, const std::filesystem::path& tables) {
  // A tables folder holding only the farm's (the farm art's own runs) draws no packages.
  if (!std::filesystem::exists(tables / "ExportShopItem.json") || !std::filesystem::exists(tables / "ExportShopPackage.json")) {
    std::cerr << "artgen: no shop tables in " << tables.string() << "; package pictures left out\n";
    return;
  }
  const nlohmann::json items = readTable(tables / "ExportShopItem.json");
  const nlohmann::json rows = readTable(tables / "ExportShopPackage.json");
  std::map<int, Contents> byItem;
  for (const auto& r : rows) {
    Contents& c = byItem[r.value("sid", 0)];
    const int type = r.value("type", 0), val = r.value("val", 0);
    if (type == kTable) c.table = val;
    else if (type == kFront) c.front = val;
    else if (type == kBack) c.back = val;
    else c.amounts[type] += val;
  }
  std::vector<std::pair<std::string, Image>> pictures;
  for (const auto& item : items) {
    const std::string name = item.value("res_spr", "");
    if (name.rfind("shop_pkg_", 0) != 0) continue;
    const int id = item.value("id", 0);
    pictures.emplace_back(name, packagePicture(atlases, id, byItem[id]));
  }
  // Drawn first, added after: the sprites drawn from must not move while they are read.
  for (auto& a : atlases)
    if (a.resourcePath() == "UI/Icons")
      for (auto& [name, image] : pictures) a.add(name, std::move(image));
}

}  // namespace artgen
