// UI/Zoo: the animal farms' popup. Every animal of the farms (babies and adults, by breed and
// colour), the four keepers, the small feed icons, the gauge, the outdoor slots and marks; and
// the animals' models: "FarmUI/quest_pet_zoo_<res>" for screens, "Character/pet_zoo_<res>" for
// the enclosures, with their in, idle and action clips.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "families.hpp"

namespace artgen {

namespace {

// Draws the animal farms' sprites into the UI/Zoo atlas and writes the JSON models that show them.
// The Looks table drives both halves: makeUiZoo paints one icon per row, and writeZooModels writes
// two model files per row that refer to that icon by name. The drawing helpers mostly build a
// cairo path and pass it to ink, which paints and clears it. Shapes are layered back to front, so
// the order of calls decides what covers what.
constexpr double kPpu = 2.0;
using json = nlohmann::json;

// Picks the branch in animalPicture. That switch has no default, so a kind without a case would
// come out as a ground shadow alone.
enum class Kind { Horse, Chicken, Sheep, Cow };
// A coat has an effect just where the kind's branch tests for it: Horse knows Pinto, Spots and
// Speckled; Chicken Speckled and Curly; Sheep Shaggy, Spots and Horned; Cow Spots, Belt and
// Shaggy. Other pairings draw the plain animal, as Curly does for sheep, whose fleece is built of
// curls anyway.
enum class Coat { Plain, Spots, Belt, Pinto, Speckled, Curly, Horned, Shaggy };

// One animal. res becomes part of the sprite name and of both model file names, so it must be
// unique and fit for a file name. The colours are 0xRRGGBB. What accent paints depends on the
// kind: mane and tail on a horse, comb on a grown chicken, face and legs on a sheep, patches, belt
// or fringe on a cow.
struct Look {
  std::string res;
  Kind kind;
  bool baby;
  unsigned body, accent;
  Coat coat;
};

// Built once, on the first call, and shared by reference. Since the atlas and the models loop over
// the same rows, a new row gets its icon and both models together.
const std::vector<Look>& Looks() {
  static const std::vector<Look> looks = {
      {"foal_brown", Kind::Horse, true, 0xA8683A, 0x5A3418, Coat::Plain},
      {"foal_white", Kind::Horse, true, 0xF4EEE4, 0xC8B8A0, Coat::Plain},
      {"horse_bay", Kind::Horse, false, 0x8A4A24, 0x2A1A12, Coat::Plain},
      {"horse_chestnut", Kind::Horse, false, 0xC0602A, 0x8A3A14, Coat::Plain},
      {"horse_black", Kind::Horse, false, 0x3A3236, 0x141014, Coat::Plain},
      {"horse_grey", Kind::Horse, false, 0xB8B8BC, 0x6A6A70, Coat::Speckled},
      {"horse_palomino", Kind::Horse, false, 0xE8B860, 0xFFF4DA, Coat::Plain},
      {"horse_pinto", Kind::Horse, false, 0xFFFFFF, 0x8A4A24, Coat::Pinto},
      {"horse_appaloosa", Kind::Horse, false, 0xF4EEE4, 0x5A3418, Coat::Spots},
      {"horse_white", Kind::Horse, false, 0xFFFFFF, 0xE0D8CC, Coat::Plain},
      {"chick_yellow", Kind::Chicken, true, 0xFFE04A, 0xF2A81A, Coat::Plain},
      {"chick_brown", Kind::Chicken, true, 0xC89A5A, 0x8A6A3A, Coat::Plain},
      {"chicken_white", Kind::Chicken, false, 0xFFFBF2, 0xE8343A, Coat::Plain},
      {"chicken_brown", Kind::Chicken, false, 0xB8742E, 0xE8343A, Coat::Plain},
      {"chicken_black", Kind::Chicken, false, 0x3A3A44, 0xE8343A, Coat::Plain},
      {"chicken_speckled", Kind::Chicken, false, 0xE8E0D0, 0x3A3A44, Coat::Speckled},
      {"chicken_red", Kind::Chicken, false, 0xC8401E, 0xF0C020, Coat::Plain},
      {"chicken_golden", Kind::Chicken, false, 0xF0B030, 0xE8343A, Coat::Speckled},
      {"chicken_silkie", Kind::Chicken, false, 0xFFFFFF, 0x6A5AA0, Coat::Curly},
      {"chicken_blue", Kind::Chicken, false, 0x7A90B8, 0xE8343A, Coat::Plain},
      {"lamb_white", Kind::Sheep, true, 0xFFFBF0, 0x4A3A34, Coat::Curly},
      {"lamb_black", Kind::Sheep, true, 0x4A4448, 0x2A2226, Coat::Curly},
      {"sheep_white", Kind::Sheep, false, 0xFFFBF0, 0x4A3A34, Coat::Curly},
      {"sheep_cream", Kind::Sheep, false, 0xF4E2B8, 0x5A4030, Coat::Curly},
      {"sheep_grey", Kind::Sheep, false, 0xB0B0B4, 0x3A3A3E, Coat::Curly},
      {"sheep_black", Kind::Sheep, false, 0x3E383C, 0x1A1618, Coat::Curly},
      {"sheep_brown", Kind::Sheep, false, 0x9A6A44, 0x3A2418, Coat::Curly},
      {"sheep_spotted", Kind::Sheep, false, 0xFFFBF0, 0x3A3A3E, Coat::Spots},
      {"sheep_horned", Kind::Sheep, false, 0xEEE6D6, 0x8A6A3A, Coat::Horned},
      {"sheep_curly", Kind::Sheep, false, 0xFFF0F4, 0x6A4A4A, Coat::Shaggy},
      {"calf_spotted", Kind::Cow, true, 0xFFFFFF, 0x2A2226, Coat::Spots},
      {"calf_brown", Kind::Cow, true, 0xA8683A, 0xFFFFFF, Coat::Plain},
      {"cow_holstein", Kind::Cow, false, 0xFFFFFF, 0x2A2226, Coat::Spots},
      {"cow_brown", Kind::Cow, false, 0x9A5A2E, 0x5A3418, Coat::Plain},
      {"cow_black", Kind::Cow, false, 0x36302E, 0x141012, Coat::Plain},
      {"cow_cream", Kind::Cow, false, 0xF2E0B8, 0xB8946A, Coat::Plain},
      {"cow_red", Kind::Cow, false, 0xB8442A, 0xFFFFFF, Coat::Spots},
      {"cow_belted", Kind::Cow, false, 0x2A2226, 0xFFFFFF, Coat::Belt},
      {"cow_jersey", Kind::Cow, false, 0xC8884A, 0x6A4424, Coat::Plain},
      {"cow_highland", Kind::Cow, false, 0xC0642A, 0x8A3A14, Coat::Shaggy},
  };
  return looks;
}

// Takes the share t off each channel and leaves alpha alone: t 0.2 turns 0.5 into 0.4.
Rgba darker(const Rgba& c, double t) { return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a}; }

// Paints the current path and consumes it. The fill goes first because the outline is centred on
// the path, and its inner half would otherwise be covered. w is in user units, so it shrinks with
// the drawing: 3 becomes 2.34 on a baby animal.
void ink(cairo_t* cr, const Rgba& fill, double w = 3) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x3A2418));
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

