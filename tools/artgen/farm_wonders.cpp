// The challenge shop's wonders, first half: pagoda to snow globe.
#include "farm_recipes.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

void pagoda(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.46, W * 0.46, -6, W * 0.55, Ground::Paving, 12);
  double y = 0, w = W * 0.5;
  // Storeys are built from the ground up so each hides the peak of the roof below. The next floor
  // starts 6 above the wall top while the roof rises 8, which sinks it 2 into the roof. Floors
  // fall at 0, 26, 46 and 66, and at W = 150 the widths run 75, 58.5, 45.6 and 35.6. The depth
  // centre stays at 0.27 W, keeping the stack upright.
  for (int tier = 0; tier < 4; ++tier) {
    Block b;
    b.x0 = -w / 2, b.x1 = w / 2, b.z0 = W * 0.27 - w / 2, b.z1 = W * 0.27 + w / 2, b.y0 = y, b.h = tier ? 14 : 20;
    b.wall = Wall::Plaster, b.color = hex(0xE8443A), b.footing = tier == 0;
    b.front = [tier](cairo_t* cr, double ww, double hh) {
      if (tier == 0)
        door(cr, ww / 2, ww * 0.3, hh * 0.75, pal::gold, false);
      else
        window(cr, ww / 2, hh * 0.25, ww * 0.3, hh * 0.5, {pal::gold, false, {}, false, false, true});
    };
    house(c, b, {RoofShape::Hip, 8, 7, RoofMat::Tile, hex(0x3A6A5A)});
    y += b.h + 6;
    w *= 0.78;
  }
  // After the loop y is 86, 6 above the last wall top; adding 2 gives 88, the peak of the last
  // roof with its rise of 8. Changing the roof rise or the 6 moves this point too.
  const Pt tip = Canvas::P(0, y + 2, W * 0.27);
  pole(c.cr(), {tip.x, tip.y + 6}, {tip.x, tip.y - 14}, pal::gold, 1.6);
  for (int i = 0; i < 3; ++i) disc(c.cr(), tip.x, tip.y - 2 - i * 4, 1.8 - i * 0.3), inked(c.cr(), pal::gold, 0.35);
  k.idle(Idle::Sparkle, {tip.x, tip.y - 16});
}

void castleTower(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, r = W * 0.22;
  pad(c, -W * 0.47, W * 0.47, -6, r * 2 + 12, Ground::Grass);
  Block wall;
  // The curtain wall runs past the tower behind its centre, so it is drawn first and the tower
  // covers its middle.
  wall.x0 = -W * 0.45, wall.x1 = W * 0.45, wall.z0 = r * 1.5, wall.z1 = r * 1.5 + 8, wall.h = 24,
  wall.wall = Wall::Stone;
  wall.color = hex(0xC8C0B4);
  wall.front = [](cairo_t* cr, double w, double h) {
    for (double x = 0; x < w; x += 8) {
      cairo_rectangle(cr, x, h - 0.5, 5, 4);
      inked(cr, hex(0xC8C0B4), 0.4);
    }
  };
  walls(c, wall);
  Round t;
  t.cx = 0, t.cz = r + 2, t.r = r, t.h = 90, t.wall = Wall::Stone, t.color = hex(0xD8D0C4);
  t.detail = [](cairo_t* cr, double rr, double h) {
    door(cr, 0, rr * 0.6, 18, pal::darkWood, true);
    for (double y : {h * 0.45, h * 0.7}) window(cr, 0, y, 6, 10, {pal::white, false, {}, false, true, false});
  };
  tower(c, t);
  for (int i = 0; i < 7; ++i) {
    // Seven battlements spread over the front half of the rim, left to right, each in the middle
    // of its share. The first sits at about 13 degrees, the fourth at 90, nearest the viewer. The
    // 90 passed as height below is a separate number that repeats t.h, so the two have to change
    // together.
    const double a = M_PI * (i + 0.5) / 7;
    const Pt p = Canvas::P(-std::cos(a) * (r + 1), 90, r + 2 - std::sin(a) * (r + 1));
    cairo_rectangle(c.cr(), p.x - 2.4, p.y - 6, 4.8, 7);
    inked(c.cr(), hex(0xD0C8BC), 0.5);
  }
  // The cone starts at 96, level with the battlement tops 6 above the rim, and is 2 narrower than
  // the tower so they stand in front of it. Its 40 of height puts the tip at 136, where the
  // flagpole is planted.
  coneRoof(c, 0, r + 2, r - 2, 96, 40, RoofMat::Slate, pal::roofBlue);
  const Pt tip = Canvas::P(0, 136, r + 2);
  pole(c.cr(), tip, {tip.x, tip.y - 12}, hex(0xE0E0E6), 1);
  k.idle(Idle::Flag, {tip.x, tip.y - 12});
}

