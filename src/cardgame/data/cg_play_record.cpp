/*
 * Applies the rules for the running deal's score, combos, stars, items, event coins and win
 * conditions to one shared CGRecordData. Callers pass in the deal's context, and the methods
 * answer what changed so that the caller can show it. CompleteComboCard joins the two classes:
 * only a card still live in CGComboCards earns a star and mission progress. The combo timers lie
 * outside the record, so TakeSavedRecord replaces the record without touching them.
 */
#include "cardgame/data/cg_play_record.h"

#include <algorithm>

#include "app/hub/play_records.h"
#include "engine/core/random.h"
#include "foundation/records_events.h"
#include "foundation/records_missions.h"
#include "foundation/records_rewards.h"

namespace cardstead {

bool CGComboCards::Add(int id, const CGDealContext& ctx) {
  if (ctx.state != CONTROL_STATE::PLAY || ctx.isTutorial) return false;
  // Removing first keeps each id in the list once and moves a repeated card to the end: with 4 and
  // 9 listed, adding 4 gives 9, 4, and 4 has its full 10 seconds again.
  Remove(id);
  comboCardList_.push_back({id, kComboTime, kComboTime});
  return true;
}

std::vector<int> CGComboCards::Update(float seconds, CONTROL_STATE state) {
  std::vector<int> expired;
  if (state != CONTROL_STATE::PLAY) return expired;
  // Every card runs down in the same frame, also the one behind a card that runs out.
  for (auto& e : comboCardList_) {
    e.timeLeft -= seconds;
    // A timer at exactly 0 has run out. Ids are only collected here, because erasing inside the
    // loop would upset the iteration; the erase below uses the same test, so both agree.
    if (e.timeLeft <= 0.0f) expired.push_back(e.id);
  }
  std::erase_if(comboCardList_, [](const Entry& e) { return e.timeLeft <= 0.0f; });
  return expired;
}

bool CGComboCards::Remove(int id) {
  return std::erase_if(comboCardList_, [id](const Entry& e) { return e.id == id; }) > 0;
}

std::vector<int> CGComboCards::Clear() {
  std::vector<int> ids;
  for (const auto& e : comboCardList_) ids.push_back(e.id);
  comboCardList_.clear();
  return ids;
}

// The answer points into the vector, so it must not be kept across a call that changes the list.
const CGComboCards::Entry* CGComboCards::Find(int id) const {
  auto it = std::find_if(comboCardList_.begin(), comboCardList_.end(), [id](const Entry& e) { return e.id == id; });
  return it == comboCardList_.end() ? nullptr : &*it;
}

CGPlayRecord::ScoreChange CGPlayRecord::SetScore(int total, int value) {
  // Only the stored total is clamped. With a score of 30, AddScore(-50) stores 0 but still answers
  // a change of -50.
  data().score = total < 0 ? 0 : total;
  return {data().score, value};
}

std::optional<int> CGPlayRecord::AddComboCount(int value, const CGDealContext& ctx) {
  if (ctx.isTutorial || ctx.type == GAME_TYPE::CHALLENGE) return std::nullopt;
  // The count is added before the state test, so outside READY and PLAY it still grows but is not
  // announced.
  data().combo += value;
  if (ctx.state != CONTROL_STATE::READY && ctx.state != CONTROL_STATE::PLAY) return std::nullopt;
  return data().combo;
}

int CGPlayRecord::AddStar(int value, GAME_MODE mode, UserPlayData* stats) {
  // The statistics gain one completed combo whatever value is; value only raises the star count.
  if (stats) PlayRecords(*stats).SetComboComplete(mode, 1);
  data().star += value;
  return data().star;
}

void CGPlayRecord::AddItemHint(int n, const UserWinBoxData& winBox) {
  if (!winBox.HaveTimeItem(ITEM_TYPE::HINTTIME)) data().itemHint += n;
}
void CGPlayRecord::AddItemUndo(int n, const UserWinBoxData& winBox) {
  if (!winBox.HaveTimeItem(ITEM_TYPE::UNDOTIME)) data().itemUndo += n;
}
void CGPlayRecord::AddItemMagic(int n, const UserWinBoxData& winBox) {
  if (!winBox.HaveTimeItem(ITEM_TYPE::MAGICTIME)) data().itemMagic += n;
}

std::optional<int> CGPlayRecord::CompleteComboCard(int id, GAME_MODE mode, UserPlayData* stats,
                                                   UserDailyMissionData* missions) {
  // Removal doubles as the test: a card whose timer ran out, or one already completed, is gone
  // from the list and earns nothing.
  if (!comboCards.Remove(id)) return std::nullopt;
  const int star = AddStar(1, mode, stats);
  if (missions) {
    missions->UpdateDailyMission(DAILYMISSION_TYPE::GET_COMBO, 1);
    switch (mode) {
      case GAME_MODE::KLONDIKE: missions->UpdateDailyMission(DAILYMISSION_TYPE::COLLECT_KLONDIKE_STAR, 1); break;
      case GAME_MODE::SPIDER: missions->UpdateDailyMission(DAILYMISSION_TYPE::COLLECT_SPIDER_STAR, 1); break;
      case GAME_MODE::PYRAMID: missions->UpdateDailyMission(DAILYMISSION_TYPE::COLLECT_PYRAMID_STAR, 1); break;
      case GAME_MODE::FREECELL: missions->UpdateDailyMission(DAILYMISSION_TYPE::COLLECT_FREECELL_STAR, 1); break;
      default: break;
    }
  }
  return star;
}

CGPlayRecord::EventCoinChance CGPlayRecord::CheckEventCoin(const CGDealContext& ctx, const EventCoinCard& card,
                                                           const UserSeasonEvent& season, bool eventMoneyOn) {
  EventCoinChance chance;
  if (ctx.isTutorial || card.isMagic || ctx.type == GAME_TYPE::CHALLENGE || card.isFlyingGoldCard) return chance;
  // A limit of 0 or less means no cap. With a limit of 5, a deal holding 4 coins can win one more.
  // Returning here leaves marked false, so the card's chance is not used up.
  if (season.limitEventCoinCount > 0 && data().eventCoin >= season.limitEventCoinCount) return chance;
  const bool live = ctx.state == CONTROL_STATE::PREVIEW || ctx.state == CONTROL_STATE::READY ||
                    ctx.state == CONTROL_STATE::PLAY;
  if (!live || !eventMoneyOn || card.hadChance) return chance;
  chance.delay = card.comboCard ? 1.0f : 0.0f;
  chance.marked = true;
  // The card is marked before this roll, so losing also spends its chance. At 30 percent a roll of
  // 29 wins and 30 loses.
  if (engine::Random::Range(0, 100) >= season.GetEventCoinPercent(ctx.mode)) return chance;
  ++data().eventCoin;
  chance.won = true;
  return chance;
}

std::vector<int> CGPlayRecord::GameWinCardSetting(const std::vector<CGCardData>& cards) const {
  std::vector<int> ids;
  const auto& info = data().winInfo;
  if (!info || info->winType != GAME_WIN::CARD_CLEAR) return ids;
  for (const auto& target : info->cardList) {
    for (const auto& card : cards) {
      if (card.number != target.number) continue;
      if (target.shape == CGCARD_SHAPE::MAX) {
        ids.push_back(card.id);
      } else if (card.shape == target.shape) {
        // The break makes the order of cards decide which copy is marked when several share suit
        // and number.
        ids.push_back(card.id);
        break;
      }
    }
  }
  return ids;
}

bool CGPlayRecord::IsGameWinCheck() const {
  const auto& info = data().winInfo;
  return info && info->winType == GAME_WIN::SCORE && info->winVal > 0 && data().score >= info->winVal;
}

bool CGPlayRecord::IsGameWinFail() const {
  const auto& info = data().winInfo;
  // Not the plain opposite of IsGameWinCheck: without a score condition both are false. With a
  // target of 500, a score of 499 fails and 500 wins.
  return info && info->winType == GAME_WIN::SCORE && info->winVal > 0 && data().score < info->winVal;
}

void CGPlayRecord::TakeSavedRecord(const CGRecordData& saved) {
  // A new object is made, so anyone holding the old shared pointer keeps the old record, and later
  // changes to the deal do not reach saved.
  _playRecordData = std::make_shared<CGRecordData>(saved);
  // Set after the copy, which would otherwise bring the saved flag with it.
  _playRecordData->treasureBox.canTimeAdd = true;
}

}  // namespace cardstead
