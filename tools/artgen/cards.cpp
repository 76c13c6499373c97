// Card-front atlases: 52 complete faces per design plus the layer sprites the card look uses.
#include "card_style.hpp"
#include "families.hpp"
#include "look_family.hpp"

#include <string>

namespace artgen {

namespace {

Image face(const FrontStyle& st, Suit s, int number) {
  Image img(kCardW, kCardH);
  cairo_t* cr = img.cr();
  drawFaceBlank(cr, st);
  if (number == 1)
    drawAce(cr, st, s);
  else if (number > 10)
    drawCourt(cr, st, s, number);
  else
    drawPips(cr, st, s, number);
  drawCorners(cr, st, s, number);
  return img;
}

Image suitIcon(const FrontStyle& st, Suit s) {
  Image img(64, 64);
  fillSuit(img.cr(), s, 32, 32, 58, st.ink(s));
  return img;
}

// White so the game can tint it with the design's number colour.
Image rankGlyph(Font font, int number, double cap, double tenSqueeze) {
  const int h = int(cap) + 8, w = int(cap * 1.5) + 8;
  Image img(w, h);
  drawText(img.cr(), font, rankText(number), w / 2.0, h / 2.0, cap, hex(0xFFFFFF),
           number == 10 ? tenSqueeze : 1.0);
  return img;
}

Atlas frontAtlas(const FrontStyle& st) {
  const std::string f = std::to_string(st.id);
  Atlas atlas("Cards/Card" + f, kCardPixelsPerUnit);
  for (Suit s : kSuits)
    for (int n = 1; n <= 13; ++n)
      atlas.add(f + "_" + suitLetter(s) + "_" + std::to_string(n), face(st, s, n));
  Image blank(kCardW, kCardH);
  drawFaceBlank(blank.cr(), st);
  atlas.add(f + "_front", std::move(blank));
  for (Suit s : kSuits) atlas.add(f + "_" + suitLetter(s), suitIcon(st, s));
  for (int n = 1; n <= 13; ++n)
    atlas.add(f + "_" + std::to_string(n), rankGlyph(st.indexFont, n, st.indexCap, st.tenSqueeze));
  return atlas;
}

}  // namespace

std::vector<Atlas> makeCardFronts() {
  std::vector<Atlas> out;
  out.push_back(frontAtlas(classicStyle()));
  out.push_back(frontAtlas(modernStyle()));
  out.push_back(frontAtlas(vintageStyle()));
  const auto& ids = familyFrontIds();
  for (size_t i = 0; i < ids.size(); ++i) out.push_back(frontAtlas(familyFrontStyle(ids[i], int(i))));
  out.push_back(makeLayeredFront());
  return out;
}

// The number helper's big rank values, 1 to 13 in digits (an ace reads 1, a king 13), white for
// the number colour; two digits close up to fit a card's corner.
static Image supportGlyph(int number, double cap) {
  const int h = int(cap) + 8, w = int(cap * 1.5) + 8;
  Image img(w, h);
  drawText(img.cr(), Font::SansBold, std::to_string(number), w / 2.0, h / 2.0, cap, hex(0xFFFFFF), number >= 10 ? 0.72 : 1.0);
  return img;
}

Atlas makeCardSupport() {
  Atlas atlas("Cards/CardSupport", kCardPixelsPerUnit);
  for (int n = 1; n <= 13; ++n) atlas.add(std::to_string(n), supportGlyph(n, 56));
  return atlas;
}

}  // namespace artgen
