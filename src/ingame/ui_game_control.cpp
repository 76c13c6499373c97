/*
 * Binds the HUD's children and keeps the score, star, combo and time displays in step with the
 * running deal. Change events arrive with the new totals; pooled objects fly from the table to the
 * counters while routines animate the numbers and the gauge. OnInit must succeed first: the score
 * and combo handlers do nothing before that, and the others test what they touch. The _pre fields
 * remember values between events, and _preScore is where the next score count starts.
 */
#include "ingame/ui_game_control.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "ingame/c_flying_score.h"
#include "ingame/cg_combo_count.h"
#include "ingame/cg_flying_element.h"
#include "ingame/hud_binder.h"
#include "ui/ui_number_format.h"
#include "engine/core/math.h"
#include "ingame/ui_game_control_paths.h"

namespace cardstead {

using game_control_paths::kTop;
using game_control_paths::kNormal;

using engine::Mathf::Clamp01;

// Minutes are not wrapped into hours: 75 gives "01:15" and 3725 gives "62:05".
std::string UIGameControl::PlayTimeText(int playTime) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", playTime / 60, playTime % 60);
  return text;
}

void UIGameControl::OnInit() {
  if (componentInit) return;
  HudBinder bind(transform());
  const std::string top = kTop, normal = kNormal;
  _scoreLabel = bind.Get<engine::UILabel>(normal + "CoinObj/Label");
  _clgScoreLabel = bind.Get<engine::UILabel>(top + "ChallengeObj/ChallengeScoreObj/Value");
  _starLabel = bind.Get<engine::UILabel>(normal + "StarObj/Label");
  _timeLabel = bind.Get<engine::UILabel>(top + "TimeObj/Label");
  _timeAni = bind.Get<engine::Animation>(top + "TimeObj/IngameTimer");
  _eventCoinLabel = bind.Get<engine::UILabel>(normal + "EventCoinObj/Label");
  if (engine::Transform* t = bind.Node(normal + "EventCoinObj")) _eventCoinObj = t->gameObject();
  _coinTr = bind.Node(normal + "CoinObj/icon");
  _starTr = bind.Node(normal + "StarObj/icon");
  _coinAni = bind.Get<engine::Animation>(normal + "CoinObj/icon");
  _starAni = bind.Get<engine::Animation>(normal + "StarObj/icon");
  _starBg = bind.Get<engine::UISprite>(normal + "StarObj/back");
  if (engine::Transform* t = bind.Node(normal + "StarObj/Gauge")) _comboGaugeObj = t->gameObject();
  for (size_t i = 0; i < _guageSpr.size(); ++i) {
    // The children are named from 1, so index 0 binds "Gauge/1" and index 4 binds "Gauge/5".
    const std::string step = normal + "StarObj/Gauge/" + std::to_string(i + 1);
    _guageSpr[i] = bind.Get<engine::UISprite>(step);
    _comboPopAni[i] = bind.Get<engine::Animation>(step);
  }
  if (_coinTr) _coinPos = _coinTr->position();
  // Looked up without the binder, so a template with no Anchor does not count as a failed binding.
  if (engine::Transform* anchor = transform().Find("Anchor"))
    _anchorWidget = anchor->gameObject()->GetComponent<engine::UIWidget>();
  BindLevelChoice(*this, bind);
  BindFrame(bind);
  BindMessages(bind);
  BindBottomFeatures(bind);
  BindChallenge();
  // componentInit stays false here, so a later call binds everything again. The error is logged
  // only the first time, or repeated attempts would fill the log.
  if (!bind.ok()) {
    if (!bindFailureLogged_) engine::Log::Error("UIGameControl: the HUD lacks " + bind.missing());
    bindFailureLogged_ = true;
    return;
  }
  // Must be set before InitComboGauge, which returns at once while it is false.
  componentInit = true;
  InitComboGauge();
  HookCoinBuff();
}

CGGameManager* UIGameControl::GameManager() const {
  // The HUD is the manager's child; asking the singleton would make a manager where none is.
  return gameObject()->GetComponentInParent<CGGameManager>();
}

