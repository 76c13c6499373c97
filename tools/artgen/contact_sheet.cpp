/*
 * Draws sprites from finished atlases onto one tall sheet and saves it as a PNG, so that the art
 * can be checked by eye. writeContactSheet works downwards with a running y that each section
 * moves on: card faces, backs and table pieces, a fan of columns, then a popup with buttons and
 * icons. Sprites are looked up by atlas path and name, and a missing one throws instead of leaving
 * a gap, so renaming a sprite used here stops the sheet. blit draws a sprite whole, sliced
 * stretches it by its border. The sheet is cropped at the end to the y reached.
 */
#include "contact_sheet.hpp"

#include "families.hpp"

#include <stdexcept>
#include <string>

namespace artgen {

namespace {

// The result refers into the caller's vector, so it holds only while that vector is left
// unchanged.
const Atlas& byPath(const std::vector<Atlas>& atlases, const std::string& path) {
  for (const auto& a : atlases)
    if (a.resourcePath() == path) return a;
  throw std::logic_error("no atlas " + path);
}

// Turns find's null into an exception that names both sprite and atlas, so callers can use the
// result without a check.
const Sprite& sprite(const Atlas& a, const std::string& name) {
  const Sprite* s = a.find(name);
  if (!s) throw std::logic_error("no sprite " + name + " in " + a.resourcePath());
  return *s;
}

void label(cairo_t* cr, const std::string& text, double x, double y) {
  // Centred on an estimated box: the labels only need to be roughly left-aligned.
  drawText(cr, Font::SansBold, text, x + text.size() * 5.0, y, 14, hex(0xFFFFFF, 0.85));
}

}  // namespace

void blit(cairo_t* cr, const Sprite& s, double x, double y, double scale) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, s.image.surface(), 0, 0);
  // The filter belongs to the source pattern, not to the context, so it has to be set after the
  // source.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Nine-slice drawing: corners keep their size, edges stretch along one axis and the centre along
// both. With a 120 pixel sprite, borders of 40 and w = 300, the columns go from 40, 40, 40 to 40,
// 220, 40, so the middle one is scaled by 5.5.
void sliced(cairo_t* cr, const Sprite& s, double x, double y, double w, double h) {
  const double sw = s.image.width(), sh = s.image.height();
  const double xs[] = {0, double(s.border.left), sw - s.border.right, sw};
  const double ys[] = {0, double(s.border.top), sh - s.border.bottom, sh};
  const double xd[] = {x, x + s.border.left, x + w - s.border.right, x + w};
  const double yd[] = {y, y + s.border.top, y + h - s.border.bottom, y + h};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const double srcW = xs[c + 1] - xs[c], srcH = ys[r + 1] - ys[r];
      const double dstW = xd[c + 1] - xd[c], dstH = yd[r + 1] - yd[r];
      // Skips bands with a zero border and a middle squeezed out when the target is no larger than
      // its borders. It also keeps the scale below from dividing by zero.
      if (srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0) continue;
      cairo_save(cr);
      cairo_rectangle(cr, xd[c], yd[r], dstW, dstH);
      cairo_clip(cr);
      cairo_translate(cr, xd[c], yd[r]);
      cairo_scale(cr, dstW / srcW, dstH / srcH);
      // Shifts the sprite so that this cell's corner lies at the origin; the clip hides the other
      // eight cells.
      cairo_set_source_surface(cr, s.image.surface(), -xs[c], -ys[r]);
      // Padding repeats the outermost pixels, so scaling doesn't blend transparency in along the
      // sprite's rim.
      cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
      cairo_paint(cr);
      cairo_restore(cr);
    }
}

