/*
 * Declares the table card and keeps its small state accessors inline. Plain setters change only
 * the stored value, while SetCardInfo, SetCardFront, SetCardCombo and the depth call also update
 * the sprite. A saved record goes in through the SetCardInfo template and comes out through
 * GetCardInfo, while the three shows share one callback and, for the rain, a static depth table
 * common to all cards.
 */
#pragma once
#include <algorithm>
#include <array>
#include <functional>

#include "cardgame/card/cg_card_sprite.h"
#include "cardgame/table/cg_game_object.h"
#include "engine/core/routine.h"
#include "engine/physics/colliders.h"
#include "foundation/game_enums.h"

namespace cardstead {

class CGCardShadow;

// One playing card on the table: identity, face, scoring flags, combo timer, moves, drop
// shadow and the card-level win and lost-game shows. Its look is the CGCardSprite beside it.
class CGCardBase : public CGGameObject {
 public:
  using Callback = std::function<void(CGCardBase*)>;

  // Spreads the order depths so that a card's own layers fit between two neighbours: depth 3
  // starts at 30 and depth 4 at 40.
  static constexpr int CAR_ORDER_DEPTH_STEP = 10;
  static constexpr engine::Vector2 CardSpriteSize{102, 138};
  static constexpr engine::Vector2 ShadowMagin{15, -15};

  // Identity and state.
  int cardId() const { return _objectId; }
  void SetCardId(int id) { _objectId = id; }
  CGCARD_SHAPE cardShape() const { return _cardShape; }
  // Stores the shape alone; the sprite and object name keep the old one until SetCardInfo runs.
  void SetCardShape(CGCARD_SHAPE s) { _cardShape = s; }
  int cardNumber() const { return _cardNumber; }
  // Takes the number as given, without the 1 to 13 clamp of SetCardInfo and without a new sprite.
  void SetCardNumber(int n) { _cardNumber = n; }
  bool isCardFront() const { return _isCardFront; }
  // Flag only: the visible face does not turn. SetCardFront changes both.
  void SetIsCardFront(bool f) { _isCardFront = f; }
  bool isCardBack() const { return !_isCardFront; }
  void SetIsCardBack(bool b) { _isCardFront = !b; }
  int cardPosition() const { return _cardPosition; }
  void SetCardPosition(int pos) { _cardPosition = pos; }
  bool isCardFocus() const { return _isCardFocus; }
  void SetCardFocus(bool is_focus) { _isCardFocus = is_focus; }
  bool isCardCombo() const { return _isCardCombo; }
  float comboTimeNow() const { return _comboTimeNow; }
  void SetComboTimeNow(float t) { _comboTimeNow = t; }
  float comboTimeMax() const { return _comboTimeMax; }
  int scoreGainCount() const { return _scoreGainCount; }
  void SetScoreGainCount(int count) { _scoreGainCount = std::max(count, 0); }
  // The count never drops below zero: 2 with -5 added gives 0, not -3.
  void AddScoreGainCount(int add_count) { _scoreGainCount = std::max(_scoreGainCount + add_count, 0); }
  bool IsGoldCardGin() const { return _isGoldCardGain; }
  void SetGoldCardGain(bool v) { _isGoldCardGain = v; }
  bool IsEventCoinGin() const { return _isEventCoinGain; }
  void SetEventCoinGain(bool v) { _isEventCoinGain = v; }
  bool IsMissionCard() const { return _isMissionCard; }
  CGCARD_COLOR cardColor() const;
  // True for 11, 12 and 13, given the clamp in SetCardInfo.
  bool isNumberJQK() const { return _cardNumber > 10; }
  int cardOrderDepth() const { return _orderDepth * CAR_ORDER_DEPTH_STEP; }
  float cardAlpha() const;
  void SetCardAlpha(float a);
  engine::BoxCollider2D* boxCollider() const { return boxCollider_.get(); }
  CGCardSprite* cardSprite() const { return cardSprite_.get(); }
  CGCardShadow* cardShadow() const { return cardShadow_.get(); }
  // Where the shadow rests under the card before it slides out, written by CardShadowShow. It is
  // zero for a single card and half the run's length lower for a card with children.
  engine::Vector3 shadowCenter;

  void SetCardInfo(CGCARD_SHAPE shape, int number, bool is_front, int card_position);
  // From a saved card record (fields id, shape, number, front, pos, gainCount, gainGoldCard,
  // gainEventCoin) and back.
  template <class Info>
  void SetCardInfo(const Info& info) {
    // The id goes first because the call below builds the object's name from it.
    SetCardId(info.id);
    SetCardInfo(info.shape, info.number, info.front, info.pos);
    // The gains are restored last, since SetCardInfo has just reset them to zero and false.
    SetScoreGainCount(info.gainCount);
    _isGoldCardGain = info.gainGoldCard;
    _isEventCoinGain = info.gainEventCoin;
  }
  template <class Info>
  Info GetCardInfo() const {
    // Info must be default-constructible and have the fields listed above. Focus, combo and the
    // mission mark are not part of the record, so they do not survive a save and load.
    Info info;
    info.id = cardId();
    info.shape = _cardShape;
    info.number = _cardNumber;
    info.front = _isCardFront;
    info.pos = _cardPosition;
    info.gainCount = _scoreGainCount;
    info.gainGoldCard = _isGoldCardGain;
    info.gainEventCoin = _isEventCoinGain;
    return info;
  }
  void Reset();
  bool EqualsCard(CGCARD_SHAPE _shape, int _num) const { return _cardShape == _shape && _cardNumber == _num; }
  CGCardBase* FindCardParent(CGCARD_SHAPE _shape, int _num);
  void SetMissionCard(bool value);
  void SetSupportMode(bool isSupportMode);
  void SetTouchEnable(bool is_enable);

