#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/cg_record_data.h"
#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/farm_table_rows.h"
#include "ingame/result/result_bonus_tables.h"
#include "ingame/result/result_settlement.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class AppManager;

// The result of a won deal: settles it into coins, stars, event coins and experience, saves, then
// counts the rows up, fills the experience gauge and offers the exits and the coin doubling.
class UIPopupResult : public UIPopupBase {
 public:
  static constexpr const char* GRADE = "GRADE";
  static constexpr const char* GRADE_LEVEL = "GRADELEVELUP";
  static constexpr const char* WINSINAROW = kWinsinarowPref;
  static constexpr const char* kTemplate = "ui_popup_result";

  void Init(CGRecordData playData, bool isChanceMode, bool isTutorial);
  void OnClickNext01();
  void OnClickNext02();
  void CheckWinningStreak();
  void OnClick() { _bgClick = true; }
  void OnClickTierupOk() { _isTierUpOkClick = true; }
  void OnClickDouble();
  void OnClickEventCoinDouble();
  // The second payment after a doubling answer, and the saves the popup makes.
  void GrantDouble(bool ad);
  void GrantEventCoinAgain();
  void SaveUser(AppManager* app);

  // --- presentation ---
  void SetGrade();
  void ValueInit();
  void SetGauge(float amount);
  void ShowGaugePoint(bool show);
  engine::Routine ResultProc();
  engine::Routine SetLevelupProc(bool test);
  engine::Routine AlphaProc1();
  engine::Routine AlphaProc2();
  engine::Routine AlphaProcDouble();
  engine::Routine AlphaProcEventCoinDouble();
  engine::Routine ResultScreenChangeProc();
  engine::Routine MssionObjProc(int count, int preUserCoin, int finalCoin);
  engine::Routine DoubleSeasonCoinProc();
  engine::Routine ClickOkBtnProc();

  // The settlement's context as the game stands now.
  ResultContext MakeContext() const;

  // --- settlement state ---
  CGRecordData _RecordData;
  GAME_MODE gameMode = GAME_MODE::NONE;
  GAME_LEVEL gameLevel = GAME_LEVEL::EASY;
  bool isChance = false, isTutorialPlay = false;
  std::optional<ExportFarmStep> _currentObj;  // the next farm quest's row
  int32_t originCoin = 0;
  ResultSettlement s;  // the rows, totals and best flags
  ResultBonusTables tables;
  int32_t getExp = 0, preSaveExp = 0, preSaveGradeId = 0, existRemainderExp = -1, currentExp = 0,
          currSaveGradeId = 0;
  bool isDoubleCoin = false, isAdDoubleCoin = false, isPopupClose = false, _isClickOk = false;
  bool _bgClick = false, _isTierUpOkClick = false;
  bool coinBuffShown = false;
  // Paths of the template that were missing when the popup woke; a broken template ends the deal.
  std::vector<std::string> missingPaths;
  bool resultProcDone = false, levelupDone = false, missionProcDone = false;
  int savedCount = 0;  // saves made by the popup (settlement, doubling)
  int coinFlights = 0;  // coins flown from the total into the construction

  // --- bound objects ---
  engine::Ref<engine::GameObject> _panel, _midObj, _botObj, _missionObj, _missionTr;
  engine::Ref<engine::GameObject> _mainCoinTr, _mainStarTr, _mainSeasonCoinTr;
  engine::Ref<engine::UILabel> _mainCoin, _mainStar, _mainSeasonCoin;
  engine::Ref<engine::GameObject> _gaugeTr, _tempTr, _gaugePoint;
  engine::Ref<engine::UISprite> _gauge;
  engine::Ref<engine::GameObject> _gradeParent, _effObj, _tierUpBg, _tierUpFxObj, _tierUpTitleObj, _tierUpEffObj;
  engine::Ref<engine::UISprite> _gradeTexture, _gradeLevelBg, _gradeLogo, _tierUpSprRenderer, _tierUpSprLvBgRenderer,
      _tierUpSprLogoRenderer;
  engine::Ref<engine::UILabel> _gradeLabel, _tierUpLevel, _tierUpTitleLabel, expLabel;
  engine::Ref<engine::UISprite> expBg;
  engine::Ref<engine::ParticleSystem> _levelupFx;  // the badge's level-up particles "fx_tierpoint"
  engine::Ref<engine::GameObject> next01, next02, coinDouble, eventCoinDouble;
  engine::Ref<engine::UILabel> missionTitle, missionContent, missionPrice, missionPercent;
  engine::Ref<engine::UISprite> missionFill;
  engine::Ref<engine::GameObject> missionCheck;

  struct Row {
    const char* parent;
    const char* object;
    bool hideBest;
  };
  static const std::vector<Row>& Rows();
  // The row object under "Panel/Bot" by its parent's name ("GetCoin", "LuckyBonus" ...).
  engine::GameObject* RowObject(const std::string& parent) const;
  engine::UILabel* RowLabel(const std::string& parent, const char* label = "value") const;

 protected:
  void OnAwake() override;
  void OnOpenComplete() override { opened = true; }

 private:
  bool opened = false;
  engine::GameObject* Child(std::string_view path);
  void Bind();
  void SendExitAnalytics();
  void MissionObjInit();
  void LayoutAfterSettlement();
  void FlyCoinToConstruction(engine::GameObject* icon);
  engine::Routine EndWithoutPresentation();
  void ShowRowBest(const std::string& parent, bool on);
  engine::Routine Tally(const std::string& row, int32_t amount, engine::UILabel* total, int32_t* added,
                        bool star, bool waitAppear = true);
  engine::RoutineHandle seasonCountUp;
};

}  // namespace cardstead
