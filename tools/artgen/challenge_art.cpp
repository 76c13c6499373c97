// UI/Challenge: the weekly challenge screen and its popups. Card rows in four group colours with
// their title plates, the five game badges, the lock row, the menu icons, the closed-round panel,
// the lost-deal title, the help pages and the join button's glow.
#include <cmath>
#include <string>

#include "families.hpp"

namespace artgen {

namespace {

// Paints the sprites of the weekly challenge screen and gathers them in one atlas. Each painter
// makes its own image, draws in that image's pixels and returns it, so the painters share no state
// and can run in any order. Inside a painter the order does matter, because later shapes cover
// earlier ones. The atlas builder at the end names the sprites and gives the stretchable ones
// their nine-slice borders, which have to enclose the corners drawn here. The help pages reuse the
// badges, rows and padlock by pasting them in at a smaller size.
constexpr double kPixelsPerUnit = 2.0;
constexpr double kPi = 3.14159265358979;

// Consumes the path, so the next shape can begin with a plain move without joining on to this one.
void stroke(cairo_t* cr, const Rgba& c, double width) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}
// The stroke is centred on the edge and painted second, so half its width covers the fill: a width
// of 10 hides the outer 5.
void fillStroke(cairo_t* cr, const Rgba& fill, const Rgba& line, double width) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  stroke(cr, line, width);
}

// Plain hex numbers, turned into colours where they are used. Rows shade from light to dark and
// title plates from dark to edge, so a plate stands out on a row of the same group.
struct Tone {
  unsigned light, dark, edge;
};
// Groups 1 to 3 and the extra game: green, blue, violet, gold.
const Tone kTones[4] = {{0xCFF3C0, 0x8ED27A, 0x3F8A2E}, {0xC8E4FF, 0x82B8F0, 0x2E64A8},
                        {0xE6D2FF, 0xB28EEA, 0x6038A0}, {0xFFEDB0, 0xF5C64E, 0xA8741A}};

// A card row's background: a rounded plate with a lighter band on top.
Image rowBg(const Tone& t) {
  Image img(240, 200);
  cairo_t* cr = img.cr();
  roundedRect(cr, 6, 6, 228, 188, 34);
  setVerticalGradient(cr, 6, 194, hex(t.light), hex(t.dark));
  cairo_fill_preserve(cr);
  stroke(cr, hex(t.edge), 6);
  // The band ends at y = 56, inside the 60 border given to the row's slices, so it keeps its
  // height when the row is stretched.
  roundedRect(cr, 18, 16, 204, 40, 20);
  setColor(cr, hex(0xFFFFFF, 0.35));
  cairo_fill(cr);
  return img;
}

Image titlePlate(const Tone& t) {
  Image img(200, 80);
  cairo_t* cr = img.cr();
  // A radius of half the height makes the ends full half circles.
  roundedRect(cr, 4, 4, 192, 72, 36);
  setVerticalGradient(cr, 4, 76, hex(t.dark), hex(t.edge));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0xFFFFFF, 0.8), 4);
  return img;
}

// A game badge: a round medal with the game's own picture.
Image gameIcon(int game) {
  Image img(200, 200);
  cairo_t* cr = img.cr();
  // Indexed by game before the switch, so game must be 0 to 4 even though the switch has a
  // default.
  const Rgba rims[5] = {hex(0x2F9E5A), hex(0x3472C8), hex(0xD99A20), hex(0xC0404A), hex(0x8A5AD0)};
  circle(cr, 100, 100, 92);
  fillStroke(cr, hex(0xFFFFFF), rims[game], 10);
  // Draws a 52 by 72 card about its own centre, so the angle tilts it in place.
  auto card = [&](double x, double y, double angle, const Rgba& c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    roundedRect(cr, -26, -36, 52, 72, 8);
    fillStroke(cr, hex(0xFFFDF6), c, 4);
    cairo_restore(cr);
  };
  switch (game) {
    case 0:  // three cascading cards
      // Centres run (70, 80), (100, 100), (130, 120), and each card covers part of the one before.
      for (int i = 0; i < 3; ++i) card(70 + i * 30, 80 + i * 20, 0, rims[0]);
      break;
    case 1:  // a spider's legs over a card
      card(100, 100, 0, rims[1]);
      circle(cr, 100, 100, 18);
      setColor(cr, hex(0x20243A));
      cairo_fill(cr);
      for (int i = 0; i < 8; ++i) {
        // The first four legs fan out on the right from -0.8 to 0.7 radians. The other four are
        // their mirror images, pi minus the same angles. All start at the centre, where the body
        // has the same colour and hides the joins.
        const double a = (i < 4 ? -0.8 + i * 0.5 : kPi + 0.8 - (i - 4) * 0.5);
        cairo_move_to(cr, 100, 100);
        cairo_line_to(cr, 100 + std::cos(a) * 48, 100 + std::sin(a) * 40);
        stroke(cr, hex(0x20243A), 5);
      }
      break;
    case 2:  // a pyramid of cards
      // Row r holds r + 1 cards centred on x = 100, so the last row has them at 62, 100 and 138.
      // Rows are 40 apart and cards 72 tall, so each row overlaps the one above.
      for (int row = 0; row < 3; ++row)
        for (int i = 0; i <= row; ++i) card(100 + (i - row / 2.0) * 38, 52 + row * 40, 0, rims[2]);
      break;
    case 3:  // four cells
      for (int i = 0; i < 4; ++i) {
        // The remainder gives the column and the quotient the row. The cells are 54 wide at steps
        // of 62, which leaves gaps of 8.
        roundedRect(cr, 42 + (i % 2) * 62, 42 + (i / 2) * 62, 54, 54, 10);
        fillStroke(cr, i == 1 ? rims[3].withAlpha(0.8) : hex(0xFDF0F0), rims[3], 4);
      }
      break;
    default:  // a question mark over fanned cards
      card(78, 104, -0.3, rims[4]);
      card(122, 104, 0.3, rims[4]);
      drawText(cr, Font::SansBold, "?", 100, 100, 64, rims[4]);
      break;
  }
  return img;
}

