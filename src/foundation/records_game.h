#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/farm_gates.h"
#include "foundation/game_enums.h"
#include "foundation/grade_info.h"
#include "foundation/json_helper.h"
#include "foundation/record_enums.h"
#include "foundation/records_challenge.h"

// Saved records of grades and tutorials; the challenge mode's are in records_challenge.h.
namespace cardstead {

struct UserGrade {
  int32_t _klondikeLevelId = 0;
  int32_t _spiderLevelId = 0;
  int32_t _pyramidLevelId = 0;
  int32_t _freecellLevelId = 0;
  int32_t _klondikeExp = 0;
  int32_t _spiderExp = 0;
  int32_t _pyramidExp = 0;
  int32_t _freecellExp = 0;

  // A new player's grades: every game at level id 1.
  void Init() { _klondikeLevelId = _spiderLevelId = _pyramidLevelId = _freecellLevelId = 1; }

  // The mode's value; 0 for a value that is no game.
  int GetLevelId(GAME_MODE mode) const;
  int GetExp(GAME_MODE mode) const;
  // The view of the mode's level id; a value that is no game reads FreeCell's.
  GradeInfo GetGradeInfo(GAME_MODE mode) const;
  // Adds experience and moves up at most one level: answers the experience carried over to the
  // new level, or -1 when there was no level-up.
  int AddExp(GAME_MODE mode, int exp);

  static constexpr auto JsonFields() {
    using T = UserGrade;
    return std::make_tuple(Field("_klondikeLevelId", &T::_klondikeLevelId), Field("_spiderLevelId", &T::_spiderLevelId),
                           Field("_pyramidLevelId", &T::_pyramidLevelId), Field("_freecellLevelId", &T::_freecellLevelId),
                           Field("_klondikeExp", &T::_klondikeExp), Field("_spiderExp", &T::_spiderExp),
                           Field("_pyramidExp", &T::_pyramidExp), Field("_freecellExp", &T::_freecellExp));
  }
};

struct UserTutorialInfo {
  std::vector<bool> _kIngame, _sIngame, _pIngame, _fIngame;
  bool _statistics = false;
  bool _cards = false;
  bool _start = false;
  bool _backup = false;
  bool _petCollection = false;
  bool _treasureBox = false;
  bool _winStreak = false;
  bool _useItem = false;
  bool _luckyBonus = false;
  bool _shopBonus = false;
  bool _isShowPlayMsg = false;
  bool _kGamePlay = false, _sGamePlay = false, _pGamePlay = false, _fGamePlay = false;
  int32_t _kDeckOne = 0, _kDeckThree = 0, _sDeckOne = 0, _sDeckThree = 0;
  int32_t _pDeckOne = 0, _pDeckThree = 0, _fDeckOne = 0, _fDeckThree = 0;
  bool _agree = false;
  int32_t _onboardingStep = -1;
  START_FLOW_STEP startFlow = START_FLOW_STEP::FINISH;

  // The mode's first-play flag; false (and nothing set) for a value that is no game.
  bool GetTutorialPlayMode(GAME_MODE mode) const;
  void SetTutorialPlayMode(GAME_MODE mode, bool is_val);
  bool IsTutorialPlayClearAll() const { return _kGamePlay && _sGamePlay && _pGamePlay && _fGamePlay; }
  // The mode's in-game help step list grows with false entries to hold `index`; a value that is
  // no game answers true so nothing is marked for it.
  bool GetIngameTutorialIndex(GAME_MODE mode, int index);
  void SetIngameTutorialIndex(GAME_MODE mode, int index);
  // Daily missions stay hidden during the first two unlock steps.
  bool ShowDailyMission() const {
    return startFlow != START_FLOW_STEP::FIRST_TUTORIAL_END && startFlow != START_FLOW_STEP::FOUR_GAME_TUTORIAL_END;
  }
  bool IsPlayBackupTutorial(int32_t lastBuildID) const { return !_backup && FarmGateOpen(FarmGate::BACKUP_TUTORIAL, lastBuildID); }
  bool IsPlayOnboarding() const { return _onboardingStep >= 0 && _onboardingStep <= 1299; }
  void SetStartFlow(START_FLOW_STEP step) { startFlow = step; }
  void SetStatistics(bool value) { _statistics = value; }
  void SetCards(bool value) { _cards = value; }

  // Repair after loading from the sibling records: a game past its first level was played, a
  // pet-collection step past 1 means the lucky bonus was met, a purchase means the shop bonus was
  // seen, a farm past its second building means the first play message went by. Answers false.
  bool VersionCheck(const UserGrade& grade, int32_t petDetail4, bool hasPurchase, int32_t lastBuildID);

  static constexpr auto JsonFields() {
    using T = UserTutorialInfo;
    return std::make_tuple(
        Field("_kIngame", &T::_kIngame), Field("_sIngame", &T::_sIngame), Field("_pIngame", &T::_pIngame),
        Field("_fIngame", &T::_fIngame), Field("_statistics", &T::_statistics), Field("_cards", &T::_cards),
        Field("_start", &T::_start), Field("_backup", &T::_backup), Field("_petCollection", &T::_petCollection),
        Field("_treasureBox", &T::_treasureBox), Field("_winStreak", &T::_winStreak), Field("_useItem", &T::_useItem),
        Field("_luckyBonus", &T::_luckyBonus), Field("_shopBonus", &T::_shopBonus),
        Field("_isShowPlayMsg", &T::_isShowPlayMsg), Field("_kGamePlay", &T::_kGamePlay),
        Field("_sGamePlay", &T::_sGamePlay), Field("_pGamePlay", &T::_pGamePlay), Field("_fGamePlay", &T::_fGamePlay),
        Field("_kDeckOne", &T::_kDeckOne), Field("_kDeckThree", &T::_kDeckThree), Field("_sDeckOne", &T::_sDeckOne),
        Field("_sDeckThree", &T::_sDeckThree), Field("_pDeckOne", &T::_pDeckOne), Field("_pDeckThree", &T::_pDeckThree),
        Field("_fDeckOne", &T::_fDeckOne), Field("_fDeckThree", &T::_fDeckThree), Field("_agree", &T::_agree),
        Field("_onboardingStep", &T::_onboardingStep), Field("startFlow", &T::startFlow));
  }
};

}  // namespace cardstead