void pirateShip(Ctx& k) {
  Canvas& c = k.c;
  cairo_t* cr = c.cr();
  const double W = k.W;
  pond(c, 0, 24, W * 0.5, 22, false, k.seed, hex(0x3FA0D8));
  const Pt g = Canvas::P(0, 0, 22);
  // From here the ship is laid out in screen units, where y grows downwards: deck lies 26 above
  // the waterline point, and subtracting goes up. Horizontal sizes scale with L, vertical ones
  // mostly stay fixed.
  const double L = W * 0.42, deck = g.y - 26;
  // The raised stern cabin behind the deck on the left.
  roundedRect(cr, g.x - L * 0.98, deck - 16, L * 0.42, 20, 2);
  inked(cr, hex(0x9A5A30), 0.8);
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, g.x - L * 0.92 + i * L * 0.12, deck - 12, L * 0.07, 6);
    inked(cr, hex(0xFFD87A), 0.4);
  }
  // Masts and billowing sails.
  for (int m = 0; m < 2; ++m) {
    const double mx = g.x - L * 0.1 + m * L * 0.55, h = m ? 70 : 86;
    // Masts start exactly at deck level and the cabin reaches 4 below it. The hull is painted
    // after both and hides the cabin's lower edge.
    pole(cr, {mx, deck}, {mx, deck - h}, pal::darkWood, 2.2);
    for (int sl = 0; sl < 2; ++sl) {
      // Two sails hang on each mast. On the 86-high one they span from 78 down to 47 above the
      // deck and from 42 down to 11, leaving about 5 between them, of which the sagging lower hem
      // takes 3. Lower sails and those on the second mast are narrower.
      const double top = deck - h + 8 + sl * h * 0.42, sh = h * 0.36, sw = 22 - sl * 2 - m * 3;
      pole(cr, {mx - sw - 2, top}, {mx + sw + 2, top}, pal::darkWood, 1.4);
      cairo_move_to(cr, mx - sw, top);
      cairo_line_to(cr, mx + sw, top);
      cairo_curve_to(cr, mx + sw + 5, top + sh * 0.5, mx + sw + 2, top + sh, mx + sw, top + sh);
      cairo_curve_to(cr, mx + sw * 0.3, top + sh + 4, mx - sw * 0.3, top + sh + 4, mx - sw, top + sh);
      cairo_curve_to(cr, mx - sw + 3, top + sh * 0.5, mx - sw, top, mx - sw, top);
      cairo_close_path(cr);
      // The outline is needed again as a clip after inking, so it is copied first and freed at the
      // end of the pass. A cairo clip can only shrink, hence the save and restore: without them
      // the next sail would be cut to this one's shape.
      cairo_path_t* sail = cairo_copy_path(cr);
      inked(cr, hex(0xF8F0DC), 0.6);
      cairo_save(cr);
      cairo_append_path(cr, sail);
      cairo_clip(cr);
      // Shade runs sideways only, so the y values don't matter: brown at both edges, clear in the
      // middle, which makes the cloth look rounded. The context keeps its own reference, so the
      // pattern may be released after painting.
      cairo_pattern_t* p = cairo_pattern_create_linear(mx - sw, 0, mx + sw, 0);
      cairo_pattern_add_color_stop_rgba(p, 0, 0.5, 0.4, 0.3, 0.25);
      cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0);
      cairo_pattern_add_color_stop_rgba(p, 1, 0.5, 0.4, 0.3, 0.2);
      cairo_set_source(cr, p);
      cairo_paint(cr);
      cairo_pattern_destroy(p);
      cairo_restore(cr);
      cairo_path_destroy(sail);
      if (m == 0 && sl == 0) {
        // A skull and crossbones on the great sail.
        const double cy = top + sh * 0.5;
        // Bones, then skull, then eye sockets: each layer lies over the one before. The two bones
        // are separate segments of one path and share a single stroke.
        cairo_move_to(cr, mx - 6, cy + 2);
        cairo_line_to(cr, mx + 6, cy + 8);
        cairo_move_to(cr, mx + 6, cy + 2);
        cairo_line_to(cr, mx - 6, cy + 8);
        stroke(cr, hex(0x2A2A30), 1.6);
        disc(cr, mx, cy - 1, 4.2);
        fill(cr, hex(0x2A2A30));
        for (int side : {-1, 1}) disc(cr, mx + side * 1.5, cy - 1.5, 1), fill(cr, hex(0xF8F0DC));
      }
    }
    if (m == 0) k.idle(Idle::Flag, {mx, deck - h});
  }
  // The hull over the water: dark planks, a red stripe, gun ports and a bowsprit.
  pole(cr, {g.x + L * 0.9, deck - 6}, {g.x + L * 1.3, deck - 18}, pal::darkWood, 1.6);
  // The hull comes after cabin, masts and bowsprit so that it overlaps their lower ends. Its
  // outline is copied like the sails', because stripe, plank lines and shade all run past the
  // edges and rely on the clip.
  cairo_move_to(cr, g.x - L, deck);
  cairo_line_to(cr, g.x + L * 0.8, deck);
  cairo_line_to(cr, g.x + L * 1.05, deck - 8);
  cairo_curve_to(cr, g.x + L * 0.8, g.y - 4, g.x - L * 0.5, g.y + 2, g.x - L * 0.9, g.y - 10);
  cairo_close_path(cr);
  cairo_path_t* hull = cairo_copy_path(cr);
  inked(cr, hex(0x8A5230), 0.8);
  cairo_save(cr);
  cairo_append_path(cr, hull);
  cairo_clip(cr);
  cairo_rectangle(cr, g.x - L * 1.1, deck + 3, L * 2.3, 3.4);
  fill(cr, hex(0xC83A2E));
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, g.x - L, deck + 10 + i * 5);
    cairo_line_to(cr, g.x + L, deck + 10 + i * 5);
  }
  stroke(cr, hex(0x5A3218), 0.7);
  // This darkens from nothing at the deck to 30 percent black at the waterline. It is painted over
  // stripe and seams but before the gun ports, which are added once the clip is gone.
  setVerticalGradient(cr, deck, g.y, hex(0x000000, 0), hex(0x000000, 0.3));
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_path_destroy(hull);
  for (int i = 0; i < 4; ++i) disc(cr, g.x - L * 0.5 + i * L * 0.38, deck + 12, 2.2), inked(cr, hex(0x2A2A30), 0.4);
  // The rail starts at -0.55 L, just right of the cabin, which ends at -0.56 L. Posts are gathered
  // into one path and stroked together.
  for (double x = g.x - L * 0.55; x < g.x + L * 0.8; x += 6) {
    cairo_move_to(cr, x, deck);
    cairo_line_to(cr, x, deck - 4);
  }
  stroke(cr, pal::darkWood, 0.8);
  cairo_move_to(cr, g.x - L * 0.55, deck - 4);
  cairo_line_to(cr, g.x + L * 0.8, deck - 4);
  stroke(cr, pal::darkWood, 1.2);
}

