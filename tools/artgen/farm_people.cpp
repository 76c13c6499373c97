// The quest-givers: six small standing figures of the farm's cast; and the villagers who stand
// by the buildings, drawn the same way at map size.
#include "farm_npcs.hpp"
#include "farm_recipes.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// Paints standing people in layers from a table of colours and switches. A drawing function starts
// from a default look, replaces or adjusts it according to the name it is given, and passes the
// result to one shared painter. That painter works from back to front with the feet at y 0 and the
// head at negative y, so the order of its blocks decides what covers what. The quest-givers and
// the villagers share this painter and differ in canvas, scale and shadow.
enum class Hair { Long, Short, Spiky, Bun, Pigtails, Bald };
enum class Hat { None, Straw, Cap, Bow, Flower };

// The first seven fields are filled by position in the braces below, so their order must not
// change. The rest have defaults, and assigning a braced list to an existing look puts them back
// to those defaults. That is why each branch sets its flags, accent and size after the assignment.
struct Look {
  Rgba skin, hair, top, bottom, shoes;
  Hair style;
  Hat hat;
  bool dress = false, overalls = false, beard = false, glasses = false, apron = false, freckles = false;
  Rgba accent = hex(0xFFFFFF);
  double size = 1;  // a child is smaller
};

// Arms, legs and overall straps go through here, so they share the same last argument to pole and
// differ only in ends, colour and width.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgba& col, double w) {
  pole(cr, {x0, y0}, {x1, y1}, col, w, 2 * 0.7);
}

