// The story scenes: the dialogue box, name plate, skip button and next arrow (UI/Story), and one
// face picture per speaker (Story/face_*), drawn from a few parts: a badge, shoulders, a head
// with hair, eyes and smile, and what makes each one themselves (hats, beards, glasses ...).
#include <cmath>
#include <stdexcept>
#include <string>

#include "families.hpp"

namespace artgen {

namespace {

// Paints the story screen's pictures with cairo and hands them out in two ways: makeUiStory packs
// the dialogue widgets into one atlas, while writeStoryFaces saves a separate PNG for each
// speaker. A speaker is a FaceLook row, and face turns it into layers painted back to front,
// calling hairBack, beard, hairFront and hat at fixed points in between. Those helpers share one
// cairo context and place their shapes relative to the head centre. They expect an empty path on
// entry and leave one behind, because cairo_fill and cairo_stroke clear it. Rows and file names
// are matched by position alone.
constexpr double kStoryPixelsPerUnit = 2.0;

// The shadow is the box's own shape moved 6 pixels down. The 8 pixel border reaches 4 pixels
// beyond the box's edge at 148, so only a 2 pixel strip of shadow shows below it, from 152 to 154.
Image storyBox() {
  constexpr int w = 160, h = 160;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 6, 12, w - 12, h - 18, 40);
  setColor(cr, hex(0x000000, 0.22));
  cairo_fill(cr);
  roundedRect(cr, 6, 6, w - 12, h - 18, 40);
  setVerticalGradient(cr, 6, h - 12, hex(0xFFFDF5), hex(0xF5E8CC));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x8A5A2B));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  // Sits 12 pixels inside the box on all four sides, and its radius is 12 less (40 - 12 = 28), so
  // both corner curves share a centre and the gap stays even around them.
  roundedRect(cr, 18, 18, w - 36, h - 42, 28);
  setColor(cr, hex(0xD9BC8C, 0.7));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  return img;
}

// The body is 56 pixels high with a radius of 28, so both ends are full half circles. The 5 pixel
// border reaches 2.5 pixels outwards, which the 4 pixel inset leaves room for.
Image namePlate() {
  constexpr int w = 120, h = 64;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 4, 4, w - 8, h - 8, 28);
  setVerticalGradient(cr, 4, h - 4, hex(0x5DB874), hex(0x2F7D4B));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xFFF3D0));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  return img;
}

Image skipButton() {
  constexpr int w = 120, h = 64;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 4, 4, w - 8, h - 8, 28);
  setColor(cr, hex(0x000000, 0.45));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xFFFFFF, 0.85));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  return img;
}

// A triangle pointing down, from (6, 6) and (42, 6) to the tip at (24, 30). The inset leaves room
// for the outline, whose mitred corners stick out further than half the line width.
Image nextArrow() {
  constexpr int w = 48, h = 36;
  Image img(w, h);
  cairo_t* cr = img.cr();
  cairo_move_to(cr, 6, 6);
  cairo_line_to(cr, w - 6, 6);
  cairo_line_to(cr, w / 2.0, h - 6);
  cairo_close_path(cr);
  setColor(cr, hex(0xE07A2E));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x8A3F12));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  return img;
}

// --- faces ---

enum class Hair { Short, Long, Bob, Braids, Bun, Curly, Messy, Bald, Neat };
enum class Hat { None, Straw, HardHat, FlatCap, Chef, Cap, Beanie, SunHat, Bandana };
enum class Beard { None, Full, Mustache, Stubble, Grey };

// Filled by position in writeStoryFaces, so the order of the fields matters: a new one belongs at
// the end, with a default, or the values of existing rows shift. The first four are colours for
// hex. Rows without a hat pass 0 as hatColor, which hat never paints.
struct FaceLook {
  unsigned badge, shirt, skin, hair;
  Hair hairStyle;
  Hat hat;
  unsigned hatColor;
  Beard beard;
  bool glasses = false, freckles = false, earrings = false, flower = false, bowTie = false, old = false;
};

constexpr int kFace = 400;
// kCx also serves as the badge centre in both directions. The head centre lies 15 pixels below it,
// which gives hats more room above.
constexpr double kCx = kFace / 2.0, kCy = 215;  // head centre (cairo y grows downwards)

