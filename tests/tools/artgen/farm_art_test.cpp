// The farm's art: a template for every resource the farm tables name, each naming a sprite its
// atlas holds; atlases within 2048 pixels; forms that only grow; damaged tables refused.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Both folders come from build macros. The tests read art that already stands under kGenerated;
// just the damaged tables test runs the generator itself, and it writes to a scratch folder
// instead.
const fs::path kGenerated = ARTGEN_GENERATED_DIR;
const fs::path kTables = ARTGEN_FARM_TABLES;

// A file that cannot be opened reads as an empty string, with no error raised here.
std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Exceptions are off, so a missing or malformed file gives a discarded value that is neither
// object nor array. Callers test is_object() or is_array() to notice it before they index into the
// result.
json load(const fs::path& p) { return json::parse(readText(p), nullptr, false); }

const json& rows() {
  static const json r = load(kTables / "ExportFarmStep.json");
  return r;
}

// Atlas resource path -> its description, loaded once.
const json& atlas(const std::string& resource) {
  // Callers keep references into this map while other atlases are added. That works because
  // std::map does not move its entries on insertion; a vector or a rehashing container of plain
  // values could not promise it.
  static std::map<std::string, json> cache;
  auto it = cache.find(resource);
  // The resource path may hold folders: "Farm/Props" is read from Farm/Props.json under the
  // generated root. A failed load is cached as well, so a missing atlas stays missing for the rest
  // of the run.
  if (it == cache.end()) it = cache.emplace(resource, load(kGenerated / (resource + ".json"))).first;
  return it->second;
}

// Returns the first component of the given type, or nullptr. The pointer leads into the node
// passed in, so that document must outlive it.
const json* component(const json& node, const std::string& type) {
  // The key is tested first because operator[] on a const json object must not be given a key that
  // is absent.
  if (node.contains("components"))
    for (const json& c : node["components"])
      if (c.value("type", "") == type) return &c;
  return nullptr;
}

// Walks the path one name per level, starting below the given node, whose own name is not part of
// it. "Root/pet/root" looks up "Root" from offset 0, "pet" from 5 and "root" from 9. Any missing
// level gives nullptr; otherwise the result points into the node's document.
const json* child(const json& node, const std::string& path) {
  const json* at = &node;
  size_t start = 0;
  // The bound includes path.size(), so an empty path looks for a child with an empty name instead
  // of returning the starting node.
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const json* next = nullptr;
    // The loop does not stop at a match, so among children that share a name the last one is
    // taken.
    if (at->contains("children"))
      for (const json& c : (*at)["children"])
        if (c.value("name", "") == name) next = &c;
    if (!next) return nullptr;
    at = next;
    // The last name must leave the loop here: npos + 1 wraps to 0, and the walk would begin the
    // path again from the node it had reached.
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at;
}

// The sprite a renderer names, checked against its atlas; its drawn size in farm units.
void expectSpriteInAtlas(const json& r, const std::string& what) {
  const std::string a = r.value("atlas", ""), s = r.value("sprite", "");
  const json& desc = atlas(a);
  // A fatal assertion leaves this helper alone, not the test that called it, so the caller goes on
  // with its next check.
  ASSERT_TRUE(desc.is_object()) << what << ": no atlas " << a;
  EXPECT_TRUE(desc["sprites"].contains(s)) << what << ": no sprite " << s << " in " << a;
}

// The template is returned by value. Callers store it in a local first, because the pointers from
// child and component lead into it.
json mapTemplate(const std::string& res) { return load(kGenerated / "Farms" / (res + ".json")); }

// The status is what std::system returned, so the tests compare it with 0 and do not read it as an
// exit code. The errors are the text the run wrote to stderr.
struct RunResult {
  int status;
  std::string errors;
};

