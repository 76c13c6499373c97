/*
 * Builds the challenge texts of the in-game screen and plays the mission panel before a challenge
 * deal. BindChallenge looks up the labels and animations; InitChallengeGame then switches the
 * screen between challenge and normal layout and fills the labels from the manager's current deal.
 * The texts combine that deal and its group with the running game's win condition.
 * OnPlayChallengeMode runs the panel, makes the start tap itself and, for a SPECIAL group, goes on
 * to the spotlight that fades in the mission line. Until that fade ends, _playMissionAni tells
 * InitChallengeGame to leave the line hidden.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"
#include "ingame/hud_text.h"
#include "ingame/ui_game_control.h"

namespace cardstead {

namespace {

// Indexed by ModeIndex, as are the rows of kDrawTexts, so the order here has to follow the numeric
// values of GAME_MODE.
constexpr const char* kModeNames[] = {"klondike", "spider", "pyramid", "freecell"};
// By mode, the draw text of draw mode HARD, MASTER and any other.
constexpr const char* kDrawTexts[][3] = {{"three_draw", "klondike_master", "one_draw"},
                                         {"spider_hard", "spider_master", "spider_easy"},
                                         {"pyramid_hard", "klondike_master", "pyramid_easy"},
                                         {"freecell_hard", "freecell_master", "freecell_easy"}};
// Indexed by the numeric value of CGCARD_SHAPE: club, diamond, heart, spade.
constexpr const char* kSuitMarks[] = {"\u2663", "\u25c6", "\u2665", "\u2660"};
constexpr float kMissionPanelHold = 2.5f;

// Gives -1 for a mode outside the four table rows; callers test for it before indexing.
int ModeIndex(GAME_MODE mode) {
  const int i = static_cast<int>(mode);
  return i >= 0 && i < 4 ? i : -1;
}

// A missing node gives nullptr instead of an error, so a layout may lack any of these parts. The
// fields filled from it can therefore be empty and are tested at each use.
template <class T>
T* Optional(engine::Transform& root, const std::string& path) {
  engine::Transform* t = root.Find(path);
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
  if (engine::UILabel* l = label.get()) l->SetText(text);
}

}  // namespace

// --- texts ---

std::string UIGameControl::CardNumberToChar(int num) { return RankText(num); }

// A shape outside the four suits adds no mark, and the rank is written alone.
std::string UIGameControl::CardToString(const CGCardData& card) {
  const int shape = static_cast<int>(card.shape);
  return std::string(shape >= 0 && shape < 4 ? kSuitMarks[shape] : "") + CardNumberToChar(card.number);
}

std::string UIGameControl::GetCardListString(const std::vector<CGCardData>& data) {
  std::string out;
  // The separator is chosen while out still holds the earlier cards, so the first card gets none
  // and an empty list gives an empty string.
  for (const CGCardData& c : data) out += (out.empty() ? "" : ", ") + CardToString(c);
  return out;
}

// Writes ranks without suits, in ascending order: cards of rank 9 and 4 come out with the 4 first.
// Equal ranks are all kept.
std::string UIGameControl::GetCardName(const std::vector<CGCardData>& data) {
  if (data.size() == 1) return CardNumberToChar(data.front().number);
  // Sorted on a copy: the win condition's own list stays in the record's order.
  std::vector<int> ranks;
  for (const CGCardData& c : data) ranks.push_back(c.number);
  std::sort(ranks.begin(), ranks.end());
  std::string out;
  for (int r : ranks) out += (out.empty() ? "" : ", ") + CardNumberToChar(r);
  return out;
}

std::string UIGameControl::MissionText(GAME_MODE mode, GAME_LEVEL drawMode, const std::optional<CGGameWinInfo>& win) {
  // Without a win condition there is nothing to fill into the detail texts, so the plain line is
  // used.
  if (!win || win->winType == GAME_WIN::NONE) return HudText("clg_mission_win");
  // A card outside the thirteen ranks or the suits (MAX: any suit) cannot be written: the plain line.
  for (const CGCardData& c : win->cardList)
    if (c.number < 1 || c.number > 13 || c.shape < CGCARD_SHAPE::CLOVER || c.shape > CGCARD_SHAPE::MAX ||
        (mode != GAME_MODE::PYRAMID && c.shape == CGCARD_SHAPE::MAX))
      return HudText("clg_mission_win");
  // From here each card has a rank from 1 to 13, and the shape MAX is left in pyramid alone, whose
  // text goes through GetCardName and needs no suit.
  switch (mode) {
    case GAME_MODE::KLONDIKE:
    case GAME_MODE::FREECELL:
      return FillArgs(HudText("clg_klondike_mission_detail"), {GetCardListString(win->cardList)});
    case GAME_MODE::SPIDER:
      // The number shown is what remains after winVal is taken off: with winVal 2 it is 4 in draw
      // mode HARD and 3 in any other.
      return FillArgs(HudText("clg_spider_mission_detail"),
                      {std::to_string((drawMode == GAME_LEVEL::HARD ? 6 : 5) - win->winVal)});
    case GAME_MODE::PYRAMID:
      return FillArgs(HudText("clg_pyramid_mission_detail"), {GetCardName(win->cardList), ""});
    default: return {};
  }
}

std::string UIGameControl::DrawText(GAME_MODE mode, GAME_LEVEL drawMode) {
  const int m = ModeIndex(mode);
  if (m < 0) return {};
  const int draw = drawMode == GAME_LEVEL::HARD ? 0 : drawMode == GAME_LEVEL::MASTER ? 1 : 2;
  return HudText(kDrawTexts[m][draw]);
}

std::string UIGameControl::GroupTitle(const CChallengeGroup* group) {
  if (!group) return {};
  switch (group->group) {
    // idx counts from zero while the text keys count from one: idx 0 looks up "challenge1".
    case CHALLENGE_GROUP::CLASSIC: return HudText("challenge" + std::to_string(group->idx + 1));
    case CHALLENGE_GROUP::SPECIAL: return HudText("infinity_challenge");
    case CHALLENGE_GROUP::ROTATION: {
      // A rotation group is named after the mode of its first game; the list is tested first
      // because front() on an empty vector is undefined.
      const int m = group->gameList.empty() ? -1 : ModeIndex(group->gameList.front().gameMode);
      return (m < 0 ? std::string() : HudText(kModeNames[m])) + " " + HudText("challenge");
    }
    default: return {};
  }
}

// Returns a pointer into the manager's or the user's challenge data, or null when no group fits.
// It holds only as long as that data is left alone, so callers use it at once and don't store it.
const CChallengeGroup* UIGameControl::FindChallengeGroup() const {
  CGGameManager* manager = GameManager();
  if (!manager || !manager->_challengeData) return nullptr;
  // A group set on the manager wins, and the search through the current round is skipped.
  if (manager->challengeGroup) return &*manager->challengeGroup;
  // The manager keeps a copy of the stage: the group is the one holding a stage like it.
  AppManager* app = AppManager::Instance();
  CChallengeData* current = app ? app->UserChallenge().GetCurrentChallengeData() : nullptr;
  if (!current) return nullptr;
  const CChallengeGameData& deal = *manager->_challengeData;
  // Index, number, mode and stage flag must all agree; win rate, draw mode and reward are not
  // compared. If several stages match, the first group in list order is returned.
  for (const CChallengeGroup& group : current->groupList)
    for (const CChallengeGameData& game : group.gameList)
      if (game.index == deal.index && game.gameNo == deal.gameNo && game.gameMode == deal.gameMode &&
          game.isStageGame == deal.isStageGame)
        return &group;
  return nullptr;
}

std::string UIGameControl::GetGameTitle() const {
  CGGameManager* manager = GameManager();
  if (!manager || !manager->_challengeData) return {};
  return GroupTitle(FindChallengeGroup());
}

std::string UIGameControl::GetMissionDetailText(const CChallengeGameData& data) const {
  CGGameControl* game = CurrentGame();
  // The running game's mode takes precedence over the deal's. With no game there is no win
  // condition either, and MissionText falls back to the plain line.
  const GAME_MODE mode = game ? game->gameMode() : data.gameMode;
  return MissionText(mode, data.draw_mode, game ? game->playRecordData().winInfo : std::optional<CGGameWinInfo>{});
}

std::string UIGameControl::GetChallengeDrawString(const CChallengeGameData& gameData) const {
  return DrawText(gameData.gameMode, gameData.draw_mode);
}

// --- set-up ---

void UIGameControl::BindChallenge() {
  engine::Transform& root = transform();
  const std::string title = "Anchor/TopButtons/ChallengeObj/ChallengeTitle/";
  _clgTitleLabel = Optional<engine::UILabel>(root, title + "Title");
  _clgTitleMissionLabel = Optional<engine::UILabel>(root, title + "Mission");
  _clgMissionFx = Optional<engine::ParticleSystem>(root, title + "Glow");
  // The particles and the animation sit on the same node, so activating the particles' object in
  // the spotlight also activates the animation's.
  _clgMissionGlowAni = Optional<engine::Animation>(root, title + "Glow");
  if (engine::Transform* t = root.Find("Anchor/BotButtons/ChallengeWinrate")) _clgBotWinrateObj = t->gameObject();
  _clgBotWinrateLabel = Optional<engine::UILabel>(root, "Anchor/BotButtons/ChallengeWinrate/Front/winrate");
  const std::string panel = "Taptostart/ChallengeMission";
  _clgMissionAni = Optional<engine::Animation>(root, panel);
  _clgMissionLabel = Optional<engine::UILabel>(root, panel + "/ChallengeMission");
  _clgDrawLabel = Optional<engine::UILabel>(root, panel + "/DrawTitle/Draw");
  _clgWinrateLabel = Optional<engine::UILabel>(root, panel + "/WinrateTitle/Winrate");
  _clgRewardLabel = Optional<engine::UILabel>(root, panel + "/RewardTitle/Reward");
  // The mission line, the panel and the glow start hidden; InitChallengeGame,
  // SetChallengePlayStart and the two routines show them when their turn comes.
  if (engine::UILabel* l = _clgTitleMissionLabel.get()) l->gameObject()->SetActive(false);
  if (engine::Transform* t = root.Find(panel)) t->gameObject()->SetActive(false);
  if (engine::GameObject* glow = _clgMissionFx ? _clgMissionFx->gameObject() : nullptr) glow->SetActive(false);
}

void UIGameControl::InitChallengeGame() {
  CGGameControl* game = CurrentGame();
  const bool challenge = game && game->gameType() == GAME_TYPE::CHALLENGE;
  if (engine::GameObject* o = _challengeObj.get()) o->SetActive(challenge);
  if (engine::GameObject* o = _normalObj.get()) o->SetActive(!challenge);
  if (engine::GameObject* o = _clgBotWinrateObj.get()) o->SetActive(false);
  // Cleared before the early return, so a normal game played after a master challenge does not
  // inherit the flag.
  _isMasterChallenge = false;
  if (!challenge) return;
  CGGameManager* manager = GameManager();
  // A copy, empty when there is no manager or no deal; the rate then reads "0%" and the reward
  // label keeps its text.
  const std::optional<CChallengeGameData> deal = manager ? manager->_challengeData : std::nullopt;
  if (const CChallengeGroup* group = FindChallengeGroup()) {
    // A SPECIAL group's line stays hidden while the spotlight is still due, as showing it here
    // would give away the text the fade is meant to reveal.
    const bool shown = group->group != CHALLENGE_GROUP::SPECIAL || !_playMissionAni;
    if (engine::UILabel* l = _clgTitleMissionLabel.get()) l->gameObject()->SetActive(shown);
    _isMasterChallenge = group->group == CHALLENGE_GROUP::MASTER;
    SwtichMasterMode(_isMasterChallenge);
  }
  const std::string rate = deal ? std::to_string(deal->winRate) + "%" : std::string("0%");
  SetText(_clgBotWinrateLabel, rate);
  SetText(_clgWinrateLabel, rate);
  SetText(_clgScoreLabel, "0");
  // Fills the title, mission and draw labels, which depend on the running game as well as on the
  // deal.
  SetChallengeTexts();
  if (deal) SetText(_clgRewardLabel, std::to_string(deal->rewardPoint));
}

void UIGameControl::SetChallengeTexts() {
  CGGameManager* manager = GameManager();
  CGGameControl* game = CurrentGame();
  if (!manager || !manager->_challengeData || !game || game->gameType() != GAME_TYPE::CHALLENGE) return;
  const CChallengeGameData& deal = *manager->_challengeData;
  const std::string mission = GetMissionDetailText(deal);
  SetText(_clgTitleLabel, GetGameTitle());
  SetText(_clgTitleMissionLabel, mission);
  SetText(_clgMissionLabel, mission);
  SetText(_clgDrawLabel, GetChallengeDrawString(deal));
}

// Refreshes just the win rate in the bottom bar from the manager's deal; the panel's labels are
// left as they are.
void UIGameControl::SetNewGameData() {
  CGGameManager* manager = GameManager();
  if (!manager || !manager->_challengeData) return;
  SetText(_clgBotWinrateLabel, std::to_string(manager->_challengeData->winRate) + "%");
}

// --- the slide-in, the mission panel and the spotlight ---

void UIGameControl::SetChallengePlayStart() {
  const CChallengeGroup* group = FindChallengeGroup();
  if (!group) return;
  const bool special = group->group == CHALLENGE_GROUP::SPECIAL;
  // Set ahead of the spotlight so that an InitChallengeGame in between keeps the line hidden.
  // MissionSpotlightProc clears it when the fade completes.
  if (special) _playMissionAni = true;
  if (engine::UILabel* l = _clgTitleMissionLabel.get()) l->gameObject()->SetActive(!special);
}

void UIGameControl::OnPlayChallengeMode() {
  if (CGGameManager* manager = GameManager()) manager->SwitchLogo(true);
  // A run still in progress is stopped first; two at once would each make the start tap.
  if (_challengeMissionProc.running()) StopRoutine(_challengeMissionProc);
  _challengeMissionProc = StartRoutine(ChallengeMissionProc());
}

engine::Routine UIGameControl::ChallengeMissionProc() {
  const CChallengeGroup* group = FindChallengeGroup();
  // Reduced to a bool before the first wait, so the group pointer is not carried across frames in
  // which its data may change.
  const bool special = group && group->group == CHALLENGE_GROUP::SPECIAL;
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayOneShot(EFFECT::CHALLENGE_GAMEGOAL, AUDIO_MIXER_CHILD::Effect, 1.0f);
  engine::Animation* panel = _clgMissionAni.get();
  if (panel) {
    panel->gameObject()->SetActive(true);
    panel->Play();
  }
  float waited = 0;
  // Adds up frame times and leaves once the sum exceeds 2.5 seconds. With frames of 0.5 seconds
  // the fifth reaches exactly 2.5 and the loop still runs a sixth.
  while (waited <= kMissionPanelHold) {
    co_await engine::NextFrame();
    waited += engine::Time::deltaTime();
  }
  // Makes the start tap on the player's behalf. The game is fetched again after the wait, and
  // level MASTER is tested first, so the draw mode counts only for the other levels.
  if (CGGameControl* game = CurrentGame()) {
    if (game->gameLevel() == GAME_LEVEL::MASTER) OnClickTapToMaster();
    else if (game->cardDrawMode() == CARD_DRAW::ONE) OnClickTapToOneDraw();
    else OnClickTapToThreeDraw();
  }
  while ((panel = _clgMissionAni.get()) && panel->isPlaying()) co_await engine::NextFrame();
  // The spotlight is a routine of its own and goes on after this one has hidden the panel and
  // ended.
  if (special) StartMissionSpotlight();
  if ((panel = _clgMissionAni.get())) panel->gameObject()->SetActive(false);
}

void UIGameControl::StartMissionSpotlight() {
  if (_missionSpotlightProc.running()) StopRoutine(_missionSpotlightProc);
  _missionSpotlightProc = StartRoutine(MissionSpotlightProc());
}

engine::Routine UIGameControl::MissionSpotlightProc() {
  engine::UILabel* line = _clgTitleMissionLabel.get();
  // With no label there is nothing to fade, so the flag is cleared here instead of by the tween.
  if (!line) {
    _playMissionAni = false;
    co_return;
  }
  // Taken before the colour is overwritten, because it is the colour the tween returns to.
  const engine::Color kept = line->color;
  if (engine::ParticleSystem* fx = _clgMissionFx.get()) fx->gameObject()->SetActive(true);
  // Made transparent before it is activated, otherwise the text would flash up at full strength
  // for the half second before the fade.
  line->color = engine::Color{1, 1, 1, 0};
  line->gameObject()->SetActive(true);
  co_await engine::Seconds(0.5f);
  if (engine::ParticleSystem* fx = _clgMissionFx.get()) fx->Play();
  if (engine::Animation* glow = _clgMissionGlowAni.get()) {
    glow->Stop();
    glow->Play();
  }
  // The label is looked up again because it may have gone during the wait.
  if (!(line = _clgTitleMissionLabel.get())) co_return;
  engine::Ref<UIGameControl> self(this);
  // The quartic ease holds the change back until late: halfway through the second the colour has
  // covered 0.5^4, about 6 percent, of its way. The callback goes through a Ref because the screen
  // may be gone by then.
  engine::Tweens::DOColor(*line, kept, 1.0f).SetEase(engine::Ease::InQuart).OnComplete([self] {
    if (UIGameControl* h = self.get()) h->_playMissionAni = false;
  });
}

}  // namespace cardstead
