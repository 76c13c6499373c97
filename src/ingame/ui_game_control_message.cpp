/*
 * Drives the texts the game screen lays over a deal: the message bar, the centre warning, the
 * master counter, the help bubble and the help popups. BindMessages has to run first, since the
 * other methods work through the references it fills. Fades are routines whose handles sit in
 * members, so a new request can stop the running one before starting its own. SwitchMessage,
 * ShowNotice and InitMessageObj share one fade handle and the _preMessageAlpha flag. The master
 * help opened during play parks the deal in POPUP until it closes.
 */
#include <algorithm>
#include <string>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/cg_popup.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "ingame/hud_binder.h"
#include "ingame/hud_text.h"
#include "ingame/ui_game_control.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_base.h"
#include "engine/core/math.h"
#include "ingame/ui_game_control_paths.h"

namespace cardstead {

using game_control_paths::kBot;

using engine::Mathf::Clamp01;

namespace {

void SetAlpha(engine::UIWidget* w, float a) {
  if (w) w->SetAlpha(a);
}

bool UsesItemLoop(GAME_MODE mode) {
  return mode == GAME_MODE::SPIDER || mode == GAME_MODE::PYRAMID || mode == GAME_MODE::FREECELL;
}

const char* MasterHelpPopup(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: return "ui_popup_master_help_klondike";
    case GAME_MODE::SPIDER: return "ui_popup_master_help_spider";
    case GAME_MODE::PYRAMID: return "ui_popup_master_help_pyramid";
    case GAME_MODE::FREECELL: return "ui_popup_master_help_freecell";
    default: return nullptr;
  }
}

void PlayClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

}  // namespace

// Paths have to match the template's hierarchy: a tap whose path is not found is skipped without
// notice, so a renamed node leaves a dead button rather than a crash. The centre message and the
// counter start hidden.
void UIGameControl::BindMessages(HudBinder& bind) {
  const std::string bot = kBot;
  _messageObj = bind.Object(bot + "Message");
  _messageWidget = bind.Get<engine::UIWidget>(bot + "Message");
  _messageLabel = bind.Get<engine::UILabel>(bot + "Message/Label");
  _cancelBtn = bind.Object(bot + "Message/Cancel");
  if (engine::Transform* fx = transform().Find(bot + "ItemGrid/MagicObj/fx_usingitem/fx_loop"))
    _usingItemFx = fx->gameObject()->GetComponent<engine::ParticleSystem>();
  _centerMessageWidget = bind.Get<engine::UIWidget>("Taptostart/CenterMessage");
  _centerMessageLabel = bind.Get<engine::UILabel>("Taptostart/CenterMessage/message");
  _masterCountObj = bind.Get<engine::UIWidget>("Anchor/TopButtons/MasterCountObj");
  _masterCountLabel = bind.Get<engine::UILabel>("Anchor/TopButtons/MasterCountObj/Value");
  _helpWidget = bind.Get<engine::UIWidget>(bot + "HelpObj");
  _winStreakHelp = bind.Object(bot + "HelpObj/winningStreak");
  _itemHelp = bind.Object(bot + "HelpObj/item");
  _helpLabel = bind.Get<engine::UILabel>(bot + "HelpObj/guide_label");
  if (engine::Transform* t = transform().Find(bot + "WinningStreak/Front/winningstreak"))
    _streakCountLabel = t->gameObject()->GetComponent<engine::UILabel>();
  if (engine::UIWidget* w = _centerMessageWidget.get()) w->gameObject()->SetActive(false);
  if (engine::UIWidget* w = _masterCountObj.get()) w->gameObject()->SetActive(false);

  // The buttons store these handlers and can outlive this object, so each handler carries a Ref
  // and checks it at click time; a captured raw pointer could dangle.
  engine::Ref<UIGameControl> ref(this);
  auto tap = [ref](void (UIGameControl::*handler)()) {
    return [ref, handler] {
      if (UIGameControl* h = ref.get()) (h->*handler)();
    };
  };
  auto bindTap = [&](const std::string& path, std::function<void()> action) {
    if (engine::Transform* t = transform().Find(path)) UIButtonEvent::Get(t->gameObject())->onClick = std::move(action);
  };
  bindTap("Taptostart/Other/Only_Klondike/Master/Help", tap(&UIGameControl::OnClickMasterHelpTap));
  bindTap("Anchor/TopButtons/MasterCountObj/Help", tap(&UIGameControl::OnClickMasterHelpGame));
  bindTap(bot + "AlphabetSupport/SupportBtn", tap(&UIGameControl::OnClickSupportButton));
  bindTap(bot + "AlphabetSupport/HelpBtn", tap(&UIGameControl::OnClickSupportHelpButton));
  bindTap(bot + "PuzzleIconUI/HelpBtn", tap(&UIGameControl::OnClickAlbumHelpBtn));
  for (const char* face : {"winningStreak", "item", "close"})
    bindTap(bot + "HelpObj/" + face, tap(&UIGameControl::CloseHelp));
}

