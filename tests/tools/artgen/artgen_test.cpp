// The generated atlases: well-formed descriptions, complete card sets, byte-identical reruns.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Single pictures, not atlases: the particle textures and the story speakers' faces.
const std::vector<std::string> kPictures = {
    "Effects/Spark.png",         "Effects/Glow.png",        "Effects/Flare.png",        "Effects/Confetti.png",
    "Effects/FieldHeart.png",    "Effects/FieldPetal.png",  "Effects/FieldConfetti.png", "Effects/FieldLantern.png",
    "Effects/FieldSparkle.png",  "Effects/FieldLeaf.png",   "Effects/FieldSnow.png",
    "Story/face_bob.png",
    "Story/face_steve.png",      "Story/face_giana.png",    "Story/face_frank.png",     "Story/face_donald.png",
    "Story/face_lotte.png",      "Story/face_quinn.png",    "Story/face_timber.png",    "Story/face_james.png",
    "Story/face_yuri.png",       "Story/face_billy.png",    "Story/face_jose.png",      "Story/face_giselle.png",
    "CardsShop/1001_SHOP.png",   "CardsShop/1002_SHOP.png", "CardsShop/1003_SHOP.png",  "CardsShop/2001_SHOP.png",
    "CardsShop/2002_SHOP.png",   "CardsShop/2003_SHOP.png", "CardsShop/2004_SHOP.png",  "TablesShop/1_SHOP.png",
    "TablesShop/2_SHOP.png",     "TablesShop/3_SHOP.png",
    // The special missions' reward pictures and front 1010's shop picture.
    "SpecialMission/sm_back_2001.png", "SpecialMission/sm_back_2002.png", "SpecialMission/sm_back_2003.png", "SpecialMission/sm_back_2004.png",
    "SpecialMission/sm_front_1001.png", "SpecialMission/sm_front_1002.png", "SpecialMission/sm_front_1003.png", "SpecialMission/sm_obj_11020.png",
    "SpecialMission/sm_obj_11021.png", "SpecialMission/sm_obj_11022.png", "SpecialMission/sm_obj_11023.png", "SpecialMission/sm_table_1.png",
    "SpecialMission/sm_table_2.png", "SpecialMission/sm_table_3.png",
    "CardsShop/1010_SHOP.png"
};

// The farm's background, intro and tutorial guides, its depot and bubble, beside its atlases and
// object templates.
const std::vector<std::string> kFarmFiles = {
    "Farms/Background.json",           "Animations/FarmIntroFlight.json",        "Character/chara_tutorial.json",
    "Animators/chara_quinn.json",      "Animators/chara_bob.json",               "Animations/CharaTutorialIdle.json",
    "Animations/CharaTutorialTalk.json", "Animations/CharaTutorialLeave_quinn.json",
    "Animations/CharaTutorialLeave_bob.json", "Logo/logotitle_jp.png",          "Logo/logotitle_valentine.png",
    "Logo/logotitle_spring.png",       "Logo/logotitle_festival.png",            "Logo/logotitle_vacance.png",
    "Logo/logotitle_halloween.png",    "Logo/logotitle_christmas.png",           "Logo/logotitle.png",
    // the delivery depot and the garden bubble
    "Farms/obj_00_delivery.json",      "Farms/AgDelivery.json",                  "Farms/AgFarmingBubble.json",
    // the enclosure animals' clips
    "Animations/obj_zoo01_horsefarm_horse01_in.json", "Animations/obj_zoo01_horsefarm_horse01_in_baby.json",
    "Animations/obj_zoo01_horsefarm_horse01_idle_01.json", "Animations/obj_zoo01_horsefarm_horse01_idle_02.json",
    "Animations/obj_zoo01_horsefarm_horse01_idle_03.json", "Animations/obj_zoo01_horsefarm_horse01_idle_04.json",
    "Animations/obj_zoo01_horsefarm_horse01_idle_baby.json", "Animations/obj_zoo01_horsefarm_horse01_action_01.json",
    "Animations/obj_zoo01_horsefarm_horse01_action_02.json", "Animations/obj_zoo01_horsefarm_horse01_action_03.json",
    "Animations/obj_zoo01_horsefarm_horse01_action_04.json", "Animations/obj_zoo01_horsefarm_horse01_action_05.json",
    "Animations/obj_zoo01_horsefarm_horse01_action_baby.json"};