// Adds a unit circle stretched to the two radii. The restore comes before any stroke, so the
// outline keeps an even width, while the path survives because cairo does not save it with the
// state. Both radii must be non-zero, since a zero scale puts the context in an error state. With
// a point left in the path, the arc would be joined to it by a line.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// The fill keeps the path so that the stroke can follow the same edge, and the stroke then clears
// it for the next shape. Half of the line width covers the fill and half lies outside. The line
// colour and width stay set afterwards.
void fillOutlined(cairo_t* cr, const Rgba& fill, const Rgba& line, double width = 6) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  setColor(cr, line);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Mixes towards a dark brown, with t as the weight: the default 0.35 serves for outlines, smaller
// values for soft tints such as the nose at 0.15.
Rgba darker(unsigned rgb, double t = 0.35) { return hex(rgb).mix(hex(0x2A1A10), t); }

// Paints the hair that hangs behind the neck and head, so it must run before them. Styles that end
// up in the default case have no back part and come from hairFront alone.
void hairBack(cairo_t* cr, const FaceLook& f) {
  const Rgba c = hex(f.hair), line = darker(f.hair);
  switch (f.hairStyle) {
    case Hair::Long:
      roundedRect(cr, kCx - 112, kCy - 95, 224, 230, 90);
      fillOutlined(cr, c, line);
      break;
    case Hair::Bob:
      roundedRect(cr, kCx - 112, kCy - 100, 224, 175, 80);
      fillOutlined(cr, c, line);
      break;
    case Hair::Braids:
      for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
          // The links are 52 pixels high but only 42 apart, so each one overlaps the link above by
          // 10 and the braid has no gaps.
          ellipse(cr, kCx + side * 100, kCy + 40 + i * 42, 24, 26);
          fillOutlined(cr, c, line, 5);
        }
        ellipse(cr, kCx + side * 100, kCy + 160, 12, 10);
        fillOutlined(cr, hex(0xE2574C), darker(0xE2574C), 4);
      }
      break;
    case Hair::Bun:
      cairo_arc(cr, kCx, kCy - 128, 44, 0, 2 * M_PI);
      fillOutlined(cr, c, line);
      break;
    default: break;
  }
}