// The same plate outline as rowBg, so both can share one set of slice borders.
Image lockBg() {
  Image img(240, 200);
  cairo_t* cr = img.cr();
  roundedRect(cr, 6, 6, 228, 188, 34);
  setVerticalGradient(cr, 6, 194, hex(0xE4E6EC), hex(0xB8BDC8));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x6A7080), 6);
  return img;
}

// The padlock, closed or opened.
Image padlock(bool open) {
  Image img(160, 180);
  cairo_t* cr = img.cr();
  cairo_new_path(cr);
  if (open) cairo_arc(cr, 110, 70, 36, kPi, 2 * kPi);
  else cairo_arc(cr, 80, 70, 36, kPi, 2 * kPi);
  cairo_line_to(cr, open ? 146 : 116, open ? 60 : 90);
  stroke(cr, hex(0x8A8F9C), 14);
  // On the closed lock the arc begins at (44, 70) and its line runs down only the right side, so
  // the left leg is a separate stroke.
  cairo_move_to(cr, 44, 70);
  cairo_line_to(cr, 44, 90);
  stroke(cr, hex(0x8A8F9C), 14);
  // The body starts at y = 84 and is painted after the shackle, so it hides the legs' lower ends
  // at 90.
  roundedRect(cr, 24, 84, 112, 86, 16);
  setVerticalGradient(cr, 84, 170, hex(0xFFD24A), hex(0xE09A10));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x8A5A08), 5);
  circle(cr, 80, 120, 12);
  setColor(cr, hex(0x6A4204));
  cairo_fill(cr);
  cairo_move_to(cr, 80, 124);
  cairo_line_to(cr, 80, 148);
  stroke(cr, hex(0x6A4204), 8);
  return img;
}

Image menuIcon(int kind) {
  Image img(140, 140);
  cairo_t* cr = img.cr();
  circle(cr, 70, 70, 62);
  fillStroke(cr, hex(0xFFFFFF), hex(0x5A6BC8), 6);
  const Rgba ink = hex(0x3A4AA0);
  switch (kind) {
    case 0:  // statistics: bars
      for (int i = 0; i < 3; ++i) {
        // Top and height grow together, so the bars share a baseline: 76 + 26 and 44 + 58 both
        // give 102.
        roundedRect(cr, 36 + i * 26, 92 - (i + 1) * 16, 18, (i + 1) * 16 + 10, 4);
        setColor(cr, ink);
        cairo_fill(cr);
      }
      break;
    case 1:  // ranking: a cup
      cairo_move_to(cr, 44, 40);
      cairo_line_to(cr, 96, 40);
      cairo_curve_to(cr, 96, 80, 80, 88, 70, 88);
      cairo_curve_to(cr, 60, 88, 44, 80, 44, 40);
      setColor(cr, hex(0xF2B522));
      cairo_fill(cr);
      // The foot keeps the cup's gold, because filling clears the path but not the colour.
      roundedRect(cr, 54, 94, 32, 12, 4);
      cairo_fill(cr);
      break;
    case 2:  // shop: a bag
      roundedRect(cr, 40, 54, 60, 52, 10);
      setColor(cr, hex(0xE05A6A));
      cairo_fill(cr);
      // Centred on the bag's top edge, so the half circle rises above it as a handle.
      cairo_arc(cr, 70, 54, 16, kPi, 2 * kPi);
      stroke(cr, ink, 6);
      break;
    case 3:  // return: an arrow
      cairo_move_to(cr, 96, 70);
      cairo_line_to(cr, 46, 70);
      stroke(cr, ink, 12);
      // The head spans x = 34 to 60 and covers the shaft's end at 46.
      cairo_move_to(cr, 34, 70);
      cairo_line_to(cr, 60, 46);
      cairo_line_to(cr, 60, 94);
      cairo_close_path(cr);
      setColor(cr, ink);
      cairo_fill(cr);
      break;
    default:  // settings: a gear
      for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 70, 70);
        cairo_rotate(cr, i * kPi / 4);
        // Teeth reach from 40 in to 20 from the centre, so the hub of radius 26 covers their inner
        // ends and joins them up.
        cairo_rectangle(cr, -8, -40, 16, 20);
        setColor(cr, ink);
        cairo_fill(cr);
        cairo_restore(cr);
      }
      circle(cr, 70, 70, 26);
      setColor(cr, ink);
      cairo_fill(cr);
      // The hole is white paint matching the badge, not a transparent cut.
      circle(cr, 70, 70, 10);
      setColor(cr, hex(0xFFFFFF));
      cairo_fill(cr);
      break;
  }
  return img;
}

