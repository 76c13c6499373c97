/*
 * Runs three guided tours as routines on one popup. Each tour darkens the screen, lifts the
 * control it wants noticed above the dark, rings it with the glow, waits, then puts the control
 * back and closes the popup through OnPopupOk. Taps never advance a tour directly: the handlers
 * only set flags such as is_click_ok, and the step routines poll these with Until. A flag is
 * cleared just before its wait, so an earlier tap does not count. Anything that may go away during
 * a wait is held by Ref and asked again afterwards.
 */
#include "lobby/ui_popup_helpstart.h"

#include <memory>
#include <string_view>
#include <vector>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "app/main_scene.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_tweens.h"
#include "farm/farm_manager.h"
#include "foundation/foundation_tables.h"
#include "ui/child_find.h"
#include "ingame/tour_waits.h"
#include "ingame/ui_game_control.h"
#include "lobby/ui_manager.h"
#include "online/firebase_analytics_manager.h"
#include "ui/ui_button_event.h"
#include "ui/ui_kit.h"
#include "ui/ui_locale_text.h"

namespace cardstead {
namespace {

// The glow around the game cards: tall enough to hold their names below them clear of its ring.
constexpr float kHelpStartGridFocusHeight = 230;

// Null is skipped, so callers can pass the get() of any bound child without a test.
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

void Funnel(FirebaseAnalyticsManager::FUNNEL_NAMES step) {
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendFunnel(step, 0);
}

// The first object of that name at any depth below `root`, inactive ones included.
engine::GameObject* Descendant(engine::Transform& root, std::string_view name) {
  // Depth first: a child is compared before its own subtree, and that subtree before the next
  // sibling. A match deep under child 0 therefore wins over child 1 itself. `root` is not
  // compared.
  for (int i = 0; i < root.childCount(); ++i) {
    engine::Transform* child = root.GetChild(i);
    if (child->gameObject()->name() == name) return child->gameObject();
    if (engine::GameObject* hit = Descendant(*child, name)) return hit;
  }
  return nullptr;
}

// Touch on a lifted group goes off while it is shown and comes back where it was.
class ColliderHold {
 public:
  void Off(engine::GameObject* root) {
    if (!root) return;
    // Only widgets whose collider is on are recorded, so Restore cannot switch on one that was
    // already off. A second Off before Restore adds nothing for the same widgets.
    for (engine::UIWidget* w : root->GetComponentsInChildren<engine::UIWidget>(true))
      if (w->hasCollider) {
        w->hasCollider = false;
        held_.emplace_back(w);
      }
  }
  void Restore() {
    // A widget destroyed in the meantime reads as null here and is passed over. Clearing the list
    // makes a second Restore do nothing.
    for (auto& w : held_)
      if (engine::UIWidget* widget = w.get()) widget->hasCollider = true;
    held_.clear();
  }

