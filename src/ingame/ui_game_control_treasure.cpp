/*
 * Offers a reward during play: a treasure box that flies to the top bar and waits for a tap, or a
 * letter that opens in a popup. OnCheckTreasureBox picks between them, and SwitchTreasureBox
 * starts one of two box routines or takes the box down. Both routines choose the contents, send
 * the box flying and wait until the box reference is empty, which marks the landing.
 * _treasureBoxProc keeps a second box from starting while a routine runs, and _canClickTreasureBox
 * decides whether a tap counts. BindTreasureBox has to run first.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/cg_popup.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "ingame/hud_binder.h"
#include "ingame/ui_game_control.h"
#include "online/firebase_database_manager.h"
#include "ui/ui_button_event.h"
#include "ui/ui_flying_object.h"
#include "ui/ui_number_format.h"
#include "ui/ui_popup_base.h"
#include "ingame/ui_game_control_paths.h"

namespace cardstead {

using game_control_paths::kTop;

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{0.917f, 0, 0.027f, 1};
// ChooseTreasure picks an index below 3 into this array, so that bound has to change together with
// the number of entries.
constexpr ITEM_TYPE kBoxItems[] = {ITEM_TYPE::HINT, ITEM_TYPE::UNDO, ITEM_TYPE::MAGIC};

void Effect(EFFECT effect) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(effect, AUDIO_MIXER_CHILD::Effect, 1.0f);
}

// Falls back to 15 seconds without the remote settings. A negative setting becomes 0, and
// TreasureBoxProc then skips its countdown loop.
float AppearTime() {
  FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  return std::max(0.0f, remote ? remote->TreasureBoxAppearTime() : 15.0f);
}

std::string Seconds(float s) { return FormatN0(static_cast<int64_t>(std::lround(s))); }

}  // namespace

void UIGameControl::BindTreasureBox(HudBinder& bind) {
  const std::string top = kTop;
  _treasureBoxObj = bind.Object(top + "ui_treasurebox");
  _treasureAni = bind.Get<engine::Animation>(top + "ui_treasurebox");
  _treasureTimeObj = bind.Object(top + "TreasureBox");
  _treasureTimeLabel = bind.Get<engine::UILabel>(top + "TreasureBox/time");
  engine::Ref<UIGameControl> self(this);
  if (engine::GameObject* b = _treasureBoxObj.get())
    UIButtonEvent::Get(b)->onClick = [self] {
      if (SoundManager* s = SoundManager::Instance()) s->PlayButtonClick();
      if (UIGameControl* h = self.get()) h->OnClickTreasureBox();
    };
  if (engine::GameObject* o = _treasureBoxObj.get()) o->SetActive(false);
  if (engine::GameObject* o = _treasureTimeObj.get()) o->SetActive(false);
}

void UIGameControl::OnCheckTreasureBox(Vector3 pos) {
  CGGameControl* game = CurrentGame();
  if (!game || game->gameType() == GAME_TYPE::CHALLENGE || game->IsMagic() || game->IsTutorialPlay() ||
      game->currentState() != CONTROL_STATE::PLAY)
    return;
  const float now = engine::Time::time();
  // At most one check a second gets through: after one at 10.0, a call at 10.6 is dropped and one
  // at 11.2 passes.
  if (now <= _holidayCheckDeltaTime + 1) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  const int letter = app->UserInfo().holidayEvent.AppearAlphabet();
  _holidayCheckDeltaTime = now;
  // A negative index means no letter is due, so the treasure box gets its chance instead; zero
  // counts as a letter.
  if (letter < 0) {
    SwitchTreasureBox(true, pos.x, pos.y);
    return;
  }
  UserSystemData& system = app->UserSystem();
  // The counter is stored as text, and a missing key counts as zero, so the first letter stores
  // "1".
  const int shown = system.HasReadKey(CGGameControl::kHolidayCountKey) ? system.GetReadKeyInt(CGGameControl::kHolidayCountKey) : 0;
  system.SetReadKey(CGGameControl::kHolidayCountKey, std::to_string(shown + 1));
  app->UserSystemSave();
  ShowLuckyBagAppear(true, letter, pos.x, pos.y);
}

// Switching on is refused while a box routine runs or when the play record allows no box.
// Switching off ignores the coordinates and works in flight, during the countdown or while the box
// waits; it also sets the record's CanTimeAdd back to true, which switching on had cleared.
void UIGameControl::SwitchTreasureBox(bool value, float x, float y) {
  CGGameControl* game = CurrentGame();
  if (value) {
    if (!game || _treasureBoxProc.running() || !game->playRecordData().treasureBox.CheckCanGetTreasureBox()) return;
    game->playRecordData().treasureBox.SetCanTimeAdd(false);
    AppManager* app = AppManager::Instance();
    const bool guided = app && !app->Usertutorial()._treasureBox;
    _treasureBoxProc = StartRoutine(guided ? GuidedTreasureBoxProc(x, y) : TreasureBoxProc(x, y));
    return;
  }
  if (engine::GameObject* o = _treasureBoxObj.get()) o->SetActive(false);
  if (engine::GameObject* o = _treasureTimeObj.get()) o->SetActive(false);
  if (_treasureBoxProc.running()) StopRoutine(_treasureBoxProc);
  // The flight runs on its own object and does not end with the routine, so it is stopped and
  // returned to the pool separately.
  ReturnFlyingBox();
  if (game) game->playRecordData().treasureBox.SetCanTimeAdd(true);
  _preTreasureBoxAniName.clear();
}

void UIGameControl::ReturnFlyingBox() {
  CFlyingBoxObj* flying = box.get();
  box = nullptr;
  if (!flying) return;
  flying->StopFlying();
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(flying);
}

// singleChance is a percentage: at 80, a draw below 80 gives one item and the rest give two.
void UIGameControl::ChooseTreasure(int singleChance) {
  _treasureItem = kBoxItems[engine::Random::Range(0, 3)];
  _treasureCount = engine::Random::Range(0, 100) < singleChance ? 1 : 2;
}

// Sets box to mark a flight under way; the arrival callback clears it, and the routines wait on
// that. If no flying object can be had, box stays empty, the wait ends at once and the treasure
// box simply appears in place.
void UIGameControl::FlyBoxIn(float x, float y) {
  Effect(EFFECT::TREASURE_ITEM_GET);
  engine::GameObject* target = _treasureBoxObj.get();
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  CFlyingBoxObj* fly = pools && target ? pools->GetObject<CFlyingBoxObj>(&transform()) : nullptr;
  if (!fly) return;
  box = fly;
  engine::Ref<UIGameControl> self(this);
  // It goes back to its pool itself on arrival.
  fly->Flying({x, y, 0}, target->transform().position(), 0, [self](CFlyingTwoLeg*) {
    if (UIGameControl* h = self.get()) h->box = nullptr;
  }, true);
}

void UIGameControl::ShowTreasureBox() {
  if (engine::GameObject* o = _treasureBoxObj.get()) o->SetActive(true);
  if (engine::GameObject* o = _treasureTimeObj.get()) o->SetActive(true);
  if (engine::UILabel* l = _treasureTimeLabel.get()) {
    l->SetText(Seconds(AppearTime()));
    // Clears a red left over from an earlier countdown.
    l->color = kWhite;
  }
}

// The name is recorded even if the clip does not exist; TreasureBoxProc compares it later to
// decide whether to wait for the animation to end.
void UIGameControl::PlayTreasureClip(const std::string& clip) {
  _preTreasureBoxAniName = clip;
  if (engine::Animation* a = _treasureAni.get(); a && a->GetState(clip)) a->Play(clip);
}

void UIGameControl::SetTreasureAniTimeScale(float speed) {
  engine::Animation* a = _treasureAni.get();
  if (!a) return;
  for (const std::string& clip : _treasureBoxAniName)
    if (engine::AnimationState* state = a->GetState(clip)) state->speed = speed;
}

engine::Routine UIGameControl::TreasureBoxProc(float x, float y) {
  ChooseTreasure(80);
  FlyBoxIn(x, y);
  while (box) co_await engine::NextFrame();
  ShowTreasureBox();
  PlayTreasureClip(_treasureBoxAniName[0]);
  _canClickTreasureBox = true;
  const float appear = AppearTime();
  float counted = 0, second = 0;
  bool red = false, lastClip = false;
  while (counted < appear) {
    co_await engine::NextFrame();
    CGGameControl* game = CurrentGame();
    const bool playing = game && game->currentState() == CONTROL_STATE::PLAY;
    // Time counts in PLAY alone, so leaving that state freezes the animation together with the
    // countdown.
    SetTreasureAniTimeScale(playing ? 1.0f : 0.0f);
    if (!playing) continue;
    counted += engine::Time::deltaTime();
    second += engine::Time::deltaTime();
    if (second < 1) continue;
    // Subtracting 1 instead of zeroing keeps the surplus, so the ticks do not drift: 1.016 leaves
    // 0.016 for the next second.
    second -= 1;
    const float left = appear - counted;
    engine::UILabel* label = _treasureTimeLabel.get();
    if (label) label->SetText(Seconds(std::max(0.0f, left)));
    // The extra half matches the rounding in Seconds, so the alarm begins on the tick that shows
    // 6. With 15 seconds, the tick near 8 has about 7 left and passes by; the one near 9 has about
    // 6 left, switches the clip and turns the label red. Later ticks alternate white and red.
    if (left > 6.0f + 0.5f || counted >= appear) continue;
    if (!lastClip) {
      lastClip = true;
      PlayTreasureClip(_treasureBoxAniName[1]);
    }
    red = !red;
    if (label) label->color = red ? kRed : kWhite;
  }
  if (engine::UILabel* l = _treasureTimeLabel.get()) l->SetText("0");
  if (engine::GameObject* o = _treasureTimeObj.get()) o->SetActive(false);
  // Taps are refused from here on, before the last clip plays out, because the box is about to be
  // removed.
  _canClickTreasureBox = false;
  // The last seconds' clip plays out once; the waiting clip loops, so there is nothing to wait for.
  if (_preTreasureBoxAniName == _treasureBoxAniName[1])
    while (_treasureAni && _treasureAni->isPlaying()) co_await engine::NextFrame();
  // Removal stops this very routine, which then ends here.
  SwitchTreasureBox(false, 0, 0);
}

engine::Routine UIGameControl::GuidedTreasureBoxProc(float x, float y) {
  while (UIPopupBase::PopupCount() > 0) co_await engine::NextFrame();
  _canClickTreasureBox = false;
  if (CGGameControl* game = CurrentGame()) game->SetState(CONTROL_STATE::POPUP);
  UIPopupBase::PopupBlurEnable(false, 0);
  // Shared: the help may close after this routine ended with the HUD.
  auto helpOpen = std::make_shared<bool>(false);
  // If the help cannot open, helpOpen stays false and the wait further down is passed at once, so
  // the deal does not hang in POPUP.
  if (UIPopupBase* help = PushCardPopup("ui_popup_helptreasurebox")) {
    *helpOpen = true;
    help->SetBGAlpha(0);
    help->SetIsKeyBackUsed(false);
    // The blur comes back only over a popup still open: on its own it would veil the deal.
    help->onPopupMessage = [helpOpen](UIPopupBase* p) {
      UIPopupBase::Pop(p);
      if (UIPopupBase::PopupCount() > 0) UIPopupBase::PopupBlurEnable(true, 0);
      *helpOpen = false;
    };
  }
  ChooseTreasure(70);
  FlyBoxIn(x, y);
  while (box) co_await engine::NextFrame();
  ShowTreasureBox();
  // The help's guided routine points at the box and opens it free; until it exists the box is
  // tapped like any other, with no countdown.
  while (*helpOpen) co_await engine::NextFrame();
  // POPUP is undone if it is still in force; a state set elsewhere in the meantime is left alone.
  if (CGGameControl* game = CurrentGame(); game && game->currentState() == CONTROL_STATE::POPUP)
    game->SetState(CONTROL_STATE::PLAY);
  _canClickTreasureBox = true;
  if (AppManager* app = AppManager::Instance()) {
    // Set and saved at the end, so a routine stopped earlier leaves the flag clear and the next
    // box is guided again.
    app->Usertutorial()._treasureBox = true;
    app->UserInfoSave();
  }
  // The box stays on the bar until the treasure-box popup removes it.
}

void UIGameControl::OnClickTreasureBox() {
  if (!_canClickTreasureBox) return;
  Effect(EFFECT::TREASURE_TOUCH);
  // The box is frozen while its popup is up and set going again on both ways out, a failed push
  // and a closed popup.
  SetTreasureAniTimeScale(0);
  engine::Ref<UIGameControl> self(this);
  UIPopupBase* popup = PushCardPopup("ui_popup_treasurebox");
  if (!popup) {
    SetTreasureAniTimeScale(1);
    return;
  }
  popup->onPopupMessage = [self](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    if (UIGameControl* h = self.get()) h->SetTreasureAniTimeScale(1);
  };
}

// --- lucky bag ---

void UIGameControl::ShowLuckyBagAppear(bool is_show, int index, float x, float y) {
  // Hiding takes a letter icon in flight back to its pool; the remaining arguments are ignored.
  if (!is_show) {
    CFlyingObject* flying = luckbagFlyingSpriteObj.get();
    luckbagFlyingSpriteObj = nullptr;
    if (flying) {
      flying->CoinFlyRoutine.Stop();
      if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(flying);
    }
    return;
  }
  CGGameControl* game = CurrentGame();
  // The deal stays in POPUP through flight and letter. The resume function puts it back to PLAY,
  // both when the letter closes and when it fails to open.
  if (game) game->SetState(CONTROL_STATE::POPUP);
  Effect(EFFECT::TREASURE_ITEM_GET);
  engine::Ref<UIGameControl> self(this);
  auto openLetter = [self, index] {
    UIGameControl* h = self.get();
    if (!h) return;
    auto resume = [self] {
      UIGameControl* hud = self.get();
      if (CGGameControl* g = hud ? hud->CurrentGame() : nullptr) g->SetState(CONTROL_STATE::PLAY);
    };
    // The letter always opens in the family look, whatever the holiday.
    const std::string name = "UIString/" + UserHolidayEvent::LuckyBagPopupName(UserHolidayEvent::FAMILY);
    UIPopupBase* letter = PushCardPopup(name);
    if (!letter) {
      resume();
      return;
    }
    // The letter popup reads its letter from the parameter until its own field lands.
    letter->popupParam.param = index;
    letter->onPopupMessage = [resume](UIPopupBase* p) {
      UIPopupBase::Pop(p);
      resume();
    };
  };
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  CFlyingObject* fly = pools ? pools->GetObject<CFlyingObject>(&transform()) : nullptr;
  // With no icon to fly, the letter opens at once, so the reward does not depend on the pool.
  if (!fly) {
    openLetter();
    return;
  }
  // Kept so that a hide request can find the icon in flight. The callback clears it before the
  // icon goes back to the pool, where it may be handed out again.
  luckbagFlyingSpriteObj = fly;
  fly->Flying({x, y, 0}, {0, 0.18f, 0}, "icon_superlucky", Dimension{100, 100}, Dimension{120, 120},
              [self, openLetter](CFlyingObject* done) {
                if (UIGameControl* h = self.get()) h->luckbagFlyingSpriteObj = nullptr;
                if (ObjectPoolManager* p = ObjectPoolManager::Instance()) p->ReturnObject(done);
                openLetter();
              },
              false, false);
}

}  // namespace cardstead
