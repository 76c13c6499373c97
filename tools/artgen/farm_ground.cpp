// The farm map's ground: grass, dirt paths between the objects' sites, the brook with its bridges,
// the beach and the sea on the right, the sky above the top edge for the intro flight, scenery
// props in the free ground and the locked pieces over areas still to open.
#include "farm_background.hpp"
#include "farm_seasons.hpp"
#include "farm_scene.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace artgen::farm {

namespace {

// The ground is painted at half the objects' resolution: it is soft and stretches well.
constexpr double kGroundPx = 0.75;
constexpr double kL = -1650, kR = 990, kB = -1300, kT = 1150;  // painted area, farm units
constexpr int kTileStep = 495, kTileBleed = 2;                  // pixels; tiles overlap by the bleed
// The map the camera keeps to (the farm's tileMapRect).
constexpr double kMapL = -1400, kMapR = 750, kMapB = -900, kMapT = 900;

// The brook: in from the left edge, along the open band above the lower ranch, then down the
// lane between the fields and the farmyard and out over the bottom edge.
constexpr double kBrookY = 108, kBrookX = -772;
// Where paths cross it.
const Pt kBridgeEast{kBrookX, -106}, kBridgeNorth{-1050, kBrookY};

double shoreX(double y) { return 760 + 12 * std::sin(y / 110) + 6 * std::sin(y / 37 + 1); }

struct Box {
  double x0, y0, x1, y1;
  bool contains(double x, double y, double pad) const {
    return x > x0 - pad && x < x1 + pad && y > y0 - pad && y < y1 + pad;
  }
};

// Each object's grandest form: where it stands and what it covers.
struct Site {
  int oid;
  Pt at;
  Box box;  // the whole sprite, farm units
};

std::vector<Site> sites(const FarmArt& art) {
  std::map<int, std::pair<int, const Drawn*>> last;
  for (const Row& r : art.rows)
    for (const Drawn& d : art.forms)
      if (d.name == r.res && (!last.count(r.oid) || last[r.oid].first < r.step)) last[r.oid] = {r.step, &d};
  std::vector<Site> out;
  for (const auto& [oid, e] : last) {
    const Pt p = mapPosition(oid);
    if (p.y < kMapB - 50) continue;  // spare places below the map
    const Canvas::Result& a = e.second->art;
    out.push_back({oid, p, {p.x + a.x0, p.y + a.y0, p.x + a.x1, p.y + a.y1}});
  }
  return out;
}

// The plate an object stands on: the lower part of its sprite.
Box plate(const Site& s) {
  const double w = s.box.x1 - s.box.x0;
  return {s.box.x0 + 6, s.box.y0 + 4, s.box.x1 - 6, std::min(s.box.y1, s.box.y0 + w * 0.42)};
}

double segDist(Pt p, Pt a, Pt b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
  const double t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0) : 0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

std::vector<Pt> brook() {
  std::vector<Pt> pts;
  for (double x = kL - 20; x < kBrookX - 60; x += 20) pts.push_back({x, kBrookY + 7 * std::sin(x / 63)});
  pts.push_back({kBrookX - 30, kBrookY - 4});
  pts.push_back({kBrookX - 4, kBrookY - 30});
  for (double y = kBrookY - 60; y > kB - 20; y -= 20) pts.push_back({kBrookX + 3 * std::sin(y / 47), y});
  return pts;
}

double brookDist(Pt p) {
  static const std::vector<Pt> line = brook();
  double d = std::numeric_limits<double>::max();
  for (size_t i = 1; i < line.size(); ++i) d = std::min(d, segDist(p, line[i - 1], line[i]));
  return d;
}

// The side of the brook a point lies on: the lower-left fields or the rest of the farm.
bool southWest(Pt p) { return p.x < kBrookX && p.y < kBrookY; }

// A path runs along x then along y, or the other way, whichever stays on one side of the brook.
struct Leg {
  Pt a, corner, b;
};
bool legDry(const Leg& l) {
  for (const auto& [p, q] : {std::pair{l.a, l.corner}, std::pair{l.corner, l.b}})
    for (double t = 0; t <= 1.0; t += 0.02) {
      const Pt m{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
      if (brookDist(m) < 26) return false;
    }
  return true;
}

// Paths: a shortest tree over the sites on each side of the brook, joined over the two bridges.
std::vector<Leg> paths(const std::vector<Site>& all) {
  std::vector<Pt> nodes;
  for (const Site& s : all)
    if (s.oid < 30001 || s.oid > 30031) nodes.push_back({s.at.x, s.at.y - 8});
  std::vector<Leg> legs;
  for (bool side : {true, false}) {
    std::vector<Pt> n;
    for (const Pt& p : nodes)
      if (southWest(p) == side) n.push_back(p);
    if (side) n.push_back({kBridgeEast.x - 40, kBridgeEast.y}), n.push_back({kBridgeNorth.x, kBridgeNorth.y - 45});
    else n.push_back({kBridgeEast.x + 40, kBridgeEast.y}), n.push_back({kBridgeNorth.x, kBridgeNorth.y + 45});
    if (n.empty()) continue;
    // Prim's tree on the path length, each edge as a dry L.
    std::vector<bool> in(n.size(), false);
    std::vector<double> best(n.size(), std::numeric_limits<double>::max());
    std::vector<Leg> via(n.size());
    best[0] = 0;
    for (size_t round = 0; round < n.size(); ++round) {
      size_t u = n.size();
      for (size_t i = 0; i < n.size(); ++i)
        if (!in[i] && (u == n.size() || best[i] < best[u])) u = i;
      if (u == n.size() || best[u] == std::numeric_limits<double>::max()) break;
      in[u] = true;
      if (round > 0) legs.push_back(via[u]);
      for (size_t v = 0; v < n.size(); ++v) {
        if (in[v]) continue;
        const double d = std::abs(n[u].x - n[v].x) + 1.3 * std::abs(n[u].y - n[v].y);
        if (d >= best[v]) continue;
        for (const Leg& l : {Leg{n[u], {n[v].x, n[u].y}, n[v]}, Leg{n[u], {n[u].x, n[v].y}, n[v]}})
          if (legDry(l)) {
            best[v] = d, via[v] = l;
            break;
          }
      }
    }
  }
  // Over the bridges.
  legs.push_back({{kBridgeEast.x - 40, kBridgeEast.y}, kBridgeEast, {kBridgeEast.x + 40, kBridgeEast.y}});
  legs.push_back({{kBridgeNorth.x, kBridgeNorth.y - 45}, kBridgeNorth, {kBridgeNorth.x, kBridgeNorth.y + 45}});
  return legs;
}

double pathDist(const std::vector<Leg>& legs, Pt p) {
  double d = std::numeric_limits<double>::max();
  for (const Leg& l : legs) d = std::min({d, segDist(p, l.a, l.corner), segDist(p, l.corner, l.b)});
  return d;
}

void strokeLegs(cairo_t* cr, const std::vector<Leg>& legs, double width, const Rgba& c) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const Leg& l : legs) {
    cairo_move_to(cr, l.a.x, l.a.y);
    cairo_line_to(cr, l.corner.x, l.corner.y);
    cairo_line_to(cr, l.b.x, l.b.y);
  }
  stroke(cr, c, width);
}