// The shadow factor is separate from l.size because the shadow is laid before the scale is
// applied. A caller that shrinks the figure and wants a smaller shadow must pass the factor
// itself, as drawVillager does.
void figure(Canvas& c, const Look& l, double shadow = 1) {
  cairo_t* cr = c.cr();
  c.blobShadow(0, 0, 12 * shadow, 10 * shadow);
  cairo_save(cr);
  cairo_scale(cr, l.size, l.size);
  // The head spans y -71 to -45 and the body starts at -46, so the chin overlaps the collar by one
  // unit and no neck is needed. Face, hair and hats are placed relative to headY, but the body
  // uses plain numbers, so moving the head alone would open a gap.
  const double headY = -58, hr = 13;
  // Hair that falls behind the shoulders.
  if (l.style == Hair::Long) {
    // This is painted before the body and head, which then hide its middle and leave only the
    // edges showing. The front of the hair follows after the face.
    roundedRect(cr, -14, headY - 6, 28, 40, 10);
    inked(cr, l.hair, 0.7);
  }
  if (l.style == Hair::Pigtails)
    for (int side : {-1, 1}) {
      ellipse(cr, side * 15, headY + 6, 5, 9);
      inked(cr, l.hair, 0.7);
    }
  // Legs and shoes.
  for (int side : {-1, 1}) {
    // Bare legs show under a dress, so the bottom colour appears on a dressed figure only if
    // overalls are also set. The legs start at -22, above the hem at about -17, and the body
    // painted next hides their tops.
    limb(cr, side * 4.5, -22, side * 4.5, -3, l.dress ? l.skin : l.bottom, 6);
    ellipse(cr, side * 5, -2.4, 4.6, 2.6);
    inked(cr, l.shoes, 0.6);
  }
  // Body.
  if (l.dress) {
    cairo_move_to(cr, -9, -46);
    cairo_line_to(cr, 9, -46);
    cairo_line_to(cr, 14, -17);
    cairo_curve_to(cr, 6, -14, -6, -14, -14, -17);
    cairo_close_path(cr);
    inked(cr, l.top, 0.7);
  } else {
    // The shirt runs from -46 to -24 and the trousers from -27 to -19. The overlap of three units
    // keeps the waist closed.
    roundedRect(cr, -10, -46, 20, 22, 5);
    inked(cr, l.top, 0.7);
    roundedRect(cr, -9.5, -27, 19, 8, 3);
    inked(cr, l.bottom, 0.6);
  }
  // The bib takes the trouser colour and reaches down over them, so the two read as one garment.
  // The straps run outwards from the bib's top at -38 to the shoulders at -46.
  if (l.overalls) {
    roundedRect(cr, -7, -38, 14, 17, 2);
    inked(cr, l.bottom, 0.5);
    for (int side : {-1, 1}) limb(cr, side * 5, -38, side * 7, -46, l.bottom, 2);
    disc(cr, -5, -37, 1);
    disc(cr, 5, -37, 1);
    fill(cr, pal::gold);
  }
  // The apron comes after the overalls and would cover their bib. Its white is fixed and does not
  // come from the look.
  if (l.apron) {
    cairo_move_to(cr, -7, -38);
    cairo_line_to(cr, 7, -38);
    cairo_line_to(cr, 9, -19);
    cairo_line_to(cr, -9, -19);
    cairo_close_path(cr);
    inked(cr, hex(0xFFFFFF), 0.5);
  }
  // Arms and hands.
  for (int side : {-1, 1}) {
    // Arms follow the clothes so that sleeves and hands lie over a dress or apron. The hand is
    // centred just past the sleeve's end and hides it.
    limb(cr, side * 10, -43, side * 14, -28, l.top, 5);
    disc(cr, side * 14.4, -26.5, 3);
    inked(cr, l.skin, 0.5);
  }
  // Head and face.
  disc(cr, 0, headY, hr);
  inked(cr, l.skin, 0.8);
  for (int side : {-1, 1}) {
    ellipse(cr, side * 4.6, headY + 1, 1.6, 2.2);
    fill(cr, hex(0x2A1A14));
    // The glint is shifted by -0.5 for both eyes rather than mirrored, so the light seems to come
    // from one side.
    disc(cr, side * 4.6 - 0.5, headY, 0.6);
    fill(cr, kWhite);
    ellipse(cr, side * 8, headY + 5, 2.4, 1.4);
    fill(cr, hex(0xF27A7A, 0.5));
  }
  // Three dots per cheek sit at x 6.5, 7.7 and 8.9, and i % 2 drops the middle one by 0.8 so they
  // don't form a line. The comma keeps disc and fill together as the loop's single statement.
  if (l.freckles)
    for (int side : {-1, 1})
      for (int i = 0; i < 3; ++i)
        disc(cr, side * (6.5 + i * 1.2), headY + 3.5 + (i % 2) * 0.8, 0.35), fill(cr, hex(0xB06A40));
  // cairo_arc draws a line from any current point to its start, so the path is emptied first. With
  // y pointing down, the angles from 0.2 to 0.8 pi pass through the lowest point and give a smile.
  cairo_new_path(cr);
  cairo_arc(cr, 0, headY + 5, 3, 0.2 * M_PI, 0.8 * M_PI);
  stroke(cr, hex(0x7A3A2A), 0.9);
  if (l.glasses) {
    for (int side : {-1, 1}) {
      disc(cr, side * 4.6, headY + 1, 3);
      stroke(cr, hex(0x5A4A3A), 0.7);
    }
    // The rims have radius 3 around centres at 4.6, so their inner edges are at 1.6, exactly where
    // the bridge begins and ends.
    cairo_move_to(cr, -1.6, headY + 1);
    cairo_line_to(cr, 1.6, headY + 1);
    stroke(cr, hex(0x5A4A3A), 0.6);
  }
  if (l.beard) {
    // A round white beard under the cheeks and a moustache over the smile.
    cairo_move_to(cr, -11.5, headY + 1);
    // The outer curve sinks to headY + 14.5, past the chin at headY + 13, and the inner one
    // returns at about headY + 7.75, leaving the mouth free. The colour is l.hair, so even a bald
    // look needs a hair colour if it has a beard.
    cairo_curve_to(cr, -12, headY + 19, 12, headY + 19, 11.5, headY + 1);
    cairo_curve_to(cr, 9, headY + 10, -9, headY + 10, -11.5, headY + 1);
    cairo_close_path(cr);
    inked(cr, l.hair, 0.6);
    for (int side : {-1, 1}) {
      ellipse(cr, side * 2.6, headY + 5, 3, 1.5);
      inked(cr, l.hair, 0.4);
    }
  }
  // Hair over the forehead.
  switch (l.style) {
    case Hair::Long:
    case Hair::Pigtails:
    case Hair::Short:
      // Three styles share this fringe. Long hair and pigtails differ from short hair only by the
      // pieces painted behind the body earlier.
      cairo_move_to(cr, -hr - 0.5, headY + 1);
      cairo_curve_to(cr, -hr - 1, headY - hr - 3, hr + 1, headY - hr - 3, hr + 0.5, headY + 1);
      cairo_curve_to(cr, 8, headY - 7, 2, headY - 3, -2, headY - 7);
      cairo_curve_to(cr, -6, headY - 3, -10, headY - 6, -hr - 0.5, headY + 1);
      cairo_close_path(cr);
      inked(cr, l.hair, 0.7);
      break;
    case Hair::Spiky:
      cairo_move_to(cr, -hr, headY - 1);
      for (int i = 0; i <= 6; ++i) {
        // The angle runs from pi on the left over the top to 2 pi on the right, giving seven tips
        // at radius 18. Each is followed a half step later by a notch nearer the head. For i = 3
        // the tip is straight up at headY - 18.
        const double a = M_PI + i * M_PI / 6;
        cairo_line_to(cr, std::cos(a) * (hr + 5), headY + std::sin(a) * (hr + 5));
        cairo_line_to(cr, std::cos(a + M_PI / 12) * (hr - 1), headY - 4 + std::sin(a + M_PI / 12) * (hr - 4));
      }
      cairo_close_path(cr);
      inked(cr, l.hair, 0.7);
      break;
    case Hair::Bun:
      // The bun goes first so that the front hair overlaps its base.
      disc(cr, 0, headY - hr - 3, 6);
      inked(cr, l.hair, 0.7);
      cairo_move_to(cr, -hr - 0.5, headY);
      cairo_curve_to(cr, -hr - 1, headY - hr - 2, hr + 1, headY - hr - 2, hr + 0.5, headY);
      cairo_curve_to(cr, 6, headY - 8, -6, headY - 8, -hr - 0.5, headY);
      cairo_close_path(cr);
      inked(cr, l.hair, 0.7);
      break;
    case Hair::Bald: break;
  }
  switch (l.hat) {
    case Hat::Straw:
      // The brim, crown and band must keep this order, as each covers part of the one before. Only
      // the band takes the accent.
      ellipse(cr, 0, headY - 8, 20, 5);
      inked(cr, pal::thatch, 0.7);
      cairo_move_to(cr, -10, headY - 9);
      cairo_curve_to(cr, -10, headY - 22, 10, headY - 22, 10, headY - 9);
      cairo_close_path(cr);
      inked(cr, hex(0xEEC86A), 0.7);
      cairo_rectangle(cr, -10, headY - 12, 20, 3);
      fill(cr, l.accent);
      break;
    case Hat::Cap:
      cairo_move_to(cr, -hr, headY - 5);
      cairo_curve_to(cr, -hr, headY - hr - 6, hr, headY - hr - 6, hr, headY - 5);
      cairo_close_path(cr);
      inked(cr, l.accent, 0.7);
      // The peak is centred at x -12 instead of 0, so the cap points to the left.
      ellipse(cr, -hr + 1, headY - 5, 9, 2.6);
      inked(cr, darker(l.accent, 0.15), 0.6);
      break;
    case Hat::Bow:
      for (int side : {-1, 1}) {
        // Both triangles meet at x 6, headY - 12, and the knot drawn afterwards hides the joint.
        cairo_move_to(cr, 6, headY - hr + 1);
        cairo_line_to(cr, 6 + side * 7, headY - hr - 4);
        cairo_line_to(cr, 6 + side * 7, headY - hr + 6);
        cairo_close_path(cr);
        inked(cr, l.accent, 0.5);
      }
      disc(cr, 6, headY - hr + 1, 2);
      inked(cr, l.accent, 0.5);
      break;
    case Hat::Flower:
      // 1.257 is about a fifth of a full turn, so five petals close the ring.
      for (int i = 0; i < 5; ++i) disc(cr, -8 + std::cos(i * 1.257) * 2.6, headY - 9 + std::sin(i * 1.257) * 2.6, 2);
      inked(cr, l.accent, 0.4);
      disc(cr, -8, headY - 9, 1.3);
      fill(cr, pal::gold);
      break;
    case Hat::None: break;
  }
  cairo_restore(cr);
}

}  // namespace

