/*
 * Repaints base drawings of scenery props for six seasons and describes the particle effects that
 * go with them. addSeasonalProps walks a fixed table of prop and season pairs, and seasonal turns
 * a base image into a new drawing: a recoloured copy first, then decorations at opaque points
 * found in that copy. A hash of the names seeds the choices, so the same input gives the same
 * picture. fieldEffects builds a JSON tree that refers to textures by name, while
 * writeFieldEffectTextures draws and saves the images under those names, so the two have to change
 * together.
 */
#include "farm_seasons.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "contact_sheet.hpp"
#include "draw.hpp"

namespace artgen::farm {

namespace {

using json = nlohmann::json;

// Hue in degrees, saturation and value from 0 to 1. A hue may leave 0 to 360 while a repaint
// shifts it; fromHsv wraps it back.
struct Hsv {
  double h, s, v;
};

// Expects channels from 0 to 1 that are not multiplied by alpha.
Hsv toHsv(double r, double g, double b) {
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  double h = 0;
  // A grey has no hue and would divide by zero here, so it keeps hue 0, which repaint does not
  // count as foliage.
  if (d > 1e-6) {
    // mx is a copy of one of the three, so the exact comparison holds. Red with more blue than
    // green comes out negative: (1, 0, 0.5) gives -30, which the wrap below turns into 330.
    if (mx == r) h = 60 * std::fmod((g - b) / d, 6.0);
    else if (mx == g) h = 60 * ((b - r) / d + 2);
    else h = 60 * ((r - g) / d + 4);
  }
  if (h < 0) h += 360;
  return {h, mx > 0 ? d / mx : 0, mx};
}

// Writes its result through r, g and b. Within each sixth of the hue circle one channel is at full
// chroma, one at the ramp x and one at zero; m then lifts all three to the wanted value.
void fromHsv(const Hsv& c, double& r, double& g, double& b) {
  // Adding 360 before fmod brings slightly negative hues into range, so -10 becomes 350.
  const double h = std::fmod(c.h + 360, 360), x = c.v * c.s * (1 - std::fabs(std::fmod(h / 60, 2) - 1));
  const double ch = c.v * c.s, m = c.v - ch;
  double rr = 0, gg = 0, bb = 0;
  if (h < 60) rr = ch, gg = x;
  else if (h < 120) rr = x, gg = ch;
  else if (h < 180) gg = ch, bb = x;
  else if (h < 240) gg = x, bb = ch;
  else if (h < 300) rr = x, bb = ch;
  else rr = ch, bb = x;
  r = rr + m, g = gg + m, b = bb + m;
}

// How a season repaints foliage: the hue foliage turns to (negative: unchanged), the spread of
// hues around it, and the saturation and value factors.
struct Recolor {
  // Hue and spread are in degrees; sat and val multiply what the pixel already has, so 1 leaves
  // them unchanged.
  double hue, spread, sat, val;
};

// A copy of `src` with its green foliage repainted; other colours (bark, stone, soil) stay.
Image repaint(const Image& src, const Recolor& rc, uint32_t seed) {
  // The copy has the size of the source, so a pixel position means the same in both and src stays
  // untouched.
  Image out(src.width(), src.height());
  cairo_set_source_surface(out.cr(), src.surface(), 0, 0);
  cairo_paint(out.cr());
  // Cairo may still hold pending drawing; without the flush the loop could read old pixels.
  cairo_surface_flush(out.surface());
  unsigned char* data = cairo_image_surface_get_data(out.surface());
  // Rows can be padded, so they are stepped by stride in bytes and not by width times four.
  const int stride = cairo_image_surface_get_stride(out.surface());
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      uint32_t* p = reinterpret_cast<uint32_t*>(data + y * stride) + x;
      const double a = ((*p >> 24) & 0xFF) / 255.0;
      // A fully transparent pixel has no colour to recover, and the next line would divide by its
      // zero alpha.
      if (a <= 0) continue;
      // Channels are stored multiplied by alpha and must be divided out before the hue test. With
      // alpha 128 and green 64 the real green is 0.5, not 0.25.
      double r = ((*p >> 16) & 0xFF) / 255.0 / a, g = ((*p >> 8) & 0xFF) / 255.0 / a, b = (*p & 0xFF) / 255.0 / a;
      Hsv c = toHsv(std::min(r, 1.0), std::min(g, 1.0), std::min(b, 1.0));
      // Foliage means a hue from 65 to 170 with saturation of at least 0.18. Pixels outside this
      // keep their exact bits, soft edges included.
      if (c.h < 65 || c.h > 170 || c.s < 0.18) continue;
      // Patches of the crown turn at slightly different rates, so a tree is not one flat colour.
      const double n = std::sin((x * 0.37 + seed % 97) * 0.9) * std::cos((y * 0.29 + seed % 61) * 0.8);
      // n lies between -1 and 1, so hue 30 with spread 14 gives hues from 16 to 44.
      if (rc.hue >= 0) c.h = rc.hue + rc.spread * n;
      c.s = std::clamp(c.s * rc.sat, 0.0, 1.0);
      c.v = std::clamp(c.v * rc.val, 0.0, 1.0);
      fromHsv(c, r, g, b);
      // Multiplies by alpha again before packing. The clamp keeps a channel from exceeding its
      // alpha, which premultiplied pixels do not allow.
      auto ch = [a](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * a * 255)); };
      *p = (*p & 0xFF000000u) | (ch(r) << 16) | (ch(g) << 8) | ch(b);
    }
  // Tells cairo that the pixels changed behind its back, so that later drawing on this surface
  // starts from them.
  cairo_surface_mark_dirty(out.surface());
  return out;
}

