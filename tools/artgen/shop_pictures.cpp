// CardsShop/{id}_SHOP and TablesShop/{id}_SHOP: the shop's picture of each shipped design, loose
// textures drawn from the design's own sprites so a picture always matches what the player gets.
#include "contact_sheet.hpp"
#include "families.hpp"
#include "look_family.hpp"
#include "card_style.hpp"

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace artgen {

namespace {

// Writes a 300 by 300 PNG for each shipped card front, card back and table, drawn from sprites in
// the finished atlases. shopPictureIds is the single list of designs, and writeShopPictures sends
// each id to the matching writer. A missing atlas or required sprite throws and ends the run.
// writeLookSheet then reads the PNGs back from disk to tile them on one sheet, so it has to run
// after writeShopPictures with the same root.
constexpr int kShopW = 300, kShopH = 300;

const Atlas& atlasAt(const std::vector<Atlas>& atlases, const std::string& path) {
  for (const auto& a : atlases)
    if (a.resourcePath() == path) return a;
  // Throws instead of returning null, so a listed design without art can't slip by. The reference
  // returned points into the caller's vector and holds only while that vector is left unchanged.
  throw std::logic_error("no atlas " + path);
}

const Sprite& spriteIn(const Atlas& a, const std::string& name) {
  const Sprite* s = a.find(name);
  if (!s) throw std::logic_error("no sprite " + name + " in " + a.resourcePath());
  return *s;
}

// A card laid at (cx, cy) turned by `turn` radians, scaled to `scale`, with a soft shadow.
void laidCard(cairo_t* cr, const Sprite& card, double cx, double cy, double turn, double scale) {
  cairo_save(cr);
  // The origin moves to the card's centre, so the turn is about its middle and everything after is
  // placed from -w/2, -h/2. The shadow's offset of 4 and 6 pixels lies in this turned frame and so
  // tilts with the card.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  const double w = card.image.width() * scale, h = card.image.height() * scale;
  roundedRect(cr, -w / 2 + 4, -h / 2 + 6, w, h, kCardRadius * scale);
  setColor(cr, hex(0x000000, 0.25));
  cairo_fill(cr);
  blit(cr, card, -w / 2, -h / 2, scale);
  cairo_restore(cr);
}

Image plate(const Rgba& top, const Rgba& bottom) {
  Image img(kShopW, kShopH);
  cairo_t* cr = img.cr();
  roundedRect(cr, 6, 6, kShopW - 12, kShopH - 12, 28);
  setVerticalGradient(cr, 6, kShopH - 6, top, bottom);
  cairo_fill(cr);
  return img;
}

// The layered front has no complete faces: its fan is put together from its layers.
void writeLayeredFront(const std::filesystem::path& root) {
  Image img = plate(hex(0xEEF4FC), hex(0xC9DAF0));
  cairo_t* cr = img.cr();
  const std::pair<Suit, int> fan[] = {{Suit::Diamond, 7}, {Suit::Spade, 1}, {Suit::Heart, 13}};
  for (int i = 0; i < 3; ++i) {
    Image face = layeredFrontFace(fan[i].first, fan[i].second);
    cairo_save(cr);
    // i - 1 runs through -1, 0 and 1: the centres fall at x 92, 150 and 208, the outer two 10
    // pixels lower and turned 0.22 radians outwards.
    cairo_translate(cr, kShopW / 2.0 + (i - 1) * 58, kShopH / 2.0 + std::abs(i - 1) * 10);
    cairo_rotate(cr, (i - 1) * 0.22);
    const double s = 0.95, w = face.width() * s, h = face.height() * s;
    roundedRect(cr, -w / 2 + 4, -h / 2 + 6, w, h, kCardRadius * s);
    setColor(cr, hex(0x000000, 0.25));
    cairo_fill(cr);
    // Scaling waits until the shadow is drawn, because w, h and the radius already include s. From
    // here on offsets are in the face's own pixels, hence face.width() / 2 and not w / 2.
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, face.surface(), -face.width() / 2.0, -face.height() / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  savePng(img, root / "CardsShop" / "1010_SHOP.png");
}

void writeFront(const std::vector<Atlas>& atlases, int id, const std::filesystem::path& root) {
  // This has to come before the deck is used, since the fan below asks for complete faces such as
  // "1001_D_12" and spriteIn throws when one is lacking.
  if (id == 1010) return writeLayeredFront(root);
  const Atlas& deck = atlasAt(atlases, "Cards/Card" + std::to_string(id));
  Image img = plate(hex(0xFFF6E0), hex(0xF0D9A8));
  cairo_t* cr = img.cr();
  const std::string p = std::to_string(id) + "_";
  const char* fan[] = {"D_12", "S_1", "H_13"};
  for (int i = 0; i < 3; ++i)
    laidCard(cr, spriteIn(deck, p + fan[i]), kShopW / 2.0 + (i - 1) * 58, kShopH / 2.0 + std::abs(i - 1) * 10,
             (i - 1) * 0.22, 0.95);
  savePng(img, root / "CardsShop" / (std::to_string(id) + "_SHOP.png"));
}

void writeBack(const std::vector<Atlas>& atlases, int id, const std::filesystem::path& root) {
  const Sprite& back = spriteIn(atlasAt(atlases, "Cards/CardBack"), std::to_string(id));
  Image img = plate(hex(0xE8F0FA), hex(0xC4D4EA));
  cairo_t* cr = img.cr();
  // The same sprite is laid twice, centred at (116, 156) and then at (184, 148), so the right card
  // overlaps the left.
  laidCard(cr, back, kShopW / 2.0 - 34, kShopH / 2.0 + 6, -0.16, 0.95);
  laidCard(cr, back, kShopW / 2.0 + 34, kShopH / 2.0 - 2, 0.12, 0.95);
  savePng(img, root / "CardsShop" / (std::to_string(id) + "_SHOP.png"));
}

void writeTable(const std::vector<Atlas>& atlases, int id, const std::filesystem::path& root) {
  const Atlas& table = atlasAt(atlases, "Tables/Table_" + std::to_string(id));
  const std::string p = std::to_string(id) + "_";
  Image img(kShopW, kShopH);
  cairo_t* cr = img.cr();
  roundedRect(cr, 6, 6, kShopW - 12, kShopH - 12, 28);
  cairo_save(cr);
  // The clip keeps the path for the fill below and stays in force until the restore, so the slots,
  // card and decoration are cut at the rounded corners too.
  cairo_clip_preserve(cr);
  cairo_set_source_surface(cr, spriteIn(table, p + "pattern").image.surface(), 0, 0);
  // The repeat setting belongs to the source pattern just created, so it must follow
  // cairo_set_source_surface. It lets a tile smaller than the picture fill all of it.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
  cairo_fill(cr);
  // Four foundation slots and a card so the felt reads as a table, not a swatch.
  for (int i = 0; i < 4; ++i) blit(cr, spriteIn(table, p + "A"), 24 + i * 66, 40, 0.34);
  blit(cr, spriteIn(table, p + "card"), 110, 150, 0.45);
  // The decoration is optional, so it is looked up with find, which may give null, while the slot
  // and card sprites go through spriteIn and must exist.
  if (const Sprite* deco = table.find(p + "deco_top")) blit(cr, *deco, 6, 6, kShopW / double(deco->image.width()));
  cairo_restore(cr);
  // The fill used up the path, so it is built again. The border is stroked after the clip is
  // lifted, or the outer half of its 5 pixel line would be cut away.
  roundedRect(cr, 6, 6, kShopW - 12, kShopH - 12, 28);
  setColor(cr, hex(0xFFFFFF, 0.6));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  savePng(img, root / "TablesShop" / (std::to_string(id) + "_SHOP.png"));
}

}  // namespace

const std::vector<int>& shopPictureIds(bool tables) {
  // Both lists are built once, on first use, and live until the program ends, so the returned
  // reference stays valid. Their order is also the order of the pictures on the look sheet.
  static const std::vector<int> designs = [] {
    std::vector<int> v{1001, 1002, 1003};
    v.insert(v.end(), familyFrontIds().begin(), familyFrontIds().end());
    v.push_back(1010);
    v.insert(v.end(), {2001, 2002, 2003, 2004});
    v.insert(v.end(), familyBackIds().begin(), familyBackIds().end());
    return v;
  }();
  static const std::vector<int> tableIds = [] {
    std::vector<int> v{1, 2, 3};
    v.insert(v.end(), familyTableIds().begin(), familyTableIds().end());
    return v;
  }();
  return tables ? tableIds : designs;
}

void writeShopPictures(const std::vector<Atlas>& atlases, const std::filesystem::path& root) {
  std::filesystem::create_directories(root / "CardsShop");
  std::filesystem::create_directories(root / "TablesShop");
  // The id alone picks the writer: below 2000 is a front, the rest are backs. New ids in the list
  // have to keep to that split.
  for (int id : shopPictureIds(false)) id < 2000 ? writeFront(atlases, id, root) : writeBack(atlases, id, root);
  for (int id : shopPictureIds(true)) writeTable(atlases, id, root);
}

void writeLookSheet(const std::filesystem::path& root, const std::filesystem::path& file) {
  std::vector<std::filesystem::path> pictures;
  for (int id : shopPictureIds(false)) pictures.push_back(root / "CardsShop" / (std::to_string(id) + "_SHOP.png"));
  for (int id : shopPictureIds(true)) pictures.push_back(root / "TablesShop" / (std::to_string(id) + "_SHOP.png"));
  constexpr int cell = 150, columns = 13;
  // Rounds up so that a part-filled last row gets its space: 26 pictures give 38 / 13 = 2 rows, 27
  // give 39 / 13 = 3.
  const int rows = int(pictures.size() + columns - 1) / columns;
  Image sheet(columns * cell, rows * cell);
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.93, 0.91, 0.87);
  cairo_paint(cr);
  for (size_t i = 0; i < pictures.size(); ++i) {
    cairo_surface_t* pic = cairo_image_surface_create_from_png(pictures[i].c_str());
    // On failure cairo returns an error surface, not null. A picture that can't be read leaves its
    // cell empty, and the surface is destroyed either way.
    if (cairo_surface_status(pic) == CAIRO_STATUS_SUCCESS) {
      cairo_save(cr);
      // Index 14 lands in column 1, row 1, at (153, 153). The 3 pixel inset on both sides leaves
      // 144 of the 150 pixel cell, a scale of 0.48.
      cairo_translate(cr, double(i % columns) * cell + 3, double(i / columns) * cell + 3);
      cairo_scale(cr, (cell - 6) / double(kShopW), (cell - 6) / double(kShopH));
      cairo_set_source_surface(cr, pic, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    cairo_surface_destroy(pic);
  }
  savePng(sheet, file);
}

}  // namespace artgen
