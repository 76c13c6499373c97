/*
 * Binds and draws the rows of the weekly group view. OnInit finds a row's children by path and has
 * to run before data is set, because a part that is not bound is skipped without notice. A game
 * card then takes its game through SetGameData, redraws from it in RefreshUI and hands a tap on
 * its button to onClick, while the lock row takes its texts and background from the group it
 * announces. The shared base holds the background choice and the depth shift that moves a whole
 * row in front of or behind others.
 */
#include "challenge/screen/challenge_weekly_item.h"

#include "app/popup/counter_flight.h"
#include "challenge/screen/challenge_screen_text.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "foundation/foundation_tables.h"
#include "online/firebase_database_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

namespace cardstead {
namespace {

std::string Text(std::string_view key) { return FoundationTables::GameText().TextOrKey(key); }

// Without a colour the label keeps the one it has, so a text that follows a coloured one has to
// pass its own.
void SetLabel(engine::UILabel* label, const std::string& text, std::optional<engine::Color> color = {}) {
  if (!label) return;
  label->SetText(text);
  if (color) label->color = *color;
}

// Switches the whole game object, so children of the component's node go with it.
void Show(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

}  // namespace

// --- the row base ---

void CChallengeWeeklyItem::OnInit() {
  // The widget's height is what RowHeight reports, and a row without one counts as 0 high.
  widget = GetComponent<engine::UIWidget>();
  bgSpr = Child<engine::UISprite>(transform(), "BG");
}

std::string CChallengeWeeklyItem::GetSpriteBG(int game_level) { return challenge_text::BackgroundSprite(game_level); }

void CChallengeWeeklyItem::SetSpriteBG(int game_level) {
  if (bgSpr) bgSpr->SetSprite(GetSpriteBG(game_level));
}

void CChallengeWeeklyItem::SetOrderDepth(int depth) {
  // Gathered once, inactive widgets included, so a row hidden now moves with the rest later.
  if (widgetList.empty())
    for (engine::UIWidget* w : gameObject()->GetComponentsInChildren<engine::UIWidget>(true)) widgetList.emplace_back(w);
  // Only the difference is added, so the widgets keep their depths relative to each other. From
  // offset 0 to -20 each widget drops by 20, and a later call with 0 raises each by 20 again;
  // repeating the same depth changes nothing.
  const int change = depth - orderDepth;
  for (auto& w : widgetList)
    if (w) w->depth += change;
  orderDepth = depth;
}

// --- the game card ---

void CChallengeWeeklyGame::OnInit() {
  // The base binds bgSpr, which RefreshUI needs for the card's background.
  CChallengeWeeklyItem::OnInit();
  engine::Transform& t = transform();
  gameIconSpr = Child<engine::UISprite>(t, "BG/GameIcon");
  gameNameBGSpr = Child<engine::UISprite>(t, "BG/NameBG");
  gameNameLabel = Child<engine::UILabel>(t, "GameName");
  subjectLabel1 = Child<engine::UILabel>(t, "Subject1");
  subjectLabel2 = Child<engine::UILabel>(t, "Subject2");
  rewardIcon = Child<engine::UISprite>(t, "RewardIcon");
  rewardCount = Child<engine::UILabel>(t, "RewardCount");
  btnOkSpr = Child<engine::UISprite>(t, "BtnOk");
  btnOkIcon = Child<engine::UISprite>(t, "BtnOk/Icon");
  btnOkCount = Child<engine::UILabel>(t, "BtnOk/Count");
  btnOkText = Child<engine::UILabel>(t, "BtnOk/Text");
  if (engine::GameObject* btn = Node(t, "BtnOk")) {
    // The handler holds a Ref and tests it, so a click that comes after the card is gone does
    // nothing.
    engine::Ref<CChallengeWeeklyGame> self(this);
    UIButtonEvent::Get(btn)->AddClickEvent([self] {
      if (self) self->OnClickBtnOk();
    });
  }
}

// The colour lists are filled from outside this code and may be short, so an index beyond the
// list, or a negative one, gives white instead of reading past the end.
engine::Color CChallengeWeeklyGame::TextColor(int i) const {
  return i >= 0 && size_t(i) < textColors.size() ? textColors[size_t(i)] : engine::Color::white();
}
engine::Color CChallengeWeeklyGame::BtnColor(int i) const {
  return i >= 0 && size_t(i) < btnColors.size() ? btnColors[size_t(i)] : engine::Color::white();
}

// Keeps the pointer, not a copy, so the round data must outlive the card's use of it. With null
// the card keeps its earlier look, since RefreshUI returns at once.
void CChallengeWeeklyGame::SetGameData(int group_idx, CChallengeGameData* data) {
  challengeGroupIdx = group_idx;
  challengeGameData = data;
  RefreshUI();
}

// Redraws everything from the game as it is now. Nothing here watches the data, so a change to
// isGetReward, cost or unplayable shows only after another call.
void CChallengeWeeklyGame::RefreshUI() {
  if (!challengeGameData) return;
  const CChallengeGameData& game = *challengeGameData;
  IsGameRandom = !game.isStageGame;
  // The look.
  if (bgSpr) bgSpr->SetSprite(IsGameRandom ? "challenge_bg_04" : GetSpriteBG(challengeGroupIdx));
  // A random card uses plate 3 whatever its group is; a stage card uses the plate of its group
  // index.
  if (gameNameBGSpr) gameNameBGSpr->SetSprite(challenge_text::TitlePlateSprite(IsGameRandom ? 3 : challengeGroupIdx));
  if (gameIconSpr) {
    gameIconSpr->SetSprite(IsGameRandom ? "challenge_icon_random" : challenge_text::GameIconSprite(game.gameMode));
    // Has to follow SetSprite, because the size is taken from the sprite set at that moment.
    gameIconSpr->MakePixelPerfect();
  }
  SetLabel(gameNameLabel.get(), IsGameRandom ? Text("randomgame")
                                             : FoundationTables::GameText()
                                                   .GetGameName(static_cast<int>(game.gameMode))
                                                   .value_or(Text("freecell")));
  // The win-rate and difficulty lines.
  if (IsGameRandom) {
    SetLabel(subjectLabel1.get(), Text("randomwinrate"), TextColor(0));
    SetLabel(subjectLabel2.get(), Text("randomdifficulty"), TextColor(0));
  } else {
    // One level picks both the range text and its colour, so textColors must be ordered by odds
    // level.
    const int odds = FirebaseDatabaseManager::GetChallengeOddsLevel(game.winRate);
    SetLabel(subjectLabel1.get(), Text("winrate") + " " + FirebaseDatabaseManager::GetChallengeOddsRange(odds),
             TextColor(odds));
    SetLabel(subjectLabel2.get(), Text(challenge_text::DifficultyKey(game.gameMode, game.draw_mode)),
             TextColor(challenge_text::DifficultyColor(game.draw_mode)));
  }
  // The points and the button.
  SetLabel(rewardCount.get(), IsGameRandom ? "2 ~ 6" : std::to_string(game.rewardPoint));
  if (rewardIcon) rewardIcon->ResetAndUpdateAnchors();
  // Won is tested first and beats free. A game costing 5 that is neither won nor free gets button
  // colour 1 with the icon and "5"; a free one gets colour 0 and a text; a won or unplayable one
  // gets colour 1 and the complete text.
  const bool won = game.isGetReward || unplayable, free = !won && game.IsGameFree();
  if (btnOkSpr) btnOkSpr->color = BtnColor(free ? 0 : 1);
  Show(btnOkText.get(), won || free);
  Show(btnOkIcon.get(), !won && !free);
  Show(btnOkCount.get(), !won && !free);
  if (won) SetLabel(btnOkText.get(), Text("complete"));
  else if (free) SetLabel(btnOkText.get(), Text("clg_free"));
  else SetLabel(btnOkCount.get(), std::to_string(game.cost));
}

// Gives a world position for the points to fly from, and falls back to the card itself when the
// icon is not bound.
engine::Vector3 CChallengeWeeklyGame::GetRewardIconPosition() const {
  return rewardIcon ? rewardIcon->transform().position() : const_cast<CChallengeWeeklyGame*>(this)->transform().position();
}

void CChallengeWeeklyGame::OnClickBtnOk() {
  // The button stays clickable in each state, so won and unplayable cards are turned away here.
  if (!challengeGameData || challengeGameData->isGetReward || unplayable) return;
  if (onClick) onClick(this);
}

// --- the lock row ---

void CChallengeWeeklyLock::OnInit() {
  CChallengeWeeklyItem::OnInit();
  subjectLabel1 = Child<engine::UILabel>(transform(), "Subject1");
  subjectLabel2 = Child<engine::UILabel>(transform(), "Subject2");
  ani = GetComponent<engine::Animation>();
}

void CChallengeWeeklyLock::SetData(const CChallengeGroup* target) {
  challengeGroup = target;
  if (!target) return;
  // Without an explicit unlock target the group before this one is the condition. For idx 2 with
  // no target waitsFor is 1, so the texts use the keys "challenge3" and "challenge2" and the
  // background takes level 2.
  const int waitsFor = target->unlockTarget ? target->unlockTarget->idx : target->idx - 1;
  SetLabel(subjectLabel1.get(),
           FillArgs(Text("challenge_unlock"), {Text("challenge" + std::to_string(target->idx + 1))}));
  SetLabel(subjectLabel2.get(),
           FillArgs(Text("challenge_all_complete"), {Text("challenge" + std::to_string(waitsFor + 1))}));
  SetSpriteBG(waitsFor + 1);
  // Goes back to the idle clip, so a lock that has played its unlock clip can be used again for
  // the next group.
  PlayAniIdle();
}

void CChallengeWeeklyLock::PlayAniIdle() {
  if (ani) ani->Play("challenge_lock_idle");
}
void CChallengeWeeklyLock::PlayAniUnlock() {
  if (ani) ani->Play("challenge_lock_unlock");
}

CARDSTEAD_REGISTER(engine::Register<CChallengeWeeklyItem>("CChallengeWeeklyItem"));
// The two colour lists are registered by name so that a template can supply them; their order must
// match the indexes used in RefreshUI.
CARDSTEAD_REGISTER(engine::Register<CChallengeWeeklyGame>("CChallengeWeeklyGame")
                       .Inherits<CChallengeWeeklyItem>()
                       .Field("textColors", &CChallengeWeeklyGame::textColors)
                       .Field("btnColors", &CChallengeWeeklyGame::btnColors));
CARDSTEAD_REGISTER(engine::Register<CChallengeWeeklyLock>("CChallengeWeeklyLock").Inherits<CChallengeWeeklyItem>());

}  // namespace cardstead
