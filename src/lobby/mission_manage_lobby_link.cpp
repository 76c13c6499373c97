// The lobby's side of the mission manager: its reward flights into the counters and buttons with
// the bars each kind lifts, the challenge-point counter and the badges.
#include <memory>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "engine/core/registry.h"
#include "lobby/ui_manager.h"
#include "missions/manage/daily_tab_rules.h"
#include "missions/manage/mission_manage_lobby.h"

namespace cardstead {
namespace {

// A missing target gives the origin, so a flight can still be started and completed.
engine::Vector3 ManageLinkPosition(const engine::Ref<engine::GameObject>& go) {
  return go ? go->transform().position() : engine::Vector3{};
}

// Null when the panel is unset. The calls that open a panel pass this as their last argument, and
// the ones that close it pass nullptr.
engine::Transform* ManageLinkInfoPanel(UIManager& ui) {
  return ui.TopInfoPanel ? &ui.TopInfoPanel->transform() : nullptr;
}

class MissionManageLobbyLink : public IMissionManageLobby {
 public:
  // Picks the flight by item type, and opens and closes the matching counter or panel around it.
  // The amount is used only for lucky tickets and crops; the other kinds fly without it. Each path
  // either hands the completion to a flight or calls it directly.
  void FlyReward(ITEM_TYPE type, int amount, engine::Vector3 start, engine::Transform* parent, MissionFlightStyle style,
                 std::function<void()> onComplete) override {
    UIManager* ui = UIManager::Instance();
    // With no lobby UI nothing can fly, so the caller is told at once instead of waiting for a
    // landing.
    if (!ui) {
      if (onComplete) onComplete();
      return;
    }
    const bool daily = style == MissionFlightStyle::Daily;
    // Shared because the callback below is copied into several flights, and all copies must see
    // the same stored function.
    auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    auto finish = [done] {
      // The stored function is swapped out before it is called, so onComplete runs at most once,
      // even if a flight reports twice or the callback leads back here.
      if (*done) std::exchange(*done, nullptr)();
    };
    // The closing callbacks run when a flight lands, by which time the UI may be gone, so they
    // test this reference rather than use the raw pointer.
    engine::Ref<UIManager> self(ui);
    switch (type) {
      case ITEM_TYPE::COIN:
      case ITEM_TYPE::STAR:
      case ITEM_TYPE::MOON:
      case ITEM_TYPE::EVENTCOIN: {
        ui->TopBtnParentChange(parent, true);
        // Only the star flight takes this rate. Moons get 5 in either style, and coins and candy
        // take none.
        const int rate = daily ? 1 : 5;
        if (type == ITEM_TYPE::COIN) ui->FlyingCoin(start, finish, parent);
        if (type == ITEM_TYPE::STAR) ui->FlyingStar(start, finish, parent, rate);
        if (type == ITEM_TYPE::MOON) ui->FlyingMoon(start, finish, parent, 5);
        if (type == ITEM_TYPE::EVENTCOIN) ui->FlyingCandy(start, finish, parent);
        ui->SwitchMoneyObj(false, true, 3, false);
        return;
      }
      case ITEM_TYPE::ITEM_SET:
      case ITEM_TYPE::HINT:
      case ITEM_TYPE::UNDO:
      case ITEM_TYPE::MAGIC: {
        ui->SwitchItemObj(true, false, 2, false, ManageLinkInfoPanel(*ui));
        const char suffix = daily ? 'c' : 'b';
        // A set becomes three separate flights, one for each kind.
        std::vector<ITEM_TYPE> kinds = type == ITEM_TYPE::ITEM_SET
                                           ? std::vector<ITEM_TYPE>{ITEM_TYPE::UNDO, ITEM_TYPE::MAGIC, ITEM_TYPE::HINT}
                                           : std::vector<ITEM_TYPE>{type};
        for (ITEM_TYPE kind : kinds) {
          const std::string name = kind == ITEM_TYPE::HINT ? "hint" : kind == ITEM_TYPE::UNDO ? "undo" : "magic";
          // True for the first kind in the list, so in a set the undo item's landing calls finish
          // while magic and hint only update their counters. A single item is its own first kind.
          const bool last = kind == kinds.front();
          // A single hint uses "item_hint_c" in the daily style and "item_hint_b" otherwise; a set
          // uses the c icons in both.
          FlyToCounter(parent, kind, "item_" + name + "_" + (type == ITEM_TYPE::ITEM_SET ? 'c' : suffix), start,
                       Dimension(108, 108), [kind, last, finish] {
                         if (AppManager* app = AppManager::Instance()) {
                           // The wallet is read on landing, so the counter shows the balance of
                           // that moment and not of the start.
                           const UserItemData& wallet = app->UserItem();
                           ShowCounter(kind, kind == ITEM_TYPE::HINT   ? wallet.hint
                                             : kind == ITEM_TYPE::UNDO ? wallet.undo
                                                                       : wallet.magic);
                         }
                         if (last) finish();
                       });
        }
        ui->SwitchItemObj(false, true, 2, false, nullptr);
        return;
      }
      case ITEM_TYPE::SUPERLUCKYTICKET: {
        ui->SwitchLuckyPanel(true, false, nullptr, 2, ManageLinkInfoPanel(*ui));
        // finish stands outside the test, so the caller is still answered when the UI has gone.
        auto hide = [self, finish] {
          if (self) self->SwitchLuckyPanel(false, true, nullptr, 2, nullptr);
          finish();
        };
        if (daily)
          ui->FlyingCandy(start, ManageLinkPosition(ui->_luckyBonusObj), amount, hide, parent, "superluckycard", 0);
        else
          ui->FlyingObject(start, ManageLinkPosition(ui->_luckyBonusObj), amount, hide, parent, "superluckycard", 90, 127,
                           45, 64);
        return;
      }
      case ITEM_TYPE::FEED_HORSE:
      case ITEM_TYPE::FEED_CHICKEN:
      case ITEM_TYPE::DELIVERY_TOMATO:
      case ITEM_TYPE::DELIVERY_POTATO:
      case ITEM_TYPE::DELIVERY_CARROT:
      case ITEM_TYPE::DELIVERY_LETTUCE: {
        ui->SwitchManagePanel(true, false, nullptr, 2, ManageLinkInfoPanel(*ui));
        // Closing the panel and finishing are passed as two callbacks here, unlike the ticket
        // flight, which joins them in one.
        auto hide = [self] {
          if (self) self->SwitchManagePanel(false, true, nullptr, 2, nullptr);
        };
        ui->FlyingCrops(amount, start, ManageLinkPosition(ui->_farmManageBtn), daily_tab::ConvertCrops(type), parent,
                        finish, hide, 1);
        return;
      }
      case ITEM_TYPE::CHALLENGE_POINT:
        ui->SwitchChallengePointObj(true, false, 2, false);
        ui->FlyingCp(start, finish, parent, 5);
        ui->SwitchChallengePointObj(false, true, 2, false);
        return;
      // Kinds without a flight complete immediately, so a caller waiting on onComplete can go on.
      default: finish(); return;
    }
  }

  void SetPreChallengePoint() override {
    if (UIManager* ui = UIManager::Instance()) ui->SetPreChallengePoint();
  }

  void CheckNoti() override {
    if (UIManager* ui = UIManager::Instance()) ui->CheckNoti();
  }
};

// Lives for the whole program, because the registration below keeps its address.
MissionManageLobbyLink manageLink;

}  // namespace

CARDSTEAD_REGISTER(EventBroadcast::RegisterEvent<IMissionManageLobby>(&manageLink));

}  // namespace cardstead
