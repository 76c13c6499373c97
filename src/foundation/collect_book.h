#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/farm_table_rows.h"
#include "foundation/json_helper.h"

// The collection book's rows beside the farm tables: the collections, and the derived name,
// picture and owned rule of an entry. The collections load with the farm tables.
namespace cardstead {

class DataManager;
struct UserFarmData;

// A collection's kind; 0 to 5 are the season event types of the same seasons.
enum class COLLECT_GROUP : int32_t {
  NONE = -1, VALENTINES = 0, SPRING = 1, FESTIVAL = 2, VACANCE = 3, HALLOWEEN = 4, CHRISTMAS = 5, CHALLENGE = 91, ETC = 99,
};

// One collection (a menu) of the collection book.
struct ExportCollectFarm {
  int32_t id = 0;
  COLLECT_GROUP group = COLLECT_GROUP::NONE;
  std::string res_icon;
  std::string res_img;
  // The farm text "ctitle_{id}"; empty without one.
  std::string Title() const;
  static constexpr auto JsonFields() {
    using T = ExportCollectFarm;
    return std::make_tuple(Field("id", &T::id), Field("group", &T::group), Field("res_icon", &T::res_icon),
                           Field("res_img", &T::res_img));
  }
};

namespace collect_book {

inline constexpr int32_t kEtcCollectionId = 99;

// The collections in table order, kept for the run like the other farm tables; a missing or
// broken table leaves what was there.
std::vector<ExportCollectFarm>& exportCollectFarmList();
void LoadCollectFarm(const std::vector<ExportCollectFarm>& rows);

// An entry's name: OBJECT the step's name, SKIN the two-line skin name; empty without the row.
std::string Name(const ExportCollectObject& e);
// Its picture template: "FarmUI/" + the step's res_ui, or the skin's res_ui as it stands.
std::string ResUI(const ExportCollectObject& e);
// Whether the entry's step or skin has a row (an entry without one is not for sale).
bool HasRow(const ExportCollectObject& e);
// Owned by the farm record; an entry found owned stays so for the run (its cache), except a
// New-Year step of the ETC collection, which follows the owned New-Year list both ways.
bool IsOwn(ExportCollectObject& e, UserFarmData& farm);
// The same over the player's record; without one only the cache answers.
bool IsOwn(ExportCollectObject& e);
// The entries of one collection in table order, pointing into the table (they share its cache).
std::vector<ExportCollectObject*> GetCollectObjectList(DataManager& data, int cid);

}  // namespace collect_book
}  // namespace cardstead
