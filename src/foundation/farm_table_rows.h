#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/farm_object_info.h"
#include "foundation/game_enums.h"
#include "foundation/json_helper.h"

// Rows of the farm tables: steps, objects, skins, rewards, pets, the collection book and the
// story scenes.
namespace cardstead {

enum class FARM_CATE : int32_t { NONE = -1, NORMAL = 0, SKIN = 1, EVENT_SKIN = 2, EVENT = 9 };
enum class PET_TYPE : int32_t { FARM = 0, SEA = 1, SKY = 2 };
enum class PET_UNLOCK_TYPE : int32_t {
  NONE = 0, ETC = 1, LUCKY_BONUS = 2, HARDMODE = 3, DAILY_MISSION = 4, KLONEDIKE_SCORE = 5, SPIDER_SCORE = 6,
  PYRAMID_SCORE = 7, FREECELL_SCORE = 8, QUEST = 9, SPECIAL_MISSION = 10, WEEKENDEVENT_CLEAR = 11,
  WEEKENDEVENT_REWARD = 12, SEASONEVENT_REWARD = 13, CHALLENGE_REWARD = 14, MASTERMODE_FIRST_CLEAR = 15,
  MASTERMODE_ALLCLEAR = 16, FIRST_ANNIVERSARY = 17, ALL_GAME_GRADE = 18, ALL_ANIMAL_COLLECT = 19,
  SECOND_ANNIVERSARY = 20, ACHIEVE_REWARD = 21, THIRD_ANNIVERSARY = 22, Pass_Step_Clear = 23,
};
enum class COLLECT_CATE : int32_t { NONE = 0, SEASON_EVENT = 1, MISSION = 2, CHALLENGE_SHOP = 3 };
enum class COLLECT_TYPE : int32_t { NONE = 0, OBJECT = 1, SKIN = 2 };

// A text keyed by text, one entry per language (farm texts).
struct ExportFarmText {
  std::string id;
  std::vector<std::string> text;
  static constexpr auto JsonFields() { return std::make_tuple(Field("id", &ExportFarmText::id), Field("text", &ExportFarmText::text)); }
};

// A line an NPC may say: `category` is part of the NPC's sprite name, or "all".
struct ExportNpcChat {
  int32_t id = 0;
  std::string category;
  std::vector<std::string> text;
  static constexpr auto JsonFields() {
    using T = ExportNpcChat;
    return std::make_tuple(Field("id", &T::id), Field("category", &T::category), Field("text", &T::text));
  }
};

// One step of one farm object; chain steps are numbered by quest.
struct ExportFarmStep {
  int32_t id = 0;
  int32_t oid = 0;
  int32_t step = 0;
  int32_t bg_id = 0;
  int32_t cost = 0;
  FARM_CATE cate = FARM_CATE::NORMAL;
  int32_t breward = 0;
  std::string res;
  std::string res_ui;
  std::string res_plant;
  int32_t cmin = 0;
  int32_t cmax = 0;
  int32_t scenario_id = 0;
  std::string res_character;

  // Texts of the step in the current language ("obj_", "title_", "desc_" and the id); none when
  // the farm text table lacks the key.
  std::optional<std::string> Name() const;
  std::optional<std::string> Title() const;
  std::optional<std::string> Descript() const;
  std::optional<std::string> NameEn() const;
  int32_t GetCostCoin() const { return cost; }
  bool IsChainStep() const { return cate == FARM_CATE::NORMAL || cate == FARM_CATE::SKIN; }
  bool IsProducing() const { return cmin >= 1; }
  // A product's length in minutes: 15, 30, 60 or 120 (20, 30, 30 and 20 in a hundred).
  static int32_t GetProductRandomTime();
  // A product's coins: a multiple of 50 between cmin and cmax, each bound taken down to its 50.
  int32_t GetProductRandomCoin() const;
  static constexpr int32_t kCoinUnit = 50;

