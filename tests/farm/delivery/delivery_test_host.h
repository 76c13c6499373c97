/*
 * Stands in for the game behind the delivery record. It installs itself through SetDeliveryHost
 * when built, answers the record's questions from plain fields that a test can set, and turns each
 * outgoing call into a line of text. Tests read that list back to check what was called and in
 * which order. The destructor puts the former host back, so nested hosts have to go in the reverse
 * order of their creation.
 */
#pragma once
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/delivery_host.h"

namespace delivery_test {

// Records every call the delivery record makes upwards, in order; the clock is held.
struct RecordingHost : cardstead::IDeliveryHost {
  int64_t now = 0;
  int quest = 30;
  bool eventMoney = false;
  int owned = 10;
  int saves = 0;
  std::vector<std::string> calls;
  cardstead::IDeliveryHost* previous = nullptr;

  RecordingHost() {
    // 2026-12-28 12:00 local.
    now = cardstead::CivilToTicks(2026, 12, 28, 12);
    previous = cardstead::SetDeliveryHost(this);
  }
  ~RecordingHost() override { cardstead::SetDeliveryHost(previous); }

  int64_t Now() override { return now; }
  int LastBuildID() override { return quest; }
  bool IsGetEventMoney() override { return eventMoney; }
  int OwnedDesignCount() override { return owned; }
  void Save(const cardstead::UserFarmDelivery&) override {
    ++saves;
    calls.push_back("save");
  }
  void AddItem(cardstead::ITEM_TYPE type, int value) override {
    calls.push_back("item " + std::to_string(static_cast<int>(type)) + " " + std::to_string(value));
  }
  void AddCardDeckOwnID(int id) override { calls.push_back("card " + std::to_string(id)); }
  void AddTableOwnID(int id) override { calls.push_back("table " + std::to_string(id)); }
  void PetMissionUpdate(cardstead::PET_MISSION type, int value) override {
    calls.push_back("pet " + std::to_string(static_cast<int>(type)) + " " + std::to_string(value));
  }
  // The third argument is left out of the text, so two calls that differ only there read the same.
  void AchievementUpdate(cardstead::ACHIEVE_TYPE type, int amount, int) override {
    calls.push_back("achieve " + std::to_string(static_cast<int>(type)) + " " + std::to_string(amount));
  }
  void UpdateGiftMission() override { calls.push_back("gift"); }
  void SendEventLog(const std::string& name) override { calls.push_back("log " + name); }
  void SendValueEvent(const std::string& name) override { calls.push_back("event " + name); }
  void SendCurrency(const std::string& label, int stars, int eventCoins) override {
    calls.push_back("currency " + label + " " + std::to_string(stars) + " " + std::to_string(eventCoins));
  }
  void SendEarnStar(int value) override { calls.push_back("earn " + std::to_string(value)); }

  int Count(const std::string& prefix) const {
    int n = 0;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that adds 0 or 1. "item 1" also counts "item 12 5"; end the prefix with a space to pin one
    // type.
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
    return n;
  }
};

}  // namespace delivery_test