// --- message bar ---

void UIGameControl::SwitchMessage(bool active, const std::string& message, bool cancelBtn) {
  if (!componentInit) return;
  // A short notice borrowing the bar is cut off here (it blanks and hides the bar first); with
  // none running the bar fades from where it is.
  engine::GameObject* bar = _messageObj.get();
  if (_messageProc.running()) {
    StopRoutine(_messageProc);
    _messageFading = false;
    if (bar && bar->activeSelf()) {
      SetAlpha(_messageWidget.get(), 0);
      SetAlpha(_messageLabel.get(), 0);
      bar->SetActive(false);
    }
    if (bar && _botBtnsObj) bar->transform().SetParent(&_botBtnsObj->transform(), true);
  }
  CGGameControl* game = CurrentGame();
  if (game) game->SwitchItemBg(active);
  // An empty message keeps the old words, so the bar can be switched off without a text and the
  // last message stays readable while it fades.
  if (!message.empty())
    if (engine::UILabel* l = _messageLabel.get()) l->SetText(message);
  const bool loop = game && UsesItemLoop(game->gameMode());
  if (active) {
    if (bar) bar->SetActive(true);
    if (engine::ParticleSystem* fx = _usingItemFx.get(); fx && loop) fx->Play();
  } else if (engine::ParticleSystem* fx = _usingItemFx.get(); fx && loop) {
    fx->Stop();
  }
  // A fade starts on a change of state alone. A second call with active true updates the text and
  // the cancel button but lets the first fade run on.
  if (active != _preMessageAlpha) {
    _preMessageAlpha = active;
    if (_messageAlphaProc.running()) StopRoutine(_messageAlphaProc);
    _messageAlphaProc = StartRoutine(MessageAlpha(active));
  }
  if (engine::GameObject* cancel = _cancelBtn.get()) cancel->SetActive(cancelBtn);
  // The label sits 52 units to the left when the cancel button is shown and goes back to x = 0
  // without it.
  if (engine::UILabel* l = _messageLabel.get()) l->transform().SetLocalPosition({cancelBtn ? -52.0f : 0.0f, 0, 0});
}

// Fades bar and label together from the bar's current alpha, so a reversal halfway does not jump.
// Speed 10 shows the bar in about 0.1 second, speed 3 hides it in about a third of a second.
// Switched on while still at alpha 0.4, it stands at 0.4 + 0.5 * 0.6 = 0.7 when t is 0.5.
engine::Routine UIGameControl::MessageAlpha(bool on) {
  engine::UIWidget* bar = _messageWidget.get();
  const float start = bar ? bar->alpha() : 0;
  const float target = on ? 1.0f : 0.0f, speed = on ? 10.0f : 3.0f;
  float t = 0;
  while (t < 1) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime() * speed;
    const float a = start + Clamp01(t) * (target - start);
    // Read again after each wait, because the widget may have been destroyed in the meantime.
    SetAlpha(_messageWidget.get(), a);
    SetAlpha(_messageLabel.get(), a);
  }
  SetAlpha(_messageWidget.get(), target);
  SetAlpha(_messageLabel.get(), target);
  if (!on)
    if (engine::GameObject* go = _messageObj.get()) go->SetActive(false);
}

void UIGameControl::ShowNotice(const std::string& msg, Transform* parent) {
  if (!componentInit) return;
  if (parent && _messageTr) _messageTr->SetParent(parent, true);
  if (engine::UILabel* l = _messageLabel.get()) l->SetText(msg);
  if (engine::GameObject* bar = _messageObj.get()) bar->SetActive(true);
  SetAlpha(_messageWidget.get(), 1);
  SetAlpha(_messageLabel.get(), 1);
  if (engine::GameObject* cancel = _cancelBtn.get()) cancel->SetActive(false);
  if (_messageAlphaProc.running()) StopRoutine(_messageAlphaProc);
  // False although the bar is visible: a later SwitchMessage(true) then counts as a change and
  // replaces the notice's routine, while SwitchMessage(false) leaves the notice to run out by
  // itself.
  _preMessageAlpha = false;
  _messageAlphaProc = StartRoutine(HoldNotice());
}