// Adds an ellipse to the path without painting it. The path survives cairo_restore while the scale
// does not, so a later stroke keeps an even width. The new sub-path prevents a line from the
// previous point. Both radii must be nonzero, or cairo gets a matrix it cannot invert.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void eye(cairo_t* cr, double x, double y, double r) {
  circle(cr, x, y, r);
  setColor(cr, hex(0x2A1A12));
  cairo_fill(cr);
  // The glint sits up and to the left and stays within the eye: its far edge is about 0.77 r from
  // the centre.
  circle(cr, x - r * 0.3, y - r * 0.3, r * 0.35);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
}

// Each x is a leg's middle and y its top. Called before the body is drawn, so the body hides the
// tops.
void legs(cairo_t* cr, double y, double len, double w, const Rgba& c, const std::vector<double>& xs) {
  for (double x : xs) {
    roundedRect(cr, x - w / 2, y, w, len, w / 3);
    ink(cr, c, 2.5);
  }
}

// Scatters n blobs over an ellipse and clips them to it, so those near the rim do not spill past
// the animal. The save and restore pair takes the clip off again. Nothing is random, so the
// picture is the same on every run.
void spots(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgba& c, int n, double size) {
  cairo_save(cr);
  ellipse(cr, cx, cy, rx, ry);
  cairo_clip(cr);
  for (int i = 0; i < n; ++i) {
    // Turning by the golden angle keeps neighbours apart, and the square root spreads the blobs
    // evenly over the area instead of crowding the middle. With n 5, the distances run from 0.32
    // to 0.95 of the radius.
    const double a = i * 2.39996, d = std::sqrt((i + 0.5) / n);
    ellipse(cr, cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, size * (0.7 + 0.3 * (i % 3)), size * 0.8);
    setColor(cr, c);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// One animal, side on, facing left, in a `size` square.
Image animalPicture(const Look& look, int size) {
  Image img(size, size);
  cairo_t* cr = img.cr();
  const double s = size / 200.0;
  cairo_scale(cr, s, s);
  const double k = look.baby ? 0.78 : 1.0;
  // Scales about the bottom centre and lifts the result by 6, so both ages share a ground line: y
  // 200 lands on 194 for either. For a baby the shift is 22 and 38, which keeps x 100 at 22 + 78 =
  // 100.
  cairo_translate(cr, 100 * (1 - k), 200 * (1 - k) - 6);
  cairo_scale(cr, k, k);
  const Rgba body = hex(look.body), accent = hex(look.accent);
  ellipse(cr, 100, 184, 70, 10);
  setColor(cr, hex(0x000000, 0.15));
  cairo_fill(cr);
  switch (look.kind) {
    case Kind::Horse: {
      legs(cr, 118, 62, 16, body, {62, 82, 128, 148});
      for (double x : {62.0, 82.0, 128.0, 148.0}) {
        roundedRect(cr, x - 9, 172, 18, 10, 3);
        ink(cr, hex(0x3A2A22), 2);
      }
      // The tail is stroked before the body, which then covers its root. The mane further down
      // comes after the neck for the opposite reason: it lies on top.
      cairo_move_to(cr, 160, 92);
      cairo_curve_to(cr, 190, 100, 188, 140, 178, 150);
      cairo_set_line_width(cr, 12);
      setColor(cr, accent);
      cairo_stroke(cr);
      ellipse(cr, 106, 108, 58, 32);
      ink(cr, body);
      if (look.coat == Coat::Pinto) spots(cr, 106, 108, 58, 32, accent, 5, 20);
      // These spots cover the hindquarters alone, since the horse faces left, while the other two
      // coats use the whole body ellipse.
      if (look.coat == Coat::Spots) spots(cr, 130, 102, 34, 26, accent, 14, 5);
      if (look.coat == Coat::Speckled) spots(cr, 106, 108, 58, 32, darker(body, 0.2), 22, 4);
      cairo_move_to(cr, 70, 100);
      cairo_line_to(cr, 46, 48);
      cairo_line_to(cr, 70, 40);
      cairo_line_to(cr, 92, 96);
      cairo_close_path(cr);
      ink(cr, body);
      ellipse(cr, 40, 52, 26, 16);
      ink(cr, body);
      cairo_move_to(cr, 72, 38);
      cairo_curve_to(cr, 90, 50, 96, 80, 94, 96);
      cairo_set_line_width(cr, 10);
      setColor(cr, accent);
      cairo_stroke(cr);
      cairo_move_to(cr, 60, 36);
      cairo_line_to(cr, 66, 20);
      cairo_line_to(cr, 72, 38);
      cairo_close_path(cr);
      ink(cr, body, 2.5);
      eye(cr, 44, 46, 4.5);
      circle(cr, 20, 56, 2.5);
      setColor(cr, hex(0x2A1A12));
      cairo_fill(cr);
      break;
    }
    case Kind::Chicken: {
      legs(cr, 140, 36, 6, hex(0xF29A2E), {92, 112});
      cairo_move_to(cr, 140, 100);
      // A chick's tail tip sits at y 96, almost level with its base, which leaves a stub; a grown
      // bird's rises to 52.
      cairo_line_to(cr, 176, look.baby ? 96 : 52);
      cairo_line_to(cr, 160, 132);
      cairo_close_path(cr);
      ink(cr, darker(body, 0.12));
      ellipse(cr, 104, 112, 50, 38);
      ink(cr, body);
      if (look.coat == Coat::Speckled) spots(cr, 104, 112, 50, 38, accent, 18, 4);
      if (look.coat == Coat::Curly) spots(cr, 104, 112, 50, 38, hex(0xFFFFFF), 16, 9);
      ellipse(cr, 110, 116, 26, 16);
      ink(cr, darker(body, 0.08), 2);
      circle(cr, 66, 70, 26);
      ink(cr, body);
      cairo_move_to(cr, 42, 66);
      cairo_line_to(cr, 26, 74);
      cairo_line_to(cr, 42, 80);
      cairo_close_path(cr);
      ink(cr, hex(0xF4B02E), 2);
      if (!look.baby) {
        for (int i = 0; i < 3; ++i) circle(cr, 56 + i * 10, 44 - (i % 2) * 4, 7);
        // The comb takes the accent, except when that is 0xF0C020, as on chicken_red, where it is
        // painted red. Another breed given exactly that accent would get the red comb too.
        ink(cr, look.accent == 0xF0C020 ? hex(0xE8343A) : accent, 2);
        ellipse(cr, 46, 88, 5, 8);
        ink(cr, hex(0xE8343A), 2);
      }
      eye(cr, 58, 64, 4);
      break;
    }
    case Kind::Sheep: {
      legs(cr, 124, 52, 12, accent, {66, 86, 124, 142});
      if (look.coat == Coat::Shaggy) {
        // This lower fringe goes down before the fleece, so just the bottoms of the curls hang
        // out.
        for (int i = 0; i < 10; ++i) circle(cr, 60 + i * 10, 138 + (i % 2) * 6, 10);
        ink(cr, body, 2);
      }
      for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * M_PI / 14;
        circle(cr, 106 + std::cos(a) * 52, 104 + std::sin(a) * 30, 16);
      }
      // Fills the middle that the ring of 14 curls leaves open. Ring and ellipse are one path, so
      // a single ink call colours the whole fleece and also outlines the curls inside it.
      ellipse(cr, 106, 104, 54, 32);
      ink(cr, body, 2.5);
      if (look.coat == Coat::Spots) spots(cr, 110, 104, 48, 28, accent, 6, 10);
      ellipse(cr, 50, 84, 22, 26);
      ink(cr, accent);
      ellipse(cr, 64, 66, 12, 6);
      ink(cr, accent, 2);
      for (int i = 0; i < 4; ++i) circle(cr, 40 + i * 8, 60 - (i % 2) * 4, 8);
      ink(cr, body, 2);
      if (look.coat == Coat::Horned) {
        cairo_arc(cr, 62, 78, 14, -M_PI * 0.8, M_PI * 0.6);
        cairo_set_line_width(cr, 8);
        setColor(cr, hex(0xC8A06A));
        cairo_stroke(cr);
      }
      eye(cr, 42, 82, 4);
      break;
    }
    case Kind::Cow: {
      legs(cr, 124, 54, 16, body, {62, 84, 130, 152});
      for (double x : {62.0, 84.0, 130.0, 152.0}) {
        roundedRect(cr, x - 9, 170, 18, 10, 3);
        ink(cr, hex(0x3A2A22), 2);
      }
      cairo_move_to(cr, 164, 100);
      cairo_curve_to(cr, 184, 120, 180, 140, 176, 150);
      cairo_set_line_width(cr, 5);
      setColor(cr, hex(0x3A2418));
      cairo_stroke(cr);
      roundedRect(cr, 50, 78, 118, 60, 28);
      ink(cr, body);
      if (look.coat == Coat::Spots) spots(cr, 110, 108, 56, 28, accent, 7, 13);
      if (look.coat == Coat::Belt) {
        cairo_save(cr);
        // Repeats the body's rectangle as a clip, so the belt follows its outline. If the body
        // changes shape, change this with it.
        roundedRect(cr, 50, 78, 118, 60, 28);
        cairo_clip(cr);
        cairo_rectangle(cr, 96, 70, 34, 80);
        setColor(cr, accent);
        cairo_fill(cr);
        cairo_restore(cr);
      }
      if (look.coat == Coat::Shaggy)
        for (int i = 0; i < 9; ++i) {
          cairo_move_to(cr, 58 + i * 12, 134);
          cairo_line_to(cr, 62 + i * 12, 146);
          cairo_set_line_width(cr, 4);
          setColor(cr, accent);
          cairo_stroke(cr);
        }
      // Calves go without horns unless shaggy; the table's two calves are spotted and plain, so
      // neither has them. The head is drawn afterwards and hides the roots.
      if (!look.baby || look.coat == Coat::Shaggy) {
        cairo_move_to(cr, 40, 54);
        cairo_curve_to(cr, 26, 40, 24, 30, 30, 24);
        cairo_move_to(cr, 64, 54);
        cairo_curve_to(cr, 78, 40, 80, 30, 74, 24);
        cairo_set_line_width(cr, 6);
        setColor(cr, hex(0xEAD8B0));
        cairo_stroke(cr);
      }
      ellipse(cr, 52, 76, 26, 26);
      ink(cr, body);
      ellipse(cr, 46, 94, 20, 13);
      ink(cr, hex(0xF4B8B0), 2.5);
      circle(cr, 40, 94, 2.5);
      circle(cr, 52, 94, 2.5);
      setColor(cr, hex(0x3A2418));
      cairo_fill(cr);
      // The fringe falls over the face in place of the eyes.
      if (look.coat == Coat::Shaggy) {
        ellipse(cr, 52, 60, 22, 10);
        ink(cr, accent, 2);
      } else {
        eye(cr, 44, 70, 4);
        eye(cr, 60, 70, 4);
      }
      break;
    }
  }
  return img;
}

// A keeper's portrait: a face with a hat or hair in the keeper's colours.
Image keeper(unsigned skin, unsigned hair, unsigned shirt, bool hat, bool longHair) {
  Image img(200, 200);
  cairo_t* cr = img.cr();
  // Runs to y 210 in a 200 pixel image, so the shoulders are cut off by the lower border instead
  // of ending in a rounded edge.
  roundedRect(cr, 40, 140, 120, 70, 40);
  ink(cr, hex(shirt));
  // Long hair must come before the face to hang behind it. It is independent of the hat: a keeper
  // may have both.
  if (longHair) {
    roundedRect(cr, 50, 60, 100, 110, 40);
    ink(cr, hex(hair));
  }
  circle(cr, 100, 92, 46);
  ink(cr, hex(skin));
  if (hat) {
    ellipse(cr, 100, 56, 66, 14);
    ink(cr, hex(0xC8A050));
    roundedRect(cr, 66, 18, 68, 40, 14);
    ink(cr, hex(0xD8B060));
  } else {
    // Angles grow clockwise on screen, so this is the upper half circle. The fill closes it with a
    // straight line, but the stroke does not, so no outline crosses the forehead.
    cairo_arc(cr, 100, 84, 48, M_PI, 2 * M_PI);
    ink(cr, hex(hair));
  }
  eye(cr, 84, 96, 5);
  eye(cr, 116, 96, 5);
  cairo_arc(cr, 100, 110, 14, 0.2 * M_PI, 0.8 * M_PI);
  cairo_set_line_width(cr, 4);
  setColor(cr, hex(0x8A3A2A));
  cairo_stroke(cr);
  return img;
}

Image feed(bool hay, int size) {
  Image img(size, size);
  cairo_t* cr = img.cr();
  const double s = size / 100.0;
  cairo_scale(cr, s, s);
  if (hay) {
    roundedRect(cr, 14, 30, 72, 50, 10);
    ink(cr, hex(0xF0C850));
    for (int i = 0; i < 6; ++i) {
      cairo_move_to(cr, 20 + i * 12, 34);
      cairo_line_to(cr, 16 + i * 12, 76);
      cairo_set_line_width(cr, 2);
      setColor(cr, hex(0xC89A2A));
      cairo_stroke(cr);
    }
    cairo_rectangle(cr, 14, 48, 72, 8);
    ink(cr, hex(0xB04A2A), 2);
  } else {
    cairo_move_to(cr, 26, 30);
    cairo_line_to(cr, 74, 30);
    cairo_line_to(cr, 82, 86);
    cairo_line_to(cr, 18, 86);
    cairo_close_path(cr);
    ink(cr, hex(0xE8D2A8));
    // The remainder scatters the grains without chance: x starts 30, 47, 64, 39 and stays within
    // 30 to 65, while y steps through 24, 20 and 16. The heap thus sits just above the sack's
    // mouth at y 30.
    for (int i = 0; i < 12; ++i) circle(cr, 30 + (i * 17) % 42, 24 - (i % 3) * 4, 4);
    ink(cr, hex(0xE8B040), 1.5);
  }
  return img;
}

// A rounded plate meant for slicing. The 5 pixel edge is centred 3 pixels in, so it spans 0.5 to
// 5.5 and is not cut by the image border.
Image plateImage(int w, int h, double r, unsigned top, unsigned bottom, unsigned edge) {
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 3, 3, w - 6, h - 6, r);
  setVerticalGradient(cr, 0, h, hex(top), hex(bottom));
  cairo_fill_preserve(cr);
  setColor(cr, hex(edge));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  return img;
}