void strokeLine(cairo_t* cr, const std::vector<Pt>& pts, double width, const Rgba& c) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (size_t i = 0; i < pts.size(); ++i)
    i ? cairo_line_to(cr, pts[i].x, pts[i].y) : cairo_move_to(cr, pts[i].x, pts[i].y);
  stroke(cr, c, width);
}

const Rgba kGrass = hex(0x8CC257);

// The painted ground in map coordinates (y up).
Image paintGround(const std::vector<Site>& all, const std::vector<Leg>& legs) {
  const int w = int(std::lround((kR - kL) * kGroundPx)), h = int(std::lround((kT - kB) * kGroundPx));
  Image img(w, h);
  cairo_t* cr = img.cr();
  cairo_scale(cr, kGroundPx, -kGroundPx);
  cairo_translate(cr, -kL, -kT);
  setColor(cr, kGrass);
  cairo_paint(cr);
  Rng rng(0x6A7E11);
  // Soft light and dark blotches, then tufts and specks of flowers.
  for (int i = 0; i < 1400; ++i) {
    const double x = rng.range(kL, kR), y = rng.range(kB, kT), r = rng.range(18, 70);
    ellipse(cr, x, y, r, r * rng.range(0.45, 0.7));
    fill(cr, (rng.next() < 0.5 ? hex(0xA6D46B) : hex(0x76AC47)).withAlpha(rng.range(0.12, 0.3)));
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 5000; ++i) {
    const double x = rng.range(kL, kR), y = rng.range(kB, kT), s = rng.range(3, 6);
    cairo_move_to(cr, x - s * 0.6, y + s);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + s * 0.6, y + s);
    stroke(cr, hex(0x5E9A3A, rng.range(0.25, 0.5)), 1.5);
  }
  const Rgba specks[] = {hex(0xFFFFFF), hex(0xFFE36B), hex(0xF7A6C8)};
  for (int i = 0; i < 260; ++i) {
    const double x = rng.range(kL, kR), y = rng.range(kB, kT);
    const Rgba c = specks[rng.below(3)];
    for (int k = 0; k < 5; ++k) {
      disc(cr, x + rng.range(-14, 14), y + rng.range(-8, 8), 1.7);
      fill(cr, c.withAlpha(0.8));
    }
  }
  // The objects' plates sit on slightly worn ground.
  for (const Site& s : all) {
    const Box p = plate(s);
    ellipse(cr, (p.x0 + p.x1) / 2, (p.y0 + p.y1) / 2, (p.x1 - p.x0) * 0.62, (p.y1 - p.y0) * 0.8 + 8);
    fill(cr, hex(0x7DB44B, 0.35));
  }
  // The beach and the sea.
  cairo_move_to(cr, kR + 10, kB - 10);
  for (double y = kB - 10; y <= kT + 10; y += 10) cairo_line_to(cr, shoreX(y) - 46 + 8 * std::sin(y / 23), y);
  cairo_line_to(cr, kR + 10, kT + 10);
  cairo_close_path(cr);
  fill(cr, hex(0xEBD9A2));
  cairo_move_to(cr, kR + 10, kB - 10);
  for (double y = kB - 10; y <= kT + 10; y += 10) cairo_line_to(cr, shoreX(y), y);
  cairo_line_to(cr, kR + 10, kT + 10);
  cairo_close_path(cr);
  cairo_pattern_t* sea = cairo_pattern_create_linear(kMapR, 0, kR, 0);
  cairo_pattern_add_color_stop_rgb(sea, 0, 0.50, 0.84, 0.90);
  cairo_pattern_add_color_stop_rgb(sea, 0.45, 0.27, 0.66, 0.86);
  cairo_pattern_add_color_stop_rgb(sea, 1, 0.20, 0.52, 0.80);
  cairo_set_source(cr, sea);
  cairo_fill(cr);
  cairo_pattern_destroy(sea);
  for (double off : {4.0, 22.0}) {
    for (double y = kB - 10; y <= kT + 10; y += 10)
      y == kB - 10 ? cairo_move_to(cr, shoreX(y) + off, y) : cairo_line_to(cr, shoreX(y) + off + 3 * std::sin(y / 17), y);
    stroke(cr, hex(0xFFFFFF, off < 10 ? 0.85 : 0.35), off < 10 ? 5 : 3);
  }
  for (int i = 0; i < 90; ++i) {
    const double y = rng.range(kB, kT), x = rng.range(shoreX(y) + 40, kR);
    cairo_move_to(cr, x - 9, y);
    cairo_curve_to(cr, x - 4, y + 5, x + 4, y + 5, x + 9, y);
    stroke(cr, hex(0xFFFFFF, 0.4), 2);
  }
  // Dirt paths: a darker rim, the dirt, a lighter wheel track.
  strokeLegs(cr, legs, 30, hex(0xA77B4A));
  strokeLegs(cr, legs, 24, hex(0xD8B47C));
  strokeLegs(cr, legs, 9, hex(0xE6C795, 0.8));
  for (int i = 0; i < 900; ++i) {
    const Leg& l = legs[rng.below(int(legs.size()))];
    const double t = rng.next();
    const Pt a = t < 0.5 ? l.a : l.corner, b = t < 0.5 ? l.corner : l.b;
    const double u = std::fmod(t * 2, 1.0);
    disc(cr, a.x + (b.x - a.x) * u + rng.range(-8, 8), a.y + (b.y - a.y) * u + rng.range(-8, 8), rng.range(1, 2));
    fill(cr, hex(0x9C7446, 0.6));
  }
  // The brook over the paths; the bridges carry them across.
  const std::vector<Pt> water = brook();
  strokeLine(cr, water, 50, hex(0x7FA35A));
  strokeLine(cr, water, 42, hex(0xC9B48A));
  strokeLine(cr, water, 34, hex(0x4FB2E2));
  strokeLine(cr, water, 14, hex(0x8FD3F2, 0.6));
  for (size_t i = 2; i + 2 < water.size(); i += 3) {
    const Pt p = water[i];
    cairo_move_to(cr, p.x - 5, p.y + 2);
    cairo_line_to(cr, p.x + 5, p.y - 2);
    stroke(cr, hex(0xFFFFFF, 0.55), 2);
  }
  return img;
}