// The fade is awaited inside this routine, so _messageAlphaProc stays running through wait and
// fade alike and callers have one handle to check.
engine::Routine UIGameControl::HoldNotice() {
  co_await engine::Seconds(2.0f);
  co_await MessageAlpha(false);
}

// Resets the bar at once, without a fade. The routines are stopped before the alpha is zeroed,
// since a fade still running would write its own value back on the next frame.
void UIGameControl::InitMessageObj() {
  if (!componentInit) return;
  if (_messageProc.running()) StopRoutine(_messageProc);
  _messageFading = false;
  if (_messageAlphaProc.running()) StopRoutine(_messageAlphaProc);
  // The bar comes back invisible, so the next switch on fades in again.
  _preMessageAlpha = false;
  SetAlpha(_messageWidget.get(), 0);
  SetAlpha(_messageLabel.get(), 0);
  if (engine::GameObject* cancel = _cancelBtn.get()) cancel->SetActive(false);
  if (engine::GameObject* go = _messageObj.get()) go->SetActive(false);
}

// --- centre warning ---

void UIGameControl::SetMasterWarringMsg(const std::string& str) {
  if (!componentInit) return;
  if (engine::UILabel* l = _centerMessageLabel.get()) l->SetText(str);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::NO_HINT, AUDIO_MIXER_CHILD::Effect, 1.0f);
  // A second warning starts over, so it gets its full display time instead of the rest of the
  // first one's fade.
  if (_centerMessageProc.running()) StopRoutine(_centerMessageProc);
  _centerMessageProc = StartRoutine(CenterMessage());
}

// Holds the text for one second at full alpha, then takes one more second down to zero before the
// widget goes inactive.
engine::Routine UIGameControl::CenterMessage() {
  engine::UIWidget* w = _centerMessageWidget.get();
  if (!w) co_return;
  w->gameObject()->SetActive(true);
  w->SetAlpha(1);
  co_await engine::Seconds(1.0f);
  float t = 0;
  while (t <= 1) {
    if ((w = _centerMessageWidget.get())) w->SetAlpha(1 - t);
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
  }
  if ((w = _centerMessageWidget.get())) {
    w->SetAlpha(0);
    w->gameObject()->SetActive(false);
  }
}

// --- master counter ---

std::string UIGameControl::MasterCountText(const std::string& master, int count) {
  // A negative count leaves the number blank. With the name "Master", 3 gives "Master : 3", while
  // -1 gives the name and colon followed by spaces.
  return count < 0 ? FillArgs("{0} :   ", {master}) : FillArgs("{0} : {1}", {master, std::to_string(count)});
}

// In PREVIEW the switch is ignored and masterMode stays as it was. Otherwise the flag is set
// before the counter is looked at, so the mode holds even without a counter widget.
void UIGameControl::SwtichMasterMode(bool active) {
  CGGameControl* game = CurrentGame();
  if (game && game->currentState() == CONTROL_STATE::PREVIEW) return;
  masterMode = active;
  engine::UIWidget* counter = _masterCountObj.get();
  if (!counter) return;
  counter->gameObject()->SetActive(active);
  if (!active) return;
  RefreshMasterCount();
  const bool challenge = game && game->gameType() == GAME_TYPE::CHALLENGE;
  engine::Transform* scoreObj = transform().Find("Anchor/TopButtons/ChallengeObj/ChallengeScoreObj");
  engine::GameObject* target = challenge && scoreObj ? scoreObj->gameObject() : _topBtnsObj.get();
  // Centred on the target at its template width: edge anchors alone would shrink it onto the
  // target's left edge, half off the screen.
  constexpr float kHalfWidth = 150;
  // Both edges hang on the target's middle (0.5), one 150 to the left and one 150 to the right,
  // which gives a width of 300 whatever the target's own width.
  counter->leftAnchor = {target, 0.5f, -kHalfWidth};
  counter->rightAnchor = {target, 0.5f, kHalfWidth};
  if (counter->isAnchored()) counter->ResetAndUpdateAnchors();
}