// Runs the generator on a folder of tables; the output goes to a scratch folder.
RunResult runOnTables(const fs::path& tables, const fs::path& out) {
  // The log lies beside the tables folder, inside the test's scratch folder, so it is removed
  // together with it.
  const fs::path log = tables.parent_path() / "run.log";
  // The single quotes keep paths with spaces in one piece for the shell. Standard output is
  // dropped and stderr is kept, since the tests look for messages there.
  const std::string cmd = std::string("'") + ARTGEN_EXE + "' '" + out.string() + "' --farm-tables '" + tables.string() +
                          "' > /dev/null 2> '" + log.string() + "'";
  const int status = std::system(cmd.c_str());
  return {status, readText(log)};
}

}  // namespace

TEST(FarmArt, EveryResourceTheTablesNameHasATemplateWithItsSprite) {
  // Without this check an empty table would let the loop below pass with nothing examined.
  ASSERT_TRUE(rows().is_array() && !rows().empty());
  // Rows may repeat a building site or a character, so the names are gathered in sets and each
  // template is checked once after the loop.
  std::set<std::string> sites, npcs;
  for (const json& r : rows()) {
    const std::string res = r["res"];
    SCOPED_TRACE(res);
    const json t = mapTemplate(res);
    ASSERT_TRUE(t.is_object());
    for (const char* part : {"SortingGroup", "AgObject", "AgAnimationClip"}) EXPECT_TRUE(component(t, part)) << part;
    const json* art = child(t, "art");
    ASSERT_TRUE(art && component(*art, "SpriteRenderer"));
    expectSpriteInAtlas(*component(*art, "SpriteRenderer"), res);
    // The order matters: once "Root/pet/root" is found, "Root" must exist too, so the last operand
    // can dereference it.
    ASSERT_TRUE(child(t, "Root/pet/root") && child(t, "top") && component(*child(t, "Root"), "BoxCollider2D"));
    // A missing "active" key counts as true, so the pet holder has to be switched off explicitly.
    EXPECT_FALSE(child(t, "Root/pet")->value("active", true));
    // Every piece the clip list names is an animation with the three farm clips, in order.
    for (const json& piece : (*component(t, "AgAnimationClip"))["dataList"]) {
      // The clip list names a piece by its path from the template's root, the same form that child
      // takes.
      const json* node = child(t, piece["animation"].get<std::string>());
      ASSERT_TRUE(node) << piece.dump();
      const json* anim = component(*node, "Animation");
      ASSERT_TRUE(anim) << piece.dump();
      EXPECT_EQ((*anim)["clips"], json({"FarmObjBuild", "FarmObjTouch", "FarmObjChange"}));
      // The object's own picture has been checked above. The other pieces are holders, and their
      // children are the idles checked next.
      if (piece["animation"] == "art") continue;
      // An idle holder carries its looping piece.
      for (const json& idle : node->value("children", json::array())) {
        const json* sprite = component(idle, "SpriteRenderer");
        const json* loop = component(idle, "Animation");
        ASSERT_TRUE(sprite && loop) << idle.dump();
        expectSpriteInAtlas(*sprite, res + " idle");
        EXPECT_EQ(loop->value("wrapMode", ""), "Loop");
        const std::string clip = (*loop)["clip"];
        // Idle clips are looked up in the Animations folder beside the tables, not among the
        // generated files.
        EXPECT_TRUE(fs::exists(kTables.parent_path() / "Animations" / (clip + ".json"))) << clip;
      }
    }
    const json ui = load(kGenerated / "FarmUI" / (r["res_ui"].get<std::string>() + ".json"));
    ASSERT_TRUE(ui.is_object()) << r["res_ui"];
    const json* preview = component(ui, "UISprite");
    ASSERT_TRUE(preview);
    expectSpriteInAtlas(*preview, r["res_ui"]);
    EXPECT_LE((*preview)["width"].get<int>(), 200);
    EXPECT_LE((*preview)["height"].get<int>(), 200);
    sites.insert(r["res_plant"].get<std::string>());
    // An empty res_character means the row has no character, so no template is looked up for it.
    if (!r["res_character"].get<std::string>().empty()) npcs.insert(r["res_character"].get<std::string>());
  }
  for (const std::string& s : sites) {
    const json t = mapTemplate(s);
    ASSERT_TRUE(t.is_object()) << s;
    expectSpriteInAtlas(*component(*child(t, "art"), "SpriteRenderer"), s);
  }
  for (const std::string& n : npcs) {
    const json t = mapTemplate(n);
    ASSERT_TRUE(t.is_object()) << n;
    const json* art = child(t, "art");
    ASSERT_TRUE(art && child(t, "Root") && child(t, "top")) << n;
    expectSpriteInAtlas(*component(*art, "SpriteRenderer"), n);
    // The default is false, so a character whose animation leaves the key out fails as well.
    EXPECT_TRUE((*component(*art, "Animation")).value("playAutomatically", false)) << n;
  }
  for (const char* name : {"farm_bar_bg", "farm_bar_fill", "farm_bar_tick", "farm_name_plate", "icon_coin", "icon_star",
                           "icon_eventcoin", "skin_icon_spring", "skin_icon_vacance"})
    EXPECT_TRUE(atlas("Farm/Overlay")["sprites"].contains(name)) << name;
  EXPECT_TRUE(atlas("Farm/Props")["sprites"].contains("farm_signboard"));
}