// The table designs' touch particle templates.
const std::vector<std::string> kTouchEffects = {"TableTouchEff/TouchEffect.json", "TableTouchEff/TouchEffect_Bubble.json",
                                                "TableTouchEff/TouchEffect_Ember.json"};

const std::vector<std::string> kAtlases = {
    "Cards/Card1001", "Cards/Card1002", "Cards/Card1003", "Cards/CardSupport", "Cards/CardBack",
    "Tables/Table_1", "Tables/Table_2", "Tables/Table_3", "UI/Common", "UI/Grade", "UI/Icons",
    "UI/Logos", "UI/IntroBg", "UI/IntroTitle", "UI/Lobby", "Ingame/Win", "Ingame/TutorialAsk",
    "UI/Setting", "UI/Result", "UI/Hud", "Ingame/Tutorial", "UI/FreePlay", "UI/LobbyFeatures",
    "UI/Help", "UI/HelpKlondike", "UI/HelpSpider", "UI/HelpPyramid", "UI/HelpFreeCell", "UI/Story",
    "UI/FarmPopup", "UI/Farming", "UI/Delivery", "UI/Challenge", "UI/FarmSkin", "UI/Rewards", "UI/Zoo",
    "UI/QuestViewer", "UI/Offers", "UI/Pets", "UI/Collection", "UI/DailyWidget", "UI/MissionManage", "UI/PetBook",
    "Cards/Card1010"};

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string and no error, and the callers lean on that: pngSize turns it into {0, 0}, and the JSON
// parser throws on it.
std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Width and height from the PNG header, or {0, 0} when the file is no PNG.
std::pair<uint32_t, uint32_t> pngSize(const std::string& bytes) {
  // The 24 bytes are the 8-byte signature, the first chunk's length and type at 4 bytes each, then
  // width and height at 4 bytes each. That puts the type at 12, the width at 16 and the height at
  // 20.
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
      bytes.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    // PNG stores numbers with the high byte first: 00 00 04 38 becomes 4 * 256 + 56 = 1080. The
    // cast to unsigned char matters for bytes from 0x80 up, which would otherwise turn negative
    // where char is signed and set the high bits of the result.
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {be32(16), be32(20)};
}

// Reads from the output folder the build names, not from a fresh generator run. A missing or
// malformed description throws here, which fails the calling test.
nlohmann::json loadAtlas(const std::string& resource) {
  return nlohmann::json::parse(readBytes(fs::path(ARTGEN_GENERATED_DIR) / (resource + ".json")));
}

// Runs the generator into an empty folder of its own and answers the folder, which the caller
// removes. The tag keeps two runs within one test apart, the process id keeps test processes
// apart.
fs::path runGenerator(const std::string& tag) {
  const fs::path dir =
      fs::temp_directory_path() / ("artgen_test_" + tag + "_" + std::to_string(::getpid()));
  // Files left from an earlier run would be counted as this run's output, so the folder goes
  // first.
  fs::remove_all(dir);
  // The single quotes let the paths hold spaces. Standard output is dropped, while standard error
  // still reaches the test log.
  const std::string cmd =
      std::string("'") + ARTGEN_EXE + "' '" + dir.string() + "' --farm-tables '" + ARTGEN_FARM_TABLES + "' > /dev/null";
  // gtest's ASSERT macros can't be used in a function that returns a value, so a failed run is
  // recorded here and the caller still gets the folder.
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return dir;
}

}  // namespace