void rocket(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, r = W * 0.16;
  pad(c, -W * 0.45, W * 0.45, -6, r * 2 + 14, Ground::Paving);
  Round pad2;
  pad2.cx = 0, pad2.cz = r + 6, pad2.r = r + 12, pad2.h = 5, pad2.wall = Wall::Metal, pad2.color = hex(0x9AA4B0);
  tower(c, pad2);
  for (int side : {-1, 1}) {
    const Pt p = Canvas::P(side * r * 1.1, 5, r + 4);
    cairo_move_to(c.cr(), p.x, p.y);
    cairo_line_to(c.cr(), p.x + side * 12, p.y + 2);
    cairo_line_to(c.cr(), p.x + side * 2, p.y - 26);
    cairo_close_path(c.cr());
    inked(c.cr(), hex(0xE0443A), 0.6);
  }
  Round body;
  // Heights are chained by hand: the launch base is 5 high, the body stands on it and ends at 85,
  // the nose cone adds 30 to reach 115, and the sparkle sits at 118. A change to one needs the
  // others moved.
  body.cx = 0, body.cz = r + 6, body.r = r, body.y0 = 5, body.h = 80, body.wall = Wall::Plaster,
  body.color = hex(0xF4F4F8);
  body.detail = [](cairo_t* cr, double rr, double h) {
    roundWindow(cr, 0, h * 0.62, rr * 0.4, hex(0xC8D0DA));
    cairo_rectangle(cr, -rr, h * 0.28, rr * 2, 4);
    fill(cr, hex(0xE0443A));
  };
  tower(c, body);
  coneRoof(c, 0, r + 6, r, 85, 30, RoofMat::Metal, hex(0xE0443A));
  k.idle(Idle::Glow, Canvas::P(0, 3, r + 6 - r));
  k.idle(Idle::Sparkle, Canvas::P(0, 118, r + 6));
}

