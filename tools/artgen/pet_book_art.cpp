// UI/PetBook: the pets list and detail of the collection book, the pet tour's guide box and
// dotted frame, and the special mission screens (rows, strip markers, goal bars, reward buttons).
#include "pet_book_art.hpp"

#include <cmath>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "atlas.hpp"
#include "draw.hpp"

namespace artgen {

namespace {

constexpr double kBookPx = 2.0;

// Fills and outlines the current path, then leaves it empty. The line is centred on the path, so
// half of lw falls outside the shape and needs free pixels around it.
void fillStroke(cairo_t* cr, const Rgba& fill, const Rgba& line, double lw) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  setColor(cr, line);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

// A rounded plate with a soft shadow and a lighter top band.
Image card(unsigned fill, unsigned line, int w, int h, double r) {
  Image img(w, h);
  // The shadow must go down first. It ends 3 pixels lower than the plate, so it shows mainly along
  // the bottom: on a 140-high card the plate stops at row 133 and the shadow's rectangle at row
  // 136.
  softRectShadow(img, 6, 8, w - 12, h - 12, r, 4, hex(0x3A2410, 0.25));
  cairo_t* cr = img.cr();
  roundedRect(cr, 5, 5, w - 10, h - 12, r);
  fillStroke(cr, hex(fill), hex(line), 5);
  // The light band lies inside the plate's outline and covers 42 percent of the inner height,
  // about 49 rows on a 140-high card.
  roundedRect(cr, 12, 11, w - 24, (h - 24) * 0.42, r * 0.7);
  setColor(cr, hex(0xFFFFFF, 0.22));
  cairo_fill(cr);
  return img;
}

// All measures are fractions of s, so the 88 and 96 pixel locks are the same drawing with line
// widths to match.
Image padlock(int s) {
  Image img(s, s);
  cairo_t* cr = img.cr();
  cairo_set_line_width(cr, s * 0.11);
  // The arc runs over the top from left to right and goes on down the right leg; the left leg
  // needs its own move_to because the arc began there. Both legs end at 0.5 s, below the body's
  // top at 0.46 s, so the body painted next hides their ends.
  cairo_arc(cr, s * 0.5, s * 0.42, s * 0.2, M_PI, 2 * M_PI);
  cairo_line_to(cr, s * 0.7, s * 0.5);
  cairo_move_to(cr, s * 0.3, s * 0.5);
  cairo_line_to(cr, s * 0.3, s * 0.42);
  setColor(cr, hex(0xE8E0D0));
  cairo_stroke(cr);
  roundedRect(cr, s * 0.18, s * 0.46, s * 0.64, s * 0.44, s * 0.08);
  fillStroke(cr, hex(0xF2C440), hex(0x8A6A12), s * 0.05);
  circle(cr, s * 0.5, s * 0.64, s * 0.06);
  setColor(cr, hex(0x5A3A10));
  cairo_fill(cr);
  return img;
}

Image check(int s, unsigned color) {
  Image img(s, s);
  cairo_t* cr = img.cr();
  // The radius stops 2 pixels short of the edge, enough for the 1.25 pixels of outline that fall
  // outside it. Dividing by 2.0 keeps the centre exact for an odd s.
  circle(cr, s / 2.0, s / 2.0, s / 2.0 - 2);
  fillStroke(cr, hex(color), hex(0x1E5A12), 2.5);
  cairo_set_line_width(cr, s * 0.14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, s * 0.28, s * 0.52);
  cairo_line_to(cr, s * 0.44, s * 0.68);
  cairo_line_to(cr, s * 0.74, s * 0.34);
  setColor(cr, hex(0xFFFFFF));
  cairo_stroke(cr);
  return img;
}

Image rhomb(unsigned fill, unsigned line) {
  Image img(88, 88);
  cairo_t* cr = img.cr();
  // The tips stay 4 pixels from the edge because a 5-wide line with pointed right-angle corners
  // reaches about 3.5 pixels beyond them.
  cairo_move_to(cr, 44, 4);
  cairo_line_to(cr, 84, 44);
  cairo_line_to(cr, 44, 84);
  cairo_line_to(cr, 4, 44);
  cairo_close_path(cr);
  fillStroke(cr, hex(fill), hex(line), 5);
  return img;
}

Image glow(int s) {
  Image img(s, s);
  cairo_t* cr = img.cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(s / 2.0, s / 2.0, 0, s / 2.0, s / 2.0, s / 2.0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.96, 0.7, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.9, 0.5, 0.3);
  // The last stop has to be fully transparent: cairo_paint covers the whole square, and the
  // corners beyond the circle take this final colour.
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.5, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  return img;
}

// A dashed rounded outline, sliced so it keeps its dashes at any size.
Image dottedFrame() {
  Image img(660, 160);
  cairo_t* cr = img.cr();
  roundedRect(cr, 6, 6, 648, 148, 26);
  const double dash[] = {10, 8};
  // The pattern is 10 pixels drawn and 8 skipped along the outline. Nothing is filled, so the
  // inside stays clear.
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 6);
  setColor(cr, hex(0xFFE24A));
  cairo_stroke(cr);
  return img;
}

// The guide's speech box with a little tail on top.
Image guideBox() {
  Image img(200, 140);
  cairo_t* cr = img.cr();
  softRectShadow(img, 6, 14, 188, 116, 24, 4, hex(0x000000, 0.3));
  roundedRect(cr, 6, 14, 188, 116, 24);
  fillStroke(cr, hex(0xFFFDF4), hex(0xC89A5A), 4);
  return img;
}

// The ends are half circles at any size, since the radius is half the inner height: h = 40 gives
// 18. A square request such as 60 x 60 therefore comes out as a disc, which the card_shadow entry
// uses.
Image bar(unsigned fill, unsigned line, int w, int h) {
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2.0);
  fillStroke(cr, hex(fill), hex(line), 3);
  return img;
}

