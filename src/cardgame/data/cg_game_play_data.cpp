/*
 * Keeps one unfinished deal in encrypted preferences so that it can be resumed later. Saving
 * gathers the deal snapshot, record and cards into the held gamePlayData and writes that out.
 * Resuming runs the other way: LoadGamePlayData parses and validates the stored text, then
 * LoadUserGamePlayData holds the result and hands its record to the running deal. The held copy
 * and the stored one are separate, so filling changes only the first, while DeleteUserPlayData
 * drops both.
 */
#include "cardgame/data/cg_game_play_data.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "foundation/encrypted_prefs.h"
#include "foundation/secure_int_prefs.h"

namespace cardstead {

bool CGGamePlaySave::SaveUserGamePlayData(const CGDealSnapshot& deal, const CGRecordData& record,
                                          std::vector<CGCardInfo> dealList, std::optional<std::string> playData,
                                          const CChallengeGameData* challengeData, UserChallenge* challenge) {
  // Null for a tutorial deal, which makes the answer false although no write was tried.
  CGGamePlayData* save =
      FillUserGamePlayData(deal, record, std::move(dealList), std::move(playData), challengeData, challenge);
  return save && SaveGamePlayData(*save);
}

// The answer points into the member gamePlayData, so it must not be used after that member is
// reset.
CGGamePlayData* CGGamePlaySave::FillUserGamePlayData(const CGDealSnapshot& deal, const CGRecordData& record,
                                                     std::vector<CGCardInfo> dealList,
                                                     std::optional<std::string> playData,
                                                     const CChallengeGameData* challengeData,
                                                     UserChallenge* challenge) {
  if (deal.isTutorial) return nullptr;
  if (!gamePlayData) gamePlayData.emplace();
  CGGamePlayData& save = *gamePlayData;
  save.type = deal.type;
  save.mode = deal.mode;
  save.level = deal.level;
  save.ischanceMode = deal.ischanceMode;
  save.recordData = record;
  save.dealList = std::move(dealList);
  if (challengeData) {
    save.challengeStageIndex = challengeData->index;
    save.challengeStageGame = challengeData->isStageGame;
    CChallengeData* current = challenge ? challenge->GetCurrentChallengeData() : nullptr;
    // The index is written only when the group is found; otherwise it keeps what the record held,
    // which is -1 in a new one.
    if (CChallengeGroup* group = current ? current->FindChallengeGroup(challengeData) : nullptr)
      save.challengeGroupIndex = group->idx;
  }
  save.playData = std::move(playData);
  return &save;
}

void CGGamePlaySave::DeleteUserPlayData() {
  gamePlayData.reset();
  DeleteGamePlayData();
}

bool CGGamePlaySave::LoadUserGamePlayData(std::optional<CGGamePlayData> data, CGPlayRecord& record) {
  // The held record is replaced even by none, so a failed read also clears what an earlier deal
  // left here.
  gamePlayData = std::move(data);
  if (!gamePlayData) return false;
  // A save without a deal record is still resumed, with a default record.
  record.TakeSavedRecord(gamePlayData->recordData.value_or(CGRecordData{}));
  return true;
}

bool CGGamePlaySave::SaveGamePlayData(const std::optional<CGGamePlayData>& data) {
  return data && EncryptedPrefs::SaveRecord(kPrefsKey, *data);
}

bool CGGamePlaySave::StoreGamePlayData(const CGGamePlayData& data) {
  return EncryptedPrefs::StorePrefsDataBytes(kPrefsKey, ToBytes(JsonHelper::SerializeObject(data)));
}

void CGGamePlaySave::DeleteGamePlayData() {
  // Flushed at once, so a decided deal is not resumed after the app is killed on the result screen.
  if (!engine::Prefs::HasKey(EncryptedPrefs::StoredKey(kPrefsKey))) return;
  // With nothing stored the method has already returned, so no flush is spent on it.
  EncryptedPrefs::DeletePrefsData(kPrefsKey);
  engine::Prefs::Save();
}

void CGGamePlaySave::ReportRefused(const std::string& why) {
  // The flag is static and shared by all instances: the first reason is logged, and later ones are
  // dropped even when they differ.
  if (reported_) return;
  reported_ = true;
  engine::Log::Warning("the saved game in progress is not resumed and is kept: " + why);
}

std::optional<CGGamePlayData> CGGamePlaySave::LoadGamePlayData() {
  auto text = EncryptedPrefs::GetPrefsDataString(kPrefsKey);
  if (!text) {
    ReportRefused(text.error());
    return std::nullopt;
  }
  // An absent or empty entry means there is no saved game, so unlike a failed read it is not
  // reported.
  if (!text.value() || text.value()->empty()) return std::nullopt;
  auto record = JsonHelper::DeserializeObject<CGGamePlayData>(*text.value());
  if (!record) {
    ReportRefused(record.error());
    return std::nullopt;
  }
  auto valid = Validate(std::move(record).value());
  if (!valid) ReportRefused("it is not a whole deal");
  return valid;
}

std::optional<CGGamePlayData> CGGamePlaySave::Validate(CGGamePlayData data) {
  const int type = static_cast<int>(data.type), mode = static_cast<int>(data.mode);
  const int level = static_cast<int>(data.level);
  if (type < 0 || type > 1 || mode < 0 || mode >= static_cast<int>(GAME_MODE::MAX)) return std::nullopt;
  if (level < static_cast<int>(GAME_LEVEL::NONE) || level > static_cast<int>(GAME_LEVEL::MASTER)) return std::nullopt;
  // Runs after the range check, which lets NONE through, so callers get a playable level instead.
  if (data.level == GAME_LEVEL::NONE) data.level = data.ischanceMode ? GAME_LEVEL::EASY : GAME_LEVEL::HARD;

  if (!data.dealList) return std::nullopt;
  const size_t count = data.mode == GAME_MODE::SPIDER ? 78 : 52;
  if (data.dealList->size() != count) return std::nullopt;
  // Sized count + 1 so that ids index it directly; slot 0 stays unused.
  std::vector<bool> seen(count + 1, false);
  for (const auto& card : *data.dealList) {
    const int shape = static_cast<int>(card.shape);
    // The range tests come first so that seen is not indexed out of bounds. As the list has
    // exactly count cards, refusing repeats also proves that no id is missing: 52 different ids
    // from 1 to 52 must be all of them.
    if (card.id < 1 || size_t(card.id) > count || seen[size_t(card.id)]) return std::nullopt;
    if (shape < 0 || shape >= static_cast<int>(CGCARD_SHAPE::MAX) || card.number < 1 || card.number > 13)
      return std::nullopt;
    seen[size_t(card.id)] = true;
  }
  return data;
}

CChallengeGameData* CGGamePlaySave::FindChallengeStage(const CGGamePlayData& data, UserChallenge& challenge) {
  CChallengeData* current = challenge.GetCurrentChallengeData();
  CChallengeGroup* group = current ? current->GetChallengeGroup(data.challengeGroupIndex) : nullptr;
  // The sign is tested before the cast to size_t. With five stages, indexes 0 to 4 pass and 5 is
  // refused.
  if (!group || data.challengeStageIndex < 0 || size_t(data.challengeStageIndex) >= group->gameList.size())
    return nullptr;
  return &group->gameList[size_t(data.challengeStageIndex)];
}

bool CGGamePlaySave::SetDealCardInfoList(const std::vector<CGCardInfo>& list, std::vector<CGCardInfo>& cards) {
  if (list.size() != cards.size()) return false;
  for (size_t i = 0; i < list.size(); ++i) {
    // Cards are matched by their place in the list, not by id, so both lists must be in the same
    // order.
    cards[i] = list[i];
    if (cards[i].gainCount < 0) cards[i].gainCount = 0;
  }
  return true;
}

int CGGamePlaySave::GetFinishGameAdsCount() { return SecureIntPrefs::GetInt(kFinishGameAdsCountKey, 0); }

void CGGamePlaySave::SetFinishGameAdsCount(int count) { SecureIntPrefs::SetInt(kFinishGameAdsCountKey, count); }

}  // namespace cardstead
