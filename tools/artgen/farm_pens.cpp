// The stable, the water tower, the pond, the scarecrow and the dog's house.
#include "farm_recipes.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// An upright pole: both ends share x and z, and only the height goes from y0 to y1.
void post(Canvas& c, double x, double z, double y0, double y1, const Rgba& col, double w = 2.2) {
  pole(c.cr(), Canvas::P(x, y0, z), Canvas::P(x, y1, z), col, w);
}

void stable(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  // Only the depth grows with the step, by 3 each time; the width stays at 0.72 W however many
  // stalls share it.
  const double W = k.W, w = W * 0.72, d = 34 + s * 3;
  pad(c, -W * 0.48, W * 0.48, -12, d + 8, Ground::Dirt);
  const int stalls = 1 + s;
  Cottage m;
  m.x0 = -w / 2 - 4, m.x1 = w / 2 - 4, m.z1 = d, m.h = 26 + s * 2, m.wall = s >= 3 ? Wall::Timber : Wall::Boards;
  m.color = s >= 3 ? pal::cream : pal::wood, m.door = false, m.windows = 0, m.sideWindows = 1;
  m.roof = {RoofShape::SideGable, 16.0 + s * 2, 4, RoofMat::Shingle, pal::roofGreen};
  // Draws on the front wall with y counting up from its foot, and w and h are that wall's
  // measures, hiding the outer w. The number of stalls is copied into the lambda, which is run
  // later by cottage.
  m.extra = [stalls](cairo_t* cr, double w, double h) {
    // Half doors, a horse looking out over some of them.
    for (int i = 0; i < stalls; ++i) {
      // Every stall gets an equal share of the wall with its door in the middle. A door is at most
      // 13 wide and leaves 5 of its share free: on a wall of 100, five stalls give 13, six give
      // about 11.7.
      const double cx = w * (i + 0.5) / stalls, dw = std::min(13.0, w / stalls - 5);
      cairo_rectangle(cr, cx - dw / 2, 0, dw, h * 0.72);
      inked(cr, hex(0x3A2A22), 0.4);
      cairo_rectangle(cr, cx - dw / 2, 0, dw, h * 0.4);
      inked(cr, pal::darkWood, 0.4);
      cairo_move_to(cr, cx - dw / 2, 0);
      cairo_line_to(cr, cx + dw / 2, h * 0.4);
      cairo_move_to(cr, cx - dw / 2, h * 0.4);
      cairo_line_to(cr, cx + dw / 2, 0);
      stroke(cr, pal::white, 1.0);
      // Stalls 0, 2, 4 and so on have a horse, in turn light and dark brown. Its neck starts at
      // 0.4 h, the upper edge of the lower door, so it seems to look over it.
      if (i % 2 == 0) {
        const Rgba coat = i % 4 ? hex(0x6A4A2A) : hex(0xB8743E);
        cairo_move_to(cr, cx - 2.5, h * 0.4);
        cairo_line_to(cr, cx - 3, h * 0.62);
        cairo_curve_to(cr, cx - 3, h * 0.7, cx + 4, h * 0.7, cx + 3.5, h * 0.58);
        cairo_line_to(cr, cx + 2.5, h * 0.4);
        cairo_close_path(cr);
        inked(cr, coat, 0.4);
        disc(cr, cx + 1.6, h * 0.6, 0.5);
        fill(cr, kInk);
      }
    }
  };
  const Block b = cottage(c, m);
  // The base goes 3 below the ridge, so that the roof's slopes leave no gap under it. The wall
  // height comes from the Block that cottage returns.
  if (s >= 4) cupola(c, m.x0 + w * 0.5, d * 0.5, b.h + m.roof.rise - 3, 11, pal::roofGreen);
  if (s >= 3) hayBale(c, m.x1 + 6, 2, 9), bucket(c, m.x0 + 4, -6, 6);
  if (s >= 2) {
    fence(c, -W * 0.47, -11, W * 0.46, -11, Fence::Rail);
    if (s >= 4) animal(c, W * 0.3, -4, Animal::Horse, 15, false);
  }
}

