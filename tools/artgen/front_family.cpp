// Card fronts drawn from the three hand-tuned styles with each member's own inks, paper, frame,
// index font and court kind.
#include "card_style.hpp"
#include "look_family.hpp"

#include <cmath>

namespace artgen {

// Copies one of three base styles and overwrites its id, colours, index font, frame, pips and
// court kind from index alone, so the same index gives the same style. The different divisors keep
// the traits from changing in step.
FrontStyle familyFrontStyle(int id, int index) {
  const FrontStyle* bases[] = {&classicStyle(), &modernStyle(), &vintageStyle()};
  FrontStyle st = *bases[index % 3];
  st.id = id;
  // Golden-ratio steps keep neighbouring hues far apart: index 0 gives 0.11, 1 gives about 0.73
  // and 2 about 0.35.
  const double h = std::fmod(index * 0.618034 + 0.11, 1.0);
  st.faceTop = hsv(h, 0.03 + 0.03 * (index % 3), 1.0);
  st.faceBottom = hsv(h, 0.09 + 0.03 * (index % 4), 0.95);
  st.border = hsv(h, 0.35, 0.62);
  st.innerFrame = index % 2 == 0;
  st.frameLine = hsv(h, 0.45, 0.72);
  st.red = hsv(0.985 + 0.02 * (index % 3), 0.68 + 0.05 * (index % 4), 0.62 + 0.06 * (index % 4));
  st.black = hsv(h + 0.5, 0.35 + 0.1 * (index % 3), 0.16 + 0.04 * (index % 3));
  const Font fonts[] = {Font::SansBold, Font::SansCondensedBold, Font::SerifBold, Font::SerifCondensedBold};
  st.indexFont = fonts[(index / 3) % 4];
  st.outlinedPips = index % 5 == 3;
  st.court = (index / 2) % 2 ? CourtKind::Monogram : CourtKind::Figure;
  st.palette.redRobe = hsv(h, 0.6, 0.7);
  st.palette.blackRobe = hsv(h + 0.5, 0.5, 0.45);
  st.palette.gold = hsv(0.11 + 0.02 * (index % 3), 0.7, 0.88);
  st.palette.frameFill = st.faceTop.mix(hsv(h, 0.2, 0.98), 0.5);
  return st;
}

}  // namespace artgen
