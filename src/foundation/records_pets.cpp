/*
 * Tracks how far each pet is from being unlocked and which finished pets still wait to be handled.
 * UpdateData takes progress reports and ForceComplete skips the counting; both mark the detail row
 * complete and queue the id, which FlushCompletedPets or PickCompletedPetsByLast later takes out.
 * Whether a pet is owned is read from the farm record, apart from isComplete. The registered host
 * links a collection to its root user record and does the saving, so without one, checks that need
 * other records cannot pass and nothing is saved.
 */
#include <algorithm>
#include <utility>

#include "engine/core/world.h"
#include "foundation/data_manager.h"
#include "foundation/pet_host.h"
#include "foundation/records_farm.h"
#include "foundation/secure_int_prefs.h"
#include "foundation/user_info_data.h"

// Pet unlock progress: the hook's rules, the completed queue, the load repair and the markers.
namespace cardstead {

namespace {

// Returned by reference so that SetPetHost can replace the pointer itself; nothing here deletes
// the host.
IPetHost*& RegisteredPetHost() {
  static IPetHost* host = nullptr;
  return host;
}

// Records are also read and repaired where no engine runs (tools, plain tests): no tables then.
DataManager* PetTables() { return engine::World::current() ? DataManager::Instance() : nullptr; }

UserInfoData* RootOf(const UserPetCollectionData& record) {
  IPetHost* host = RegisteredPetHost();
  return host ? host->Root(record) : nullptr;
}

bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

bool AllMasterPlayed(const UserPlayData& play) {
  return play.k_masterPlay >= 1 && play.s_masterPlay >= 1 && play.p_masterPlay >= 1 && play.f_masterPlay >= 1;
}

// Every one of the four modes must reach the target; a single lower grade fails the whole check.
bool AllGradesAtLeast(const UserGrade& grade, int target) {
  for (GAME_MODE mode : {GAME_MODE::KLONDIKE, GAME_MODE::SPIDER, GAME_MODE::PYRAMID, GAME_MODE::FREECELL})
    if (static_cast<int>(grade.GetGradeInfo(mode).grade) < target) return false;
  return true;
}

int CollectedAdults(const ExportFarmPets& row, const UserFarmZoo& zoo) {
  const int kind = static_cast<int>(row.season_type);
  // A season_type outside 1 to 4 falls back to HORSE, so the cast never makes an animal from
  // another number.
  const AnimalType animal = kind >= 1 && kind <= 4 ? static_cast<AnimalType>(kind) : AnimalType::HORSE;
  const ZooData* farm = zoo.GetZooData(animal);
  if (!farm) return 0;
  int count = 0;
  // The tables are used unchecked: UpdateData, the caller, has already returned when there are
  // none.
  for (const auto& adult : PetTables()->GetZooAnimalDataList(animal, true))
    if (!farm->IsNoneCollectAnimal(adult.id)) ++count;
  return count;
}

}  // namespace

IPetHost* PetHost() { return RegisteredPetHost(); }
// Hands back the former host, so a caller can put it back afterwards.
IPetHost* SetPetHost(IPetHost* host) { return std::exchange(RegisteredPetHost(), host); }

UserPetCollectionDetail& UserPetCollectionData::GetDetail(int32_t pid) {
  if (UserPetCollectionDetail* d = detailData.Get(pid)) return *d;
  UserPetCollectionDetail fresh;
  fresh.petID = pid;
  detailData.Set(pid, fresh);
  // Looked up again because the caller must get the stored row, not the local copy.
  return *detailData.Get(pid);
}

// Keeps each id once, with the newest at the back, the order PickCompletedPetsByLast relies on.
void UserPetCollectionData::Queue(int32_t id) {
  if (!Contains(latestCompletedPets, id)) latestCompletedPets.push_back(id);
}

// Returns whether any row changed. The report is noted before the table check, so it is recorded
// even where no tables exist. Inside the switch, continue moves on to the next pet and skips the
// completion test below.
bool UserPetCollectionData::UpdateData(PET_UNLOCK_TYPE kind, int value, bool isSave) {
  lastUnlock = {kind, value, isSave};
  ++unlockUpdates;
  DataManager* data = PetTables();
  if (!data) return false;
  UserInfoData* root = RootOf(*this);
  int changes = 0;
  for (const ExportFarmPets& row : data->GetFarmPetsList()) {
    if (row.unlock == PET_UNLOCK_TYPE::NONE || row.unlock != kind) continue;
    UserPetCollectionDetail& d = GetDetail(row.id);
    // A finished pet takes no more progress and is not queued again.
    if (d.isComplete) continue;
    bool stop = false;
    switch (kind) {
      case PET_UNLOCK_TYPE::LUCKY_BONUS:
      case PET_UNLOCK_TYPE::HARDMODE:
      case PET_UNLOCK_TYPE::DAILY_MISSION:
      case PET_UNLOCK_TYPE::WEEKENDEVENT_CLEAR:
      case PET_UNLOCK_TYPE::WEEKENDEVENT_REWARD:
      case PET_UNLOCK_TYPE::MASTERMODE_FIRST_CLEAR:
      case PET_UNLOCK_TYPE::FIRST_ANNIVERSARY:
        d.val += value;
        ++changes;
        break;
      case PET_UNLOCK_TYPE::KLONEDIKE_SCORE:
      case PET_UNLOCK_TYPE::SPIDER_SCORE:
      case PET_UNLOCK_TYPE::PYRAMID_SCORE:
      case PET_UNLOCK_TYPE::FREECELL_SCORE:
        // Scores keep the best single result and do not add up: 300 after 500 changes nothing, 700
        // replaces it.
        if (d.val >= value) continue;
        d.val = value;
        ++changes;
        break;
      case PET_UNLOCK_TYPE::QUEST:
        // For quests, value names the quest and is no amount, so it must equal row.val exactly.
        if (value != row.val) continue;
        d.val = value;
        ++changes;
        stop = true;
        break;
      case PET_UNLOCK_TYPE::MASTERMODE_ALLCLEAR:
        if (!root || !AllMasterPlayed(root->playData)) continue;
        d.val = row.val;
        ++changes;
        break;
      case PET_UNLOCK_TYPE::ALL_GAME_GRADE:
        if (!root || !AllGradesAtLeast(root->userGrade, row.val)) continue;
        d.val = row.val;
        ++changes;
        break;
      case PET_UNLOCK_TYPE::ALL_ANIMAL_COLLECT: {
        // This is a full recount, so only a differing result counts as a change and can trigger a
        // save.
        const int before = d.val;
        d.val = root ? CollectedAdults(row, root->farmZoo) : 0;
        if (d.val != before) ++changes;
        break;
      }
      default: continue;
    }
    // Cuts any surplus: 9 plus 3 with a target of 10 is stored as 10, then the pet is completed
    // and queued.
    if (d.val >= row.val) {
      d.val = row.val;
      d.isComplete = true;
      Queue(row.id);
    }
    // The break inside the switch leaves only the switch; this flag ends the loop after the one
    // matching quest.
    if (stop) break;
  }
  if (isSave && changes > 0)
    if (IPetHost* host = RegisteredPetHost(); host && root) host->Save();
  return changes > 0;
}

// An owned pet is left alone, so it is not queued a second time. The row's val stays as it was;
// Progress raises it to the target when it is next shown.
void UserPetCollectionData::ForceComplete(int32_t petId, bool isSave) {
  lastForceComplete = petId;
  lastForceSave = isSave;
  ++forceCompletes;
  UserInfoData* root = RootOf(*this);
  if (root && root->userFarm.hasPetsItem(petId)) return;
  GetDetail(petId).isComplete = true;
  Queue(petId);
  if (isSave)
    if (IPetHost* host = RegisteredPetHost(); host && root) host->Save();
}

// Repairs completion from the farm's state without queueing the pets it finds and without saving.
void UserPetCollectionData::DataCheck(UserFarmData& farm) {
  DataManager* data = PetTables();
  if (!data) return;
  // Records of ids the table does not know and repeated queue ids are dropped.
  OrderedMap<int32_t, UserPetCollectionDetail> kept;
  for (const auto& [id, d] : detailData)
    if (data->GetFarmPetsById(id)) kept.Set(id, d);
  detailData = std::move(kept);
  std::vector<int32_t> queue;
  for (int32_t id : latestCompletedPets)
    if (!Contains(queue, id)) queue.push_back(id);
  latestCompletedPets = std::move(queue);

  for (const ExportFarmPets& row : data->GetTotalFarmPets()) {
    if (row.unlock == PET_UNLOCK_TYPE::QUEST) {
      const ExportFarmStep* step = data->GetFarmStepById(row.val);
      const UserObjectInfo* built = step ? farm.GetObjectData(step->oid, false) : nullptr;
      // A building at or past the wanted step proves the quest was done: built step 4 satisfies
      // step 3. The pet is then also added to the farm.
      if (built && built->step >= step->step) {
        GetDetail(row.id).isComplete = true;
        farm.AddPetsItem(row.id);
      }
    } else if (row.unlock == PET_UNLOCK_TYPE::ETC && farm.hasPetsItem(row.id)) {
      GetDetail(row.id).isComplete = true;
    }
  }
}

// Empties the queue in the same move, so a second call returns nothing.
std::vector<int32_t> UserPetCollectionData::FlushCompletedPets() { return std::exchange(latestCompletedPets, {}); }

// Takes out the newest queued pet with this unlock kind and target, or gives 0 when none fits.
int32_t UserPetCollectionData::PickCompletedPetsByLast(PET_UNLOCK_TYPE unlock, int value) {
  DataManager* data = PetTables();
  if (!data) return 0;
  for (auto it = latestCompletedPets.rbegin(); it != latestCompletedPets.rend(); ++it) {
    const ExportFarmPets* row = data->GetFarmPetsById(*it);
    if (!row || row->unlock == PET_UNLOCK_TYPE::NONE || row->unlock != unlock || row->val != value) continue;
    const int32_t id = *it;
    // A reverse iterator's base lies one past its element, hence the step: in 4, 7, 9 with it on
    // 7, it.base() is at 9 and std::next(it).base() at 7. The id is copied first because erasing
    // invalidates it.
    latestCompletedPets.erase(std::next(it).base());
    return id;
  }
  return 0;
}

bool UserPetCollectionData::HasPetOnLastestList(int32_t id) const { return Contains(latestCompletedPets, id); }

void UserPetCollectionData::ConfirmNewPet(int32_t id) {
  const std::string key = "newpet" + std::to_string(id);
  // Only a stored 0 means new and unconfirmed; an absent key reads as -1. Writing 1 makes a
  // repeated call return here, so the counter drops once per pet.
  if (SecureIntPrefs::GetInt(key, -1) != 0) return;
  SecureIntPrefs::SetInt(key, 1);
  SecureIntPrefs::SetInt(NEW_PET_COUNT_KEY, std::max(0, SecureIntPrefs::GetInt(NEW_PET_COUNT_KEY, 0) - 1));
}

float UserPetCollectionData::GetPetCollectPercent() const {
  DataManager* data = PetTables();
  const UserInfoData* root = RootOf(*this);
  if (!data || !root) return 0.0f;
  int total = 0, owned = 0;
  for (const ExportFarmPets& row : data->GetFarmPetsList()) {
    // Pets without an unlock rule count on neither side; owning 3 of 8 others gives 37.5.
    if (row.unlock == PET_UNLOCK_TYPE::NONE) continue;
    ++total;
    if (root->userFarm.hasPetsItem(row.id)) ++owned;
  }
  return total == 0 ? 0.0f : static_cast<float>(owned) / static_cast<float>(total) * 100.0f;
}

std::string UserPetCollectionData::Progress(int32_t pid) {
  DataManager* data = PetTables();
  const ExportFarmPets* row = data ? data->GetFarmPetsById(pid) : nullptr;
  if (!row) return "";
  const UserInfoData* root = RootOf(*this);
  const bool owned = root && root->userFarm.hasPetsItem(pid);
  UserPetCollectionDetail& d = GetDetail(pid);
  // Showing progress also writes to the record: an owned or completed pet gets its full value, so
  // the default case reads as full, such as (10 / 10).
  if (owned || d.isComplete) d.val = row->val;
  auto pair = [](int a, int b) { return "(" + std::to_string(a) + " / " + std::to_string(b) + ")"; };
  switch (row->unlock) {
    case PET_UNLOCK_TYPE::ETC:
    // These two kinds show 1 only once the pet is owned, whereas the next pair also accepts a
    // completed one not yet owned.
    case PET_UNLOCK_TYPE::ALL_GAME_GRADE: return pair(owned ? 1 : 0, 1);
    case PET_UNLOCK_TYPE::QUEST:
    case PET_UNLOCK_TYPE::SEASONEVENT_REWARD: return pair(owned || d.isComplete ? 1 : 0, 1);
    default: return pair(d.val, row->val);
  }
}

}  // namespace cardstead