// The sky above the top edge: seen only as the intro flies down from it.
Image paintSky() {
  Image img(360, 160);  // stretched over the whole width
  cairo_t* cr = img.cr();
  setVerticalGradient(cr, 0, 120, hex(0x7EC8F2), hex(0xDDF3FF));
  cairo_paint(cr);
  auto hills = [&](double base, double amp, double phase, const Rgba& c) {
    cairo_move_to(cr, 0, 160);
    for (int x = 0; x <= 360; x += 4) cairo_line_to(cr, x, base - amp * (0.5 + 0.5 * std::sin(x / 31.0 + phase)));
    cairo_line_to(cr, 360, 160);
    cairo_close_path(cr);
    fill(cr, c);
  };
  hills(122, 18, 0.4, hex(0xA9D3A0));
  hills(140, 14, 2.0, hex(0x8FC46A));
  hills(152, 8, 4.1, kGrass);
  return img;
}

// Scenery drawn like the objects: trees, bushes and the rest, named as the seasons know them.
struct PropArt {
  const char* name;
  double clearance;  // free ground it needs around its base
  double height;     // how far it reaches up
};
const PropArt kProps[] = {
    {"prop_tree_01", 26, 95}, {"prop_tree_02", 26, 95}, {"prop_tree_03", 24, 100}, {"prop_tree_04", 22, 85},
    {"prop_forest_01", 50, 110}, {"prop_bush_01", 14, 30},  {"prop_flower_01", 10, 14}, {"prop_grass_01", 9, 12},
    {"prop_grass_02", 9, 12},   {"prop_rough_01", 14, 10}, {"Prop_Stump", 12, 16},    {"prop_dirt_01", 14, 6},
    {"prop_rock_01", 12, 16},
};