Image check() {
  Image img(64, 64);
  cairo_t* cr = img.cr();
  cairo_move_to(cr, 12, 34);
  cairo_line_to(cr, 27, 50);
  cairo_line_to(cr, 54, 14);
  cairo_set_line_width(cr, 10);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, hex(0x3AA82E));
  cairo_stroke(cr);
  return img;
}

// The size is fixed and nothing here shrinks the text, so a label much longer than NEW would run
// over the badge.
Image badge(unsigned color, const std::string& text) {
  Image img(96, 48);
  cairo_t* cr = img.cr();
  roundedRect(cr, 2, 2, 92, 44, 20);
  ink(cr, hex(color), 3);
  drawText(cr, Font::SansBold, text, 48, 26, 24, hex(0xFFFFFF));
  return img;
}

// Creates the folder first, because opening a stream does not. The output is one compact line, and
// this json type sorts its keys by name, so the order they are written in below does not reach the
// file.
void saveJson(const std::filesystem::path& path, const json& j) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path);
  out << j.dump() << "\n";
}

}  // namespace

Atlas makeUiZoo() {
  Atlas atlas("UI/Zoo", kPpu);
  // writeZooModels builds the same name from res; change the prefix in both places or the models
  // lose their pictures.
  for (const Look& look : Looks()) atlas.add("animalfarm_icon_" + look.res, animalPicture(look, 200));
  atlas.add("animalfarm_icon_bob", keeper(0xF2C8A0, 0x6A4424, 0x4A8AD8, true, false));
  atlas.add("animalfarm_icon_frank", keeper(0xE8B890, 0x2A2226, 0xD8503A, false, false));
  atlas.add("animalfarm_icon_giana", keeper(0xF4D0B0, 0xC8742E, 0x6AB84A, false, true));
  atlas.add("animalfarm_icon_lotte", keeper(0xF0C8A8, 0xF0D070, 0xA05AC8, true, true));
  atlas.add("animalfarm_icon_hay", feed(true, 100));
  atlas.add("animalfarm_icon_birdsfeed", feed(false, 100));
  // Background and fill share size, radius and borders, so at equal size their outlines coincide.
  // The slider pair works the same way.
  atlas.add("zoo_gauge_bg", plateImage(120, 48, 20, 0x5A3A1E, 0x3A200C, 0x2A1606), {22, 22, 22, 22});
  atlas.add("zoo_gauge_fill", plateImage(120, 48, 20, 0x9AE070, 0x4FA83A, 0x2E6B1E), {22, 22, 22, 22});
  atlas.add("zoo_slider_bg", plateImage(120, 36, 16, 0xE8DCC4, 0xD2C2A2, 0xB09A72), {16, 16, 16, 16});
  atlas.add("zoo_slider_fill", plateImage(120, 36, 16, 0xFFE27A, 0xF0A810, 0x8A5A00), {16, 16, 16, 16});
  atlas.add("zoo_slot", plateImage(120, 120, 26, 0xF0F8E0, 0xCDE6A8, 0x7AA84A), {34, 34, 34, 34});
  atlas.add("zoo_slot_glow", plateImage(120, 120, 26, 0xFFF6B0, 0xFFE27A, 0xF0A810), {34, 34, 34, 34});
  atlas.add("zoo_item_bg", plateImage(180, 180, 30, 0xFFFDF4, 0xF6EAD0, 0xD9A844), {44, 44, 44, 44});
  atlas.add("zoo_item_empty", plateImage(180, 180, 30, 0xE6E0D6, 0xD0C8BA, 0xA89E8E), {44, 44, 44, 44});
  atlas.add("zoo_tab", plateImage(160, 110, 30, 0xA8D86A, 0x5C9A2E, 0x2E5A14), {40, 40, 40, 40});
  atlas.add("zoo_talk", plateImage(160, 110, 30, 0xFFFFFF, 0xF4F0E8, 0xC8B89A), {40, 40, 40, 40});
  atlas.add("zoo_check_box", plateImage(64, 64, 12, 0xFFFFFF, 0xEEE6D6, 0xB09A72), {18, 18, 18, 18});
  atlas.add("zoo_check", check());
  atlas.add("zoo_newmark", badge(0xE0403A, "NEW"));
  atlas.add("zoo_star", [] {
    Image img(80, 80);
    cairo_t* cr = img.cr();
    for (int i = 0; i < 10; ++i) {
      // Ten points, 36 degrees apart, starting straight up; even ones lie on radius 36 and odd
      // ones on 16, which gives five tips. The first is at y 42 - 36 = 6.
      const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 16 : 36;
      if (i == 0) cairo_move_to(cr, 40 + r * std::cos(a), 42 + r * std::sin(a));
      else cairo_line_to(cr, 40 + r * std::cos(a), 42 + r * std::sin(a));
    }
    cairo_close_path(cr);
    ink(cr, hex(0xFFD23A), 3);
    return img;
  }());
  return atlas;
}

