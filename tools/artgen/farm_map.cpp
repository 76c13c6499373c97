// The map preview: every object's grandest form in its place, far ones first, flat ones under all.
#include "contact_sheet.hpp"
#include "farm.hpp"
#include "farm_background.hpp"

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

// A background sprite at its place and size (flipped when the template flips it).
void drawPlaced(cairo_t* cr, const Background& bg, const Placed& p, double k) {
  const Sprite* s = nullptr;
  for (const Atlas& a : bg.atlases)
    if (a.resourcePath() == p.atlas) s = a.find(p.sprite);
  if (!s) return;
  const double sx = p.w * k / s->image.width(), sy = p.h * k / s->image.height();
  cairo_save(cr);
  cairo_translate(cr, (p.x - kLeft) * k, (kTop - p.y) * k);
  cairo_scale(cr, p.flip ? -sx : sx, sy);
  cairo_set_source_surface(cr, s->image.surface(), -s->pivotX * s->image.width(), -(1 - s->pivotY) * s->image.height());
  cairo_paint(cr);
  cairo_restore(cr);
}

void drawBackground(cairo_t* cr, const Background& bg, double k, bool locked) {
  std::vector<const Placed*> all;
  for (const Placed& p : bg.ground) all.push_back(&p);
  for (const Placed& p : bg.props) all.push_back(&p);
  if (locked)
    for (const LockedPiece& piece : bg.locked)
      if (piece.active)
        for (const Placed& p : piece.parts) all.push_back(&p);
  std::stable_sort(all.begin(), all.end(), [](const Placed* a, const Placed* b) { return a->order < b->order; });
  for (const Placed* p : all) drawPlaced(cr, bg, *p, k);
}

// The map in preview pixels, one a farm unit; `intro` puts the intro's sprites over it, from
// where the flight starts.
void drawMap(cairo_t* cr, const FarmArt& art, const Background& bg, bool locked, const Pt* intro) {
  const double k = 1.0;
  const int w = int((kRight - kLeft) * k), h = int((kTop - kBottom) * k);
  cairo_rectangle(cr, 0, 0, w, h);
  setColor(cr, hex(0x9CCB5E));
  cairo_fill(cr);
  drawBackground(cr, bg, k, locked);
  if (!intro) {  // the camera's bounds: the map rectangle
    cairo_rectangle(cr, (-1400 - kLeft) * k, (kTop - 900) * k, 2150 * k, 1800 * k);
    setColor(cr, hex(0xFFFFFF, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // The grandest form of each object; a new farm shows only those of the steps before the first
  // locked piece.
  int firstLocked = 1 << 30;
  for (const Row& r : art.rows)
    if (r.bgId > 0) firstLocked = std::min(firstLocked, r.id);
  std::map<int, std::pair<int, const Drawn*>> last;
  for (const Row& r : art.rows)
    for (const Drawn& d : art.forms)
      if ((!locked || (r.cate <= 1 && r.id < firstLocked)) && d.name == r.res && (!last.count(r.oid) || last[r.oid].first < r.step)) last[r.oid] = {r.step, &d};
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
  if (intro)
    for (Placed p : bg.intro) {
      p.x += intro->x, p.y += intro->y;
      drawPlaced(cr, bg, p, k);
    }
}

void writeMap(const FarmArt& art, const Background& bg, const std::filesystem::path& file, bool locked) {
  Image img(int(kRight - kLeft), int(kTop - kBottom));
  drawMap(img.cr(), art, bg, locked, nullptr);
  savePng(img, file);
}

// What a new player sees as the intro starts: the camera over the first construction, clamped
// to the map, and the flight's height above it; 720 x 1280 farm units at phone size.
void writeIntroView(const FarmArt& art, const Background& bg, const std::filesystem::path& file, double height) {
  const Pt first = mapPosition(1);
  const Pt camera{std::clamp(first.x, -1400.0 + 360, 750.0 - 360), std::clamp(first.y, -900.0 + 640, 900.0 - 640)};
  const Pt view{camera.x, camera.y + height};
  Image img(1080, 1920);
  cairo_t* cr = img.cr();
  cairo_scale(cr, 1.5, 1.5);
  cairo_translate(cr, -(view.x - 360 - kLeft), -(kTop - (view.y + 640)));
  drawMap(cr, art, bg, true, &view);
  savePng(img, file);
}

}  // namespace

void writeFarmMap(const FarmArt& art, const Background& bg, const std::filesystem::path& file) {
  writeMap(art, bg, file, false);
  std::filesystem::path locked = file;
  locked.replace_filename(file.stem().string() + "_locked" + file.extension().string());
  writeMap(art, bg, locked, true);
  for (double height : {1100.0, 550.0}) {
    std::filesystem::path intro = file;
    intro.replace_filename(file.stem().string() + "_intro" + std::to_string(int(height)) + file.extension().string());
    writeIntroView(art, bg, intro, height);
  }
}

}  // namespace artgen::farm
