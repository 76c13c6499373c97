// UI/Pets: every pet of the pet table drawn by its kind (farm walkers, sea boats and swimmers, sky
// birds, balloons and kites), in a colour of its own; and the pets' models: "FarmUI/ui_pet_<id>"
// for the popups (a "body" child with an idle loop) and "FarmPets/pet_<id>" for the farm (a body
// with its idle loop; the place it walks on runs the route).
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "families.hpp"

namespace artgen {

namespace {

using json = nlohmann::json;

struct P2 {
  double x, y;
};

// The steps every figure repeats: a shape filled and outlined, an oval, a closed outline, a line.
void ink(cairo_t* cr, const Rgba& fill, const Rgba& edge, double width) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  setColor(cr, edge);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void oval(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1.0, ry / rx);
  circle(cr, 0, 0, rx);
  cairo_restore(cr);
}

void shape(cairo_t* cr, std::initializer_list<P2> pts) {
  bool first = true;
  for (const P2& p : pts) {
    first ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
    first = false;
  }
  cairo_close_path(cr);
}

void lines(cairo_t* cr, std::initializer_list<std::pair<P2, P2>> segments, const Rgba& edge, double width) {
  for (const auto& [a, b] : segments) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
  }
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

// A four-legged walker of its kind (dog, cat, pig, duck, goat, rabbit, hedgehog, fox): body,
// legs, head with the kind's ears, horns or bill, a tail.
void walker(cairo_t* cr, int kind, const Rgba& fur, const Rgba& edge) {
  for (int i = 0; i < 4; ++i) {
    roundedRect(cr, 52 + i * 22, 120, 14, 34, 6);
    ink(cr, fur, edge, 3);
  }
  oval(cr, 90, 110, 52, 52 * 0.62);
  ink(cr, fur, edge, 4);
  if (kind == 6) {  // spines
    for (int i = 0; i < 7; ++i) {
      const double x = 60 + i * 12;
      shape(cr, {{x - 7, 96}, {x, 70.0 - (i % 2) * 6}, {x + 7, 96}});
      ink(cr, hex(0x6A4A30), edge, 2);
    }
  }
  circle(cr, 140, 96, 6 + kind % 3 * 3);  // tail
  ink(cr, kind == 7 ? hex(0xFFFFFF) : fur, edge, 3);
  const double hx = 52, hy = 72;
  if (kind == 5) {  // long ears
    roundedRect(cr, hx - 22, hy - 62, 16, 50, 8);
    roundedRect(cr, hx + 4, hy - 62, 16, 50, 8);
    ink(cr, fur, edge, 3);
  } else if (kind == 4) {  // horns
    lines(cr, {{{hx - 16, hy - 26}, {hx - 24, hy - 52}}, {{hx + 16, hy - 26}, {hx + 24, hy - 52}}}, edge, 6);
  } else if (kind != 3) {
    for (int side = -1; side <= 1; side += 2) {
      const double tip = kind == 1 || kind == 7 ? 30 : 36;
      shape(cr, {{hx + side * 30, hy - 10}, {hx + side * tip, hy - 46}, {hx + side * 8, hy - 30}});
      ink(cr, fur, edge, 3);
    }
  }
  circle(cr, hx, hy, 36);
  ink(cr, fur, edge, 4);
  eyes(cr, hx, hy - 4, 13);
  if (kind == 3) {  // a bill
    oval(cr, hx, hy + 18, 18, 9);
    ink(cr, hex(0xF0A020), edge, 3);
  } else {
    circle(cr, hx, hy + 14, kind == 2 ? 11 : 5);
    ink(cr, kind == 2 ? hex(0xF4A0A8) : hex(0x4A2A18), edge, 2);
  }
}

void boat(cairo_t* cr, const Rgba& hull, const Rgba& edge) {
  shape(cr, {{20, 116}, {160, 116}, {134, 150}, {44, 150}});
  ink(cr, hull, edge, 4);
  shape(cr, {{92, 20}, {92, 112}, {150, 104}});
  ink(cr, hex(0xFFFFFF), edge, 4);
  shape(cr, {{86, 34}, {86, 108}, {40, 104}});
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
    oval(cr, 96, 118, 60, 33);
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
    oval(cr, 90, 96, 48, 48 * 0.7);
    ink(cr, c, edge, 4);
    cairo_move_to(cr, 70, 86);
    cairo_curve_to(cr, 90, 30, 130, 40, 140, 60);
    cairo_curve_to(cr, 120, 80, 110, 96, 96, 100);
    cairo_close_path(cr);
    ink(cr, c, edge, 3);
    eyes(cr, 64, 86, 0.1);
    shape(cr, {{40, 92}, {20, 98}, {40, 104}});
    ink(cr, hex(0xF0A020), edge, 2);
  } else if (kind == 1) {  // a balloon
    circle(cr, 90, 70, 56);
    ink(cr, c, edge, 4);
    cairo_move_to(cr, 90, 14);
    cairo_curve_to(cr, 60, 50, 60, 100, 90, 126);
    cairo_curve_to(cr, 120, 100, 120, 50, 90, 14);
    ink(cr, hex(0xFFF2C0), edge, 3);
    lines(cr, {{{50, 110}, {74, 140}}, {{130, 110}, {106, 140}}}, edge, 3);
    roundedRect(cr, 70, 138, 40, 26, 5);
    ink(cr, hex(0xB07840), edge, 3);
  } else {  // a kite
    shape(cr, {{90, 12}, {146, 70}, {90, 130}, {34, 70}});
    ink(cr, c, edge, 4);
    lines(cr, {{{90, 12}, {90, 130}}, {{34, 70}, {146, 70}}}, edge, 2);
    cairo_move_to(cr, 90, 130);
    for (int i = 0; i < 3; ++i) cairo_curve_to(cr, 70, 140 + i * 10, 110, 146 + i * 10, 90, 156 + i * 8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

// The kinds and coats the pet table names (tools/templates/pet_tables.py keeps the same rule):
// farm pets by id in eight kinds, the voiced pets as their voices; the coat by id, never the same
// kind and coat twice.
int petFarmKind(int id) {
  switch (id) {
    case 1: return 0;  // the dog
    case 3: return 1;  // the cat
    case 8: return 3;  // the duck
    default: return id % 8;
  }
}
int petCoat(int id) { return (id * 7 + id / 8 + id / 32) % 12; }

// A pet's figure, one recipe per lane and id, the same on every run.
Image petFigure(int id, int lane) {
  static const unsigned kFur[] = {0xC88A50, 0xF4F0EA, 0x4A4A52, 0xE8C070, 0xF0A860, 0xA07850, 0xD0D0D8, 0xE07A3A,
                                  0x6AB46A, 0x6AA8E0, 0xE06A8A, 0x9A7AD0};
  Image img(180, 180);
  cairo_t* cr = img.cr();
  const Rgba c = hex(kFur[petCoat(id)]), edge = hex(0x4A3018);
  if (lane == 1) {
    const int kind = id % 3;
    if (kind == 0) boat(cr, c, edge);
    else swimmer(cr, kind == 2, c, edge);
    water(cr);
  } else if (lane == 2) {
    flyer(cr, id % 3, c, edge);
  } else {
    walker(cr, petFarmKind(id), c, edge);
  }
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
    // The place's route moves the holder; the model only bobs.
    const int lane = row["type"].get<int>();
    const double size = lane == 0 ? 40 : 56;
    json farm = {{"name", sprite},
                 {"components", {{{"type", "Animation"}, {"playAutomatically", true}, {"wrapMode", "Loop"},
                                  {"clips", {"PetIdle"}}}}},
                 {"children", {{{"name", "body"},
                                {"position", {0, size * 0.45, 0}},
                                {"components", {{{"type", "SpriteRenderer"}, {"atlas", "UI/Pets"}, {"sprite", sprite},
                                                 {"drawMode", "Sliced"}, {"size", {size, size}}, {"sortingOrder", 7}}}}}}}};
    saveJson(root / "FarmPets" / (sprite + ".json"), farm);
  }
}

}  // namespace artgen