  // Face.
  void SetCardFront(bool is_front);
  void SetCardFront() { SetCardFront(true); }
  void SetCardBack() { SetCardFront(false); }
  void SetCardFrontTween(bool is_front, float duration, float delay, std::function<void()> onComplete = {});
  engine::Routine SetCardFrontRoutine(bool is_front, float delay, float duration);

  // Combo timer.
  void SetCardCombo(bool is_combo, float combo_time);
  bool UpdateCombo(float delta);

  // Depth and layout.
  void SetOrderDepth(int depth, bool relay_child) override;
  Vector3 GetChildMargin() override;

  // Drop shadow.
  void CardShadowShow(float duration, bool has_child);
  void CardShadowHide(float duration);
  void CardShadowHideComplete();

  // Moves.
  engine::Tween TransLocalMove(Vector3 move, float duration, Callback onComplete, bool isScale, bool isTrail);
  engine::Tween TransMove(Vector3 move, float duration, Callback onComplete, bool isScale, bool isTrail);
  void EnableTrail(bool /*isEnable*/) {}
  void Shake();
  void FlyingCard(std::function<void()> onComplete);

  // Win and lost-game shows.
  void StartFailDrop(Callback onComplete);
  void StopFailDrop();
  void StartRainShower(Callback onComplete);
  // The rain shower's depths by layer, taken by each falling card and refilled by the win show
  // before each show; and its shades by size.
  static inline std::array<int, 20> _depth_2 = [] {
    // Slot 0 starts at 150 and slot 19 at 530, in steps of 20. A card of layer k uses slot k while
    // rising and slot k + 10 while falling.
    std::array<int, 20> d{};
    for (int i = 0; i < 20; ++i) d[static_cast<size_t>(i)] = 150 + 20 * i;
    return d;
  }();
  // One shade for each size layer, indexed by the same k as the depths, so it needs ten entries.
  static constexpr std::array<float, 10> _alpha_2{0.70f, 0.74f, 0.77f, 0.80f, 0.84f, 0.87f, 0.90f, 0.94f, 0.97f, 1.00f};
  static void ResetDepths() {
    // Must give the same values as the initialiser above. Each falling card takes 5 off its two
    // slots, so without a refill later shows would sink lower and lower.
    for (int i = 0; i < 20; ++i) _depth_2[static_cast<size_t>(i)] = 150 + 20 * i;
  }
  void StopRainShower();
  void StartJumpDisappear(Callback onComplete);
  void StopJumpDisappear();
  // Covers the fall, the rain and the jump; a FlyingCard flight is not included.
  bool isEffectRunning() const { return _failDropProc.running() || _rainShowerProc.running() || _jumpDisappearProc.running(); }

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  engine::Routine FailDrop();
  engine::Routine RainShower();
  engine::Routine JumpDisappear();
  engine::Routine Flying(std::function<void()> onComplete);
  void BurstEffect();
  // Stops a running show and clears its handle; false when none ran.
  bool StopEffect(engine::RoutineHandle& proc);
  // The fall and the rain also put the colours and the scale back.
  void StopFallingEffect(engine::RoutineHandle& proc);
  void FireComplete();

  CGCARD_SHAPE _cardShape = CGCARD_SHAPE::CLOVER;
  int _cardNumber = 1;
  bool _isCardFront = false;
  // Set by SetCardInfo or its setter and put back to 0 by Reset.
  int _cardPosition = 0;
  bool _isCardFocus = false;
  bool _isCardCombo = false;
  // Counts down from _comboTimeMax to 0; the two together give the fill of the combo timer.
  float _comboTimeNow = 0;
  float _comboTimeMax = 0;
  int _scoreGainCount = 0;
  bool _isGoldCardGain = false;
  bool _isEventCoinGain = false;
  bool _isMissionCard = false;
  engine::Ref<engine::BoxCollider2D> boxCollider_;
  // May be empty if the object has no such component, so callers of cardSprite() must test for
  // null.
  engine::Ref<CGCardSprite> cardSprite_;
  // Filled only while the card holds a shadow from the pool, from CardShadowShow until
  // CardShadowHideComplete.
  engine::Ref<CGCardShadow> cardShadow_;
  engine::Ref<engine::GameObject> _trail;
  // One handle for each show; a default-made handle means that show is not running.
  engine::RoutineHandle _failDropProc, _rainShowerProc, _jumpDisappearProc;
  // Shared by the three shows, so starting a second one replaces the callback of the first.
  Callback _onComplete;
  engine::Tween failTween_;
};

}  // namespace cardstead