Image deco(unsigned color) {
  Image img(80, 80);
  cairo_t* cr = img.cr();
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    // Without a new sub-path, cairo would join the end of one petal to the start of the next with
    // a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 40 + 18 * std::cos(a), 40 + 18 * std::sin(a), 14, 0, 2 * M_PI);
  }
  setColor(cr, hex(color));
  cairo_fill(cr);
  // The petals stop 4 pixels short of the centre, so this disc of radius 12 also closes the gap
  // they leave.
  circle(cr, 40, 40, 12);
  setColor(cr, hex(0xFFF6C0));
  cairo_fill(cr);
  return img;
}

Image newMark() {
  Image img(88, 88);
  cairo_t* cr = img.cr();
  circle(cr, 44, 44, 40);
  fillStroke(cr, hex(0xE85A4A), hex(0x8A1E16), 4);
  drawText(cr, Font::SansBold, "N", 44, 46, 48, hex(0xFFFFFF));
  return img;
}

// The special missions' reward pictures, by reward kind: a table, a card face, a card back, a
// building.
Image rewardIcon(int kind, int value) {
  Image img(168, 168);
  cairo_t* cr = img.cr();
  softRectShadow(img, 20, 24, 128, 124, 18, 5, hex(0x3A2410, 0.3));
  const unsigned tints[] = {0x3E8E4A, 0x2E6FA8, 0x8A3A6A, 0xA8601A};
  // The cast keeps the index in range for negative values too: 5 picks entry 1, and -1 becomes the
  // largest unsigned number and picks entry 3. The tint colours kinds 8 and 10 only.
  const unsigned tint = tints[static_cast<unsigned>(value) % 4];
  if (kind == 8) {
    roundedRect(cr, 18, 34, 132, 100, 18);
    fillStroke(cr, hex(tint), hex(0x5A3418), 8);
    roundedRect(cr, 34, 50, 100, 68, 10);
    setColor(cr, hex(0xFFFFFF, 0.18));
    cairo_fill(cr);
  } else if (kind == 9 || kind == 10) {
    roundedRect(cr, 40, 16, 88, 128, 12);
    // Kinds 9 and 10 share the card's outline: 9 gets a pale face with a heart, 10 a tinted back
    // with an inner border.
    fillStroke(cr, kind == 9 ? hex(0xFFFDF6) : hex(tint), hex(0x4A3A2A), 4);
    if (kind == 9) {
      cairo_move_to(cr, 84, 108);
      // The heart starts at its lower tip, rises on the left to the notch at (84, 64) and returns
      // by the same curve mirrored about x 84.
      cairo_curve_to(cr, 44, 78, 60, 44, 84, 64);
      cairo_curve_to(cr, 108, 44, 124, 78, 84, 108);
      setColor(cr, hex(0xD83A3A));
      cairo_fill(cr);
    } else {
      roundedRect(cr, 52, 28, 64, 104, 8);
      setColor(cr, hex(0xFFFFFF, 0.35));
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
    }
  } else {
    // Every kind not handled above ends up here and gets the house, so a new kind draws something
    // even before it has a branch of its own.
    cairo_move_to(cr, 24, 78);
    cairo_line_to(cr, 84, 24);
    cairo_line_to(cr, 144, 78);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xD8583A), hex(0x7A2A16), 5);
    cairo_rectangle(cr, 38, 78, 92, 66);
    fillStroke(cr, hex(0xF3E6C6), hex(0x7A5A3A), 5);
    cairo_rectangle(cr, 72, 102, 26, 42);
    setColor(cr, hex(0x7A4A26));
    cairo_fill(cr);
  }
  return img;
}

