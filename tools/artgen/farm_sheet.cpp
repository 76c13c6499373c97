// Previews of the farm's art for people: the contact sheet and the whole map.
#include "contact_sheet.hpp"
#include "farm.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace artgen::farm {

namespace {

// The reference points into art, so it is valid only while art lives unchanged. A name that is
// absent throws, which ends the whole sheet instead of leaving a hole in it.
const Sprite& find(const FarmArt& art, const std::string& atlas, const std::string& name) {
  for (const Atlas& a : art.atlases)
    if (a.resourcePath() == atlas)
      if (const Sprite* s = a.find(name)) return *s;
  throw std::logic_error("no sprite " + name + " in " + atlas);
}

// A form with its idle pieces in place, top-left at (x, y).
void drawForm(cairo_t* cr, const FarmArt& art, const Drawn& d, double x, double y, double scale = 1) {
  const Sprite& s = find(art, d.atlas, d.name);
  blit(cr, s, x, y, scale);
  // The form's pivot in sheet pixels. pivotY counts up from the bottom while y runs down: a form
  // 200 high at y 0 with pivotY 0.25 has it at 150.
  const double bx = x + s.pivotX * s.image.width() * scale, by = y + (1 - s.pivotY) * s.image.height() * scale;
  for (const IdleSpot& spot : d.idles) {
    const Sprite& p = find(art, "Farm/Props", idleSprite(spot.kind));
    // The spot's own scale changes only the size of the piece. Its offset from the form's pivot
    // follows the form's scale alone, so resizing a piece does not move it.
    const double k = scale * spot.scale;
    blit(cr, p, bx + spot.at.x * kPx * scale - p.pivotX * p.image.width() * k,
         by + spot.at.y * kPx * scale - (1 - p.pivotY) * p.image.height() * k, k);
  }
}

void label(cairo_t* cr, const std::string& text, double cx, double y, double size = 11) {
  drawText(cr, Font::SansCondensedBold, text, cx, y, size, hex(0x233A12, 0.9));
}

void ground(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, 0, 0, w, h);
  setColor(cr, hex(0xA4D36A));
  cairo_fill(cr);
}

}  // namespace

void writeFarmSheet(const FarmArt& art, const Tables& tables, const std::filesystem::path& file) {
  const int width = 3200, margin = 20, gap = 18, labelH = 30;
  struct Item {
    const Drawn* d;
    double x, y, w, h;
  };
  std::vector<Item> items;
  std::vector<std::pair<std::string, Pt>> titles;
  std::map<std::string, const Drawn*> byRes;
  // Keeps pointers into art, and a later form with the same name replaces an earlier one.
  for (const Drawn& d : art.forms) byRes[d.name] = &d;
  std::vector<std::vector<const Drawn*>> groups;
  std::vector<int> groupOid, groupId;
  std::map<int, size_t> groupOf;
  for (const Row& r : tables.rows) {
    // The index is the size before the new group is appended, so the three lists stay in step. The
    // first row of an oid supplies the id for its title.
    if (!groupOf.count(r.oid))
      groupOf[r.oid] = groups.size(), groups.emplace_back(), groupOid.push_back(r.oid), groupId.push_back(r.id);
    auto& g = groups[groupOf[r.oid]];
    // Rows that share a drawing show it once. A row that names an unknown drawing makes at throw.
    if (std::find(g.begin(), g.end(), byRes.at(r.res)) == g.end()) g.push_back(byRes.at(r.res));
  }
  // An oid of -1 marks the last group, which has no table row and gets a fixed title.
  groups.push_back({}), groupOid.push_back(-1), groupId.push_back(-1);
  for (const Drawn& d : art.sites) groups.back().push_back(&d);
  for (const Drawn& d : art.npcs) groups.back().push_back(&d);
  double x = margin, y = margin + 20, rowH = 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    double gw = 0;
    for (const Drawn* d : groups[g]) gw += find(art, d->atlas, d->name).image.width() + gap;
    // A group is never split. At x 2900 a group 400 wide would end at 3300, past 3180, so it
    // starts a new row. One wider than the sheet is still placed at the left margin, since x >
    // margin fails there.
    if (x + gw > width - margin && x > margin) x = margin, y += rowH + labelH + 26, rowH = 0;
    const int oid = groupOid[g];
    const auto name = tables.names.find(groupId[g]);
    titles.push_back({oid < 0 ? std::string("sites, sign board, quest-givers")
                              : std::to_string(oid) + " " + (name != tables.names.end() ? name->second : ""),
                      {x, y - 12}});
    for (const Drawn* d : groups[g]) {
      const Sprite& s = find(art, d->atlas, d->name);
      items.push_back({d, x, y, double(s.image.width()), double(s.image.height())});
      x += s.image.width() + gap;
      rowH = std::max(rowH, double(s.image.height()));
    }
    x += 24;
  }
  // The loop adds a row's height only when it wraps, so the last row is closed here.
  y += rowH + labelH + 30;
  const double overlayY = y;
  const int height = int(overlayY + 220);
  Image sheet(width, height);
  cairo_t* cr = sheet.cr();
  ground(cr, width, height);
  for (const auto& [text, at] : titles)
    drawText(cr, Font::SansBold, text, at.x + text.size() * 4.2, at.y, 12, hex(0x1E3210));
  for (const Item& it : items) {
    // Forms of one object stand on one ground line.
    double rowBottom = it.y;
    // Items of a row copied the same y, so exact comparison finds them. With heights 120 and 80 at
    // y 40 the ground line is 160, and the shorter one is drawn from 80.
    for (const Item& o : items)
      if (o.y == it.y) rowBottom = std::max(rowBottom, o.y + o.h);
    drawForm(cr, art, *it.d, it.x, rowBottom - it.h);
    label(cr, it.d->name, it.x + it.w / 2, rowBottom + 12);
  }
  // The overlay pieces as the map shows them.
  const Atlas* overlay = nullptr;
  for (const Atlas& a : art.atlases)
    if (a.resourcePath() == "Farm/Overlay") overlay = &a;
  // Without this atlas the strip at the bottom simply stays empty.
  if (overlay) {
    double ox = margin;
    for (const Sprite& s : overlay->sprites()) {
      if (s.border.any()) {
        // Sprites with a border are shown stretched, to test the slicing: 100 pixels become 260,
        // and 120 become 300.
        const double w = std::max(260.0, s.image.width() * 2.5), h = s.image.height();
        sliced(cr, s, ox, overlayY, w, h);
        // The fill goes over its background, 6 pixels in and 60% as wide, like a bar partly full.
        if (s.name == "farm_bar_bg")
          if (const Sprite* f = overlay->find("farm_bar_fill"))
            sliced(cr, *f, ox + 6, overlayY + 6, w * 0.6, f->image.height());
        label(cr, s.name, ox + w / 2, overlayY + h + 14);
        ox += w + 30;
      } else if (s.name != "farm_bar_fill") {
        blit(cr, s, ox, overlayY);
        label(cr, s.name, ox + s.image.width() / 2.0, overlayY + s.image.height() + 14);
        ox += s.image.width() + 30;
      }
    }
  }
  savePng(sheet, file);
}

}  // namespace artgen::farm
