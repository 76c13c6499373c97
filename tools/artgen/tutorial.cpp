// The guided tutorial's speaker (face, name tag, speech box), its pointing finger and the OK
// button; the tours' focus frame and letterbox bars.
#include <cmath>

#include "families.hpp"

namespace artgen {

namespace {

Image speechBox() {
  constexpr int w = 600, h = 260;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 6, 10, w - 12, h - 16, 28);
  setColor(cr, hex(0x000000, 0.25));
  cairo_fill(cr);
  roundedRect(cr, 4, 4, w - 8, h - 14, 28);
  setVerticalGradient(cr, 4, h - 10, hex(0xFFFDF4), hex(0xF4E9CF));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x8A5A2B));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  return img;
}

Image nameTag() {
  constexpr int w = 200, h = 52;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 3, 3, w - 6, h - 6, 24);
  setVerticalGradient(cr, 3, h - 3, hex(0x4FA86A), hex(0x2F7D4B));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xFFF3D0));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  return img;
}

// A smiling farmer with a straw hat.
Image face() {
  constexpr int s = 180;
  Image img(s, s);
  cairo_t* cr = img.cr();
  const double cx = s / 2.0, cy = s / 2.0 + 12;
  cairo_arc(cr, cx, cy, 62, 0, 2 * M_PI);
  setColor(cr, hex(0xF6C99B));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x9A6A3C));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Hat: brim and crown.
  cairo_save(cr);
  cairo_translate(cr, cx, cy - 44);
  cairo_scale(cr, 1, 0.28);
  cairo_arc(cr, 0, 0, 86, 0, 2 * M_PI);
  cairo_restore(cr);
  setColor(cr, hex(0xE9B949));
  cairo_fill(cr);
  roundedRect(cr, cx - 44, cy - 96, 88, 56, 20);
  setColor(cr, hex(0xF2C75C));
  cairo_fill(cr);
  cairo_rectangle(cr, cx - 44, cy - 56, 88, 12);
  setColor(cr, hex(0xC8423A));
  cairo_fill(cr);
  // Eyes, cheeks and smile.
  for (int side : {-1, 1}) {
    cairo_arc(cr, cx + side * 22, cy - 4, 7, 0, 2 * M_PI);
    setColor(cr, hex(0x3A2A1E));
    cairo_fill(cr);
    cairo_arc(cr, cx + side * 36, cy + 16, 10, 0, 2 * M_PI);
    setColor(cr, hex(0xF08C7E, 0.6));
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy + 12, 24, 0.15 * M_PI, 0.85 * M_PI);
  setColor(cr, hex(0x3A2A1E));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  return img;
}

// A pointing hand whose fingertip is at the top centre.
Image finger() {
  constexpr int w = 110, h = 150;
  Image img(w, h);
  cairo_t* cr = img.cr();
  auto outline = [cr] {
    setColor(cr, hex(0x5A3A22));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  };
  roundedRect(cr, 41, 6, 28, 78, 14);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  outline();
  roundedRect(cr, 22, 62, 72, 76, 24);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  outline();
  roundedRect(cr, 41, 6, 28, 60, 14);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
  for (double x : {48.0, 66.0}) {
    cairo_move_to(cr, x + 6, 70);
    cairo_line_to(cr, x + 6, 92);
    setColor(cr, hex(0x5A3A22, 0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  return img;
}

Image okButton() {
  constexpr int w = 160, h = 64;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 3, 3, w - 6, h - 6, 26);
  setVerticalGradient(cr, 3, h - 3, hex(0xFFB84D), hex(0xF08A24));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x9A4A10));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  return img;
}

// A glowing rounded frame, drawn sliced around the lifted control.
// A soft glow ring with a bright inner line, drawn large and sliced: the corners keep their
// curve and the sides only stretch along their length, so the frame never shows steps.
Image focusFrame() {
  constexpr int s = 128;
  Image img(s, s);
  cairo_t* cr = img.cr();
  roundedRect(cr, 16, 16, s - 32, s - 32, 26);
  setColor(cr, hex(0xFFD84A, 0.85));
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  blur(img, 7);
  roundedRect(cr, 18, 18, s - 36, s - 36, 24);
  setColor(cr, hex(0xFFF3B0, 0.95));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  return img;
}

Image letterbox() {
  constexpr int w = 64, h = 32;
  Image img(w, h);
  cairo_t* cr = img.cr();
  cairo_rectangle(cr, 0, 0, w, h);
  setColor(cr, hex(0x0B0B0B));
  cairo_fill(cr);
  return img;
}

}  // namespace

Atlas makeIngameTutorial() {
  Atlas atlas("Ingame/Tutorial", 1.0);
  atlas.add("speech_box", speechBox());
  atlas.add("name_tag", nameTag());
  atlas.add("face_01", face());
  atlas.add("finger", finger());
  atlas.add("btn_ok", okButton());
  atlas.add("focus_frame", focusFrame(), {48, 48, 48, 48});
  atlas.add("letterbox", letterbox());
  return atlas;
}

}  // namespace artgen
