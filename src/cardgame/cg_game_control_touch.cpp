/*
 * Turns the state of touch 0 into press, drag and click calls on table objects, and holds the work
 * on the shared card list: lookup, creation, fading, shuffling and teardown. TouchProcess carries
 * a gesture from call to call in the touch struct, so a release goes to the node picked at the
 * press and not to whatever lies under the finger. The card methods walk cardListAll, whose
 * references can be empty, and they skip those entries.
 */
#include <algorithm>
#include <set>

#include "cardgame/card/cg_card_base.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/data/cg_deal_source.h"
#include "cardgame/cg_popup.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_root.h"

namespace cardstead {

// A null result tells the caller to take its own fallback path. insert().second is true just the
// first time a name is added, so each missing template is logged once, however often it is asked
// for.
UIPopupBase* PushCardPopup(const std::string& name) {
  if (UIPopupBase* popup = UIPopupBase::Push(name)) return popup;
  static std::set<std::string> reported;
  if (reported.insert(name).second) engine::Log::Warning("popup template " + name + " is missing; its default is taken");
  return nullptr;
}

namespace {

constexpr float kScreenLimit = 1000000.0f;

// The table is UI: without a camera of its own the UI root maps the point.
engine::Vector2 WorldPoint(engine::Camera* cam, engine::GameObject* owner, engine::Vector2 screen) {
  // Both axes are limited before any mapping: an x of 2500000 becomes 1000000, while ordinary
  // screen positions pass unchanged.
  screen.x = std::clamp(screen.x, -kScreenLimit, kScreenLimit);
  screen.y = std::clamp(screen.y, -kScreenLimit, kScreenLimit);
  engine::Vector3 w{screen.x, screen.y, 0};
  // The camera has priority. With neither a camera nor a UI root, the limited screen coordinates
  // are returned as they are.
  if (cam) w = cam->ScreenToWorldPoint(w);
  else if (engine::UIRoot* root = engine::UIRoot::Find(owner)) w = root->ScreenToWorld(screen);
  return {w.x, w.y};
}

}  // namespace

// --- touch ---

void CGGameControl::TouchProcess() {
  const engine::Touch* t = engine::Input::FindTouch(0);
  if (!t) return;
  engine::UIEventSystem* events = engine::UIEventSystem::current();
  // World coordinates feed the drag deltas; the drag threshold further down is measured in screen
  // coordinates.
  const engine::Vector2 world = WorldPoint(gameCamera.get(), gameObject(), t->position);

  if (t->phase == engine::TouchPhase::Began) {
    engine::GameObject* hit = events ? events->Raycast(t->position) : nullptr;
    CGGameObject* node = hit ? hit->GetComponent<CGGameObject>() : nullptr;
    if (!node) return;
    // The gesture state is filled in before the handlers run, so they already see the new
    // selection.
    touch.selected = node;
    touch.pressed = true;
    touch.drag = false;
    touch.curPos = touch.startPos = touch.lastPos = world;
    touch.pressTime = engine::Time::unscaledTime();
    touchStartScreen_ = t->position;
    // An onPressForce that returns false swallows the event; with none set, or on true, the
    // default handler runs. Drag and click follow the same pattern.
    if (!onPressForce || onPressForce(node, true)) OnPressObject(node, true);
    return;
  }
  CGGameObject* node = touch.selected.get();
  if (!node) return;
  touch.lastPos = touch.curPos;
  touch.curPos = world;
  if (t->phase == engine::TouchPhase::Moved || t->phase == engine::TouchPhase::Stationary) {
    const float threshold = events ? events->dragThreshold : 10.0f;
    const engine::Vector2 d{t->position.x - touchStartScreen_.x, t->position.y - touchStartScreen_.y};
    // Squared lengths avoid a root. With a threshold of 10, a move of (6, 7) gives 85 < 100 and
    // stays a press, while (6, 8) gives 100 and starts a drag. Once dragging, moving back to the
    // start does not end it.
    if (!touch.drag && d.x * d.x + d.y * d.y < threshold * threshold) return;
    touch.drag = true;
    // lastPos also advances below the threshold, so the first drag delta covers the latest step
    // and not the whole way from the press.
    const engine::Vector2 delta{touch.curPos.x - touch.lastPos.x, touch.curPos.y - touch.lastPos.y};
    if (!onDragForce || onDragForce(node, delta)) OnDragObject(node, delta);
    return;
  }
  // Ended or cancelled: the release goes to the pressed node wherever the finger is.
  touch.pressed = false;
  if (!onPressForce || onPressForce(node, false)) OnPressObject(node, false);
  // A gesture that became a drag gives no click. The selection is cleared last, after the handlers
  // have run.
  if (!touch.drag && (!onClickForce || onClickForce(node))) OnClickObject(node);
  touch.selected = nullptr;
}

// --- tutorial lookup ---

CGGameObject* CGGameControl::FindGameObject(const std::string& key, int value) {
  auto suitOf = [](const std::string& s, CGCARD_SHAPE& shape) {
    if (s == "S") shape = CGCARD_SHAPE::SPADE;
    else if (s == "H") shape = CGCARD_SHAPE::HEART;
    else if (s == "D") shape = CGCARD_SHAPE::DIAMOND;
    else if (s == "C") shape = CGCARD_SHAPE::CLOVER;
    else if (s == "A") shape = CGCARD_SHAPE::MAX;
    else return false;
    return true;
  };
  CGCARD_SHAPE shape;
  // A lone suit letter names a card directly. "A" is kept out of this path and then fails the
  // two-part test below.
  if (key.size() == 1 && key != "A" && suitOf(key, shape)) return FindCard(shape, value);
  std::vector<std::string> parts{""};
  for (char c : key) {
    if (c == ':' || c == '.') parts.emplace_back();
    else parts.back() += c;
  }
  if (parts.size() != 2 || parts[0].size() != 2) return nullptr;
  const char digit = parts[0][1];
  if (digit < '0' || digit > '9') return nullptr;
  if (!suitOf(parts[1], shape)) return nullptr;
  // For "S3:H" with value 5, this call looks up key "S" with value 3; the tail of the object it
  // finds is then asked for heart 5.
  CGGameObject* pile = FindGameObject(std::string(1, parts[0][0]), digit - '0');
  if (!pile) return nullptr;
  auto* tail = dynamic_cast<CGCardBase*>(pile->GetChildTail());
  return tail ? tail->FindCardParent(shape, value) : nullptr;
}

// --- cards ---

CGCardSprite* CGGameControl::TakeCardObject(engine::Transform* parent) {
  cardObjectInit();
  CGCardSprite* sprite = cardObjectPool->Pop(parent);
  if (!sprite) {
    static bool reported = false;
    if (!reported) engine::Log::Error(std::string("card template ") + kCardTemplate + " is missing");
    reported = true;
    return nullptr;
  }
  // Zeroed so that a rotation from earlier use cannot carry over to the new card.
  sprite->transform().SetLocalEulerAngles({});
  return sprite;
}

// The combo marks are taken off first, while the cards still exist; the objects are destroyed
// after that and both lists end empty.
void CGGameControl::UnloadCardObjectList(bool /*unused*/) {
  for (auto& ref : comboCardList)
    if (CGCardBase* card = ref.get()) card->SetCardCombo(false, 0);
  comboCardList.clear();
  for (auto& ref : cardListAll)
    if (CGCardBase* card = ref.get()) engine::Destroy(card->gameObject());
  cardListAll.clear();
}

std::vector<CGCardBase*> CGGameControl::FindCardAll(int number) const {
  std::vector<CGCardBase*> out;
  for (auto& ref : cardListAll)
    if (CGCardBase* card = ref.get(); card && card->cardNumber() == number) out.push_back(card);
  return out;
}

// With several equal cards in play the first in list order wins; the overload with a parent tells
// such duplicates apart.
CGCardBase* CGGameControl::FindCard(CGCARD_SHAPE shape, int number) const {
  for (auto& ref : cardListAll)
    if (CGCardBase* card = ref.get(); card && card->EqualsCard(shape, number)) return card;
  return nullptr;
}

CGCardBase* CGGameControl::FindCard(CGCARD_SHAPE shape, int number, const CGGameObject* parent) const {
  for (auto& ref : cardListAll)
    if (CGCardBase* card = ref.get(); card && card->EqualsCard(shape, number) && card->parent() == parent)
      return card;
  return nullptr;
}

void CGGameControl::SetAllCardAlpha(float alpha, bool fade) {
  // Pyramid's cards leave the view once they are out, so nothing of the table shows behind the win.
  const bool screenOut = _gameMode == GAME_MODE::PYRAMID;
  for (auto& ref : cardListAll) {
    CGCardBase* card = ref.get();
    CGCardSprite* sprite = card ? card->GetComponent<CGCardSprite>() : nullptr;
    if (!sprite) continue;
    sprite->RestoreCardColor();
    sprite->SetAlpha(alpha, fade, screenOut);
  }
}

void CGGameControl::OnDestroy() {
  if (!isQuitting) UnloadCardObjectList(false);
}

void CGGameControl::CardShuffle() {
  CGGameManager* manager = CGGameManager::Instance();
  if (!manager) return;
  std::vector<CGCardData> cards;
  for (auto& ref : cardListAll)
    if (CGCardBase* card = ref.get()) cards.push_back({card->cardId(), card->cardShape(), card->cardNumber()});
  CGDealSource::CardShuffle(cards, _playRecord, manager->_challengeGameNo);
  // The card objects keep their places in the list and take the new order's faces.
  size_t i = 0;
  for (auto& ref : cardListAll) {
    CGCardBase* card = ref.get();
    // Both loops skip the same empty references, so i stays in step with the shuffled copy. Shape
    // and number are written back, the card id is not.
    if (!card || i >= cards.size()) continue;
    card->SetCardShape(cards[i].shape);
    card->SetCardNumber(cards[i].number);
    ++i;
  }
}

}  // namespace cardstead