void UIGameControl::RefreshMasterCount() {
  CGGameControl* game = CurrentGame();
  if (!game || !(game->gameLevel() == GAME_LEVEL::MASTER || _isMasterChallenge)) return;
  engine::UILabel* label = _masterCountLabel.get();
  switch (game->gameMode()) {
    case GAME_MODE::SPIDER:
      if (label) label->SetText(HudText("spider_master"));
      break;
    case GAME_MODE::FREECELL:
      if (label) label->SetText(HudText("freecell_master"));
      break;
    default: OnChangeRefreshCount(_masterCount);
  }
}

// A count of -1 means repaint with the stored value. If 5 is stored, -1 shows 5 again, while 4
// replaces it and shows 4.
void UIGameControl::OnChangeRefreshCount(int count) {
  if (count != -1) _masterCount = count;
  const int shown = count == -1 ? _masterCount : count;
  if (engine::UILabel* l = _masterCountLabel.get()) l->SetText(MasterCountText(HudText("klondike_master"), shown));
}

// --- help bubble ---

void UIGameControl::ShowWinStreakHelp() {
  if (!_openWinStreakHelp) return;
  _openWinStreakHelp = false;
  ShowHelp(true, 0.8f);
}

void UIGameControl::ShowItemHelp() {
  // A pending streak help goes first; the item help needs another call once that flag is cleared.
  if (!_openItemHelp || _openWinStreakHelp || !componentInit) return;
  if (_itemHelpProc.running()) StopRoutine(_itemHelpProc);
  _itemHelpProc = StartRoutine(ItemHelpWatcher());
}

// Adds up quiet play time until it reaches kItemHelpIdle, then opens the item help. A popup,
// blocked touch or a state other than PLAY halts the sum without clearing it; a press clears it.
// With 3 quiet seconds gathered, a popup left untouched for 10 seconds leaves the sum at 3.
engine::Routine UIGameControl::ItemHelpWatcher() {
  float idle = 0;
  float lastPress = -1;
  while (true) {
    co_await engine::NextFrame();
    if (idle >= kItemHelpIdle) break;
    CGGameControl* game = CurrentGame();
    const bool playing = game && game->currentState() == CONTROL_STATE::PLAY;
    if (UIPopupBase::PopupCount() == 0 && IsCanTouch && playing) idle += engine::Time::deltaTime();
    // A press on the table counts too: the script driver's moves press without a finger.
    const float pressed = game ? game->touch.pressTime : lastPress;
    // lastPress starts at -1 so that the first frame, which has nothing to compare with, does not
    // pass for a press. With no game the old value is carried over, which reads as no press too.
    if (engine::Input::touchCount() > 0 || (lastPress >= 0 && pressed != lastPress)) idle = 0;
    lastPress = pressed;
  }
  if (AppManager* app = AppManager::Instance()) app->Usertutorial()._useItem = true;
  _openItemHelp = false;
  ShowHelp(false, 0.5f);
}

std::string UIGameControl::StreakHelpText() const {
  const engine::UILabel* count = _streakCountLabel.get();
  return FillArgs(HudText("winning_streak_help"), {count ? count->text() : std::string()});
}

void UIGameControl::ShowHelp(bool streak, float fadeIn) {
  engine::UIWidget* bubble = _helpWidget.get();
  // One bubble serves both helps, so a request is dropped while it is active, its fade-out
  // included.
  if (!bubble || bubble->gameObject()->activeSelf()) return;
  bubble->gameObject()->SetActive(true);
  if (engine::GameObject* f = _winStreakHelp.get()) f->SetActive(streak);
  if (engine::GameObject* f = _itemHelp.get()) f->SetActive(!streak);
  if (engine::UILabel* l = _helpLabel.get()) {
    l->gameObject()->SetActive(true);
    l->SetText(streak ? StreakHelpText() : HudText("item_help"));
  }
  if (_helpProc.running()) StopRoutine(_helpProc);
  _helpProc = StartRoutine(HelpFade(true, fadeIn));
}

void UIGameControl::CloseHelp() {
  if (!_helpWidget || !_helpWidget->gameObject()->activeSelf()) return;
  if (_helpProc.running()) StopRoutine(_helpProc);
  _helpProc = StartRoutine(HelpFade(false, 0.125f));
}