CGGameControl* UIGameControl::CurrentGame() const {
  CGGameManager* manager = GameManager();
  return manager ? manager->currentGame.get() : nullptr;
}

// Flying scores are put under the manager when there is one, and under the HUD itself otherwise.
engine::Transform* UIGameControl::FlightParent() const {
  CGGameManager* manager = GameManager();
  return manager ? &manager->transform() : &transform();
}

void UIGameControl::SetScoreText(int value) {
  const std::string text = FormatN0(value);
  if (engine::UILabel* l = _scoreLabel.get()) l->SetText(text);
  if (engine::UILabel* l = _clgScoreLabel.get()) l->SetText(text);
}

// Gains wait in a queue so that they fly one after another, while a loss flies at once. Each gain
// takes a depth 2 above the last: 4999, 5001, 5003. A value of 0 launches nothing but still counts
// to finalScore.
void UIGameControl::OnChangeScore(int finalScore, int value, Vector3 pos) {
  if (!componentInit) return;
  if (value > 0) {
    _plusQueue.push_back({value, pos, _scoreDepth});
    if (!_plusQueueProc.running()) _plusQueueProc = StartRoutine(PlusQueueProc());
    _scoreDepth += 2;
  } else if (value < 0) {
    if (_coinTr) _coinPos = _coinTr->position();
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    if (auto* minus = pools ? pools->GetObject<CFlyingScoreMinus>(FlightParent()) : nullptr)
      minus->StartFlying(pos, _coinPos, value, _scoreDepth);
  }
  // Two counts must not write the label together. The new one starts from the number now shown: if
  // a count to 200 is stopped at 140 and the new total is 300, it runs from 140 to 300.
  if (_scoreProc.running()) StopRoutine(_scoreProc);
  _scoreProc = StartRoutine(ScoreCountUp(finalScore));
}

void UIGameControl::FlyScore(const ScoreInfo& info) {
  // The counter's place once the bars are laid out and the table has slid in.
  if (_coinTr) _coinPos = _coinTr->position();
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  if (auto* plus = pools ? pools->GetObject<CFlyingScorePlus>(FlightParent()) : nullptr)
    plus->StartFlying(info._pos, _coinPos, info._value, info._depth);
}

// The queue must hold an entry when this starts, because the first is taken without a check;
// OnChangeScore pushes before starting it.
engine::Routine UIGameControl::PlusQueueProc() {
  float gap = kScoreGap;
  FlyScore(_plusQueue.front());
  _plusQueue.pop_front();
  while (true) {
    float waited = 0;
    while (waited < gap) {
      co_await engine::NextFrame();
      waited += engine::Time::deltaTime();
    }
    // Three or more entries still waiting cut the gap from 0.45 s to 0.01 s. It stays short until
    // this run ends, and the next run starts with the long gap again.
    if (static_cast<int>(_plusQueue.size()) >= kScoreBacklog) gap = kScoreBacklogGap;
    // Tested after the wait, so a gain that arrives during the last gap is still flown by this
    // run.
    if (_plusQueue.empty()) break;
    FlyScore(_plusQueue.front());
    _plusQueue.pop_front();
  }
  // Depths start over only once the queue is empty; resetting earlier would put new scores beneath
  // those launched before them.
  _scoreDepth = kFirstScoreDepth;
}