// Paints the hair that lies over the head. Bald, Curly and Messy draw their own shape and return;
// the other styles share the cap below, including those that already got a back part from
// hairBack.
void hairFront(cairo_t* cr, const FaceLook& f) {
  const Rgba c = hex(f.hair), line = darker(f.hair);
  switch (f.hairStyle) {
    case Hair::Bald:
      for (int side : {-1, 1}) {
        ellipse(cr, kCx + side * 88, kCy - 10, 20, 40);
        fillOutlined(cr, c, line, 4);
      }
      return;
    case Hair::Curly:
      for (int i = 0; i < 9; ++i) {
        // With y pointing down, angles from pi to 2 pi cover the top of the head. The nine curls
        // run from 1.05 pi to 1.95 pi, about 30 pixels apart with a radius of 30, so neighbours
        // overlap well.
        const double a = M_PI * (1.05 + i * 0.9 / 8);
        cairo_arc(cr, kCx + std::cos(a) * 86, kCy - 20 + std::sin(a) * 86, 30, 0, 2 * M_PI);
        fillOutlined(cr, c, line, 4);
      }
      return;
    case Hair::Messy: {
      cairo_move_to(cr, kCx - 98, kCy - 10);
      for (int i = 0; i <= 8; ++i) {
        const double a = M_PI * (1.0 + i / 8.0);
        // Odd points reach out to 128 and even ones stay at 98. Points 0 and 8 are both even, so
        // the outline has four spikes and ends low on both sides before closing straight across
        // the forehead.
        const double r = i % 2 ? 128 : 98;
        cairo_line_to(cr, kCx + std::cos(a) * r, kCy - 20 + std::sin(a) * r);
      }
      cairo_close_path(cr);
      fillOutlined(cr, c, line, 5);
      return;
    }
    default: break;
  }
  // A cap of hair over the brow with a side parting.
  cairo_new_path(cr);
  // Goes over the top from the left temple to the right one. The two curves then return along the
  // brow and meet at (kCx - 10, kCy - 88), which forms the parting.
  cairo_arc(cr, kCx, kCy - 12, 102, M_PI * 1.0, M_PI * 2.0);
  cairo_curve_to(cr, kCx + 90, kCy - 60, kCx + 20, kCy - 70, kCx - 10, kCy - 88);
  cairo_curve_to(cr, kCx - 40, kCy - 60, kCx - 90, kCy - 50, kCx - 102, kCy - 12);
  cairo_close_path(cr);
  fillOutlined(cr, c, line, 5);
  if (f.hairStyle == Hair::Neat) {
    // Starts at the parting point of the cap above, so the two have to move together.
    cairo_move_to(cr, kCx - 10, kCy - 88);
    cairo_curve_to(cr, kCx - 30, kCy - 100, kCx - 60, kCy - 96, kCx - 80, kCy - 70);
    setColor(cr, line);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
}

// Runs after hairFront so that the hat covers the hair. The parts of a hat are painted in order,
// later ones hiding the joins of earlier ones. There is no default case: a new Hat value draws
// nothing until it gets a case here.
void hat(cairo_t* cr, const FaceLook& f) {
  const Rgba c = hex(f.hatColor), line = darker(f.hatColor);
  switch (f.hat) {
    case Hat::None: return;
    case Hat::Straw:
      ellipse(cr, kCx, kCy - 82, 150, 36);
      fillOutlined(cr, c, line);
      roundedRect(cr, kCx - 76, kCy - 170, 152, 92, 36);
      fillOutlined(cr, c, line);
      cairo_rectangle(cr, kCx - 76, kCy - 108, 152, 20);
      setColor(cr, hex(0xC8423A));
      cairo_fill(cr);
      return;
    case Hat::SunHat:
      ellipse(cr, kCx, kCy - 80, 165, 44);
      fillOutlined(cr, c, line);
      ellipse(cr, kCx, kCy - 118, 82, 56);
      fillOutlined(cr, c, line);
      cairo_rectangle(cr, kCx - 80, kCy - 106, 160, 16);
      setColor(cr, hex(0x7FB5E6));
      cairo_fill(cr);
      return;
    case Hat::HardHat:
      cairo_new_path(cr);
      cairo_arc(cr, kCx, kCy - 70, 104, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      fillOutlined(cr, c, line);
      roundedRect(cr, kCx - 128, kCy - 78, 256, 24, 12);
      fillOutlined(cr, c, line);
      roundedRect(cr, kCx - 14, kCy - 172, 28, 96, 10);
      setColor(cr, hex(0xFFFFFF, 0.35));
      cairo_fill(cr);
      return;
    case Hat::FlatCap:
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 108, kCy - 58);
      cairo_curve_to(cr, kCx - 110, kCy - 150, kCx + 100, kCy - 160, kCx + 112, kCy - 70);
      cairo_line_to(cr, kCx + 150, kCy - 58);
      cairo_curve_to(cr, kCx + 120, kCy - 40, kCx - 40, kCy - 46, kCx - 108, kCy - 58);
      cairo_close_path(cr);
      fillOutlined(cr, c, line);
      return;
    case Hat::Chef:
      // The puffs come first because the band painted next hides their lower 30 pixels and turns
      // three circles into one hat.
      for (double dx : {-56.0, 0.0, 56.0}) {
        cairo_arc(cr, kCx + dx, kCy - 168, 48, 0, 2 * M_PI);
        fillOutlined(cr, c, line, 5);
      }
      roundedRect(cr, kCx - 92, kCy - 150, 184, 78, 16);
      fillOutlined(cr, c, line, 5);
      return;
    case Hat::Cap:
      cairo_new_path(cr);
      cairo_arc(cr, kCx, kCy - 64, 100, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      fillOutlined(cr, c, line);
      ellipse(cr, kCx + 80, kCy - 66, 72, 18);
      fillOutlined(cr, c, line);
      cairo_arc(cr, kCx, kCy - 120, 20, 0, 2 * M_PI);
      fillOutlined(cr, hex(0xFFFFFF), line, 4);
      return;
    case Hat::Beanie:
      cairo_new_path(cr);
      cairo_arc(cr, kCx, kCy - 56, 106, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      fillOutlined(cr, c, line);
      roundedRect(cr, kCx - 112, kCy - 80, 224, 36, 14);
      fillOutlined(cr, c.mix(hex(0xFFFFFF), 0.2), line);
      cairo_arc(cr, kCx, kCy - 166, 24, 0, 2 * M_PI);
      fillOutlined(cr, hex(0xF4EFE6), line, 4);
      return;
    case Hat::Bandana:
      cairo_new_path(cr);
      // Stops short of a half circle at both ends, and closing the path joins them with a straight
      // edge across the forehead.
      cairo_arc(cr, kCx, kCy - 30, 104, M_PI * 1.05, M_PI * 1.95);
      cairo_close_path(cr);
      fillOutlined(cr, c, line);
      for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, kCx - 60 + i * 30, kCy - 90 + (i % 2) * 14, 6, 0, 2 * M_PI);
        setColor(cr, hex(0xFFFFFF, 0.85));
        cairo_fill(cr);
      }
      return;
  }
}

void beard(cairo_t* cr, const FaceLook& f) {
  // Grey replaces the hair colour for both the beard and its moustache. A plain Mustache follows
  // the hair, so Frank's is grey because his hair is 0xBDBDBD.
  const unsigned colour = f.beard == Beard::Grey ? 0xD8D8D8 : f.hair;
  const Rgba c = hex(colour), line = darker(colour);
  switch (f.beard) {
    case Beard::None: return;
    case Beard::Stubble:
      ellipse(cr, kCx, kCy + 70, 70, 38);
      // See-through and without an outline, so the skin shows and it reads as a shadow, not as a
      // shape.
      setColor(cr, hex(f.hair, 0.28));
      cairo_fill(cr);
      return;
    case Beard::Full:
    case Beard::Grey:
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 96, kCy + 10);
      cairo_curve_to(cr, kCx - 96, kCy + 150, kCx + 96, kCy + 150, kCx + 96, kCy + 10);
      cairo_curve_to(cr, kCx + 60, kCy + 70, kCx - 60, kCy + 70, kCx - 96, kCy + 10);
      cairo_close_path(cr);
      fillOutlined(cr, c, line, 5);
      // A full beard also gets the moustache, painted last so that it covers the beard's upper
      // edge.
      [[fallthrough]];
    case Beard::Mustache:
      for (int side : {-1, 1}) {
        ellipse(cr, kCx + side * 26, kCy + 44, 30, 14);
        fillOutlined(cr, c, line, 4);
      }
      return;
  }
}