void waterTower(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W, r = W * 0.26, legs = 28 + s * 9, cz = r + 2;
  pad(c, -r * 1.5, r * 1.6, -4, cz * 2 + 4, Ground::Gravel);
  const bool metal = s >= 4;
  const Rgba legC = metal ? hex(0x6A7684) : pal::darkWood;
  // The far legs are drawn first, then the braces, then the near legs, which cover the ends of the
  // braces.
  for (double z : {cz + r * 0.6}) {
    post(c, -r * 0.75, z, 0, legs, legC);
    post(c, r * 0.75, z, 0, legs, legC);
  }
  // Three crosses, one above the other, each a third of the legs' height, in the plane of the near
  // legs. At step 1 the legs are 37 high and a cross about 12.3.
  for (int i = 0; i < 3; ++i) {
    const double y0 = legs * i / 3.0, y1 = legs * (i + 1) / 3.0;
    const Pt a = Canvas::P(-r * 0.75, y0, cz - r * 0.6), b = Canvas::P(r * 0.75, y1, cz - r * 0.6);
    const Pt e = Canvas::P(r * 0.75, y0, cz - r * 0.6), f = Canvas::P(-r * 0.75, y1, cz - r * 0.6);
    cairo_move_to(c.cr(), a.x, a.y);
    cairo_line_to(c.cr(), b.x, b.y);
    cairo_move_to(c.cr(), e.x, e.y);
    cairo_line_to(c.cr(), f.x, f.y);
    stroke(c.cr(), darker(legC, 0.2), 0.9);
  }
  post(c, -r * 0.75, cz - r * 0.6, 0, legs, legC);
  post(c, r * 0.75, cz - r * 0.6, 0, legs, legC);
  if (s >= 2) {
    // A ladder up the front.
    for (double x : {-2.0, 2.0}) post(c, x, cz - r - 1, 0, legs + 4, hex(0x8A8A92), 0.7);
  }
  // The tank stands on the legs, so its y0 is their height. Steps 1 to 3 have boards, step 4 plain
  // metal, and step 5 adds blue paint and the white panel.
  Round t;
  t.cx = 0, t.cz = cz, t.r = r, t.y0 = legs, t.h = 22 + s * 3, t.wall = metal ? Wall::Metal : Wall::Boards;
  t.color = metal ? (s >= 5 ? hex(0x8EC5EA) : hex(0xC8D2DC)) : pal::wood;
  t.detail = [metal, s](cairo_t* cr, double rr, double hh) {
    // Both hoops are gathered in one path and stroked once. Their middles dip below the ends,
    // following the round wall as seen from above.
    for (double y : {3.0, hh - 3}) {
      cairo_move_to(cr, -rr, y);
      cairo_curve_to(cr, -rr * 0.5, y - rr * 0.3, rr * 0.5, y - rr * 0.3, rr, y);
    }
    stroke(cr, metal ? hex(0x5A6470) : hex(0x4A4A52), 1.2);
    if (s >= 5) {
      // The panel covers 0.35 to 0.65 of the height, so its middle is at 0.5, where the blue dot
      // is.
      cairo_rectangle(cr, -rr * 0.6, hh * 0.35, rr * 1.2, hh * 0.3);
      fill(cr, pal::white);
      disc(cr, 0, hh * 0.5, hh * 0.12);
      fill(cr, hex(0x3F7FC8));
    }
  };
  // The deck is 4 wider than the tank all round and is drawn before it, so that a rim stays
  // visible at the tank's foot.
  const Pt deck = Canvas::P(0, legs, cz);
  ellipse(c.cr(), deck.x, deck.y, r + 4, (r + 4) * kKZ);
  inked(c.cr(), legC, 0.6);
  tower(c, t);
  coneRoof(c, 0, cz, r + 2, legs + t.h, 14 + s, metal ? RoofMat::Metal : RoofMat::Shingle,
           metal ? hex(0x9AA6B4) : pal::roofRed);
  // The flag stands on the roof's tip, so it adds up legs, tank and roof: at step 5 that is 73 +
  // 37 + 19 = 129.
  if (s >= 5) k.idle(Idle::Flag, Canvas::P(0, legs + t.h + 14 + s, cz));
}

