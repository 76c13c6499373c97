// artgen OUTPUT_DIR [--contact-sheet FILE.png] [--look-sheet FILE.png] [--farm-tables DIR [--farm-sheet FILE.png]
//        [--farm-map FILE.png]]
// Draws every atlas of the game into OUTPUT_DIR, laid out by resource path; with the farm tables,
// also the farm's atlases and object templates.
#include "contact_sheet.hpp"
#include "families.hpp"
#include "farm.hpp"
#include "farm_background.hpp"
#include "farm_seasons.hpp"
#include "quest_viewer_art.hpp"
#include "mission_manage_art.hpp"
#include "collection_art.hpp"
#include "pet_book_art.hpp"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// artgen --crop IN.png OUT.png X Y W H [ZOOM]: a close-up of a preview, for looking at details.
int crop(int argc, char** argv) {
  // Six values must follow --crop, which with the program's name and the option makes eight. The
  // zoom is an optional ninth.
  if (argc < 8) return 2;
  cairo_surface_t* in = cairo_image_surface_create_from_png(argv[2]);
  const double zoom = argc > 8 ? std::stod(argv[8]) : 1.0;
  const int w = std::stoi(argv[6]), h = std::stoi(argv[7]);
  // The output is sized after the zoom and cut to whole pixels: a 40 by 30 area at zoom 2.5 gives
  // 100 by 75.
  artgen::Image out(int(w * zoom), int(h * zoom));
  cairo_scale(out.cr(), zoom, zoom);
  // The scale is already set, so X and Y count in pixels of the input. The negative offset brings
  // the pixel at X, Y to the output's top left corner.
  cairo_set_source_surface(out.cr(), in, -std::stod(argv[4]), -std::stod(argv[5]));
  // The filter belongs to the source pattern, which setting the source surface has just replaced,
  // so it has to be set after that call. Nearest keeps enlarged pixels hard-edged.
  cairo_pattern_set_filter(cairo_get_source(out.cr()), CAIRO_FILTER_NEAREST);
  cairo_paint(out.cr());
  cairo_surface_destroy(in);
  return cairo_surface_write_to_png(out.surface(), argv[3]) == CAIRO_STATUS_SUCCESS ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace artgen;
  if (argc > 1 && std::string(argv[1]) == "--crop") return crop(argc, argv);
  const char* usage =
      "usage: artgen OUTPUT_DIR [--contact-sheet FILE.png] [--look-sheet FILE.png] [--farm-tables DIR [--farm-sheet FILE.png] "
      "[--farm-map FILE.png]]\n";
  std::string outDir, sheet, farmTables, farmSheet, farmMap, lookSheet;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option matches only when a value follows it. One left without a value, an unknown option
    // or a second folder falls through to the usage text and status 2.
    if (arg == "--look-sheet" && i + 1 < argc)
      lookSheet = argv[++i];
    else if (arg == "--contact-sheet" && i + 1 < argc)
      sheet = argv[++i];
    else if (arg == "--farm-tables" && i + 1 < argc)
      farmTables = argv[++i];
    else if (arg == "--farm-sheet" && i + 1 < argc)
      farmSheet = argv[++i];
    else if (arg == "--farm-map" && i + 1 < argc)
      farmMap = argv[++i];
    else if (outDir.empty() && arg.rfind("--", 0) != 0)
      outDir = arg;
    else {
      std::fprintf(stderr, "%s", usage);
      return 2;
    }
  }
  // The farm sheet and map are drawn from the farm's data, so asking for either without the tables
  // is refused here. The drawing code below relies on that.
  if (outDir.empty() || (farmTables.empty() && (!farmSheet.empty() || !farmMap.empty()))) {
    std::fprintf(stderr, "%s", usage);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  try {
    // The farm draws on its own threads while the rest is drawn here.
    std::optional<farm::Tables> tables;
    // Everything the farm thread touches is declared before the thread itself. Locals are
    // destroyed in reverse order and a jthread joins in its destructor, so if the drawing below
    // throws, the thread ends before its data goes away.
    farm::FarmArt farmArt;
    farm::Background background;
    std::exception_ptr farmFault;
    std::jthread farmJob;
    if (!farmTables.empty()) {
      tables = farm::readTables(farmTables);
      std::filesystem::create_directories(outDir);
      // The thread works on these locals by reference. Between here and the join, the main thread
      // must not touch the farm art, the background or the stored fault.
      farmJob = std::jthread([&] {
        try {
          farmArt = farm::makeFarm(*tables);
          farm::writeFarm(farmArt, outDir);
          background = farm::makeBackground(farmArt);
          farm::writeBackground(background, outDir);
        } catch (...) {
          // An exception leaving the thread's function would end the program, so it is kept and
          // thrown again on the main thread after the join.
          farmFault = std::current_exception();
        }
      });
    }
    std::vector<Atlas> atlases = makeCardFronts();
    atlases.push_back(makeCardSupport());
    atlases.push_back(makeCardBacks());
    for (auto& t : makeTables()) atlases.push_back(std::move(t));
    atlases.push_back(makeUiLogos());
    atlases.push_back(makeUiCommon());
    atlases.push_back(makeUiIcons());
    atlases.push_back(makeIntroBackgrounds());
    atlases.push_back(makeIntroTitles());
    atlases.push_back(makeUiGrade());
    atlases.push_back(makeUiLobby());
    atlases.push_back(makeIngameWin());
    atlases.push_back(makeIngameTutorialAsk());
    atlases.push_back(makeUiSetting());
    atlases.push_back(makeUiResult());
    atlases.push_back(makeUiHud());
    atlases.push_back(makeIngameTutorial());
    atlases.push_back(makeUiLobbyFeatures());
    atlases.push_back(makeUiFreePlay());
    atlases.push_back(makeUiHelp());
    for (Atlas& pages : makeUiHelpPages()) atlases.push_back(std::move(pages));
    atlases.push_back(makeUiStory());
    atlases.push_back(makeUiFarmPopup());
    atlases.push_back(makeUiFarming());
    atlases.push_back(makeUiDelivery());
    atlases.push_back(makeUiChallenge());
    atlases.push_back(makeUiFarmSkin());
    atlases.push_back(makeUiRewards());
    atlases.push_back(makeUiDailyWidget());
    atlases.push_back(makeUiZoo());
    atlases.push_back(makeUiOffers());
    // The pets come with the pet table; a tables folder without one draws none.
    const bool pets = !farmTables.empty() && std::filesystem::exists(std::filesystem::path(farmTables) / "ExportFarmPets.json");
    if (pets) atlases.push_back(makeUiPets(farmTables));
    // This takes the atlas list itself, so it comes before the loop that writes the atlases out.
    if (!farmTables.empty()) addShopPackagePictures(atlases, farmTables);
    for (auto& a : atlases) a.write(outDir);
    writeParticleTextures(outDir);
    writeTouchEffects(outDir);
    writeTouchPictures(outDir);
    writeShopPictures(atlases, outDir);
    if (!farmTables.empty()) {
      farm::writeIntroArt(outDir);
      farm::writeFieldEffectTextures(outDir);
      farm::writeFarmDepot(outDir);
    }
    writeStoryFaces(outDir);
    writeZooModels(outDir);
    if (pets) writePetModels(outDir, farmTables);
    writeUiQuestViewer(outDir);
    writeUiCollection(outDir);
    writeUiMissionManage(outDir, atlases);
    writeUiPetBook(outDir, farmTables);
    if (!sheet.empty()) writeContactSheet(atlases, sheet);
    // The look sheet is given the output folder rather than the atlases, so it comes after they
    // are written.
    if (!lookSheet.empty()) writeLookSheet(outDir, lookSheet);
    // Without farm tables no thread was started, and joining an empty one would throw. After the
    // join the farm's results can be read here.
    if (farmJob.joinable()) farmJob.join();
    if (farmFault) std::rethrow_exception(farmFault);
    if (!farmTables.empty()) {
      writeFarmSkinLooks(outDir, farmTables);
      writeEnclosures(outDir);
    }
    // The tables are set whenever a farm sheet was asked for, because the argument check refuses
    // the one without the other.
    if (!farmSheet.empty()) farm::writeFarmSheet(farmArt, *tables, farmSheet);
    if (!farmMap.empty()) farm::writeFarmMap(farmArt, background, farmMap);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %zu atlases in %s (%lld ms)\n", atlases.size() + farmArt.atlases.size() + background.atlases.size(), outDir.c_str(),
                static_cast<long long>(ms));
  } catch (const std::exception& e) {
    // A failure while drawing gives status 1, against 2 for wrong arguments. Files written before
    // it stay in the output folder.
    std::fprintf(stderr, "artgen: %s\n", e.what());
    status = 1;
  }
  // Runs after success and after a caught failure alike. The farm thread has ended by now, since
  // it belongs to the try block.
  releaseFonts();
  return status;
}
