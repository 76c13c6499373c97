// The background's template with its intro flight, the title logos and the first tutorial's guides.
#include "contact_sheet.hpp"
#include "families.hpp"
#include "farm_background.hpp"
#include "farm_seasons.hpp"
#include "farm_scene.hpp"
#include "suits.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace artgen::farm {

namespace {

using json = nlohmann::ordered_json;

// Written on every node and on both template roots.
constexpr int kFarmLayer = 8;
// The title sorts above the clouds, so a cloud that drifts across it passes behind.
constexpr int kTitleOrder = 4000, kCloudOrder = 3900;
// The intro starts this far above the camera's place and comes down to it.
constexpr double kFlightHeight = 1100, kFlightSeconds = 3.6;

// Rounds to two decimals. Adding 0.0 turns a negative zero into a plain one: -0.004 rounds to
// -0.0, which would otherwise be written to the JSON with its sign.
double r2(double v) { return std::round(v * 100) / 100 + 0.0; }

// Makes missing folders first. Binary mode keeps line ends the same on all platforms. A file that
// failed to open is caught by the check after the write, because output to a failed stream does
// nothing and leaves it failed.
void save(const std::filesystem::path& file, const json& j) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << j.dump(1) << '\n';
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Sizes are in farm units. flipX is written only when set, so unflipped sprites have no such key.
json renderer(const std::string& atlas, const std::string& sprite, double w, double h, int order, bool flip = false) {
  json r = {{"type", "SpriteRenderer"}, {"atlas", atlas},          {"sprite", sprite},
            {"drawMode", "Sliced"},     {"size", {r2(w), r2(h)}}, {"sortingOrder", order}};
  if (flip) r["flipX"] = true;
  return r;
}

// Empty components or children are left out of the JSON altogether. The position is relative to
// the parent node, and z is fixed at 0.
json node(const std::string& name, double x, double y, json components = json::array(), json children = json::array()) {
  json n = {{"name", name}, {"layer", kFarmLayer}, {"position", {r2(x), r2(y), 0}}};
  if (!components.empty()) n["components"] = std::move(components);
  if (!children.empty()) n["children"] = std::move(children);
  return n;
}

// ox and oy are the parent's place, taken off so that the child is stored relative to it: a part
// at x = 120 in a piece at x = 100 is written as 20.
json sprite(const std::string& name, const Placed& p, double ox = 0, double oy = 0) {
  return node(name, p.x - ox, p.y - oy, {renderer(p.atlas, p.sprite, p.w, p.h, p.order, p.flip)});
}

// The path names a child below the animated node, and an empty path is that node itself. Keys
// become [time, value] pairs rounded to two decimals, so finer timing than a hundredth of a second
// is lost.
json curve(const std::string& path, const std::string& property, std::vector<std::pair<double, double>> keys) {
  json k = json::array();
  for (const auto& [t, v] : keys) k.push_back({r2(t), r2(v)});
  return {{"path", path}, {"property", property}, {"keys", k}};
}

// A puffy cloud, soft at the edges: drawn small and stretched.
Image cloud(uint32_t seed) {
  Image img(200, 110);
  cairo_t* cr = img.cr();
  // One generator serves both passes, so the white puffs get offsets of their own and do not copy
  // the shaded ones. The order of the draws is part of the look: swapping x, y and r would change
  // the cloud a seed gives.
  Rng rng(seed);
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 9; ++i) {
      // Centres lie between 34 and 166 and radii stay within 34, so the puffs just fill the 200
      // pixel width.
      const double x = 40 + i * 15 + rng.range(-6, 6), y = 62 + rng.range(-14, 10), r = rng.range(22, 34);
      // The white pass sits 4 higher and is 6 smaller in radius, which lets the bluish first pass
      // show along the underside.
      disc(cr, x, y - (pass ? 4 : 0), r - (pass ? 6 : 0));
      fill(cr, pass ? hex(0xFFFFFF) : hex(0xD6E9F7));
    }
  blur(img, 2);
  return img;
}

