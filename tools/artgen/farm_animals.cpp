// Little farm animals for pens and yards, drawn side on.
#include "farm_scene.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// Draws one animal from simple inked shapes in a small space of its own, which is then moved,
// scaled and mirrored onto the canvas. Chicken and duck share one branch, the four-legged animals
// share another driven by a set of proportions, and the rabbit has its own. Shapes are painted
// from back to front, so the order of the calls decides what hides what: legs come before the
// body, and the eye comes last.
constexpr double kLine = 0.5;

// y grows downwards, so y0 is the negative upper end and y1 the foot, 0 for an animal on the
// ground.
void leg(cairo_t* cr, double x, double y0, double y1, const Rgba& c, double w) {
  pole(cr, {x, y0}, {x, y1}, c, w, 2 * kLine);
}

void eye(cairo_t* cr, double x, double y, double r) {
  disc(cr, x, y, r);
  fill(cr, hex(0x2A1A12));
  // The highlight goes over the dark disc, up and towards the snout; mirroring the animal moves it
  // along.
  disc(cr, x - r * 0.35, y - r * 0.35, r * 0.35);
  fill(cr, hex(0xFFFFFF));
}

}  // namespace

void animal(Canvas& c, double x, double z, Animal kind, double s, bool faceRight) {
  cairo_t* cr = c.cr();
  const Pt g = Canvas::P(x, 0, z);
  // The shadow is placed in canvas terms, so it must be drawn before the transform below.
  c.blobShadow(x, z, s * 0.45, s * 0.4);
  cairo_save(cr);
  cairo_translate(cr, g.x, g.y);
  // The drawing faces left, so a negative x scale turns it right. A size of 30 gives a factor of
  // 3, making 10 units 30 long. s must not be 0, as cairo refuses a scale that can't be inverted.
  cairo_scale(cr, faceRight ? -s / 10 : s / 10, s / 10);
  // Unit: the animal is about 10 long, facing left, feet at y = 0.
  switch (kind) {
    case Animal::Chicken:
    case Animal::Duck: {
      const bool duck = kind == Animal::Duck;
      const Rgba body = duck ? hex(0xFFFFFF) : hex(0xFFF6E6), feet = hex(0xF29A2E);
      leg(cr, -0.8, -2.2, 0, feet, 0.5);
      leg(cr, 0.8, -2.2, 0, feet, 0.5);
      // The tail is painted first so that the body covers its base; the chicken's tip rises to -7,
      // the duck's just to -4.2.
      cairo_move_to(cr, 3, -3.5);
      cairo_line_to(cr, 4.8, duck ? -4.2 : -7);
      cairo_line_to(cr, 3.6, -2.5);
      cairo_close_path(cr);
      inked(cr, darker(body, 0.1), kLine);
      ellipse(cr, 0.4, -4, 3.6, 2.6);
      inked(cr, body, kLine);
      disc(cr, -2.6, -6.8, 2.0);
      inked(cr, body, kLine);
      if (duck) {
        ellipse(cr, -5, -6.4, 1.6, 0.7);
        inked(cr, feet, kLine * 0.8);
      } else {
        cairo_move_to(cr, -4.5, -7.2);
        cairo_line_to(cr, -5.8, -6.6);
        cairo_line_to(cr, -4.5, -6.1);
        cairo_close_path(cr);
        inked(cr, hex(0xF4B02E), kLine * 0.8);
        // The comb's three discs are collected in one path, the middle one 0.3 lower, and inked
        // together.
        for (int i = 0; i < 3; ++i) disc(cr, -3.4 + i * 0.9, -8.9 + (i % 2) * 0.3, 0.7);
        inked(cr, hex(0xE8343A), kLine * 0.8);
        ellipse(cr, -4.1, -5.6, 0.5, 0.8);
        fill(cr, hex(0xE8343A));
      }
      cairo_move_to(cr, -0.8, -4.4);
      cairo_curve_to(cr, 0.5, -5.4, 1.8, -4.6, 2.2, -3.2);
      stroke(cr, darker(body, 0.2), 0.5);
      eye(cr, -3, -7.1, 0.45);
      break;
    }
    case Animal::Pig:
    case Animal::Sheep:
    case Animal::Cow:
    case Animal::Goat:
    case Animal::Horse:
    case Animal::Dog: {
      // These starting values are the pig's; the inner switch changes what differs for the others,
      // and the default case leaves the pig as it is.
      Rgba body = hex(0xF7B2B8), head = body, legs = darker(body, 0.1);
      double bodyW = 4.6, bodyH = 2.8, legH = 2.2, headR = 2.3, headX = -4.6, headY = -5.4;
      switch (kind) {
        case Animal::Sheep:
          // The order matters: legs copies head, so head must already hold the dark colour.
          body = hex(0xFAFAF4), head = hex(0x3A3A40), legs = head;
          headR = 1.9;
          break;
        case Animal::Cow:
          body = hex(0xFFFFFF), head = body, legs = body;
          bodyW = 5, bodyH = 3, legH = 3;
          headY = -6.6;
          break;
        case Animal::Goat:
          body = hex(0xE8DCC8), head = body, legs = darker(body, 0.15);
          legH = 2.8;
          headY = -7;
          headR = 1.9;
          break;
        case Animal::Horse:
          body = hex(0xB8743E), head = body, legs = body;
          bodyW = 5, bodyH = 2.7, legH = 4;
          headX = -5.4, headY = -9;
          headR = 1.9;
          break;
        case Animal::Dog:
          body = hex(0xD89A5A), head = body, legs = body;
          bodyW = 3.8, bodyH = 2.2, legH = 2;
          headY = -5.6;
          break;
        default: break;
      }
      // Places the body so that the legs start inside it. For the pig, by = -2.2 - 1.68 = -3.88
      // and the legs start at -2.76, above the belly's lower edge at -1.08, so the body painted
      // later hides their tops.
      const double by = -legH - bodyH * 0.6;
      for (double lx : {-bodyW * 0.6, -bodyW * 0.25, bodyW * 0.3, bodyW * 0.65})
        leg(cr, lx, by + bodyH * 0.4, 0, legs, 0.9);
      // These tails start just inside the rear edge and are drawn before the body, which covers
      // the join.
      if (kind == Animal::Horse || kind == Animal::Cow || kind == Animal::Dog) {
        cairo_move_to(cr, bodyW * 0.95, by - bodyH * 0.3);
        cairo_curve_to(cr, bodyW * 1.4, by, bodyW * 1.3, by + bodyH, bodyW * 1.2, by + bodyH * 1.2);
        stroke(cr, kind == Animal::Horse ? hex(0x5A3418) : darker(body, 0.3), kind == Animal::Horse ? 1.4 : 0.6);
      }
      if (kind == Animal::Sheep) {
        cairo_new_path(cr);
        // Wool is seven overlapping discs from x = -3.22 to about 3.4, odd ones raised to the back
        // and even ones near the middle height. They share one path with the body ellipse and are
        // inked together.
        for (int i = 0; i < 7; ++i)
          disc(cr, -bodyW * 0.7 + i * bodyW * 0.24, by + ((i % 2) ? -bodyH * 0.55 : bodyH * 0.1), 1.9);
        ellipse(cr, 0, by, bodyW, bodyH);
        inked(cr, body, kLine);
      } else {
        ellipse(cr, 0, by, bodyW, bodyH);
        inked(cr, body, kLine);
      }
      if (kind == Animal::Cow) {
        ellipse(cr, 1.4, by - 0.6, 1.6, 1.2);
        ellipse(cr, -2.2, by + 0.6, 1.1, 0.9);
        fill(cr, hex(0x3A3A40));
      }
      if (kind == Animal::Horse) {
        // The neck bridges the gap to the horse's high head. Its first upper corner lies 1.0 from
        // the head's centre, inside the radius of 1.9, so the head disc drawn later covers it.
        cairo_move_to(cr, -bodyW * 0.7, by - bodyH * 0.5);
        cairo_line_to(cr, headX + 0.8, headY + 0.6);
        cairo_line_to(cr, headX + 2.4, headY + 1.6);
        cairo_line_to(cr, -bodyW * 0.3, by - bodyH * 0.7);
        cairo_close_path(cr);
        inked(cr, body, kLine);
        cairo_move_to(cr, headX + 1.2, headY - 1.2);
        cairo_curve_to(cr, headX + 3, headY, -bodyW * 0.6, by - bodyH, -bodyW * 0.2, by - bodyH * 0.9);
        stroke(cr, hex(0x5A3418), 1.3);
      }
      if (kind == Animal::Goat || kind == Animal::Cow) {
        // Both horns go into one path, stroked before the head so that the head overlaps their
        // lower ends.
        for (int i = 0; i < 2; ++i) {
          cairo_move_to(cr, headX + 0.4 + i * 1.2, headY - headR * 0.7);
          cairo_line_to(cr, headX + 1.2 + i * 1.4, headY - headR - 1.4);
        }
        stroke(cr, hex(0xE8DCB8), 0.8);
      }
      disc(cr, headX, headY, headR);
      inked(cr, head, kLine);
      ellipse(cr, headX + headR * 0.6, headY - headR * 0.8, 0.9, 0.5);
      // The sheep's ear keeps the head's colour; the other ears are a shade darker.
      inked(cr, kind == Animal::Sheep ? head : darker(head, 0.15), kLine * 0.8);
      // Sheep and goat get no muzzle; the goat has a beard instead.
      if (kind == Animal::Pig || kind == Animal::Cow || kind == Animal::Horse || kind == Animal::Dog) {
        ellipse(cr, headX - headR * 0.75, headY + headR * 0.3, 1.1, 0.9);
        inked(cr,
              kind == Animal::Pig   ? hex(0xF08A98)
              : kind == Animal::Dog ? hex(0x3A2A22)
                                    : hex(0xF4B8B0),
              kLine * 0.8);
      }
      if (kind == Animal::Goat) {
        cairo_move_to(cr, headX - 0.6, headY + headR * 0.8);
        cairo_line_to(cr, headX - 0.2, headY + headR + 1.4);
        stroke(cr, hex(0xC8BCA8), 0.7);
      }
      if (kind == Animal::Pig) {
        // Unlike the other tails, the pig's curl starts at the body's rear edge, so it can be
        // drawn on top.
        cairo_move_to(cr, bodyW, by - 0.4);
        cairo_curve_to(cr, bodyW + 1.4, by - 1.6, bodyW + 1.6, by + 0.3, bodyW + 0.8, by - 0.2);
        stroke(cr, darker(body, 0.2), 0.5);
      }
      eye(cr, headX - headR * 0.25, headY - headR * 0.2, 0.42);
      break;
    }
    case Animal::Rabbit: {
      const Rgba body = hex(0xEDE6DE);
      // The body reaches from -4.8 down to 0 and rests on the ground, so no legs are drawn.
      ellipse(cr, 0.5, -2.4, 3.4, 2.4);
      inked(cr, body, kLine);
      for (int i = 0; i < 2; ++i) {
        // The ears end at -6.0 and the head's top is at -6.9, so the head, drawn next, hides their
        // lower ends.
        ellipse(cr, -2.2 + i * 1.2, -8.4, 0.8, 2.4);
        inked(cr, body, kLine);
      }
      disc(cr, -2.2, -5, 1.9);
      inked(cr, body, kLine);
      disc(cr, 3.8, -2.6, 1.0);
      inked(cr, hex(0xFFFFFF), kLine);
      eye(cr, -2.8, -5.2, 0.4);
      break;
    }
  }
  // Gives the caller back its own transform; each case must break, not return, to get here.
  cairo_restore(cr);
}

}  // namespace artgen::farm