void igloo(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, r = W * 0.32;
  pad(c, -W * 0.47, W * 0.47, -8, r * 2 + 6, Ground::Snow, 16);
  const Pt g = Canvas::P(0, 0, r);
  cairo_move_to(c.cr(), g.x - r, g.y);
  cairo_arc(c.cr(), g.x, g.y, r, M_PI, 2 * M_PI);
  cairo_close_path(c.cr());
  cairo_path_t* dome = cairo_copy_path(c.cr());
  // The ink goes under the fill at twice the outline width. The fill then hides the inner half,
  // leaving kOutline showing outside the dome.
  stroke(c.cr(), kInk, 2 * kOutline);
  cairo_append_path(c.cr(), dome);
  cairo_pattern_t* p = cairo_pattern_create_radial(g.x - r * 0.4, g.y - r * 0.7, r * 0.1, g.x, g.y - r * 0.3, r * 1.2);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.72, 0.84, 0.95);
  cairo_set_source(c.cr(), p);
  cairo_fill(c.cr());
  cairo_pattern_destroy(p);
  cairo_save(c.cr());
  cairo_append_path(c.cr(), dome);
  cairo_clip(c.cr());
  for (int row = 1; row < 5; ++row) {
    // Half the width of the dome at this height, by Pythagoras. For row 3 the height is 0.6 r and
    // the half width 0.8 r, or 33.3 when r is 41.6. The clamp at zero keeps a rounding error from
    // reaching the square root.
    const double yy = g.y - r * row / 5.0, hw = std::sqrt(std::max(0.0, r * r - (g.y - yy) * (g.y - yy)));
    cairo_move_to(c.cr(), g.x - hw, yy);
    cairo_line_to(c.cr(), g.x + hw, yy);
    // Upright joints fill the course below each line. Odd rows start 6 further in, half of the 12
    // spacing, so joints don't line up from course to course.
    for (double x = -hw + (row % 2) * 6; x < hw; x += 12) {
      cairo_move_to(c.cr(), g.x + x, yy);
      cairo_line_to(c.cr(), g.x + x, yy + r / 5);
    }
  }
  stroke(c.cr(), hex(0x9AB8D8), 0.7);
  cairo_restore(c.cr());
  cairo_path_destroy(dome);
  // The entrance is two nested arches, 10 and 6 in radius, which leaves a pale rim of 4 around the
  // dark opening. The larger must come first.
  cairo_move_to(c.cr(), g.x - 10, g.y + r * 0.5);
  cairo_line_to(c.cr(), g.x - 10, g.y - 6);
  cairo_arc(c.cr(), g.x, g.y - 6, 10, M_PI, 2 * M_PI);
  cairo_line_to(c.cr(), g.x + 10, g.y + r * 0.5);
  cairo_close_path(c.cr());
  inked(c.cr(), hex(0xEAF4FF), 0.7);
  cairo_move_to(c.cr(), g.x - 6, g.y + r * 0.5);
  cairo_line_to(c.cr(), g.x - 6, g.y - 4);
  cairo_arc(c.cr(), g.x, g.y - 4, 6, M_PI, 2 * M_PI);
  cairo_line_to(c.cr(), g.x + 6, g.y + r * 0.5);
  cairo_close_path(c.cr());
  fill(c.cr(), hex(0x3A5A7A));
  k.idle(Idle::Sparkle, {g.x + r * 0.5, g.y - r * 0.9});
}

