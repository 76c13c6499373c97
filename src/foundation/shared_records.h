/*
 * Holds plain values that features pass to one another: an operation's outcome, a bundle of
 * granted items, key and value pairs, and whole-number sizes. They are copied freely and own
 * nothing beyond their own strings and lists. A bundle is filled by repeated calls that add up
 * amounts, and is then asked whether it holds something to grant.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/game_enums.h"
#include "foundation/json_helper.h"

// Small value types shared by many features.
namespace cardstead {

// The outcome of an asynchronous operation, handed to completion callbacks.
struct CError {
  static constexpr int SUCCESS_CODE = 0;
  // A default CError is a failure even though its code equals SUCCESS_CODE, so test this flag and
  // not the code.
  bool success = false;
  int code = 0;
  std::optional<std::string> message;

  CError() = default;
  CError(bool success_, int code_, std::optional<std::string> msg)
      : success(success_), code(code_), message(std::move(msg)) {}

  // Overwrites all three fields, so an old message does not survive a call with nullopt. The
  // result is a copy: changing it leaves this object alone.
  CError SetError(bool success_, int code_, std::optional<std::string> msg) {
    success = success_, code = code_, message = std::move(msg);
    return *this;
  }
  static CError Success(int code) { return {true, code, std::nullopt}; }
  static CError Fail(int code, std::string msg) { return {false, code, std::move(msg)}; }

  // "CError : True(0) message"
  std::string ToString() const {
    // Without a message the text still ends in the space after the bracket, as in "CError :
    // True(0) ".
    return "CError : " + std::string(success ? "True" : "False") + "(" + std::to_string(code) + ") " +
           message.value_or("");
  }
};

// A bundle of granted items handed to the reward popups.
struct CRecieveItem {
  REWARD_KIND rewardKind = REWARD_KIND::REWARD;
  int _hint = 0, _magic = 0, _undo = 0;
  int _star = 0, _coin = 0;
  int _cardId = 0, _tableId = 0;  // 0 = none
  // Designs of the same bundle that a later one replaced in _cardId/_tableId; granted as well.
  std::vector<int> _otherCardIds, _otherTableIds;
  int _eventCoin = 0;
  int _superLuckyTicket = 0;
  int _moon = 0;

  void Init() {
    _hint = _magic = _undo = _star = _coin = _cardId = _tableId = _moon = 0;
    _otherCardIds.clear();
    _otherTableIds.clear();
  }
  // The amount setters add to what is there: SetHint(2) and then SetHint(3) leave 5. SetCardID and
  // SetTableID replace the id instead, and the earlier design is forgotten.
  void SetHint(int count) { _hint += count; }
  void SetUndo(int count) { _undo += count; }
  void SetMagic(int count) { _magic += count; }
  void SetStar(int count) { _star += count; }
  void SetCoin(int count) { _coin += count; }
  void SetEventCoint(int count) { _eventCoin += count; }
  void SetSuperLucky(int count) { _superLuckyTicket += count; }
  void SetMoon(int count) { _moon += count; }
  void SetCardID(int card_id) { _cardId = card_id; }
  void SetTableID(int table_id) { _tableId = table_id; }
  // As SetCardID/SetTableID, keeping a replaced design in the list beside it.
  void AddCardID(int card_id) {
    // Adding 3, then 7, then 7 again leaves 7 in _cardId and a single 3 in the list: the first add
    // finds 0, which is no design, and the last finds the same id.
    if (_cardId != 0 && _cardId != card_id) _otherCardIds.push_back(_cardId);
    _cardId = card_id;
  }
  void AddTableID(int table_id) {
    if (_tableId != 0 && _tableId != table_id) _otherTableIds.push_back(_tableId);
    _tableId = table_id;
  }

  // Anything at all to grant (the design ids count as amounts here).
  bool _canReward() const {
    // The first term is 64-bit, which makes the whole sum 64-bit, so large amounts cannot overflow
    // an int.
    const int64_t sum = int64_t{_hint} + _magic + _undo + _star + _coin + _cardId + _tableId + _eventCoin +
                        _superLuckyTicket + _moon;
    return sum > 0;
  }
  // Looks at hints, magics and undos alone; a bundle of nothing but coins or stars answers false.
  bool _hasItemRewad() const { return int64_t{_hint} + _magic + _undo > 0; }
};

// A pair with a JSON field list; the stored names are "Key" and "Value", so renaming them there
// changes the format.
template <class TKey, class TValue>
struct KeyPair {
  TKey Key{};
  TValue Value{};
  KeyPair() = default;
  KeyPair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
  bool operator==(const KeyPair&) const = default;
  static constexpr auto JsonFields() {
    return std::make_tuple(Field("Key", &KeyPair::Key), Field("Value", &KeyPair::Value));
  }
};

// The same shape as KeyPair but without a JSON field list.
template <class TKey, class TValue>
struct KeyValue {
  TKey Key{};
  TValue Value{};
  KeyValue() = default;
  KeyValue(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
  bool operator==(const KeyValue&) const = default;
};

// A size or position in whole units.
struct Dimension {
  int32_t x = 0;
  int32_t y = 0;

  Dimension() = default;
  Dimension(int32_t x_, int32_t y_) : x(x_), y(y_) {}
  void Set(int32_t x_, int32_t y_) { x = x_, y = y_; }
  // Fractions are cut toward zero, so (2.9, -2.9) becomes (2, -2). Both values must fit an
  // int32_t, as the cast is undefined outside that range.
  void Set(std::pair<float, float> size) {
    x = static_cast<int32_t>(std::trunc(size.first));
    y = static_cast<int32_t>(std::trunc(size.second));
  }
  Dimension operator+(Dimension o) const { return {x + o.x, y + o.y}; }
  Dimension operator-(Dimension o) const { return {x - o.x, y - o.y}; }
  // Each axis is scaled and cut on its own: {5, -5} times 0.5 gives {2, -2}. Scaling down and up
  // again can therefore lose units.
  Dimension operator*(float d) const {
    return {static_cast<int32_t>(std::trunc(static_cast<float>(x) * d)),
            static_cast<int32_t>(std::trunc(static_cast<float>(y) * d))};
  }
  bool operator==(const Dimension&) const = default;
};

}  // namespace cardstead
