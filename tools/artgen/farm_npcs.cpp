// The farm's NPCs: who stands by which building, their figures, and the speech and emoji bubbles
// they raise over the map.
#include "farm_npcs.hpp"

#include "farm.hpp"

#include "farm_recipes.hpp"

#include <cmath>
#include <functional>
#include <map>

namespace artgen::farm {

namespace {

// Villagers by the buildings they work at, a few pets by their homes.
const std::map<int, std::vector<Villager>>& cast() {
  static const std::map<int, std::vector<Villager>> all = {
      {2, {{"bob", false, 0.82}}},      // farmhouse
      {4, {{"billy", false, 0.85}}},    // well
      {5, {{"pet_chicken", true, 0.2}}},  // coop
      {6, {{"steve", false, 0.8}}},     // barn
      {10, {{"lotte", false, 0.78}}},   // greenhouse
      {17, {{"giana", false, 0.8}}},    // bakery
      {18, {{"frank", false, 0.8}}},    // dairy
      {31, {{"pet_duck", true, 0.25}}},  // duck house
      {33, {{"pet_rabbit", true, 0.75}}},  // rabbit hutch
      {35, {{"timber", false, 0.8}}},   // workshop
      {36, {{"donald", false, 0.8}}},   // smithy
      {57, {{"quinn", false, 0.8}}},    // post office
      {70, {{"james", false, 0.8}}},    // café
      {71, {{"yuri", false, 0.8}}},     // library
      {10001, {{"pet_dog", true, 0.8}}},  // dog house
  };
  return all;
}

Canvas::Result drawPet(const std::string& name) {
  Canvas c(16, 16, 22, 6, hashName(name));
  Animal kind = Animal::Dog;
  double s = 11;
  if (name == "pet_chicken") kind = Animal::Chicken, s = 7;
  if (name == "pet_duck") kind = Animal::Duck, s = 7;
  if (name == "pet_rabbit") kind = Animal::Rabbit, s = 7;
  animal(c, 0, 0, kind, s, true);
  return c.finish();
}


const Rgba kPaper = hex(0xFFFCF4), kEdge = hex(0x6A5A4A), kFace = hex(0x4A2A12);

// The body of the speech bubble: nine-sliced around its rounded corners.
Image chatBody() {
  const int w = 72, h = 60;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 3, 5, w - 6, h - 7, 20);
  setColor(cr, hex(0x000000, 0.2));
  cairo_fill(cr);
  roundedRect(cr, 3, 3, w - 6, h - 7, 20);
  setColor(cr, kPaper);
  cairo_fill_preserve(cr);
  strokeRound(cr, kEdge, 4);
  return img;
}

// The pointer under the body; its top reaches over the body's lower edge and hides it there.
Image chatPointer() {
  const int w = 48, h = 48;
  Image img(w, h);
  cairo_t* cr = img.cr();
  cairo_move_to(cr, 4, 0);
  cairo_line_to(cr, w - 4, 0);
  cairo_line_to(cr, w / 2.0 + 2, h - 4);
  cairo_line_to(cr, w / 2.0 - 2, h - 4);
  cairo_close_path(cr);
  setColor(cr, kPaper);
  cairo_fill(cr);
  cairo_move_to(cr, 6, 4);
  cairo_line_to(cr, w / 2.0 - 2, h - 4);
  cairo_line_to(cr, w / 2.0 + 2, h - 4);
  cairo_line_to(cr, w - 6, 4);
  strokeRound(cr, kEdge, 4);
  return img;
}

// A product bubble with a yellow face in it.
Image faceBubble(const std::function<void(cairo_t*, double, double, double)>& face) {
  return whiteBubble([&face](cairo_t* cr, double cx, double cy, double fr) {
    disc(cr, cx, cy, fr);
    setVerticalGradient(cr, cy - fr, cy + fr, hex(0xFFE06A), hex(0xF8A81C));
    cairo_fill_preserve(cr);
    strokeRound(cr, hex(0x9A6410), 3);
    face(cr, cx, cy, fr);
  });
}

void cheeks(cairo_t* cr, double cx, double cy, double r) {
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * r * 0.62, cy + r * 0.22, r * 0.16, r * 0.1);
    setColor(cr, hex(0xF26A5A, 0.6));
    cairo_fill(cr);
  }
}

void dotEyes(cairo_t* cr, double cx, double cy, double r) {
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * r * 0.36, cy - r * 0.2, r * 0.12, r * 0.18);
    setColor(cr, kFace);
    cairo_fill(cr);
  }
}