Canvas::Result drawNpc(const std::string& name) {
  Canvas c(34, 34, 100, 8, hashName(name));
  const Rgba skin = hex(0xF8D2B0), shoes = hex(0x6A4A32);
  Look l{skin, hex(0xC8602E), hex(0x5CA85A), hex(0x4A6EA8), shoes, Hair::Long, Hat::Flower};
  // The starting look already has this figure's colours, hair and flower, so the branch only adds
  // to it. The other branches replace it whole.
  if (name == "npc_rose") {
    l.dress = true, l.apron = true, l.accent = hex(0xFF6A8A);
  } else if (name == "npc_otto") {
    l = {hex(0xF0C09A), hex(0xF2F2F2), hex(0xD0443A), hex(0x3F6FB8), shoes, Hair::Bald, Hat::Straw};
    l.overalls = true, l.beard = true, l.accent = hex(0xD0443A);
  } else if (name == "npc_quinn") {
    l = {skin, hex(0x7A4A2A), hex(0xF08A3A), hex(0x3A5A8A), hex(0x5A3A22), Hair::Short, Hat::Cap};
    l.accent = hex(0x3E8E5A);
  } else if (name == "npc_mabel") {
    l = {hex(0xF6D6C0), hex(0xC8C8D0), hex(0x8A5AB0), hex(0x6A4A8A), shoes, Hair::Bun, Hat::None};
    l.dress = true, l.glasses = true;
  } else if (name == "npc_tam") {
    l = {hex(0xE8B890), hex(0x3A2A22), hex(0xF4C542), hex(0x4A7AC8), hex(0xD0443A), Hair::Spiky, Hat::None};
    l.overalls = true, l.freckles = true, l.size = 0.86;
  } else if (name == "npc_lulu") {
    l = {skin, hex(0xF08AB8), hex(0xFF9AC0), hex(0xFFFFFF), hex(0xD04A7A), Hair::Pigtails, Hat::Bow};
    l.dress = true, l.accent = hex(0xFF5A8A), l.size = 0.9;
  } else {
    // A name that matches nothing still gets a plain figure rather than the first look.
    l = {skin, hex(0x5A3A22), hex(0x6AA8D8), hex(0x4A4A5A), shoes, Hair::Short, Hat::None};
  }
  // Scaling after the branches keeps their relative sizes: 0.86 becomes about 0.963 and 0.9
  // becomes 1.008.
  l.size *= 1.12;
  figure(c, l);
  return c.finish();
}