// Points on the opaque upper part of the drawing where small things can sit.
std::vector<std::pair<double, double>> perches(const Image& img, int count, uint32_t seed, double band) {
  // Points are in image pixels with y growing downwards. The list may be shorter than count, or
  // empty, and may hold the same point twice.
  std::vector<std::pair<double, double>> at;
  cairo_surface_flush(img.surface());
  const unsigned char* data = cairo_image_surface_get_data(img.surface());
  const int stride = cairo_image_surface_get_stride(img.surface());
  Rng rng(seed);
  // Random picks that miss the drawing are thrown away. The limit of 40 tries per wanted point
  // ends the loop even on an empty image; 14 points allow 560 tries.
  for (int tries = 0; tries < count * 40 && int(at.size()) < count; ++tries) {
    // band is the share of the height searched from the top: 0.7 on a 200 pixel image searches the
    // upper 140 rows. The maximum keeps the range from being empty on tiny images.
    const int x = rng.below(img.width()), y = rng.below(std::max(1, int(img.height() * band)));
    const uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
    // Only nearly solid pixels count, so nothing hangs on a soft edge or a shadow.
    if (((p >> 24) & 0xFF) > 200) at.push_back({double(x), double(y)});
  }
  return at;
}

// Starts at the lower tip, climbs the left side to the notch at the top and mirrors the curve down
// the right. The fill keeps the path so that the outline can reuse it.
void heart(cairo_t* cr, double x, double y, double s, const Rgba& c) {
  cairo_move_to(cr, x, y + s * 0.35);
  cairo_curve_to(cr, x - s * 1.1, y - s * 0.4, x - s * 0.45, y - s * 1.1, x, y - s * 0.45);
  cairo_curve_to(cr, x + s * 0.45, y - s * 1.1, x + s * 1.1, y - s * 0.4, x, y + s * 0.35);
  setColor(cr, c);
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x8E1F45, 0.8));
  cairo_set_line_width(cr, std::max(0.6, s * 0.18));
  cairo_stroke(cr);
}

// Five petals, 72 degrees apart, reach 1.05 s from the centre. Their centres lie closer together
// than one petal's width, so they overlap without gaps, and the yellow heart has to come last to
// stay on top.
void blossom(cairo_t* cr, double x, double y, double s, const Rgba& c) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    circle(cr, x + std::cos(a) * s * 0.55, y + std::sin(a) * s * 0.55, s * 0.5);
    setColor(cr, c);
    cairo_fill(cr);
  }
  circle(cr, x, y, s * 0.3);
  setColor(cr, hex(0xFFD23F));
  cairo_fill(cr);
}

void dot(cairo_t* cr, double x, double y, double r, const Rgba& c) {
  circle(cr, x, y, r);
  setColor(cr, c);
  cairo_fill(cr);
}

