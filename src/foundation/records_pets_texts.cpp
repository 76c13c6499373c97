/*
 * Builds the display texts of a pet row from string tables that DataManager looks up by key. Name,
 * English name and description come from keys made with the row's id, while the unlock text is a
 * template chosen by unlock kind and filled with val and other looked-up words. A failed lookup
 * turns into an empty string, and the methods test for emptiness to move on to their fallback.
 * Nothing is cached, so each call reads the tables again.
 */
#include <string>
#include <vector>

#include "foundation/data_manager.h"
#include "foundation/farm_table_rows.h"

// The pet row's texts: name, description and the unlock condition, with their fallbacks.
namespace cardstead {

namespace {

// Gives "" both when there is no DataManager and when the key has no text, so callers can't tell
// the two apart and need only one emptiness check.
std::string FarmText(const std::string& key) {
  DataManager* data = DataManager::Instance();
  return data ? data->GetFarmText(key).value_or("") : "";
}
std::string GameText(const std::string& key) {
  DataManager* data = DataManager::Instance();
  return data ? data->GetGameText(key).value_or("") : "";
}

// "{0}", "{1}" ... replaced in order.
std::string Fill(std::string text, const std::vector<std::string>& args) {
  // With "{0}: {1}" and the arguments "Spider" and "500", the first pass gives "Spider: {1}" and
  // the second "Spider: 500". Each search resumes behind the inserted text; starting over from the
  // front would loop forever on an argument that contains its own token.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string token = "{" + std::to_string(i) + "}";
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + args[i].size()))
      text.replace(at, token.size(), args[i]);
  }
  return text;
}

// The label is a prefix for other text: a season without a case gives "", so the text after it
// stands alone.
std::string SeasonLabel(SEASON_EVENT_TYPE season) {
  switch (season) {
    case SEASON_EVENT_TYPE::VALENTINES: return "[" + GameText("valentine") + "] ";
    case SEASON_EVENT_TYPE::HALLOWEEN: return "[" + GameText("halloween") + "] ";
    case SEASON_EVENT_TYPE::CHRISTMAS: return "[" + GameText("christmas") + "] ";
    case SEASON_EVENT_TYPE::SPRING: return "[" + GameText("spring") + "]";
    case SEASON_EVENT_TYPE::FESTIVAL: return "[" + GameText("festival") + "]";
    case SEASON_EVENT_TYPE::VACANCE: return "[" + GameText("vacance") + "]";
    default: return "";
  }
}

std::string GradeWord(int grade) {
  static const char* words[] = {"silver", "gold", "platinum", "diamond", "kingofcard", "ace"};
  // Grades count from 1: grade 1 reads words[0], "silver", and grade 6 reads words[5], "ace". The
  // range test comes before the indexing, so 0 or 7 gives "" and never reaches the array.
  return grade >= 1 && grade <= 6 ? GameText(words[grade - 1]) : "";
}

}  // namespace

std::string ExportFarmPets::Name() const { return FarmText("petname_" + std::to_string(id)); }

std::string ExportFarmPets::NameEn() const {
  DataManager* data = DataManager::Instance();
  return data ? data->GetFarmTextEn("petname_" + std::to_string(id)).value_or("") : "";
}

std::string ExportFarmPets::Description() const {
  std::string text = FarmText("petdesc_" + std::to_string(id));
  if (!text.empty()) return text;
  // A quest pet borrows the text keyed by its val, which may itself be empty. Other kinds show the
  // bare id, so a pet with id 12 and no text reads "12".
  return unlock == PET_UNLOCK_TYPE::QUEST ? FarmText("desc_" + std::to_string(val)) : std::to_string(id);
}