engine::Routine UIGameControl::ScoreCountUp(int finalScore) {
  const int start = _preScore;
  if (engine::Animation* a = _coinAni.get()) a->Play();
  float t = 0;
  while (t < 1) {
    // Linear from start to finalScore, cut to a whole number: from 100 to 200, t of 0.5 shows 150.
    // As t grows by 4 per second, the count takes about a quarter of a second.
    const int shown = static_cast<int>(static_cast<float>(start) + Clamp01(t) * static_cast<float>(finalScore - start));
    _preScore = shown;
    SetScoreText(shown);
    t += 4 * engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // The loop ends once t reaches 1, before that value has been drawn, so the exact total is
  // written here.
  SetScoreText(finalScore);
  _preScore = finalScore;
}

void UIGameControl::OnChangeComboCount(int currentCombo, Vector3 startPosition) {
  if (!componentInit) return;
  // The gauge has five steps, so a combo of 7 is shown as 5 and plays the fifth step again.
  const int n = std::min(currentCombo, 5);
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  if (auto* mark = pools ? pools->GetObject<CGComboCount>(&transform()) : nullptr) {
    engine::Ref<engine::GameObject> go(mark->gameObject());
    mark->SetComboCount(startPosition, n, [go] {
      if (ObjectPoolManager* p = ObjectPoolManager::Instance(); p && go) p->ReturnObject("CGComboCount", go.get());
    });
  }
  // The first combo opens the gauge, and InitComboGauge colours its first step during that. Combos
  // from 2 on only colour and pop their own step.
  if (currentCombo == 1) {
    if (_comboGuageProc.running()) StopRoutine(_comboGuageProc);
    _comboGuageProc = StartRoutine(ComboGaugeResize(true));
    return;
  }
  if (n < 1) return;
  const auto i = static_cast<size_t>(n - 1);
  if (engine::UISprite* s = _guageSpr[i].get()) s->color = _comboGuageColor[0];
  if (engine::Animation* a = _comboPopAni[i].get()) a->Play();
}

// The resting state: first step lit, the other four grey, background at its narrow 130 width and
// gauge hidden.
void UIGameControl::InitComboGauge() {
  if (!componentInit) return;
  for (size_t i = 0; i < _guageSpr.size(); ++i)
    if (engine::UISprite* s = _guageSpr[i].get()) s->color = _comboGuageColor[i == 0 ? 0 : 1];
  if (engine::UISprite* bg = _starBg.get()) bg->SetDimensions(_comboBgSize[0].x, _comboBgSize[0].y);
  if (engine::GameObject* g = _comboGaugeObj.get()) g->SetActive(false);
}

engine::Routine UIGameControl::ComboGaugeResize(bool open) {
  if (open) {
    InitComboGauge();
    if (engine::UILabel* l = _starLabel.get()) l->gameObject()->SetActive(false);
  }
  engine::UISprite* bg = _starBg.get();
  const int target = _comboBgSize[open ? 1 : 0].x;
  // Closing starts from the present width, so a gauge stopped halfway narrows without a jump.
  // Opening starts from 130, since InitComboGauge has just set it; at t of 0.5 on the way to 270
  // the width is 200.
  const int w0 = bg ? bg->width() : target;
  float t = 0;
  while (t < 1) {
    // The handle is read again on every frame because the sprite may be destroyed while the
    // routine waits.
    if ((bg = _starBg.get())) bg->SetWidth(static_cast<int>(static_cast<float>(w0) + Clamp01(t) * static_cast<float>(target - w0)));
    t += 10 * engine::Time::smoothDeltaTime();
    co_await engine::NextFrame();
  }
  if ((bg = _starBg.get())) bg->SetWidth(target);
  // The steps appear only once the background is wide enough to hold them; after closing, the
  // colours are reset for the next combo.
  if (!open) InitComboGauge();
  else if (engine::GameObject* g = _comboGaugeObj.get()) g->SetActive(true);
}

void UIGameControl::StopCombo(bool now) {
  if (!componentInit) return;
  // A resize still running would go on writing the width against the change made below.
  if (_comboGuageProc.running()) StopRoutine(_comboGuageProc);
  if (engine::UILabel* l = _starLabel.get()) l->gameObject()->SetActive(true);
  if (now) {
    if (engine::UISprite* bg = _starBg.get()) bg->SetWidth(_comboBgSize[0].x);
    InitComboGauge();
    return;
  }
  // The steps are hidden before the narrowing starts, or they would stick out of the shrinking
  // background.
  if (engine::GameObject* g = _comboGaugeObj.get()) g->SetActive(false);
  _comboGuageProc = StartRoutine(ComboGaugeResize(false));
}

// Puts a loaded deal's combo on the gauge without animation: a combo of 3 lights the first three
// steps, and the others keep the colour they have. Below 1 the star label stays in view.
void UIGameControl::SetComboGaugeAtLoad() {
  if (!componentInit) return;
  CGGameControl* game = CurrentGame();
  const int c = game ? game->playRecordData().combo : 0;
  if (c < 1) return;
  if (engine::UILabel* l = _starLabel.get()) l->gameObject()->SetActive(false);
  if (engine::UISprite* bg = _starBg.get()) bg->SetWidth(_comboBgSize[1].x);
  if (engine::GameObject* g = _comboGaugeObj.get()) g->SetActive(true);
  for (int i = 0; i < std::min(c, 5); ++i)
    if (engine::UISprite* s = _guageSpr[static_cast<size_t>(i)].get()) s->color = _comboGuageColor[0];
}

void UIGameControl::OnChangeStarCount(int finalStar, Vector3 startPosition) {
  // The new total is stored at once, but the label changes only when the star lands. With no
  // pooled star or no icon to fly to, the label is set directly.
  _preStar = finalStar;
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  auto* star = pools && _starTr ? pools->GetObject<CGFlyingElement>(&transform()) : nullptr;
  if (!star) {
    if (engine::UILabel* l = _starLabel.get()) l->SetText(FormatN0(finalStar));
    return;
  }
  // The landing callback holds the label's handle rather than the HUD, so it can still run and
  // return the star to the pool after the label is gone.
  engine::Ref<engine::UILabel> label = _starLabel;
  star->Flying("icon_star", startPosition, _starTr->position(), 0.0f, [label, finalStar](CGFlyingElement* e) {
    if (engine::UILabel* l = label.get()) l->SetText(FormatN0(finalStar));
    if (ObjectPoolManager* p = ObjectPoolManager::Instance()) p->ReturnObject("CGFlyingElement", e->gameObject());
  }, EFFECT::COW_MOO);
}

void UIGameControl::OnChangePlayTime(int playTime) {
  if (engine::UILabel* l = _timeLabel.get()) l->SetText(PlayTimeText(playTime));
}

void UIGameControl::SetTime(float speed) {
  engine::Animation* a = _timeAni.get();
  engine::AnimationState* timer = a ? a->GetState("Timer") : nullptr;
  if (timer && timer->speed != speed) timer->speed = speed;
}

void UIGameControl::InitTimer() {
  if (engine::Animation* a = _timeAni.get(); a && a->GetState("Timer")) a->Play("Timer");
}

// Shows the deal's record at once, without flights. Setting _preScore as well lets the next score
// count start from this number instead of an older one.
void UIGameControl::OnRefreshInfo() {
  CGGameControl* game = CurrentGame();
  if (!game) return;
  const CGRecordData& record = game->playRecordData();
  SetScoreText(record.score);
  _preScore = record.score;
  if (engine::UILabel* l = _eventCoinLabel.get()) l->SetText(FormatN0(record.eventCoin));
  _preEventCoin = record.eventCoin;
  if (engine::UILabel* l = _starLabel.get()) l->SetText(FormatN0(record.star));
  _preStar = record.star;
  if (engine::GameObject* coins = _eventCoinObj.get()) {
    AppManager* app = AppManager::Instance();
    // Event coins show only in a general deal that is not a tutorial, and only while event money
    // can be earned.
    coins->SetActive(app && app->IsGetEventMoney() && !game->IsTutorialPlay() && game->gameType() == GAME_TYPE::GENERAL);
  }
}

// Writes the given totals to the labels only; the _pre fields keep the values of the deal.
void UIGameControl::OnRefreshUserItemData(int coin, int star) {
  SetScoreText(coin);
  if (engine::UILabel* l = _starLabel.get()) l->SetText(FormatN0(star));
}

CARDSTEAD_REGISTER(engine::Register<UIGameControl>("UIGameControl"));

}  // namespace cardstead
