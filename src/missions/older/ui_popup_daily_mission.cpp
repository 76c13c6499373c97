/*
 * Paints three daily missions from the user's record and pays them out one by one. Refresh is the
 * centre: waking, enabling, a claim and the end of the countdown lead to it, and it derives each
 * slot's look from getReward and CanGetReward. A slot found claimed enters waiting_, whose labels
 * CountdownProc rewrites about once a second until midnight. OnClickMission changes the record,
 * pays and saves before it repaints, while the coin flight only plays over a payment already made.
 */
#include "missions/older/ui_popup_daily_mission.h"

#include <algorithm>
#include <memory>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "engine/core/animation.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/foundation_tables.h"
#include "missions/older/older_basics.h"
#include "missions/older/older_flights.h"
#include "missions/older/ui_popup_main_mission.h"
#include "missions/widget/daily_mission_lobby.h"
#include "ui/child_find.h"
#include "ui/hue_button_color.h"
#include "ui/ui_number_format.h"

namespace cardstead {

using older_missions::Rgb;
using older_missions::Show;

namespace {

// Indexed by the `color` value in Refresh: 0 for an unfinished mission, 1 for a claimed one, 2 for
// one ready to claim.
constexpr std::array<engine::Color, 3> kOlderDailyColors{Rgb(187, 188, 182), Rgb(228, 187, 61), Rgb(53, 134, 146)};

// The division drops the time of day and the + 1 moves to the next day. At exactly midnight the
// result is a full day ahead, so the wait is never zero at its start.
int64_t NextLocalMidnight(int64_t now) { return (now / kTicksPerDay + 1) * kTicksPerDay; }

// 3725 seconds left give "01:02:05". Time already past is held at "00:00:00", and the hours are
// not wrapped at 24.
std::string OlderWaitText(int64_t left) {
  const int64_t s = std::max<int64_t>(0, left / kTicksPerSecond);
  auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return two(s / 3600) + ":" + two((s / 60) % 60) + ":" + two(s % 60);
}

std::string OlderText(const char* key) { return FoundationTables::GameText().TextOrKey(key); }

const char* OlderRewardIcon(ITEM_TYPE type) {
  switch (type) {
    case ITEM_TYPE::COIN: return "icon_coin";
    case ITEM_TYPE::HINT: return "item_hint";
    case ITEM_TYPE::UNDO: return "item_undo";
    case ITEM_TYPE::MAGIC: return "item_magic";
    default: return nullptr;
  }
}

// Slots count from 0 in the code and from 1 in the scene, so slot 0 with "title" gives
// "ui_mission/1/title".
std::string SlotPath(int slot, const char* rest) { return "ui_mission/" + std::to_string(slot + 1) + "/" + rest; }

}  // namespace

void UIPopupDailyMission::Awake() {
  awake_ = true;
  void (UIPopupDailyMission::*claims[])() = {&UIPopupDailyMission::OnClickMission1, &UIPopupDailyMission::OnClickMission2,
                                              &UIPopupDailyMission::OnClickMission3};
  for (int k = 0; k < kSlotCount; ++k) {
    engine::GameObject* button = Node(transform(), SlotPath(k, "rewardBtn/btn"));
    if (!button) continue;
    // The click holds a Ref and not a bare pointer, so a press after the panel is gone finds it
    // empty and claims nothing.
    engine::Ref<UIPopupDailyMission> self(this);
    auto call = claims[k];
    UIButtonEvent* event = UIButtonEvent::Get(button);
    event->onClick = [self, call, event] {
      event->PlaySoundClick();
      if (self) (self.get()->*call)();
    };
  }
  for (const char* path : {"NativeAd/Title", "NativeAd/icon", "NativeAd/ad"}) Show(Node(transform(), path), false);
  Refresh();
}

void UIPopupDailyMission::OnEnable() {
  // Enabling can come before Awake has bound the buttons; Awake does its own Refresh, so that
  // early call is left out.
  if (awake_) Refresh();
}

void UIPopupDailyMission::OnDisable() { countdown_.Stop(); }

// Repaints the slots that have a mission; with fewer than three missions the remaining slots keep
// what they showed. It may be called at any time, since the texts and states are written anew from
// the record and a slot enters waiting_ only once.
void UIPopupDailyMission::Refresh() {
  AppManager* app = AppManager::Instance();
  DataManager* tables = DataManager::Instance();
  if (!app || !tables) return;
  const auto& missions = app->UserDailyMission().currentDailyMission;
  engine::Transform& root = transform();
  for (int k = 0; k < kSlotCount && static_cast<size_t>(k) < missions.size(); ++k) {
    const DailyMissionData& m = missions[static_cast<size_t>(k)];
    if (auto* l = Child<engine::UILabel>(root, SlotPath(k, "title"))) l->SetText(tables->GetDailyMissionText(m.titleId));
    if (auto* l = Child<engine::UILabel>(root, SlotPath(k, "mission/content")))
      l->SetText(FillArgs(tables->GetDailyMissionText(m.contentId), {std::to_string(m.descCount)}));
    // A count of 3 out of 5 fills 0.6 of the bar, and counts past the goal stop at 1. A goal of 0
    // shows a full bar, which also avoids dividing by zero.
    if (auto* g = Child<engine::UISprite>(root, SlotPath(k, "mission/GuageBack/Fill")))
      g->fillAmount = m.descCount > 0 ? std::clamp(static_cast<float>(m.currentCount) / m.descCount, 0.f, 1.f) : 1.f;
    if (auto* l = Child<engine::UILabel>(root, SlotPath(k, "mission/GuageBack/Label")))
      l->SetText(FillArgs("{0}/{1}", {std::to_string(m.currentCount), std::to_string(m.descCount)}));
    Show(Node(root, SlotPath(k, "mission")), !m.getReward);
    Show(Node(root, SlotPath(k, "wait")), m.getReward);
    auto* icon = Child<engine::UISprite>(root, SlotPath(k, "rewardBtn/btn/icon"));
    // A reward kind without an icon name here leaves the sprite as it was.
    if (const char* name = OlderRewardIcon(m.type); icon && name) icon->SetSprite(name);
    if (auto* l = Child<engine::UILabel>(root, SlotPath(k, "rewardBtn/btn/Label"))) l->SetText(FormatN0(m.rewardCount));
    // Both ad marks are hidden first and shown again only in the claimed branch, so a slot that
    // gets a new mission loses them.
    Show(Node(root, SlotPath(k, "rewardBtn/btn/ads")), false);
    Show(Node(root, SlotPath(k, "rewardBtn/btn/ad")), false);
    engine::GameObject* button = Node(root, SlotPath(k, "rewardBtn/btn"));
    auto* buttonSpr = button ? button->GetComponent<engine::UISprite>() : nullptr;
    auto* hue = button ? button->GetComponent<HueButtonColor>() : nullptr;
    auto* ani = button ? button->GetComponent<engine::Animation>() : nullptr;
    auto* title = Child<engine::UILabel>(root, SlotPath(k, "rewardBtn/Label"));
    auto* slotTitle = Child<engine::UILabel>(root, SlotPath(k, "title"));
    const bool claimable = m.CanGetReward() && !m.getReward;
    int color = 0;
    if (m.getReward) {
      Show(Node(root, SlotPath(k, "icon")), false);
      color = 1;
      // This replaces the mission's own title written earlier in the same pass, so the order of
      // the two matters.
      if (slotTitle) slotTitle->SetText(OlderText("nextmission"));
      if (title) title->SetText(OlderText("newmission"));
      Show(Node(root, SlotPath(k, "rewardBtn/btn/ads")), true);
      Show(Node(root, SlotPath(k, "rewardBtn/btn/ad")), true);
      Show(icon ? icon->gameObject() : nullptr, false);
      if (std::find(waiting_.begin(), waiting_.end(), k) == waiting_.end()) {
        waiting_.push_back(k);
        WriteWaitLabels();
        // One countdown writes the labels for all waiting slots, so a further claimed slot joins
        // the running one.
        if (!countdown_.running()) countdown_ = StartRoutine(CountdownProc());
      }
    } else if (claimable) {
      color = 2;
      if (title) title->SetText(OlderText("getreward"));
      Show(icon ? icon->gameObject() : nullptr, true);
    } else {
      Show(Node(root, SlotPath(k, "icon")), true);
      if (title) title->SetText(OlderText("reward"));
      Show(icon ? icon->gameObject() : nullptr, true);
    }
    if (buttonSpr) {
      // Only a claimable slot takes presses; OnClickMission tests the same conditions again before
      // it pays.
      buttonSpr->hasCollider = claimable;
      buttonSpr->color = kOlderDailyColors[static_cast<size_t>(color)];
    }
    // The icon is hidden in a claimed slot, so its tint is left alone there.
    if (icon && color != 1) icon->color = kOlderDailyColors[static_cast<size_t>(color)];
    if (hue && buttonSpr) hue->SetDefaultColor(buttonSpr->color);
    if (ani) {
      if (claimable) {
        ani->Play();
      } else {
        ani->Stop();
      }
    }
  }
  // Climbs from the panel's parent to the nearest popup of that type and stops there; with none
  // above, the loop simply runs out.
  for (engine::Transform* t = transform().parent(); t; t = t->parent())
    if (auto* popup = t->gameObject()->GetComponent<UIPopupMainMission>()) {
      popup->RefreshBadges();
      break;
    }
}

// The slots all wait for the same midnight, so one text is made and written to each.
void UIPopupDailyMission::WriteWaitLabels() {
  const int64_t now = AppManager::Now();
  const std::string text = OlderWaitText(NextLocalMidnight(now) - now);
  for (int k : waiting_)
    if (auto* l = Child<engine::UILabel>(transform(), SlotPath(k, "wait/Label"))) l->SetText(text);
}

engine::Routine UIPopupDailyMission::CountdownProc() {
  // The goal is fixed once at the start. Computed anew in the loop, it would jump a day ahead as
  // midnight passed, and the test below would never be met.
  const int64_t midnight = NextLocalMidnight(AppManager::Now());
  float gathered = 0;
  while (true) {
    co_await engine::NextFrame();
    gathered += engine::Time::deltaTime();
    if (gathered < 1.f) continue;
    // Taking off one second, rather than setting zero, keeps the remainder: 1.02 leaves 0.02 for
    // the next round, so the ticks do not fall behind.
    gathered -= 1.f;
    WriteWaitLabels();
    if (AppManager::Now() >= midnight) break;
  }
  Refresh();
}

void UIPopupDailyMission::OnClickMission(int slot) {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  auto& missions = app->UserDailyMission().currentDailyMission;
  // The record may hold fewer missions than the panel has buttons.
  if (static_cast<size_t>(slot) >= missions.size()) return;
  DailyMissionData& m = missions[static_cast<size_t>(slot)];
  if (m.getReward || !m.CanGetReward()) return;
  app->UserDailyMission().GetReward(m.id);
  app->RemoveDailyId(m.id);
  const ITEM_TYPE type = m.type;
  const int reward = m.rewardCount;
  if (type == ITEM_TYPE::COIN) {
    // The list holds the steps of the latest coin claim only. It is cleared before the flight
    // starts, as icons that cannot fly land within the call and add their values at once.
    coinSteps.clear();
    engine::Ref<UIPopupDailyMission> self(this);
    engine::GameObject* icon = Node(transform(), SlotPath(slot, "rewardBtn/btn/icon"));
    older_missions::OlderFlight coins;
    coins.type = ITEM_TYPE::COIN;
    coins.sprite = "icon_coin";
    coins.icons = kCoinFlights;
    coins.gap = kCoinGap;
    // The coins must be read before AddItem below, or the counter would start from the paid total.
    // With 500 coins and a reward of 80, the eight landings show 510, 520 and so on up to 580.
    coins.from = app->UserItem().coins;
    coins.to = coins.from + reward;
    older_missions::FlyOlderIcons(&transform(), coins, icon ? icon->transform().position() : transform().position(),
                                  [self](int shown) {
                                    if (UIPopupDailyMission* p = self.get()) p->coinSteps.push_back(shown);
                                  },
                                  nullptr);
  }
  // The reward is granted and saved without waiting for the icons, so closing the panel in
  // mid-flight costs the player nothing.
  app->AddItem(type, reward, false);
  app->AchievementUpdate(ACHIEVE_TYPE::COMPLETE_DAILYMISSION, 1, 0);
  app->UserInfoSave();
  if (IDailyMissionLobby* lobby = FirstHandler<IDailyMissionLobby>()) lobby->MarkRewardTaken();
  // A mission stamped on another day leaves the waiting slots.
  if (m.time / kTicksPerDay != AppManager::Now() / kTicksPerDay)
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), slot), waiting_.end());
  Refresh();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupDailyMission>("UIPopupDailyMission"));

}  // namespace cardstead