void pondObject(Ctx& k) {
  Canvas& c = k.c;
  k.flat = true;
  const int s = k.step;
  const double W = k.W, rx = W * 0.38, rz = rx * 0.62;
  pad(c, -W * 0.48, W * 0.48, -6, rz * 2 + 8, Ground::Grass, 18);
  // The centre at rz + 2 keeps the near shore at z 2, just behind the object's front line.
  pond(c, 0, rz + 2, rx, rz, s >= 2, k.seed);
  const Pt mid = Canvas::P(0, 0, rz + 2);
  // Step s has s + 2 lily pads at half the pond's radius. Steps of 1.7 radians, about 97 degrees,
  // scatter them without one landing on another. Their height on the canvas is scaled by kKZ to
  // fit the flattened water. Odd ones carry a flower.
  for (int i = 0; i < 2 + s; ++i) {
    const double a = 0.6 + i * 1.7;
    const Pt p{mid.x + std::cos(a) * rx * 0.5, mid.y + std::sin(a) * rz * 0.5 * kKZ};
    ellipse(c.cr(), p.x, p.y, 4.2, 2.0);
    inked(c.cr(), hex(0x5CB03C), 0.5);
    if (i % 2) disc(c.cr(), p.x + 1, p.y - 1, 1.4), inked(c.cr(), hex(0xFF9AC8), 0.4);
  }
  // Reeds at the back and the sides.
  for (int i = 0; i < 3 + s; ++i) {
    // From 1.15 pi the sine is negative up to i = 6, and since z subtracts it, the reeds stand on
    // the far half of the shore.
    const double a = M_PI * (1.15 + 0.14 * i);
    crop(c, std::cos(a) * rx * 0.95, rz + 2 - std::sin(a) * rz * 0.9, Crop::Rice, 1.2, k.seed + i);
  }
  if (s >= 3) {
    // A little wooden deck reaching in from the right, with ducks about.
    std::vector<Face> deck = {{{Canvas::P(rx * 0.3, 2, rz), Canvas::P(rx * 1.05, 2, rz),
                                Canvas::P(rx * 1.05, 2, rz + 12), Canvas::P(rx * 0.3, 2, rz + 12)},
                               {Canvas::P(rx * 0.3, 2, rz), {1, 0}, {kKX, -kKZ}},
                               pal::lightWood,
                               [](cairo_t* cr) {
                                 for (double x = 0; x < 60; x += 4) {
                                   cairo_move_to(cr, x, 0);
                                   cairo_line_to(cr, x, 12);
                                 }
                                 stroke(cr, darker(pal::lightWood, 0.4), 0.5);
                               }}};
    // The deck and then the ducks go over the water and lilies already drawn; they appear from
    // step 3 on.
    drawSolid(c.cr(), deck);
    animal(c, -rx * 0.3, rz * 0.9, Animal::Duck, 7, true);
    animal(c, rx * 0.05, rz * 1.4, Animal::Duck, 6, false);
  }
  rock(c, -rx * 0.9, 4, 5, k.seed);
}

void scarecrowObject(Ctx& k) {
  Canvas& c = k.c;
  k.flat = true;
  const double W = k.W;
  pad(c, -W * 0.42, W * 0.42, -4, W * 0.45, Ground::Soil);
  field(c, -W * 0.38, W * 0.38, 0, W * 0.42, Crop::Wheat, 8, 7, 0.9, k.seed);
  // Drawn after the wheat, though it stands in the middle of the field, so that no stalks hide it.
  scarecrow(c, 0, W * 0.22, 42);
}

void dogHouse(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.45, W * 0.45, -10, W * 0.4, Ground::Grass);
  Cottage m;
  m.x0 = -W * 0.3, m.x1 = W * 0.12, m.z1 = W * 0.32, m.h = 16, m.wall = Wall::Planks, m.color = hex(0xE0A060);
  // The usual door and windows are switched off because the lambda below paints the dog's own
  // opening.
  m.door = false, m.windows = 0, m.sideWindows = 0;
  m.roof = {RoofShape::FrontGable, 12, 2.5, RoofMat::Shingle, pal::roofRed};
  m.extra = [](cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w / 2 - 5, 0);
    cairo_line_to(cr, w / 2 - 5, h * 0.55);
    cairo_arc(cr, w / 2, h * 0.55, 5, M_PI, 0);
    cairo_line_to(cr, w / 2 + 5, 0);
    cairo_close_path(cr);
    inked(cr, hex(0x3A2418), 0.5);
    // The name board is centred 3.5 above the wall's top, which puts it in the gable.
    signBoard(cr, w / 2, h + 3.5, 10, 4, pal::lightWood, pal::roofRed);
  };
  cottage(c, m);
  animal(c, W * 0.26, -2, Animal::Dog, 13, false);
  const Pt bowl = Canvas::P(-W * 0.36, 0, -5);
  ellipse(c.cr(), bowl.x, bowl.y - 1.2, 4, 1.8);
  inked(c.cr(), hex(0x3F7FC8), 0.5);
}

}  // namespace

// Like kindsPark, the only way from outside to the recipes of this file; each row names the
// function that draws its object.
std::vector<Kind> kindsPens() {
  return {
      {14, 140, 260, 1.0, stable},        {16, 80, 150, 2.6, waterTower}, {12, 130, 220, 0.7, pondObject},
      {11, 80, 80, 1.2, scarecrowObject}, {10001, 80, 80, 1.0, dogHouse},
  };
}

}  // namespace artgen::farm
