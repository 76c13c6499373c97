/*
 * Edits the music playlist, the list of newly added music, the read-key store and the running-time
 * total. A playlist can be missing or empty, and the two differ: CheckBgmList fills a missing one
 * from the default table and leaves an empty one alone. Methods that change the playlist settle
 * this first, while the const readers treat a missing one as nothing selected.
 */
#include "foundation/user_system_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/foundation_tables.h"

namespace cardstead {
namespace {
bool Contains(const std::vector<int32_t>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }
}  // namespace

std::optional<std::string> UserSystemData::GetReadKey(const std::string& _key) const {
  // An absent key and a key stored without a value both come back as none; HasReadKey tells them
  // apart.
  const auto* v = readKey.Get(_key);
  return v ? *v : std::nullopt;
}

int UserSystemData::GetReadKeyInt(const std::string& _key) const {
  const auto v = GetReadKey(_key);
  if (!v || v->empty()) return 0;
  // from_chars accepts a minus sign but no plus, so a leading plus is stepped over. The whole text
  // must be a number that fits an int: "+12" gives 12, "12a" gives 0.
  const char* begin = v->data() + ((*v)[0] == '+' ? 1 : 0);
  int n = 0;
  auto res = std::from_chars(begin, v->data() + v->size(), n);
  return res.ec == std::errc() && res.ptr == v->data() + v->size() ? n : 0;
}

void UserSystemData::AddNewBgm(int id) {
  if (!newBgmList) newBgmList.emplace();
  if (!Contains(*newBgmList, id)) newBgmList->push_back(id);
}

bool UserSystemData::IsAddedNewBgm(int id) const { return newBgmList && Contains(*newBgmList, id); }

void UserOptionData::CheckBgmList() {
  if (bgmList) return;
  bgmList.emplace();
  for (const auto& row : FoundationTables::DefaultBgmList()) bgmList->push_back(row.id);
}

void UserOptionData::AddBgm(int id) {
  CheckBgmList();
  if (!Contains(*bgmList, id)) bgmList->push_back(id);
}

void UserOptionData::SubtractionBgm(int id) {
  CheckBgmList();
  auto it = std::find(bgmList->begin(), bgmList->end(), id);
  if (it != bgmList->end()) bgmList->erase(it);
}

bool UserOptionData::IsBgmSelect(int id) const { return bgmList && Contains(*bgmList, id); }

bool UserOptionData::CheckBgmSelected(int id) {
  CheckBgmList();
  return IsBgmSelect(id);
}

bool UserOptionData::IsBgmSelectedAll() const {
  // Compares counts, not ids, so it relies on AddBgm refusing duplicates.
  return bgmList && bgmList->size() == FoundationTables::BgmList().GetBgmList().size();
}

void UserOptionData::AllClearBgmList() {
  // Leaves an empty list, not a missing one; otherwise the next CheckBgmList would bring the
  // defaults back.
  if (bgmList) bgmList->clear();
  else bgmList.emplace();
}

std::vector<BGM> UserOptionData::GetLobbyBgm() {
  CheckBgmList();
  std::vector<BGM> out;
  for (int id : *bgmList) {
    const auto* row = FoundationTables::BgmList().GetBgmData(id);
    if (row && (row->kind == BGM_KIND::LOBBY || row->kind == BGM_KIND::BOTH)) out.push_back(row->bid);
  }
  return out;
}

std::vector<BGM> UserOptionData::GetGameBgm() const {
  std::vector<BGM> out;
  if (!bgmList) return out;
  for (int id : *bgmList) {
    const auto* row = FoundationTables::BgmList().GetBgmData(id);
    if (row && (row->kind == BGM_KIND::INGAME || row->kind == BGM_KIND::BOTH)) out.push_back(row->bid);
  }
  return out;
}

void UserRecordData::AppRunningTimeProc(float realtimeSinceStartup) {
  // Started at 10.0 and called at 75.8, this adds 65. Moving the start to now keeps a second call
  // from counting the same stretch again.
  appRunningTime += std::floor(realtimeSinceStartup - appStartTime);
  appStartTime = realtimeSinceStartup;
}

}  // namespace cardstead