void tepee(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, r = W * 0.28, h = W * 0.8;
  pad(c, -W * 0.46, W * 0.46, -6, r * 2 + 8, Ground::Dirt, 14);
  const Pt tip = Canvas::P(0, h, r + 2);
  // The poles cross just below the tip and start 4 under it. They are drawn before the cone, which
  // then covers their lower ends.
  for (int side : {-1, 1})
    pole(c.cr(), {tip.x + side * 1.5, tip.y + 4}, {tip.x - side * 8, tip.y - 12}, pal::darkWood, 1.2);
  coneRoof(c, 0, r + 2, r, 0, h, RoofMat::Thatch, hex(0xF0DCB0));
  const Pt g = Canvas::P(0, 0, 2);
  for (int band = 0; band < 2; ++band) {
    // A cone narrows evenly, so at 28 percent of the height 72 percent of the radius is left, and
    // at 50 percent half of it. The 0.95 keeps the zigzag slightly inside the edge. With r = 30.8
    // the half widths are about 21.1 and 14.6.
    const double y = g.y - h * (0.28 + band * 0.22), hw = r * (1 - 0.28 - band * 0.22) * 0.95;
    for (double x = -hw; x < hw - 4; x += 8) {
      cairo_move_to(c.cr(), g.x + x, y);
      cairo_line_to(c.cr(), g.x + x + 4, y - 5);
      cairo_line_to(c.cr(), g.x + x + 8, y);
      stroke(c.cr(), band ? hex(0x3F7FC8) : hex(0xD0443A), 1.4);
    }
  }
  cairo_move_to(c.cr(), g.x - 7, g.y);
  cairo_line_to(c.cr(), g.x, g.y - 20);
  cairo_line_to(c.cr(), g.x + 7, g.y);
  cairo_close_path(c.cr());
  inked(c.cr(), hex(0x5A3A22), 0.5);
  logPile(c, W * 0.38, -2, 5);
  k.idle(Idle::Smoke, {tip.x, tip.y - 8});
}

void totem(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.42, W * 0.42, -6, W * 0.4, Ground::Grass);
  const Rgba cols[4] = {hex(0xD0443A), hex(0x3F9A8A), hex(0xF4C542), hex(0x3F7FC8)};
  const Pt g = Canvas::P(0, 0, W * 0.18);
  c.blobShadow(0, W * 0.18, 12, 100);
  const double sw = 12, sh = 24;
  for (int i = 0; i < 4; ++i) {
    // Blocks stack upwards from the ground point, so index 0 is the lowest and index 3 ends 96
    // above it.
    const double y = g.y - (i + 1) * sh;
    roundedRect(c.cr(), g.x - sw, y, sw * 2, sh, 3);
    inked(c.cr(), cols[i], 0.8);
    for (int side : {-1, 1}) {
      disc(c.cr(), g.x + side * 5, y + sh * 0.35, 3.2);
      inked(c.cr(), pal::white, 0.5);
      disc(c.cr(), g.x + side * 5, y + sh * 0.35, 1.4);
      fill(c.cr(), kInk);
    }
    cairo_rectangle(c.cr(), g.x - 6, y + sh * 0.65, 12, 4);
    inked(c.cr(), darker(cols[i], 0.4), 0.4);
  }
  for (int side : {-1, 1}) {
    // The wings join 4 above the seam under the top block and reach 6 below it. Their blue repeats
    // the last entry of cols, so recolouring that block means changing it here as well.
    const double y = g.y - 3 * sh - 4;
    cairo_move_to(c.cr(), g.x + side * sw, y);
    cairo_line_to(c.cr(), g.x + side * (sw + 22), y - 10);
    cairo_line_to(c.cr(), g.x + side * (sw + 18), y + 4);
    cairo_line_to(c.cr(), g.x + side * sw, y + 10);
    cairo_close_path(c.cr());
    inked(c.cr(), hex(0x3F7FC8), 0.6);
  }
}