TEST(FarmArt, VillagersStandOnEveryFormOfTheirObjectWithTheirFigureAndHeadPoint) {
  // The count rises for each form a villager stands on, while the set keeps distinct names: one
  // villager on three forms adds three to the count and one name.
  size_t npcs = 0;
  std::set<std::string> names;
  for (const json& r : rows()) {
    const json t = mapTemplate(r["res"]);
    for (const json& node : t["children"]) {
      const json* npc = component(node, "AgNpcObject");
      if (!npc) continue;
      const std::string name = node["name"];
      SCOPED_TRACE(r["res"].get<std::string>() + "/" + name);
      ++npcs;
      names.insert(name);
      const json* sprite = child(node, "front/sprite_front");
      ASSERT_TRUE(sprite && component(*sprite, "SpriteRenderer"));
      expectSpriteInAtlas(*component(*sprite, "SpriteRenderer"), name);
      EXPECT_EQ((*component(*sprite, "SpriteRenderer"))["sprite"], name + "_front");
      EXPECT_TRUE(child(node, "top"));
      // The head point is written as a path from the template's root, so for npc_bob it must read
      // "npc_bob/top".
      EXPECT_EQ((*npc)["topTransform"], name + "/top");
      // rfind with position 0 tests for a prefix: names starting with "npc_pet_" must be PET, and
      // the others PERSON_ALWAYS.
      EXPECT_EQ((*npc)["npcType"], name.rfind("npc_pet_", 0) == 0 ? "PET" : "PERSON_ALWAYS");
      EXPECT_TRUE(component(node, "BoxCollider2D"));
    }
  }
  EXPECT_GE(npcs, 15u);
  for (const char* villager : {"npc_bob", "npc_steve", "npc_giana", "npc_frank", "npc_donald", "npc_lotte", "npc_quinn",
                               "npc_timber", "npc_james", "npc_yuri", "npc_billy"})
    EXPECT_TRUE(names.contains(villager)) << villager;
  for (const char* name : {"npc_chat_bg", "npc_chat_point", "npc_emoji_1", "npc_emoji_5"})
    EXPECT_TRUE(atlas("Farm/NpcBubble")["sprites"].contains(name)) << name;
}

TEST(FarmArt, AtlasesStayWithin2048AndDrawnSizesMatchTheirSprites) {
  size_t objects = 0;
  for (const auto& entry : fs::directory_iterator(kGenerated / "Farm")) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const json a = load(entry.path());
    EXPECT_LE(a["width"].get<int>(), 2048);
    EXPECT_LE(a["height"].get<int>(), 2048);
    // The comparison adds 1 for a description whose name starts with "Objects". The check after
    // the loop then fails if the folder holds no object atlas.
    objects += entry.path().stem().string().rfind("Objects", 0) == 0;
  }
  EXPECT_GE(objects, 1u);
  // A world sprite's size is its pixel size over the atlas's pixels per unit: drawn at its own size.
  for (const json& r : rows()) {
    const json t = mapTemplate(r["res"]);
    const json* art = component(*child(t, "art"), "SpriteRenderer");
    const json& desc = atlas((*art)["atlas"]);
    const json& s = desc["sprites"][(*art)["sprite"].get<std::string>()];
    // For example, a sprite 240 pixels wide at 100 pixels per unit must be drawn 2.4 units wide,
    // within 0.01.
    const double ppu = desc["pixelsPerUnit"];
    EXPECT_NEAR((*art)["size"][0].get<double>(), s["w"].get<double>() / ppu, 0.01) << r["res"];
    EXPECT_NEAR((*art)["size"][1].get<double>(), s["h"].get<double>() / ppu, 0.01) << r["res"];
  }
}

