// The animal farms' table lookups and the random choice of babies and adults.
#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"

namespace cardstead {

namespace {

// The search resumes after the inserted value, so a value that itself contains the token is not
// replaced again and the loop ends. The token must not be empty, because an empty one matches at
// every position.
std::string Replace(std::string text, const std::string& token, const std::string& value) {
  for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
    text.replace(at, token.size(), value);
  return text;
}

// These words form the tail of text keys, so changing one changes which text is looked up. The
// empty word marks a kind without texts, which callers test for before building a key.
const char* KindWord(AnimalType type) {
  switch (type) {
    case AnimalType::HORSE: return "horse";
    case AnimalType::CHICKEN: return "chicken";
    case AnimalType::SHEEP: return "sheep";
    case AnimalType::COW: return "cow";
    default: return "";
  }
}

}  // namespace

// Scans in table order, so the first row wins if an id is repeated. The pointer refers into the
// table itself and must not be kept past a change to that list.
const ExportZooMissionData* DataManager::GetZooMissionData(int id) const {
  for (const auto& row : exportZooMissionList)
    if (row.id == id) return &row;
  return nullptr;
}

std::string DataManager::GetZooMissionText(int id) const {
  auto it = exportZooMissionTextDic.find(id);
  if (it == exportZooMissionTextDic.end()) return "";
  const int language = exportTextDic().LanguageCode();
  const auto& texts = it->second.text;
  if (language >= 0 && static_cast<size_t>(language) < texts.size()) return texts[static_cast<size_t>(language)];
  return "";
}

// With a text of "Feed {0} times" and a val of 5 the subject reads "Feed 5 times". A mission
// without a text gives an empty subject.
std::string DataManager::GetZooMissionSubject(const ExportZooMissionData& row) const {
  return Replace(GetZooMissionText(row.id), "{0}", std::to_string(row.val));
}

const ExportZooAnimalData* DataManager::GetZooAnimalData(int id) const {
  auto it = exportZooAnimalDic.find(id);
  return it == exportZooAnimalDic.end() ? nullptr : &it->second;
}

// A percent above zero is what marks a row as an adult here, so the same column serves as both the
// weight and the baby test. The rows are copied and keep their table order.
std::vector<ExportZooAnimalData> DataManager::GetZooAnimalDataList(AnimalType type, bool ignoreBaby) const {
  std::vector<ExportZooAnimalData> rows;
  for (const auto& row : exportZooAnimalList)
    if (row.aType == type && (!ignoreBaby || row.percent > 0)) rows.push_back(row);
  return rows;
}

std::vector<ExportZooAnimalData> DataManager::GetZooBabyAnimalDataList(AnimalType type) const {
  std::vector<ExportZooAnimalData> rows;
  for (const auto& row : exportZooAnimalList)
    if (row.aType == type && row.percent < 1) rows.push_back(row);
  return rows;
}

int DataManager::GetRandomBabyAnimalID(AnimalType type) const {
  const std::vector<ExportZooAnimalData> babies = GetZooBabyAnimalDataList(type);
  if (babies.empty()) return -1;
  // The upper bound of Range is exclusive: the result is used directly as an index.
  return babies[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(babies.size())))].id;
}

// Walks the rows, taking each weight off the roll until one covers the rest. With weights 50, 30
// and 20, a roll of 60 leaves 10 after the first row, and the second covers it. If that second row
// was the last adult, the rest drops to -20 and the third row is taken instead.
int DataManager::PickAdultByRoll(const std::vector<ExportZooAnimalData>& adults, int lastAdultID, int roll) {
  int r = roll;
  for (const auto& row : adults) {
    if (row.percent >= r && row.id != lastAdultID) return row.id;
    r -= row.percent;
  }
  // The roll landed past every row but the last one grown: the caller stores the answer in the
  // herd, so it is always an adult of the kind.
  for (const auto& row : adults)
    if (row.id != lastAdultID) return row.id;
  // Reached when the only adult is also the last one grown, so a repeat is allowed there. An empty
  // list gives -1.
  return adults.empty() ? -1 : adults.front().id;
}