// The order of the steps is the depth of the picture: back hair, shoulders, neck, ears, head,
// features, glasses, front hair, hat, flower. Moving a step changes what hides what.
Image face(const FaceLook& f) {
  Image img(kFace, kFace);
  cairo_t* cr = img.cr();
  // Badge.
  cairo_arc(cr, kCx, kCx, kCx - 8, 0, 2 * M_PI);
  setVerticalGradient(cr, 8, kFace - 8, hex(f.badge).mix(hex(0xFFFFFF), 0.35), hex(f.badge));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xFFF7E6));
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  cairo_save(cr);
  // The badge ring is 10 pixels wide around radius 192, so its inner edge is at 187, just this
  // clip's radius. Wide shoulders, long hair and tall hats are cut there and cannot paint over the
  // ring. The clip holds until the restore at the end.
  cairo_arc(cr, kCx, kCx, kCx - 13, 0, 2 * M_PI);
  cairo_clip(cr);
  hairBack(cr, f);
  // Shoulders and neck.
  ellipse(cr, kCx, kFace + 40, 150, 110);
  fillOutlined(cr, hex(f.shirt), darker(f.shirt));
  roundedRect(cr, kCx - 30, kCy + 80, 60, 60, 20);
  fillOutlined(cr, hex(f.skin), darker(f.skin, 0.3), 5);
  if (f.bowTie) {
    for (int side : {-1, 1}) {
      cairo_move_to(cr, kCx, kCy + 150);
      cairo_line_to(cr, kCx + side * 38, kCy + 130);
      cairo_line_to(cr, kCx + side * 38, kCy + 170);
      cairo_close_path(cr);
      fillOutlined(cr, hex(0xC8423A), darker(0xC8423A), 4);
    }
  }
  // Ears and head.
  for (int side : {-1, 1}) {
    // Painted before the head, whose half width of 98 then covers the inner half of each ear.
    ellipse(cr, kCx + side * 100, kCy + 4, 20, 28);
    fillOutlined(cr, hex(f.skin), darker(f.skin, 0.3), 5);
    if (f.earrings) {
      cairo_arc(cr, kCx + side * 102, kCy + 40, 9, 0, 2 * M_PI);
      fillOutlined(cr, hex(0xF2C94C), darker(0xF2C94C), 3);
    }
  }
  ellipse(cr, kCx, kCy, 98, 108);
  fillOutlined(cr, hex(f.skin), darker(f.skin, 0.3));
  // Face.
  const Rgba ink = hex(0x3A2A1E);
  for (int side : {-1, 1}) {
    ellipse(cr, kCx + side * 36, kCy + 2, 11, 14);
    setColor(cr, ink);
    cairo_fill(cr);
    // The shift of 4 is not multiplied by side, so both highlights sit on the right of their eye,
    // as if lit from one direction.
    cairo_arc(cr, kCx + side * 36 + 4, kCy - 3, 4, 0, 2 * M_PI);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    ellipse(cr, kCx + side * 58, kCy + 34, 16, 10);
    setColor(cr, hex(0xF08C7E, 0.55));
    cairo_fill(cr);
    // Brows.
    cairo_move_to(cr, kCx + side * 20, kCy - 26);
    cairo_curve_to(cr, kCx + side * 30, kCy - 34, kCx + side * 44, kCy - 34, kCx + side * 54, kCy - 26);
    setColor(cr, f.old ? hex(0xD8D8D8) : darker(f.hair, 0.2));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  if (f.freckles)
    for (int side : {-1, 1})
      for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, kCx + side * (50 + i * 9), kCy + 26 + (i % 2) * 7, 3, 0, 2 * M_PI);
        setColor(cr, hex(0xB5774A));
        cairo_fill(cr);
      }
  if (f.old)
    for (int side : {-1, 1}) {
      cairo_move_to(cr, kCx + side * 62, kCy - 4);
      cairo_line_to(cr, kCx + side * 74, kCy - 8);
      cairo_move_to(cr, kCx + side * 62, kCy + 8);
      cairo_line_to(cr, kCx + side * 74, kCy + 10);
      setColor(cr, darker(f.skin, 0.4));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  // Nose and smile.
  ellipse(cr, kCx, kCy + 26, 12, 9);
  setColor(cr, darker(f.skin, 0.15));
  cairo_fill(cr);
  // Comes after the nose, which the moustache slightly overlaps, and before the mouth, which would
  // vanish under a full beard.
  beard(cr, f);
  cairo_new_path(cr);
  // Growing angles pass through straight down here, so the arc is the lower lip, and closing it
  // draws the flat upper edge of an open smile.
  cairo_arc(cr, kCx, kCy + 48, 28, 0.15 * M_PI, 0.85 * M_PI);
  cairo_close_path(cr);
  fillOutlined(cr, hex(0x8A2D2D), ink, 5);
  if (f.glasses) {
    for (int side : {-1, 1}) {
      cairo_arc(cr, kCx + side * 36, kCy + 2, 26, 0, 2 * M_PI);
      setColor(cr, hex(0xFFFFFF, 0.15));
      cairo_fill_preserve(cr);
      setColor(cr, hex(0x3A2A1E));
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
    }
    // The lenses have radius 26 around 36, so their inner edges are 10 from the middle, where the
    // bridge starts and ends. It reuses the colour and line width left by the loop.
    cairo_move_to(cr, kCx - 10, kCy);
    cairo_line_to(cr, kCx + 10, kCy);
    cairo_stroke(cr);
  }
  hairFront(cr, f);
  hat(cr, f);
  if (f.flower) {
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * M_PI / 5;
      // Petal centres are about 19 pixels apart with a radius of 12, so they overlap in a closed
      // ring. The yellow middle follows to cover their inner ends.
      cairo_arc(cr, kCx + 82 + std::cos(a) * 16, kCy - 70 + std::sin(a) * 16, 12, 0, 2 * M_PI);
      fillOutlined(cr, hex(0xF7A1C4), darker(0xF7A1C4), 3);
    }
    cairo_arc(cr, kCx + 82, kCy - 70, 9, 0, 2 * M_PI);
    fillOutlined(cr, hex(0xFFD54A), darker(0xFFD54A), 3);
  }
  cairo_restore(cr);
  return img;
}