void pumpkin(cairo_t* cr, double x, double y, double s) {
  // The middle lobe comes last so that it covers the inner edges of the two side lobes.
  for (double dx : {-0.45, 0.45, 0.0}) {
    cairo_save(cr);
    cairo_translate(cr, x + dx * s, y);
    cairo_scale(cr, 0.62 * s, 0.8 * s);
    circle(cr, 0, 0, 1);
    // The scale is undone before the outline is stroked, while the path stays. Stroking inside the
    // scale would stretch the line along with the lobe.
    cairo_restore(cr);
    setColor(cr, dx == 0 ? hex(0xF28C28) : hex(0xD9691A));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x7A3A0C, 0.8));
    cairo_set_line_width(cr, std::max(0.5, s * 0.12));
    cairo_stroke(cr);
  }
  // The stem reaches down to 0.7 s above the centre, below the lobe's top at 0.8 s, so no gap
  // shows between them.
  cairo_rectangle(cr, x - s * 0.1, y - s * 1.05, s * 0.2, s * 0.35);
  setColor(cr, hex(0x4E6B2A));
  cairo_fill(cr);
  // A grin that glows.
  for (double dx : {-0.3, 0.3}) {
    cairo_move_to(cr, x + dx * s - s * 0.12, y - s * 0.1);
    cairo_line_to(cr, x + dx * s + s * 0.12, y - s * 0.1);
    cairo_line_to(cr, x + dx * s, y - s * 0.32);
    cairo_close_path(cr);
  }
  setColor(cr, hex(0xFFE27A));
  cairo_fill(cr);
}

// Snow on whatever faces up: the first opaque run of every column turns white.
void snowCaps(Image& img, double depth) {
  cairo_surface_flush(img.surface());
  unsigned char* data = cairo_image_surface_get_data(img.surface());
  const int stride = cairo_image_surface_get_stride(img.surface());
  // The snow's depth in pixels: 0.22 of a 200 pixel image is 44. At least 2 keeps t meaningful on
  // very small images.
  const int deep = std::max(2, int(img.height() * depth));
  for (int x = 0; x < img.width(); ++x) {
    int run = 0;
    for (int y = 0; y < img.height() && run < deep; ++y) {
      uint32_t* p = reinterpret_cast<uint32_t*>(data + y * stride) + x;
      const uint32_t a = (*p >> 24) & 0xFF;
      if (a < 160) {
        // The first gap below the snow ends the column, so lower branches under a gap stay bare.
        // Transparent pixels above the drawing are only skipped.
        if (run > 0) break;
        continue;
      }
      const double t = 1.0 - double(run) / deep;
      // Blends towards 97% of alpha, not of 255, because the channels are premultiplied. The share
      // falls from 0.95 at the top to nearly 0.35 at full depth: an opaque channel of 100 becomes
      // 240 in the first pixel. Blue gets 6 more for a cold tint, capped at alpha.
      auto lift = [&](int shift) {
        const uint32_t v = (*p >> shift) & 0xFF;
        return uint32_t(std::lround(v + (a * 0.97 - v) * (0.35 + 0.6 * t)));
      };
      *p = (a << 24) | (lift(16) << 16) | (lift(8) << 8) | std::min<uint32_t>(a, lift(0) + 6);
      ++run;
    }
  }
  cairo_surface_mark_dirty(img.surface());
}

// The pixel scale of a drawing, so that decorations keep a size in farm units.
double unitOf(const Image& img) { return std::max(1.0, std::min(img.width(), img.height()) / 40.0); }

