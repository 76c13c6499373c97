// Buildings of the farm: walled blocks with roofs, round towers, and what sits on their walls.
#pragma once

#include "farm_kit.hpp"

namespace artgen::farm {

enum class Wall { Planks, Boards, Brick, Stone, Logs, Plaster, Timber, Metal, Glass };
enum class RoofMat { Shingle, Tile, Thatch, Metal, Slate, Scallop, Glass };
enum class RoofShape { SideGable, FrontGable, Hip, Flat };

// Something painted on a wall in its own coordinates: width, height, y up from the wall's foot.
using WallDetail = std::function<void(cairo_t*, double w, double h)>;

// A box-shaped body: x0..x1 across the front, z0..z1 from the front edge back, y0 up to y0 + h.
struct Block {
  double x0 = -30, x1 = 30, z0 = 0, z1 = 40, y0 = 0, h = 30;
  Wall wall = Wall::Planks;
  Rgba color = hex(0xF3E2BE);
  WallDetail front, side;
  bool footing = true;  // a stone course along the foot of the walls
};
struct RoofStyle {
  RoofShape shape = RoofShape::SideGable;
  double rise = 22, over = 4;
  RoofMat mat = RoofMat::Shingle;
  Rgba color = hex(0xD8493A);
};

// The block, its roof and the roof's edges, in drawing order; throws the block's shadow.
void house(Canvas& c, const Block& b, const RoofStyle& r);
// Only the walls (for a roof drawn otherwise, or none).
void walls(Canvas& c, const Block& b);
// The height of the roof's surface over the front slope at depth z (for chimneys and dormers).
double roofHeightAt(const Block& b, const RoofStyle& r, double x, double z);
// A brick chimney standing on the roof at (x, z); returns where its smoke leaves, in screen units.
Pt chimney(Canvas& c, const Block& b, const RoofStyle& r, double x, double z, double above, Rgba color = hex(0xB5543A));

// A round tower: a cylinder with its own texture and shading from the left.
struct Round {
  double cx = 0, cz = 20, r = 20, y0 = 0, h = 60;
  double taper = 1;  // the top's radius over the foot's
  Wall wall = Wall::Stone;
  Rgba color = hex(0xE8DCC4);
  std::function<void(cairo_t*, double r, double h)> detail;  // front view, x from -r..r, y up
};
void tower(Canvas& c, const Round& t);
void coneRoof(Canvas& c, double cx, double cz, double r, double y, double rise, RoofMat mat, const Rgba& color);
void domeRoof(Canvas& c, double cx, double cz, double r, double y, double rise, const Rgba& color);

// Wall textures and roof textures, in a face's local frame.
void paintWall(cairo_t* cr, Wall wall, const Rgba& color, double w, double h, uint32_t seed);
void paintRoof(cairo_t* cr, RoofMat mat, const Rgba& color, double w, double len, uint32_t seed);

// Wall pieces, in wall coordinates (y up from the foot of the wall).
struct WindowStyle {
  Rgba frame = hex(0xFFF8E8);
  bool shutters = false;
  Rgba shutter = hex(0x3E8E5A);
  bool flowerBox = false;
  bool arched = false;
  bool cross = true;
};
void window(cairo_t* cr, double cx, double y, double w, double h, const WindowStyle& s = {});
void roundWindow(cairo_t* cr, double cx, double cy, double r, const Rgba& frame = hex(0xFFF8E8));
void door(cairo_t* cr, double cx, double w, double h, const Rgba& color, bool arched = false, bool glass = false);
void barnDoor(cairo_t* cr, double cx, double w, double h, const Rgba& color, const Rgba& trim);
void signBoard(cairo_t* cr, double cx, double cy, double w, double h, const Rgba& color, const Rgba& mark);
// A striped awning on a wall: from height y it leans out towards the viewer by `out`.
void awning(Canvas& c, double x0, double x1, double z, double y, double out, const Rgba& a, const Rgba& b);
// Windows spread evenly across a wall between margins.
void windowRow(cairo_t* cr, double w, double y, double ww, double wh, int n, const WindowStyle& s, double margin = 8);

}  // namespace artgen::farm
