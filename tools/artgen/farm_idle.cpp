// The pieces that move on their own: smoke, sails, flags, wheels, sparkles, spray, glows, bees,
// the ferris wheel and the balloon. Each turns or sways about its pivot.
#include "farm_recipes.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// A square or oblong canvas for a piece, in farm units around its pivot.
struct Piece {
  // Sides are rounded up to whole pixels. For smoke, 18 x 16 with pivot (0.5, 0.1), ox is 9 and oy
  // is 16 * 0.9 = 14.4, since py counts from the bottom while cairo's y runs down. Drawing code
  // then sees x from -9 to 9 and y from -14.4 to 1.6.
  Image img;
  double ox, oy;  // the pivot in farm units from the top left
  Piece(double w, double h, double px, double py)
      : img(int(std::ceil(w * kPx)), int(std::ceil(h * kPx))), ox(w * px), oy(h * (1 - py)) {
    // Scale goes first, so that the shift to the pivot is taken in farm units and not in pixels.
    cairo_scale(img.cr(), kPx, kPx);
    cairo_translate(img.cr(), ox, oy);
  }
};

// Moves the image out of the piece, so neither p nor a cairo_t got from it may be drawn on
// afterwards. px and py must repeat what the Piece was built with; nothing here compares them.
IdleArt done(Idle kind, Piece& p, double px, double py) { return {idleSprite(kind), std::move(p.img), px, py}; }

// Each blade is drawn pointing up (negative y) and then turned to 45, 135, 225 or 315 degrees. The
// cloth lies on one side of its spar: with R = 56 it spans x 1.4 to 17.08 and y -54 to -10.32.
void sails(cairo_t* cr, double R, const Rgba& frame, const Rgba& cloth) {
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * M_PI / 2 + M_PI / 4);
    cairo_rectangle(cr, -1.4, -R, 2.8, R);
    inked(cr, frame, 0.6);
    cairo_rectangle(cr, 1.4, -R + 2, R * 0.28, R * 0.78);
    inked(cr, cloth, 0.6);
    // With R = 56 the bars fall at y = -50, -44 and so on to -14, seven in all.
    for (double y = -R + 6; y < -R * 0.2; y += 6) {
      cairo_move_to(cr, 1.4, y);
      cairo_line_to(cr, 1.4 + R * 0.28, y);
    }
    cairo_move_to(cr, 1.4 + R * 0.14, -R + 2);
    cairo_line_to(cr, 1.4 + R * 0.14, -R * 0.2);
    stroke(cr, darker(cloth, 0.35), 0.6);
    cairo_restore(cr);
  }
  disc(cr, 0, 0, 3.4);
  inked(cr, frame, 0.6);
}

// The spokes are laid twice, dark at 2.6 wide and then coloured at 1.4, which leaves 0.6 of ink on
// either side. Finishing the whole dark pass first keeps one spoke's outline off another's colour
// near the hub.
void wheel(cairo_t* cr, double R, int spokes, const Rgba& rim, const Rgba& spoke) {
  for (int i = 0; i < spokes; ++i) {
    const double a = i * 2 * M_PI / spokes;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, std::cos(a) * R, std::sin(a) * R);
  }
  stroke(cr, kInk, 2.6);
  for (int i = 0; i < spokes; ++i) {
    const double a = i * 2 * M_PI / spokes;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, std::cos(a) * R, std::sin(a) * R);
  }
  stroke(cr, spoke, 1.4);
  for (double r : {R, R * 0.82}) {
    disc(cr, 0, 0, r);
    stroke(cr, kInk, 3.6);
    disc(cr, 0, 0, r);
    stroke(cr, rim, 2.2);
  }
}

}  // namespace