void writeZooModels(const std::filesystem::path& root) {
  for (const Look& look : Looks()) {
    const std::string icon = "animalfarm_icon_" + look.res;
    // The brace depth matters: nlohmann reads a list as an object when every element is a pair
    // starting with a string. The extra pair of braces round the component therefore makes
    // components an array holding one object.
    json ui = {{"name", "quest_pet_zoo_" + look.res},
               {"layer", "UI"},
               {"components", {{{"type", "UISprite"}, {"atlas", "UI/Zoo"}, {"sprite", icon}, {"width", 150},
                                {"height", 150}, {"depth", 12}}}},
               {"children", json::array()}};
    saveJson(root / "FarmUI" / ("quest_pet_zoo_" + look.res + ".json"), ui);
    // The enclosure's figure: the same picture on the farm, facing left, standing on its place.
    const double size = look.baby ? 34 : 44;
    // The rise follows the size: 44 * 0.45 = 19.8 for an adult, 34 * 0.45 = 15.3 for a baby. A
    // baby is reduced twice, by 0.78 inside its picture and again by the smaller sprite, so it
    // appears at about 0.6 of an adult.
    json model = {{"name", "pet_zoo_" + look.res},
                  {"components", json::array()},
                  {"children", {{{"name", "body"},
                                 {"position", {0, size * 0.45, 0}},
                                 {"components", {{{"type", "SpriteRenderer"}, {"atlas", "UI/Zoo"}, {"sprite", icon},
                                                  {"size", {size, size}}, {"sortingOrder", 6}}}}}}}};
    saveJson(root / "Character" / ("pet_zoo_" + look.res + ".json"), model);
  }
}

}  // namespace artgen