// Everything a season puts on the title: a wash of its colour and its little emblems.
struct Dress {
  // Becomes the end of the logo's file name, so two dresses with the same name would overwrite
  // each other.
  const char* name;
  Rgba plate, edge;
  // Draws one emblem centred near (x, y). Every measure inside is a fraction of s, so the emblem
  // keeps its proportions at any size.
  void (*emblem)(cairo_t*, double x, double y, double s);
};

void heart(cairo_t* cr, double x, double y, double s) {
  fillSuit(cr, Suit::Heart, x, y, s, hex(0xE8456B));
}
// Five petals 72 degrees apart reach 0.3 + 0.26 = 0.56 of s from the centre; the yellow disc comes
// last to cover where they meet.
void blossom(cairo_t* cr, double x, double y, double s) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    ellipse(cr, x + std::cos(a) * s * 0.3, y + std::sin(a) * s * 0.3, s * 0.26, s * 0.26);
    inked(cr, hex(0xFFB7D0), s * 0.05);
  }
  disc(cr, x, y, s * 0.14);
  fill(cr, hex(0xFFE36B));
}
void lantern(cairo_t* cr, double x, double y, double s) {
  pole(cr, {x, y - s * 0.7}, {x, y - s * 0.45}, hex(0x5A3B24), s * 0.06, s * 0.03);
  ellipse(cr, x, y, s * 0.32, s * 0.45);
  inked(cr, hex(0xE8412F), s * 0.05);
  cairo_rectangle(cr, x - s * 0.18, y + s * 0.4, s * 0.36, s * 0.1);
  inked(cr, hex(0xF6B83C), s * 0.04);
}
void sun(cairo_t* cr, double x, double y, double s) {
  for (int i = 0; i < 10; ++i) {
    const double a = i * M_PI / 5;
    pole(cr, {x + std::cos(a) * s * 0.32, y + std::sin(a) * s * 0.32}, {x + std::cos(a) * s * 0.5, y + std::sin(a) * s * 0.5},
         hex(0xFFC93C), s * 0.07, s * 0.03);
  }
  disc(cr, x, y, s * 0.28);
  inked(cr, hex(0xFFD84A), s * 0.05);
}
void pumpkin(cairo_t* cr, double x, double y, double s) {
  // The middle lobe is listed last so that it lies in front of the two side ones.
  for (double dx : {-0.2, 0.2, 0.0}) {
    ellipse(cr, x + dx * s, y, s * 0.26, s * 0.34);
    inked(cr, hex(0xF08A24), s * 0.05);
  }
  pole(cr, {x, y - s * 0.34}, {x + s * 0.05, y - s * 0.5}, hex(0x5E8A3A), s * 0.08, s * 0.03);
  polygon(cr, {{x - s * 0.16, y - s * 0.08}, {x - s * 0.06, y - s * 0.08}, {x - s * 0.11, y - s * 0.18}});
  polygon(cr, {{x + s * 0.06, y - s * 0.08}, {x + s * 0.16, y - s * 0.08}, {x + s * 0.11, y - s * 0.18}});
  fill(cr, hex(0x4A2A12));
}
void holly(cairo_t* cr, double x, double y, double s) {
  for (int side : {-1, 1}) {
    ellipse(cr, x + side * s * 0.22, y, s * 0.24, s * 0.11);
    inked(cr, hex(0x3F8F3A), s * 0.04);
  }
  for (double dx : {-0.08, 0.08, 0.0}) {
    // The berry with dx of 0 is raised and drawn last, on top of the other two. The exact
    // comparison works because the values are literals and not computed.
    disc(cr, x + dx * s, y - (dx == 0 ? s * 0.1 : 0), s * 0.09);
    inked(cr, hex(0xD23A3A), s * 0.03);
  }
}