Canvas::Result drawProp(const std::string& name) {
  Canvas c(90, 90, 140, 20, hashName(name));
  const uint32_t seed = hashName(name);
  if (name == "prop_tree_01") tree(c, 0, 0, 86, Tree::Oak, seed);
  else if (name == "prop_tree_02") tree(c, 0, 0, 80, Tree::Nut, seed);
  else if (name == "prop_tree_03") tree(c, 0, 0, 92, Tree::Pine, seed);
  else if (name == "prop_tree_04") tree(c, 0, 0, 72, Tree::Apple, seed);
  else if (name == "prop_forest_01") {
    const double at[][3] = {{-34, 10, 84}, {30, 14, 90}, {-4, 4, 100}, {-46, -8, 70}, {44, -6, 74}, {6, -14, 80}};
    for (const auto& t : at) tree(c, t[0], t[1], t[2], t[2] > 85 ? Tree::Pine : Tree::Oak, seed + uint32_t(t[0] + 99));
  } else if (name == "prop_bush_01") {
    bush(c, -7, 2, 13, hex(0x5FA443));
    bush(c, 8, -2, 11, hex(0x6DB24C));
  } else if (name == "prop_flower_01") {
    const Rgba blooms[] = {hex(0xFF8FB1), hex(0xFFE36B), hex(0xFFFFFF), hex(0xC59BFF)};
    for (int i = 0; i < 7; ++i) {
      const double x = c.rng().range(-10, 10), z = c.rng().range(-6, 6);
      crop(c, x, z, Crop::Flower, 0.8, seed + i);
      (void)blooms;
    }
  } else if (name == "prop_grass_01" || name == "prop_grass_02") {
    cairo_t* cr = c.cr();
    const Rgba col = name == "prop_grass_01" ? hex(0x5E9F3C) : hex(0x79B64B);
    for (int i = 0; i < 9; ++i) {
      const double x = (i - 4) * 2.2, h = c.rng().range(7, 13), lean = c.rng().range(-4, 4);
      cairo_move_to(cr, x - 1.6, 0);
      cairo_curve_to(cr, x, -h * 0.5, x + lean, -h * 0.8, x + lean * 1.2, -h);
      cairo_curve_to(cr, x + lean * 0.6, -h * 0.6, x + 1.2, -h * 0.3, x + 1.6, 0);
      cairo_close_path(cr);
      inked(cr, col, 0.6);
    }
  } else if (name == "prop_rough_01") {
    patch(c, -16, 16, -8, 8, Ground::Dirt, 8);
    for (int i = 0; i < 4; ++i) rock(c, c.rng().range(-10, 10), c.rng().range(-4, 4), 3, seed + i);
  } else if (name == "Prop_Stump") {
    cairo_t* cr = c.cr();
    c.blobShadow(0, 0, 9, 8);
    cairo_rectangle(cr, -8, -12, 16, 12);
    inked(cr, hex(0x8B5A34), 0.9);
    ellipse(cr, 0, -12, 8, 3.5);
    inked(cr, hex(0xE2B97C), 0.9);
    ellipse(cr, 0, -12, 4, 1.7);
    stroke(cr, hex(0xB07A45), 0.7);
  } else if (name == "prop_dirt_01") {
    patch(c, -18, 18, -10, 10, Ground::Dirt, 10);
  } else {
    rock(c, -4, 0, 11, seed);
    rock(c, 9, 3, 6, seed + 1);
  }
  return c.finish();
}