// Returns a new image the size of src. Any season name without a branch of its own is drawn as the
// snowy one.
Image seasonal(const std::string& base, const std::string& season, const Image& src) {
  const uint32_t seed = hashName(base + season);
  // rfind with position 0 is a prefix test. A forest counts as a tree and so gets the larger
  // number of decorations.
  const bool tree = base.rfind("prop_tree", 0) == 0 || base == "prop_forest_01";
  const double u = unitOf(src);
  Image img{1, 1};
  if (season == "valentine") img = repaint(src, {338, 12, 0.55, 1.08}, seed);
  else if (season == "spring") img = repaint(src, {-1, 0, 1.05, 1.1}, seed);
  else if (season == "summer") img = repaint(src, {118, 8, 1.25, 0.92}, seed);
  else if (season == "autumn") img = repaint(src, {30, 14, 1.15, 1.05}, seed);
  else if (season == "halloween") img = repaint(src, {base == "prop_bush_01" ? 282.0 : 22.0, 10, 0.9, 0.72}, seed);
  else img = repaint(src, {150, 6, 0.6, 0.78}, seed);
  // Taken only now because every branch above replaces img, and a context from the placeholder
  // would draw on the wrong surface. Each loop below gets its whole list of points before it
  // draws, so decorations never sit on others from the same loop.
  cairo_t* cr = img.cr();
  const int many = tree ? 14 : 6;
  if (season == "valentine")
    for (auto [x, y] : perches(img, many, seed, 0.7)) heart(cr, x, y, u * 1.6, hex(0xFF5C8A));
  else if (season == "spring")
    for (auto [x, y] : perches(img, tree ? 18 : 7, seed, 0.8))
      blossom(cr, x, y, u * 1.3, Rng(uint32_t(x * 31 + y)).next() < 0.5 ? hex(0xFFC1D6) : hex(0xFFFFFF));
  else if (season == "summer")
    for (auto [x, y] : perches(img, many, seed, 0.7)) dot(cr, x, y, u * 0.9, Rng(uint32_t(x + y * 7)).next() < 0.5 ? hex(0xFF6B4A) : hex(0xFFE066));
  else if (season == "autumn")
    for (auto [x, y] : perches(img, tree ? 10 : 4, seed, 0.9)) dot(cr, x, y + u, u * 0.8, hex(0xB5451B));
  else if (season == "halloween") {
    // Placed from the bottom edge: its centre is 3 units up, so on a 200 pixel square it stands 15
    // pixels above the edge.
    if (base == "prop_bush_01" || base == "prop_tree_03" || base == "prop_tree_04")
      pumpkin(cr, img.width() * 0.5, img.height() - u * 3, u * 3.2);
    // Searching only the upper 70% keeps the lights in the crown, apart from a pumpkin at the
    // foot.
    for (auto [x, y] : perches(img, tree ? 6 : 3, seed, 0.7)) dot(cr, x, y, u * 0.7, hex(0xFFB43C));
  } else {
    // Ground props may whiten down a whole column until its first gap; the others get a cap of 22%
    // of their height. The snow goes on before the coloured dots, which would otherwise be
    // whitened too.
    snowCaps(img, base == "prop_dirt_01" || base.rfind("prop_grass", 0) == 0 || base == "prop_rough_01" ? 1.0 : 0.22);
    if (tree)
      for (auto [x, y] : perches(img, 8, seed, 0.8)) dot(cr, x, y, u * 0.9, Rng(uint32_t(x * 3 + y)).next() < 0.5 ? hex(0xE8383D) : hex(0xFFD54A));
  }
  return img;
}

// The pointers refer to string literals, so they stay valid for the whole run.
struct Form {
  const char* base;
  const char* season;  // the drawing's season
  const char* suffix;  // its name's ending
};

// Built once on first use. To add a form, add its base to the right list; a new season also needs
// branches in seasonal, or it falls into the snowy one.
const std::vector<Form>& forms() {
  static const std::vector<Form> all = [] {
    std::vector<Form> f;
    for (const char* b : {"prop_bush_01", "prop_forest_01", "prop_tree_01", "prop_tree_02", "prop_tree_03", "prop_tree_04"})
      f.push_back({b, "valentine", "_valentine"});
    for (const char* b : {"prop_bush_01", "prop_flower_01", "prop_forest_01", "prop_grass_01", "prop_grass_02",
                          "prop_rough_01", "prop_tree_01", "prop_tree_02", "prop_tree_03", "prop_tree_04"})
      f.push_back({b, "spring", "_spring"});
    for (const char* b : {"prop_tree_02", "prop_tree_03", "Prop_Stump"}) f.push_back({b, "summer", "_summer"});
    for (const char* b : {"prop_forest_01", "prop_tree_01", "prop_tree_02", "prop_flower_01", "prop_grass_01",
                          "prop_grass_02", "prop_rough_01"})
      f.push_back({b, "autumn", "_autumn"});
    for (const char* b : {"prop_bush_01", "prop_tree_03", "prop_tree_04"}) f.push_back({b, "halloween", "_halloween"});
    for (const char* b : {"prop_dirt_01", "prop_forest_01", "prop_grass_01", "prop_grass_02", "prop_rough_01",
                          "prop_tree_01", "prop_tree_02"})
      f.push_back({b, "christmas", "_christmas"});
    return f;
  }();
  return all;
}

