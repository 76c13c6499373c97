// UI/Pets: every pet of the pet table drawn by its kind (farm walkers, sea boats and swimmers, sky
// birds, balloons and kites), in a colour of its own; and the pets' models: "FarmUI/ui_pet_<id>"
// for the popups (a "body" child with an idle loop) and "FarmPets/pet_<id>" for the farm (a body
// with its idle and route clips).
#include <cmath>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "families.hpp"

namespace artgen {

namespace {

using json = nlohmann::json;
constexpr double kPi = 3.14159265358979;

void ink(cairo_t* cr, const Rgba& fill, const Rgba& edge, double width) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  setColor(cr, edge);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void eyes(cairo_t* cr, double x, double y, double gap) {
  for (int side = -1; side <= 1; side += 2) {
    circle(cr, x + side * gap, y, 7);
    setColor(cr, hex(0x2A1A10));
    cairo_fill(cr);
    circle(cr, x + side * gap + 2, y - 2, 2.5);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
  }
}

// A four-legged walker: body, legs, head with ears of its kind, a tail.
void walker(cairo_t* cr, int kind, const Rgba& fur, const Rgba& edge) {
  for (int i = 0; i < 4; ++i) {
    roundedRect(cr, 52 + i * 22, 120, 14, 34, 6);
    ink(cr, fur, edge, 3);
  }
  cairo_save(cr);
  cairo_translate(cr, 90, 110);
  cairo_scale(cr, 1.0, 0.62);
  circle(cr, 0, 0, 52);
  cairo_restore(cr);
  ink(cr, fur, edge, 4);
  circle(cr, 140, 96, 6 + kind % 3 * 3);  // tail
  ink(cr, fur, edge, 3);
  const double hx = 52, hy = 72;
  if (kind == 5) {  // long ears
    roundedRect(cr, hx - 22, hy - 62, 16, 50, 8);
    roundedRect(cr, hx + 4, hy - 62, 16, 50, 8);
    ink(cr, fur, edge, 3);
  } else if (kind == 4) {  // horns
    cairo_move_to(cr, hx - 16, hy - 26);
    cairo_line_to(cr, hx - 24, hy - 52);
    cairo_move_to(cr, hx + 16, hy - 26);
    cairo_line_to(cr, hx + 24, hy - 52);
    setColor(cr, edge);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  } else if (kind != 3) {
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, hx + side * 30, hy - 10);
      cairo_line_to(cr, hx + side * (kind == 1 || kind == 7 ? 30 : 36), hy - 46);
      cairo_line_to(cr, hx + side * 8, hy - 30);
      cairo_close_path(cr);
      ink(cr, fur, edge, 3);
    }
  }
  circle(cr, hx, hy, 36);
  ink(cr, fur, edge, 4);
  eyes(cr, hx, hy - 4, 13);
  if (kind == 3) {  // a bill
    cairo_save(cr);
    cairo_translate(cr, hx, hy + 18);
    cairo_scale(cr, 1.0, 0.5);
    circle(cr, 0, 0, 18);
    cairo_restore(cr);
    ink(cr, hex(0xF0A020), edge, 3);
  } else {
    circle(cr, hx, hy + 14, kind == 2 ? 11 : 5);
    ink(cr, kind == 2 ? hex(0xF4A0A8) : hex(0x4A2A18), edge, 2);
  }
}

void boat(cairo_t* cr, const Rgba& hull, const Rgba& edge) {
  cairo_move_to(cr, 20, 116);
  cairo_line_to(cr, 160, 116);
  cairo_line_to(cr, 134, 150);
  cairo_line_to(cr, 44, 150);
  cairo_close_path(cr);
  ink(cr, hull, edge, 4);
  cairo_move_to(cr, 92, 20);
  cairo_line_to(cr, 92, 112);
  cairo_line_to(cr, 150, 104);
  cairo_close_path(cr);
  ink(cr, hex(0xFFFFFF), edge, 4);
  cairo_move_to(cr, 86, 34);
  cairo_line_to(cr, 86, 108);
  cairo_line_to(cr, 40, 104);
  cairo_close_path(cr);
  ink(cr, hex(0xF4F0E0), edge, 3);
}

