/*
 * Turns boxes and round bodies given in farm units into shaded cairo drawings. For a box, the
 * corners are projected, each outline is paired with a local frame and a painter callback as a
 * Face, and the faces go to drawSolid in painting order. roofHeightAt describes the same roofs as
 * a height, from which chimney finds its base and top, so a changed slope in house has to be
 * matched there. Towers, cones and domes use no faces: they build a silhouette path, ink it, then
 * fill and shade it. Whatever stands on a body is drawn after it.
 */
#include "farm_build.hpp"

#include <algorithm>
#include <cmath>

namespace artgen::farm {

namespace {

// Farm units: x to the right, y up, z away from the viewer. proj turns them into screen points,
// whose y grows downward.
struct V3 {
  double x, y, z;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double length(V3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
Pt proj(V3 p) { return Canvas::P(p.x, p.y, p.z); }
std::vector<Pt> proj(std::initializer_list<V3> ps) {
  std::vector<Pt> out;
  for (const V3& p : ps) out.push_back(proj(p));
  return out;
}

// The local frame of a plane through o, a along `along`, b along `up`, both in farm units.
Affine frame(V3 o, V3 along, V3 up) {
  // Both directions are cut to unit length before projecting, so one local unit is one farm unit
  // along the surface, however short it looks on screen. On a slope 24 deep and 26.4 high, local y
  // therefore runs from 0 to about 35.7. Neither direction may have length 0.
  const double la = length(along), lb = length(up);
  const Pt p = proj(o), pa = proj(o + V3{along.x / la, along.y / la, along.z / la}),
           pb = proj(o + V3{up.x / lb, up.y / lb, up.z / lb});
  return {p, {pa.x - p.x, pa.y - p.y}, {pb.x - p.x, pb.y - p.y}};
}

// Shade along the foot of a wall and under its eaves.
void wallShade(cairo_t* cr, double w, double h, bool footing) {
  if (footing) {
    cairo_rectangle(cr, -1, 0, w + 2, 4.5);
    fill(cr, hex(0xA79E92));
    for (double x = 3; x < w; x += 9) {
      cairo_move_to(cr, x, 0);
      cairo_line_to(cr, x, 4.5);
    }
    cairo_move_to(cr, -1, 4.5);
    cairo_line_to(cr, w + 1, 4.5);
    stroke(cr, hex(0x6E655A, 0.7), 0.5);
  }
  setVerticalGradient(cr, 0, 9, hex(0x1A0E04, 0.28), hex(0x1A0E04, 0));
  cairo_rectangle(cr, -1, 0, w + 2, 9);
  cairo_fill(cr);
  // On a gabled wall h is still the height of the eaves, so this shadow stays at the eaves line
  // and does not climb to the peak.
  setVerticalGradient(cr, h, h - 7, hex(0x1A0E04, 0.3), hex(0x1A0E04, 0));
  cairo_rectangle(cr, -1, h - 7, w + 2, 7);
  cairo_fill(cr);
}

// The callback keeps copies of what it needs, so the face does not depend on b staying alive. The
// texture covers h + gable, up to the peak, while shade and detail get h alone: a detail finds the
// eaves at h and may paint above it, as the barn's hayloft door does. An empty detail is skipped.
Face wallFace(const Block& b, std::vector<Pt> outline, Affine local, double w, double h, bool isSide, double gable) {
  const Rgba col = isSide ? darker(b.color, 0.26) : b.color;
  const WallDetail detail = isSide ? b.side : b.front;
  const uint32_t seed = uint32_t(b.x0 * 31 + b.z1 * 17 + b.h * 7 + (isSide ? 5 : 0));
  return {std::move(outline), local, col, [=, wall = b.wall, footing = b.footing](cairo_t* cr) {
            paintWall(cr, wall, col, w, h + gable, seed);
            wallShade(cr, w, h, footing);
            if (detail) detail(cr, w, h);
          }};
}

// Here len is measured along the slope, not upward, to match the unit length of the local frame.
Face roofFace(std::vector<Pt> outline, Affine local, const Rgba& col, RoofMat mat, double w, double len,
              uint32_t seed) {
  return {std::move(outline), local, col, [=](cairo_t* cr) { paintRoof(cr, mat, col, w, len, seed); }};
}

Face edgeFace(std::vector<Pt> outline, const Rgba& col) { return {std::move(outline), {}, col, nullptr}; }

}  // namespace

void walls(Canvas& c, const Block& b) {
  c.groundShadow(b.x0, b.x1, b.z0, b.z1, b.y0 + b.h);
  const double w = b.x1 - b.x0, d = b.z1 - b.z0, y = b.y0, h = b.h;
  std::vector<Face> faces;
  faces.push_back(wallFace(b, proj({{b.x1, y, b.z0}, {b.x1, y, b.z1}, {b.x1, y + h, b.z1}, {b.x1, y + h, b.z0}}),
                           frame({b.x1, y, b.z0}, {0, 0, 1}, {0, 1, 0}), d, h, true, 0));
  faces.push_back(wallFace(b, proj({{b.x0, y, b.z0}, {b.x1, y, b.z0}, {b.x1, y + h, b.z0}, {b.x0, y + h, b.z0}}),
                           frame({b.x0, y, b.z0}, {1, 0, 0}, {0, 1, 0}), w, h, false, 0));
  drawSolid(c.cr(), faces);
}

// Clamping makes a point outside the walls return the wall's top, so the overhang is not covered.
// With the default block and style, z = 10 is halfway from the front edge to the ridge at 20,
// giving 30 + 22 * 0.5 = 41. The block needs some width and depth, as half of one is divided by.
double roofHeightAt(const Block& b, const RoofStyle& r, double x, double z) {
  const double top = b.y0 + b.h;
  const double zm = (b.z0 + b.z1) / 2, xm = (b.x0 + b.x1) / 2;
  switch (r.shape) {
    case RoofShape::SideGable: return top + r.rise * std::clamp(1 - std::abs(z - zm) / (zm - b.z0), 0.0, 1.0);
    case RoofShape::Hip: {
      // The hipped ends slope down as steeply as the front.
      const double along = std::clamp(std::min(x - b.x0, b.x1 - x) / (zm - b.z0), 0.0, 1.0);
      // The lower of the two slopes wins. In a block 40 deep, a point 10 units from an end gets at
      // most half the rise, even at the ridge's depth.
      return top + r.rise * std::min(along, std::clamp(1 - std::abs(z - zm) / (zm - b.z0), 0.0, 1.0));
    }
    case RoofShape::FrontGable: return top + r.rise * std::clamp(1 - std::abs(x - xm) / (xm - b.x0), 0.0, 1.0);
    case RoofShape::Flat: return top;
  }
  return top;
}

void house(Canvas& c, const Block& b, const RoofStyle& r) {
  const double x0 = b.x0, x1 = b.x1, z0 = b.z0, z1 = b.z1, y = b.y0, h = b.h, top = y + h;
  const double w = x1 - x0, d = z1 - z0, o = r.over, zm = (z0 + z1) / 2, xm = (x0 + x1) / 2;
  const double t = 2.6;  // roof thickness
  c.groundShadow(x0, x1, z0, z1, top + r.rise);
  std::vector<Face> faces;
  const uint32_t seed = uint32_t(x0 * 13 + z1 * 29 + h);
  const Rgba rc = r.color;
  // A gable above 0 adds a fifth corner, the peak. It has to lie where the ridge meets the wall,
  // at zm on the side and xm on the front, or wall and roof come apart.
  const auto sideWall = [&](double gable) {
    std::vector<Pt> pts = gable > 0
                              ? proj({{x1, y, z0}, {x1, y, z1}, {x1, top, z1}, {x1, top + gable, zm}, {x1, top, z0}})
                              : proj({{x1, y, z0}, {x1, y, z1}, {x1, top, z1}, {x1, top, z0}});
    faces.push_back(wallFace(b, pts, frame({x1, y, z0}, {0, 0, 1}, {0, 1, 0}), d, h, true, gable));
  };
  const auto frontWall = [&](double gable) {
    std::vector<Pt> pts = gable > 0
                              ? proj({{x0, y, z0}, {x1, y, z0}, {x1, top, z0}, {xm, top + gable, z0}, {x0, top, z0}})
                              : proj({{x0, y, z0}, {x1, y, z0}, {x1, top, z0}, {x0, top, z0}});
    faces.push_back(wallFace(b, pts, frame({x0, y, z0}, {1, 0, 0}, {0, 1, 0}), w, h, false, gable));
  };
  switch (r.shape) {
    case RoofShape::SideGable: {
      // The overhang continues the slope past the wall, so the eaves lie below the wall's top.
      // With a rise of 22 over a half depth of 20 and an overhang of 4, the drop is 4.4; 26.4 over
      // 24 is then the same slope as 22 over 20, and the roof still rests on the wall's top edge.
      const double drop = o * r.rise / (zm - z0);
      const V3 fe0{x0 - o, top - drop, z0 - o}, fe1{x1 + o, top - drop, z0 - o};
      const V3 be0{x0 - o, top - drop, z1 + o}, be1{x1 + o, top - drop, z1 + o};
      const V3 r0{x0 - o, top + r.rise, zm}, r1{x1 + o, top + r.rise, zm};
      const double len = length(r0 - fe0);
      sideWall(r.rise);
      // The far slope comes before the near one, which covers it up to the ridge. The front wall
      // goes in between, so the near eaves overlap its top.
      faces.push_back(roofFace(proj({be0, be1, r1, r0}), frame(be0, {1, 0, 0}, r0 - be0), darker(rc, 0.3), r.mat,
                               w + 2 * o, len, seed + 1));
      frontWall(0);
      faces.push_back(
          roofFace(proj({fe0, fe1, r1, r0}), frame(fe0, {1, 0, 0}, r1 - fe1), rc, r.mat, w + 2 * o, len, seed));
      faces.push_back(edgeFace(proj({fe0, fe1, fe1 + V3{0, -t, 0}, fe0 + V3{0, -t, 0}}), darker(rc, 0.45)));
      // This strip follows the roof's right end from the front eaves over the ridge to the back
      // eaves, then returns along the same points, t lower.
      faces.push_back(
          edgeFace(proj({fe1, r1, be1, be1 + V3{0, -t, 0}, r1 + V3{0, -t, 0}, fe1 + V3{0, -t, 0}}), darker(rc, 0.35)));
      drawSolid(c.cr(), faces);
      cairo_new_path(c.cr());
      const Pt a = proj(r0), e = proj(r1);
      cairo_move_to(c.cr(), a.x, a.y);
      cairo_line_to(c.cr(), e.x, e.y);
      stroke(c.cr(), darker(rc, 0.3), 2.2);
      cairo_move_to(c.cr(), a.x, a.y - 0.5);
      cairo_line_to(c.cr(), e.x, e.y - 0.5);
      stroke(c.cr(), lighter(rc, 0.3), 0.7);
      break;
    }
    case RoofShape::FrontGable: {
      // The slopes now fall to the left and right, so half the width takes the place of half the
      // depth, and the roof's local x runs from front to back.
      const double drop = o * r.rise / (xm - x0);
      const V3 l0{x0 - o, top - drop, z0 - o}, l1{x0 - o, top - drop, z1 + o};
      const V3 q0{x1 + o, top - drop, z0 - o}, q1{x1 + o, top - drop, z1 + o};
      const V3 r0{xm, top + r.rise, z0 - o}, r1{xm, top + r.rise, z1 + o};
      const double len = length(r0 - l0);
      sideWall(0);
      frontWall(r.rise);
      faces.push_back(roofFace(proj({q0, q1, r1, r0}), frame(q0, {0, 0, 1}, r0 - q0), darker(rc, 0.2), r.mat, d + 2 * o,
                               len, seed + 1));
      faces.push_back(roofFace(proj({l0, l1, r1, r0}), frame(l0, {0, 0, 1}, r0 - l0), lighter(rc, 0.06), r.mat,
                               d + 2 * o, len, seed));
      faces.push_back(
          edgeFace(proj({l0, r0, q0, q0 + V3{0, -t, 0}, r0 + V3{0, -t, 0}, l0 + V3{0, -t, 0}}), darker(rc, 0.4)));
      drawSolid(c.cr(), faces);
      break;
    }
    case RoofShape::Hip: {
      const double drop = o * r.rise / (zm - z0);
      const V3 f0{x0 - o, top - drop, z0 - o}, f1{x1 + o, top - drop, z0 - o};
      const V3 k0{x0 - o, top - drop, z1 + o}, k1{x1 + o, top - drop, z1 + o};
      // The hipped ends lean in as far as the front slope does, but no further than the middle. A
      // block 60 wide and 40 deep with an overhang of 4 gets min(24, 34) = 24, leaving a ridge
      // from -10 to 10. With a width of 30 it is 19, both ridge ends meet in one point, and the
      // ridge line below is not drawn.
      const double inset = std::min(zm - z0 + o, w / 2 + o);
      const V3 r0{x0 - o + inset, top + r.rise, zm}, r1{x1 + o - inset, top + r.rise, zm};
      const double len = length(V3{0, r.rise + drop, zm - z0 + o});
      sideWall(0);
      frontWall(0);
      // The up direction starts at the middle of the eaves; taken from a corner, it would slant
      // along the hip.
      faces.push_back(roofFace(proj({k0, f0, r0}), frame(f0, {0, 0, 1}, r0 - V3{f0.x, f0.y, zm}), lighter(rc, 0.1),
                               r.mat, d + 2 * o, len, seed + 2));
      faces.push_back(roofFace(proj({f1, k1, r1}), frame(f1, {0, 0, 1}, r1 - V3{f1.x, f1.y, zm}), darker(rc, 0.22),
                               r.mat, d + 2 * o, len, seed + 1));
      faces.push_back(roofFace(proj({f0, f1, r1, r0}), frame(f0, {1, 0, 0}, V3{0, r.rise + drop, zm - z0 + o}), rc,
                               r.mat, w + 2 * o, len, seed));
      faces.push_back(edgeFace(proj({f0, f1, f1 + V3{0, -t, 0}, f0 + V3{0, -t, 0}}), darker(rc, 0.45)));
      faces.push_back(edgeFace(proj({f1, k1, k1 + V3{0, -t, 0}, f1 + V3{0, -t, 0}}), darker(rc, 0.5)));
      drawSolid(c.cr(), faces);
      if (r1.x > r0.x + 0.5) {
        const Pt a = proj(r0), e = proj(r1);
        cairo_move_to(c.cr(), a.x, a.y);
        cairo_line_to(c.cr(), e.x, e.y);
        stroke(c.cr(), darker(rc, 0.3), 2.0);
      }
      break;
    }
    case RoofShape::Flat: {
      sideWall(0);
      frontWall(0);
      const double lip = 2.5;
      const V3 a{x0 - 1, top, z0 - 1}, e{x1 + 1, top, z0 - 1}, f{x1 + 1, top, z1 + 1}, g{x0 - 1, top, z1 + 1};
      // Local y runs into the depth here, so the roof's length is d + 2. The style's rise and
      // overhang play no part in the slab's shape.
      faces.push_back(roofFace(proj({a, e, f, g}), frame(a, {1, 0, 0}, {0, 0, 1}), rc, r.mat, w + 2, d + 2, seed));
      faces.push_back(edgeFace(proj({a, e, e + V3{0, -lip, 0}, a + V3{0, -lip, 0}}), darker(rc, 0.35)));
      faces.push_back(edgeFace(proj({e, f, f + V3{0, -lip, 0}, e + V3{0, -lip, 0}}), darker(rc, 0.45)));
      drawSolid(c.cr(), faces);
      break;
    }
  }
}

Pt chimney(Canvas& c, const Block& b, const RoofStyle& r, double x, double z, double above, Rgba color) {
  const double base = roofHeightAt(b, r, x, z) - 3;
  Block ch;
  ch.x0 = x - 4.5, ch.x1 = x + 4.5, ch.z0 = z - 3.5, ch.z1 = z + 3.5, ch.y0 = base;
  // The base lies 3 units under the roof at the chimney's middle, but `above` counts from the roof
  // at its back edge. On the default side gable at z = 10 the base is 38 and the roof at z = 13.5
  // is 44.85, so the top ends at 44.85 + above.
  ch.h = roofHeightAt(b, r, x, z + 3.5) - base + above;
  ch.wall = Wall::Brick, ch.color = color, ch.footing = false;
  const V3 cap0{ch.x0 - 1.2, ch.y0 + ch.h, ch.z0 - 1.2};
  std::vector<Face> faces;
  const double w = ch.x1 - ch.x0, d = ch.z1 - ch.z0, top = ch.y0 + ch.h;
  faces.push_back(wallFace(ch,
                           proj({{ch.x1, base, ch.z0}, {ch.x1, base, ch.z1}, {ch.x1, top, ch.z1}, {ch.x1, top, ch.z0}}),
                           frame({ch.x1, base, ch.z0}, {0, 0, 1}, {0, 1, 0}), d, ch.h, true, 0));
  faces.push_back(wallFace(ch,
                           proj({{ch.x0, base, ch.z0}, {ch.x1, base, ch.z0}, {ch.x1, top, ch.z0}, {ch.x0, top, ch.z0}}),
                           frame({ch.x0, base, ch.z0}, {1, 0, 0}, {0, 1, 0}), w, ch.h, false, 0));
  const V3 c1{ch.x1 + 1.2, top, ch.z0 - 1.2}, c2{ch.x1 + 1.2, top, ch.z1 + 1.2}, c3{ch.x0 - 1.2, top, ch.z1 + 1.2};
  const Rgba stone = hex(0x8C8276);
  faces.push_back(edgeFace(proj({cap0 + V3{0, -2, 0}, c1 + V3{0, -2, 0}, c1, cap0}), stone));
  faces.push_back(edgeFace(proj({c1 + V3{0, -2, 0}, c2 + V3{0, -2, 0}, c2, c1}), darker(stone, 0.3)));
  faces.push_back(edgeFace(proj({cap0, c1, c2, c3}), lighter(stone, 0.15)));
  drawSolid(c.cr(), faces);
  const Pt hole = proj({x, top, z});
  ellipse(c.cr(), hole.x, hole.y, 3, 1.5);
  fill(c.cr(), hex(0x2A1A12));
  return hole;
}

void tower(Canvas& c, const Round& t) {
  const Pt base = Canvas::P(t.cx, t.y0, t.cz);
  const double ry = t.r * kKZ;
  c.blobShadow(t.cx, t.cz, t.r + 3, t.y0 + t.h);
  cairo_t* cr = c.cr();
  const double x0 = base.x - t.r, x1 = base.x + t.r, yb = base.y, yt = base.y - t.h, rt = t.r * t.taper;
  cairo_new_path(cr);
  // The outline runs down the left side, round the front half of the foot, up the right side and
  // back along the front half of the top rim. The back half of the top stays open, to be covered
  // by a roof. Each scale is undone before stroking, or the pen would be squashed along with the
  // ellipse.
  cairo_move_to(cr, base.x - rt, yt);
  cairo_line_to(cr, x0, yb);
  cairo_save(cr);
  cairo_translate(cr, base.x, yb);
  cairo_scale(cr, t.r, ry);
  cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
  cairo_restore(cr);
  cairo_line_to(cr, base.x + rt, yt);
  cairo_save(cr);
  cairo_translate(cr, base.x, yt);
  cairo_scale(cr, rt, ry * t.taper);
  cairo_arc(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  cairo_close_path(cr);
  // Stroking and filling use up the current path, so a copy is kept and appended again for each
  // pass. It holds user coordinates and has to be appended under the transform it was copied in.
  // The ink is twice kOutline wide because the fill covers its inner half.
  cairo_path_t* body = cairo_copy_path(cr);
  stroke(cr, kInk, kOutline * 2);
  cairo_append_path(cr, body);
  fill(cr, t.color);
  cairo_save(cr);
  cairo_append_path(cr, body);
  cairo_clip(cr);
  // The texture as a flat wall seen front on, then round shading over it.
  cairo_save(cr);
  // Wall painters expect y up from the foot, hence the flip. The texture starts at the left edge,
  // the detail below at the middle.
  cairo_translate(cr, x0, yb);
  cairo_scale(cr, 1, -1);
  paintWall(cr, t.wall, t.color, 2 * t.r, t.h + ry, uint32_t(t.r * 7 + t.h));
  cairo_restore(cr);
  if (t.detail) {
    cairo_save(cr);
    cairo_translate(cr, base.x, yb);
    cairo_scale(cr, 1, -1);
    t.detail(cr, t.r, t.h);
    cairo_restore(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.12);
  cairo_pattern_add_color_stop_rgba(p, 0.3, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 0.65, 0.1, 0.05, 0, 0.12);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.05, 0, 0.42);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  setVerticalGradient(cr, yb - 10, yb + ry, hex(0x1A0E04, 0), hex(0x1A0E04, 0.3));
  cairo_paint(cr);
  // Ends the clip, which would otherwise cut off the outer half of the last stroke.
  cairo_restore(cr);
  cairo_append_path(cr, body);
  stroke(cr, darker(t.color, 0.5).withAlpha(0.6), 0.6);
  cairo_path_destroy(body);
}

void coneRoof(Canvas& c, double cx, double cz, double r, double y, double rise, RoofMat mat, const Rgba& color) {
  cairo_t* cr = c.cr();
  const Pt b = Canvas::P(cx, y, cz);
  const double ry = r * kKZ;
  cairo_new_path(cr);
  cairo_move_to(cr, b.x - r, b.y);
  cairo_line_to(cr, b.x, b.y - rise);
  cairo_line_to(cr, b.x + r, b.y);
  cairo_save(cr);
  cairo_translate(cr, b.x, b.y);
  cairo_scale(cr, r, ry);
  cairo_arc(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  cairo_close_path(cr);
  // A low cone shows the back of its rim above the tip.
  if (rise < ry * 1.6) ellipse(cr, b.x, b.y, r, ry);
  cairo_path_t* path = cairo_copy_path(cr);
  stroke(cr, kInk, kOutline * 2);
  cairo_append_path(cr, path);
  fill(cr, color);
  cairo_save(cr);
  cairo_append_path(cr, path);
  cairo_clip(cr);
  // Rows of shingles follow the cone: bands between scaled copies of the rim.
  const int rows = std::max(3, int(rise / 6));
  // A band at height 1 - k of the rise has k times the rim's radius, so it lies on the cone. A
  // rise of 28 gives 4 rows, at k = 0.8, 0.6, 0.4 and 0.2. Dividing by rows + 1 keeps k above 0; a
  // scale of 0 would put the cairo context into an error state.
  for (int i = 1; i <= rows; ++i) {
    const double k = 1 - double(i) / (rows + 1);
    const double yy = b.y - rise * (1 - k);
    cairo_save(cr);
    cairo_translate(cr, b.x, yy);
    cairo_scale(cr, r * k, ry * k);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0.05, M_PI - 0.05);
    cairo_restore(cr);
    stroke(cr, darker(color, 0.35).withAlpha(mat == RoofMat::Thatch ? 0.35 : 0.6), 0.8);
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(b.x - r, 0, b.x + r, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.22);
  cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.05, 0, 0.4);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  cairo_path_destroy(path);
}

void domeRoof(Canvas& c, double cx, double cz, double r, double y, double rise, const Rgba& color) {
  cairo_t* cr = c.cr();
  const Pt b = Canvas::P(cx, y, cz);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, b.x, b.y);
  cairo_scale(cr, r, rise);
  // The upper half is scaled by the rise and the lower half by the flattened rim. Both have the
  // radius r across, so they meet without a step, and the dome bulges down over the front of its
  // tower.
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, b.x, b.y);
  cairo_scale(cr, r, r * kKZ);
  cairo_arc(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  cairo_close_path(cr);
  cairo_path_t* path = cairo_copy_path(cr);
  stroke(cr, kInk, kOutline * 2);
  cairo_append_path(cr, path);
  cairo_pattern_t* p =
      cairo_pattern_create_radial(b.x - r * 0.35, b.y - rise * 0.6, r * 0.1, b.x, b.y - rise * 0.3, r * 1.2);
  cairo_pattern_add_color_stop_rgba(p, 0, lighter(color, 0.5).r, lighter(color, 0.5).g, lighter(color, 0.5).b, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.5, color.r, color.g, color.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, darker(color, 0.4).r, darker(color, 0.4).g, darker(color, 0.4).b, 1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_path_destroy(path);
}

}  // namespace artgen::farm
