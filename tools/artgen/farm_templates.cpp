// Writes the farm's atlases and one object template per resource the tables name.
#include "farm.hpp"
#include "farm_npcs.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>
#include <thread>

namespace artgen::farm {

namespace {

using json = nlohmann::ordered_json;

// Rounds to two decimals. Adding 0.0 turns a negative zero into a plain one: -0.004 rounds to -0
// and would otherwise be written as "-0.0".
double r2(double v) { return std::round(v * 100) / 100 + 0.0; }

// The order matters: mapObject's typeList refers to these clips by index, 0 for BUILD, 1 for TOUCH
// and 2 for CHANGE.
const json kClips = {"FarmObjBuild", "FarmObjTouch", "FarmObjChange"};

// The result refers into the atlases, so they must outlive it and stay unchanged. A name that is
// not found is an error in the program's own data, hence logic_error.
const Sprite& spriteIn(const std::vector<Atlas>& atlases, const std::string& atlas, const std::string& name) {
  for (const Atlas& a : atlases)
    if (a.resourcePath() == atlas)
      if (const Sprite* s = a.find(name)) return *s;
  throw std::logic_error("no sprite " + name + " in " + atlas);
}

// Pixels divided by kPx give the size in template units. An order of 0 is left out of the JSON.
json renderer(const std::string& atlas, const Sprite& s, int order = 0, double scale = 1) {
  json r = {{"type", "SpriteRenderer"},
            {"atlas", atlas},
            {"sprite", s.name},
            {"drawMode", "Sliced"},
            {"size", {r2(s.image.width() * scale / kPx), r2(s.image.height() * scale / kPx)}}};
  if (order) r["sortingOrder"] = order;
  return r;
}

// The collider covers the art's bounds, which need not be centred on the origin: x0 = -40 and x1 =
// 60 give a width of 100 and an offset of 10.
json root(const Canvas::Result& a) {
  const json collider = {{"type", "BoxCollider2D"},
                         {"size", {r2(a.x1 - a.x0), r2(a.y1 - a.y0)}},
                         {"offset", {r2((a.x0 + a.x1) / 2), r2((a.y0 + a.y1) / 2)}}};
  return {{"name", "Root"},
          {"components", {collider}},
          {"children", {{{"name", "pet"}, {"active", false}, {"children", {{{"name", "root"}}}}}}}};
}

json top(const Canvas::Result& a) { return {{"name", "top"}, {"position", {r2((a.x0 + a.x1) / 2), r2(a.y1 + 6), 0}}}; }

// Both kinds of sails share one name. Names may therefore repeat within an object, and mapObject
// numbers the repeats.
const char* holderName(Idle k) {
  switch (k) {
    case Idle::Smoke: return "smoke";
    case Idle::Sails:
    case Idle::GoldSails: return "sails";
    case Idle::Flag: return "flag";
    case Idle::Pennant: return "pennant";
    case Idle::WaterWheel: return "wheel";
    case Idle::Sparkle: return "sparkle";
    case Idle::Spray: return "spray";
    case Idle::Glow: return "glow";
    case Idle::Bee: return "bees";
    case Idle::Ferris: return "ride";
    case Idle::Balloon: return "balloon";
  }
  return "idle";
}

// The villagers and pets of an object, standing along its front and drawn over it. Each is an
// NPC with its figure at "front/sprite_front" and a head point its bubble floats over.
json npcNodes(int oid, const Canvas::Result& a, const std::vector<Atlas>& atlases) {
  // Starts as an explicit array so that an object without villagers yields an empty list rather
  // than null.
  json nodes = json::array();
  for (const Villager& v : villagersOf(oid)) {
    const Sprite& s = spriteIn(atlases, "Farm/Npc", v.sprite());
    const double w = s.image.width() / kPx, h = s.image.height() / kPx;
    // The pivot is a fraction of the sprite, so this is the lower left corner as seen from the
    // pivot. With a width of 40 and pivotX = 0.5, x0 is -20. The collider and the top point are
    // both measured from it.
    const double x0 = -s.pivotX * w, y0 = -s.pivotY * h;
    const std::string name = "npc_" + v.name;
    // topTransform is a path by name, so it must match the node's name and its "top" child below.
    const json npc = {{"type", "AgNpcObject"},
                      {"npcType", v.pet ? "PET" : "PERSON_ALWAYS"},
                      {"topMargin", {0, 2}},
                      {"topTransform", name + "/top"}};
    const json collider = {
        {"type", "BoxCollider2D"}, {"size", {r2(w), r2(h)}}, {"offset", {r2(x0 + w / 2), r2(y0 + h / 2)}}};
    const json front = {
        {"name", "front"},
        {"components",
         {{{"type", "Animation"}, {"playAutomatically", true}, {"wrapMode", "Loop"}, {"clip", "FarmIdleBob"}}}},
        {"children", {{{"name", "sprite_front"}, {"components", {renderer("Farm/Npc", s, 5)}}}}}};
    // v.at is a fraction of the object's width: 0.25 on art from -50 to 50 puts the villager at x
    // = -25.
    nodes.push_back({{"name", name},
                     {"position", {r2(a.x0 + (a.x1 - a.x0) * v.at), -4, 0}},
                     {"components", {npc, collider}},
                     {"children", {front, {{"name", "top"}, {"position", {0, r2(y0 + h), 0}}}}}});
  }
  return nodes;
}

// The pets' walk along an object's front, by its width (tools/templates/pet_popups.py draws the
// three).
std::string petRouteFor(const Drawn& d) {
  const double w = d.art.x1 - d.art.x0;
  // The limits belong to the larger route: a width of exactly 110 takes M and exactly 190 takes L.
  return w < 110 ? "PetRouteFarmS" : w < 190 ? "PetRouteFarmM" : "PetRouteFarmL";
}

// A map object: the sorting group, the object and its clip list, the collider, the label point
// and the art with its idle pieces.
json mapObject(const Drawn& d, const std::vector<Atlas>& atlases, Pt position, bool isObject, int oid = 0,
               bool petRoute = false) {
  const Sprite& art = spriteIn(atlases, d.atlas, d.name);
  // The art leads the animation list at time 0, and each idle piece adds its own entry in the loop
  // below.
  json pieces = json::array(), data = json::array({{{"animation", "art"}, {"startTime", 0}}});
  std::map<std::string, int> used;
  for (size_t i = 0; i < d.idles.size(); ++i) {
    const IdleSpot& s = d.idles[i];
    std::string name = holderName(s.kind);
    // The first of a name stays bare and the next become "flag2", "flag3". They have to differ
    // because dataList finds each piece by its path, "art/" plus the name.
    if (const int n = ++used[name]; n > 1) name += std::to_string(n);
    const Sprite& piece = spriteIn(atlases, "Farm/Props", idleSprite(s.kind));
    // The piece loops its idle clip by itself, while the holder around it carries the build, touch
    // and change clips. Two nodes let each have its own Animation.
    json child = {
        {"name", "piece"},
        {"components",
         {renderer("Farm/Props", piece, 1, s.scale),
          {{"type", "Animation"}, {"playAutomatically", true}, {"wrapMode", "Loop"}, {"clip", idleClip(s.kind)}}}}};
    pieces.push_back({{"name", name},
                      {"position", {r2(s.at.x), r2(-s.at.y), 0}},
                      {"components", {{{"type", "Animation"}, {"playAutomatically", false}, {"clips", kClips}}}},
                      {"children", {child}}});
    // Pieces follow the art one after another, at 0.12, 0.22, 0.32 and so on.
    data.push_back({{"animation", "art/" + name}, {"startTime", r2(0.12 + 0.1 * double(i))}});
  }
  json components = json::array({{{"type", "SortingGroup"}}});
  if (isObject) {
    json object = {{"type", "AgObject"}};
    if (const std::string route = petRoute ? petRouteFor(d) : ""; !route.empty()) object["petsAniClip"] = route;
    components.push_back(object);
  }
  if (d.flat) components.push_back({{"type", "AgObjectDepthFixer"}, {"FixDepth", -1000}});
  components.push_back({{"type", "AgAnimationClip"},
                        {"typeList",
                         {{{"clipType", "BUILD"}, {"clipIndex", 0}},
                          {{"clipType", "TOUCH"}, {"clipIndex", 1}},
                          {{"clipType", "CHANGE"}, {"clipIndex", 2}}}},
                        {"dataList", data}});
  json artNode = {{"name", "art"},
                  {"components",
                   {renderer(d.atlas, art), {{"type", "Animation"}, {"playAutomatically", false}, {"clips", kClips}}}}};
  if (!pieces.empty()) artNode["children"] = pieces;
  json children = {root(d.art), top(d.art), artNode};
  for (json& npc : npcNodes(oid, d.art, atlases)) children.push_back(std::move(npc));
  return {{"name", d.name},
          {"position", {r2(position.x), r2(position.y), 0}},
          {"components", components},
          {"children", children}};
}

// Unlike a map object, this has no AgObject and no clip list: the figure just loops its idle bob
// from the start.
json npc(const Drawn& d, const std::vector<Atlas>& atlases) {
  const Sprite& art = spriteIn(atlases, d.atlas, d.name);
  const json collider = {{"type", "BoxCollider2D"},
                         {"size", {r2(d.art.x1 - d.art.x0), r2(d.art.y1 - d.art.y0)}},
                         {"offset", {r2((d.art.x0 + d.art.x1) / 2), r2((d.art.y0 + d.art.y1) / 2)}}};
  return {
      {"name", d.name},
      {"components", {{{"type", "SortingGroup"}}}},
      {"children",
       {{{"name", "Root"}, {"components", {collider}}},
        top(d.art),
        {{"name", "art"},
         {"components",
          {renderer(d.atlas, art),
           {{"type", "Animation"}, {"playAutomatically", true}, {"wrapMode", "Loop"}, {"clip", "FarmIdleBob"}}}}}}}};
}

// The build list's picture of a form: the sprite fitted inside 200 x 200, never blown up past
// one and a half times its size (it would blur).
json uiPreview(const Drawn& d, const std::vector<Atlas>& atlases) {
  const Sprite& art = spriteIn(atlases, d.atlas, d.name);
  const double w = art.image.width() / kPx, h = art.image.height() / kPx;
  // The smallest factor wins. A 400 x 100 sprite is scaled by 0.5 to 200 x 50, and a 50 x 40 one
  // stops at 1.5 and becomes 75 x 60.
  const double k = std::min({200 / w, 200 / h, 1.5});
  return {{"layer", "UI"},
          {"components",
           {{{"type", "UISprite"},
             {"atlas", d.atlas},
             {"sprite", d.name},
             {"width", int(std::round(w * k))},
             {"height", int(std::round(h * k))},
             {"depth", 10}}}}};
}

void save(const std::filesystem::path& file, const json& j) {
  std::ofstream out(file, std::ios::binary);
  out << j.dump(1) << '\n';
  // One check covers both steps, since a stream that failed to open stays failed through the
  // write.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void writeFarm(FarmArt& art, const std::filesystem::path& root) {
  // The folders come first because save opens files but does not create directories.
  std::filesystem::create_directories(root / "Farm");
  std::filesystem::create_directories(root / "Farms");
  std::filesystem::create_directories(root / "FarmUI");
  // PNG encoding is most of the time: one thread per atlas.
  std::vector<std::thread> writers;
  // Sized before any thread starts, with one slot per atlas, so the threads need no lock. An
  // exception that left a thread's function would end the whole program, so it is stored here
  // instead.
  std::vector<std::exception_ptr> faults(art.atlases.size());
  for (size_t i = 0; i < art.atlases.size(); ++i)
    writers.emplace_back([&, i] {
      try {
        art.atlases[i].write(root);
      } catch (...) {
        faults[i] = std::current_exception();
      }
    });
  // The pointers lead into art.forms, which must not grow or move while the map is in use.
  std::map<std::string, const Drawn*> byRes;
  for (const Drawn& d : art.forms) byRes[d.name] = &d;
  for (const Drawn& d : art.forms) {
    // A form that no row names keeps oid 0. If several rows share the resource, the last one
    // decides.
    int oid = 0;
    for (const Row& r : art.rows)
      if (r.res == d.name) oid = r.oid;
    save(root / "Farms" / (d.name + ".json"), mapObject(d, art.atlases, mapPosition(oid), true, oid, true));
  }
  // Each row's res needs a drawn form of the same name, as at() does not accept an unknown key.
  for (const Row& r : art.rows) save(root / "FarmUI" / (r.resUi + ".json"), uiPreview(*byRes.at(r.res), art.atlases));
  for (const Drawn& d : art.sites)
    if (d.name != "farm_signboard") save(root / "Farms" / (d.name + ".json"), mapObject(d, art.atlases, {0, 0}, true));
  for (const Drawn& d : art.npcs) save(root / "Farms" / (d.name + ".json"), npc(d, art.atlases));
  // All threads are joined before the faults are read, because a running one could still fill its
  // slot. The templates above only read the atlases, and nothing may change them until this point.
  // If several atlases failed, the first in order is reported.
  for (auto& w : writers) w.join();
  for (auto& f : faults)
    if (f) std::rethrow_exception(f);
}

}  // namespace artgen::farm