Canvas::Result drawVillager(const std::string& name) {
  const Rgba skin = hex(0xF8D2B0), tan = hex(0xE8B890), shoes = hex(0x6A4A32);
  // This look also serves names that match no branch below, since the chain has no final else.
  Look l{skin, hex(0x5A3A22), hex(0x6AA8D8), hex(0x4A4A5A), shoes, Hair::Short, Hat::None};
  if (name == "bob") {
    l = {skin, hex(0x8A5A32), hex(0xD0443A), hex(0x3F6FB8), shoes, Hair::Short, Hat::Straw};
    l.overalls = true, l.accent = hex(0xD0443A);
  } else if (name == "steve") {
    l = {tan, hex(0x3A2A22), hex(0x5CA85A), hex(0x8A6A4A), shoes, Hair::Short, Hat::Cap};
    l.accent = hex(0xF4C542);
  } else if (name == "giana") {
    l = {skin, hex(0x3A2A22), hex(0xF6B4C0), hex(0xFFFFFF), hex(0xB23A32), Hair::Bun, Hat::None};
    l.dress = true, l.apron = true;
  } else if (name == "frank") {
    l = {hex(0xF0C09A), hex(0xF2F2F2), hex(0x6AA8D8), hex(0x3A5A8A), shoes, Hair::Bald, Hat::None};
    l.overalls = true, l.beard = true;
  } else if (name == "donald") {
    l = {tan, hex(0x2A2A2A), hex(0x6A6A7A), hex(0x4A3A2A), hex(0x3A2A1A), Hair::Spiky, Hat::None};
    l.apron = true, l.glasses = true;
  } else if (name == "lotte") {
    l = {skin, hex(0xE8B04A), hex(0xC9B4E8), hex(0xFFFFFF), hex(0x8A5AB0), Hair::Pigtails, Hat::Flower};
    l.dress = true, l.accent = hex(0xFF6A8A);
  } else if (name == "quinn") {
    // These values equal those of npc_quinn in drawNpc, so change both together to keep the two
    // figures alike.
    l = {skin, hex(0x7A4A2A), hex(0xF08A3A), hex(0x3A5A8A), hex(0x5A3A22), Hair::Short, Hat::Cap};
    l.accent = hex(0x3E8E5A);
  } else if (name == "timber") {
    l = {tan, hex(0xA8582A), hex(0xB23A32), hex(0x6A4A2A), shoes, Hair::Short, Hat::Cap};
    l.overalls = true, l.beard = true, l.accent = hex(0x3E8E5A);
  } else if (name == "james") {
    l = {skin, hex(0x2A1A14), hex(0xFFFFFF), hex(0x2A2A3A), hex(0x2A2A2A), Hair::Short, Hat::None};
    l.apron = true;
  } else if (name == "yuri") {
    l = {hex(0xF6D6C0), hex(0x1A1A22), hex(0x2E9C98), hex(0x2A4A5A), shoes, Hair::Long, Hat::None};
    l.dress = true, l.glasses = true;
  } else if (name == "billy") {
    l = {tan, hex(0xC8602E), hex(0xF4C542), hex(0x4A7AC8), hex(0xD0443A), Hair::Spiky, Hat::None};
    l.overalls = true, l.freckles = true, l.size = 0.84;
  }
  // The product is also passed as the shadow factor, because figure does not scale the shadow with
  // the body.
  l.size *= kVillagerSize;
  Canvas c(18, 18, 50, 6, hashName(name));
  figure(c, l, l.size);
  return c.finish();
}

}  // namespace artgen::farm