const Dress kDresses[] = {
    {"valentine", hex(0xF7A3BD), hex(0xB2325A), heart},   {"spring", hex(0xB6E27A), hex(0x4E8A2E), blossom},
    {"festival", hex(0xF6B83C), hex(0xA8331F), lantern},  {"vacance", hex(0x7FD6E8), hex(0x1F6F9E), sun},
    {"halloween", hex(0xB07AD8), hex(0x4A2570), pumpkin}, {"christmas", hex(0xE8574A), hex(0x2F6B2E), holly},
};

// The farm draws a logo at its own pixel size: 520 x 240 fits the design width with room.
Image logo(const std::string& name, Font font, const Rgba& plate, const Rgba& edge, const Dress* dress) {
  // The emblem spots are in the big picture's pixels, mirrored about x = 520 (110 and 930, 200 and
  // 840). They are drawn before the halving, so an emblem of size 90 at (110, 235) ends up as 45
  // at (55, 117.5). A null dress gives the plain title.
  Image big = introTitle(name, font, plate, edge, false);
  if (dress) {
    cairo_t* cr = big.cr();
    const double spots[][3] = {{110, 235, 90}, {930, 235, 90}, {200, 410, 64}, {840, 410, 64}, {520, 415, 56}};
    for (const auto& s : spots) dress->emblem(cr, s[0], s[1], s[2]);
  }
  Image small(520, 240);
  cairo_scale(small.cr(), 0.5, 0.5);
  cairo_set_source_surface(small.cr(), big.surface(), 0, 0);
  // The filter belongs to the current source, so it has to be set after the surface becomes the
  // source and before the paint.
  cairo_pattern_set_filter(cairo_get_source(small.cr()), CAIRO_FILTER_GOOD);
  cairo_paint(small.cr());
  return small;
}

// The tutorial's two guides, drawn at twice the farm's resolution: the camera is at zoom 2 then.
constexpr double kGuideScale = 2;
struct Guide {
  // Some colours serve twice: hair also paints the man's beard, and legs also paints the woman's
  // bib and straps.
  Rgba skin, hair, shirt, legs, hat;
  bool woman;
};