void dragon(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.46, W * 0.46, -6, W * 0.5, Ground::Paving, 12);
  plinth(c, -W * 0.3, W * 0.3, 6, W * 0.42, 12, hex(0xB8B0A4));
  // A jade dragon sitting up: wings behind, the tail curled round the front, a big friendly head.
  cairo_t* cr = c.cr();
  const Pt g = Canvas::P(0, 12, W * 0.24);
  const Rgba jade = hex(0x4EAE5A), belly = hex(0xC8E89A), wing = hex(0x3A8A48);
  // Painting order gives the dragon its depth: wings first, then tail, body, limbs, horns, head
  // and face. Side mirrors each offset around the body's centre line.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, g.x + side * 8, g.y - 38);
    cairo_curve_to(cr, g.x + side * 24, g.y - 70, g.x + side * 40, g.y - 74, g.x + side * 46, g.y - 62);
    cairo_curve_to(cr, g.x + side * 40, g.y - 56, g.x + side * 38, g.y - 50, g.x + side * 36, g.y - 46);
    cairo_curve_to(cr, g.x + side * 30, g.y - 46, g.x + side * 28, g.y - 40, g.x + side * 26, g.y - 36);
    cairo_curve_to(cr, g.x + side * 20, g.y - 38, g.x + side * 16, g.y - 30, g.x + side * 10, g.y - 24);
    cairo_close_path(cr);
    inked(cr, wing, 0.8);
  }
  // The tail is traced twice, ink at 10.6 and jade at 8, leaving 1.3 of outline on each side. The
  // two sets of curves must stay identical or the outline slips off.
  cairo_move_to(cr, g.x + 14, g.y - 4);
  cairo_curve_to(cr, g.x + 40, g.y - 2, g.x + 34, g.y + 8, g.x + 10, g.y + 6);
  cairo_curve_to(cr, g.x - 10, g.y + 5, g.x - 26, g.y + 8, g.x - 30, g.y + 1);
  stroke(cr, kInk, 10.6);
  cairo_move_to(cr, g.x + 14, g.y - 4);
  cairo_curve_to(cr, g.x + 40, g.y - 2, g.x + 34, g.y + 8, g.x + 10, g.y + 6);
  cairo_curve_to(cr, g.x - 10, g.y + 5, g.x - 26, g.y + 8, g.x - 30, g.y + 1);
  stroke(cr, jade, 8);
  cairo_move_to(cr, g.x - 30, g.y + 1);
  cairo_line_to(cr, g.x - 38, g.y - 5);
  cairo_line_to(cr, g.x - 33, g.y + 5);
  cairo_close_path(cr);
  inked(cr, pal::gold, 0.6);
  ellipse(cr, g.x, g.y - 22, 17, 23);
  inked(cr, jade, 0.9);
  ellipse(cr, g.x - 2, g.y - 18, 9, 15);
  fill(cr, belly);
  for (double y = -28; y < -6; y += 5) {
    cairo_move_to(cr, g.x - 9, g.y + y);
    cairo_line_to(cr, g.x + 5, g.y + y);
  }
  stroke(cr, darker(belly, 0.25), 0.6);
  for (int side : {-1, 1}) {
    ellipse(cr, g.x + side * 12, g.y - 3, 7, 4.5);
    inked(cr, jade, 0.7);
    ellipse(cr, g.x + side * 9, g.y - 26, 3.4, 6);
    inked(cr, jade, 0.6);
  }
  // Everything on the head hangs on this point, so moving it moves horns, eyes, snout and smile at
  // once. The body ends 45 above g and the head reaches down to 41, an overlap of 4 that joins
  // them without a neck.
  const double hx = g.x + 2, hy = g.y - 54;
  for (int side : {-1, 1}) {
    cairo_move_to(cr, hx + side * 6, hy - 10);
    cairo_line_to(cr, hx + side * 10, hy - 22);
    cairo_line_to(cr, hx + side * 11, hy - 8);
    cairo_close_path(cr);
    inked(cr, pal::gold, 0.6);
  }
  ellipse(cr, hx, hy, 15, 13);
  inked(cr, jade, 0.9);
  ellipse(cr, hx, hy + 6, 10, 6.5);
  inked(cr, belly, 0.6);
  for (int side : {-1, 1}) {
    ellipse(cr, hx + side * 3.5, hy + 5, 1.2, 0.9);
    fill(cr, darker(jade, 0.4));
    disc(cr, hx + side * 6.5, hy - 3, 3.2);
    inked(cr, pal::white, 0.5);
    // The pupil offset is not multiplied by side, so both eyes look the same way instead of
    // squinting.
    disc(cr, hx + side * 6.5 + 0.6, hy - 2.6, 1.8);
    fill(cr, hex(0x2A1A14));
  }
  cairo_new_path(cr);
  // Cairo's y grows downwards, so this sweep passes through the bottom of the circle and curves as
  // a smile. The fresh path before it prevents a line being drawn to the arc from an earlier
  // point.
  cairo_arc(cr, hx, hy + 7, 4, 0.15 * M_PI, 0.85 * M_PI);
  stroke(cr, darker(jade, 0.5), 0.8);
  for (int i = 0; i < 4; ++i) {
    const double y = g.y - 44 + i * 8;
    cairo_move_to(cr, g.x + 15 - i * 0.8, y);
    cairo_line_to(cr, g.x + 21 - i, y + 3);
    cairo_line_to(cr, g.x + 15 - i * 0.8, y + 6);
    cairo_close_path(cr);
    inked(cr, pal::gold, 0.5);
  }
  k.idle(Idle::Sparkle, {hx + 12, hy - 20});
}