void heartEyes(cairo_t* cr, double cx, double cy, double r) {
  for (int side : {-1, 1}) heart(cr, cx + side * r * 0.38, cy - r * 0.22, r * 0.34, hex(0xE8344E));
  cheeks(cr, cx, cy, r);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy + r * 0.1, r * 0.42, 0.2 * M_PI, 0.8 * M_PI);
  strokeRound(cr, kFace, 4);
}

void laugh(cairo_t* cr, double cx, double cy, double r) {
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * r * 0.36, cy - r * 0.12, r * 0.16, 1.1 * M_PI, 1.9 * M_PI);
    strokeRound(cr, kFace, 4);
  }
  cheeks(cr, cx, cy, r);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.46, cy + r * 0.12);
  cairo_arc_negative(cr, cx, cy + r * 0.12, r * 0.46, M_PI, 0);
  cairo_close_path(cr);
  setColor(cr, hex(0x9A2A2A));
  cairo_fill_preserve(cr);
  strokeRound(cr, kFace, 3);
}

void surprised(cairo_t* cr, double cx, double cy, double r) {
  dotEyes(cr, cx, cy, r);
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * r * 0.36, cy - r * 0.5, r * 0.16, 1.15 * M_PI, 1.85 * M_PI);
    strokeRound(cr, kFace, 3);
  }
  ellipse(cr, cx, cy + r * 0.38, r * 0.16, r * 0.2);
  setColor(cr, hex(0x9A2A2A));
  cairo_fill_preserve(cr);
  strokeRound(cr, kFace, 3);
}

void sleepy(cairo_t* cr, double cx, double cy, double r) {
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * r * 0.36, cy - r * 0.2, r * 0.16, 0.1 * M_PI, 0.9 * M_PI);
    strokeRound(cr, kFace, 4);
  }
  ellipse(cr, cx, cy + r * 0.38, r * 0.12, r * 0.08);
  setColor(cr, kFace);
  cairo_fill(cr);
  // Two small z's rising to the upper right.
  for (int i = 0; i < 2; ++i) {
    const double s = r * (0.26 + 0.1 * i), x = cx + r * (0.7 + 0.32 * i), y = cy - r * (0.72 + 0.42 * i);
    cairo_move_to(cr, x - s / 2, y - s / 2);
    cairo_line_to(cr, x + s / 2, y - s / 2);
    cairo_line_to(cr, x - s / 2, y + s / 2);
    cairo_line_to(cr, x + s / 2, y + s / 2);
    strokeRound(cr, hex(0x3A6EA8), 5);
  }
}

void singing(cairo_t* cr, double cx, double cy, double r) {
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * r * 0.36, cy - r * 0.12, r * 0.16, 1.1 * M_PI, 1.9 * M_PI);
    strokeRound(cr, kFace, 4);
  }
  cheeks(cr, cx, cy, r);
  disc(cr, cx, cy + r * 0.4, r * 0.14);
  setColor(cr, hex(0x9A2A2A));
  cairo_fill(cr);
  // A note beside the face.
  const double nx = cx + r * 0.92, ny = cy - r * 0.35;
  ellipse(cr, nx, ny + r * 0.3, r * 0.17, r * 0.13);
  setColor(cr, hex(0x8A5AB0));
  cairo_fill(cr);
  cairo_move_to(cr, nx + r * 0.15, ny + r * 0.3);
  cairo_line_to(cr, nx + r * 0.15, ny - r * 0.45);
  cairo_line_to(cr, nx + r * 0.45, ny - r * 0.3);
  strokeRound(cr, hex(0x8A5AB0), 4);
}

}  // namespace

std::vector<Villager> villagersOf(int oid) {
  auto it = cast().find(oid);
  return it == cast().end() ? std::vector<Villager>{} : it->second;
}

Atlas makeNpcAtlas() {
  Atlas atlas("Farm/Npc", kPx);
  for (const auto& [oid, villagers] : cast())
    for (const Villager& v : villagers) {
      if (atlas.find(v.sprite())) continue;
      Canvas::Result art = v.pet ? drawPet(v.name) : drawVillager(v.name);
      atlas.add(v.sprite(), std::move(art.image), {}, art.pivotX, art.pivotY);
    }
  return atlas;
}

Atlas makeNpcBubbleAtlas() {
  Atlas atlas("Farm/NpcBubble", 2.0);
  atlas.add("npc_chat_bg", chatBody(), {24, 24, 24, 24});
  atlas.add("npc_chat_point", chatPointer());
  const std::function<void(cairo_t*, double, double, double)> faces[] = {heartEyes, laugh, surprised, sleepy, singing};
  for (int i = 0; i < 5; ++i) atlas.add("npc_emoji_" + std::to_string(i + 1), faceBubble(faces[i]));
  return atlas;
}

}  // namespace artgen::farm
