/*
 * Keeps the open popups in a static stack and takes a popup from opening to answer. Push
 * instantiates it, wraps it in a frame, gives it a depth level and lists it; Start then plays the
 * opening tween. An answer is stored in popupParam and starts the closing tween, whose end calls
 * onPopupMessage; the popup stays listed until Pop. Callbacks given to tweens and buttons hold a
 * Ref and test it, since the popup may be gone when they run. The blur comes with the first popup
 * and goes with the last.
 */
#include "ui/ui_popup_base.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "foundation/resource_helper.h"
#include "engine/ui/ui_tweens.h"
#include "ui/popup_blur_source.h"
#include "ui/ui_button_event.h"

namespace cardstead {

using engine::GameObject;
using engine::Ref;
using engine::UIPanel;
using engine::Vector3;

namespace {

// Applies only to a root created here; frames copy the layer of the root they hang under.
constexpr int kUILayer = 5;
constexpr float kBlurSize = 4;
constexpr int kBlurIterations = 2;

Ref<engine::UIRoot>& CachedRoot() {
  static Ref<engine::UIRoot> root;
  return root;
}
std::shared_ptr<const engine::Template>& FrameTemplate() {
  static std::shared_ptr<const engine::Template> frame;
  return frame;
}
// -1 means not asked yet; GetPadPosition stores 0 or 1 here once.
int& IsTablet() {
  static int isTablet = -1;
  return isTablet;
}
Ref<PopupBlurSource>& BlurSource() {
  static Ref<PopupBlurSource> source;
  return source;
}
engine::Tween& BlurTween() {
  static engine::Tween tween;
  return tween;
}

// Clears whatever placement the template was saved with, so the object sits exactly on its parent.
void ResetLocal(engine::Transform& t) {
  t.SetLocalPosition(Vector3::zero());
  t.SetLocalEulerAngles(Vector3::zero());
  t.SetLocalScale(Vector3::one());
}

// For the motions that take their shape from the frame's UIPopupBaseCurve; the fades and the
// shrink on closing use Linear.
engine::Tween Shaped(engine::Tween t, const engine::AnimationCurve& curve) {
  t.SetEase(curve).SetUpdate(true);
  return t;
}

engine::Tween Linear(engine::Tween t) {
  t.SetEase(engine::Ease::Linear).SetUpdate(true);
  return t;
}

}  // namespace

// --- Stack ---

std::vector<Ref<UIPopupBase>>& UIPopupBase::list() {
  // A call may remove entries, so iterators and indexes taken before it must not be used after it.
  static std::vector<Ref<UIPopupBase>> popups;
  // Only a world torn down under the stack leaves dead entries; a live popup pops itself.
  std::erase_if(popups, [](const Ref<UIPopupBase>& p) { return !p; });
  return popups;
}

// Counts on from the top entry, not from the list size: with levels 1, 2 and 3 open and 2 popped,
// the next level is 4, where the size would give 3 a second time.
int UIPopupBase::NextLevel() {
  auto& popups = list();
  return popups.empty() ? 1 : popups.back()->popDepth + 1;
}

// Searches by name first, then takes the first registered root, and creates one only if both fail.
// The result is cached in a Ref, so the search runs again once that root is destroyed.
void UIPopupBase::InitPopupRoot() {
  if (CachedRoot()) return;
  for (const char* name : {"UIPopupRoot", "UI Root"})
    if (GameObject* go = GameObject::Find(name))
      if (auto* root = go->GetComponent<engine::UIRoot>()) {
        CachedRoot() = root;
        return;
      }
  if (!engine::UIRoot::list().empty()) {
    CachedRoot() = engine::UIRoot::list().front();
    return;
  }
  GameObject* go = GameObject::Create("UI Root");
  go->SetLayer(kUILayer);
  CachedRoot() = go->AddComponent<engine::UIRoot>();
}

engine::UIRoot* UIPopupBase::cacheUIRoot() {
  InitPopupRoot();
  return CachedRoot().get();
}

GameObject* UIPopupBase::InstantiatePopup(const std::string& prefabName) {
  auto source = ResourceHelper::LoadAssetPrefab("UIPopup/" + prefabName);
  if (!source) return nullptr;
  GameObject* go = engine::Instantiate(*source, nullptr);
  if (!go) return nullptr;
  // Push and ChangePopup use this name as the popup's tag, so it has to be the template's own
  // name.
  go->SetName(source->name);
  ResetLocal(go->transform());
  return go;
}

UIPopupBase* UIPopupBase::Push(const std::string& prefabName) {
  GameObject* go = InstantiatePopup(prefabName);
  return go ? Push(go) : nullptr;
}

UIPopupBase* UIPopupBase::Push(UIPopupPrefab type) {
  UIPopupBase* popup = Push(std::string("ui_popup_common"));
  // The buttons are set after stacking, so OnPopupInit has already run by then.
  if (popup) popup->SetButtonType(type);
  return popup;
}

UIPopupBase* UIPopupBase::Push(GameObject* obj) {
  if (!obj) return nullptr;
  InitPopupRoot();
  GameObject* rootGo = CachedRoot() ? CachedRoot()->gameObject() : nullptr;
  // A failed load leaves the pointer null, so the next Push tries again.
  if (!FrameTemplate()) FrameTemplate() = ResourceHelper::LoadAssetPrefab("UIPopup/ui_popup_base");
  GameObject* frame = FrameTemplate() ? engine::Instantiate(*FrameTemplate(), rootGo) : nullptr;
  if (!frame) {
    // Without the shared frame a bare panel still gives the popup its level.
    frame = GameObject::Create("ui_popup_base", rootGo);
    frame->AddComponent<UIPanel>();
  }
  if (rootGo) frame->SetLayer(rootGo->layer());
  ResetLocal(frame->transform());

  UIPopupBase* popup = obj->GetComponent<UIPopupBase>();
  if (!popup) popup = obj->AddComponent<UIPopupBase>();
  popup->SetPopupTag(obj->name());
  // Binding comes before stacking because Stack ends in OnPopupInit, which may already use the
  // background, the blocker or the curves.
  popup->BindFrame(frame);
  popup->Stack(frame);
  return popup;
}

void UIPopupBase::BindFrame(GameObject* frame) {
  // Replaces the popup's own object, set in Awake, so that Pop destroys the whole frame with the
  // popup inside it.
  popupRoot = frame;
  popupBaseBG = nullptr;
  popupTouchBlcok = nullptr;
  if (auto* bg = frame->transform().Find("ui_base_bg")) popupBaseBG = bg->gameObject()->GetComponent<engine::UISprite>();
  if (auto* block = frame->transform().Find("ui_touch_block")) {
    popupTouchBlcok = block->gameObject()->GetComponent<engine::UIWidget>();
    Ref<UIPopupBase> self(this);
    UIButtonEvent::Get(block->gameObject())->onClick = [self] {
      if (UIPopupBase* p = self.get()) p->OnClickBackgroundPopup();
    };
  }
  popupBaseCurve = frame->GetComponent<UIPopupBaseCurve>();
}

// Lifts the panels by the level's base and puts the frame just below the lowest of them. At level
// 2, panels at 0 and 5 become 2000 and 2005 and the frame gets 1999. The base is added to the
// current depth, so a second run on the same popup would lift it twice.
void UIPopupBase::ApplyLevelDepths(UIPanel* framePanel) {
  const int base = popupDepthBase();
  int frameDepth = base;
  for (UIPanel* panel : gameObject()->GetComponentsInChildren<UIPanel>(true)) {
    panel->depth += base;
    panel->sortingOrder = panel->depth;
    if (frameDepth >= panel->depth) frameDepth = panel->depth - 1;
  }
  if (framePanel) {
    framePanel->depth = frameDepth;
    framePanel->sortingOrder = frameDepth;
  }
}

void UIPopupBase::Stack(GameObject* frame) {
  // The level has to be read before the popup is listed, or NextLevel would count from this popup
  // itself.
  popDepth = NextLevel();
  ApplyLevelDepths(frame->GetComponent<UIPanel>());
  list().emplace_back(this);
  transform().SetParent(&frame->transform(), false);
  gameObject()->SetLayer(frame->layer());
  UIPanel::ParentChanged(frame);
  OnPopupInit();
}

// Ignores null and popups that are not stacked. No closing tween or callback runs from here.
void UIPopupBase::Pop(UIPopupBase* popBase) {
  if (!popBase) return;
  auto& popups = list();
  auto it = std::find(popups.begin(), popups.end(), popBase);
  if (it == popups.end()) return;
  // Unlisted before the frame is destroyed, so the Pop in OnDestroy finds nothing and returns.
  popups.erase(it);
  if (GameObject* frame = popBase->popupRoot.get()) {
    // Hides the frame at once, whenever the destruction itself takes effect.
    frame->SetActive(false);
    engine::Destroy(frame);
  }
}

void UIPopupBase::Pop() {
  if (UIPopupBase* top = CurrentPopup()) Pop(top);
}

void UIPopupBase::Clear() {
  // Works on a copy with the shared list already empty, so a Pop from OnDestroy cannot change the
  // vector being walked.
  auto popups = list();
  list().clear();
  for (auto& p : popups)
    if (GameObject* frame = p->popupRoot.get()) engine::Destroy(frame);
}

UIPopupBase* UIPopupBase::CurrentPopup() {
  auto& popups = list();
  return popups.empty() ? nullptr : popups.back().get();
}

// Index 0 is the bottom of the stack; an index out of range gives null.
UIPopupBase* UIPopupBase::CurrentPopupIndex(int index) {
  auto& popups = list();
  if (index < 0 || index >= static_cast<int>(popups.size())) return nullptr;
  return popups[index].get();
}

// Searches from the bottom, so with equal tags the lowest popup is returned.
UIPopupBase* UIPopupBase::GetPopupTagName(const std::string& tagName) {
  for (auto& p : list())
    if (p->popupTagName == tagName) return p.get();
  return nullptr;
}

// Changes only the list order, which CurrentPopup and the Pop without arguments go by; popDepth
// and the panel depths stay as they are.
void UIPopupBase::PopupToTop(UIPopupBase* popBase) {
  auto& popups = list();
  auto it = std::find(popups.begin(), popups.end(), popBase);
  if (it == popups.end()) return;
  Ref<UIPopupBase> moved = *it;
  popups.erase(it);
  popups.push_back(moved);
}

int UIPopupBase::PopupCount() { return static_cast<int>(list().size()); }

// --- Blur ---

void UIPopupBase::PopupBlurEnable(bool is_enable, float duration) {
  // While the flag is off, requests to switch the blur off are ignored as well.
  if (!UsedPopupBlur) return;
  if (!BlurSource()) {
    BlurSource() = engine::FindObjectOfType<PopupBlurSource>(true);
    if (!BlurSource()) return;
    // The call that first finds the source switches it without a fade.
    duration = 0;
  }
  // A fade-out still running would otherwise reach its end and switch off a blur that has just
  // been enabled.
  BlurTween().Kill();
  Ref<PopupBlurSource> blur = BlurSource();
  if (duration <= 0) {
    blur->SetEnabled(is_enable);
    blur->preview = is_enable;
    if (is_enable) blur->blurSize = kBlurSize;
    return;
  }
  auto getter = [blur] { return blur ? blur->blurSize : 0.0f; };
  auto setter = [blur](float v) {
    if (blur) blur->blurSize = v;
  };
  if (is_enable) {
    blur->SetEnabled(true);
    blur->preview = true;
    blur->iterations = kBlurIterations;
    BlurTween() = Linear(engine::Tweens::To(getter, setter, kBlurSize, duration));
  } else {
    BlurTween() = Linear(engine::Tweens::To(getter, setter, 0.0f, duration));
    // The source is disabled only at the end, since the shrinking blur has to stay visible during
    // the fade.
    BlurTween().OnComplete([blur] {
      if (!blur) return;
      blur->SetEnabled(false);
      blur->preview = false;
    });
  }
}

// --- Lifecycle ---

void UIPopupBase::Awake() {
  // Until BindFrame sets a frame the popup is its own root, so PopupEnable also works for one that
  // was never pushed.
  popupRoot = gameObject();
  isCanTouch = true;
  OnAwake();
}

void UIPopupBase::Start() {
  // Runs before the opening, so a derived popup can still choose popupTween here.
  OnStart();
  PopupOpen();
}

void UIPopupBase::OnDestroy() {
  OnDestoryPopup();
  // Covers a popup destroyed by other means than Pop or Clear: it leaves the list and takes its
  // frame with it.
  Pop(this);
}

// --- Properties ---

bool UIPopupBase::PopupEnable() const { return popupRoot && popupRoot->activeSelf(); }
void UIPopupBase::SetPopupEnable(bool enable) {
  if (popupRoot) popupRoot->SetActive(enable);
}
float UIPopupBase::BGAlpha() const { return popupBaseBG ? popupBaseBG->alpha() : 0.15f; }
void UIPopupBase::SetBGAlpha(float a) {
  if (popupBaseBG) popupBaseBG->SetAlpha(a);
}
engine::Color UIPopupBase::BGColor() const { return popupBaseBG ? popupBaseBG->color : engine::Color::white(); }
void UIPopupBase::SetBGColor(engine::Color c) {
  if (popupBaseBG) popupBaseBG->color = c;
}
bool UIPopupBase::EnableBG() const { return popupBaseBG && popupBaseBG->enabled(); }
void UIPopupBase::SetEnableBG(bool v) {
  if (popupBaseBG) popupBaseBG->SetEnabled(v);
}
bool UIPopupBase::EnableText() const { return popupText && popupText->enabled(); }
void UIPopupBase::SetEnableText(bool v) {
  if (popupText) popupText->SetEnabled(v);
}
std::optional<std::string> UIPopupBase::PopupText() const {
  // Tells a popup without a text label from one whose text is empty.
  if (!popupText) return std::nullopt;
  return popupText->text();
}
void UIPopupBase::SetPopupText(const std::string& text) {
  if (popupText) popupText->SetText(text);
}
std::optional<std::string> UIPopupBase::PopupTitle() const {
  if (!popupTitle) return std::nullopt;
  return popupTitle->text();
}
void UIPopupBase::SetPopupTitle(const std::string& text) {
  if (popupTitle) popupTitle->SetText(text);
}
engine::UILabel::Alignment UIPopupBase::PopupTextAlign() const {
  return popupText ? popupText->alignment : engine::UILabel::Alignment::Center;
}
void UIPopupBase::SetPopupTextAlign(engine::UILabel::Alignment a) {
  if (popupText) popupText->alignment = a;
}

// --- Animations ---

UIPanel* UIPopupBase::OwnPanel() const { return gameObject()->GetComponent<UIPanel>(); }

// Without a curve component on the frame, for example on the bare fallback frame, the default
// curve is used.
engine::AnimationCurve UIPopupBase::CurveAt(int index) const {
  return popupBaseCurve ? popupBaseCurve->Curve(index) : engine::UITweener::defaultCurve();
}

void UIPopupBase::FadeBackgroundIn(float duration) {
  engine::UISprite* bg = popupBaseBG.get();
  if (!bg || bg->alpha() <= 0) return;
  // The current alpha is the goal of the fade, so it must be read before it is set to 0. A
  // background already at 0 is left alone, as there would be nothing to fade to.
  const float target = bg->alpha();
  bg->SetAlpha(0);
  Linear(engine::Tweens::DOFade(*bg, target, duration));
}

void UIPopupBase::PopupOpen() {
  // Lets a popup that was closed be answered again after it is reopened.
  answered_ = false;
  if (auto* sound = SoundManager::Instance()) sound->PlayOneShot(openEffectClip, AUDIO_MIXER_CHILD::Effect, 1.0f);
  Ref<UIPopupBase> self(this);
  // The hook is virtual, and an override has to call the function it is given, or OnOpenComplete
  // never runs and the touch blocker is not lowered.
  OnPopupTweenOpen([self] {
    if (!self) return;
    self->OnOpenComplete();
    // Tested again because OnOpenComplete may have destroyed the popup.
    if (self) self->SetTouchBlockLowDepth();
  });
}

void UIPopupBase::OnPopupTweenOpen(std::function<void()> onFinish) {
  if (popupTween == UIPopupTween::None) {
    // Only a popup that is alone on the stack switches the blur; those opened above it find it
    // already set.
    if (PopupCount() == 1) PopupBlurEnable(true, 0);
    onFinish();
    return;
  }
  // Holds back answers and touches until the main motion has finished.
  isPopupTween = true;
  // Turns pixels into UI units: at 0.5, a screen 2000 pixels wide spans 1000 units, and a side
  // slide starts 1000 units out.
  const float A = GetPixelSizeAdjustment();
  const engine::Vector2 screen = engine::UIRoot::screenSize();
  const float W = screen.x, H = screen.y;
  engine::Transform& t = transform();
  // Leftover tweens are stopped so they cannot work against the new ones. The panel is cleared
  // separately because its fade is started on the panel, not on the object.
  engine::Tweens::Kill(gameObject());
  UIPanel* panel = OwnPanel();
  if (panel) engine::Tweens::Kill(panel);

  // Popups are drawn for the design width: on a narrower screen they shrink as the table does.
  const float fit = engine::UIRoot::DesignWidthFit(W * A);
  t.SetLocalScale(Vector3::one() * fit);
  Vector3 endPosition = Vector3::zero();
  bool scales = false;
  float time = 0.3f;
  int curve = 1;
  switch (popupTween) {
    case UIPopupTween::Tween:
    case UIPopupTween::TweenAlpha: {
      const bool tween = popupTween == UIPopupTween::Tween;
      if (useBlackTween) FadeBackgroundIn(tween ? 0.2f : 0.1f);
      // A false flag skips the background fade for one opening and is then set back to true.
      // ChangePopup relies on this to keep the dimmed background it hands over from starting again
      // at 0.
      if (!useBlackTween || !popupBaseBG || popupBaseBG->alpha() <= 0) useBlackTween = true;
      if (panel) {
        panel->alpha = 0;
        Linear(engine::Tweens::DOFade(*panel, 1, tween ? 0.1f : 0.2f));
      }
      // Grows from 80 percent of the fitted size: with a fit of 0.9, from 0.72 to 0.9.
      t.SetLocalScale(Vector3::one() * (0.8f * fit));
      scales = true;
      break;
    }
    // Left is the direction of travel: the popup starts a screen width to the right and stops at
    // the pad offset, which is 0 on a phone. SlideInRight mirrors this.
    case UIPopupTween::SlideInLeft:
      FadeBackgroundIn(0.2f);
      t.SetLocalPosition({A * W, 0, 0});
      endPosition = {GetPadPosition(), 0, 0};
      curve = 0;
      break;
    case UIPopupTween::SlideInRight:
      FadeBackgroundIn(0.2f);
      t.SetLocalPosition({-A * W, 0, 0});
      endPosition = {-GetPadPosition(), 0, 0};
      curve = 0;
      break;
    case UIPopupTween::SlideInBottom:
      FadeBackgroundIn(0.2f);
      if (panel) Linear(engine::Tweens::DOFade(*panel, 1, 0.2f));
      t.SetLocalPosition({0, -A * H, 0});
      time = 0.35f;
      curve = 4;
      break;
    case UIPopupTween::None:
      break;
  }

  Ref<UIPopupBase> self(this);
  // Sets the exact end value, since a tuned curve need not finish at 1. The tween flag is cleared
  // before onFinish, so code called from there can already answer the popup.
  auto finished = [self, scales, fit, endPosition, onFinish] {
    if (!self) return;
    self->isPopupTween = false;
    if (scales) self->transform().SetLocalScale(Vector3::one() * fit);
    else self->transform().SetLocalPosition(endPosition);
    onFinish();
  };
  // Each opening has one main motion, a scale or a move, and it alone carries the finish; the
  // fades may end earlier.
  engine::Tween motion = scales ? engine::Tweens::DOScale(t, fit, time) : engine::Tweens::DOLocalMove(t, endPosition, time);
  Shaped(motion, CurveAt(curve)).OnComplete(finished);

  if (PopupCount() == 1) PopupBlurEnable(true, 0.6f);
}

// Leaves the stack alone: the popup and its frame stay until Pop is called, normally from
// onPopupMessage. The flag is set before the tween, so further answers are refused even after the
// tween ends.
void UIPopupBase::PopupClose() {
  answered_ = true;
  Ref<UIPopupBase> self(this);
  OnPopupTweenClose([self] {
    if (!self) return;
    self->OnCloseComplete();
    if (self && self->onPopupMessage) {
      // A copy keeps the function alive if the callback destroys the popup or assigns a new
      // onPopupMessage.
      PopupMessage callback = self->onPopupMessage;
      callback(self.get());
    }
  });
}

void UIPopupBase::OnPopupTweenClose(std::function<void()> onFinish) {
  if (popupTween == UIPopupTween::None) {
    if (PopupCount() == 1) PopupBlurEnable(false, 0);
    onFinish();
    return;
  }
  isPopupTween = true;
  const float A = GetPixelSizeAdjustment();
  const engine::Vector2 screen = engine::UIRoot::screenSize();
  engine::Transform& t = transform();
  engine::Tweens::Kill(gameObject());
  UIPanel* panel = OwnPanel();
  if (panel) engine::Tweens::Kill(panel);

  Ref<UIPopupBase> self(this);
  auto finished = [self, onFinish] {
    if (!self) return;
    self->isPopupTween = false;
    onFinish();
  };
  float time = 0.1f;
  switch (popupTween) {
    case UIPopupTween::Tween:
    case UIPopupTween::TweenAlpha:
      {
        const float fit = engine::UIRoot::DesignWidthFit(screen.x * A);
        t.SetLocalScale(Vector3::one() * fit);
        // The panel fades to CloseAlpha, not to 0, so it can still be faintly visible until it is
        // popped.
        if (panel) Linear(engine::Tweens::DOFade(*panel, CloseAlpha, time));
        Linear(engine::Tweens::DOScale(t, 0.8f * fit, time)).OnComplete(finished);
      }
      break;
    case UIPopupTween::SlideInLeft:
    case UIPopupTween::SlideInRight: {
      time = 0.15f;
      // Leaves on the side opposite to where it came in: on a screen 1000 units wide, SlideInLeft
      // enters from 1000 and exits to -1000.
      const float x = popupTween == UIPopupTween::SlideInLeft ? -A * screen.x : A * screen.x;
      Shaped(engine::Tweens::DOLocalMove(t, {x, 0, 0}, time), CurveAt(2)).OnComplete(finished);
      break;
    }
    case UIPopupTween::SlideInBottom:
      time = 0.2f;
      Shaped(engine::Tweens::DOLocalMove(t, {0, -A * screen.y, 0}, time), CurveAt(5)).OnComplete(finished);
      break;
    case UIPopupTween::None:
      break;
  }
  if (popupBaseBG && popupBaseBG->alpha() > 0) Linear(engine::Tweens::DOFade(*popupBaseBG, 0, time));
  // The closing popup is still listed here, so a count of 1 means it is the last one.
  if (PopupCount() == 1) PopupBlurEnable(false, time);
}

// Sends the message without closing: no tween, no check for an earlier answer, and popupParam as
// it stands.
void UIPopupBase::OnExecuteMessage() {
  if (PopupMessage callback = onPopupMessage) callback(this);
}

// --- Answers ---

void UIPopupBase::OnPopupOk() {
  // Refused during a tween or after an earlier answer, so a double tap gives one callback.
  if (!Answerable()) return;
  // Only msg is written; param and obj keep what the popup stored in them before.
  popupParam.msg = UIPopupMsg::Ok;
  PopupClose();
}

void UIPopupBase::OnPopupCancel() {
  if (!Answerable()) return;
  popupParam.msg = UIPopupMsg::Cancel;
  PopupClose();
}

void UIPopupBase::OnPopupCustom() {
  if (!Answerable()) return;
  popupParam.msg = UIPopupMsg::Custom;
  PopupClose();
}

void UIPopupBase::OnMessageParam(UIPopupMsg msg, int32_t param, std::any obj) {
  if (!Answerable()) return;
  popupParam.msg = msg;
  popupParam.param = param;
  popupParam.obj = std::move(obj);
  PopupClose();
}

bool UIPopupBase::OnKeyBack() {
  if (!isKeyBackUsed) return false;
  OnPopupCancel();
  // Also true when the cancel was refused, for instance in the middle of a tween.
  return isKeyBackUsed;
}

void UIPopupBase::OnClickBackgroundPopup() {
  // Called through a copy, so the handler may replace itself.
  if (auto f = onClickBackground_) f();
}

// --- Swap, depth, pad ---

UIPopupBase* UIPopupBase::ChangePopup(const std::string& prefabName) {
  auto& popups = list();
  if (std::find(popups.begin(), popups.end(), this) == popups.end()) {
    // Not in a frame yet: nothing to swap into, so the new popup is pushed on its own.
    return Push(prefabName);
  }
  // Loaded before anything is taken down, so a missing template leaves this popup open. The
  // callback is not carried over: the caller sets onPopupMessage on the popup returned.
  GameObject* obj = InstantiatePopup(prefabName);
  if (!obj) return nullptr;
  UIPopupBase* next = obj->GetComponent<UIPopupBase>();
  if (!next) next = obj->AddComponent<UIPopupBase>();
  next->SetPopupTag(obj->name());
  GameObject* frame = popupRoot.get();
  next->popupRoot = popupRoot;
  next->popupBaseBG = popupBaseBG;
  next->popupTouchBlcok = popupTouchBlcok;
  next->popupBaseCurve = popupBaseCurve;
  if (engine::UIWidget* block = popupTouchBlcok.get()) {
    // The blocker's click still points to the old popup and has to be bound to the new one.
    Ref<UIPopupBase> nextRef(next);
    UIButtonEvent::Get(block->gameObject())->onClick = [nextRef] {
      if (UIPopupBase* p = nextRef.get()) p->OnClickBackgroundPopup();
    };
    // Stays raised until the new popup has opened, when SetTouchBlockLowDepth puts it at -1000.
    block->depth = 1000;
  }
  next->useBlackTween = false;

  // Must come before Destroy: a popup still listed would pop itself in OnDestroy and take the
  // shared frame along. It also frees the level, so swapping the top one of levels 1, 2 and 3
  // gives 3 again.
  popups.erase(std::find(popups.begin(), popups.end(), this));
  engine::Tweens::Kill(gameObject());
  engine::Destroy(gameObject());

  next->Stack(frame);
  return next;
}

void UIPopupBase::AddPopupBaseDepth(int add_depth) {
  // Without a frame, popupRoot is the popup's own object, whose panel the loop below already
  // shifts; the test avoids shifting it twice.
  if (GameObject* frame = popupRoot.get(); frame && frame != gameObject())
    if (auto* panel = frame->GetComponent<UIPanel>()) {
      panel->depth += add_depth;
      panel->sortingOrder = panel->depth;
    }
  for (UIPanel* panel : gameObject()->GetComponentsInChildren<UIPanel>(true)) {
    panel->depth += add_depth;
    panel->sortingOrder = panel->depth;
  }
}

void UIPopupBase::SetTouchBlockLowDepth() {
  if (popupTouchBlcok) popupTouchBlcok->depth = -1000;
}

float UIPopupBase::PadPositionFor(float w, float h) {
  if (w <= 0) return 0;
  const float r = h / w;
  // The row is chosen by the height to width ratio cut to one decimal, and ratios below 1.2 or
  // from 1.6 up give 0. For 1536 x 2048 the ratio is 1.333 and k is 13, so the result is 130 -
  // 0.0333 * 294.25, about 120.2.
  const int k = static_cast<int>(r * 10);
  struct Row {
    float b, s;
  };
  constexpr Row rows[] = {{173, 435.8924f}, {130, 294.2529f}, {106, 450}, {67, 275.02328f}};
  if (k < 12 || k > 15) return 0;
  const Row& row = rows[k - 12];
  return row.b - (r - 0.1f * static_cast<float>(k)) * row.s;
}

float UIPopupBase::GetPadPosition() const {
  int& tablet = IsTablet();
  // The answer is kept for the rest of the run, so isDeviceTablet has to be set before the first
  // side slide opens; if it is unset then, the device counts as a phone from there on.
  if (tablet < 0) tablet = (isDeviceTablet && isDeviceTablet()) ? 1 : 0;
  if (tablet == 0) return 0;
  const engine::Vector2 screen = engine::UIRoot::screenSize();
  return PadPositionFor(screen.x, screen.y);
}

// Prefers the cached root, then the first registered one; with no root at all it is worked out
// from the screen height.
float UIPopupBase::GetPixelSizeAdjustment() const {
  engine::UIRoot* root = CachedRoot().get();
  if (!root && !engine::UIRoot::list().empty()) root = engine::UIRoot::list().front();
  if (root) return root->pixelSizeAdjustment();
  return engine::UIRoot::GetPixelSizeAdjustment(static_cast<int>(engine::UIRoot::screenSize().y));
}

void UIPopupBase::PlaySoundBtnClick() {
  if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

// The frame's parts are not registered, because BindFrame or ChangePopup fills them in at run
// time.
CARDSTEAD_REGISTER(engine::Register<UIPopupBase>("UIPopupBase")
                       .Field("useBlackTween", &UIPopupBase::useBlackTween)
                       .Field("popupTitle", &UIPopupBase::popupTitle)
                       .Field("popupText", &UIPopupBase::popupText)
                       .Field("popupTween", &UIPopupBase::popupTween)
                       .Field("CloseAlpha", &UIPopupBase::CloseAlpha)
                       .Field("isKeyBackUsed", &UIPopupBase::isKeyBackUsed)
                       .Field("openEffectClip", &UIPopupBase::openEffectClip)
                       .Method("OnPopupOk", &UIPopupBase::OnPopupOk)
                       .Method("OnPopupCancel", &UIPopupBase::OnPopupCancel)
                       .Method("OnPopupCustom", &UIPopupBase::OnPopupCustom)
                       .Method("PlaySoundBtnClick", &UIPopupBase::PlaySoundBtnClick));

}  // namespace cardstead