  static constexpr auto JsonFields() {
    using T = ExportFarmStep;
    return std::make_tuple(Field("id", &T::id), Field("oid", &T::oid), Field("step", &T::step), Field("bg_id", &T::bg_id),
                           Field("cost", &T::cost), Field("cate", &T::cate), Field("breward", &T::breward), Field("res", &T::res),
                           Field("res_ui", &T::res_ui), Field("res_plant", &T::res_plant), Field("cmin", &T::cmin),
                           Field("cmax", &T::cmax), Field("scenario_id", &T::scenario_id),
                           Field("res_character", &T::res_character));
  }
};

// One farm object; its step rows are attached after loading.
struct ExportFarmObject {
  int32_t oid = 0;
  bool skin = false;
  std::vector<ExportFarmStep> farmStepList;  // not a table column
  std::optional<UserObjectInfo> objectInfo;  // the player's record, attached once the record loads
  int32_t currentStep = 0;                    // the saved step; 0 without a record
  int GetFarmStepCount() const { return static_cast<int>(farmStepList.size()); }
  const ExportFarmStep* GetFarmStepData(int32_t step) const {
    for (const auto& row : farmStepList)
      if (row.step == step) return &row;
    return nullptr;
  }
  void SetUserObjectInfo(const std::optional<UserObjectInfo>& info) {
    objectInfo = info;
    currentStep = info ? info->step : 0;
  }
  bool IsCanNextStep(int32_t step) const { return step == currentStep + 1 && GetFarmStepData(step) != nullptr; }
  static constexpr auto JsonFields() { return std::make_tuple(Field("oid", &ExportFarmObject::oid), Field("skin", &ExportFarmObject::skin)); }
};

enum class TILE_TYPE : int32_t { NONE = 0, DEFAULT = 1 };
// A map tile; kept for the shape of the tables, no resource fills it.
struct ExportFarmTile {
  int32_t id = 0;
  int32_t x = 0;
  int32_t y = 0;
  TILE_TYPE type = TILE_TYPE::NONE;
  int32_t unlock_id = 0;
  int32_t oid = 0;
};

// A season look of a farm object.
struct ExportFarmSkin {
  int32_t id = 0;
  int32_t oid = 0;
  SEASON_EVENT_TYPE eventType{};
  std::string res;
  std::string icon;
  std::string res_ui;
  // The season's name and the object's ("{0}\n{1}" with a line break, else "{0} {1}").
  std::string GetSkinName(bool addEnter) const;
  static constexpr auto JsonFields() {
    using T = ExportFarmSkin;
    return std::make_tuple(Field("id", &T::id), Field("oid", &T::oid), Field("eventType", &T::eventType), Field("res", &T::res),
                           Field("icon", &T::icon), Field("res_ui", &T::res_ui));
  }
};

struct ExportFarmReward {
  int32_t gid = 0;
  ITEM_TYPE type = ITEM_TYPE::NONE;
  int32_t val = 0;
  static constexpr auto JsonFields() {
    using T = ExportFarmReward;
    return std::make_tuple(Field("gid", &T::gid), Field("type", &T::type), Field("val", &T::val));
  }
};

// One pet; rows whose `unlock` is NONE are not collectable.
struct ExportFarmPets {
  int32_t id = 0;
  PET_TYPE type = PET_TYPE::FARM;
  std::string res;
  std::string res_ui;
  int32_t step_id = 0;
  PET_UNLOCK_TYPE unlock = PET_UNLOCK_TYPE::NONE;
  int32_t val = 0;
  SEASON_EVENT_TYPE season_type{};
  int32_t star = 0;
  // Texts of the row, with the fallbacks of a missing description.
  std::string Name() const;
  std::string NameEn() const;
  std::string Description() const;
  std::string UnlockDescription() const;
  static constexpr auto JsonFields() {
    using T = ExportFarmPets;
    return std::make_tuple(Field("id", &T::id), Field("type", &T::type), Field("res", &T::res), Field("res_ui", &T::res_ui),
                           Field("step_id", &T::step_id), Field("unlock", &T::unlock), Field("val", &T::val),
                           Field("season_type", &T::season_type), Field("star", &T::star));
  }
};

// One entry of a collection of the collection book.
struct ExportCollectObject {
  int32_t cid = 0;
  COLLECT_CATE cate = COLLECT_CATE::NONE;
  COLLECT_TYPE type = COLLECT_TYPE::NONE;
  int32_t tid = 0;
  int32_t star = 0;
  bool isOwn = false;  // cached at run time
  static constexpr auto JsonFields() {
    using T = ExportCollectObject;
    return std::make_tuple(Field("cid", &T::cid), Field("cate", &T::cate), Field("type", &T::type), Field("tid", &T::tid),
                           Field("star", &T::star));
  }
};

// A story speaker.
struct ExportScenarioName {
  std::string id;
  std::string res;
  std::vector<std::string> text;
  static constexpr auto JsonFields() {
    using T = ExportScenarioName;
    return std::make_tuple(Field("id", &T::id), Field("res", &T::res), Field("text", &T::text));
  }
};

// One line of a story scene.
struct ExportScenarioScript {
  int32_t sid = 0;
  int32_t no = 0;
  std::string nid;
  std::vector<std::string> text;
  static constexpr auto JsonFields() {
    using T = ExportScenarioScript;
    return std::make_tuple(Field("sid", &T::sid), Field("no", &T::no), Field("nid", &T::nid), Field("text", &T::text));
  }
};

}  // namespace cardstead