// A plank bridge across the brook; `along` the path runs left to right.
Canvas::Result drawBridge(bool along) {
  Canvas c(60, 60, 60, 40, along ? 11 : 12);
  cairo_t* cr = c.cr();
  const double hw = along ? 44 : 26, hd = along ? 26 : 44;  // half width (x) and half depth (screen y)
  c.blobShadow(0, 0, hw, 6);
  roundedRect(cr, -hw, -hd, 2 * hw, 2 * hd, 3);
  inked(cr, hex(0xC98A4B), 1.2);
  for (double t = -hw + 7; t < hw && along; t += 7) {
    cairo_move_to(cr, t, -hd + 1);
    cairo_line_to(cr, t, hd - 1);
  }
  for (double t = -hd + 7; t < hd && !along; t += 7) {
    cairo_move_to(cr, -hw + 1, t);
    cairo_line_to(cr, hw - 1, t);
  }
  stroke(cr, hex(0x8E5A2E), 0.8);
  // Rails along both sides.
  for (int side : {-1, 1}) {
    const Pt a = along ? Pt{-hw, side * hd} : Pt{side * hw, -hd}, b = along ? Pt{hw, side * hd} : Pt{side * hw, hd};
    pole(cr, {a.x, a.y - 9}, {b.x, b.y - 9}, hex(0xB07440), 2.4);
    for (double t = 0; t <= 1.0; t += 0.25) pole(cr, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t - 11}, hex(0x9A6234), 2.6);
  }
  return c.finish();
}

