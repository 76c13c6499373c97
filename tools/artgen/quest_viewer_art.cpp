// UI/QuestViewer: the quest viewer's frame, tabs, quest rows and their marks, the story list's
// bubbles, title bar, typing mark and the speakers' round portraits.
#include "quest_viewer_art.hpp"

#include <cmath>
#include <string>

#include "atlas.hpp"
#include "draw.hpp"
#include "families.hpp"

namespace artgen {

namespace {

// The canvas sizes and coordinates in the drawings below are in pixels; at this scale the
// 240-pixel frame covers 120 UI units.
constexpr double kPx = 2.0;  // pixels per UI unit

// A row of three dots, as the sign and the typing mark write "more to come".
void threeDots(cairo_t* cr, double x0, double step, double y, double r, const Rgba& col) {
  // x0 is the centre of the first dot, not the row's left edge. The sign passes 110 and a step of
  // 40, so its dots sit at 110, 150 and 190, centred on its 300-pixel width.
  for (int i = 0; i < 3; ++i) {
    circle(cr, x0 + i * step, y, r);
    setColor(cr, col);
    cairo_fill(cr);
  }
}

Image frame() {
  Image img(240, 240);
  cairo_t* cr = img.cr();
  softRectShadow(img, 10, 14, 220, 216, 40, 8, hex(0x3A2410, 0.35));
  panel(cr, 8, 8, 224, 220, 40, hex(0xFBF4E2), hex(0x8E5A2E), 8);
  roundedRect(cr, 22, 22, 196, 192, 28);
  setColor(cr, hex(0xF3E6C6));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  return img;
}

// White, so the tab's colour comes from its tint.
Image tab() {
  Image img(120, 100);
  cairo_t* cr = img.cr();
  cairo_move_to(cr, 6, 96);
  cairo_line_to(cr, 6, 34);
  cairo_curve_to(cr, 6, 12, 16, 6, 36, 6);
  cairo_line_to(cr, 84, 6);
  cairo_curve_to(cr, 104, 6, 114, 12, 114, 34);
  cairo_line_to(cr, 114, 96);
  cairo_close_path(cr);
  paintOutlined(cr, hex(0xFFFFFF), hex(0xD8CBB0), 4);
  return img;
}

Image rowBack(const Rgba& fill, const Rgba& line) {
  Image img(120, 120);
  softRectShadow(img, 6, 10, 108, 104, 24, 5, hex(0x3A2410, 0.25));
  panel(img.cr(), 6, 6, 108, 104, 24, fill, line, 5);
  return img;
}

Image iconWell() {
  Image img(220, 220);
  cairo_t* cr = img.cr();
  circle(cr, 110, 110, 100);
  // The inner circle's centre is 20 pixels above the outer one's, which lifts the pale highlight
  // above the middle of the well.
  cairo_pattern_t* g = cairo_pattern_create_radial(110, 90, 10, 110, 110, 100);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.96, 0.86);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.84, 0.91, 0.76);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // The context took its own reference in cairo_set_source, so this drops just the local one. The
  // path survives the fill and is stroked below.
  cairo_pattern_destroy(g);
  setColor(cr, hex(0x9CB77A));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  return img;
}

Image lock() {
  Image img(90, 110);
  cairo_t* cr = img.cr();
  // Cairo's y axis points down, so going from pi to 2 pi runs over the top. The arc's ends stop at
  // y = 44, where the body drawn next covers them.
  cairo_arc(cr, 45, 44, 24, M_PI, 2 * M_PI);
  setColor(cr, hex(0x6B6B78));
  cairo_set_line_width(cr, 11);
  cairo_stroke(cr);
  panel(cr, 10, 44, 70, 58, 12, hex(0xF2B736), hex(0x8A5A12), 5);
  circle(cr, 45, 68, 8);
  setColor(cr, hex(0x5A3A10));
  cairo_fill(cr);
  // The slot starts at y = 70, inside the circle that reaches down to 76, so the two merge into
  // one keyhole. The colour set for the circle still applies.
  cairo_rectangle(cr, 41, 70, 8, 18);
  cairo_fill(cr);
  return img;
}

Image bar(const Rgba& fill, const Rgba& line) {
  Image img(80, 36);
  panel(img.cr(), 3, 3, 74, 30, 14, fill, line, 3);
  return img;
}

Image coin() {
  Image img = roundBadge(64, 27, hex(0xF6C340), hex(0xA8731A), 4);
  drawText(img.cr(), Font::SansBold, "C", 32, 32, 22, hex(0xA8731A));
  return img;
}

// The closing row: a signpost announcing the quests still to come.
Image updateSign() {
  Image img(300, 220);
  cairo_t* cr = img.cr();
  // The post goes first: it starts at y = 90 and the board, which reaches down to y = 120, hides
  // its top.
  cairo_rectangle(cr, 142, 90, 16, 124);
  setColor(cr, hex(0x8B5A34));
  cairo_fill(cr);
  panel(cr, 20, 20, 260, 100, 18, hex(0xE7B774), hex(0x7A4A22), 6);
  threeDots(cr, 110, 40, 70, 10, hex(0x7A4A22));
  return img;
}

Image bubble(const Rgba& fill, const Rgba& line) {
  Image img(140, 100);
  cairo_t* cr = img.cr();
  roundedRect(cr, 22, 6, 112, 88, 26);
  // The tail points left, towards the speaker; Quinn's bubble is the same drawing mirrored.
  cairo_move_to(cr, 26, 30);
  cairo_line_to(cr, 4, 22);
  cairo_line_to(cr, 24, 48);
  cairo_close_path(cr);
  paintOutlined(cr, fill, line, 3);
  return img;
}