void treasure(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.45, W * 0.45, -6, W * 0.4, Ground::Sand, 14);
  Block chest;
  chest.x0 = -W * 0.28, chest.x1 = W * 0.22, chest.z0 = 6, chest.z1 = W * 0.3, chest.h = 22, chest.wall = Wall::Planks;
  chest.color = hex(0xA8602E), chest.footing = false;
  chest.front = [](cairo_t* cr, double w, double h) {
    for (double x : {w * 0.12, w * 0.88}) {
      cairo_rectangle(cr, x - 2, 0, 4, h);
      inked(cr, pal::gold, 0.4);
    }
    roundedRect(cr, w / 2 - 4, h - 10, 8, 9, 1.5);
    inked(cr, pal::gold, 0.5);
  };
  walls(c, chest);
  const Pt top = Canvas::P(-W * 0.03, 22, W * 0.18);
  for (int i = 0; i < 14; ++i) {
    // Two rows of seven coins: the remainder picks the column, the quotient the row, and odd coins
    // sit 1 higher for an uneven heap. Coin 8 is therefore in column 1, raised 5 in total. The 22
    // behind top repeats the chest's wall height.
    disc(c.cr(), top.x - W * 0.2 + (i % 7) * W * 0.065, top.y - 2 - (i / 7) * 3 - (i % 2), 3.2);
    inked(c.cr(), pal::gold, 0.4);
  }
  // The open lid leaning back.
  const Pt l0 = Canvas::P(-W * 0.28, 22, W * 0.3), l1 = Canvas::P(W * 0.22, 22, W * 0.3);
  polygon(c.cr(), {l0, l1, {l1.x + 4, l1.y - 18}, {l0.x + 4, l0.y - 18}});
  inked(c.cr(), hex(0x8A4A22), 0.7);
  for (int i = 0; i < 3; ++i) crop(c, W * 0.33, -2 + i * 3, Crop::Flower, 0.6, k.seed + i);
  k.idle(Idle::Sparkle, {top.x, top.y - 10});
}

