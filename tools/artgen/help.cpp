// The pages of the in-game rules help: a felt panel per page with a few small cards and an arrow
// showing the move the page's text describes.
#include "families.hpp"
#include "suits.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace artgen {

namespace {

// The page tables fill these fields by position, so their order matters. An empty rank on an
// upturned card drops the corner index and gives a larger pip; a card that is face down ignores
// both rank and suit.
struct MiniCard {
  double x, y;  // centre, in page pixels
  const char* rank;
  Suit suit;
  bool up = true;
};
// A page table may stop early and leave the rest at the defaults. The page with four kings lists
// only cards, so its arrow runs from 0,0 to 0,0 and is not drawn.
struct Page {
  std::vector<MiniCard> cards;
  double fromX = 0, fromY = 0, toX = 0, toY = 0;  // the arrow; none when from equals to
  bool star = false;                              // the combo pages
};

constexpr int kW = 440, kH = 400;
constexpr double kCardW = 70, kCardH = 96;

void card(cairo_t* cr, const MiniCard& c) {
  // Cards are placed by their centre: one at 150,130 has its top left corner at 115,82.
  const double x = c.x - kCardW / 2, y = c.y - kCardH / 2;
  // A soft drop shadow, then the card with a fine edge, as the table's own cards.
  roundedRect(cr, x + 1.5, y + 3, kCardW, kCardH, 8);
  setColor(cr, hex(0x000000, 0.22));
  cairo_fill(cr);
  roundedRect(cr, x, y, kCardW, kCardH, 8);
  if (c.up)
    setVerticalGradient(cr, y, y + kCardH, hex(0xFFFEFA), hex(0xF3EEE2));
  else
    setVerticalGradient(cr, y, y + kCardH, hex(0x4A70BA), hex(0x2F4F92));
  cairo_fill_preserve(cr);
  setColor(cr, c.up ? hex(0xB9B2A2) : hex(0x1E3466));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The back gets an inner frame and a clover whatever suit the table names, then returns before
  // any face is drawn.
  if (!c.up) {
    roundedRect(cr, x + 6, y + 6, kCardW - 12, kCardH - 12, 5);
    setColor(cr, hex(0xFFFFFF, 0.45));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    fillSuit(cr, Suit::Clover, c.x, c.y, 22, hex(0xFFFFFF, 0.35));
    return;
  }
  const Rgba ink = isRed(c.suit) ? hex(0xC8323A) : hex(0x1F2633);
  // A std::string makes the tests for an empty rank and for the two-character "10" simple. The
  // "10" alone passes 0.8 instead of 1.0 to drawText.
  const std::string rank = c.rank;
  if (!rank.empty()) {
    // The corner index: the rank over a small pip, as on the card faces.
    drawText(cr, Font::SansCondensedBold, rank, x + 14, y + 15, 15, ink, rank.size() > 1 ? 0.8 : 1.0);
    fillSuit(cr, c.suit, x + 14, y + 33, 11, ink);
  }
  // With a rank, the pip shrinks from 40 to 32 and moves 5 to the right, to leave room for the
  // corner index.
  fillSuit(cr, c.suit, c.x + (rank.empty() ? 0 : 5), c.y + 10, rank.empty() ? 40 : 32, ink);
}

void arrow(cairo_t* cr, const Page& p) {
  if (p.fromX == p.toX && p.fromY == p.toY) return;
  // The angle of the move turns the head with the shaft. For an arrow from 180,320 to 260,320 it
  // is 0, so the shaft ends at x 246 and the back corners of the head lie near x 237.
  const double a = std::atan2(p.toY - p.fromY, p.toX - p.fromX);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 8);
  setColor(cr, hex(0xFFD23C));
  cairo_move_to(cr, p.fromX, p.fromY);
  // The shaft stops 14 short of the tip. Its round cap adds 4 more, which still lies under the
  // head; drawn right to the tip, it would blunt the point.
  cairo_line_to(cr, p.toX - 14 * std::cos(a), p.toY - 14 * std::sin(a));
  cairo_stroke(cr);
  cairo_move_to(cr, p.toX, p.toY);
  cairo_line_to(cr, p.toX - 26 * std::cos(a - 0.5), p.toY - 26 * std::sin(a - 0.5));
  cairo_line_to(cr, p.toX - 26 * std::cos(a + 0.5), p.toY - 26 * std::sin(a + 0.5));
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Drawn at the phone's scale (a help page fills 440 units, about 740 pixels), so nothing is
// magnified on screen.
constexpr double kPageScale = 1.7;

Image page(const Page& p) {
  // The image is 748 by 680 pixels: 440 and 400 page units times 1.7.
  Image img(int(kW * kPageScale), int(kH * kPageScale));
  cairo_t* cr = img.cr();
  // The scale must be set before anything is drawn, since all the coordinates below and in the
  // tables are page units.
  cairo_scale(cr, kPageScale, kPageScale);
  roundedRect(cr, 2, 2, kW - 4, kH - 4, 18);
  setVerticalGradient(cr, 2, kH - 2, hex(0x3C8A5A), hex(0x24623E));
  cairo_fill(cr);
  // Cards are painted in table order, so a later one covers an earlier one. In Spider's first page
  // the 8 lies 40 below the 9 and leaves only the top strip of the 9 showing. The arrow comes last
  // so that no card hides it.
  for (const MiniCard& c : p.cards) card(cr, c);
  arrow(cr, p);
  if (p.star) drawText(cr, Font::SansBold, "COMBO", kW / 2.0, 60, 30, hex(0xFFD23C));
  return img;
}

using S = Suit;

// Per game: the rules pages in order, then the combo page, then the magic page.
std::vector<Page> klondike() {
  return {
      {{{150, 130, "8", S::Spade}, {290, 260, "7", S::Heart}}, 290, 210, 160, 170},
      {{{110, 110, "", S::Heart, false}, {320, 260, "A", S::Heart}}, 300, 220, 120, 130},
      {{{350, 110, "", S::Clover, false}, {230, 110, "5", S::Diamond}}, 330, 120, 250, 120},
      {{{120, 120, "K", S::Spade}, {300, 280, "", S::Spade, false}}, 130, 170, 300, 240},
      {{{80, 200, "K", S::Heart}, {170, 200, "K", S::Spade}, {260, 200, "K", S::Diamond}, {350, 200, "K", S::Clover}}},
      {{{140, 230, "9", S::Clover}, {300, 230, "8", S::Heart}}, 180, 320, 260, 320, true},
      {{{120, 220, "", S::Spade, false}, {220, 220, "", S::Heart, false}, {320, 220, "", S::Clover, false}}, 120, 330, 320, 330},
  };
}
// The order of the entries sets the picture numbers, so inserting a page renumbers those after it.
// On the first page the arrow starts beside the 8 and ends just left of the 10, moving the 9 and 8
// together.
std::vector<Page> spider() {
  return {
      {{{150, 120, "9", S::Spade}, {150, 160, "8", S::Spade}, {300, 260, "10", S::Spade}}, 190, 200, 258, 232},
      {{{220, 120, "K", S::Spade}, {220, 170, "Q", S::Spade}, {220, 220, "J", S::Spade}}, 220, 280, 220, 370},
      {{{340, 300, "", S::Spade, false}, {120, 120, "5", S::Spade}, {220, 120, "7", S::Heart}}, 320, 260, 170, 160},
      {{{110, 130, "6", S::Heart}, {320, 160, "", S::Spade, false}}, 140, 190, 310, 200},
      {{{140, 230, "4", S::Spade}, {300, 230, "3", S::Spade}}, 180, 320, 260, 320, true},
      {{{130, 200, "Q", S::Heart}, {320, 200, "K", S::Heart}}, 160, 140, 300, 140},
  };
}
// Pairs to be removed add up to 13, with the queen as 12 and the ace as 1: 6 and 7, queen and ace,
// 9 and 4. The king counts 13 and goes alone, hence its single card and downward arrow.
std::vector<Page> pyramid() {
  return {
      {{{220, 110, "5", S::Clover}, {180, 170, "8", S::Heart}, {260, 170, "3", S::Spade}}, 330, 300, 270, 210},
      {{{150, 200, "6", S::Diamond}, {290, 200, "7", S::Spade}}, 180, 300, 260, 300},
      {{{220, 200, "K", S::Heart}}, 220, 270, 220, 370},
      {{{340, 280, "", S::Clover, false}, {220, 280, "Q", S::Clover}, {220, 120, "A", S::Diamond}}, 220, 220, 220, 170},
      {{{220, 200, "", S::Heart}}},
      {{{140, 230, "9", S::Clover}, {300, 230, "4", S::Heart}}, 180, 320, 260, 320, true},
      {{{220, 200, "J", S::Spade}}, 220, 270, 220, 370},
  };
}
// The fourth page shows two upturned cards without a rank, which come out as a large spade each,
// above the 7 that moves onto the 8.
std::vector<Page> freecell() {
  return {
      {{{90, 90, "5", S::Spade}, {300, 260, "9", S::Heart}}, 290, 210, 110, 130},
      {{{150, 130, "10", S::Clover}, {290, 260, "9", S::Diamond}}, 290, 210, 160, 170},
      {{{110, 100, "A", S::Diamond}, {300, 260, "2", S::Diamond}}, 300, 210, 120, 120},
      {{{100, 90, "", S::Spade}, {180, 90, "", S::Spade}, {160, 260, "8", S::Spade}, {300, 260, "7", S::Heart}}, 300, 210, 180, 180},
      {{{140, 230, "J", S::Clover}, {300, 230, "10", S::Heart}}, 180, 320, 260, 320, true},
      {{{130, 200, "6", S::Clover}, {320, 200, "7", S::Diamond}}, 160, 140, 300, 140},
  };
}

}  // namespace

Atlas makeUiHelp() {
  Atlas atlas("UI/Help", 1.0);
  addHelpPopupArt(atlas);
  return atlas;
}

std::vector<Atlas> makeUiHelpPages() {
  const struct {
    const char* atlas;
    const char* prefix;
    std::vector<Page> pages;
  } games[] = {{"UI/HelpKlondike", "help_k_", klondike()},
               {"UI/HelpSpider", "help_s_", spider()},
               {"UI/HelpPyramid", "help_p_", pyramid()},
               {"UI/HelpFreeCell", "help_f_", freecell()}};
  std::vector<Atlas> out;
  for (const auto& game : games) {
    // The atlas gets the same scale that page() draws with, so the two must change together.
    Atlas atlas(game.atlas, kPageScale);
    // Picture names count from 1, so Klondike's seven pages become help_k_1 to help_k_7.
    for (size_t i = 0; i < game.pages.size(); ++i) atlas.add(game.prefix + std::to_string(i + 1), page(game.pages[i]));
    out.push_back(std::move(atlas));
  }
  return out;
}

}  // namespace artgen