void water(cairo_t* cr) {
  cairo_move_to(cr, 6, 156);
  for (int i = 0; i < 6; ++i) cairo_curve_to(cr, 20 + i * 28, 146, 28 + i * 28, 166, 34 + i * 28, 156);
  setColor(cr, hex(0x6AB8F0));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

void swimmer(cairo_t* cr, bool seal, const Rgba& c, const Rgba& edge) {
  if (seal) {
    cairo_save(cr);
    cairo_translate(cr, 96, 118);
    cairo_scale(cr, 1.0, 0.55);
    circle(cr, 0, 0, 60);
    cairo_restore(cr);
    ink(cr, c, edge, 4);
    circle(cr, 56, 88, 32);
    ink(cr, c, edge, 4);
    eyes(cr, 56, 84, 11);
    circle(cr, 56, 100, 5);
    ink(cr, hex(0x2A1A10), edge, 1);
  } else {
    circle(cr, 90, 126, 40);
    ink(cr, c, edge, 5);  // the swim ring
    circle(cr, 90, 126, 20);
    setColor(cr, hex(0x6AB8F0));
    cairo_fill(cr);
    circle(cr, 90, 82, 30);
    ink(cr, hex(0xF6C8A0), edge, 4);
    eyes(cr, 90, 80, 11);
  }
}

void flyer(cairo_t* cr, int kind, const Rgba& c, const Rgba& edge) {
  if (kind == 0) {  // a bird
    cairo_save(cr);
    cairo_translate(cr, 90, 96);
    cairo_scale(cr, 1.0, 0.7);
    circle(cr, 0, 0, 48);
    cairo_restore(cr);
    ink(cr, c, edge, 4);
    cairo_move_to(cr, 70, 86);
    cairo_curve_to(cr, 90, 30, 130, 40, 140, 60);
    cairo_curve_to(cr, 120, 80, 110, 96, 96, 100);
    cairo_close_path(cr);
    ink(cr, c, edge, 3);
    eyes(cr, 64, 86, 0.1);
    cairo_move_to(cr, 40, 92);
    cairo_line_to(cr, 20, 98);
    cairo_line_to(cr, 40, 104);
    cairo_close_path(cr);
    ink(cr, hex(0xF0A020), edge, 2);
  } else if (kind == 1) {  // a balloon
    circle(cr, 90, 70, 56);
    ink(cr, c, edge, 4);
    cairo_move_to(cr, 90, 14);
    cairo_curve_to(cr, 60, 50, 60, 100, 90, 126);
    cairo_curve_to(cr, 120, 100, 120, 50, 90, 14);
    ink(cr, hex(0xFFF2C0), edge, 3);
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, 90 + side * 40, 110);
      cairo_line_to(cr, 90 + side * 16, 140);
    }
    setColor(cr, edge);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, 70, 138, 40, 26, 5);
    ink(cr, hex(0xB07840), edge, 3);
  } else {  // a kite
    cairo_move_to(cr, 90, 12);
    cairo_line_to(cr, 146, 70);
    cairo_line_to(cr, 90, 130);
    cairo_line_to(cr, 34, 70);
    cairo_close_path(cr);
    ink(cr, c, edge, 4);
    cairo_move_to(cr, 90, 12);
    cairo_line_to(cr, 90, 130);
    cairo_move_to(cr, 34, 70);
    cairo_line_to(cr, 146, 70);
    setColor(cr, edge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 90, 130);
    for (int i = 0; i < 3; ++i) cairo_curve_to(cr, 70, 140 + i * 10, 110, 146 + i * 10, 90, 156 + i * 8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

// A pet's figure, one recipe per lane and id, the same on every run.
Image petFigure(int id, int lane) {
  static const unsigned kFur[] = {0xC88A50, 0xF4F0EA, 0x4A4A52, 0xE8C070, 0xF0A860, 0xA07850, 0xD0D0D8, 0xE07A3A,
                                  0x6AB46A, 0x6AA8E0, 0xE06A8A, 0x9A7AD0};
  Image img(180, 180);
  cairo_t* cr = img.cr();
  const Rgba c = hex(kFur[(id * 7 + id / 8) % 12]), edge = hex(0x4A3018);
  if (lane == 1) {
    const int kind = id % 3;
    if (kind == 0) boat(cr, c, edge);
    else swimmer(cr, kind == 2, c, edge);
    water(cr);
  } else if (lane == 2) {
    flyer(cr, id % 3, c, edge);
  } else {
    walker(cr, id % 8, c, edge);
  }
  (void)kPi;
  return img;
}

void saveJson(const std::filesystem::path& path, const json& j) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path);
  out << j.dump() << "\n";
}

json readPets(const std::filesystem::path& tables) {
  std::ifstream in(tables / "ExportFarmPets.json");
  return in ? json::parse(in) : json::array();
}

}  // namespace

Atlas makeUiPets(const std::filesystem::path& tables) {
  Atlas atlas("UI/Pets", 2.0);
  for (const auto& row : readPets(tables)) {
    const int id = row["id"].get<int>();
    atlas.add("pet_" + std::to_string(id), petFigure(id, row["type"].get<int>()));
  }
  return atlas;
}

void writePetModels(const std::filesystem::path& root, const std::filesystem::path& tables) {
  for (const auto& row : readPets(tables)) {
    const int id = row["id"].get<int>();
    const std::string sprite = "pet_" + std::to_string(id);
    // The challenge shop's pets keep their committed screen models.
    if (id < 101) {
      json ui = {{"name", "ui_pet_" + std::to_string(id)},
                 {"layer", "UI"},
                 {"components", {{{"type", "UIWidget"}, {"width", 180}, {"height", 180}, {"depth", 14}}}},
                 {"children",
                  {{{"name", "body"},
                    {"layer", "UI"},
                    {"components", {{{"type", "UISprite"}, {"atlas", "UI/Pets"}, {"sprite", sprite}, {"width", 180},
                                     {"height", 180}, {"depth", 15}},
                                    {{"type", "Animation"}, {"playAutomatically", true}, {"wrapMode", "Loop"},
                                     {"clips", {"PetUiIdle"}}}}}}}}};
      saveJson(root / "FarmUI" / ("ui_pet_" + std::to_string(id) + ".json"), ui);
    }
    const int lane = row["type"].get<int>();
    const double size = lane == 0 ? 40 : 56;
    json farm = {{"name", sprite},
                 {"components", {{{"type", "Animation"}, {"playAutomatically", true}, {"wrapMode", "Loop"},
                                  {"clips", {lane == 0 ? "PetWalkRoute" : lane == 1 ? "PetSeaRoute" : "PetSkyRoute",
                                             "PetIdle"}}}}},
                 {"children", {{{"name", "body"},
                                {"position", {0, size * 0.45, 0}},
                                {"components", {{{"type", "SpriteRenderer"}, {"atlas", "UI/Pets"}, {"sprite", sprite},
                                                 {"size", {size, size}}, {"sortingOrder", 7}}}}}}}};
    saveJson(root / "FarmPets" / (sprite + ".json"), farm);
  }
}

}  // namespace artgen
