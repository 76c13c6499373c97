// UI/MissionManage: the mission manager's frame, tabs, rows and buttons, the daily points bar with
// its markers and gift frames, the achievement gauge, and the "missionmanage_" reward icons, the
// item icons composed from the sprites the other atlases already draw.
#include "mission_manage_art.hpp"

#include <cmath>
#include <string>

#include "draw.hpp"

namespace artgen {

namespace {

// Handed to the atlas as its scale, so a 200 pixel icon here measures 100 units in the UI.
constexpr double kMmPx = 2.0;  // pixels per UI unit

// Fills the rounded box, then strokes the same path. The stroke is centred on the edge, so half of
// the line width falls outside the given box, and callers must leave room for it: the frame's box
// starts at 8 with a line of 8 and so reaches out to 4.
void mmPanel(cairo_t* cr, double x, double y, double w, double h, double r, const Rgba& fill, const Rgba& line, double lw) {
  roundedRect(cr, x, y, w, h, r);
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  setColor(cr, line);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

// The shadow is laid down first, so that the panel covers all but its lower and outer rim. The
// rounded corners end 48 pixels in, within the 70 pixel margins the frame is added with, so a
// change to the radius has to keep to those margins.
Image mmFrame() {
  Image img(240, 240);
  softRectShadow(img, 10, 14, 220, 216, 40, 8, hex(0x3A2410, 0.35));
  mmPanel(img.cr(), 8, 8, 224, 220, 40, hex(0xFBF4E2), hex(0x8E5A2E), 8);
  roundedRect(img.cr(), 22, 22, 196, 192, 28);
  setColor(img.cr(), hex(0xF3E6C6));
  cairo_set_line_width(img.cr(), 4);
  cairo_stroke(img.cr());
  return img;
}

// The radius of 36 is almost half of the 74 pixel height, which makes the ends round. They finish
// 40 pixels in, just where the side margins given to the atlas end.
Image mmTitleBar() {
  Image img(200, 90);
  softRectShadow(img, 6, 10, 188, 72, 34, 4, hex(0x3A2410, 0.3));
  mmPanel(img.cr(), 4, 4, 192, 74, 36, hex(0x7FB069), hex(0x3F6A32), 5);
  return img;
}

// White so tabs and buttons take their colour from their tint.
Image mmTab() {
  Image img(120, 100);
  cairo_t* cr = img.cr();
  // The outline starts at the bottom left, rounds only the two top corners and closes along the
  // bottom. The right side mirrors the left about x = 60, so 16 pairs with 104 and 36 with 84.
  // Move points in such pairs to keep the tab even.
  cairo_move_to(cr, 6, 96);
  cairo_line_to(cr, 6, 34);
  cairo_curve_to(cr, 6, 12, 16, 6, 36, 6);
  cairo_line_to(cr, 84, 6);
  cairo_curve_to(cr, 104, 6, 114, 12, 114, 34);
  cairo_line_to(cr, 114, 96);
  cairo_close_path(cr);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xD8CBB0));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  return img;
}

// The radius is half the body's height, so the ends are half circles at any size: a height of 80
// gives a body of 68 and a radius of 34. The body stops 8 pixels above the bottom, which leaves
// room for the shadow set 4 pixels lower. The width should be well above the height, or no
// straight middle remains.
Image mmPill(const Rgba& fill, const Rgba& line, int w = 120, int h = 80) {
  Image img(w, h);
  softRectShadow(img, 4, 8, w - 8, h - 12, (h - 12) / 2.0, 3, hex(0x3A2410, 0.22));
  mmPanel(img.cr(), 4, 4, w - 8, h - 12, (h - 12) / 2.0, fill, line, 4);
  return img;
}

Image mmRow() {
  Image img(120, 120);
  softRectShadow(img, 6, 10, 108, 104, 22, 4, hex(0x3A2410, 0.2));
  mmPanel(img.cr(), 6, 6, 108, 104, 22, hex(0xFFFFFF), hex(0xE2D6BC), 4);
  return img;
}

// The circle's centre is at 42, 40, two pixels above the middle of the picture, to make room for
// the shadow below. Marks drawn on top have to use that centre and not the middle of the image.
Image mmCircleButton(const Rgba& fill, const Rgba& line) {
  Image img(84, 84);
  softRectShadow(img, 6, 10, 72, 70, 35, 3, hex(0x3A2410, 0.25));
  circle(img.cr(), 42, 40, 34);
  setColor(img.cr(), fill);
  cairo_fill_preserve(img.cr());
  setColor(img.cr(), line);
  cairo_set_line_width(img.cr(), 5);
  cairo_stroke(img.cr());
  return img;
}

Image mmClose() {
  Image img = mmCircleButton(hex(0xE25B4A), hex(0xFFFFFF));
  cairo_t* cr = img.cr();
  cairo_set_line_width(cr, 8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, hex(0xFFFFFF));
  // Both arms cross at 42, 40, the centre of the button. The second move keeps them from being
  // joined, so one stroke draws them both.
  cairo_move_to(cr, 30, 28);
  cairo_line_to(cr, 54, 52);
  cairo_move_to(cr, 54, 28);
  cairo_line_to(cr, 30, 52);
  cairo_stroke(cr);
  return img;
}

Image mmHelp() {
  Image img = mmCircleButton(hex(0x5AA9D8), hex(0xFFFFFF));
  drawText(img.cr(), Font::SansBold, "?", 42, 40, 28, hex(0xFFFFFF));
  return img;
}

Image mmBadge() {
  Image img(48, 48);
  circle(img.cr(), 24, 24, 20);
  setColor(img.cr(), hex(0xE8443A));
  cairo_fill_preserve(img.cr());
  setColor(img.cr(), hex(0xFFFFFF));
  cairo_set_line_width(img.cr(), 4);
  cairo_stroke(img.cr());
  drawText(img.cr(), Font::SansBold, "!", 24, 24, 18, hex(0xFFFFFF));
  return img;
}

// Wide, so a filled bar stretched to a row keeps round ends.
Image mmBar(const Rgba& fill, const Rgba& line, int w = 80) {
  Image img(w, 36);
  mmPanel(img.cr(), 3, 3, w - 6, 30, 14, fill, line, 3);
  return img;
}

// Only the colours depend on the state. The size and centre are shared, so the two pictures can
// replace each other without a visible shift.
Image mmMarker(bool reached) {
  Image img(64, 64);
  circle(img.cr(), 32, 32, 27);
  setColor(img.cr(), reached ? hex(0xF4B93A) : hex(0xEFE6D2));
  cairo_fill_preserve(img.cr());
  setColor(img.cr(), reached ? hex(0xA8731A) : hex(0xBFAF8E));
  cairo_set_line_width(img.cr(), 5);
  cairo_stroke(img.cr());
  return img;
}

// Makes one of two layers on the same 130 pixel square: the back is the panel with its shadow, the
// front only the ribbons on a clear ground. An icon can lie between them, and the layers line up
// as long as both keep this size.
Image mmGiftFrame(bool active, bool front) {
  Image img(130, 130);
  cairo_t* cr = img.cr();
  if (!front) {
    softRectShadow(img, 8, 12, 114, 112, 26, 5, hex(0x3A2410, 0.25));
    mmPanel(cr, 8, 8, 114, 112, 26, active ? hex(0xFFF1C4) : hex(0xECE6DA), active ? hex(0xE0A23A) : hex(0xB9AE9A), 6);
    return img;
  }
  // The stencil: a ribbon across the top corners, over the icon.
  setColor(cr, active ? hex(0xE0574A) : hex(0xA9A196));
  // The band lies between the diagonals x + y = 48 and x + y = 66, which makes it about 13 pixels
  // thick. It starts at the panel's edge, 8 pixels in.
  cairo_move_to(cr, 8, 40);
  cairo_line_to(cr, 40, 8);
  cairo_line_to(cr, 58, 8);
  cairo_line_to(cr, 8, 58);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The right ribbon is the left one mirrored about x = 65: 8 becomes 122, 40 becomes 90 and 58
  // becomes 72. Change both together.
  cairo_move_to(cr, 122, 40);
  cairo_line_to(cr, 90, 8);
  cairo_line_to(cr, 72, 8);
  cairo_line_to(cr, 122, 58);
  cairo_close_path(cr);
  cairo_fill(cr);
  return img;
}

Image mmCheck() {
  Image img(64, 64);
  circle(img.cr(), 32, 32, 28);
  setColor(img.cr(), hex(0x61AF9E));
  cairo_fill_preserve(img.cr());
  setColor(img.cr(), hex(0xFFFFFF));
  cairo_set_line_width(img.cr(), 5);
  cairo_stroke(img.cr());
  cairo_set_line_width(img.cr(), 8);
  cairo_set_line_cap(img.cr(), CAIRO_LINE_CAP_ROUND);
  cairo_move_to(img.cr(), 19, 33);
  cairo_line_to(img.cr(), 28, 43);
  cairo_line_to(img.cr(), 46, 22);
  cairo_stroke(img.cr());
  return img;
}

Image mmRewardButton(bool active) {
  Image img(160, 90);
  softRectShadow(img, 6, 12, 148, 70, 32, 4, hex(0x3A2410, 0.3));
  mmPanel(img.cr(), 6, 6, 148, 70, 32, active ? hex(0x7FC06A) : hex(0xD8D2C2), active ? hex(0x3F7A36) : hex(0xA49C88), 5);
  // A translucent white strip over the upper part serves as a highlight. Being see-through, it
  // lightens the green and the grey button alike.
  roundedRect(img.cr(), 18, 14, 124, 20, 10);
  setColor(img.cr(), hex(0xFFFFFF, 0.35));
  cairo_fill(img.cr());
  return img;
}

Image mmDeco(bool active) {
  Image img(64, 64);
  cairo_t* cr = img.cr();
  // A four-pointed sparkle.
  cairo_move_to(cr, 32, 4);
  // Each curve runs from one tip to the next with its control points close to the centre, which
  // pulls the sides inwards. The fourth ends at the first tip, so the shape is complete without
  // closing the path.
  cairo_curve_to(cr, 36, 26, 38, 28, 60, 32);
  cairo_curve_to(cr, 38, 36, 36, 38, 32, 60);
  cairo_curve_to(cr, 28, 38, 26, 36, 4, 32);
  cairo_curve_to(cr, 26, 28, 28, 26, 32, 4);
  setColor(cr, active ? hex(0xFFD84A) : hex(0xCFC6B2));
  cairo_fill_preserve(cr);
  setColor(cr, active ? hex(0xC08A1A) : hex(0x9C9380));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  return img;
}

Image mmClock() {
  Image img(64, 64);
  circle(img.cr(), 32, 32, 26);
  setColor(img.cr(), hex(0xFFFFFF));
  cairo_fill_preserve(img.cr());
  setColor(img.cr(), hex(0xC0562E));
  cairo_set_line_width(img.cr(), 5);
  cairo_stroke(img.cr());
  cairo_set_line_cap(img.cr(), CAIRO_LINE_CAP_ROUND);
  // Two hands from the centre, one straight up and one to the lower right, read as about four
  // o'clock.
  cairo_move_to(img.cr(), 32, 32);
  cairo_line_to(img.cr(), 32, 16);
  cairo_move_to(img.cr(), 32, 32);
  cairo_line_to(img.cr(), 44, 38);
  cairo_stroke(img.cr());
  return img;
}

// The half ring of the experience gauge, its centre at the bottom middle.
Image mmGauge(bool fore) {
  Image img(320, 170);
  cairo_t* cr = img.cr();
  cairo_set_line_width(cr, fore ? 34 : 46);
  // The half circle runs over the top from left to right. With a radius of 128 and the 46 pixel
  // line it reaches 151 pixels from the centre, up to y = 13, so it fits the picture. A wider line
  // or a larger radius has to be checked against that.
  cairo_arc(cr, 160, 164, 128, M_PI, 2 * M_PI);
  setColor(cr, fore ? hex(0x8BD05A) : hex(0x6E5A44));
  cairo_stroke(cr);
  if (!fore) {
    // The back is drawn twice: the 46 pixel line leaves a dark rim of 6 pixels on each side of
    // this 34 pixel track. The fore picture uses the same arc and width, so it covers the track
    // exactly and leaves the rim showing.
    cairo_set_line_width(cr, 34);
    cairo_arc(cr, 160, 164, 128, M_PI, 2 * M_PI);
    setColor(cr, hex(0xEFE6D2));
    cairo_stroke(cr);
  }
  return img;
}

// With its outline the knob is 42 pixels across, wider than the gauge's 34 pixel track, so it
// stands out on both sides of it.
Image mmGaugePoint() {
  Image img(48, 48);
  circle(img.cr(), 24, 24, 18);
  setColor(img.cr(), hex(0xFFFFFF));
  cairo_fill_preserve(img.cr());
  setColor(img.cr(), hex(0x3F7A36));
  cairo_set_line_width(img.cr(), 6);
  cairo_stroke(img.cr());
  return img;
}

Image mmTail() {
  Image img(30, 20);
  // The flat side lies on the picture's top edge and has no outline, so it can sit against a
  // bubble without a seam. The fill is the same green as the experience bubble's; change the two
  // together.
  cairo_move_to(img.cr(), 2, 0);
  cairo_line_to(img.cr(), 28, 0);
  cairo_line_to(img.cr(), 15, 18);
  cairo_close_path(img.cr());
  setColor(img.cr(), hex(0x4F7F63));
  cairo_fill(img.cr());
  return img;
}

Image mmDisc() {
  Image img(160, 160);
  circle(img.cr(), 80, 80, 72);
  // The inner circle sits 10 pixels above the disc's centre, so the light seems to come from
  // above. The outer one matches the disc, which puts the last colour right at its rim.
  cairo_pattern_t* g = cairo_pattern_create_radial(80, 70, 8, 80, 80, 72);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.98, 0.86);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.96, 0.86, 0.6);
  cairo_set_source(img.cr(), g);
  cairo_fill_preserve(img.cr());
  // The drawing context holds its own reference to the pattern, so this gives up only the one
  // taken at creation.
  cairo_pattern_destroy(g);
  setColor(img.cr(), hex(0xE0A23A));
  cairo_set_line_width(img.cr(), 6);
  cairo_stroke(img.cr());
  return img;
}