// What grows over a plot that has not opened yet; a few looks, reused at every size.
Canvas::Result drawThicket(int look) {
  Canvas c(110, 110, 120, 60, 0x7C0 + look);
  const uint32_t seed = 0x5EED + look * 97;
  Rng rng(seed);
  patch(c, -92, 92, -44, 44, look == 3 ? Ground::Gravel : Ground::Dirt, 22);
  if (look == 3) {
    // Rubble: stones, logs and weeds.
    for (int i = 0; i < 14; ++i) rock(c, rng.range(-78, 78), rng.range(-36, 34), rng.range(5, 11), seed + i);
    logPile(c, -30, 10, 1.0);
    logPile(c, 40, -14, 0.8);
    for (int i = 0; i < 7; ++i) bush(c, rng.range(-80, 80), rng.range(-38, 36), rng.range(7, 11), hex(0x6E9E3E));
    return c.finish();
  }
  // Bushes and young trees, far ones first, with brambles and a broken fence in front.
  struct Bit {
    double x, z;
    int kind;
  };
  std::vector<Bit> bits;
  for (int i = 0; i < 26; ++i) bits.push_back({rng.range(-82, 82), rng.range(-38, 40), rng.below(8)});
  std::sort(bits.begin(), bits.end(), [](const Bit& a, const Bit& b) { return a.z > b.z; });
  for (const Bit& b : bits) {
    if (b.kind == 0) tree(c, b.x, b.z, rng.range(48, 66), look == 2 ? Tree::Pine : Tree::Oak, seed + uint32_t(b.x * 7));
    else if (b.kind == 1) rock(c, b.x, b.z, rng.range(6, 10), seed + uint32_t(b.z * 5));
    else bush(c, b.x, b.z, rng.range(11, 17), b.kind % 2 ? hex(0x5C9A3A) : hex(0x73A947));
  }
  if (look != 2) {
    fence(c, -88, -46, -20, -46, Fence::Rail);
    fence(c, 18, -46, 70, -46, Fence::Rail);
  }
  return c.finish();
}

Canvas::Result drawRoad(const std::vector<Leg>& legs, double& x0, double& y0) {
  // A road is long and thin: drawn at half resolution on its own, gravel strewn along it.
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (const Leg& l : legs)
    for (Pt p : {l.a, l.corner, l.b})
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  minX -= 30, minY -= 30, maxX += 30, maxY += 30;
  Canvas::Result r;
  r.image = Image(int(std::ceil((maxX - minX) * kGroundPx)), int(std::ceil((maxY - minY) * kGroundPx)));
  cairo_t* cr = r.image.cr();
  cairo_scale(cr, kGroundPx, -kGroundPx);
  cairo_translate(cr, -minX, -maxY);
  strokeLegs(cr, legs, 40, hex(0x9C7446));
  strokeLegs(cr, legs, 34, hex(0xCFA974));
  strokeLegs(cr, legs, 4, hex(0xB88E5A, 0.7));
  Rng rng(30001);
  for (const Leg& l : legs)
    for (const auto& [a, b] : {std::pair{l.a, l.corner}, std::pair{l.corner, l.b}}) {
      const double len = std::hypot(b.x - a.x, b.y - a.y);
      for (double t = 0; t < len; t += 9) {
        const double u = t / std::max(len, 1.0);
        disc(cr, a.x + (b.x - a.x) * u + rng.range(-12, 12), a.y + (b.y - a.y) * u + rng.range(-12, 12), 1.6);
        fill(cr, hex(0x8E6A40, 0.7));
      }
    }
  x0 = minX, y0 = minY;
  r.pivotX = 0, r.pivotY = 0;
  return r;
}

int orderAt(int base, double y) { return base - int(std::lround(y / 3)); }

}  // namespace

