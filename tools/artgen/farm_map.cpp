// The map preview: every object's grandest form in its place, far ones first, flat ones under all.
#include "contact_sheet.hpp"
#include "farm.hpp"

#include <algorithm>
#include <map>

namespace artgen::farm {

namespace {

constexpr double kLeft = -1560, kRight = 920, kBottom = -920, kTop = 1120;  // farm units

const Sprite* find(const FarmArt& art, const std::string& atlas, const std::string& name) {
  for (const Atlas& a : art.atlases)
    if (a.resourcePath() == atlas) return a.find(name);
  return nullptr;
}

}  // namespace

void writeFarmMap(const FarmArt& art, const std::filesystem::path& file) {
  const double k = 1.0;  // pixels per farm unit in the preview
  const int w = int((kRight - kLeft) * k), h = int((kTop - kBottom) * k);
  Image img(w, h);
  cairo_t* cr = img.cr();
  cairo_rectangle(cr, 0, 0, w, h);
  setColor(cr, hex(0x9CCB5E));
  cairo_fill(cr);
  cairo_rectangle(cr, (-1350 - kLeft) * k, (kTop - 850) * k, 2050 * k, 1700 * k);
  setColor(cr, hex(0xFFFFFF, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The grandest form of each object.
  std::map<int, std::pair<int, const Drawn*>> last;
  for (const Row& r : art.rows)
    for (const Drawn& d : art.forms)
      if (d.name == r.res && (!last.count(r.oid) || last[r.oid].first < r.step)) last[r.oid] = {r.step, &d};
  std::vector<std::pair<int, const Drawn*>> order(last.size());
  std::transform(last.begin(), last.end(), order.begin(), [](const auto& e) {
    return std::pair{e.first, e.second.second};
  });
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    if (a.second->flat != b.second->flat) return a.second->flat;
    return mapPosition(a.first).y > mapPosition(b.first).y;
  });
  for (const auto& [oid, d] : order) {
    const Sprite* s = find(art, d->atlas, d->name);
    if (!s) continue;
    const Pt at = mapPosition(oid);
    const double bx = (at.x - kLeft) * k, by = (kTop - at.y) * k, scale = k / kPx;
    blit(cr, *s, bx - s->pivotX * s->image.width() * scale, by - (1 - s->pivotY) * s->image.height() * scale, scale);
    for (const IdleSpot& spot : d->idles) {
      const Sprite* p = find(art, "Farm/Props", idleSprite(spot.kind));
      if (!p) continue;
      const double ps = scale * spot.scale;
      blit(cr, *p, bx + spot.at.x * k - p->pivotX * p->image.width() * ps,
           by + spot.at.y * k - (1 - p->pivotY) * p->image.height() * ps, ps);
    }
  }
  savePng(img, file);
}

}  // namespace artgen::farm