// A sprite of another atlas drawn centred into a square of `size`, scaled by `scale`, at (dx, dy).
void mmPut(cairo_t* cr, const std::vector<Atlas>& atlases, const std::string& name, double cx, double cy, double box) {
  // The atlases are searched in order and the first sprite with the name is used, so the order of
  // the list decides when two atlases share a name.
  for (const Atlas& atlas : atlases)
    if (const Sprite* s = atlas.find(name)) {
      const double w = s->image.width(), h = s->image.height();
      // The longer side is fitted to the box and the shape is kept: a 100 by 50 sprite in a box of
      // 150 is scaled by 1.5 to 150 by 75. Small sprites are enlarged too.
      const double k = box / std::max(w, h);
      // The saved state undoes the move and the scale afterwards. Without it, each further sprite
      // of a heap would be placed relative to the one before.
      cairo_save(cr);
      cairo_translate(cr, cx - w * k / 2, cy - h * k / 2);
      cairo_scale(cr, k, k);
      cairo_set_source_surface(cr, s->image.surface(), 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
      return;
    }
  // A name found in no atlas is not an error: a plain gold disc takes its place, with a radius of
  // 60 for a box of 150. A misspelt name therefore shows only in the picture.
  circle(cr, cx, cy, box / 2.5);
  setColor(cr, hex(0xE0A23A));
  cairo_fill(cr);
}

// One name gives a single centred sprite as large as the box. Several give a heap, with each
// sprite fitted to 0.62 of the box, or 93 pixels by default. An empty list gives a clear picture.
Image mmIcon(const std::vector<Atlas>& atlases, const std::vector<std::string>& names, double box = 150) {
  Image img(200, 200);
  const size_t n = names.size();
  if (n == 1) {
    mmPut(img.cr(), atlases, names[0], 100, 100, box);
    return img;
  }
  // A small heap: the first at the back left, the last at the front right.
  for (size_t i = 0; i < n; ++i) {
    // Runs from 0 for the first sprite to 1 for the last. Two sprites are centred at 60, 80 and
    // 140, 90. With three, the middle one drops along the sine curve to 100, 125. Later sprites
    // are painted over earlier ones, so the order of the names matters.
    const double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.5;
    mmPut(img.cr(), atlases, names[i], 60 + 80 * t, 80 + 40 * std::sin(t * M_PI) * (n > 2 ? 1 : 0) + 10 * t, box * 0.62);
  }
  return img;
}

Image mmPaw() {
  Image img(240, 240);
  cairo_t* cr = img.cr();
  setColor(cr, hex(0xE8C9A0));
  circle(cr, 120, 150, 56);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    // The toes stand at 207, 248.4, 289.8 and 331.2 degrees, which is above the pad because y
    // grows downwards. At 88 pixels from its centre they leave a gap of 8 to the pad, and their 24
    // pixel radius keeps them clear of each other.
    const double a = M_PI * (1.15 + 0.23 * i);
    circle(cr, 120 + 88 * std::cos(a), 150 + 88 * std::sin(a), 24);
    cairo_fill(cr);
  }
  return img;
}