// Counts the call, then either offers an adult not yet collected or falls back to the weighted
// roll. Both paths store the answer in lastAdultID, which the next roll uses to avoid a repeat.
int DataManager::GetRandomAdultAnimalID(AnimalType type, ZooData& zoo) const {
  const std::vector<ExportZooAnimalData> adults = GetZooAnimalDataList(type, true);
  if (adults.empty()) return -1;
  if (++zoo.feedingCount >= ZooData::kNewAdultEvery) {
    // The count restarts even when nothing uncollected is left, in which case this call goes on to
    // the ordinary roll.
    zoo.feedingCount = 0;
    // The pointers refer into adults, which stays unchanged until the function returns.
    std::vector<const ExportZooAnimalData*> fresh;
    for (const auto& row : adults)
      if (zoo.IsNoneCollectAnimal(row.id)) fresh.push_back(&row);
    if (!fresh.empty()) {
      const int id = fresh[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fresh.size())))]->id;
      zoo.lastAdultID = id;
      return id;
    }
  }
  const int id = PickAdultByRoll(adults, zoo.lastAdultID, engine::Random::Range(1, 101));
  zoo.lastAdultID = id;
  return id;
}

std::string DataManager::GetZooAnimalName(int id) const {
  const std::string key = "zoo_animal_name_" + std::to_string(id);
  return GetGameText(key).value_or("");
}

std::string DataManager::GetZooBabyName(AnimalType aType) const {
  if (aType == AnimalType::NONE) return "";
  const char* word = KindWord(aType);
  if (!*word) return "";
  return GetGameText(std::string("zoo_babyname_") + word).value_or("");
}

// Unlike GetZooBabyName, a kind outside the three named here gets the horse's text rather than an
// empty string.
std::string DataManager::GetBabyName(AnimalType animal) const {
  const AnimalType kind = animal == AnimalType::CHICKEN || animal == AnimalType::SHEEP || animal == AnimalType::COW
                              ? animal
                              : AnimalType::HORSE;
  return GetGameText(std::string("zoo_babyname_") + KindWord(kind)).value_or("");
}

DELIVERY_REWARD_KIND DataManager::GetZooFeedType(AnimalType aType) {
  return aType == AnimalType::CHICKEN ? DELIVERY_REWARD_KIND::FEED_CHICKEN : DELIVERY_REWARD_KIND::FEED_HORSE;
}

std::string DataManager::GetZooFeedName(AnimalType aType) const {
  const int v = static_cast<int>(aType);
  // GetZooFeedType answers horse feed for everything but chickens, so out-of-range values are
  // stopped here before they can get a feed name.
  if (v < 0 || v > static_cast<int>(AnimalType::COW)) return "";
  return GetDeliveryCropsName(GetZooFeedType(aType));
}

std::string DataManager::GetFeedSprName(AnimalType type, bool isBig) {
  const std::string name = type == AnimalType::CHICKEN ? "animalfarm_icon_birdsfeed" : "animalfarm_icon_hay";
  return isBig ? name + "_big" : name;
}

std::string DataManager::GetAnimalIconSpriteName(int id) const {
  const ExportZooAnimalData* row = GetZooAnimalData(id);
  return row ? "animalfarm_icon_" + row->res : "";
}

std::string DataManager::GetAnimalPrefabName(int id) const {
  const ExportZooAnimalData* row = GetZooAnimalData(id);
  return row ? "pet_zoo_" + row->res : "";
}

std::string DataManager::GetAnimalTypeName(AnimalType type) const {
  const char* word = KindWord(type);
  if (!*word) return "";
  return GetGameText(std::string("animal_type_name_") + word).value_or("");
}

}  // namespace cardstead