// The origin is on the ground between the feet, and up is negative. Parts are painted from back to
// front, so the order of the steps decides what covers what.
void guide(Canvas& c, const Guide& g, bool wave) {
  cairo_t* cr = c.cr();
  cairo_scale(cr, kGuideScale, kGuideScale);
  c.blobShadow(0, 0, 13 * kGuideScale, 10 * kGuideScale);
  // Face, hair and hat are all placed from headY, so the head moves as one when it changes.
  const double headY = g.woman ? -60 : -62, hr = 13;
  if (g.woman) {  // a ponytail behind
    ellipse(cr, 10, headY + 10, 6, 13);
    inked(cr, g.hair, 0.7);
  }
  for (int side : {-1, 1}) {
    // The legs start at -24, under the shirt that is drawn next and reaches down to -22, so no gap
    // shows at the waist.
    pole(cr, {side * 5.0, -24}, {side * 5.0, -3}, g.legs, 6.5, 1.4);
    ellipse(cr, side * 5.5, -2.4, 5, 2.8);
    inked(cr, hex(0x5A3B24), 0.6);
  }
  // Body: shirt, and overalls or a belted coat.
  roundedRect(cr, g.woman ? -10 : -12, -48, g.woman ? 20 : 24, 26, 6);
  inked(cr, g.shirt, 0.8);
  if (g.woman) {
    roundedRect(cr, -8, -38, 16, 17, 3);
    inked(cr, g.legs, 0.7);
    for (int side : {-1, 1}) pole(cr, {side * 6.0, -38}, {side * 7.0, -47}, g.legs, 2.2, 0.6);
  } else {
    cairo_rectangle(cr, -12, -28, 24, 4);
    inked(cr, hex(0x5A3B24), 0.6);
  }
  // Arms: one raised and open when waving.
  const Rgba sleeve = g.shirt;
  pole(cr, {-10, -45}, {-14, -28}, sleeve, 5.5, 1.3);
  disc(cr, -14.5, -27, 3.2);
  inked(cr, g.skin, 0.6);
  if (wave) {
    pole(cr, {10, -45}, {19, -62}, sleeve, 5.5, 1.3);
    // Both branches end with just the hand's outline as the current path, and the shared inked
    // call after them colours it. Nothing else may be drawn in between.
    disc(cr, 20, -65, 3.6);
  } else {
    pole(cr, {10, -45}, {14, -28}, sleeve, 5.5, 1.3);
    disc(cr, 14.5, -27, 3.2);
  }
  inked(cr, g.skin, 0.6);
  // Head, face, hair and hat.
  disc(cr, 0, headY, hr);
  inked(cr, g.skin, 0.8);
  for (int side : {-1, 1}) {
    disc(cr, side * 4.5, headY + 1, 1.5);
    fill(cr, kInk);
    disc(cr, side * 8, headY + 5, 2.2);
    fill(cr, hex(0xF29A8A, 0.6));
  }
  // Cairo's angles run clockwise on screen because y points down, so this arc passes through the
  // bottom of the circle and makes a smile.
  cairo_arc(cr, 0, headY + 5, 4, 0.2, M_PI - 0.2);
  stroke(cr, kInk, 1);
  if (g.woman) {
    // A little wider than the head, so that the hair covers the head's own outline; the hat then
    // goes over it.
    cairo_arc(cr, 0, headY - 2, hr + 0.5, M_PI * 1.02, M_PI * 1.98);
    cairo_close_path(cr);
    inked(cr, g.hair, 0.7);
    // A wide straw hat with a red band.
    ellipse(cr, 0, headY - 9, 21, 5.5);
    inked(cr, g.hat, 0.8);
    cairo_arc(cr, 0, headY - 9, 10, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    inked(cr, g.hat, 0.8);
    cairo_rectangle(cr, -10, -0.5 + headY - 11, 20, 3);
    fill(cr, hex(0xD23A3A));
  } else {
    // A grey beard and a cap.
    cairo_move_to(cr, -11, headY + 2);
    // The first curve dips to headY + 14, just past the chin at headY + 13, and the second returns
    // by headY + 6.5. The result is a crescent that leaves the eyes free.
    cairo_curve_to(cr, -10, headY + 18, 10, headY + 18, 11, headY + 2);
    cairo_curve_to(cr, 6, headY + 8, -6, headY + 8, -11, headY + 2);
    inked(cr, g.hair, 0.7);
    cairo_arc(cr, 0, headY - 4, hr, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    inked(cr, g.hat, 0.8);
    ellipse(cr, -9, headY - 4, 9, 2.6);
    inked(cr, darker(g.hat, 0.2), 0.7);
  }
}

// The canvas sizes are multiplied by kGuideScale here while guide() scales its drawing by the same
// constant, so the two must stay in step. Either hat tops out 79 units above the ground: 60 + 9 +
// 10 for the woman, 62 + 4 + 13 for the man.
Canvas::Result drawGuide(const Guide& g, bool wave, uint32_t seed) {
  Canvas c(40 * kGuideScale, 40 * kGuideScale, 90 * kGuideScale, 16 * kGuideScale, seed);
  guide(c, g, wave);
  return c.finish();
}

// A speech bubble with its tail down-right, holding "..." or "!".
Image bubble(bool excl) {
  Image img(150, 130);
  cairo_t* cr = img.cr();
  roundedRect(cr, 8, 8, 134, 90, 34);
  cairo_move_to(cr, 86, 96);
  cairo_line_to(cr, 104, 122);
  cairo_line_to(cr, 108, 94);
  cairo_close_path(cr);
  setColor(cr, hex(0xFFFFFF));
  // Body and tail are one path, kept after the fill so that the stroke can follow it.
  cairo_fill_preserve(cr);
  setColor(cr, kInk);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Repaints the inside to hide the tail's edge where it enters the bubble. The outline's inner
  // side is at 8 + 2.5 = 10.5, so starting at 11 leaves the ink whole.
  roundedRect(cr, 11, 11, 128, 84, 31);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
  if (excl) {
    roundedRect(cr, 66, 22, 18, 46, 8);
    setColor(cr, hex(0xF39A1E));
    cairo_fill(cr);
    disc(cr, 75, 81, 9);
    fill(cr, hex(0xF39A1E));
  } else {
    for (int i = 0; i < 3; ++i) {
      // The dots stand at 47, 75 and 103, centred on the 150 pixel width.
      disc(cr, 47 + i * 28, 53, 9);
      fill(cr, hex(0x5A3B24));
    }
  }
  return img;
}

// The value of "state" picks the clip: 0 idle, 1 talk, 2 leave. There is no way from leave
// straight to talk, so a figure that has left must first be set back to 0. The extra braces
// matter: a list made only of string-led pairs becomes a JSON object, and one more pair around it
// makes an array of one.
json controller(const std::string& leaveClip) {
  return {{"parameters", {{{"name", "state"}, {"type", "Int"}}}},
          {"layers",
           {{{"name", "Base"},
             {"defaultState", "idle"},
             {"states",
              {{{"name", "idle"}, {"clip", "CharaTutorialIdle"}},
               {{"name", "talk"}, {"clip", "CharaTutorialTalk"}},
               {{"name", "leave"}, {"clip", leaveClip}}}},
             {"transitions",
              {{{"from", "idle"}, {"to", "talk"}, {"conditions", {{{"parameter", "state"}, {"mode", "Equals"}, {"threshold", 1}}}}},
               {{"from", "idle"}, {"to", "leave"}, {"conditions", {{{"parameter", "state"}, {"mode", "Equals"}, {"threshold", 2}}}}},
               {{"from", "talk"}, {"to", "leave"}, {"conditions", {{{"parameter", "state"}, {"mode", "Equals"}, {"threshold", 2}}}}},
               {{"from", "talk"}, {"to", "idle"}, {"conditions", {{{"parameter", "state"}, {"mode", "Equals"}, {"threshold", 0}}}}},
               {{"from", "leave"}, {"to", "idle"}, {"conditions", {{{"parameter", "state"}, {"mode", "Equals"}, {"threshold", 0}}}}}}}}}}};
}

// Waves for most of a second, then turns and walks off to one side, fading as it goes.
json leaveClip(double x0, double dx) {
  // x0 must be the x of the figure's own node, because the clip writes its local position outright
  // and does not add to it. The sign of dx chooses the side.
  json curves = json::array();
  // The two drawings trade places at 0.9 seconds: the waving one shows before it, the plain one
  // after.
  curves.push_back({{"path", "art"}, {"property", "active"}, {"keys", {{0, 0}, {0.9, 1}}}});
  curves.push_back({{"path", "art_wave"}, {"property", "active"}, {"keys", {{0, 1}, {0.9, 0}}}});
  curves.push_back(curve("art_wave", "localEulerAngles.z", {{0, 0}, {0.2, -6}, {0.4, 4}, {0.6, -6}, {0.8, 3}, {0.9, 0}}));
  curves.push_back(curve("", "localPosition.x", {{0, x0}, {0.9, x0}, {2.4, x0 + dx}}));
  std::vector<std::pair<double, double>> hop = {{0, 0}};
  // Six hops start at 0.9, 1.15 and so on to 2.15, each 4 high at its middle; the key pushed after
  // the loop brings the figure down at the end.
  for (double t = 0.9; t < 2.4; t += 0.25) hop.push_back({t, 0}), hop.push_back({t + 0.125, 4});
  hop.push_back({2.4, 0});
  curves.push_back(curve("", "localPosition.y", hop));
  // The idle and talk clips stretch the figure, so its scale is held at 1 here.
  curves.push_back(curve("", "localScale.x", {{0, 1}, {2.4, 1}}));
  curves.push_back(curve("", "localScale.y", {{0, 1}, {2.4, 1}}));
  // Only "art" fades, since "art_wave" is already off by then.
  curves.push_back(curve("art", "color.a", {{0, 1}, {1.8, 1}, {2.4, 0}}));
  return {{"length", 2.4}, {"wrapMode", "Once"}, {"curves", curves}};
}

}  // namespace

// Changes bg as well as writing it: the intro atlas and the intro's placements are appended, so a
// second call on the same bg would add them again.
void writeBackground(Background& bg, const std::filesystem::path& root) {
  // The intro's own pieces: the title as the splash shows it and a few clouds.
  Atlas intro("Farm/Intro", kPx);
  {
    Image big = introTitle("Cardstead", Font::SerifBold, hex(0xF6B83C), hex(0x8E5A22), false);
    Image t(780, 360);
    cairo_scale(t.cr(), 0.75, 0.75);
    cairo_set_source_surface(t.cr(), big.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(t.cr()), CAIRO_FILTER_GOOD);
    cairo_paint(t.cr());
    intro.add("logotitle", std::move(t));
    for (int i = 1; i <= 3; ++i) intro.add("cloud_" + std::to_string(i), cloud(0xC10D + i));
  }
  // Has to come before the loop that writes the atlases, or the intro's pictures would not reach
  // the disk. After the move the atlas is reached through bg only.
  bg.atlases.push_back(std::move(intro));
  for (Atlas& a : bg.atlases) a.write(root);

  json ground = json::array(), props = json::array(), locked = json::array();
  for (const Placed& p : bg.ground) ground.push_back(sprite(p.sprite, p));
  for (const Placed& p : bg.props) props.push_back(sprite(p.sprite, p));
  for (const LockedPiece& piece : bg.locked) {
    json parts = json::array();
    for (size_t i = 0; i < piece.parts.size(); ++i) {
      // Parts are numbered from 1 and stored relative to their piece, so moving the piece's node
      // moves them all.
      json s = sprite("part_" + std::to_string(i + 1), piece.parts[i], piece.x, piece.y);
      s["components"].push_back({{"type", "SpriteRenderAlpha"}});
      parts.push_back(std::move(s));
    }
    json n = node(piece.name, piece.x, piece.y, {{{"type", "SpriteRenderAlpha"}, {"alpha", 1}}}, parts);
    if (!piece.active) n["active"] = false;
    locked.push_back(std::move(n));
  }
  // The intro: the clip moves "Camera" from high above down to the camera's own place; the title
  // and the clouds hang where the flight starts, so they leave the screen as it comes down.
  const double titleY = kFlightHeight + 110;
  json clouds = json::array();
  // bg.intro holds the same pieces as the nodes below but measured from the camera's starting
  // height, so the title's y of 1210 becomes 110. Sizes and orders are repeated there and must
  // match.
  bg.intro.push_back({"Farm/Intro", "logotitle", 0, titleY - kFlightHeight, 520, 240, kTitleOrder});
  // Each row is x, y and which of the three cloud pictures to use. Three clouds hang below the
  // starting height and two above it.
  const double cloudAt[][3] = {{-330, kFlightHeight - 330, 1}, {300, kFlightHeight - 210, 2}, {-80, kFlightHeight - 520, 3},
                               {360, kFlightHeight + 420, 1}, {-320, kFlightHeight + 380, 2}};
  json clip = json::array();
  clip.push_back(curve("Camera", "localPosition.x", {{0, 0}, {kFlightSeconds, 0}}));
  // The camera rests at the top for half a second, while the title pops in, and then takes 3.1
  // seconds to come down.
  clip.push_back(curve("Camera", "localPosition.y", {{0, kFlightHeight}, {0.5, kFlightHeight}, {kFlightSeconds, 0}}));
  clip.push_back(curve("title", "localScale.x", {{0, 0.85}, {0.3, 1.06}, {0.5, 1}}));
  clip.push_back(curve("title", "localScale.y", {{0, 0.85}, {0.3, 1.06}, {0.5, 1}}));
  for (size_t i = 0; i < std::size(cloudAt); ++i) {
    const auto& c = cloudAt[i];
    const std::string name = "cloud_" + std::to_string(i + 1);
    // The node's name counts places while the look counts pictures: the fourth cloud is node
    // cloud_4 showing picture cloud_1.
    const std::string look = "cloud_" + std::to_string(int(c[2]));
    clouds.push_back(node(name, c[0], c[1], {renderer("Farm/Intro", look, 420, 230, kCloudOrder)}));
    bg.intro.push_back({"Farm/Intro", look, c[0], c[1] - kFlightHeight, 420, 230, kCloudOrder});
    // Clouds part away from the middle: those left of it drift further left, the others right.
    const double out = c[0] < 0 ? -260 : 260;
    clip.push_back(curve("clouds/" + name, "localPosition.x", {{0, c[0]}, {0.6, c[0]}, {2.6, c[0] + out}}));
    clip.push_back(curve("clouds/" + name, "color.a", {{0, 0.95}, {1.0, 0.95}, {2.6, 0}}));
  }
  // The child names here are the paths the curves above use, and the clip name is that of the file
  // saved next, so renaming one means renaming the other. The flight does not play by itself;
  // something has to start it.
  json introNode = node("BG_intro", 0, 0,
                        {{{"type", "Animation"},
                          {"playAutomatically", false},
                          {"wrapMode", "Once"},
                          {"clip", "FarmIntroFlight"}}},
                        {node("Camera", 0, 0), node("title", 0, titleY, {renderer("Farm/Intro", "logotitle", 520, 240, kTitleOrder)}),
                         node("clouds", 0, 0, json::array(), clouds)});
  save(root / "Animations" / "FarmIntroFlight.json", {{"length", kFlightSeconds}, {"wrapMode", "Once"}, {"curves", clip}});
  const json tmpl = {{"name", "Background"},
                     {"layer", kFarmLayer},
                     {"children",
                      {node("BG", 0, 0, json::array(), {node("Ground", 0, 0, json::array(), ground), node("Props", 0, 0, json::array(), props), fieldEffects()}),
                       node("BG_locked", 0, 0, json::array(), locked), introNode}}};
  save(root / "Farms" / "Background.json", tmpl);
}

// The folder is made here because savePng is given the path directly, unlike save(), which makes
// its own.
void writeIntroArt(const std::filesystem::path& root) {
  // Logos: the Japanese title and the six seasonal dresses, as plain images.
  std::filesystem::create_directories(root / "Logo");
  const Rgba plate = hex(0xF6B83C), edge = hex(0x8E5A22);
  savePng(logo("カードステッド", Font::CjkBold, plate, edge, nullptr), root / "Logo" / "logotitle_jp.png");
  // The plain title, stamped into farm photos.
  savePng(logo("Cardstead", Font::SerifBold, plate, edge, nullptr), root / "Logo" / "logotitle.png");
  for (const Dress& d : kDresses)
    savePng(logo("Cardstead", Font::SerifBold, d.plate, d.edge, &d), root / "Logo" / (std::string("logotitle_") + d.name + ".png"));

  // The guides.
  const Guide quinn{hex(0xF6D2B0), hex(0x8A4B2A), hex(0xE8574A), hex(0x4F7FC4), hex(0xF2D27A), true};
  const Guide bob{hex(0xEFC6A0), hex(0xD9D9D9), hex(0x5E9A3A), hex(0x8B5A34), hex(0x3E6FC4), false};
  // Pixels per farm unit for the guides. Dividing image sizes by it brings the doubled drawings
  // back to farm size.
  constexpr double kPpu = kPx * kGuideScale;
  Atlas atlas("Farm/Tutorial", kPpu);
  json figures = json::array();
  // Each guide leaves towards the side it stands on: quinn at -26 goes left by 260, bob at 28 goes
  // right.
  for (const auto& [name, g, x, dx] : {std::tuple{"quinn", quinn, -26.0, -260.0}, std::tuple{"bob", bob, 28.0, 260.0}}) {
    json arts = json::array();
    for (bool wave : {false, true}) {
      Canvas::Result r = drawGuide(g, wave, hashName(name) + wave);
      const std::string sprite = std::string(name) + (wave ? "_wave" : "_idle");
      // The size is read from the image here, before the image is moved into the atlas further
      // down.
      json rend = {{"type", "SpriteRenderer"}, {"atlas", "Farm/Tutorial"}, {"sprite", sprite}, {"drawMode", "Sliced"},
                   {"size", {r2(r.image.width() / kPpu), r2(r.image.height() / kPpu)}}, {"sortingOrder", 2}};
      // These two names are the paths the tutorial clips switch on and off. The waving one starts
      // hidden.
      json art = node(wave ? "art_wave" : "art", 0, 0, {rend});
      if (wave) art["active"] = false;
      arts.push_back(std::move(art));
      atlas.add(sprite, std::move(r.image), {}, r.pivotX, r.pivotY);
    }
    const std::string figure = std::string("chara_") + name;
    json f = node(figure, x, std::string(name) == "bob" ? 4 : 0,
                  {{{"type", "Animator"}, {"controller", figure}}}, arts);
    figures.push_back(std::move(f));
    // The leaving clip is made per guide because it holds the guide's own x; idle and talk hold no
    // position and are shared.
    save(root / "Animators" / (figure + ".json"), controller(std::string("CharaTutorialLeave_") + name));
    save(root / "Animations" / (std::string("CharaTutorialLeave_") + name + ".json"), leaveClip(x, dx));
  }
  // A slow breath: the figure gets 3.5 percent taller as it narrows by 1.5, and ends where it
  // began so that the loop has no jump. The other curves put back the opacity and the drawing that
  // the leaving clip changes.
  save(root / "Animations" / "CharaTutorialIdle.json",
       {{"length", 1.6},
        {"wrapMode", "Loop"},
        {"curves",
         {curve("", "localScale.x", {{0, 1}, {0.8, 0.985}, {1.6, 1}}), curve("", "localScale.y", {{0, 1}, {0.8, 1.035}, {1.6, 1}}),
          curve("art", "color.a", {{0, 1}, {1.6, 1}}), {{"path", "art"}, {"property", "active"}, {"keys", {{0, 1}}}},
          {{"path", "art_wave"}, {"property", "active"}, {"keys", {{0, 0}}}}}}});
  save(root / "Animations" / "CharaTutorialTalk.json",
       {{"length", 0.5},
        {"wrapMode", "Loop"},
        {"curves",
         {curve("", "localScale.y", {{0, 1}, {0.15, 1.06}, {0.3, 0.97}, {0.5, 1}}), curve("art", "color.a", {{0, 1}, {0.5, 1}}),
          {{"path", "art"}, {"property", "active"}, {"keys", {{0, 1}}}},
          {{"path", "art_wave"}, {"property", "active"}, {"keys", {{0, 0}}}}}}});
  atlas.add("talkbox", bubble(false));
  atlas.add("talkbox_excl", bubble(true));
  // Written only now, when both guides' pictures and the two bubbles are in it.
  atlas.write(root);
  // Both sides use the same factor of 1.4, so the 150 x 130 bubble is enlarged without being
  // distorted.
  const double bw = 150 / kPpu * 1.4, bh = 130 / kPpu * 1.4;
  json talk = node("talkbox", -40, 118, {renderer("Farm/Tutorial", "talkbox", bw, bh, 10)});
  // Both bubbles share one spot and start hidden, so showing one means hiding the other. Their
  // order of 10 puts them in front of the guides, which have 2.
  talk["active"] = false;
  json excl = node("talkbox_excl", -40, 118, {renderer("Farm/Tutorial", "talkbox_excl", bw, bh, 10)});
  excl["active"] = false;
  json children = json::array({talk, excl});
  for (auto& f : figures) children.push_back(f);
  // Stands in front of the construction site it is made beside.
  save(root / "Character" / "chara_tutorial.json",
       {{"name", "chara_tutorial"}, {"layer", kFarmLayer}, {"components", {{{"type", "SortingGroup"}, {"sortingOrder", 900}}}},
        {"children", children}});
}

}  // namespace artgen::farm