Image titleBar() {
  Image img(200, 80);
  cairo_t* cr = img.cr();
  panel(cr, 4, 4, 192, 72, 34, hex(0xF6D889), hex(0xA4701E), 5);
  return img;
}

Image typingMark() {
  Image img(140, 70);
  cairo_t* cr = img.cr();
  panel(cr, 4, 4, 132, 62, 30, hex(0xFFFFFF), hex(0xBFB39A), 4);
  threeDots(cr, 40, 30, 35, 9, hex(0x9A8E76));
  return img;
}

// Layers a white disc, the face cut to a circle and a brown ring. If the PNG can't be read the
// face is skipped, and the result is a blank white portrait rather than an error.
Image portrait(const std::filesystem::path& facePng) {
  Image img(140, 140);
  cairo_t* cr = img.cr();
  circle(cr, 70, 70, 64);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
  cairo_surface_t* face = cairo_image_surface_create_from_png(facePng.c_str());
  // Cairo reports a failed load through the surface's status, not through a null pointer, so the
  // surface is destroyed below in either case.
  if (cairo_surface_status(face) == CAIRO_STATUS_SUCCESS) {
    cairo_save(cr);
    circle(cr, 70, 70, 60);
    cairo_clip(cr);
    // Scales by width alone to span 120 pixels, the diameter of the clip circle; a face 240 wide
    // gets 0.5. The height uses the same factor, so a face that isn't square won't fit the circle
    // evenly.
    const double s = 120.0 / cairo_image_surface_get_width(face);
    cairo_translate(cr, 10, 10);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, face, 0, 0);
    // The filter belongs to the source pattern, so it has to be set after cairo_set_source_surface
    // has installed that pattern.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    // Drops the clip along with the scale. The ring below covers radii 61 to 67, so the 60-pixel
    // clip would otherwise hide it completely.
    cairo_restore(cr);
  }
  cairo_surface_destroy(face);
  circle(cr, 70, 70, 64);
  setColor(cr, hex(0x8E5A2E));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  return img;
}

Image closeButton() {
  Image img = roundBadge(80, 34, hex(0xE25B4A), hex(0xFFFFFF), 5);
  cairo_t* cr = img.cr();
  cairo_set_line_width(cr, 8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 28, 28);
  cairo_line_to(cr, 52, 52);
  cairo_move_to(cr, 52, 28);
  cairo_line_to(cr, 28, 52);
  cairo_stroke(cr);
  return img;
}

}  // namespace

void writeUiQuestViewer(const std::filesystem::path& root) {
  Atlas atlas("UI/QuestViewer", kPx);
  // The slice borders must contain the whole corner. The outer corner ends at 8 + 40 = 48 and the
  // inner line's at 22 + 28 = 50, both within 70, so stretching leaves them round.
  atlas.add("qv_frame", frame(), {70, 70, 70, 70});
  atlas.add("qv_tab", tab(), {40, 10, 40, 40});
  atlas.add("qv_close", closeButton());
  // The four row states share one drawing and the same slices, differing in colours alone, so a
  // row can change state without its outline moving.
  atlas.add("qv_row", rowBack(hex(0xFFFDF6), hex(0xD9C7A0)), {40, 40, 40, 40});
  atlas.add("qv_row_current", rowBack(hex(0xFFF3D0), hex(0xE6A93A)), {40, 40, 40, 40});
  atlas.add("qv_row_locked", rowBack(hex(0xEDE8DE), hex(0xBDB3A2)), {40, 40, 40, 40});
  atlas.add("qv_row_update", rowBack(hex(0xE6F2DA), hex(0x9CB77A)), {40, 40, 40, 40});
  atlas.add("qv_icon_well", iconWell());
  atlas.add("qv_lock", lock());
  atlas.add("qv_bar_back", bar(hex(0x6E5A44), hex(0x4A3A2A)), {16, 0, 16, 0});
  atlas.add("qv_bar_fill", bar(hex(0x8BD05A), hex(0x4E8A2E)), {16, 0, 16, 0});
  atlas.add("qv_coin", coin());
  atlas.add("qv_number", roundBadge(80, 34, hex(0x5E9A6E), hex(0xFFFFFF), 5));
  atlas.add("qv_skin_frame", roundBadge(84, 36, hex(0xFFFFFF), hex(0xE09A3A), 5));
  atlas.add("qv_update", updateSign());
  // The larger first border makes room for the tail side, where the rounded corner ends at 22 + 26
  // = 48.
  atlas.add("qv_bubble", bubble(hex(0xFFFFFF), hex(0xC9BCA0)), {50, 30, 30, 30});
  atlas.add("qv_title_bar", titleBar(), {36, 0, 36, 0});
  atlas.add("qv_typing", typingMark());
  // The same drawing as the gauge bars, but cut along the other axis, so the thumb stretches in
  // height.
  atlas.add("qv_scroll_thumb", bar(hex(0xB89A6A), hex(0x8A6A3A)), {0, 14, 0, 14});
  // Reads the face pictures back from under root, so they must be on disk before this runs.
  for (const std::string& name : storyFaceNames())
    atlas.add("scenarioreplay_" + name, portrait(root / ("Story/face_" + name + ".png")));
  atlas.write(root);
}

}  // namespace artgen