Image mmSmallIcon(const Rgba& fill, const std::string& mark) {
  Image img(64, 64);
  circle(img.cr(), 32, 32, 26);
  setColor(img.cr(), fill);
  cairo_fill(img.cr());
  drawText(img.cr(), Font::SansBold, mark, 32, 32, 20, hex(0xFFFFFF));
  return img;
}

}  // namespace

// Composes some icons from sprites in the atlases passed in, so it has to be called once those are
// filled. The new sprites go into an atlas of its own, and the list passed in is left unchanged.
void writeUiMissionManage(const std::filesystem::path& root, const std::vector<Atlas>& atlases) {
  Atlas atlas("UI/MissionManage", kMmPx);
  atlas.add("missionmanage_frame", mmFrame(), {70, 70, 70, 70});
  atlas.add("missionmanage_title_bar", mmTitleBar(), {40, 0, 40, 0});
  atlas.add("missionmanage_tab", mmTab(), {40, 10, 40, 40});
  atlas.add("missionmanage_subtab", mmPill(hex(0xFFFFFF), hex(0xD8CBB0)), {36, 0, 36, 0});
  atlas.add("missionmanage_time_bg", mmPill(hex(0xFFF8E6), hex(0xD9C7A0)), {36, 0, 36, 0});
  atlas.add("missionmanage_row", mmRow(), {36, 36, 36, 36});
  // The outline colour has no alpha, so the button is plain white with a soft shadow and shows no
  // edge of another colour when tinted.
  atlas.add("missionmanage_btn", mmPill(hex(0xFFFFFF), hex(0xFFFFFF, 0.0)), {36, 0, 36, 0});
  atlas.add("missionmanage_close", mmClose());
  atlas.add("missionmanage_help", mmHelp());
  atlas.add("missionmanage_noti", mmBadge());
  atlas.add("missionmanage_bar_back", mmBar(hex(0x6E5A44), hex(0x4A3A2A)), {16, 0, 16, 0});
  atlas.add("missionmanage_bar_fill", mmBar(hex(0x8BD05A), hex(0x4E8A2E), 760), {16, 0, 16, 0});
  atlas.add("missionmanage_point_bg", mmCircleButton(hex(0x61AF9E), hex(0xFFFFFF)));
  atlas.add("missionmanage_daily_complete", mmMarker(true));
  atlas.add("missionmanage_daily_incomplete", mmMarker(false));
  atlas.add("missionmanage_mission_frame_gift_active", mmGiftFrame(true, false));
  atlas.add("missionmanage_mission_frame_gift_inactive", mmGiftFrame(false, false));
  atlas.add("missionmanage_mission_frame_gift_active_stancil", mmGiftFrame(true, true));
  atlas.add("missionmanage_mission_frame_gift_inactive_stancil", mmGiftFrame(false, true));
  atlas.add("missionmanage_check", mmCheck());
  atlas.add("missionmanage_btn_reward_active", mmRewardButton(true), {40, 0, 40, 0});
  atlas.add("missionmanage_btn_reward_inactive", mmRewardButton(false), {40, 0, 40, 0});
  atlas.add("missionmanage_btn_reward_active_deco", mmDeco(true));
  atlas.add("missionmanage_btn_reward_inactive_deco", mmDeco(false));
  atlas.add("missionmanage_clock", mmClock());
  atlas.add("missionmanage_gauge_back", mmGauge(false), {}, 0.5, 0.0);
  atlas.add("missionmanage_gauge_fore", mmGauge(true), {}, 0.5, 0.0);
  atlas.add("missionmanage_gauge_point", mmGaugePoint());
  atlas.add("missionmanage_exp_bubble", mmPill(hex(0x4F7F63), hex(0x3A5E48), 100, 60), {28, 0, 28, 0});
  atlas.add("missionmanage_exp_tail", mmTail());
  atlas.add("missionmanage_reward_disc", mmDisc());
  atlas.add("missionmanage_quest_icon", mmSmallIcon(hex(0x7FB069), "Q"));
  atlas.add("missionmanage_skin_icon", mmSmallIcon(hex(0xE09A3A), "S"));
  atlas.add("missionmanage_pet_paw", mmPaw());

  // The daily boxes' icons, by kind.
  const std::pair<const char*, std::vector<std::string>> daily[] = {
      {"01", {"icon_coins"}}, {"02", {"icon_stars"}}, {"03", {"superluckycard"}},
      {"04", {"animalfarm_icon_hay_big"}}, {"05", {"animalfarm_icon_birdsfeed_big"}}, {"06", {"icon_undo"}},
      {"07", {"icon_hint"}}, {"08", {"icon_magic"}}, {"09", {"challenge_point_3"}},
      {"10", {"icon_grown_tomato"}}, {"11", {"icon_grown_potato"}}, {"12", {"icon_grown_lettuce"}},
      {"13", {"icon_grown_carrot"}}, {"18", {"icon_eventcoin"}},
      {"20", {"icon_grown_tomato", "icon_grown_potato", "icon_grown_carrot", "icon_grown_lettuce"}},
      {"21", {"icon_grown_tomato", "icon_grown_carrot"}}};
  // The id becomes the end of the sprite's name, so "01" gives missionmanage_daily_item_01. The
  // ids have gaps, such as 14 to 17 and 19, and no sprite is made for those. Entries with several
  // names, such as "20", come out as heaps.
  for (const auto& [id, names] : daily) atlas.add(std::string("missionmanage_daily_item_") + id, mmIcon(atlases, names));

  // The level rewards' icons: the item set, star heaps by size, lucky tickets by count.
  atlas.add("missionmanage_mission_item_01", mmIcon(atlases, {"icon_itemset"}));
  // The box of 120 keeps a single star smaller than the default 150. The next two repeat the name
  // to build heaps of two and three, and the fifth picture uses a box of 170, which still leaves
  // 15 pixels around it.
  atlas.add("missionmanage_mission_item_02", mmIcon(atlases, {"icon_star"}, 120));
  atlas.add("missionmanage_mission_item_03", mmIcon(atlases, {"icon_star", "icon_star"}));
  atlas.add("missionmanage_mission_item_04", mmIcon(atlases, {"icon_star", "icon_star", "icon_star"}));
  atlas.add("missionmanage_mission_item_05", mmIcon(atlases, {"icon_stars"}, 170));
  atlas.add("missionmanage_mission_item_06", mmIcon(atlases, {"superluckycard"}, 130));
  atlas.add("missionmanage_mission_item_07", mmIcon(atlases, {"superluckycard", "superluckycard", "superluckycard"}));
  atlas.write(root);
}

}  // namespace artgen