// A text written for this very pet wins over the generated one. Otherwise the unlock kind picks
// the template, and val supplies the count, score, grade or lookup id that kind needs.
std::string ExportFarmPets::UnlockDescription() const {
  std::string own = FarmText("petunlockdesc_" + std::to_string(id));
  if (!own.empty()) return own;
  const std::string v = std::to_string(val);
  switch (unlock) {
    case PET_UNLOCK_TYPE::ETC: {
      DataManager* data = DataManager::Instance();
      const ExportPetMissionMain* mission = data ? data->GetPetMissionMainById(val) : nullptr;
      // An unknown mission id gives no text at all, while a mission without a title still gives
      // the sentence with an empty slot.
      return mission ? Fill(GameText("unlock_eventmission"), {mission->Title().value_or("")}) : "";
    }
    case PET_UNLOCK_TYPE::LUCKY_BONUS: return Fill(GameText("unlock_obtain_count"), {GameText("luckybonus"), v});
    case PET_UNLOCK_TYPE::HARDMODE: return Fill(GameText("unlock_clear_count"), {GameText("hardmode"), v});
    case PET_UNLOCK_TYPE::DAILY_MISSION: return Fill(GameText("unlock_clear_count"), {GameText("dailymission"), v});
    case PET_UNLOCK_TYPE::KLONEDIKE_SCORE: return Fill(GameText("unlock_game_score"), {GameText("klondike"), v});
    case PET_UNLOCK_TYPE::SPIDER_SCORE: return Fill(GameText("unlock_game_score"), {GameText("spider"), v});
    case PET_UNLOCK_TYPE::PYRAMID_SCORE: return Fill(GameText("unlock_game_score"), {GameText("pyramid"), v});
    case PET_UNLOCK_TYPE::FREECELL_SCORE: return Fill(GameText("unlock_game_score"), {GameText("freecell"), v});
    // Here val serves twice: for 7, "{0}" becomes "7" and "{1}" becomes the farm text under
    // "obj_7".
    case PET_UNLOCK_TYPE::QUEST: return Fill(GameText("unlock_obj"), {v, FarmText("obj_" + v)});
    case PET_UNLOCK_TYPE::WEEKENDEVENT_CLEAR: return Fill(GameText("unlock_weekend_event_clear"), {v});
    case PET_UNLOCK_TYPE::WEEKENDEVENT_REWARD: return GameText("unlock_get_weekend_event");
    case PET_UNLOCK_TYPE::SEASONEVENT_REWARD: return SeasonLabel(season_type) + GameText("season_event_reward");
    case PET_UNLOCK_TYPE::CHALLENGE_REWARD: return GameText("unlock_challenge_point");
    case PET_UNLOCK_TYPE::MASTERMODE_FIRST_CLEAR: return GameText("unlock_master_clear_first");
    case PET_UNLOCK_TYPE::MASTERMODE_ALLCLEAR: return GameText("unlock_master_all_clear");
    case PET_UNLOCK_TYPE::FIRST_ANNIVERSARY: return GameText("unlock_first_anniversary");
    case PET_UNLOCK_TYPE::ALL_GAME_GRADE: {
      const std::string word = GradeWord(val);
      // A grade outside 1 to 6 has no word, and the whole sentence is dropped instead of being
      // shown with a gap.
      return word.empty() ? "" : Fill(GameText("unlock_game_grade"), {word});
    }
    case PET_UNLOCK_TYPE::ALL_ANIMAL_COLLECT: {
      DataManager* data = DataManager::Instance();
      // For this kind the number in season_type is read as an AnimalType, not as a season, so the
      // field's meaning depends on unlock.
      const std::string name = data ? data->GetAnimalTypeName(static_cast<AnimalType>(static_cast<int>(season_type))) : "";
      return Fill(GameText("unlock_animal_collect"), {name, v});
    }
    case PET_UNLOCK_TYPE::SECOND_ANNIVERSARY: return GameText("unlock_first_anniversary_2");
    case PET_UNLOCK_TYPE::ACHIEVE_REWARD: return GameText("unlockkind_achieve");
    case PET_UNLOCK_TYPE::THIRD_ANNIVERSARY: return GameText("unlock_first_anniversary_3");
    case PET_UNLOCK_TYPE::Pass_Step_Clear: return GameText("pass_step_clear");
    // The variable own is empty by this point, so a kind without a case yields "".
    default: return own;
  }
}

}  // namespace cardstead