// Values that later checks build on are asserted, which ends the test at the first bad atlas; the
// rest are expectations, so one run can report several bad sprites. The traces add the atlas and
// sprite name to each failure.
TEST(ArtgenAtlas, DescriptionsMatchTheirImagesAndSpritesFitWithoutOverlap) {
  for (const auto& resource : kAtlases) {
    SCOPED_TRACE(resource);
    const nlohmann::json j = loadAtlas(resource);
    const fs::path png = fs::path(ARTGEN_GENERATED_DIR) / resource;
    // The image is named without a folder and lies beside its description: "Cards/Card1001" must
    // say "Card1001.png".
    ASSERT_EQ(j.at("image").get<std::string>(), png.filename().string() + ".png");
    // A missing image or one that is no PNG gives 0 by 0 here. A description that also claimed 0
    // by 0 would still fail below, since no sprite with a positive size fits in it.
    const auto [pw, ph] = pngSize(readBytes(png.parent_path() / j.at("image").get<std::string>()));
    ASSERT_EQ(j.at("width").get<uint32_t>(), pw);
    ASSERT_EQ(j.at("height").get<uint32_t>(), ph);
    EXPECT_GT(j.at("pixelsPerUnit").get<double>(), 0);

    struct Rect { int x, y, w, h; std::string name; };
    // Holds the sprites already checked in this atlas. Comparing a new one with these alone covers
    // each pair once: four sprites make 0 + 1 + 2 + 3 = 6 comparisons.
    std::vector<Rect> rects;
    ASSERT_FALSE(j.at("sprites").empty());
    for (const auto& [name, s] : j.at("sprites").items()) {
      SCOPED_TRACE(name);
      const Rect r{s.at("x"), s.at("y"), s.at("w"), s.at("h"), name};
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_GT(r.w, 0);
      EXPECT_GT(r.h, 0);
      // A sprite may end exactly at the image's edge: x 96 with width 32 fits an image 128 wide, x
      // 97 does not.
      EXPECT_LE(r.x + r.w, int(pw));
      EXPECT_LE(r.y + r.h, int(ph));
      const auto& pivot = s.at("pivot");
      ASSERT_EQ(pivot.size(), 2u);
      // The pivot is a fraction of the sprite's size, not a pixel position, so both numbers lie in
      // 0 to 1 with the ends allowed.
      for (double v : pivot) EXPECT_TRUE(v >= 0 && v <= 1);
      if (s.contains("border")) {
        const auto& b = s.at("border");  // left, bottom, right, top
        ASSERT_EQ(b.size(), 4u);
        // The comparison is strict so that a stretchable middle of at least one pixel is left
        // between the borders: 10 and 10 fail in a width of 20 and pass in 21.
        EXPECT_LT(b[0].get<int>() + b[2].get<int>(), r.w);
        EXPECT_LT(b[1].get<int>() + b[3].get<int>(), r.h);
      }
      // Two rectangles are apart when one ends at or before the other's start on either axis.
      // Touching is allowed: with x 0 and width 10, a neighbour at x 10 passes, while one at x 9
      // passes only if the two are apart vertically.
      for (const Rect& o : rects)
        EXPECT_TRUE(r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y)
            << name << " overlaps " << o.name;
      rects.push_back(r);
    }
  }
}

// Checks sprites by the names they are looked up with, so a renamed or dropped one fails even when
// its atlas is otherwise well formed. For one front that is 70 names: the front itself, 4 suits,
// 52 faces and 13 numbers without a suit.
TEST(ArtgenAtlas, EveryFrontHoldsTheWholeDeckAndItsLayers) {
  for (const std::string id : {"1001", "1002", "1003"}) {
    SCOPED_TRACE(id);
    const nlohmann::json sprites = loadAtlas("Cards/Card" + id).at("sprites");
    EXPECT_TRUE(sprites.contains(id + "_front"));
    for (const char suit : {'C', 'D', 'H', 'S'}) {
      EXPECT_TRUE(sprites.contains(id + "_" + suit));
      // The suit is a char and is appended as a letter, while the number needs to_string: id 1001
      // with 'H' and 13 gives "1001_H_13".
      for (int n = 1; n <= 13; ++n) EXPECT_TRUE(sprites.contains(id + "_" + suit + "_" + std::to_string(n)));
    }
    for (int n = 1; n <= 13; ++n) EXPECT_TRUE(sprites.contains(id + "_" + std::to_string(n)));
    // All faces share one size so any face can stand in for another.
    EXPECT_EQ(sprites.at(id + "_S_1").at("w"), sprites.at(id + "_H_13").at("w"));
    // Two faces from opposite ends of the deck, the first of S and the last of H, serve as the
    // sample for the size rule.
    EXPECT_EQ(sprites.at(id + "_S_1").at("h"), sprites.at(id + "_H_13").at("h"));
  }
  // The backs share one atlas and carry their bare id as the sprite name, next to the card
  // effects, unlike the fronts with an atlas per id.
  const nlohmann::json backs = loadAtlas("Cards/CardBack").at("sprites");
  for (const char* name : {"2001", "2002", "2003", "2004", "card_shadow", "card_select", "card_hint", "card_magic", "card_ring",
                           "card_mission"})
    EXPECT_TRUE(backs.contains(name)) << name;
  // Table sprites carry their table's id in front, so table 2 must hold "2_pattern" and table 3
  // "3_pattern".
  for (const char* id : {"2", "3"}) {
    const nlohmann::json more = loadAtlas(std::string("Tables/Table_") + id).at("sprites");
    for (const char* piece : {"_pattern", "_A", "_k", "_card", "_refresh", "_spider", "_small"})
      EXPECT_TRUE(more.contains(std::string(id) + piece)) << id << piece;
  }
  EXPECT_TRUE(loadAtlas("Tables/Table_3").at("sprites").contains("3_deco_top"));
  const nlohmann::json logos = loadAtlas("UI/Logos").at("sprites");
  for (const char* name : {"k_logo", "s_logo", "p_logo", "f_logo"}) EXPECT_TRUE(logos.contains(name)) << name;
  const nlohmann::json table = loadAtlas("Tables/Table_1").at("sprites");
  for (const char* name : {"1_pattern", "1_A", "1_k", "1_card", "1_refresh", "1_spider", "1_small"})
    EXPECT_TRUE(table.contains(name)) << name;
  // The names here are the plain numbers "1" to "13", with no card id in front.
  const nlohmann::json support = loadAtlas("Cards/CardSupport").at("sprites");
  for (int n = 1; n <= 13; ++n) EXPECT_TRUE(support.contains(std::to_string(n)));
}

