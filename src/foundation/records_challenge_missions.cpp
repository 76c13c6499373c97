/*
 * Turns the exported challenge mission rows into live missions, adds play progress to them and
 * builds their titles from the text table. InitChallengeMission has to run first: until it creates
 * missionList, updates and the completion check both answer false.
 */
#include "engine/core/world.h"
#include "foundation/data_manager.h"
#include "foundation/records_challenge.h"

namespace cardstead {

namespace {
const std::vector<ExportChallengeMission>* MissionRows() {
  if (auto& rows = CChallengeData::Services().missionRows) return rows();
  // Outside a running app (a tool, a test) there is no table store to make.
  DataManager* data = engine::World::current() ? DataManager::Instance() : nullptr;
  return data ? &data->exportChallengeMissionList : nullptr;
}
}  // namespace

void CChallengeData::InitChallengeMission() {
  // Replaces any earlier list, so progress held in it is dropped. Without rows the list exists but
  // is empty, and IsChallengeMissionComplete then answers true.
  missionList.emplace();
  if (const auto* rows = MissionRows())
    for (const ExportChallengeMission& row : *rows) {
      CChallengeMissionValue mission;
      mission.id = row.id;
      mission.type = row.type;
      mission.valMax = row.val;
      mission.rewardCount = row.reward;
      missionList->push_back(mission);
    }
}

bool CChallengeData::IsChallengeMissionComplete() const {
  if (!missionList) return false;
  for (const auto& mission : *missionList)
    if (!mission.complete) return false;
  return true;
}

// True only for the call that finishes a mission, because completed ones are skipped afterwards.
bool CChallengeData::ChallengeMissionUpdate(CHALLENGE_MISSION_TYPE type, int value) {
  if (!missionList) return false;
  bool completed = false;
  for (auto& mission : *missionList) {
    if (mission.complete || mission.type != type) continue;
    if (type == CHALLENGE_MISSION_TYPE::CHALLENGE1_CLEAR) {
      // The first group's own count overwrites the progress, so value is ignored here and repeated
      // reports cannot count twice.
      if (const CChallengeGroup* first = GetChallengeGroup(0)) mission.val = first->GetGameCompleteCount();
    } else {
      mission.val += value;
    }
    if (mission.val >= mission.valMax) {
      // Caps the overshoot: 8 of 10 plus 5 is stored as 10.
      mission.val = mission.valMax;
      mission.complete = true;
      completed = true;
    }
  }
  return completed;
}

std::string ExportChallengeMission::GetTitle() const {
  DataManager* data = engine::World::current() ? DataManager::Instance() : nullptr;
  // The text is keyed by mission type, not by row id.
  const std::optional<std::string> text = data ? data->GetChallengeMissionText(static_cast<int>(type)) : std::nullopt;
  std::string title = text.value_or("");
  const std::string target = std::to_string(val);
  // The search resumes behind the inserted number, so each placeholder is replaced once.
  for (size_t at = title.find("{0}"); at != std::string::npos; at = title.find("{0}", at + target.size()))
    title.replace(at, 3, target);
  return title;
}

// The pointer aims into the table's vector and holds only while that vector is unchanged.
const ExportChallengeMission* DataManager::GetChallengeMissionData(int id) const {
  for (const auto& row : exportChallengeMissionList)
    if (row.id == id) return &row;
  return nullptr;
}

std::optional<std::string> DataManager::GetChallengeMissionText(int id, int language) const {
  auto it = exportChallengeMissionTextDic.find(id);
  if (it == exportChallengeMissionTextDic.end() || language < 0 || size_t(language) >= it->second.text.size())
    return std::nullopt;
  return it->second.text[size_t(language)];
}

std::optional<std::string> DataManager::GetChallengeMissionText(int id) const {
  return GetChallengeMissionText(id, exportTextDic().LanguageCode());
}

}  // namespace cardstead
