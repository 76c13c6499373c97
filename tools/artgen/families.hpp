// Every atlas the game ships, one maker per family.
#pragma once

#include "atlas.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// Card sprites are drawn at 1.7 pixels per UI unit: a 102 x 138 card is 174 x 236 pixels.
constexpr double kCardPixelsPerUnit = 1.7;
constexpr int kCardW = 174, kCardH = 236;
constexpr double kCardRadius = 11;

std::vector<Atlas> makeCardFronts();  // Cards/Card1001, Card1002, Card1003
Atlas makeCardSupport();              // Cards/CardSupport
Atlas makeCardBacks();                // Cards/CardBack
Atlas makeTable1();                   // Tables/Table_1
std::vector<Atlas> makeTables();      // Tables/Table_1, Table_2, Table_3
Atlas makeUiLogos();                  // UI/Logos
Image comboRing();                    // the combo ring of Cards/CardBack
Image missionMark();                  // the challenge target mark of Cards/CardBack
Atlas makeUiCommon();                 // UI/Common
Atlas makeUiIcons();                  // UI/Icons
// The shop's package pictures "shop_pkg_{id}", drawn into UI/Icons from the shop tables in `tables`.
void addShopPackagePictures(std::vector<Atlas>& atlases, const std::filesystem::path& tables);
void addHudIcons(Atlas& atlas);       // the HUD's own icons, in UI/Icons
void addLobbyIcons(Atlas& atlas);     // the lobby's own icons, in UI/Icons
Atlas makeIntroBackgrounds();         // UI/IntroBg: the splash and loading backgrounds
Atlas makeIntroTitles();              // UI/IntroTitle: the titles and the loading bar
// The title plate over a fan of cards, 1040 x 480 pixels; `season` adds the winter's snowflakes.
Image introTitle(const std::string& name, Font font, const Rgba& plate, const Rgba& edge, bool season);
Atlas makeUiGrade();                  // UI/Grade
Atlas makeUiLobby();                  // UI/Lobby
Atlas makeIngameWin();                // Ingame/Win: the win banner, streak mark, butterflies
Atlas makeIngameTutorialAsk();        // Ingame/TutorialAsk: the first-deal question's card and marks
Atlas makeIngameTutorial();           // Ingame/Tutorial: the guided tutorial's speaker and finger
Atlas makeUiSetting();                // UI/Setting
Atlas makeUiResult();                 // UI/Result
Atlas makeUiFreePlay();               // UI/FreePlay
Atlas makeUiHud();                    // UI/Hud: the in-game HUD
Atlas makeUiLobbyFeatures();          // UI/LobbyFeatures: locks, finger, hot time, help bubble
Atlas makeUiHelp();                   // UI/Help: the help popups' art
std::vector<Atlas> makeUiHelpPages(); // UI/Help<Game>: each game's rules help pages, at the phone's scale
void addHelpPopupArt(Atlas& atlas);   // the small help popups' pictures, in UI/Help
Atlas makeUiFarmPopup();              // UI/FarmPopup: the farm's build and finished-farm popups
Atlas makeUiFarming();                // UI/Farming: the garden popup and its explanation
Atlas makeUiDelivery();               // UI/Delivery: the delivery screen, its dialogs and help
void addDeliveryIcons(Atlas& atlas);  // crops, feeds and reward icons, also in UI/Icons for flights
Atlas makeUiFarmSkin();               // UI/FarmSkin: the skin ring, its icons, the skin help and the farm hub
// Farm/Skins and the dressed buildings' templates, from the skin and step tables in `tables`.
void writeFarmSkinLooks(const std::filesystem::path& root, const std::filesystem::path& tables);
// The animal farms' places for their animals and the road's component, on the farm's templates.
void writeEnclosures(const std::filesystem::path& root);
// UI/Zoo: the animal farms' animals, keepers, feeds and popup parts.
Atlas makeUiZoo();
Atlas makeUiOffers();              // UI/Offers: the unlock notice, offer popups and coupon art
// FarmUI/quest_pet_zoo_<res> and Character/pet_zoo_<res>: the animals' screen and farm models.
void writeZooModels(const std::filesystem::path& root);
// UI/Pets: every pet of the pet table in `tables`.
Atlas makeUiPets(const std::filesystem::path& tables);
// FarmUI/ui_pet_<id> (but the challenge shop's) and FarmPets/pet_<id>: the pets' screen and farm models.
void writePetModels(const std::filesystem::path& root, const std::filesystem::path& tables);
void addChallengeResultArt(Atlas& atlas);  // the result side of UI/Challenge
void addChallengeShopArt(Atlas& atlas);    // the point shop, package and tutorial of UI/Challenge
void addChallengeShopIcons(Atlas& atlas);  // the point heap and the lucky ticket, in UI/Icons
Atlas makeUiDailyWidget();            // UI/DailyWidget: the lobby's daily-mission widget, the older popups
Atlas makeUiRewards();                // UI/Rewards: the star bank and the treasure box popups
Atlas makeUiChallenge();              // UI/Challenge: the weekly challenge screen and its popups
Atlas makeUiStory();                  // UI/Story: the story scenes' dialogue box, name plate, skip
// Story/face_<name>: the story speakers' faces, loose textures (not atlases).
void writeStoryFaces(const std::filesystem::path& root);
const std::vector<std::string>& storyFaceNames();
// Effects/Spark, Glow, Flare, Confetti: loose particle textures (not atlases).
void writeParticleTextures(const std::filesystem::path& root);
// TableTouchEff/{name}: the table designs' touch particle templates (they use the textures above).
void writeTouchEffects(const std::filesystem::path& root);
const std::vector<std::string>& touchEffectNames();
// TableTouchEff/{id}: each table design's touch picture, shown over its shop picture.
void writeTouchPictures(const std::filesystem::path& root);
const std::vector<int>& touchPictureIds();
// CardsShop/{id}_SHOP, TablesShop/{id}_SHOP: the shop pictures of the shipped designs, loose
// textures drawn from the card and table atlases (which must be in `atlases`).
void writeShopPictures(const std::vector<Atlas>& atlases, const std::filesystem::path& root);
const std::vector<int>& shopPictureIds(bool tables);
// Every look's shop picture on one sheet, fronts, backs, then tables, read back from `root`.
void writeLookSheet(const std::filesystem::path& root, const std::filesystem::path& file);
// The win show's butterflies "butterfly_<species>_<frame>", 12 species in 3 flap frames, in Ingame/Win.
void addButterflies(Atlas& atlas);

}  // namespace artgen