// The step depends on the length asked for: at 0.8 seconds, a frame of 0.016 adds 0.016 / 0.8 =
// 0.02. The sum can overshoot the end, hence the clamp. Deactivating the bubble after a fade-out
// is what lets ShowHelp open it again.
engine::Routine UIGameControl::HelpFade(bool in, float seconds) {
  float a = in ? 0.0f : 1.0f;
  SetAlpha(_helpWidget.get(), a);
  while (in ? a <= 1 : a >= 0) {
    co_await engine::NextFrame();
    a += (in ? 1.0f : -1.0f) * engine::Time::deltaTime() / seconds;
    SetAlpha(_helpWidget.get(), std::clamp(a, 0.0f, 1.0f));
  }
  SetAlpha(_helpWidget.get(), in ? 1.0f : 0.0f);
  if (!in)
    if (engine::UIWidget* w = _helpWidget.get()) w->gameObject()->SetActive(false);
}

// --- texts after a language change or a load ---

void UIGameControl::SetLocalizeText() {
  CGGameControl* game = CurrentGame();
  if (!game || !componentInit) return;
  SwtichMasterMode(game->gameLevel() == GAME_LEVEL::MASTER);
  SetChallengeTexts();
  engine::UILabel* l = _helpLabel.get();
  if (!l) return;
  // The active face tells which help the bubble holds, so its text can be rebuilt without
  // reopening it.
  if (_itemHelp && _itemHelp->activeSelf()) l->SetText(HudText("item_help"));
  else if (_winStreakHelp && _winStreakHelp->activeSelf()) l->SetText(StreakHelpText());
}

void UIGameControl::OnLoadPlayData() {
  SetLocalizeText();
  CGGameControl* game = CurrentGame();
  AppManager* app = AppManager::Instance();
  if (engine::GameObject* coins = _eventCoinObj.get(); coins && game)
    coins->SetActive(app && app->IsGetEventMoney() && !game->IsTutorialPlay() && game->gameType() == GAME_TYPE::GENERAL);
}

// --- help popups and the support and album buttons ---

bool UIGameControl::ShowPopupMasterHelp(GAME_MODE game_mode, std::function<void()> onFinish) {
  const char* name = MasterHelpPopup(game_mode);
  // False means that no popup opened and onFinish will not be called, so a caller that changed the
  // game state beforehand must undo it.
  UIPopupBase* popup = name ? PushCardPopup(name) : nullptr;
  if (!popup) return false;
  // The popup is popped before onFinish runs, so the callback resumes the game with the help
  // already taken down.
  popup->onPopupMessage = [onFinish = std::move(onFinish)](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    if (onFinish) onFinish();
  };
  return true;
}

void UIGameControl::OnClickMasterHelpTap() {
  CGGameControl* game = CurrentGame();
  if (!IsCanTouch || !game) return;
  ShowPopupMasterHelp(game->gameMode(), nullptr);
}

void UIGameControl::OnClickMasterHelpGame() {
  CGGameControl* game = CurrentGame();
  if (!IsCanTouch || !game) return;
  // Kept in a local because SetState(POPUP) replaces the current state; a failed open goes back to
  // this value, while a closed popup goes back to lastState().
  const CONTROL_STATE state = game->currentState();
  if (state != CONTROL_STATE::READY && state != CONTROL_STATE::PLAY) return;
  game->SetState(CONTROL_STATE::POPUP);
  engine::Ref<CGGameControl> ref(game);
  const bool opened = ShowPopupMasterHelp(game->gameMode(), [ref] {
    if (CGGameControl* g = ref.get()) g->SetState(g->lastState());
  });
  // A help that cannot open must not hold the deal.
  if (!opened) game->SetState(state);
}

void UIGameControl::OnClickSupportButton() {
  CGGameControl* game = CurrentGame();
  if (!game) return;
  const CONTROL_STATE state = game->currentState();
  if (state != CONTROL_STATE::READY && state != CONTROL_STATE::PLAY) return;
  PlayClick();
  if (CGGameManager* manager = GameManager()) manager->OnClickAlphabetSupportButton();
}

void UIGameControl::OnClickSupportHelpButton() {
  CGGameControl* game = CurrentGame();
  if (!game) return;
  const CONTROL_STATE state = game->currentState();
  if (state != CONTROL_STATE::READY && state != CONTROL_STATE::PLAY) return;
  UIPopupBase* popup = PushCardPopup("ui_popup_support");
  if (!popup) return;
  PlayClick();
  popup->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
}

// Unlike the support buttons, this one checks neither game nor state, and the click sounds whether
// or not the popup opens.
void UIGameControl::OnClickAlbumHelpBtn() {
  UIPopupBase* popup = PushCardPopup("ui_popup_help_quinnAlbum");
  PlayClick();
  if (popup) popup->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
}

}  // namespace cardstead