void savePng(const Image& img, const std::filesystem::path& file) {
  // Pending drawing must reach the surface before its pixels are read.
  cairo_surface_flush(img.surface());
  if (cairo_surface_write_to_png(img.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file.string());
}

void writeContactSheet(const std::vector<Atlas>& atlases, const std::filesystem::path& file) {
  const int cell = kCardW + 8, rowH = kCardH + 10, margin = 24;
  // Thirteen cells, one for each rank of a suit. The height is only a working size: sections must
  // end above 4200, or their lower part is lost.
  const int width = margin * 2 + 13 * cell, height = 4200;
  Image sheet(width, height);
  cairo_t* cr = sheet.cr();
  const Atlas& table = byPath(atlases, "Tables/Table_1");
  cairo_set_source_surface(cr, sprite(table, "1_pattern").image.surface(), 0, 0);
  // The small table pattern is tiled over the whole sheet as its background.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
  cairo_paint(cr);

  double y = margin;
  const char suits[] = {'C', 'D', 'H', 'S'};
  // Design 1001 in full, the other designs one red and one black suit each.
  for (const char* id : {"1001", "1002", "1003"}) {
    const Atlas& front = byPath(atlases, std::string("Cards/Card") + id);
    label(cr, std::string("Cards/Card") + id, margin, y + 8);
    y += 22;
    for (char s : suits) {
      // Leaves H and S for designs 1002 and 1003, so the three designs take 4 + 2 + 2 = 8 rows.
      if (std::string(id) != "1001" && (s == 'C' || s == 'D')) continue;
      for (int n = 1; n <= 13; ++n)
        blit(cr, sprite(front, std::string(id) + "_" + s + "_" + std::to_string(n)),
             margin + (n - 1) * cell, y);
      y += rowH;
    }
  }

  label(cr, "Cards/CardBack, Tables/Table_1", margin, y + 8);
  y += 22;
  const Atlas& backs = byPath(atlases, "Cards/CardBack");
  // Runs on across the whole row: four backs, five table pieces, the small one and three decorated
  // cards fill exactly the 13 columns.
  int col = 0;
  for (const char* name : {"2001", "2002", "2003", "2004"})
    blit(cr, sprite(backs, name), margin + col++ * cell, y);
  for (const char* name : {"1_A", "1_k", "1_card", "1_refresh", "1_spider"})
    blit(cr, sprite(table, name), margin + col++ * cell, y);
  blit(cr, sprite(table, "1_small"), margin + col * cell + 50, y + 80);
  ++col;
  sliced(cr, sprite(backs, "card_shadow"), margin + col * cell + 15, y + 15, kCardW, kCardH);
  blit(cr, sprite(byPath(atlases, "Cards/Card1001"), "1001_H_12"), margin + col * cell, y);
  ++col;
  // The frame is 12 pixels larger than the card on each side and is drawn first, so the card
  // covers its middle and only the rim shows.
  sliced(cr, sprite(backs, "card_select"), margin + col * cell - 12, y - 12, kCardW + 24, kCardH + 24);
  blit(cr, sprite(byPath(atlases, "Cards/Card1001"), "1001_S_7"), margin + col * cell, y);
  ++col;
  sliced(cr, sprite(backs, "card_hint"), margin + col * cell - 12, y - 12, kCardW + 24, kCardH + 24);
  blit(cr, sprite(byPath(atlases, "Cards/Card1001"), "1001_D_10"), margin + col * cell, y);
  y += rowH + 20;

  // A Klondike-like fan at phone scale: seven columns across 1080 pixels.
  label(cr, "fan at 1080 px wide (7 columns)", margin, y + 8);
  y += 22;
  // Makes a card 148 pixels wide; at 154 per column, seven take 1078 of the 1080 pixels. Each open
  // card shows the top 26 percent of the one beneath it.
  const double scale = 148.0 / kCardW, step = kCardH * scale * 0.26;
  const Atlas& classic = byPath(atlases, "Cards/Card1001");
  for (int c = 0; c < 7; ++c) {
    const double x = margin + c * 154;
    // Column c begins with c face-down cards 18 pixels apart, and the open cards continue from
    // there.
    for (int i = 0; i < c; ++i) blit(cr, sprite(backs, "2001"), x, y + i * 18, scale);
    for (int k = 0; k < 4; ++k) {
      // Ranks fall by one down a column, and each column starts one lower than the last. The
      // lowest is 13 - 6 - 3 = 4, so the check below matters only if the fan grows.
      const int n = 13 - c - k;
      if (n < 1) break;
      const char s = suits[(c + k) % 4];
      blit(cr, sprite(classic, std::string("1001_") + s + "_" + std::to_string(n)), x,
           y + c * 18 + k * step, scale);
    }
  }
  double ux = margin + 7 * 154 + 30, uy = y;
  const Atlas& ui = byPath(atlases, "UI/Common");
  // The dimmed backdrop has to come first, since everything else in this block lies on top of it.
  sliced(cr, sprite(ui, "dim"), ux, uy, 1150, 520);
  sliced(cr, sprite(ui, "popup_frame"), ux + 40, uy + 30, 560, 460);
  sliced(cr, sprite(ui, "popup_ribbon"), ux + 120, uy + 10, 400, 80);
  sliced(cr, sprite(ui, "panel_light"), ux + 80, uy + 110, 480, 150);
  sliced(cr, sprite(ui, "btn_green"), ux + 90, uy + 300, 220, 90);
  sliced(cr, sprite(ui, "btn_blue"), ux + 330, uy + 300, 220, 90);
  const Atlas& icons = byPath(atlases, "UI/Icons");
  int i = 0;
  for (const char* name : {"icon_coin", "icon_star", "icon_moon", "icon_hint", "icon_undo", "icon_magic", "icon_point"})
    blit(cr, sprite(icons, name), ux + 90 + (i++) * 75, uy + 125, 0.6);
  sliced(cr, sprite(ui, "panel_dark"), ux + 640, uy + 30, 480, 130);
  i = 0;
  for (const char* name : {"icon_coin", "icon_star", "icon_moon", "icon_hint", "icon_undo", "icon_magic", "icon_point"})
    blit(cr, sprite(icons, name), ux + 650 + (i++) * 78, uy + 35);
  i = 0;
  for (const char* name : {"btn_orange", "btn_red", "btn_purple", "btn_grey"})
    sliced(cr, sprite(ui, name), ux + 640 + (i % 2) * 245, uy + 190 + (i / 2) * 110, 230, 96), ++i;
  sliced(cr, sprite(ui, "panel_white"), ux + 640, uy + 420, 480, 80);
  y += 560;

  cairo_surface_flush(sheet.surface());
  // Crop to the used height.
  Image out(width, int(y));
  // Copying to the top left of the shorter image drops the unused rows below y.
  cairo_set_source_surface(out.cr(), sheet.surface(), 0, 0);
  cairo_paint(out.cr());
  savePng(out, file);
}

}  // namespace artgen
