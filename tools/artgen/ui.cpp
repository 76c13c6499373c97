// Interface pieces: popup frame, buttons, panels, dim layer.
#include "families.hpp"

#include <string>

namespace artgen {

namespace {

// Paints the shared popup, button and panel pictures with cairo and packs them into the UI/Common
// atlas at 2 pixels per unit. Each helper returns one finished Image painted back to front, so
// shadows and lips come before the faces that cover them. makeUiCommon names the pictures and
// gives each its nine-slice borders. Those borders must hold the drawn corners, so a changed
// radius or inset needs its border checked too.
constexpr double kUiPixelsPerUnit = 2.0;

Image button(const Rgba& base) {
  const int w = 120, h = 104;
  Image img(w, h);
  cairo_t* cr = img.cr();
  softRectShadow(img, 6, 12, w - 12, h - 16, 30, 3, hex(0x000000, 0.3));
  const Rgba dark = base.mix(hex(0), 0.38), light = base.mix(hex(0xFFFFFF), 0.35);
  // The lip below the face gives the button its pressable depth.
  roundedRect(cr, 4, 8, w - 8, h - 14, 30);
  setColor(cr, dark);
  cairo_fill(cr);
  // The face ends at y 88 and the lip at y 98, so 10 pixels of the dark colour show beneath. The
  // gradient stops at the same 88; move one with the other.
  roundedRect(cr, 4, 4, w - 8, h - 20, 30);
  setVerticalGradient(cr, 4, h - 16, light, base);
  cairo_fill_preserve(cr);
  setColor(cr, dark);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  roundedRect(cr, 12, 9, w - 24, 24, 12);
  setVerticalGradient(cr, 9, 33, hex(0xFFFFFF, 0.55), hex(0xFFFFFF, 0.05));
  cairo_fill(cr);
  return img;
}

Image popupFrame() {
  const int s = 200;
  Image img(s, s);
  cairo_t* cr = img.cr();
  softRectShadow(img, 10, 16, s - 20, s - 22, 34, 5, hex(0x000000, 0.4));
  roundedRect(cr, 8, 8, s - 16, s - 20, 32);
  setVerticalGradient(cr, 8, s - 12, hex(0xE7B062), hex(0xA8692F));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x6E4020));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundedRect(cr, 36, 11, s - 72, 7, 3.5);
  setColor(cr, hex(0xFFFFFF, 0.3));
  cairo_fill(cr);
  roundedRect(cr, 22, 22, s - 44, s - 48, 20);
  setColor(cr, hex(0x7A4A24));
  cairo_fill(cr);
  // Inset by 2 pixels at the sides and bottom but 3 at the top, so the dark shape under it stays
  // visible as a thin rim, slightly heavier above.
  roundedRect(cr, 24, 25, s - 48, s - 53, 18);
  setVerticalGradient(cr, 25, s - 28, hex(0xFFF9EC), hex(0xFBEBCB));
  cairo_fill(cr);
  return img;
}

Image ribbon() {
  const int w = 200, h = 76;
  Image img(w, h);
  cairo_t* cr = img.cr();
  softRectShadow(img, 14, 12, w - 28, h - 22, 8, 3, hex(0x000000, 0.3));
  // Folded tails, then the band over them.
  for (int side = 0; side < 2; ++side) {
    // dir points inward from the outer end. Left: 4 to 40 with the notch at 16; right: 196 to 160
    // with the notch at 184. The band starts at 24 and hides the inner 16 pixels.
    const double x0 = side ? w - 4.0 : 4.0, dir = side ? -1 : 1;
    cairo_move_to(cr, x0, 18);
    cairo_line_to(cr, x0 + dir * 36, 18);
    cairo_line_to(cr, x0 + dir * 36, h - 8);
    cairo_line_to(cr, x0, h - 8);
    cairo_line_to(cr, x0 + dir * 12, (18 + h - 8) / 2.0);
    cairo_close_path(cr);
    setColor(cr, hex(0x9C2E2B));
    cairo_fill(cr);
  }
  roundedRect(cr, 24, 6, w - 48, h - 22, 6);
  setVerticalGradient(cr, 6, h - 16, hex(0xF0625A), hex(0xC93A35));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x7E2220));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, 30, 12);
  cairo_line_to(cr, w - 30, 12);
  setColor(cr, hex(0xFFFFFF, 0.35));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return img;
}

Image panel(const Rgba& top, const Rgba& bottom, const Rgba& edge, double edgeWidth) {
  const int s = 72;
  Image img(s, s);
  cairo_t* cr = img.cr();
  roundedRect(cr, 2, 2, s - 4, s - 4, 18);
  setVerticalGradient(cr, 2, s - 2, top, bottom);
  cairo_fill_preserve(cr);
  if (edgeWidth > 0) {
    setColor(cr, edge);
    cairo_set_line_width(cr, edgeWidth);
    cairo_stroke(cr);
  }
  // A stroke clears the path, but with no edge the preserved one is still there, so it is dropped
  // before the image is handed on.
  cairo_new_path(cr);
  return img;
}

Image dim() {
  Image img(8, 8);
  setColor(img.cr(), hex(0x000000, 0.62));
  cairo_paint(img.cr());
  return img;
}

}  // namespace

Atlas makeUiCommon() {
  Atlas atlas("UI/Common", kUiPixelsPerUnit);
  atlas.add("popup_frame", popupFrame(), {60, 60, 60, 60});
  // The 64 pixel ends hold the tails and the band's corners, so widening stretches just the plain
  // middle.
  atlas.add("popup_ribbon", ribbon(), {64, 0, 64, 0});
  const NineSlice btn{40, 48, 40, 40};
  const struct { const char* name; unsigned rgb; } colours[] = {
      {"btn_green", 0x4CB640}, {"btn_blue", 0x3A8BE0}, {"btn_orange", 0xF39A1E},
      {"btn_red", 0xE04A44},   {"btn_purple", 0x8D5BD8}, {"btn_grey", 0x8F99A6}};
  for (const auto& c : colours) atlas.add(c.name, button(hex(c.rgb)), btn);
  const NineSlice pnl{24, 24, 24, 24};
  atlas.add("panel_light", panel(hex(0xFFFBF2), hex(0xF6EAD2), hex(0xD7BE95), 2), pnl);
  atlas.add("panel_white", panel(hex(0xFFFFFF), hex(0xF4F6F9), hex(0xD3D8E0), 2), pnl);
  atlas.add("panel_dark", panel(hex(0x000000, 0.5), hex(0x000000, 0.58), hex(0), 0), pnl);
  atlas.add("dim", dim(), {2, 2, 2, 2});
  // The look popups' action button: white to take its state's tint; the outlined box for a look
  // owned but out of rotation.
  atlas.add("bt_1", button(hex(0xFFFFFF)), btn);
  atlas.add("box1", panel(hex(0xFFFFFF, 0.12), hex(0xFFFFFF, 0.2), hex(0xFFFFFF), 4), pnl);
  return atlas;
}

}  // namespace artgen