// One field effect: a wide emitter over the map that keeps throwing its pieces.
json effect(const std::string& name, const std::string& texture, const std::string& color, const std::string& colorMax,
            std::vector<double> gravity, double speed, double size, double rate, double angle, bool additive) {
  // Speed and size are given as their upper ends, with the lower ends derived: speed 30 gives 15
  // to 30, size 34 gives 20.4 to 34. The colour keys differ only in their last two digits, so
  // pieces fade in over the first 15% of their life and out over the last 15%.
  json ps = {{"type", "ParticleSystem"},
             {"loop", true},
             {"playOnAwake", true},
             {"duration", 4},
             {"rateOverTime", rate},
             {"startLifetime", {6, 9}},
             {"startSpeed", {speed * 0.5, speed}},
             {"startSize", {size * 0.6, size}},
             {"startColor", color},
             {"startColorMax", colorMax},
             {"gravity", gravity},
             {"shapeRadius", 1300},
             {"emitAngle", angle},
             {"spread", 70},
             {"maxParticles", 420},
             {"simulationSpace", "Local"},
             {"colorOverLifetime", json::array({json::array({0, "#ffffff00"}), json::array({0.15, "#ffffffff"}),
                                                json::array({0.85, "#ffffffff"}), json::array({1, "#ffffff00"})})},
             {"sortingOrder", 900},
             {"additive", additive},
             {"texture", texture}};
  // Each effect starts inactive, so something else has to switch it on.
  return {{"name", name}, {"layer", 8}, {"active", false}, {"position", {-300, 100, 0}}, {"components", {ps}}};
}

Image heartTexture() {
  // With s at 22 the curves stay between about 8 and 56 across, which leaves room for the outline
  // inside the 64 pixels.
  Image img(64, 64);
  heart(img.cr(), 32, 40, 22, hex(0xFF6F9A));
  return img;
}

Image petalTexture(const Rgba& c, const Rgba& edge) {
  Image img(64, 64);
  cairo_t* cr = img.cr();
  // The second curve mirrors the first about x = 32, so both sides must be edited together.
  cairo_move_to(cr, 32, 6);
  cairo_curve_to(cr, 56, 18, 50, 50, 32, 58);
  cairo_curve_to(cr, 14, 50, 8, 18, 32, 6);
  setColor(cr, c);
  cairo_fill_preserve(cr);
  setColor(cr, edge);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  return img;
}

Image leafTexture() {
  Image img(64, 64);
  cairo_t* cr = img.cr();
  cairo_move_to(cr, 10, 54);
  cairo_curve_to(cr, 8, 20, 30, 6, 56, 8);
  cairo_curve_to(cr, 56, 34, 40, 56, 10, 54);
  setColor(cr, hex(0xF0962E));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x9A4A14));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The vein reuses the outline's colour and width, which stay set after the stroke.
  cairo_move_to(cr, 12, 52);
  cairo_line_to(cr, 48, 16);
  cairo_stroke(cr);
  return img;
}

Image snowTexture() {
  Image img(64, 64);
  cairo_t* cr = img.cr();
  // Outside the outer circle a cairo gradient continues its last stop, here with alpha 0, so the
  // corners stay transparent.
  cairo_pattern_t* g = cairo_pattern_create_radial(32, 32, 2, 32, 32, 30);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  // The context holds its own reference to the pattern, so ours is released here to avoid a leak.
  cairo_pattern_destroy(g);
  return img;
}

Image lanternTexture() {
  Image img(64, 64);
  cairo_t* cr = img.cr();
  // The glow is painted first so that the lantern's body and its two end caps lie over it.
  cairo_pattern_t* g = cairo_pattern_create_radial(32, 32, 4, 32, 32, 30);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.62, 0.2, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.4, 0.1, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  roundedRect(cr, 22, 18, 20, 28, 8);
  setColor(cr, hex(0xE8412E));
  cairo_fill(cr);
  cairo_rectangle(cr, 24, 14, 16, 4);
  cairo_rectangle(cr, 24, 46, 16, 4);
  setColor(cr, hex(0x5A2A10));
  cairo_fill(cr);
  return img;
}

