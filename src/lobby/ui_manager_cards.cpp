// The game cards: their grade look, the recommend mark and pops, and the game starts.
#include "app/app_manager.h"
#include "app/device/native_manager.h"
#include "app/main_scene.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/driver/cg_script_commands.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "lobby/ui_manager.h"
#include "online/firebase_analytics_manager.h"
#include "ui/hue_button_color.h"

namespace cardstead {
namespace {

// Paints the lobby's game cards from the saved grades and tutorial flags, and turns a card tap
// into a running deal. Cards, name tables and played flags share one index, the GAME_MODE value,
// so their orders must match. A tap goes through TryGameStart to StartFromCard, where
// _isClickGameStart holds off further starts. The grades read through GradeOf also decide whether
// the challenge card is shown and which look it gets.
constexpr const char* kLogoForms[UIManager::kGameCount] = {"k_", "s_", "p_", "f_"};
constexpr const char* kStartEvents[UIManager::kGameCount] = {"ingame_k", "ingame_s", "ingame_p", "ingame_f"};

// Writes the sprite name only when it differs: a new name costs a lookup on the next draw.
bool SetSpriteIfChanged(engine::UISprite* sprite, const std::string& name) {
  if (!sprite || sprite->spriteName() == name) return false;
  sprite->SetSprite(name);
  return true;
}

// With no app manager every game counts as played, so no card gets the recommend mark or a pop.
std::array<bool, UIManager::kGameCount> FirstPlays() {
  AppManager* app = AppManager::Instance();
  if (!app) return {true, true, true, true};
  const UserTutorialInfo& t = app->Usertutorial();
  return {t._kGamePlay, t._sGamePlay, t._pGamePlay, t._fGamePlay};
}

Grade GradeOf(GAME_MODE mode) {
  AppManager* app = AppManager::Instance();
  return app ? app->UserGrade().GetGradeInfo(mode).grade : Grade::BRONZE;
}

bool OnboardingPlaying() {
  CGGameManager* games = engine::FindObjectOfType<CGGameManager>();
  return games && games->IsTutorialPlay();
}

}  // namespace

void UIManager::OnClickGameStart(GAME_MODE mode) { TryGameStart(mode); }

// Asks what a real start would ask but changes nothing: it looks at the manager through
// Existing(), while StartFromCard gets its own from CardScreen(). With no manager yet the answer
// is yes.
bool UIManager::TakesGameStart() const {
  if (!isCanTouch || IsPlayLobbyFlow || _isClickGameStart) return false;
  const CGGameManager* games = CGGameManager::Existing();
  return !games || games->isCanclickGameStart();
}

// Adds the touch lock and the lobby flow to the gates; a caller that goes straight to
// StartFromCard skips these two.
bool UIManager::TryGameStart(GAME_MODE mode) {
  if (!isCanTouch || IsPlayLobbyFlow || _isClickGameStart) return false;
  return StartFromCard(mode);
}

bool UIManager::StartFromCard(GAME_MODE mode) {
  if (_isClickGameStart) return false;
  CGGameManager* games = CardScreen();
  if (!games || !games->isCanclickGameStart()) return false;
  // Set before PlayGame, so a second start that arrives during the deal is turned away at the top.
  _isClickGameStart = true;
  // The value indexes kStartEvents with no range check, so the mode must be one of the kGameCount
  // card modes.
  const size_t index = static_cast<size_t>(mode);
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog(kStartEvents[index]);
  if (!games->PlayGame(mode, CONTROL_STATE::TAPTOPLAY, false)) {
    // A deal that cannot start leaves the lobby as it was, ready for another tap.
    _isClickGameStart = false;
    return false;
  }
  games->SwitchGame(true, false, kSwitchDuration);
  SwitchUI(false, false, kSwitchDuration);
  if (MainScene* scene = MainScene::Instance()) scene->SetMainFlow(MainFlow::PlayGame);
  if (NativeManager* native = NativeManager::Instance()) native->HapticVibrate(HapticType::MediumImpact);
  return true;
}

void UIManager::CheckStartCardInfo() {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  for (size_t i = 0; i < kGameCount; ++i) {
    GameCard& c = _gameCards[i];
    const GradeInfo info = app->UserGrade().GetGradeInfo(static_cast<GAME_MODE>(i));
    // Sprite names count from 1: a grade of value 0 gives "bg_1", "level_1" and, on the first
    // card, "k_1".
    const std::string g = std::to_string(static_cast<int>(info.grade) + 1);
    // The tint is reset only when the background name really changed, so a repeated refresh leaves
    // the colour alone.
    if (SetSpriteIfChanged(c.card.get(), "bg_" + g) && c.tint) c.tint->SetCurrentDefaultColor();
    SetSpriteIfChanged(c.levelBg.get(), "level_" + g);
    SetSpriteIfChanged(c.logo.get(), kLogoForms[i] + g);
    if (c.label) {
      std::string level = std::to_string(info.level);
      if (c.label->text() != level) c.label->SetText(std::move(level));
    }
    const bool top = info.grade == Grade::KINGOFCARD || info.grade == Grade::ACE;
    if (c.effObj && c.effObj->activeSelf() != top) c.effObj->SetActive(top);
  }
}

void UIManager::CheckRecommendGame() {
  const std::array<bool, kGameCount> played = FirstPlays();
  bool shown = false;
  for (size_t i = 0; i < kGameCount; ++i) {
    // At most one card is marked, the first unplayed one. Played flags of true, false, false, true
    // mark card 1 only; with all four true no card is marked.
    const bool recommend = !shown && !played[i];
    shown = shown || recommend;
    if (_gameCards[i].recommend) _gameCards[i].recommend->SetActive(recommend);
  }
}

void UIManager::AllStopGameCardAnimation() {
  for (auto& ani : _startObjAni)
    if (ani) ani->Play("ScalePop_game_reset");
}

void UIManager::CheckGameCardAnimation() {
  AppManager* app = AppManager::Instance();
  if (!app || app->Usertutorial().startFlow == START_FLOW_STEP::FINISH) return;
  AllStopGameCardAnimation();
  // The earlier pop run is stopped before a new one starts, so two runs never drive the same
  // cards. An inactive lobby gets only the reset.
  cardPopProc_.Stop();
  if (gameObject()->activeInHierarchy()) cardPopProc_ = StartRoutine(DelayPlayAnimation(FirstPlays(), _startObjAni, 0));
}

// Both arrays come by value and so live in the coroutine frame across the waits. Unplayed cards
// pop 0.1 seconds apart, while played ones are reset without a wait. The onboarding is asked about
// again at each unplayed card, so a tutorial that begins midway turns the remaining pops into
// resets.
engine::Routine UIManager::DelayPlayAnimation(std::array<bool, kGameCount> isPlay,
                                              std::vector<engine::Ref<engine::Animation>> ani, int index) {
  for (size_t i = static_cast<size_t>(index); i < isPlay.size(); ++i) {
    engine::Animation* card = i < ani.size() ? ani[i].get() : nullptr;
    if (!isPlay[i] && !OnboardingPlaying()) {
      if (card) card->Play("ScalePop_game");
      co_await engine::Seconds(0.1f);
    } else if (card) {
      card->Play("ScalePop_game_reset");
    }
  }
}

bool UIManager::IsOnChallengeCard() const {
  for (size_t i = 0; i < kGameCount; ++i)
    if (GradeOf(static_cast<GAME_MODE>(i)) > Grade::BRONZE) return true;
  return false;
}

// Stricter than IsOnChallengeCard: one game above BRONZE shows the challenge card, but a single
// game below SILVER keeps it in its closed look.
bool UIManager::IsGradeAllSilver() const {
  for (size_t i = 0; i < kGameCount; ++i)
    if (GradeOf(static_cast<GAME_MODE>(i)) < Grade::SILVER) return false;
  return true;
}

void UIManager::SwitchChallenge() {
  if (!_challengeObj || !_gameIconGrid) return;
  engine::Transform& grid = _gameIconGrid->transform();
  auto gridX = [&grid](float x) {
    engine::Vector3 at = grid.localPosition();
    at.x = x;
    grid.SetLocalPosition(at);
  };
  if (!IsOnChallengeCard()) {
    gridX(0);
    _challengeObj->SetActive(false);
    return;
  }
  isBubbleProc = false;
  // The entrance clip arrives with the challenge entry: until then the card takes its place at once.
  gridX(-60);
  _challengeObj->SetActive(true);
  CheckChallengeCalc(true);
  // Name 0 is the open look and name 1 the closed one. During settlement even an all-silver player
  // gets 1, the same sprite ChallengeCalcTimeProc sets.
  const bool open = IsGradeAllSilver() && !IsChallengeCalcTime();
  SetSpriteIfChanged(_challengeCardSpr.get(), _challengeCardName[open ? 0 : 1]);
}

}  // namespace cardstead
