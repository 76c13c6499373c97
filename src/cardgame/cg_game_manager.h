#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/hub/hub_event_handlers.h"
#include "app/popup/lobby_bars_handler.h"
#include "cardgame/table/cg_table_look.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "foundation/cg_record_data.h"
#include "foundation/game_enums.h"
#include "foundation/record_enums.h"
#include "foundation/records_game.h"
#include "foundation/singleton.h"
#include "online/game_report_source.h"

namespace engine {
class UIPanel;
class UIWidget;
}  // namespace engine

namespace cardstead {

class CGGameControl;
class CGGameGuide;
class CGGameHud;

// The scene service through which the lobby, the challenge screen and the resume path reach a
// deal: starts and resumes deals, reacts to their control states, slides the card screen in and
// out, asks the first-deal tutorial question and counts won deals for the end-of-game advert.
// It drives the HUD and the first-deal guide through CGGameHud and CGGameGuide, and tells the lobby
// and the main scene through ILobbyBarsHandler and IMainSceneEventHandler.
class CGGameManager : public SingletonBase<CGGameManager>,
                      public INoBannerEventHandler,
                      public IReturnItemEventHandler,
                      public IGameReportSource {
 public:
  // What the hub, its popups and the reports ask of the card screen while it is enabled
  // (cg_game_manager_hub.cpp): the banner follows the no-banner item and the HUD re-anchors, the
  // HUD shows returned items, the reports read the deal on the table.
  void OnChangeNoBanner(bool hasNoBanner) override;
  void OnReturnItem(ITEM_TYPE type, int count, engine::Vector3 from) override;
  const CGRecordData* ReportedRecord() override;
  GAME_MODE ReportedGameMode() const override;
  GAME_TYPE ReportedGameType() const override;
  GAME_LEVEL ReportedGameLevel() const override;
  const CChallengeGroup* ReportedChallengeGroup() const override;

  static constexpr int FINISH_GAME_ADS_MAX = 5;
  static constexpr const char* kFinishGameAdsCountKey = "FinishGameAdsCount";
  static constexpr float kSlideDuration = 0.35f;

  // The card screen if one is loaded. Callers outside a deal use this, since Instance() would
  // make a bare one without its HUD and tables, and the next deal would then start on it.
  static CGGameManager* Existing() { return engine::FindObjectOfType<CGGameManager>(); }

  static inline GAME_MODE gameMode = GAME_MODE::NONE;
  // Large support numbers on every card (the player's option).
  static inline bool isSupportMode = false;

  // The player's mark that a mode's first free-play deal was given; none for a value that is no game.
  static bool* TutorialPlayMark(UserTutorialInfo& tutorial, GAME_MODE mode);

  // --- starts ---
  bool PlayGame(GAME_MODE mode, CONTROL_STATE state, bool isTutorial);
  bool PlayGame(const CChallengeGameData& stage, GAME_TYPE type, GAME_MODE mode, CONTROL_STATE state,
                bool isTutorial);
  bool PlayGame(GAME_TYPE type, GAME_MODE mode, CONTROL_STATE state, bool isTutorial, bool isResourceTest);
#ifdef CARDSTEAD_DEVELOPER
  bool PlayGame_ResourceTest(GAME_MODE mode, CONTROL_STATE state, bool isTutorial);
#endif
  // Resumes the saved deal; false when there is none or it does not validate.
  bool PlayLoadGame();
  CGGameControl* LoadGameMode(GAME_MODE mode);
  void OnChageStateControl(CGGameControl* game, CONTROL_STATE state);

  // --- card screen ---
  void SwitchGame(bool show, bool instant, float duration);
  // Shows the banner ad when asked and the wallet holds no no-banner entitlement, hides it
  // otherwise.
  void SwitchBanner(bool value);
  bool isBannerOn = false;
  // On: the card screen's panel and the HUD's draw by their sorting order among the other
  // panels; off: both sort as order 0, by depth and age only.
  void SetPanelOrder(bool on);
  bool panelOrderOn = false;
  // Re-anchors the native banner under a screen notch (the component's start runs it once).
  void SetNativeBannerAnchor();
  // Off for one frame, then on again: the object and its children lay out afresh.
  engine::Routine ObjectSwitchWait(engine::Ref<engine::GameObject> object);
  bool OnKeyBack();
  void SkipTutorial();
  void ShowFinishGameInterstitialAds();
  void OnClickAlphabetSupportButton();
  USE_ITEM_RESULT UseItemMagic();
  USE_ITEM_RESULT UseItemHint();
  USE_ITEM_RESULT UseItemUndo();
  void ExitGame();

  // --- derived properties ---
  GAME_TYPE gameType() const;
  CONTROL_STATE cuurentState() const;
  bool IsTutorialPlay() const;
  bool IsTutorialGuide() const { return static_cast<bool>(gameTutorialGuide); }
  bool isCanclickGameStart() const { return _isCanclickGameStart; }
  bool showInterstitialAds() const { return _showInterstitialAds; }
  int finishGameAdsCount() const { return _finishGameAdsCount; }

  // Table look: dresses the table for a deal's start (the full start calls it).
  void SetTableLook(int tableId, CGGameControl* game, GAME_MODE mode) { tableLook.Apply(*this, tableId, game, mode); }
  void SetPatternSize(int tableId) { tableLook.StartPatternSize(*this, tableId); }
  std::string GetLogoSprite(GAME_MODE mode) const { return CGTableLook::GetLogoSprite(mode); }
  void SwitchLogo(bool show) { tableLook.SwitchLogo(show); }
  void SetDeco(bool active) { tableLook.SetDeco(_uiGameControl.get(), active); }
  void CleanDecoPool() { tableLook.CleanDecoPool(); }
  CGTableLook tableLook;

  // --- fields ---
  engine::Ref<CGGameControl> gameKlondike, gamePyramid, gameSpider, gameFreeCell;
  engine::Ref<CGGameGuide> gameTutorialGuide;
  engine::Ref<CGGameControl> currentGame;
  engine::Ref<CGGameHud> _uiGameControl;
  engine::Ref<engine::UIPanel> _gamePanel, _gameUIPanel;
  engine::Ref<engine::GameObject> _itemUseBgObj;
  engine::Ref<engine::UIWidget> _itemUseBgSpr;
  // The band between the HUD's bars; the HUD centres the running game's root on it.
  engine::Ref<engine::UIWidget> gamePosition;
  // The native advert's frame ("NativeBanner"); only its anchors are touched.
  engine::Ref<engine::GameObject> _bannerObj;
  engine::Ref<engine::UIWidget> _bg, _icon, _title, _bodyAnchor, _body, _adBtn, _installLabel, _ad;
  // The native banner's edges under a notch sit this far below their laid-out offsets.
  static constexpr float kNotchBannerDrop = 70;
  int _challengeGameNo = 0;
  std::optional<CChallengeGameData> _challengeData;

 protected:
  void OnInit() override;
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focus) override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Routine ShowTutorialAskPopup(float delay);
  engine::Routine ShowGameHelpPopup(float delay);
  engine::Routine ShowTutorialGame(bool guide, float delay);
  engine::Routine ShowSupportModeTutoCoro();
  engine::Routine NativeAnchorProc();

