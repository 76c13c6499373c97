// The farm map's art: every form of every object in the farm tables, the construction sites,
// the quest-givers, the idle pieces, the overlay sprites and one object template per resource.
#pragma once

#include "atlas.hpp"
#include "farm_kit.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace artgen::farm {

struct Row {
  int id = 0, oid = 0, step = 0;
  int bgId = 0;  // the locked background piece this step's construction opens; 0 for none
  int cate = 0;  // 0 a quest step, 1 a skin of one, 9 and above outside the quest chain
  std::string res, resUi, resPlant, resCharacter;
};
struct Tables {
  std::vector<Row> rows;             // in table order
  std::map<int, std::string> names;  // row id -> English name, where the text table has one
};
// Reads ExportFarmStep.json and the names in ExportFarmText.json from the folder; throws with a
// message naming the file and the fault when a table is missing or damaged.
Tables readTables(const std::filesystem::path& dir);

// The moving pieces drawn apart from the forms.
enum class Idle { Smoke, Sails, GoldSails, Flag, Pennant, WaterWheel, Sparkle, Spray, Glow, Bee, Ferris, Balloon };
struct IdleSpot {
  Idle kind;
  Pt at;             // canvas units from the base point, y down
  double scale = 1;  // drawn at this size over the piece's own
};
// Pieces that are part of the object's body (sails, wheels): the object's collider covers them.
bool idleIsSolid(Idle kind);

// What a recipe has to draw one form with.
struct Ctx {
  Canvas& c;
  int step = 1, steps = 1;
  double W = 120;  // the form's nominal width in farm units
  uint32_t seed = 1;
  std::vector<IdleSpot> idles;
  bool flat = false;  // lies on the ground: drawn under everything that stands
  // 0 for the first form, 1 for the last (a single form counts as the last).
  double t() const { return steps > 1 ? double(step - 1) / (steps - 1) : 1.0; }
  void idle(Idle k, Pt p, double scale = 1) { idles.push_back({k, p, scale}); }
};
struct Kind {
  int oid;
  double lo, hi;  // nominal width of the first and the last form
  double tall;    // room above the base, in widths
  void (*draw)(Ctx&);
};
// The recipes, by family.
std::vector<Kind> kindsFarmyard();  // garden, farmhouse, shed, well
std::vector<Kind> kindsBarns();     // coop, barn, windmill, orchard, hives, greenhouse, silo
std::vector<Kind> kindsPens();      // stable, water tower, pond, scarecrow, dog house
std::vector<Kind> kindsStalls();    // root cellar, animal pens, hutch, birdhouse, hayloft, garage
std::vector<Kind> kindsFields();    // fields, groves, maze, compost, fish pond
std::vector<Kind> kindsCrafts();    // bakery, dairy, cellars, presses, workshops
std::vector<Kind> kindsVillage();   // shops, inn, café, library, stalls, bus stop, signpost
std::vector<Kind> kindsCivic();     // clock tower, school, chapel, town hall, fire station, station
std::vector<Kind> kindsWater();     // bridge, dock, boathouse, lighthouse, watermill, hot spring
std::vector<Kind> kindsPark();      // pavilions, fountain, arch, tree house, camp, rides, stage
std::vector<Kind> kindsWonders();   // the challenge shop's buildings
std::vector<Kind> kindsWonders2();
std::vector<Kind> kindsWonders3();
std::vector<Kind> kindsEvents();  // New-Year objects, animal farms, monuments
std::vector<Kind> kindsPetHouses();  // the homes of the six pets that come with one
// A plain cottage for an object no recipe knows (a row added to the table before its art).
void drawFallback(Ctx& k);

// Where each object stands on the map, in farm units (y up); objects not in the layout are
// given spare places under the bottom edge.
Pt mapPosition(int oid);

struct Drawn {
  std::string name;
  Canvas::Result art;
  std::vector<IdleSpot> idles;
  bool flat = false;
  std::string atlas;
};
struct FarmArt {
  std::vector<Row> rows;
  std::vector<Drawn> forms;    // one per distinct res, in table order
  std::vector<Drawn> sites;    // obj_00_construction...
  std::vector<Drawn> npcs;     // npc_...
  std::vector<Atlas> atlases;  // Farm/Objects1.., Farm/Props, Farm/Overlay
};
// Draws everything (in parallel; the result does not depend on the thread count).
FarmArt makeFarm(const Tables& tables);
// Writes the atlases and every template under root.
void writeFarm(FarmArt& art, const std::filesystem::path& root);
// The delivery depot, its scooters and icon, and the garden bubble, with their templates.
void writeFarmDepot(const std::filesystem::path& root);
// The preview: every form by object, the sites, the cast and the overlay sprites.
void writeFarmSheet(const FarmArt& art, const Tables& tables, const std::filesystem::path& file);
struct Background;
// The whole map at a small zoom over its background with the last form of every object in its
// place; beside it (<name>_locked.png) the map as a new farm opens: the first objects and every
// locked piece.
void writeFarmMap(const FarmArt& art, const Background& bg, const std::filesystem::path& file);

// Pieces drawn by their own families.
Canvas::Result drawSite(const std::string& name);
Canvas::Result drawSignBoard();
Canvas::Result drawNpc(const std::string& name);
struct IdleArt {
  std::string sprite;
  Image image;
  double pivotX, pivotY;
};
IdleArt drawIdle(Idle kind);
const char* idleSprite(Idle kind);
const char* idleClip(Idle kind);
Atlas makeOverlay();
// Strokes the current path with round joins and caps.
void strokeRound(cairo_t* cr, const Rgba& c, double w);
// A round white bubble with a pointer below, `item` drawn in its middle: the product and NPC bubbles.
Image whiteBubble(const std::function<void(cairo_t*, double, double, double)>& item);

}  // namespace artgen::farm
