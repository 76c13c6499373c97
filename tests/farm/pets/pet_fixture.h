#pragma once
#include <vector>

#include "engine/core/prefs.h"
#include "foundation/data_manager.h"
#include "foundation/pet_host.h"
#include "foundation/records_farm.h"
#include "foundation/user_info_data.h"
#include "support/test_engine.h"

namespace cardstead::pets_test {

// The pet record's host over a root record of the test's own; saves are counted.
struct PetHostRecorder final : IPetHost {
  UserInfoData root;
  IPetHost* previous = nullptr;
  int saves = 0;
  PetHostRecorder() { previous = SetPetHost(this); }
  ~PetHostRecorder() override { SetPetHost(previous); }
  UserInfoData* Root(const UserPetCollectionData& record) override { return &record == &root.petCollection ? &root : nullptr; }
  void Save() override { ++saves; }
  UserPetCollectionData& pets() { return root.petCollection; }
};

// A headless engine whose table store holds the rows a test gives it; the shipped rows come back
// with the next engine.
struct PetTables {
  testing_support::TestEngine engine;
  DataManager* data = nullptr;
  PetHostRecorder host;
  PetTables() {
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    engine->scenes().LoadNow(0);
    data = DataManager::Instance();
  }
  static ExportFarmPets Pet(int id, PET_UNLOCK_TYPE unlock, int val, int season = -1) {
    ExportFarmPets row;
    row.id = id;
    row.unlock = unlock;
    row.val = val;
    row.season_type = static_cast<SEASON_EVENT_TYPE>(season);
    row.res_ui = "FarmUI/ui_pet_" + std::to_string(id);
    return row;
  }
  static ExportPetMissionData Goal(int id, int mid, PET_MISSION kind, int val, GAME_MODE mode = GAME_MODE::NONE) {
    ExportPetMissionData g;
    g.id = id;
    g.mid = mid;
    g.atype = kind;
    g.val = val;
    g.mode = mode;
    return g;
  }
  static ExportPetMissionMain Mission(int id, int gid, int num) {
    ExportPetMissionMain m;
    m.id = id;
    m.gid = gid;
    m.num = num;
    return m;
  }
};

}  // namespace cardstead::pets_test
