// The eight counters, their count-up, and the item bar's lift and return.
#include <algorithm>
#include <string>
#include <unordered_map>

#include "app/app_manager.h"
#include "engine/core/time.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_widget.h"
#include "lobby/ui_manager.h"
#include "ui/ui_number_format.h"

namespace cardstead {
namespace {
// What each counter label was last given: a count-up frame that lands on the number already
// shown formats nothing. The label's own text is compared too, so text written past the
// counter (CustomChangeCoin) is never mistaken for the formatted number.
struct Written {
  int32_t value = 0;
  // An empty text marks an entry that was never written. That is how WriteCounter tells a fresh
  // entry, whose value is also 0, from a label that already shows 0.
  std::string text, culture;
};
std::unordered_map<const engine::UILabel*, Written>& WrittenTexts() {
  static std::unordered_map<const engine::UILabel*, Written> written;
  return written;
}
}  // namespace

void UIManager::SetCounter(Counter c, int32_t finalValue, bool countUp) {
  CounterState& s = State(c);
  // The running count is stopped before either path, or its next frame would write over the new
  // number with a step towards the old target.
  s.proc.Stop();
  s.proc = {};
  if (countUp && gameObject()->activeInHierarchy()) {
    s.proc = StartRoutine(CountUp(c, finalValue));
    return;
  }
  // An inactive object runs no count-up, so the final number is written at once.
  WriteCounter(c, finalValue);
}

void UIManager::WriteCounter(Counter c, int32_t value) {
  CounterState& s = State(c);
  if (!s.shown) return;  // before OnInit
  // Stored before the label is looked at, so a counter without a label still holds the right
  // number and the next CountUp starts from it.
  this->*s.shown = value;
  engine::UILabel* label = (this->*s.label).get();
  if (!label) return;
  const std::string& culture = AppManager::CurrentCulture();
  Written& w = WrittenTexts()[label];
  // The culture is part of the test because the same number may need other separators after a
  // language change.
  if (w.value == value && w.culture == culture && !w.text.empty() && label->text() == w.text) return;
  w = {value, FormatN0(value, culture), culture};
  label->SetText(w.text);
}

// Counts from the number now shown, so a count that was cut short goes on from where it stopped. t
// gains 5 a second, which makes the run about 0.2 seconds long: from 100 to 200, t at 0.5 writes
// 150.
engine::Routine UIManager::CountUp(Counter c, int32_t finalValue) {
  const int32_t start = this->*State(c).shown;
  float t = 0;
  while (t < 1) {
    const float share = std::clamp(t, 0.f, 1.f);
    WriteCounter(c, static_cast<int32_t>(static_cast<float>(start) + static_cast<float>(finalValue - start) * share));
    t += engine::Time::deltaTime() * 5;
    co_await engine::NextFrame();
  }
  // The loop ends before a share of 1 is written, so the target is set here. It is also written as
  // an integer, since float steps cannot hold every whole number above 16,777,216.
  WriteCounter(c, finalValue);
  State(c).proc = {};
}

void UIManager::RefreshItemCount() {
  AppManager* app = AppManager::Instance();
  // A null shown pointer on the first counter means the counters are not bound to their fields
  // yet.
  if (!app || counters_[0].shown == nullptr) return;
  const UserItemData& item = app->UserItem();
  // These numbers are written without a count-up. The challenge points are not among them;
  // SetPreChallengePoint writes those.
  WriteCounter(Counter::Coin, item.coins);
  WriteCounter(Counter::Star, item.star);
  WriteCounter(Counter::EventCoin, app->UserSeasonEvent().eventMoney);
  WriteCounter(Counter::Moon, item.moon);
  WriteCounter(Counter::Magic, item.magic);
  WriteCounter(Counter::Undo, item.undo);
  WriteCounter(Counter::Hint, item.hint);
}

void UIManager::CustomChangeCoin(int finalCoin) {
  // Only the label changes, not the stored number, so the next count-up still starts from the
  // value held before.
  if (_coinLabel) _coinLabel->SetText(FormatN0(finalCoin));
}

void UIManager::SetPreChallengePoint() {
  AppManager* app = AppManager::Instance();
  if (app && counters_[0].shown) WriteCounter(Counter::Cp, app->UserChallenge().challengePoint);
}

void UIManager::PlayIconAni(const engine::Ref<engine::Animation>& ani) {
  if (ani) ani->Play();
}

void UIManager::PlayEffectCounter(ITEM_TYPE type) {
  switch (type) {
    case ITEM_TYPE::COIN: PlayEffectCoin(); break;
    case ITEM_TYPE::STAR: PlayEffectStar(); break;
    case ITEM_TYPE::EVENTCOIN: PlayEffectEventCoin(); break;
    case ITEM_TYPE::MAGIC: PlayEffectMagic(); break;
    case ITEM_TYPE::UNDO: PlayEffectUndo(); break;
    case ITEM_TYPE::HINT: PlayEffectHint(); break;
    case ITEM_TYPE::MOON: PlayEffectMoon(); break;
    default: break;
  }
}

void UIManager::TopBtnParentChange(engine::Transform* parent, bool /*withEventCoin*/) {
  if (!_moneyWidget) return;
  // The parent only answers yes or no: any transform lifts the bar to TopInfoPanel, and null takes
  // it home to _topObj.
  engine::GameObject* target = parent ? TopInfoPanel.get() : _topObj.get();
  if (!target) return;
  if (parent) {
    // A lift during the fade home keeps the bar where the reward needs it.
    _moneyObjOffProc.Stop();
    _moneyObjOffProc = {};
    if (auto* w = _moneyWidget->GetComponent<engine::UIWidget>()) w->SetAlpha(1);
  }
  _moneyWidget->transform().SetParent(&target->transform(), true);
  _moneyWidget->SetLayer(target->layer());
}

void UIManager::ItemObjParentChange(engine::Transform* parent) {
  if (!_itemObj) return;
  // Unlike in TopBtnParentChange, the given transform itself becomes the parent. Null means home
  // to _topObj, and when that is missing too nothing moves.
  engine::Transform* to = parent ? parent : (_topObj ? &_topObj->transform() : nullptr);
  if (to) _itemObj->transform().SetParent(to, true);
}

// Showing takes effect at once and ignores lerp and delay. Hiding either snaps or, with lerp on an
// active object, waits out the delay and then fades. A parent is used only when showing.
void UIManager::SwitchItemObj(bool value, bool lerp, float delay, bool /*isTopUI*/, engine::Transform* parent) {
  if (!_itemObj) return;
  auto* widget = _itemObj->GetComponent<engine::UIWidget>();
  auto setAlpha = [widget](float a) {
    if (widget) widget->SetAlpha(a);
  };
  // A fade cut off midway leaves the bar half transparent, so full alpha is put back before the
  // new request is handled.
  if (itemObjOffProc_.running()) {
    itemObjOffProc_.Stop();
    setAlpha(1);
  }
  itemObjOffProc_ = {};
  if (value) {
    if (parent) ItemObjParentChange(parent);
    setAlpha(1);
    return;
  }
  if (!lerp || !gameObject()->activeInHierarchy()) {
    ItemObjParentChange(nullptr);
    setAlpha(0);
    return;
  }
  // All the routine needs is passed as arguments, which the coroutine frame keeps; captures would
  // not outlive this statement.
  itemObjOffProc_ = StartRoutine([](UIManager* self, float wait, engine::UIWidget* w) -> engine::Routine {
    for (float waited = 0; waited < wait; waited += engine::Time::deltaTime()) co_await engine::NextFrame();
    // t gains 3 a second, so the fade lasts about a third of a second.
    for (float t = 0; t < 1; t += engine::Time::deltaTime() * 3) {
      if (w) w->SetAlpha(1 - std::clamp(t, 0.f, 1.f));
      co_await engine::NextFrame();
    }
    // The bar goes home only after the fade, so it is not seen jumping to its other parent while
    // still visible.
    self->ItemObjParentChange(nullptr);
    if (w) w->SetAlpha(0);
    self->itemObjOffProc_ = {};
  }(this, delay, widget));
}

}  // namespace cardstead