Image sparkleTexture() {
  Image img(64, 64);
  cairo_t* cr = img.cr();
  cairo_move_to(cr, 32, 2);
  for (int i = 1; i <= 8; ++i) {
    // Odd steps lie 9 from the centre and even ones 30, which makes a star of four long points.
    // Step 1 lands near (38.4, 25.6), step 2 at (62, 32), and step 8 returns to the top.
    const double a = -M_PI / 2 + i * M_PI / 4, r = i % 2 ? 9 : 30;
    cairo_line_to(cr, 32 + std::cos(a) * r, 32 + std::sin(a) * r);
  }
  cairo_close_path(cr);
  setColor(cr, hex(0xFFF4B8));
  cairo_fill(cr);
  return img;
}

Image confettiTexture() {
  Image img(64, 64);
  cairo_t* cr = img.cr();
  cairo_translate(cr, 32, 32);
  cairo_rotate(cr, 0.5);
  cairo_rectangle(cr, -16, -8, 32, 16);
  // White, so that a colour multiplied over it comes through unchanged.
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
  return img;
}

}  // namespace

// Forms whose base is not in the map are skipped silently, so a misspelt name shows up only as a
// sprite that is absent from the atlas.
void addSeasonalProps(Atlas& scenery, const std::map<std::string, Canvas::Result>& base) {
  for (const Form& f : forms()) {
    const auto it = base.find(f.base);
    if (it == base.end()) continue;
    scenery.add(std::string(f.base) + f.suffix, seasonal(f.base, f.season, it->second.image), {}, it->second.pivotX,
                it->second.pivotY);
  }
}

// Angle and gravity agree in direction: effects at 250 or 270 have a negative second gravity
// number, those at 90 a positive one.
json fieldEffects() {
  json kids = json::array();
  kids.push_back(effect("fx_heart", "Effects/FieldHeart", "#ff7fa8", "#ffc2d6", {6, -14}, 30, 34, 26, 270, false));
  kids.push_back(effect("fx_flowerleaf", "Effects/FieldPetal", "#ffc9dc", "#ffffff", {18, -16}, 36, 26, 34, 250, false));
  json festival = effect("fx_festival", "Effects/FieldConfetti", "#ff5a5a", "#5ac8ff", {0, -22}, 40, 22, 34, 270, false);
  festival["children"] = json::array({effect("lanterns", "Effects/FieldLantern", "#ffffff", "#ffe0b0", {0, 5}, 18, 44, 6, 90, false)});
  // effect writes active as false. Dropping it from the child leaves the parent's flag as the only
  // one, so the lanterns need no switch of their own. This happens before festival is moved into
  // the list.
  festival["children"][0].erase("active");
  kids.push_back(std::move(festival));
  kids.push_back(effect("fx_summer", "Effects/FieldSparkle", "#fff6c0", "#ffffff", {0, 4}, 10, 26, 30, 90, true));
  kids.push_back(effect("fx_autumn", "Effects/FieldLeaf", "#ffffff", "#ffd28a", {14, -18}, 32, 30, 28, 250, false));
  kids.push_back(effect("fx_snow", "Effects/FieldSnow", "#ffffff", "#e6f2ff", {4, -20}, 26, 18, 60, 270, false));
  return {{"name", "FieldFX"}, {"layer", 8}, {"children", kids}};
}

void writeFieldEffectTextures(const std::filesystem::path& root) {
  // Must precede the saves, which write into this folder. It is no error if the folder exists, but
  // a failure to create it throws.
  std::filesystem::create_directories(root / "Effects");
  auto save = [&](const char* name, const Image& img) { savePng(img, root / "Effects" / (std::string(name) + ".png")); };
  save("FieldHeart", heartTexture());
  save("FieldPetal", petalTexture(hex(0xFFD3E2), hex(0xF29AB8)));
  save("FieldConfetti", confettiTexture());
  save("FieldLantern", lanternTexture());
  save("FieldSparkle", sparkleTexture());
  save("FieldLeaf", leafTexture());
  save("FieldSnow", snowTexture());
}

}  // namespace artgen::farm
