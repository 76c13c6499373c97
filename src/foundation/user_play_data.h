/*
 * Holds the play statistics as plain values and maps each one to a short key for saving. Other
 * code reads and writes the fields directly; the only rule enforced here is DataCheck's, between
 * games played and games won. JsonFields ties keys to members by pointer, so a member can be
 * renamed or moved without changing the saved form, while changing a key would cut it off from
 * existing saves.
 */
#pragma once
#include <cstdint>

#include "foundation/json_helper.h"

namespace cardstead {

// Play statistics and a few timers. Per-game fields come in fours: Klondike, Spider, Pyramid, FreeCell.
struct UserPlayData {
  // Current and best streaks are separate values, and nothing in this struct raises a best when
  // its current streak passes it. Code that changes one has to look after the other.
  int32_t k_winningStreak = 0;
  int32_t s_winningStreak = 0;
  int32_t p_winningStreak = 0;
  int32_t f_winningStreak = 0;
  int32_t k_bestWinningStreak = 0;
  int32_t s_bestWinningStreak = 0;
  int32_t p_bestWinningStreak = 0;
  int32_t f_bestWinningStreak = 0;
  // DataCheck compares each total with the win count of the same prefix. It raises the total and
  // leaves the wins alone: 10 games with 12 wins become 12 games.
  int32_t k_totalGameCount = 0;
  int32_t s_totalGameCount = 0;
  int32_t p_totalGameCount = 0;
  int32_t f_totalGameCount = 0;
  int32_t k_winGameCount = 0;
  int32_t s_winGameCount = 0;
  int32_t p_winGameCount = 0;
  int32_t f_winGameCount = 0;
  // These are 32-bit sums, unlike the 64-bit totalCoins of the wallet, and no method here holds
  // them to their range. Code that adds to them must keep the result at or below 2147483647.
  int32_t k_totalCoin = 0;
  int32_t s_totalCoin = 0;
  int32_t p_totalCoin = 0;
  int32_t f_totalCoin = 0;
  // The times are 64-bit and nothing here states their unit, so check the code that writes them
  // before comparing or showing them.
  int64_t k_totalGameTime = 0;
  int64_t s_totalGameTime = 0;
  int64_t p_totalGameTime = 0;
  int64_t f_totalGameTime = 0;
  // A new record starts at 0, which looks the same as a time never set. Code that keeps the
  // smallest time has to treat 0 as unset, or no real time could ever beat it.
  int64_t k_bestWinTime = 0;
  int64_t s_bestWinTime = 0;
  int64_t p_bestWinTime = 0;
  int64_t f_bestWinTime = 0;
  // The average is stored, not worked out on reading. DataCheck leaves the win counts unchanged,
  // so its repair does not put these averages out of step with them.
  int64_t k_avgWinTime = 0;
  int64_t s_avgWinTime = 0;
  int64_t p_avgWinTime = 0;
  int64_t f_avgWinTime = 0;
  int32_t k_chancePlay = 0;
  int32_t s_chancePlay = 0;
  int32_t p_chancePlay = 0;
  int32_t f_chancePlay = 0;
  // Kept apart from the per-game fields: neither of these two totals is computed from the four
  // values above, and DataCheck does not reconcile them.
  int32_t totalCoin = 0;
  int64_t totalGameTime = 0;
  int64_t dailyRewardTime = 0;
  bool isReviewComplete = false;
  int64_t reviewOpenTime = 0;
  // From here on, per-game groups alternate with single values that have no prefix and belong to
  // no one game. When adding a per-game field, add all four prefixes and four keys.
  int32_t k_bestTimeBonusCoin = 0;
  int32_t s_bestTimeBonusCoin = 0;
  int32_t p_bestTimeBonusCoin = 0;
  int32_t f_bestTimeBonusCoin = 0;
  int32_t k_bestStreakBonusCoin = 0;
  int32_t s_bestStreakBonusCoin = 0;
  int32_t p_bestStreakBonusCoin = 0;
  int32_t f_bestStreakBonusCoin = 0;
  int32_t k_bestComboBonusStar = 0;
  int32_t s_bestComboBonusStar = 0;
  int32_t p_bestComboBonusStar = 0;
  int32_t f_bestComboBonusStar = 0;
  int32_t k_bestIngameCoin = 0;
  int32_t s_bestIngameCoin = 0;
  int32_t p_bestIngameCoin = 0;
  int32_t f_bestIngameCoin = 0;
  int32_t winsinarowKeepCount = 0;
  int32_t continueAttendence = 0;
  int32_t bestCardDeckBonus = 0;
  int32_t bestLuckyCoinBonus = 0;
  int32_t bestLuckyStarBonus = 0;
  int64_t nextReviewOpenQuest = 0;
  int32_t k_bestHardBonusCoin = 0;
  int32_t s_bestHardBonusCoin = 0;
  int32_t p_bestHardBonusCoin = 0;
  int32_t f_bestHardBonusCoin = 0;
  // The leading underscore is part of the member name only; the saved key is P68 like its
  // neighbours' pattern.
  int32_t _superLuckyCount = 0;
  int32_t k_hardPlay = 0;
  int32_t s_hardPlay = 0;
  int32_t p_hardPlay = 0;
  int32_t f_hardPlay = 0;
  // Single counters, not split by game.
  int32_t totalHintUse = 0;
  int32_t totalUndoUse = 0;
  int32_t totalMagicUse = 0;
  int32_t k_comboComplete = 0;
  int32_t s_comboComplete = 0;
  int32_t p_comboComplete = 0;
  int32_t f_comboComplete = 0;
  int32_t weekend_event_complete = 0;
  int32_t treasureBoxTotalCount = 0;
  // The master fields repeat the shape of the hard ones above but are independent of them; no code
  // here adds the one to the other.
  int32_t k_bestMasterBonusCoin = 0;
  int32_t s_bestMasterBonusCoin = 0;
  int32_t p_bestMasterBonusCoin = 0;
  int32_t f_bestMasterBonusCoin = 0;
  int32_t k_masterPlay = 0;
  int32_t s_masterPlay = 0;
  int32_t p_masterPlay = 0;
  int32_t f_masterPlay = 0;
  int32_t bestNoItemBonus = 0;
  // The last group whose key number matches its position: up to here the Nth member is saved as
  // PN, so k_hardPlay, the 69th, is P69.
  int32_t k_bestMasterBonusStar = 0;
  int32_t s_bestMasterBonusStar = 0;
  int32_t p_bestMasterBonusStar = 0;
  int32_t f_bestMasterBonusStar = 0;
  // Keys jump from P94 to P100 here, so position no longer gives the key. All three ids start at
  // 0, which differs from the wallet's default designs 1001, 2001 and 1.
  int32_t preFrontCardId = 0;
  int32_t preBackCardId = 0;
  int32_t preTableId = 0;
  int64_t lastPlayDate = 0;
  int32_t bestCollectionBonus = 0;
  // Two pairs of a time and a count, with keys starting at P200. Nothing here resets a count when
  // its time passes, so the code that uses a pair must keep both halves in step.
  int64_t resultCoinDoubleAdsInitTime = 0;
  int32_t resultCoinDoubleAdsCurrentCount = 0;
  int64_t treasureBoxAdsInitTime = 0;
  int32_t treasureBoxAdsCurrentCount = 0;
  bool IsLuckyBonusTutorial = false;