// Runs the generator twice and compares the files byte by byte, then checks the number of files
// against a total worked out from the lists above and the farm tables. Output that depends on
// time, on unseeded randomness or on the order of a hash table would show up as a difference
// between the runs.
TEST(ArtgenAtlas, TwoRunsWriteIdenticalBytes) {
  const fs::path a = runGenerator("a"), b = runGenerator("b");
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(a)) {
    if (!entry.is_regular_file()) continue;
    // The path below the run's folder is what the two runs have in common, so it finds the partner
    // file in the other one.
    const fs::path rel = fs::relative(entry.path(), a);
    SCOPED_TRACE(rel.string());
    // Existence is checked before the bytes because readBytes gives an empty string for a missing
    // file, which would match an empty one.
    ASSERT_TRUE(fs::exists(b / rel));
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print two whole binary files; the
    // trace already names the file.
    EXPECT_TRUE(readBytes(entry.path()) == readBytes(b / rel));
    ++files;
  }
  // The farm adds its atlases and one template per resource its step table names.
  std::set<std::string> templates;
  // The names go into a set because rows may share a resource, which is still one file. Its size
  // is what enters the total below, so a name must have the same folder prefix wherever it is
  // added or it would count twice.
  const nlohmann::json steps = nlohmann::json::parse(readBytes(fs::path(ARTGEN_FARM_TABLES) / "ExportFarmStep.json"));
  for (const auto& r : steps)
    for (const char* key : {"res", "res_plant", "res_character"})
      if (!r[key].get<std::string>().empty()) templates.insert("Farms/" + r[key].get<std::string>());
  // Unlike the three keys above, this one is taken without a check for blank, so the total relies
  // on each step naming its `res_ui`.
  for (const auto& r : steps) templates.insert("FarmUI/" + r["res_ui"].get<std::string>());
  // Each season look of the skin table: the dressed building and its picture.
  const nlohmann::json skins = nlohmann::json::parse(readBytes(fs::path(ARTGEN_FARM_TABLES) / "ExportFarmSkin.json"));
  // A skin that reuses a building or picture already named by a step adds nothing, since the
  // prefixes are the same.
  for (const auto& r : skins) {
    templates.insert("Farms/" + r["res"].get<std::string>());
    templates.insert("FarmUI/" + r["res_ui"].get<std::string>());
  }
  // Each animal of the animal farms: its screen model and its enclosure model.
  const nlohmann::json zoo = nlohmann::json::parse(readBytes(fs::path(ARTGEN_FARM_TABLES) / "ExportZooAnimal.json"));
  // Two templates come from each distinct `res`, one under FarmUI and one under Character.
  for (const auto& r : zoo) {
    templates.insert("FarmUI/quest_pet_zoo_" + r["res"].get<std::string>());
    templates.insert("Character/pet_zoo_" + r["res"].get<std::string>());
  }
  // Each pet: its farm model, and its screen model but the challenge shop's committed ones.
  const nlohmann::json pets = nlohmann::json::parse(readBytes(fs::path(ARTGEN_FARM_TABLES) / "ExportFarmPets.json"));
  // An id below 101 adds two templates, an id from 101 up adds one: pet 100 counts its farm and
  // screen models, pet 101 its farm model alone.
  for (const auto& r : pets) {
    const int id = r["id"].get<int>();
    templates.insert("FarmPets/pet_" + std::to_string(id));
    if (id < 101) templates.insert("FarmUI/ui_pet_" + std::to_string(id));
  }
  // Counted from the first run's own output by adding 1 for each .json directly in the folder. The
  // total doubles it for the images beside them.
  size_t farmAtlases = 0;
  for (const auto& entry : fs::directory_iterator(a / "Farm")) farmAtlases += entry.path().extension() == ".json";
  // Because the count comes from the output itself, the total would balance even with no farm
  // atlas written. This lower bound catches that.
  EXPECT_GE(farmAtlases, 3u);
  // The family looks: 29 front atlases and 51 table atlases, and the shop pictures of 29 fronts,
  // 47 backs and 51 tables; every table's touch picture.
  const size_t familyFiles = 2 * (29 + 51) + (29 + 47 + 51) + (3 + 51);
  // The total is exact, so a file the generator newly writes fails this until it is added to a
  // list or a number here, just as a lost file does.
  EXPECT_EQ(files, 2 * kAtlases.size() + kPictures.size() + 2 * farmAtlases + templates.size() + kFarmFiles.size() +
                       familyFiles + kTouchEffects.size());
  // The total shows that something is off but not what; these three loops name the missing file.
  for (const auto& picture : kPictures) EXPECT_TRUE(fs::exists(a / picture)) << picture;
  for (const auto& effect : kTouchEffects) EXPECT_TRUE(fs::exists(a / effect)) << effect;
  for (const auto& file : kFarmFiles) EXPECT_TRUE(fs::exists(a / file)) << file;
  fs::remove_all(a);
  fs::remove_all(b);
}