 private:
  std::vector<engine::Ref<engine::UIWidget>> held_;
};

}  // namespace

void UIPopupHelpStart::OnAwake() {
  // Static, so it holds for other popups too while this one lives. OnDestoryPopup sets it to true,
  // not to the value found here.
  UIPopupBase::UsedPopupBlur = false;
  // A tour closes itself; the back key only stands in for OK.
  isKeyBackUsed = false;
  Bind();
}

void UIPopupHelpStart::OnDestoryPopup() { UIPopupBase::UsedPopupBlur = true; }

void UIPopupHelpStart::Bind() {
  // OnAwake and each tour call this, so whichever runs first does the binding. Without the guard a
  // tour's call would repeat the hiding and the click setup.
  if (bound_) return;
  bound_ = true;
  engine::Transform& t = transform();
  ui_box = Child<engine::UIWidget>(t, "ui_box");
  ui_boxup = Child<engine::UIWidget>(t, "ui_box/ui_boxup");
  ui_boxdown = Child<engine::UIWidget>(t, "ui_box/ui_boxdown");
  trans_bg = Node(t, "ui_bg");
  btn_ok = Node(t, "ui_bg/btn_ok");
  ui_logo = Node(t, "ui_bg/ui_logo");
  trans_panel = Node(t, "ui_bg/ui_panel");
  trans_start = Node(t, "ui_bg/ui_panel/ui_start");
  trans_coin = Node(t, "ui_bg/ui_panel/ui_coin");
  trans_star = Node(t, "ui_bg/ui_panel/ui_star");
  trans_setting = Node(t, "ui_bg/ui_panel/ui_setting");
  ui_text = Child<engine::UILabel>(t, "ui_bg/ui_panel/ui_text");
  trans_gameinfo = Node(t, "ui_gameinfo");
  ui_focus = Child<engine::UISprite>(t, "ui_focus");
  focusAni = Child<engine::Animation>(t, "ui_focus/fx_usingitem");
  trans_finger = Node(t, "ui_finger");
  if (ui_text) ui_text->SetEnabled(false);
  SetEnableBG(false);
  // A handler that does nothing: a tap on the dark beside the target is not an answer to any tour.
  SetOnClickBackground([] {});
  for (engine::GameObject* go : {ui_logo.get(), trans_start.get(), trans_coin.get(), trans_star.get(),
                                 trans_setting.get(), trans_finger.get()})
    Show(go, false);
  HideFocus();
  // The click handler captures a Ref instead of `this`, so a click that arrives after the popup is
  // gone finds null and does nothing.
  engine::Ref<UIPopupHelpStart> self(this);
  if (btn_ok)
    UIButtonEvent::Get(btn_ok.get())->onClick = [self] {
      if (UIPopupHelpStart* me = self.get()) me->OnClickBtnOk();
    };
}

void UIPopupHelpStart::ShowLetterBox(bool is_show, bool instant, float duration) {
  engine::UIWidget* box = ui_box.get();
  if (!box) return;
  // The box spans the screen by its anchors, which may not have run yet on the first frame.
  box->ResetAndUpdateAnchors();
  const float h = static_cast<float>(box->height());
  // `rest` puts a bar just past the box's edge and `sign` points inward; a shown bar moves in by
  // its own height. With a box 1920 high and bars 200 high, the upper one rests at 964 and shows
  // at 764, the lower one rests at -970 and shows at -770.
  const struct {
    engine::UIWidget* bar;
    float rest, sign;
  } bars[] = {{ui_boxup.get(), h / 2 + 4, -1}, {ui_boxdown.get(), -h / 2 - 10, 1}};
  for (const auto& b : bars) {
    if (!b.bar) continue;
    const float y = b.rest + (is_show ? b.sign * static_cast<float>(b.bar->height()) : 0.0f);
    engine::Transform& tr = b.bar->transform();
    if (instant) tr.SetLocalPosition({0, y, 0});
    else engine::Tweens::DOLocalMove(tr, {0, y, 0}, duration);
  }
}

void UIPopupHelpStart::OnClickBtnOk() {
  // Once OK is accepted, more taps are ignored, sound included, until BackupSteps clears the flag
  // for its wait.
  if (!IsCanTouch() || is_click_ok) return;
  PlaySoundBtnClick();
  is_click_ok = true;
}

bool UIPopupHelpStart::OnKeyBack() {
  // Only BackupSteps waits on this flag, so in the other two tours the back key moves nothing
  // forward.
  if (IsCanTouch()) is_click_ok = true;
  return UIPopupBase::OnKeyBack();
}

void UIPopupHelpStart::DarkenBackground() {
  // Alpha goes to zero before the background is enabled, so it cannot show for a moment at an
  // earlier strength.
  SetBGAlpha(0);
  SetEnableBG(true);
  if (engine::UISprite* bg = popupBaseBG.get()) engine::Tweens::DOFade(*bg, 0.5f, 0.8f);
}

// `at` is in the popup's own space, because ui_focus is its direct child. Callers pass the local
// position of an object already lifted under the popup, or convert a world position first.
void UIPopupHelpStart::ShowFocus(engine::Vector3 at, float w, float h, const char* clip) {
  engine::UISprite* focus = ui_focus.get();
  if (!focus) return;
  focus->gameObject()->SetActive(true);
  focus->transform().SetLocalPosition(at);
  focus->SetDimensions(static_cast<int>(w), static_cast<int>(h));
  if (engine::Animation* ani = focusAni.get()) ani->Play(clip);
}

void UIPopupHelpStart::HideFocus() {
  if (engine::UISprite* focus = ui_focus.get()) focus->gameObject()->SetActive(false);
}

// The tours run on the popup itself, so they end with it whoever awaits them.
engine::Routine UIPopupHelpStart::HelpStartProc() {
  engine::RoutineHandle steps = StartRoutine(StartSteps());
  co_await steps;
}

engine::Routine UIPopupHelpStart::HelpBackupProc() {
  engine::RoutineHandle steps = StartRoutine(BackupSteps());
  co_await steps;
}

engine::Routine UIPopupHelpStart::HelpGameStartProc() {
  engine::RoutineHandle steps = StartRoutine(GameStartSteps());
  co_await steps;
}

namespace {
// A deal started other than by the lobby's cards (a resumed or scripted one) ends the first-start
// tour: its steps wait on a lobby that is no longer on screen.
bool DealRunning() {
  const CGGameManager* games = engine::FindObjectOfType<CGGameManager>();
  return games && games->currentGame;
}

engine::Routine SecondsOrDeal(float seconds) {
  // Counts down by frame time, so 0.3 s is about 18 frames at 60 per second. A running deal only
  // cuts the pause short: the tour still passes through its remaining steps and reaches its
  // cleanup. Zero or less returns without waiting a frame.
  for (float left = seconds; left > 0 && !DealRunning(); left -= engine::Time::deltaTime()) co_await engine::NextFrame();
}
}  // namespace

engine::Routine UIPopupHelpStart::StartSteps() {
  Bind();
  Show(trans_bg.get(), false);
  Show(trans_gameinfo.get(), false);
  // A new player's lobby is still hidden after the farm's opening flight.
  const engine::Ref<UIManager> lobby(engine::FindObjectOfType<UIManager>(true));
  // The lobby stays off until the farm's introduction is over. The search above includes inactive
  // objects, since the lobby may already be hidden.
  if (lobby) lobby->gameObject()->SetActive(false);
  ShowLetterBox(true, false, 0.5f);
  if (FarmManager* farm = engine::FindObjectOfType<FarmManager>()) {
    const engine::Ref<FarmManager> farmRef(farm);
    farm->TutorialStart();
    // The farm going away also ends the wait; the Ref is tested first so that tutorialPlaying is
    // not read from a destroyed object.
    const engine::Until introDone([farmRef] { return !farmRef || !farmRef->tutorialPlaying; });
    co_await introDone;
  }
  engine::GameObject* group = lobby ? lobby->_gameIconGrid.get() : nullptr;
  if (lobby) {
    lobby->gameObject()->SetActive(true);
    // The lobby returns without its game cards and side buttons; they appear further down, once
    // the cards have been lifted above the dark.
    Show(group, false);
    lobby->SetSideUIVisible(false);
    lobby->RefreshAnchor();
  }
  ShowLetterBox(false, false, 0.5f);
  DarkenBackground();
  co_await SecondsOrDeal(1.0f);

  if (CGGameManager* cards = engine::FindObjectOfType<CGGameManager>()) cards->SwitchBanner(true);
  ui_kit::Effect(EFFECT::TREASURE_GET);
  // Cleared before the tween starts, as its completion sets it. With no welcome card there is no
  // tween, so the other branch sets it at once and the later wait can end.
  gameInfoShown = false;
  if (engine::GameObject* info = trans_gameinfo.get()) {
    info->SetActive(true);
    info->transform().SetLocalScale({0.7f, 0.7f, 1});
    engine::Ref<UIPopupHelpStart> self(this);
    engine::Tweens::DOScale(info->transform(), 1.0f, 0.3f).OnComplete([self] {
      if (UIPopupHelpStart* me = self.get()) me->gameInfoShown = true;
    });
  } else {
    gameInfoShown = true;
  }
  FocusByChangeParent lift(group, &transform());
  ColliderHold colliders;
  if (group) {
    lift.Apply();
    group->SetActive(true);
    if (lobby) lobby->SetSideUIVisible(true);
    // The cards cannot be tapped while they fly in and the welcome card opens, as a tap on one is
    // what ends the tour.
    colliders.Off(group);
    engine::Transform& g = group->transform();
    for (int i = 0; i < g.childCount(); ++i) {
      engine::Transform* child = g.GetChild(i);
      // The cards start one after another: the third (i = 2) begins at 0.2 s and arrives at 0.7 s.
      const float delay = 0.1f * static_cast<float>(i);
      // The resting place is read before the card is moved 50 down, because it is the tween's
      // target.
      const engine::Vector3 at = child->localPosition();
      child->SetLocalPosition({at.x, at.y - 50, at.z});
      engine::Tweens::DOLocalMove(*child, at, 0.5f).SetDelay(delay);
      if (auto* w = child->gameObject()->GetComponent<engine::UIWidget>()) {
        // Set at once rather than by the tween, so a card still in its delay is invisible.
        w->SetAlpha(0);
        engine::Tweens::DOFade(*w, 1, 0.5f).SetDelay(delay);
      }
    }
  }
  co_await SecondsOrDeal(0.5f);
  if (group) ShowFocus(group->transform().localPosition(), 500, kHelpStartGridFocusHeight, focusAniName[0]);
  // A deal that has begun ends this wait too, even if the welcome card's tween has not completed.
  co_await engine::Until([this] { return gameInfoShown || DealRunning(); });
  Funnel(FirebaseAnalyticsManager::FUNNEL_NAMES::welcome);
  co_await SecondsOrDeal(0.3f);

  // The group goes back, regains its touch and is lifted a second time below, now with cards that
  // can be tapped.
  lift.Revert();
  colliders.Restore();
  for (engine::GameObject* go : {ui_logo.get(), trans_start.get(), trans_panel.get(), btn_ok.get()}) Show(go, false);
  if (group) {
    lift.Apply();
    ShowFocus(group->transform().localPosition(), 500, kHelpStartGridFocusHeight, focusAniName[0]);
  }
  if (lobby)
    if (engine::Animation* klondike = lobby->_gameCards[0].ani.get()) klondike->Play("ScalePop_game");
  // The game cards are live above the tour; tapping one leaves the lobby for the deal.
  co_await engine::Until([] {
    MainScene* scene = MainScene::Instance();
    return !scene || scene->MainFlowState() != MainFlow::Lobby || DealRunning();
  });
  Funnel(FirebaseAnalyticsManager::FUNNEL_NAMES::tutorial_select);
  if (lobby) Show(lobby->_klondikeRecommend.get(), false);
  // While lifted, the group hangs under this popup, so it must return to the lobby before
  // OnPopupOk closes the popup.
  lift.Revert();
  lift.Dispose();
  if (FarmManager* farm = engine::FindObjectOfType<FarmManager>()) farm->TutorialEnd();
  // Set only at the end, so a tour broken off earlier leaves the mark as it was.
  if (AppManager* app = AppManager::Instance()) app->Usertutorial()._start = true;
  OnPopupOk();
}

// Two halves: the first waits for a press on the lobby's settings button, the second points at the
// login button inside the popup that press opened and waits for OK. Without a settings button the
// first half is skipped.
engine::Routine UIPopupHelpStart::BackupSteps() {
  Bind();
  Show(trans_gameinfo.get(), false);
  Show(trans_bg.get(), false);
  DarkenBackground();
  co_await engine::Seconds(1.0f);

  if (engine::GameObject* bg = trans_bg.get()) {
    bg->SetActive(true);
    bg->transform().SetLocalScale({0.7f, 0.7f, 1});
    engine::Tweens::DOScale(bg->transform(), 1.0f, 0.3f);
  }
  Show(trans_setting.get(), true);
  if (engine::GameObject* setting = trans_setting.get()) {
    // Only the first text found stays visible; the later ones get their locale text too but are
    // made transparent.
    bool first = true;
    for (UILocaleText* text : setting->GetComponentsInChildren<UILocaleText>(true)) {
      text->ApplyLocaleText();
      if (!first)
        if (auto* w = text->gameObject()->GetComponent<engine::UIWidget>()) w->SetAlpha(0);
      first = false;
    }
  }
  Show(btn_ok.get(), false);
  const engine::Ref<UIManager> lobby(engine::FindObjectOfType<UIManager>());
  UIButtonEvent* config = lobby ? lobby->_configBtnEvent.get() : nullptr;
  if (config) {
    FocusByChangeParent lift(config->gameObject(), &transform());
    lift.Apply();
    // Read after Apply, when the button's local position is relative to the popup, the parent that
    // the glow and the finger share.
    const engine::Vector3 at = config->transform().localPosition();
    ShowFocus({at.x, at.y - 15, at.z}, 120, 110, focusAniName[1]);
    is_click_obj = false;
    engine::Ref<UIPopupHelpStart> self(this);
    // Added beside the button's own click action, so the same press also opens the settings. The
    // returned handler is kept because RemoveClickEvent needs it.
    const UIButtonEvent::ClickDelegate handler = config->AddClickEvent([self] {
      if (UIPopupHelpStart* me = self.get()) me->OnClickTargetObject();
    });
    if (engine::GameObject* finger = trans_finger.get()) {
      finger->transform().SetLocalPosition(at);
      finger->transform().SetLocalEulerAngles({0, 0, -160});
      finger->SetActive(true);
    }
    const engine::Ref<UIButtonEvent> configRef(config);
    // A settings button that goes away ends the wait (the tour then closes).
    const engine::Until pressed([this, configRef] { return is_click_obj || !configRef; });
    co_await pressed;
    if (UIButtonEvent* c = configRef.get()) c->RemoveClickEvent(handler);
    lift.Revert();
    lift.Dispose();
  }
  HideFocus();
  Show(trans_finger.get(), false);

  // The settings popup the button opened, under this one until it is raised again.
  UIPopupBase* setting = UIPopupBase::CurrentPopup();
  // If the press opened nothing, the current popup may be this one. The login step then has no
  // target and is skipped, but the tour still shows its text and waits for OK.
  if (setting == this) setting = nullptr;
  const engine::Ref<UIPopupBase> settingRef(setting);
  UIPopupBase::PopupToTop(this);
  // Adding the same amount to each panel keeps their order among themselves: depths 10 and 12
  // become 3010 and 3012.
  for (engine::UIPanel* panel : gameObject()->GetComponentsInChildren<engine::UIPanel>(true)) panel->depth += 3000;
  Show(trans_setting.get(), false);
  // Hidden before it is moved, and through the pause, so the jump to the new place is not seen.
  Show(trans_bg.get(), false);
  if (engine::GameObject* bg = trans_bg.get()) bg->transform().SetLocalPosition({50, -280, 0});
  co_await engine::Seconds(0.8f);

  Show(trans_bg.get(), true);
  Show(btn_ok.get(), true);
  if (engine::UILabel* text = ui_text.get()) {
    text->SetEnabled(true);
    const GameTextTable& texts = FoundationTables::GameText();
    text->SetText(FillArgs("{0}\n\n[c][E6496A]{1}[-][/c]", {texts.TextOrKey("tuto_bak4"), texts.TextOrKey("tuto_bak5")}));
  }
  engine::GameObject* social = settingRef ? Descendant(settingRef->transform(), "btn_social") : nullptr;
  FocusByChangeParent liftSocial(social, &transform());
  ColliderHold socialTouch;
  if (social) {
    liftSocial.Apply();
    // The login button is on show only: its touch stays off until OK, which is the one answer this
    // half accepts.
    socialTouch.Off(social);
    ShowFocus({GetPadPosition() + 50, social->transform().localPosition().y, 0}, 500, 80, focusAniName[3]);
  }
  // Drops an OK that the back key may have set during the first half or the pause, which would
  // otherwise end this wait at once.
  is_click_ok = false;
  co_await engine::Until([this] { return is_click_ok; });
  socialTouch.Restore();
  liftSocial.Revert();
  liftSocial.Dispose();
  if (AppManager* app = AppManager::Instance()) {
    app->Usertutorial()._backup = true;
    app->UserInfoSave();
  }
  OnPopupOk();
}

engine::Routine UIPopupHelpStart::GameStartSteps() {
  Bind();
  Show(trans_bg.get(), false);
  DarkenBackground();
  co_await engine::Seconds(1.0f);

  CGGameManager* cards = engine::FindObjectOfType<CGGameManager>();
  // Without a game manager or HUD this is null, and the wait below ends at once and closes the
  // tour. With a HUD but no draw-one object the tour waits without glow or finger.
  const engine::Ref<UIGameControl> hud(cards ? cards->_uiGameControl.As<UIGameControl>().get() : nullptr);
  engine::GameObject* oneDraw = hud ? Node(hud->transform(), "Taptostart/Other/Only_Klondike/One") : nullptr;
  FocusByChangeParent lift(oneDraw, &transform());
  if (oneDraw) {
    lift.Apply();
    // Converted from the world position, so the result does not depend on which parent the button
    // has.
    const engine::Vector3 at = transform().InverseTransformPoint(oneDraw->transform().position());
    ShowFocus(at, 520, 70, focusAniName[0]);
    if (engine::GameObject* finger = trans_finger.get()) {
      finger->transform().SetLocalPosition(at);
      finger->transform().SetLocalEulerAngles({});
      finger->SetActive(true);
    }
  }
  is_OneDrawBtnClick_ok = false;
  if (UIGameControl* h = hud.get()) {
    engine::Ref<UIPopupHelpStart> self(this);
    // This replaces the HUD's callback and is not taken off afterwards; the Ref turns later calls
    // into nothing once the popup is gone.
    h->onClickOneDraw = [self] {
      if (UIPopupHelpStart* me = self.get()) me->OnClickOneDraw();
    };
  }
  const engine::Until tapped([this, hud] { return is_OneDrawBtnClick_ok || !hud; });
  co_await tapped;
  // The player's one tap does two jobs: after the draw-one choice the tour itself clicks the
  // tap-to-start object, so no second tap is needed. This is skipped if the HUD went away during
  // the wait.
  if (UIGameControl* h = hud.get())
    if (h->_tapToStart)
      if (auto* bg = h->_tapToStart->gameObject()->GetComponent<UIButtonEvent>()) bg->OnClick();
  lift.Revert();
  lift.Dispose();
  HideFocus();
  Show(trans_finger.get(), false);
  OnPopupOk();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupHelpStart>("UIPopupHelpStart").Inherits<UIPopupBase>());

}  // namespace cardstead