Background makeBackground(const FarmArt& art) {
  Background bg;
  const std::vector<Site> all = sites(art);
  const std::vector<Leg> legs = paths(all);

  // The ground, cut into tiles that overlap by a couple of pixels so no seam shows.
  Image ground = paintGround(all, legs);
  const int gw = ground.width(), gh = ground.height();
  Atlas g1("Farm/Ground1", kGroundPx), g2("Farm/Ground2", kGroundPx);
  const int rows = (gh + kTileStep - 1) / kTileStep, cols = (gw + kTileStep - 1) / kTileStep;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int px0 = std::max(0, c * kTileStep - kTileBleed), px1 = std::min(gw, (c + 1) * kTileStep + kTileBleed);
      const int py0 = std::max(0, r * kTileStep - kTileBleed), py1 = std::min(gh, (r + 1) * kTileStep + kTileBleed);
      Image tile(px1 - px0, py1 - py0);
      cairo_set_source_surface(tile.cr(), ground.surface(), -px0, -py0);
      cairo_paint(tile.cr());
      const std::string name = "ground_" + std::to_string(r) + "_" + std::to_string(c);
      Atlas& into = r < rows / 2 ? g1 : g2;
      into.add(name, std::move(tile));
      bg.ground.push_back({into.resourcePath(), name, kL + (px0 + px1) / 2.0 / kGroundPx,
                           kT - (py0 + py1) / 2.0 / kGroundPx, (px1 - px0) / kGroundPx, (py1 - py0) / kGroundPx,
                           kGroundOrder});
    }
  g2.add("sky", paintSky(), {}, 0.5, 0);
  bg.ground.push_back({"Farm/Ground2", "sky", (kL + kR) / 2, kT - 60, kR - kL, 900, kSkyOrder});
  bg.atlases.push_back(std::move(g1));
  bg.atlases.push_back(std::move(g2));

  // Scenery props in the free ground, denser at the edges; never on a plate, a path or water.
  Atlas scenery("Farm/Scenery", kPx);
  std::map<std::string, Canvas::Result> propArt;
  for (const PropArt& p : kProps) propArt[p.name] = drawProp(p.name);
  std::vector<Pt> taken;
  Rng rng(0xB6);
  const auto free = [&](double x, double y, const PropArt& p) {
    if (x > shoreX(y) - 60 - p.clearance) return false;
    if (brookDist({x, y}) < 32 + p.clearance) return false;
    if (pathDist(legs, {x, y}) < 17 + p.clearance) return false;
    for (const Site& s : all)
      if (Box{s.box.x0, s.box.y0 - p.height, s.box.x1, s.box.y1}.contains(x, y, p.clearance)) return false;
    for (const Pt& t : taken)
      if (std::hypot(t.x - x, (t.y - y) * 1.6) < p.clearance + 10) return false;
    return true;
  };
  const auto place = [&](const PropArt& p, double x, double y) {
    const Canvas::Result& a = propArt[p.name];
    taken.push_back({x, y});
    bg.props.push_back({"Farm/Scenery", p.name, x, y, a.image.width() / kPx, a.image.height() / kPx,
                        orderAt(kPropOrder, y), rng.next() < 0.5});
  };
  // Woods along the land edges outside the map, then the rest inside.
  for (int i = 0; i < 2600; ++i) {
    const double x = rng.range(kL + 30, kR - 30), y = rng.range(kB + 10, kT - 10);
    const bool edge = x < kMapL - 10 || y > kMapT + 10 || y < kMapB - 10;
    const int pick = edge ? (rng.next() < 0.35 ? 4 : rng.below(4)) : 5 + rng.below(int(std::size(kProps)) - 5);
    const PropArt& p = kProps[!edge && rng.next() < 0.12 ? rng.below(4) : pick];
    if (free(x, y, p)) place(p, x, y);
  }
  addSeasonalProps(scenery, propArt);
  for (auto& [name, a] : propArt) scenery.add(name, std::move(a.image), {}, a.pivotX, a.pivotY);
  for (bool along : {true, false}) {
    Canvas::Result b = drawBridge(along);
    const char* name = along ? "prop_bridge_01" : "prop_bridge_02";
    const Pt at = along ? kBridgeEast : kBridgeNorth;
    bg.props.push_back({"Farm/Scenery", name, at.x, at.y - (along ? 26 : 44), b.image.width() / kPx,
                        b.image.height() / kPx, orderAt(kPropOrder, at.y - 60)});
    scenery.add(name, std::move(b.image), {}, b.pivotX, b.pivotY);
  }

  // Locked pieces: piece k covers every plot first built between its step and the next piece's.
  std::map<int, int> firstStep;  // oid -> id of its first quest row
  for (const Row& r : art.rows)
    if (r.cate <= 1 && (!firstStep.count(r.oid) || r.id < firstStep[r.oid])) firstStep[r.oid] = r.id;
  std::map<int, int> opens;  // bg_id -> step id
  for (const Row& r : art.rows)
    if (r.bgId > 0 && r.bgId < 30001 && !opens.count(r.bgId)) opens[r.bgId] = r.id;
  std::vector<Canvas::Result> thickets;
  for (int look = 0; look < 4; ++look) thickets.push_back(drawThicket(look));
  const double thicketW = 184;  // the patch's width in a thicket sprite
  for (auto it = opens.begin(); it != opens.end(); ++it) {
    const int from = it->second, to = std::next(it) == opens.end() ? std::numeric_limits<int>::max() : std::next(it)->second;
    LockedPiece piece;
    char name[32];
    std::snprintf(name, sizeof name, "%02d", it->first);
    piece.name = name;
    // Where no plot is new, the piece's own step grows an object already there: the piece is the
    // overgrown ground it spreads over, under its smaller form.
    std::set<int> grown;
    bool anyNew = false;
    for (const Row& r : art.rows) {
      if (r.id == from) grown.insert(r.oid);
      anyNew |= r.cate <= 1 && r.id >= from && r.id < to && firstStep[r.oid] == r.id;
    }
    double sx = 0, sy = 0;
    for (const Site& s : all) {
      const auto f = firstStep.find(s.oid);
      const bool opens = f != firstStep.end() && f->second >= from && f->second < to;
      if (anyNew ? !opens : !grown.count(s.oid)) continue;
      const Box p = plate(s);
      const int look = int(hashName(std::to_string(s.oid)) % 4);
      const Canvas::Result& t = thickets[look];
      const double k = std::clamp((p.x1 - p.x0) * 1.08 / thicketW, 0.55, 2.0);
      const double cx = (p.x0 + p.x1) / 2, cy = p.y0 + (p.y1 - p.y0) * 0.35;
      piece.parts.push_back({"Farm/Scenery", "locked_" + std::to_string(look + 1), cx, cy,
                             t.image.width() / kPx * k, t.image.height() / kPx * k, orderAt(kLockedOrder, cy),
                             hashName(std::to_string(s.oid * 3)) % 2 == 0});
      sx += cx, sy += cy;
    }
    if (!piece.parts.empty()) piece.x = sx / piece.parts.size(), piece.y = sy / piece.parts.size();
    bg.locked.push_back(std::move(piece));
  }
  for (int look = 0; look < 4; ++look)
    scenery.add("locked_" + std::to_string(look + 1), std::move(thickets[look].image), {}, thickets[look].pivotX,
                thickets[look].pivotY);
  // The animal-farm road: from the bridge west along the lower ranch, a lane up to each enclosure.
  {
    const Pt e0{kBridgeEast.x - 40, kBridgeEast.y};
    const Pt lower = mapPosition(30001), chicken = mapPosition(30011);
    std::vector<Leg> road = {{e0, {lower.x - 40, e0.y}, {lower.x - 40, e0.y}},
                             {{lower.x, e0.y}, {lower.x, lower.y - 6}, {lower.x, lower.y - 6}},
                             {{chicken.x, e0.y}, {chicken.x, chicken.y - 6}, {chicken.x, chicken.y - 6}},
                             {{kBridgeNorth.x, e0.y}, {kBridgeNorth.x, kBridgeNorth.y - 45}, {kBridgeNorth.x, kBridgeNorth.y - 45}}};
    double x0 = 0, y0 = 0;
    Canvas::Result r = drawRoad(road, x0, y0);
    LockedPiece piece{"30001", x0, y0, {}, false};
    piece.parts.push_back({"Farm/Scenery", "road_30001", x0, y0, r.image.width() / kGroundPx,
                           r.image.height() / kGroundPx, kLockedOrder - 600});
    scenery.add("road_30001", std::move(r.image), {}, 0, 0);
    bg.locked.push_back(std::move(piece));
    // Where the road's first showing looks: the lower ranch; nothing of its own to draw.
    bg.locked.push_back(LockedPiece{"30002", lower.x, lower.y, {}, true});
  }
  bg.atlases.push_back(std::move(scenery));
  return bg;
}

}  // namespace artgen::farm