// Every look of the shipped tables has its shop picture, and its atlas or back sprite; no two
// shop pictures are the same bytes.
TEST(Artgen, EveryShippedLookHasItsArt) {
  // Starts from the rows of the shipped tables, so a look added there needs its art before this
  // passes. It reads the generated folder as it stands and doesn't run the generator.
  const fs::path tables(ARTGEN_FARM_TABLES);
  const auto cards = nlohmann::json::parse(readBytes(tables / "ExportCardProperty.json"));
  const auto designs = nlohmann::json::parse(readBytes(tables / "ExportTableProperty.json"));
  const nlohmann::json backs = loadAtlas("Cards/CardBack").at("sprites");
  const fs::path out(ARTGEN_GENERATED_DIR);
  // Shared by both loops, so a table's shop picture must also differ from the cards' pictures, not
  // just from other tables'.
  std::set<std::string> pictures;
  for (const auto& row : cards) {
    const int id = row.at("id");
    if (id == 1010) continue;  // the layered design has no recipe yet
    const std::string picture = readBytes(out / "CardsShop" / (std::to_string(id) + "_SHOP.png"));
    // A width of 0 covers both a picture that is missing and one that is no PNG, as readBytes and
    // pngSize report no error themselves.
    EXPECT_NE(pngSize(picture).first, 0u) << id;
    EXPECT_TRUE(pictures.insert(picture).second) << id << " looks like another";
    // The id decides where the art lives: 1002 needs its own description, Cards/Card1002.json,
    // while 2003 needs a sprite named "2003" in the shared back atlas.
    if (id < 2000)
      EXPECT_TRUE(fs::exists(out / "Cards" / ("Card" + std::to_string(id) + ".json"))) << id;
    else
      EXPECT_TRUE(backs.contains(std::to_string(id))) << id;
  }
  // Kept apart from the shop pictures: touch pictures are compared with each other alone.
  std::set<std::string> touches;
  for (const auto& row : designs) {
    const int id = row.at("id");
    const std::string picture = readBytes(out / "TablesShop" / (std::to_string(id) + "_SHOP.png"));
    EXPECT_NE(pngSize(picture).first, 0u) << id;
    EXPECT_TRUE(pictures.insert(picture).second) << id << " looks like another";
    // For design 2 this looks for "2_pattern" in Tables/Table_2. An atlas that doesn't exist makes
    // loadAtlas throw, which ends the test instead of moving on to the next design.
    EXPECT_TRUE(loadAtlas("Tables/Table_" + std::to_string(id)).at("sprites").contains(std::to_string(id) + "_pattern")) << id;
    // The touch picture the shop cells show over the design (the particles are templates beside it).
    const std::string touch = readBytes(out / "TableTouchEff" / (std::to_string(id) + ".png"));
    EXPECT_NE(pngSize(touch).first, 0u) << id;
    EXPECT_TRUE(touches.insert(touch).second) << id << "'s touch picture looks like another";
  }
}