const char* idleSprite(Idle kind) {
  switch (kind) {
    case Idle::Smoke: return "idle_smoke";
    case Idle::Sails: return "idle_sails";
    case Idle::GoldSails: return "idle_sails_gold";
    case Idle::Flag: return "idle_flag";
    case Idle::Pennant: return "idle_pennant";
    case Idle::WaterWheel: return "idle_waterwheel";
    case Idle::Sparkle: return "idle_sparkle";
    case Idle::Spray: return "idle_spray";
    case Idle::Glow: return "idle_glow";
    case Idle::Bee: return "idle_bee";
    case Idle::Ferris: return "idle_ferris";
    case Idle::Balloon: return "idle_balloon";
  }
  return "idle_sparkle";
}

const char* idleClip(Idle kind) {
  switch (kind) {
    case Idle::Smoke: return "FarmIdleSmoke";
    case Idle::Sails:
    case Idle::GoldSails: return "FarmIdleSpin";
    case Idle::WaterWheel:
    case Idle::Ferris: return "FarmIdleSpinSlow";
    case Idle::Flag:
    case Idle::Pennant: return "FarmIdleFlag";
    case Idle::Sparkle: return "FarmIdleSparkle";
    case Idle::Spray: return "FarmIdleSpray";
    case Idle::Glow: return "FarmIdleGlow";
    case Idle::Bee: return "FarmIdleBuzz";
    case Idle::Balloon: return "FarmIdleFloat";
  }
  return "FarmIdleSparkle";
}

// Flags and the bee count as not solid, and so does a new kind until it is added here.
bool idleIsSolid(Idle kind) {
  return kind == Idle::Sails || kind == Idle::GoldSails || kind == Idle::WaterWheel || kind == Idle::Ferris ||
         kind == Idle::Balloon;
}