// Creates missing folders first and accepts existing ones. A failed write throws with the file's
// name, which ends the loop in writeStoryFaces and leaves the faces saved so far on disk.
void writePng(const std::filesystem::path& file, const Image& img) {
  std::filesystem::create_directories(file.parent_path());
  cairo_surface_flush(img.surface());
  if (cairo_surface_write_to_png(img.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// order must match the rows of looks in writeStoryFaces, and each name becomes part of a file
// name.
const std::vector<std::string>& storyFaceNames() {
  static const std::vector<std::string> names = {"bob",  "steve", "giana", "frank", "donald", "lotte", "quinn",
                                                 "timber", "james", "yuri", "billy", "jose", "giselle"};
  return names;
}

Atlas makeUiStory() {
  Atlas atlas("UI/Story", kStoryPixelsPerUnit);
  // The deepest curve of the box is the shadow's at the top, ending 12 + 40 = 52 pixels in, so it
  // stays within the 60 given here.
  atlas.add("story_box", storyBox(), {60, 60, 60, 60});
  atlas.add("story_nameplate", namePlate(), {30, 0, 30, 0});
  atlas.add("story_skip", skipButton(), {30, 0, 30, 0});
  atlas.add("story_next", nextArrow());
  return atlas;
}

void writeStoryFaces(const std::filesystem::path& root) {
  using H = Hair;
  using T = Hat;
  using B = Beard;
  const FaceLook looks[] = {
      // Bob: the farmer who greets the player, straw hat and a brown beard.
      {0x8CC56B, 0x4F7FBF, 0xF2C59A, 0x7A4A26, H::Short, T::Straw, 0xE9C15A, B::Full},
      // Steve: the young builder.
      {0xF0B552, 0xE07A2E, 0xE8B48A, 0x3B2A20, H::Short, T::HardHat, 0xFFC933, B::Stubble},
      // Giana: long red hair and a flower.
      {0xF3A0B5, 0x5BA66B, 0xF6D2B4, 0xC2502E, H::Long, T::None, 0, B::None, false, true, true, true},
      // Frank: the old neighbour with a flat cap and a grey moustache.
      {0xA7C4D9, 0x7A5C3E, 0xEDC19C, 0xBDBDBD, H::Bald, T::FlatCap, 0x6B5B4A, B::Mustache, false, false, false, false,
       false, true},
      // Donald: the baker.
      {0xF6D58A, 0xFFFFFF, 0xE0A27A, 0x5A3A22, H::Short, T::Chef, 0xFFFFFF, B::Mustache},
      // Lotte: blonde braids.
      {0xB7E0F2, 0xD6486B, 0xFBE0C8, 0xF0C65A, H::Braids, T::None, 0, B::None, false, true},
      // Quinn: the delivery rider in a cap.
      {0xC9B3E6, 0x3E8E7E, 0xC98E64, 0x2E2018, H::Short, T::Cap, 0x2F6DB5, B::None, false, true},
      // Timber: the carpenter, beanie and a big beard.
      {0x9CCF9C, 0xB83A32, 0xE6B08A, 0x8A4B22, H::Short, T::Beanie, 0x2E7D5B, B::Full},
      // James: glasses and a bow tie.
      {0xD8C4A4, 0x2F3E5A, 0xF4CFAE, 0x4A3424, H::Neat, T::None, 0, B::None, true, false, false, false, true},
      // Yuri: a black bob and glasses.
      {0x9FD3C7, 0xF2A541, 0xF8DCC2, 0x1E1A22, H::Bob, T::None, 0, B::None, true, false, true},
      // Billy: the neighbours' boy.
      {0xFFD27A, 0x4AA3DF, 0xF7CFA8, 0xB5652E, H::Messy, T::None, 0, B::None, false, true},
      // Jose: curls, moustache and a bandana.
      {0xF2B38C, 0xF1E3C6, 0xB87A52, 0x23180F, H::Curly, T::Bandana, 0xD23C3C, B::Mustache},
      // Giselle: the gardener in a sun hat.
      {0xCDE7A8, 0xB57BD6, 0xF9D9C0, 0x6E3B2A, H::Bun, T::SunHat, 0xF3E2B3, B::None, false, false, true, true},
  };
  const auto& names = storyFaceNames();
  // Pairs name and look by index, so index 3 writes Story/face_frank.png from the fourth row. The
  // names set the count: a name without a row would read past the end of looks, and an extra row
  // would never be drawn.
  for (size_t i = 0; i < names.size(); ++i) writePng(root / ("Story/face_" + names[i] + ".png"), face(looks[i]));
}

}  // namespace artgen