TEST(FarmArt, FormsOfAnObjectNeverShrinkAndShareTheirPlace) {
  std::map<int, std::map<int, std::string>> forms;
  // The inner map sorts by step, so the forms are compared in growing order whatever the order of
  // the rows. A later row with the same object and step replaces the earlier one.
  for (const json& r : rows()) forms[r["oid"].get<int>()][r["step"].get<int>()] = r["res"];
  for (const auto& [oid, steps] : forms) {
    SCOPED_TRACE(oid);
    double area = 0;
    json place;
    for (const auto& [step, res] : steps) {
      const json t = mapTemplate(res);
      const json& size = (*component(*child(t, "art"), "SpriteRenderer"))["size"];
      const double a = size[0].get<double>() * size[1].get<double>();
      // Area is compared, not width and height apart: 3 by 4 after 4 by 3 passes with 12 each,
      // while 3 by 3 fails with 9.
      EXPECT_GE(a, area) << res << " is smaller than the form before it";
      area = a;
      // The first form sets the place, and the later forms must repeat it exactly.
      if (place.is_null()) place = t["position"];
      EXPECT_EQ(t["position"], place) << res;
    }
    EXPECT_TRUE(place[0] >= -1350 && place[0] <= 700 && place[1] >= -850 && place[1] <= 850) << place.dump();
  }
}

// A damaged table stops the generator with the table named; resource names cannot leave the
// output folder; an object the art does not know yet still gets a plain form and a spare place.
TEST(FarmArt, DamagedTablesAreRefusedAndUnknownObjectsStillGetAForm) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("artgen_farm_tables_" + std::to_string(::getpid()));
  // Builds one complete row as JSON text. A case can spoil a single value, such as step 0, while
  // the other fields stay valid, so the message it expects points at that value.
  const auto row = [](int oid, const std::string& res, int step = 1) {
    return R"({"id": 1, "oid": )" + std::to_string(oid) + R"(, "step": )" + std::to_string(step) + R"(, "res": ")" +
           res + R"(", "res_ui": "ui_)" + res + R"(", "res_plant": "obj_00_construction", "res_character": ""})";
  };
  struct Case {
    const char* name;
    std::string table;
    const char* said;
  };
  for (const Case& c : {Case{"not JSON", R"([{"id": 1)", "is not JSON"},
                        Case{"a row without its res", R"([{"id": 1, "oid": 1, "step": 1}])", "'res'"},
                        Case{"a step of zero", "[" + row(1, "obj_001_1", 0) + "]", "'step'"},
                        Case{"a res that climbs out", "[" + row(1, "../../escaped") + "]", "plain resource name"},
                        Case{"a bg_id that is not a number",
                             R"([{"id": 1, "oid": 1, "step": 1, "bg_id": "5", "res": "obj_001_1", "res_ui": "ui_obj_001_1",
                                 "res_plant": "obj_00_construction", "res_character": ""}])",
                             "'bg_id'"}}) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder, so output left by the case before cannot affect the
    // checks that files are absent.
    fs::remove_all(dir);
    fs::create_directories(dir / "tables");
    const std::string& table = c.table;
    // The temporary stream closes at the end of this statement, so the table is fully written
    // before the generator starts.
    std::ofstream(dir / "tables" / "ExportFarmStep.json") << table;
    // The output folder is two levels deep so that an escape would land in a known spot. From
    // out/deep/Farms, "../../escaped" leads to out/escaped.json, which is still inside the scratch
    // folder and is checked below.
    const RunResult run = runOnTables(dir / "tables", dir / "out" / "deep");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find("ExportFarmStep.json"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(c.said), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(dir / "out" / "escaped.json"));
    // A refused table must stop the run before the template folder is even created.
    EXPECT_FALSE(fs::exists(dir / "out" / "deep" / "Farms"));
  }
  fs::remove_all(dir);
  fs::create_directories(dir / "tables");
  std::ofstream(dir / "tables" / "ExportFarmStep.json")
      << "[" + row(1, "obj_001_1") + ", " + row(99999, "obj_99999_1") + "]";
  const RunResult run = runOnTables(dir / "tables", dir / "out");
  ASSERT_EQ(run.status, 0) << run.errors;
  // The run succeeds, yet it must still mention the unknown object's number on stderr.
  EXPECT_NE(run.errors.find("99999"), std::string::npos) << run.errors;
  const json known = load(dir / "out" / "Farms" / "obj_001_1.json"),
             unknown = load(dir / "out" / "Farms" / "obj_99999_1.json");
  ASSERT_TRUE(known.is_object() && unknown.is_object());
  // Laid-out objects stay at y of -850 or above, as the forms test requires, so a lower y cannot
  // fall among them.
  EXPECT_LT(unknown["position"][1].get<double>(), -850) << "a spare place is off the laid-out map";
  EXPECT_TRUE(fs::exists(dir / "out" / "FarmUI" / "ui_obj_99999_1.json"));
  fs::remove_all(dir);
}