// The screen's own backdrop: a soft sky over a field.
Image screenBg() {
  Image img(360, 640);
  cairo_t* cr = img.cr();
  cairo_rectangle(cr, 0, 0, 360, 640);
  setVerticalGradient(cr, 0, 640, hex(0x6FB8F0), hex(0xCFEFFF));
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    circle(cr, 30 + i * 70, 40 + (i % 2) * 30, 10);
    setColor(cr, hex(0xFFFFFF, 0.35));
    cairo_fill(cr);
  }
  return img;
}

Image bar(unsigned top, unsigned bottom) {
  Image img(120, 120);
  cairo_t* cr = img.cr();
  // The corners end 32 from the image's edge, within the 40 borders used for all three bars, so
  // stretching leaves them round.
  roundedRect(cr, 4, 4, 112, 112, 28);
  setVerticalGradient(cr, 4, 116, hex(top), hex(bottom));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0xFFFFFF, 0.7), 4);
  return img;
}

// The closed round's panel: a clock face on a board.
Image closedPanel() {
  Image img(520, 420);
  cairo_t* cr = img.cr();
  roundedRect(cr, 8, 8, 504, 404, 48);
  setVerticalGradient(cr, 8, 412, hex(0xFFF6DE), hex(0xF2DDAE));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0xB0803A), 8);
  circle(cr, 260, 150, 90);
  fillStroke(cr, hex(0xFFFFFF), hex(0x5A6BC8), 10);
  for (int i = 0; i < 12; ++i) {
    // One mark every 30 degrees, from radius 72 to 82, just clear of the rim, whose inner edge is
    // at 85.
    const double a = i * kPi / 6;
    cairo_move_to(cr, 260 + std::cos(a) * 72, 150 + std::sin(a) * 72);
    cairo_line_to(cr, 260 + std::cos(a) * 82, 150 + std::sin(a) * 82);
    stroke(cr, hex(0x3A4AA0), 5);
  }
  cairo_move_to(cr, 260, 150);
  cairo_line_to(cr, 260, 96);
  stroke(cr, hex(0x3A4AA0), 9);
  cairo_move_to(cr, 260, 150);
  cairo_line_to(cr, 300, 170);
  stroke(cr, hex(0xE04A44), 7);
  return img;
}

Image failTitle() {
  Image img(520, 180);
  cairo_t* cr = img.cr();
  cairo_move_to(cr, 20, 60);
  cairo_line_to(cr, 500, 60);
  cairo_line_to(cr, 470, 110);
  // The middle point lies 30 inside the corners, which notches the ribbon's end. The left side
  // does the same at x = 50.
  cairo_line_to(cr, 500, 160);
  cairo_line_to(cr, 20, 160);
  cairo_line_to(cr, 50, 110);
  cairo_close_path(cr);
  fillStroke(cr, hex(0x7A8598), hex(0x3E4656), 6);
  for (int i = 0; i < 3; ++i) {
    // The discs reach down to y = 66 and so overlap the ribbon's top edge at 60.
    circle(cr, 180 + i * 80, 40, 26);
    fillStroke(cr, hex(0xC8CDD8), hex(0x5E6678), 4);
  }
  return img;
}