// Draws one picture per usable table row, named by the row's res. Rows sharing a res write the
// same file, so the last one stays.
void writeSpecialMissionPictures(const std::filesystem::path& root, const std::filesystem::path& tables) {
  std::ifstream in(tables / "ExportPetMissionMain.json");
  if (!in) return;
  // With exceptions turned off, malformed text yields a discarded value instead of a throw. That
  // is not an array, so it ends in the quiet return below, as a missing table does above.
  const nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
  if (!rows.is_array()) return;
  std::filesystem::create_directories(root / "SpecialMission");
  for (const auto& row : rows) {
    // The default applies only when the key is absent; a value of the wrong type still throws.
    const int kind = row.value("reward_type", 0);
    const std::string res = row.value("res", std::string());
    // A row without a kind or a name has nothing to draw or save, and a slash in the name would
    // lead out of the SpecialMission folder.
    if (kind == 0 || res.empty() || res.find('/') != std::string::npos) continue;
    Image img = rewardIcon(kind, row.value("reward_val", 0));
    const std::string file = (root / "SpecialMission" / (res + ".png")).string();
    cairo_surface_write_to_png(img.surface(), file.c_str());
  }
}

}  // namespace

// Unlike the makeUi functions, which return their atlas to the caller, this one also writes it
// under root.
void writeUiPetBook(const std::filesystem::path& root, const std::filesystem::path& tables) {
  Atlas atlas("UI/PetBook", kBookPx);
  atlas.add("pet_card", card(0xFFFDF6, 0xD9C7A0, 140, 140, 30), {40, 40, 40, 46});
  atlas.add("pet_lock", padlock(88));
  atlas.add("pet_new", newMark());
  atlas.add("pet_glow", glow(160));
  atlas.add("btn_grey", card(0xB8B8B8, 0x6A6A6A, 160, 120, 30), {40, 40, 40, 40});
  atlas.add("guide_box", guideBox(), {40, 40, 40, 50});
  atlas.add("dot_box", dottedFrame(), {44, 44, 44, 44});
  atlas.add("rhomb_on", rhomb(0xF6A440, 0xA8601A));
  atlas.add("rhomb_off", rhomb(0xBFB6A8, 0x8A8070));
  atlas.add("mission_check", check(64, 0x6CC24A));
  // Drawn anew at 96 rather than enlarged from pet_lock, so its lines stay sharp.
  atlas.add("mission_lock", padlock(96));
  atlas.add("mission_reward_bg", card(0xFFF3C8, 0xE0B050, 120, 120, 30), {});
  atlas.add("mission_goal_bg", card(0xFFF8E6, 0xD9C7A0, 140, 120, 26), {40, 36, 40, 44});
  atlas.add("mission_bar_bg", bar(0x6E5A44, 0x4A3A2A, 120, 40), {20, 18, 20, 18});
  atlas.add("mission_bar_fill", bar(0x9AE070, 0x4FA83A, 120, 36), {});
  atlas.add("mission_frame", card(0xFFFBEF, 0xC89A5A, 160, 160, 34), {50, 50, 50, 56});
  atlas.add("mission_title", card(0xF6A440, 0xA8601A, 160, 110, 30), {44, 36, 44, 40});
  atlas.add("mission_title_off", card(0x9A9080, 0x6A6050, 160, 110, 30), {44, 36, 44, 40});
  // The active and inactive buttons agree in size, corner radius and the four trailing numbers;
  // only the colours differ, so a change to one belongs in the other as well.
  atlas.add("missionmanage_btn_reward_active", card(0xFFE27A, 0xB07A10, 160, 120, 34), {44, 40, 44, 44});
  atlas.add("missionmanage_btn_reward_inactive", card(0xC8C0B0, 0x7A7060, 160, 120, 34), {44, 40, 44, 44});
  atlas.add("missionmanage_btn_reward_active_deco", deco(0xF6A440));
  atlas.add("missionmanage_btn_reward_inactive_deco", deco(0xA8A090));
  atlas.add("card_shadow", bar(0x000000, 0x000000, 60, 60), {20, 20, 20, 20});
  // Sprites have to be added before this call to be part of what is written.
  atlas.write(root);
  // An empty tables path means the atlas alone is wanted, and the reward pictures are skipped.
  if (!tables.empty()) writeSpecialMissionPictures(root, tables);
}

}  // namespace artgen