// Piece k of the background covers the plots first built from its step up to the next piece's
// step, so the area opening with a step is the one the map shows unlocked; the painted ground
// reaches past the camera's bounds on every side.
TEST(FarmArt, LockedPiecesCoverThePlotsTheirStepOpensAndTheGroundCoversTheMap) {
  const json bg = load(kGenerated / "Farms" / "Background.json");
  ASSERT_TRUE(bg.is_object());
  // The bounds start inverted, so the first ground tile replaces all four.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const json& tile : (*child(bg, "BG/Ground"))["children"]) {
    const json* r = component(tile, "SpriteRenderer");
    ASSERT_NE(r, nullptr);
    expectSpriteInAtlas(*r, tile["name"]);
    // A tile's position is its centre, so its edges lie half a width and half a height away.
    const double x = tile["position"][0], y = tile["position"][1], w = (*r)["size"][0], h = (*r)["size"][1];
    // The sky's sprite is checked like the others, but its size must not count as ground, or it
    // could hide a gap at the edge.
    if ((*r)["sprite"] == "sky") continue;
    x0 = std::min(x0, x - w / 2), x1 = std::max(x1, x + w / 2), y0 = std::min(y0, y - h / 2), y1 = std::max(y1, y + h / 2);
  }
  // With the margin of 100 added, the ground must reach at least from -1500 to 850 across and from
  // -1000 to 1000 in height.
  EXPECT_LE(x0, -1400 - 100);
  EXPECT_GE(x1, 750 + 100);
  EXPECT_LE(y0, -900 - 100);
  EXPECT_GE(y1, 900 + 100);

  std::map<int, int> firstStep, opens;  // oid -> first quest row id; bg_id -> step id
  for (const json& r : rows()) {
    // The first matching row in table order counts, not the smallest id. A row without "cate"
    // counts as 0 and is included; values above 1 are passed over.
    if (r.value("cate", 0) <= 1 && !firstStep.count(r["oid"])) firstStep[r["oid"]] = r["id"];
    if (r.value("bg_id", 0) > 0 && !opens.count(r["bg_id"])) opens[r["bg_id"]] = r["id"];
  }
  ASSERT_EQ(opens.size(), 24u);
  std::map<int, std::string> firstRes;
  for (const json& r : rows())
    if (!firstRes.count(r["oid"])) firstRes[r["oid"]] = r["res"];
  for (auto it = opens.begin(); it != opens.end(); ++it) {
    // A piece answers for ids from its own step up to, but not including, the next piece's. If two
    // neighbours open at 10 and 25, the first covers 10 to 24. The last piece has no successor, so
    // its range is left practically open.
    const int from = it->second, to = std::next(it) == opens.end() ? 1 << 30 : std::next(it)->second;
    char name[32];
    // Numbers below ten are padded to two digits: bg_id 3 gives "BG_locked/03".
    std::snprintf(name, sizeof name, "BG_locked/%02d", it->first);
    const json* piece = child(bg, name);
    ASSERT_NE(piece, nullptr) << name;
    EXPECT_TRUE(component(*piece, "SpriteRenderAlpha")) << name;
    const double px = (*piece)["position"][0], py = (*piece)["position"][1];
    for (const auto& [oid, id] : firstStep) {
      if (id < from || id >= to) continue;
      const json form = mapTemplate(firstRes[oid]);
      const double ox = form["position"][0], oy = form["position"][1];
      bool covered = false;
      for (const json& part : (*piece)["children"]) {
        const json* r = component(part, "SpriteRenderer");
        ASSERT_NE(r, nullptr);
        expectSpriteInAtlas(*r, name);
        // A part's position is relative to its piece, so the two are added before comparing with
        // the object's place on the map.
        const double x = px + part["position"][0].get<double>(), y = py + part["position"][1].get<double>();
        // A part covers an object less than 40 units away across and less than 60 in height. For
        // an object at (100, 200), a part at (130, 250) covers it and one at (145, 200) does not.
        // One match is enough, but the loop goes on so that every part's sprite is checked.
        covered |= std::abs(x - ox) < 40 && std::abs(y - oy) < 60;
      }
      EXPECT_TRUE(covered) << name << " leaves object " << oid << " open";
    }
  }
  const json* road = child(bg, "BG_locked/30001");
  ASSERT_NE(road, nullptr);
  // The piece must exist but start switched off; a missing key would count as active and fail.
  EXPECT_EQ(road->value("active", true), false);
}