// Every case draws around (0, 0), which is the pivot, with negative y going up, and hands done()
// the same pivot it gave its Piece.
IdleArt drawIdle(Idle kind) {
  switch (kind) {
    case Idle::Smoke: {
      Piece p(18, 16, 0.5, 0.1);
      cairo_t* cr = p.img.cr();
      // The last puff tops out at -10 - 4.4 = -14.4, exactly the canvas edge, so a higher or
      // larger one would be cut off.
      for (auto [x, y, r] : {std::tuple{-3.0, -5.0, 4.6}, std::tuple{3.5, -6.5, 4.0}, std::tuple{0.0, -10.0, 4.4}}) {
        disc(cr, x, y, r);
        fill(cr, hex(0xFFFFFF, 0.9));
        disc(cr, x + r * 0.25, y + r * 0.25, r * 0.7);
        fill(cr, hex(0xC8CCD4, 0.6));
      }
      return done(kind, p, 0.5, 0.1);
    }
    case Idle::Sails:
    case Idle::GoldSails: {
      const double R = 56;
      // Half a side is 58, and the farthest corner of a sail's cloth is about 56.6 from the hub,
      // so the blades fit at whatever angle they are drawn.
      Piece p(R * 2 + 4, R * 2 + 4, 0.5, 0.5);
      const bool gold = kind == Idle::GoldSails;
      sails(p.img.cr(), R, gold ? hex(0xD8A830) : hex(0x9A6A3A), gold ? hex(0xFFF0C0) : hex(0xFBF4E4));
      return done(kind, p, 0.5, 0.5);
    }
    case Idle::Flag:
    case Idle::Pennant: {
      // The pivot is the cloth's upper corner at the pole, 0.72 in from the left and 0.8 down; the
      // cloth hangs right and down from it, and the margins hold its outline.
      Piece p(18, 10, 0.04, 0.92);
      cairo_t* cr = p.img.cr();
      if (kind == Idle::Flag) {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 5, -1.2, 10, 1.2, 15, 0);
        cairo_line_to(cr, 12.5, 3.5);
        cairo_line_to(cr, 15, 7);
        cairo_curve_to(cr, 10, 8.2, 5, 5.8, 0, 7);
        cairo_close_path(cr);
        inked(cr, hex(0xE8443A), 0.5);
        star(cr, 5.5, 3.5, 2, hex(0xFFE27A));
      } else {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 6, 0.5, 11, 2.5, 16, 3.5);
        cairo_curve_to(cr, 11, 4.5, 6, 6, 0, 7);
        cairo_close_path(cr);
        inked(cr, hex(0x3F8FD8), 0.5);
        cairo_move_to(cr, 0, 3.5);
        cairo_line_to(cr, 10, 3.5);
        stroke(cr, hex(0xFFFFFF, 0.8), 0.8);
      }
      return done(kind, p, 0.04, 0.92);
    }
    case Idle::WaterWheel: {
      const double R = 26;
      Piece p(R * 2 + 8, R * 2 + 8, 0.5, 0.5);
      cairo_t* cr = p.img.cr();
      // Ten paddles at steps of 36 degrees meet the ten spokes below, so the two counts must
      // change together. They come before the wheel so that its rim covers their inner ends.
      for (int i = 0; i < 10; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * M_PI / 5);
        cairo_rectangle(cr, R - 1, -2.2, 5, 4.4);
        inked(cr, hex(0xB07A48), 0.5);
        cairo_restore(cr);
      }
      wheel(cr, R, 10, hex(0x9A6A3A), hex(0xB88A58));
      disc(cr, 0, 0, 4);
      inked(cr, hex(0x6A4A2A), 0.5);
      return done(kind, p, 0.5, 0.5);
    }
    case Idle::Sparkle: {
      Piece p(14, 14, 0.5, 0.5);
      cairo_t* cr = p.img.cr();
      // The last stop has zero alpha and cairo carries it on past the radius, so painting the
      // whole canvas leaves no visible square. The context keeps its own reference to the pattern,
      // which is why it can be destroyed after use.
      cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 6.5);
      cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.9);
      cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.6, 0);
      cairo_set_source(cr, g);
      cairo_paint(cr);
      cairo_pattern_destroy(g);
      cairo_move_to(cr, 0, -6.8);
      cairo_curve_to(cr, 0.6, -1, 1, -0.6, 6.8, 0);
      cairo_curve_to(cr, 1, 0.6, 0.6, 1, 0, 6.8);
      cairo_curve_to(cr, -0.6, 1, -1, 0.6, -6.8, 0);
      cairo_curve_to(cr, -1, -0.6, -0.6, -1, 0, -6.8);
      cairo_close_path(cr);
      fill(cr, hex(0xFFFFFF));
      return done(kind, p, 0.5, 0.5);
    }
    case Idle::Spray: {
      Piece p(24, 22, 0.5, 0.05);
      cairo_t* cr = p.img.cr();
      // The outermost drop ends at 2 * 5.4 + 1.1 = 11.9, just inside the half width of 12.
      for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, i * 2, -14, i * 4, -18, i * 5, -4);
        stroke(cr, hex(0x5AB8E8, 0.8), 2.4);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, i * 2, -14, i * 4, -18, i * 5, -4);
        stroke(cr, hex(0xE8F8FF, 0.95), 1.0);
        disc(cr, i * 5.4, -2.5, 1.1);
        fill(cr, hex(0xDFF4FF, 0.9));
      }
      return done(kind, p, 0.5, 0.05);
    }
    case Idle::Glow: {
      Piece p(26, 26, 0.5, 0.5);
      cairo_t* cr = p.img.cr();
      cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 13);
      cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.96, 0.7, 0.95);
      cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 0.8, 0.3, 0.55);
      cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.6, 0.1, 0);
      cairo_set_source(cr, g);
      cairo_paint(cr);
      cairo_pattern_destroy(g);
      return done(kind, p, 0.5, 0.5);
    }
    case Idle::Bee: {
      Piece p(10, 8, 0.5, 0.5);
      cairo_t* cr = p.img.cr();
      for (int side : {-1, 1}) {
        ellipse(cr, side * 1.2, -2.2, 1.6, 1.2);
        inked(cr, hex(0xFFFFFF, 0.85), 0.35);
      }
      ellipse(cr, 0, 0, 2.8, 2);
      inked(cr, hex(0xFFC82A), 0.45);
      cairo_rectangle(cr, -0.8, -2, 1, 4);
      cairo_rectangle(cr, 1, -2, 0.8, 4);
      fill(cr, hex(0x3A2A1A));
      return done(kind, p, 0.5, 0.5);
    }
    case Idle::Ferris: {
      const double R = 62;
      Piece p(R * 2 + 20, R * 2 + 20, 0.5, 0.5);
      cairo_t* cr = p.img.cr();
      wheel(cr, R, 12, hex(0xF4F4F8), hex(0xD8DCE4));
      const Rgba cars[4] = {hex(0xE8443A), hex(0xF4C542), hex(0x4A90D8), hex(0x5CB03C)};
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        disc(cr, std::cos(a) * R, std::sin(a) * R, 7.5);
        // Cars i and i + 4 face each other across the hub and share a colour.
        inked(cr, cars[i % 4], 0.7);
        disc(cr, std::cos(a) * R - 2, std::sin(a) * R - 2, 2.8);
        fill(cr, hex(0xFFFFFF, 0.7));
      }
      disc(cr, 0, 0, 5);
      inked(cr, pal::gold, 0.6);
      return done(kind, p, 0.5, 0.5);
    }
    case Idle::Balloon: {
      Piece p(64, 96, 0.5, 0.02);
      cairo_t* cr = p.img.cr();
      const double cy = -60, R = 28;
      // The ropes end at y = -37.6, slightly above the envelope's lower edge at -37.04, so the
      // basket and envelope drawn later cover both ends.
      for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 5, -10);
        cairo_line_to(cr, side * R * 0.55, cy + R * 0.8);
      }
      stroke(cr, hex(0x6A4A2A), 0.7);
      roundedRect(cr, -7, -11, 14, 11, 2);
      inked(cr, hex(0xC08A4A), 0.6);
      cairo_move_to(cr, -R * 0.55, cy + R * 0.82);
      cairo_curve_to(cr, -R * 1.05, cy + R * 0.2, -R * 1.1, cy - R * 1.1, 0, cy - R * 1.15);
      cairo_curve_to(cr, R * 1.1, cy - R * 1.1, R * 1.05, cy + R * 0.2, R * 0.55, cy + R * 0.82);
      cairo_close_path(cr);
      // Kept because inking uses up the current path, while the same outline is needed again for
      // the clip and for the last stroke. The copy is owned here and must be destroyed.
      cairo_path_t* env = cairo_copy_path(cr);
      inked(cr, hex(0xE8443A), 0.9);
      // The clip holds only until the restore; left in place it would cut away the outer half of
      // the final outline.
      cairo_save(cr);
      cairo_append_path(cr, env);
      cairo_clip(cr);
      const Rgba stripes[3] = {hex(0xF4C542), hex(0xFFFFFF), hex(0x4A90D8)};
      for (int i = -2; i <= 2; ++i) {
        ellipse(cr, i * R * 0.42, cy - R * 0.15, R * 0.12, R * 1.2);
        // Adding 3 keeps the index from going negative: i = -2 to 2 gives 1, 2, 0, 1, 2.
        fill(cr, stripes[(i + 3) % 3]);
      }
      cairo_pattern_t* g = cairo_pattern_create_linear(-R, 0, R, 0);
      cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.25);
      cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0, 0, 0.3);
      cairo_set_source(cr, g);
      cairo_paint(cr);
      cairo_pattern_destroy(g);
      cairo_restore(cr);
      // Stripes and shading have painted over the inner half of the ink, so the outline is drawn
      // once more.
      cairo_append_path(cr, env);
      stroke(cr, kInk, 0.8);
      cairo_path_destroy(env);
      return done(kind, p, 0.5, 0.02);
    }
  }
  // Reached only by a value that is none of the cases above; the result is a tiny piece with
  // nothing drawn on it.
  Piece p(4, 4, 0.5, 0.5);
  return done(kind, p, 0.5, 0.5);
}

}  // namespace artgen::farm