void teapot(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, r = W * 0.3;
  pad(c, -W * 0.47, W * 0.47, -6, r * 2 + 8, Ground::Grass);
  const Pt g = Canvas::P(0, 0, r + 2);
  const Rgba china = hex(0xF4F0F8), blue = hex(0x4A7AC8);
  // Spout and handle come before the pot so that its body covers their inner ends. Both are traced
  // twice, with ink 2.5 wider than the china, for an outline of 1.25 per side; the paired shapes
  // must stay equal.
  cairo_move_to(c.cr(), g.x + r * 0.8, g.y - r * 0.9);
  cairo_curve_to(c.cr(), g.x + r * 1.3, g.y - r * 1.0, g.x + r * 1.35, g.y - r * 1.4, g.x + r * 1.5, g.y - r * 1.5);
  stroke(c.cr(), kInk, 9);
  cairo_move_to(c.cr(), g.x + r * 0.8, g.y - r * 0.9);
  cairo_curve_to(c.cr(), g.x + r * 1.3, g.y - r * 1.0, g.x + r * 1.35, g.y - r * 1.4, g.x + r * 1.5, g.y - r * 1.5);
  stroke(c.cr(), china, 6.5);
  cairo_new_path(c.cr());
  cairo_arc(c.cr(), g.x - r * 0.95, g.y - r * 0.8, r * 0.38, M_PI * 0.5, M_PI * 1.5);
  stroke(c.cr(), kInk, 8);
  cairo_new_path(c.cr());
  cairo_arc(c.cr(), g.x - r * 0.95, g.y - r * 0.8, r * 0.38, M_PI * 0.5, M_PI * 1.5);
  stroke(c.cr(), china, 5.5);
  ellipse(c.cr(), g.x, g.y - r * 0.75, r, r * 0.78);
  cairo_path_t* body = cairo_copy_path(c.cr());
  inked(c.cr(), china, 0.8);
  cairo_save(c.cr());
  cairo_append_path(c.cr(), body);
  cairo_clip(c.cr());
  // The glaze bands and the shade are plain shapes as wide as the pot or wider; the clip to the
  // body outline gives them their rounded ends.
  for (double y : {g.y - r * 0.2, g.y - r * 1.25}) {
    cairo_rectangle(c.cr(), g.x - r, y - 2, r * 2, 4);
    fill(c.cr(), blue);
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(g.x - r, 0, g.x + r, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.3);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.1, 0.3, 0.3);
  cairo_set_source(c.cr(), p);
  cairo_paint(c.cr());
  cairo_pattern_destroy(p);
  cairo_restore(c.cr());
  cairo_path_destroy(body);
  ellipse(c.cr(), g.x, g.y - r * 1.5, r * 0.5, r * 0.16);
  inked(c.cr(), china, 0.6);
  disc(c.cr(), g.x, g.y - r * 1.62, 4);
  inked(c.cr(), blue, 0.5);
  // Door and round windows are drawn with heights counting up from the ground, while the canvas
  // counts down. Moving the origin to the foot of the pot and flipping y lets them be used here
  // directly. Without the restore, whatever is drawn next would be shifted and upside down.
  cairo_save(c.cr());
  cairo_translate(c.cr(), g.x, g.y);
  cairo_scale(c.cr(), 1, -1);
  door(c.cr(), 0, 11, 17, blue, true);
  roundWindow(c.cr(), -r * 0.5, r * 0.8, 4, blue);
  roundWindow(c.cr(), r * 0.5, r * 0.8, 4, blue);
  cairo_restore(c.cr());
  k.idle(Idle::Smoke, {g.x + r * 1.5, g.y - r * 1.55});
}

}  // namespace

// Numbers run from 11001 to 11010 and kindsWonders2 carries on at 11011, so a wonder added here
// can't simply take the next number.
std::vector<Kind> kindsWonders() {
  return {
      {11001, 150, 150, 1.6, pagoda}, {11002, 150, 150, 1.5, castleTower}, {11003, 190, 190, 1.0, pirateShip},
      {11004, 120, 120, 1.6, rocket}, {11005, 130, 130, 0.8, igloo},       {11006, 110, 110, 1.2, tepee},
      {11007, 90, 90, 1.5, totem},    {11008, 150, 150, 0.9, dragon},      {11009, 120, 120, 0.7, treasure},
      {11010, 140, 140, 1.0, teapot},
  };
}

}  // namespace artgen::farm
