#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "foundation/cg_record_data.h"
#include "foundation/game_enums.h"
#include "foundation/record_enums.h"

namespace cardstead {

struct UserWinBoxData;
struct UserDailyMissionData;
struct UserPlayData;
struct UserSeasonEvent;

// What the record operations need to know of the running deal; the game control fills it.
struct CGDealContext {
  GAME_MODE mode = GAME_MODE::NONE;
  GAME_TYPE type = GAME_TYPE::GENERAL;
  CONTROL_STATE state = CONTROL_STATE::NONE;
  bool isTutorial = false;
};

// The live combo cards by card id, each once, newest last, with their timers. The game control
// mirrors each change onto the card (its combo flag and gauge).
class CGComboCards {
 public:
  static constexpr float kComboTime = 10.0f;
  struct Entry {
    int id = 0;
    float timeLeft = 0.0f;
    float fullTime = kComboTime;
  };

  // Only in PLAY and not in a tutorial: the card becomes the newest combo card with a full timer.
  bool Add(int id, const CGDealContext& ctx);
  // One frame in PLAY: every timer runs down; answers the ids that ran out, which have left.
  std::vector<int> Update(float seconds, CONTROL_STATE state);
  // The card leaves the list; false when it was not a live combo card.
  bool Remove(int id);
  // Empties the list; answers the ids that were in it.
  std::vector<int> Clear();

  const std::vector<Entry>& list() const { return comboCardList_; }
  const Entry* Find(int id) const;

 private:
  std::vector<Entry> comboCardList_;
};

// The deal record and its operations: CGGameControl keeps one and forwards its SetScore, AddScore,
// AddComboCount, AddStar, AddItem*, the counters, combo cards and win tests to it, then tells the
// HUD what these answer. The record is shared so that a resumed deal takes the saved one itself.
class CGPlayRecord {
 public:
  CGPlayRecord() : _playRecordData(std::make_shared<CGRecordData>()) {}

  std::shared_ptr<CGRecordData> _playRecordData;
  CGComboCards comboCards;

  CGRecordData& data() { return *_playRecordData; }
  const CGRecordData& data() const { return *_playRecordData; }

  // The new score (a negative total is stored as 0) and the signed change the HUD is told.
  struct ScoreChange {
    int score = 0;
    int value = 0;
  };
  ScoreChange SetScore(int total, int value);
  ScoreChange AddScore(int value) { return SetScore(data().score + value, value); }

  void SetComboCount(int value) { data().combo = value; }
  // Nothing in a tutorial or a challenge deal; else adds, and answers the count to announce when
  // the deal is in READY or PLAY.
  std::optional<int> AddComboCount(int value, const CGDealContext& ctx);

  void SetStar(int value) { data().star = value; }
  void AddStar(int value) { data().star += value; }
  // A completed combo's star: counted in the player's play statistics too (when given); answers
  // the new count.
  int AddStar(int value, GAME_MODE mode, UserPlayData* stats);
  void AddStarMaster(int value) { data().starMaster += value; }

  // Not counted while the win-streak box's timed free item of that kind runs.
  void AddItemHint(int n, const UserWinBoxData& winBox);
  void AddItemUndo(int n, const UserWinBoxData& winBox);
  void AddItemMagic(int n, const UserWinBoxData& winBox);

  void AddGetGoldCardCount(int n) { data().getGoldCardCount += n; }
  void AddGetEventCoin(int n) { data().eventCoin += n; }
  void AddTreasure(int n) { data().treasureBox.treasureBoxGet += n; }
  void AddCardMoveCount(int n) { data().moveCount += n; }
  void AddCardFlipCount(int n) { data().flipCount += n; }
  void SetCardFlipCountMax(int n) { data().flipCountMax = n < 2 ? 1 : n; }
  void SetGameShuffleNumber(int n) { data().gameShuffleNumber = n; }
  void SetGameClear(bool value) { data().isGameClear = value; }
  void SetGameWinInfo(std::optional<CGGameWinInfo> info) { data().winInfo = std::move(info); }

  // A live combo card played in time: it leaves the list, gives a star and counts toward today's
  // missions; answers the new star count, none when it was no live combo card.
  std::optional<int> CompleteComboCard(int id, GAME_MODE mode, UserPlayData* stats, UserDailyMissionData* missions);

  // A season-event coin chance for a played card. `marked` says the card (and any the game adds)
  // has had its one chance in the deal; `won` adds the coin, which flies after `delay` seconds.
  struct EventCoinChance {
    bool marked = false;
    bool won = false;
    float delay = 0.0f;
  };
  struct EventCoinCard {
    bool isMagic = false;           // the move was made by a magic item
    bool isFlyingGoldCard = false;  // a gold card is on its way
    bool hadChance = false;         // the card's event-coin flag
    bool comboCard = false;         // the card or the second card is a live combo card
  };
  EventCoinChance CheckEventCoin(const CGDealContext& ctx, const EventCoinCard& card, const UserSeasonEvent& season,
                                 bool eventMoneyOn);

  // The ids of a CARD_CLEAR condition's target cards among `cards`: shape MAX marks every card of
  // that number, another shape the first card of that suit and number.
  std::vector<int> GameWinCardSetting(const std::vector<CGCardData>& cards) const;
  // A SCORE condition with a target above 0: reached, and not reached.
  bool IsGameWinCheck() const;
  bool IsGameWinFail() const;

  // A saved deal's record becomes this deal's; its treasure box counts time again.
  void TakeSavedRecord(const CGRecordData& saved);
};

}  // namespace cardstead