// A page of the introduction: what is played, collected and won.
Image helpPage(int page) {
  Image img(460, 300);
  cairo_t* cr = img.cr();
  roundedRect(cr, 6, 6, 448, 288, 30);
  setVerticalGradient(cr, 6, 294, hex(0xFFFFFF), hex(0xE8F2FF));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x7A9AD0), 5);
  // Puts the part's centre at (x, y) after scaling. The part is a temporary, so it must be painted
  // before the call returns, and the restore then brings back the previous source.
  auto paste = [&](Image&& part, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, part.surface(), -part.width() / 2.0, -part.height() / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
  };
  if (page == 0) {
    // Badges of 200 shrink to 100 and stand 106 apart, which leaves gaps of 6.
    for (int g = 0; g < 4; ++g) paste(gameIcon(g), 70 + g * 106, 150, 0.5);
  } else if (page == 1) {
    paste(rowBg(kTones[0]), 130, 150, 0.8);
    paste(rowBg(kTones[1]), 230, 150, 0.8);
    paste(padlock(false), 360, 150, 0.8);
  } else {
    for (int i = 0; i < 3; ++i) {
      // Heights fall from 150 to 100 to 50 while every step ends at y = 210, so the tallest stands
      // at the left.
      roundedRect(cr, 110 + i * 90, 210 - (3 - i) * 50, 70, (3 - i) * 50, 8);
      setColor(cr, i == 0 ? hex(0xF2B522) : i == 1 ? hex(0xC8CDD8) : hex(0xD08A4A));
      cairo_fill(cr);
    }
  }
  return img;
}

Image glow() {
  Image img(200, 120);
  cairo_t* cr = img.cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(100, 60, 4, 100, 60, 96);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.5, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.2, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  // Releases only this function's reference; the context holds its own for as long as the pattern
  // is its source.
  cairo_pattern_destroy(p);
  return img;
}

Image button(unsigned top, unsigned bottom, unsigned edge) {
  Image img(120, 100);
  cairo_t* cr = img.cr();
  // The plate ends at y = 92 in an image 100 tall, so the button sits slightly above the sprite's
  // middle.
  roundedRect(cr, 4, 4, 112, 88, 30);
  setVerticalGradient(cr, 4, 92, hex(top), hex(bottom));
  cairo_fill_preserve(cr);
  stroke(cr, hex(edge), 5);
  return img;
}

}  // namespace

Atlas makeUiChallenge() {
  Atlas atlas("UI/Challenge", kPixelsPerUnit);
  // The plate's corners end 40 from the image's edge, so borders of 60 contain them.
  const NineSlice row{60, 60, 60, 60};
  for (int i = 0; i < 4; ++i) {
    // Sprite names count from 01 while the tones count from 0.
    const std::string n = "0" + std::to_string(i + 1);
    atlas.add("challenge_bg_" + n, rowBg(kTones[i]), row);
    atlas.add("challenge_bg_title_" + n, titlePlate(kTones[i]), {36, 0, 36, 0});
  }
  // The order must match the cases in gameIcon, as the position in this list is the number passed
  // to it. The menu names below pair with menuIcon in the same way.
  static const char* kGames[] = {"klondike", "spider", "pyramid", "freecell", "random"};
  for (int g = 0; g < 5; ++g) atlas.add(std::string("challenge_icon_") + kGames[g], gameIcon(g));
  atlas.add("challenge_lock_bg", lockBg(), row);
  atlas.add("challenge_lock", padlock(false));
  atlas.add("challenge_lock_open", padlock(true));
  static const char* kMenu[] = {"statistics", "ranking", "shop", "return", "config"};
  for (int m = 0; m < 5; ++m) atlas.add(std::string("challenge_menu_") + kMenu[m], menuIcon(m));
  atlas.add("challenge_screen_bg", screenBg(), {4, 4, 4, 4});
  atlas.add("challenge_top_bar", bar(0x4A5BC0, 0x2E3A8A), {40, 40, 40, 40});
  atlas.add("challenge_bot_bar", bar(0xFFFFFF, 0xDCE4F6), {40, 40, 40, 40});
  atlas.add("challenge_counter", bar(0x1E2660, 0x2A3478), {40, 40, 40, 40});
  atlas.add("challenge_closed", closedPanel(), {60, 60, 60, 60});
  atlas.add("challenge_fail_title", failTitle());
  for (int p = 0; p < 3; ++p) atlas.add("challenge_help_" + std::to_string(p + 1), helpPage(p));
  atlas.add("fx_available", glow());
  atlas.add("challenge_btn", button(0x7CD46A, 0x3FA02E, 0x25661A), {40, 40, 40, 40});
  atlas.add("challenge_btn_price", button(0xFFD86A, 0xE8A020, 0x8A5A08), {40, 40, 40, 40});
  // The result and shop sprites go into this same atlas, so their names must not clash with those
  // above.
  addChallengeResultArt(atlas);
  addChallengeShopArt(atlas);
  return atlas;
}

}  // namespace artgen
