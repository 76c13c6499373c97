/*
 * Runs a guided deal from a list of script rows: text pages, taps, drags and waits. SetGameManager
 * binds the game and starts ScriptProc, which blocks touches, waits for the table to be ready,
 * then awaits one command coroutine per row and finishes in EndScript. Tap and drag rows lift the
 * touch block while they wait and put filters on the game control, so that just the wanted move
 * gets through. Click handlers merely set flags, which the waiting coroutines poll.
 */
#include "ingame/cg_game_tutorial.h"

#include <cmath>
#include <memory>

#include "cardgame/card/cg_card_base.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/table/cg_panel_base.h"
#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/render/font.h"
#include "engine/ui/ui_text.h"
#include "foundation/data_manager.h"
#include "ui/child_find.h"
#include "ingame/ui_game_control.h"
#include "app/sound/sound_manager.h"
#include "ui/ui_button_event.h"
#include "ui/widget_extension.h"

namespace cardstead {
namespace {

void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Leading white space, ASCII and the wide and thin spaces the wrap also breaks at.
void TrimFront(std::string& text) {
  size_t at = 0;
  while (at < text.size()) {
    if (IsBlank(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    // Four bytes are the longest UTF-8 sequence, so the first code point is complete even if the
    // slice cuts the next one. Encoding that point again gives the bytes to skip, three for
    // U+3000.
    const std::u32string cp = engine::DecodeUtf8(std::string_view(text).substr(at, 4));
    if (cp.empty() || !(cp[0] == 0x3000 || WidgetExtension::IsSpace(cp[0]))) break;
    at += engine::EncodeUtf8(cp.substr(0, 1)).size();
  }
  text.erase(0, at);
}

// Reads the sequence length from the lead byte: 0xE3 gives 3. A stray continuation byte counts as
// 1, so the reveal still moves forward.
size_t Utf8Length(unsigned char lead) {
  return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
}

}  // namespace

// --- typing ---

void TutorialTyping::Begin(std::string page) {
  page_ = std::move(page);
  pos_ = 0;
  counter_ = 0;
}

// Returns true only when shown has been rewritten, which lets the caller leave the label alone on
// other frames.
bool TutorialTyping::Step(float dt, std::string& shown) {
  if (done()) return false;
  counter_ += kCharsPerSecond * dt;
  if (counter_ < 1) return false;
  // Drops all whole characters owed but reveals one: a counter of 2.7 keeps 0.7, so a slow frame
  // does not make the text jump.
  counter_ -= std::floor(counter_);
  // Markup at the reveal point goes with the character after it.
  while (pos_ < page_.size() && page_[pos_] == '[') {
    const size_t close = page_.find(']', pos_ + 1);
    // A tag may span ten bytes including its brackets, enough for eight characters inside. A
    // longer or unclosed bracket is typed out as ordinary text.
    if (close == std::string::npos || close - pos_ > 9) break;
    if (!engine::ParseMarkup(std::string_view(page_).substr(pos_, close - pos_ + 1), true).empty()) break;
    pos_ = close + 1;
  }
  if (pos_ < page_.size()) pos_ = std::min(page_.size(), pos_ + Utf8Length(static_cast<unsigned char>(page_[pos_])));
  if (done()) {
    shown = page_;
  } else {
    shown.assign(page_, 0, pos_);
    // The unrevealed tail stays in the string behind the [00] mark, so the label holds the full
    // page from the first character on.
    shown.append("[00]").append(page_, pos_, std::string::npos);
  }
  return true;
}

// --- set-up ---

void CGGameTutorial::Awake() { Init(); }

// Nodes and click handlers are bound on the first call only, while the hiding at the end runs on
// each call and puts the view back to its idle state.
void CGGameTutorial::Init() {
  engine::Transform& t = transform();
  if (!bound_) {
    bound_ = true;
    descriptObj = Node(t, "ui_descript");
    descriptTrans = descriptObj ? &descriptObj->transform() : nullptr;
    descriptLabel = Child<engine::UILabel>(t, "ui_descript/ui_text");
    btnOkObj = Node(t, "ui_descript/btn_ok");
    faceTexutre = Child<engine::UISprite>(t, "ui_descript/ui_face");
    nameLabel = Child<engine::UILabel>(t, "ui_descript/ui_name");
    if (engine::GameObject* finger = Node(t, "ui_finger")) {
      fingerTrans = &finger->transform();
      fingerAnimation = finger->GetComponentInChildren<engine::Animation>(true);
    }
    blackoutSprite = Child<engine::UIWidget>(t, "ui_background/ui_blackout");
    touchCollider = Child<engine::UIWidget>(t, "ui_background/ui_touch_block");
    if (nameLabel)
      if (DataManager* data = DataManager::Instance()) nameLabel->SetText(data->GetScenarioNameText("name_01"));
    // The handlers capture a checked reference, so a click that arrives after this component is
    // gone does nothing.
    engine::Ref<CGGameTutorial> self(this);
    if (btnOkObj)
      UIButtonEvent::Get(btnOkObj.get())->onClick = [self] {
        if (CGGameTutorial* me = self.get()) me->OnClickOk();
      };
    if (touchCollider)
      UIButtonEvent::Get(touchCollider->gameObject())->onClick = [self] {
        if (CGGameTutorial* me = self.get()) me->OnClickBackground();
      };
  }
  Show(descriptObj.get(), false);
  Show(btnOkObj.get(), false);
  SetTouchBlock(false);
  if (blackoutSprite) blackoutSprite->SetEnabled(false);
  HideFinger();
}

void CGGameTutorial::SetGameManager(CGGameManager* game_manager) {
  Bind(game_manager);
  // An empty optional tells ScriptProc to look the script up by game mode. The other overload
  // passes a list, and even an empty list counts as given and ends the tutorial without a lookup.
  script_ = StartRoutine(ScriptProc(std::nullopt));
}

void CGGameTutorial::SetGameManager(CGGameManager* game_manager, std::vector<ExportTutorialScript> script) {
  Bind(game_manager);
  script_ = StartRoutine(ScriptProc(std::move(script)));
}

// Also stops a script that is still running, so it has to come before StartRoutine; otherwise two
// scripts would drive the same finger, text box and filters.
void CGGameTutorial::Bind(CGGameManager* game_manager) {
  gameManager = game_manager;
  gameControl = game_manager ? game_manager->currentGame.get() : nullptr;
  uiGameControl = game_manager ? game_manager->_uiGameControl.As<UIGameControl>().get() : nullptr;
  if (CGGameControl* game = gameControl.get(); game && game->gameMode() == GAME_MODE::PYRAMID) {
    if (faceTexutre) faceTexutre->gameObject()->SetActive(false);
    if (nameLabel) nameLabel->gameObject()->SetActive(false);
  }
  if (script_.running()) StopRoutine(script_);
}

// Stores the button and its parent for ResetSkipBtn before moving it. Pair the two calls: a second
// move without a reset would record ui_background as the original parent.
void CGGameTutorial::ChangeSkipBtnParent(engine::Transform* btn) {
  if (!btn) return;
  skipBtn = btn->gameObject();
  skipOriginParent = btn->parent();
  if (engine::Transform* bg = transform().Find("ui_background")) {
    btn->SetParent(bg, true);
    for (engine::UIWidget* w : btn->gameObject()->GetComponentsInChildren<engine::UIWidget>(true)) w->ParentHasChanged();
  }
}

void CGGameTutorial::ResetSkipBtn() {
  // Touch is given back first, so it also returns when no button was ever moved.
  if (UIGameControl* hud = uiGameControl.get()) hud->IsCanTouch = true;
  engine::GameObject* btn = skipBtn.get();
  if (!btn || !skipOriginParent) return;
  btn->transform().SetParent(skipOriginParent, true);
  for (engine::UIWidget* w : btn->GetComponentsInChildren<engine::UIWidget>(true)) w->ParentHasChanged();
}

void CGGameTutorial::ScreenOutTextBox() {
  if (!descriptTrans) return;
  // The slide is relative to the box's current place, so each call moves it a further 500 down.
  // The box stays active.
  const engine::Vector3 at = descriptTrans->localPosition();
  engine::Tweens::DOLocalMove(*descriptTrans, {at.x, at.y - 500, at.z}, 0.6f).SetEase(engine::Ease::InCubic);
}

bool CGGameTutorial::IsTouchBlock() const { return touchCollider && touchCollider->hasCollider; }
bool CGGameTutorial::ShowBlackOut() const { return blackoutSprite && blackoutSprite->enabled(); }
bool CGGameTutorial::ShowFinger() const { return fingerTrans && fingerTrans->gameObject()->activeSelf(); }

// The flag works as a latch: further taps are ignored, without a sound, until TextCommand clears
// it for the next page.
void CGGameTutorial::OnClickOk() {
  if (is_click_ok) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
  is_click_ok = true;
}

void CGGameTutorial::OnClickBackground() {
  if (is_click_bg) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
  is_click_bg = true;
}

void CGGameTutorial::OnDestroy() {
  // A tutorial skipped mid-command must not leave the table filtered.
  ClearFilters();
}

// --- the script ---

engine::Routine CGGameTutorial::ScriptProc(std::optional<std::vector<ExportTutorialScript>> script) {
  scriptEnded = false;
  scriptRow = -1;
  unfoundRows = 0;
  SetTouchBlock(true);
  if (blackoutSprite) blackoutSprite->SetEnabled(false);
  HideFinger();
  if (UIGameControl* hud = uiGameControl.get()) hud->IsCanTouch = false;
  CGGameControl* game = gameControl.get();
  const bool spider = game && game->gameMode() == GAME_MODE::SPIDER;
  // A spider game may already be in PLAY by now, so that state counts as ready too. A missing game
  // control also ends the wait, and the script then runs with no rows instead of hanging.
  co_await engine::Until([this, spider] {
    CGGameControl* g = gameControl.get();
    if (!g) return true;
    const CONTROL_STATE s = g->currentState();
    return s == CONTROL_STATE::READY || (spider && s == CONTROL_STATE::PLAY);
  });
  // Fetched again because the control may have gone away during the wait.
  game = gameControl.get();
  if (game) {
    // Runs as its own coroutine, so the delay before the skip button does not hold up the first
    // row.
    if (spider) StartRoutine(ShowSkipLater(kSpiderSkipDelay));
    else if (UIGameControl* hud = uiGameControl.get()) hud->ShowSkipButton();
    if (!script) script = DataManager::GetTutorialScriptList(game->gameMode());
    if (!script) engine::Log::Warning("no tutorial script for this game; the deal plays unguided");
    tutorialScriptList = script.value_or(std::vector<ExportTutorialScript>{});
  } else {
    tutorialScriptList.clear();
  }
  for (size_t i = 0; i < tutorialScriptList.size(); ++i) {
    scriptRow = static_cast<int>(i);
    const ExportTutorialScript row = tutorialScriptList[i];
    switch (row.cmd) {
      case SCRIPT_COMMAND::TEXT_OPEN:
      case SCRIPT_COMMAND::TEXT_CLOSE: co_await TextCommand(row); break;
      case SCRIPT_COMMAND::CLICK: co_await ClickCommand(row); break;
      case SCRIPT_COMMAND::DRAG: co_await DragCommand(row); break;
      case SCRIPT_COMMAND::WAIT:
        // sval is in milliseconds: 1500 waits 1.5 s. Zero or less goes straight on to the next
        // row.
        if (row.sval > 0) co_await engine::Seconds(static_cast<float>(row.sval) * 0.001f);
        break;
      default: break;
    }
  }
  EndScript();
}

engine::Routine CGGameTutorial::ShowSkipLater(float delay) {
  co_await engine::Seconds(delay);
  if (UIGameControl* hud = uiGameControl.get()) hud->ShowSkipButton();
}

void CGGameTutorial::EndScript() {
  SetTouchBlock(false);
  if (blackoutSprite) blackoutSprite->SetEnabled(false);
  HideFinger();
  if (UIGameControl* hud = uiGameControl.get()) hud->IsCanTouch = true;
  ScreenOutTextBox();
  // Set before the events run, so a callback that checks it already sees the script as ended.
  scriptEnded = true;
  // The list is moved out first, so a callback may add new events without disturbing this loop,
  // and each stored event runs once.
  std::vector<std::function<void()>> events = std::move(EndTutoEvent);
  EndTutoEvent.clear();
  for (auto& call : events)
    if (call) call();
}

// --- text pages ---

engine::Routine CGGameTutorial::TextCommand(ExportTutorialScript row) {
  if (row.cmd == SCRIPT_COMMAND::TEXT_CLOSE) {
    Show(descriptObj.get(), false);
    co_return;
  }
  Show(descriptObj.get(), true);
  DataManager* data = DataManager::Instance();
  std::string text = data ? data->GetTutorialText(row.skey).value_or("") : std::string();
  engine::UILabel* label = descriptLabel.get();
  if (label) label->SetText("");
  // A missing or empty text leaves the box open but blank, and the script moves on without waiting
  // for a tap.
  if (text.empty()) co_return;
  while (true) {
    // Removes the space or line break at which the previous page was cut, so the next page does
    // not begin with a gap.
    TrimFront(text);
    if (text.empty()) co_return;
    std::string page;
    int offset = 0;
    bool all = WidgetExtension::Wrap(descriptLabel.get(), text, page, false, offset);
    // A label that holds nothing of the text shows it whole rather than paging for ever.
    if (!all && (offset <= 0 || static_cast<size_t>(offset) >= text.size())) all = true, page = text;
    // offset counts bytes: for a text of 120 with offset 80, this page ends there and the last 40
    // bytes go round the loop again.
    std::string rest = all ? std::string() : text.substr(static_cast<size_t>(offset));
    co_await TypePage(page);
    // Cleared after typing, not before, so a tap made while the text was still appearing does not
    // skip the page.
    is_click_ok = is_click_bg = false;
    Show(btnOkObj.get(), true);
    co_await engine::Until([this] { return is_click_ok || is_click_bg; });
    Show(btnOkObj.get(), false);
    if (all) co_return;
    text = std::move(rest);
  }
}

engine::Routine CGGameTutorial::TypePage(std::string page) {
  engine::UILabel* label = descriptLabel.get();
  if (!label) co_return;
  label->SetText("");
  if (page.empty()) co_return;
  TutorialTyping typing;
  typing.Begin(std::move(page));
  std::string shown;
  while (!typing.done()) {
    co_await engine::NextFrame();
    // The label is looked up again after each frame, since it may have been destroyed in between.
    if (typing.Step(engine::Time::deltaTime(), shown))
      if (engine::UILabel* l = descriptLabel.get()) l->SetText(shown);
  }
  if (engine::UILabel* l = descriptLabel.get()) l->SetText(typing.page());
}

// --- taps and drags ---

void CGGameTutorial::NoteUnfound(const ExportTutorialScript& row) {
  ++unfoundRows;
  engine::Log::Warning("tutorial row " + std::to_string(scriptRow) + ": " + row.skey + " " + std::to_string(row.sval) +
                       (row.cmd == SCRIPT_COMMAND::DRAG ? " -> " + row.tkey + " " + std::to_string(row.tval) : "") +
                       " not on the table; the row ends");
}

engine::Routine CGGameTutorial::ClickCommand(ExportTutorialScript row) {
  CGGameControl* game = gameControl.get();
  CGGameObject* source = game ? game->FindGameObject(row.skey, row.sval) : nullptr;
  if (!source) {
    NoteUnfound(row);
    co_return;
  }
  sourceObj = source;
  // A pile as source needs a looser click rule, because the tap may land on the card lying in it
  // rather than on the pile.
  const bool pile = dynamic_cast<CGPanelBase*>(source) != nullptr;
  const engine::Ref<CGGameObject> parent(source->parent());
  // Shared between the click filter stored in the game control and the wait below, which may
  // outlast each other.
  auto clicked = std::make_shared<bool>(false);
  const engine::Ref<CGGameObject> src(source);
  const engine::Ref<CGGameTutorial> self(this);
  // All three filters let everything through once the tutorial is gone, so leftover handlers
  // cannot lock the table.
  game->onPressForce = [self, src](CGGameObject* node, bool) { return !self || node == src.get(); };
  game->onDragForce = [self](CGGameObject*, engine::Vector2) { return !self; };
  game->onClickForce = [self, src, pile, clicked](CGGameObject* node) {
    if (!self) return true;
    bool ok = node == src.get();
    if (!ok && pile)
      if (auto* card = dynamic_cast<CGCardBase*>(node)) ok = card->isCardBack() && card->parent() == src.get();
    if (ok) *clicked = true;
    return ok;
  };
  SetTouchBlock(false);
  PlaceFinger(FingerPoint(source), true);
  // A named awaiter: the compiler mishandles temporaries with owning captures in co_await.
  const engine::Until moved([src, parent, clicked] {
    // The row ends on an accepted tap, but also when the source disappears or moves to another
    // parent by other means.
    CGGameObject* s = src.get();
    return *clicked || !s || s->parent() != parent.get();
  });
  co_await moved;
  sourceObj = nullptr;
  HideFinger();
  // The block goes back up before the filters are cleared, so the table is not left open to
  // unguided moves between rows.
  SetTouchBlock(true);
  ClearFilters();
  co_await engine::Seconds(kCommandRest);
}

engine::Routine CGGameTutorial::DragCommand(ExportTutorialScript row) {
  CGGameControl* game = gameControl.get();
  CGGameObject* source = game ? game->FindGameObject(row.skey, row.sval) : nullptr;
  CGGameObject* target = game ? game->FindGameObject(row.tkey, row.tval) : nullptr;
  if (!source || !target) {
    NoteUnfound(row);
    co_return;
  }
  sourceObj = source;
  targetObj = target;
  const engine::Ref<CGGameObject> parent(source->parent());
  const engine::Ref<CGGameObject> src(source), tgt(target);
  const engine::Ref<CGGameTutorial> self(this);
  game->onPressForce = [self, src](CGGameObject* node, bool) { return !self || node == src.get(); };
  game->onDragForce = [self, src](CGGameObject* node, engine::Vector2) { return !self || node == src.get(); };
  // Plain clicks are refused during a drag row, so the card has to be dragged.
  game->onClickForce = [self](CGGameObject*) { return !self; };
  SetTouchBlock(false);
  fingerLoop_ = StartRoutine(FingerLoop(FingerPoint(source), target->transform().position()));
  const engine::Until landed([src, tgt, parent] {
    CGGameObject* s = src.get();
    if (!s || !tgt) return true;
    // Landing anywhere other than the old parent ends the row too, so a different move cannot
    // leave the script waiting.
    return s->parent() == tgt.get() || s->parent() != parent.get();
  });
  co_await landed;
  sourceObj = targetObj = nullptr;
  if (fingerLoop_.running()) StopRoutine(fingerLoop_);
  // The tween runs apart from the coroutine, so stopping the loop alone would leave the finger
  // gliding.
  fingerMove_.Kill();
  HideFinger();
  SetTouchBlock(true);
  ClearFilters();
  co_await engine::Seconds(kCommandRest);
}

engine::Routine CGGameTutorial::FingerLoop(engine::Vector3 from, engine::Vector3 to) {
  PlaceFinger(from, false);
  // One round lasts 1.6 s: 0.3 s at rest on the source, a 1 s glide and 0.3 s on the target, then
  // a jump back.
  while (fingerTrans) {
    fingerTrans->SetPosition(from);
    co_await engine::Seconds(0.3f);
    fingerMove_ = engine::Tweens::DOMove(*fingerTrans, to, 1.0f).SetEase(engine::Ease::Linear);
    co_await engine::Seconds(1.0f);
    co_await engine::Seconds(0.3f);
  }
}

engine::Vector3 CGGameTutorial::FingerPoint(CGGameObject* obj) const {
  // A card that has children is pointed at 0.5 * 0.7 = 0.35 of its sprite height along local y
  // from its origin; a height of 200 would give 70. TransformPoint applies the card's own scale
  // and rotation. Other objects use their plain position.
  if (dynamic_cast<CGCardBase*>(obj) && obj->childCount() > 0)
    return obj->transform().TransformPoint({0, CGCardBase::CardSpriteSize.y * 0.5f * 0.7f, 0});
  return obj->transform().position();
}

void CGGameTutorial::PlaceFinger(engine::Vector3 world, bool animate) {
  if (!fingerTrans) return;
  fingerTrans->SetPosition(world);
  fingerTrans->gameObject()->SetActive(true);
  // Taps play the finger's own animation; drags stop it, because FingerLoop does the moving.
  if (engine::Animation* ani = fingerAnimation.get()) {
    if (animate) ani->Play();
    else ani->Stop();
  }
}

void CGGameTutorial::HideFinger() {
  if (engine::Animation* ani = fingerAnimation.get()) ani->Stop();
  if (fingerTrans) fingerTrans->gameObject()->SetActive(false);
}

void CGGameTutorial::SetTouchBlock(bool on) {
  // Blocking switches the collider flag alone, which is also what IsTouchBlock reads; the widget
  // itself is not hidden.
  if (touchCollider) touchCollider->hasCollider = on;
}

// Clears all three together, since a row sets them as a set; leaving one behind would keep
// refusing input after the row.
void CGGameTutorial::ClearFilters() {
  CGGameControl* game = gameControl.get();
  if (!game) return;
  game->onPressForce = nullptr;
  game->onDragForce = nullptr;
  game->onClickForce = nullptr;
}

CARDSTEAD_REGISTER(engine::Register<CGGameTutorial>("CGGameTutorial"));

}  // namespace cardstead