 private:
  void OnFinish(CGGameControl* game);
  void OnExit(CGGameControl* game);
  void CheckChallengeTimeOver();
  void RemoveGuide();
  void OnClickItemUseBG();
  void SetHudTouch(bool on);
  // The win condition of a deal about to start: the round's, for a stage of a SPECIAL group.
  std::optional<CGGameWinInfo> ChallengeWinInfo(GAME_TYPE type);
  void FindPanelsAndBanner();

 public:
  // The HUD's object, null without a HUD.
  engine::GameObject* HudObject() const;

 private:

  engine::Transform* _transform = nullptr;
  // The sorting orders the two panels were laid out with, applied while the order is on.
  int gamePanelOrder_ = 0, gameUIPanelOrder_ = 0;
  int _finishGameAdsCount = 0;
  bool _showInterstitialAds = false;
  bool _isCanclickGameStart = false;
  bool initialised_ = false;
  // Each re-anchored banner widget's laid-out top and bottom offsets, taken at the first
  // re-anchoring, so running it again does not push the banner further down.
  struct BannerEdges {
    engine::Ref<engine::UIWidget> widget;
    float top = 0, bottom = 0;
  };
  std::vector<BannerEdges> bannerEdges_;

 public:
  // least body until the challenge mode is built: the group of the current challenge deal, set
  // by the challenge screen when it starts one.
  std::optional<CChallengeGroup> challengeGroup;
};

}  // namespace cardstead