// Every enclosure's five places list the clips the enclosure asks for (arrival, one idle per
// adult place and five actions, the baby's three), each a written clip of the right wrap, so
// the animals arrive, breathe and now and then act.
TEST(FarmArt, EnclosurePlacesCarryTheArrivalIdleAndActionClips) {
  // All four enclosures are expected to use clips with this one prefix, so the clip files are
  // checked once, after the loop over the farms.
  const std::string base = "obj_zoo01_horsefarm_horse01_";
  std::vector<std::string> wanted = {"in", "in_baby", "idle_baby", "action_baby"};
  for (int i = 1; i <= 4; ++i) wanted.push_back("idle_0" + std::to_string(i));
  for (int i = 1; i <= 5; ++i) wanted.push_back("action_0" + std::to_string(i));
  for (const char* farm : {"obj_30001_2", "obj_30011_1", "obj_30021_1", "obj_30031_1"}) {
    const json t = load(kGenerated / "Farms" / (std::string(farm) + ".json"));
    ASSERT_TRUE(t.is_object()) << farm;
    for (const char* place : {"Root/pet_01", "Root/pet_02", "Root/pet_03", "Root/pet_04", "Root/pet_baby"}) {
      const json* slot = child(t, place);
      ASSERT_TRUE(slot && child(*slot, "root")) << farm << " " << place;
      const json* anim = component(*slot, "Animation");
      ASSERT_TRUE(anim) << farm << " " << place;
      const json& clips = (*anim)["clips"];
      for (const std::string& w : wanted)
        EXPECT_NE(std::find(clips.begin(), clips.end(), base + w), clips.end()) << farm << " " << place << " " << w;
    }
  }
  for (const std::string& w : wanted) {
    const json clip = load(kGenerated / "Animations" / (base + w + ".json"));
    ASSERT_TRUE(clip.is_object()) << w;
    // Only names starting with "idle" loop, the baby's included; arrivals and actions play once.
    EXPECT_EQ(clip.value("wrapMode", ""), w.rfind("idle", 0) == 0 ? "Loop" : "Once") << w;
    // A clip without a length counts as 0 and fails here.
    EXPECT_GT(clip.value("length", 0.0), 0.3) << w;
    for (const json& c : clip["curves"]) EXPECT_EQ(c.value("path", ""), "root") << w << ": the model's holder moves, not the place";
  }
}