  // Games started never fall below games won.
  void DataCheck();

  // Static and constexpr because it describes the type, not one record: it pairs keys with member
  // pointers and reads no values.
  static constexpr auto JsonFields() {
    using T = UserPlayData;
    // A new member must be listed here with an unused key, or it will not be part of the saved
    // fields. Reusing a key would make two members compete for one saved value.
    return std::make_tuple(
        Field("P1", &T::k_winningStreak),
        Field("P2", &T::s_winningStreak),
        Field("P3", &T::p_winningStreak),
        Field("P4", &T::f_winningStreak),
        Field("P5", &T::k_bestWinningStreak),
        Field("P6", &T::s_bestWinningStreak),
        Field("P7", &T::p_bestWinningStreak),
        Field("P8", &T::f_bestWinningStreak),
        Field("P9", &T::k_totalGameCount),
        Field("P10", &T::s_totalGameCount),
        Field("P11", &T::p_totalGameCount),
        Field("P12", &T::f_totalGameCount),
        Field("P13", &T::k_winGameCount),
        Field("P14", &T::s_winGameCount),
        Field("P15", &T::p_winGameCount),
        Field("P16", &T::f_winGameCount),
        Field("P17", &T::k_totalCoin),
        Field("P18", &T::s_totalCoin),
        Field("P19", &T::p_totalCoin),
        Field("P20", &T::f_totalCoin),
        Field("P21", &T::k_totalGameTime),
        Field("P22", &T::s_totalGameTime),
        Field("P23", &T::p_totalGameTime),
        Field("P24", &T::f_totalGameTime),
        Field("P25", &T::k_bestWinTime),
        Field("P26", &T::s_bestWinTime),
        Field("P27", &T::p_bestWinTime),
        Field("P28", &T::f_bestWinTime),
        Field("P29", &T::k_avgWinTime),
        Field("P30", &T::s_avgWinTime),
        Field("P31", &T::p_avgWinTime),
        Field("P32", &T::f_avgWinTime),
        Field("P33", &T::k_chancePlay),
        Field("P34", &T::s_chancePlay),
        Field("P35", &T::p_chancePlay),
        Field("P36", &T::f_chancePlay),
        Field("P37", &T::totalCoin),
        Field("P38", &T::totalGameTime),
        Field("P39", &T::dailyRewardTime),
        Field("P40", &T::isReviewComplete),
        Field("P41", &T::reviewOpenTime),
        Field("P42", &T::k_bestTimeBonusCoin),
        Field("P43", &T::s_bestTimeBonusCoin),
        Field("P44", &T::p_bestTimeBonusCoin),
        Field("P45", &T::f_bestTimeBonusCoin),
        Field("P46", &T::k_bestStreakBonusCoin),
        Field("P47", &T::s_bestStreakBonusCoin),
        Field("P48", &T::p_bestStreakBonusCoin),
        Field("P49", &T::f_bestStreakBonusCoin),
        Field("P50", &T::k_bestComboBonusStar),
        Field("P51", &T::s_bestComboBonusStar),
        Field("P52", &T::p_bestComboBonusStar),
        Field("P53", &T::f_bestComboBonusStar),
        Field("P54", &T::k_bestIngameCoin),
        Field("P55", &T::s_bestIngameCoin),
        Field("P56", &T::p_bestIngameCoin),
        Field("P57", &T::f_bestIngameCoin),
        Field("P58", &T::winsinarowKeepCount),
        Field("P59", &T::continueAttendence),
        Field("P60", &T::bestCardDeckBonus),
        Field("P61", &T::bestLuckyCoinBonus),
        Field("P62", &T::bestLuckyStarBonus),
        Field("P63", &T::nextReviewOpenQuest),
        Field("P64", &T::k_bestHardBonusCoin),
        Field("P65", &T::s_bestHardBonusCoin),
        Field("P66", &T::p_bestHardBonusCoin),
        Field("P67", &T::f_bestHardBonusCoin),
        Field("P68", &T::_superLuckyCount),
        Field("P69", &T::k_hardPlay),
        Field("P70", &T::s_hardPlay),
        Field("P71", &T::p_hardPlay),
        Field("P72", &T::f_hardPlay),
        Field("P73", &T::totalHintUse),
        Field("P74", &T::totalUndoUse),
        Field("P75", &T::totalMagicUse),
        Field("P76", &T::k_comboComplete),
        Field("P77", &T::s_comboComplete),
        Field("P78", &T::p_comboComplete),
        Field("P79", &T::f_comboComplete),
        Field("P80", &T::weekend_event_complete),
        Field("P81", &T::treasureBoxTotalCount),
        Field("P82", &T::k_bestMasterBonusCoin),
        Field("P83", &T::s_bestMasterBonusCoin),
        Field("P84", &T::p_bestMasterBonusCoin),
        Field("P85", &T::f_bestMasterBonusCoin),
        Field("P86", &T::k_masterPlay),
        Field("P87", &T::s_masterPlay),
        Field("P88", &T::p_masterPlay),
        Field("P89", &T::f_masterPlay),
        Field("P90", &T::bestNoItemBonus),
        Field("P91", &T::k_bestMasterBonusStar),
        Field("P92", &T::s_bestMasterBonusStar),
        Field("P93", &T::p_bestMasterBonusStar),
        Field("P94", &T::f_bestMasterBonusStar),
        Field("P100", &T::preFrontCardId),
        Field("P101", &T::preBackCardId),
        Field("P102", &T::preTableId),
        Field("P103", &T::lastPlayDate),
        Field("P104", &T::bestCollectionBonus),
        Field("P200", &T::resultCoinDoubleAdsInitTime),
        Field("P201", &T::resultCoinDoubleAdsCurrentCount),
        Field("P202", &T::treasureBoxAdsInitTime),
        Field("P203", &T::treasureBoxAdsCurrentCount),
        Field("P204", &T::IsLuckyBonusTutorial));
  }
};

}  // namespace cardstead
