/*
 * Shows the star bank with its gauge, reward rows and countdown. OnAwake keeps the old gauge value
 * aside, writes the new one to the bank and locks touch; GaugeRoutine, started once the popup has
 * opened, runs the gauge between the two, reveals rows and gives touch back. A pressed row goes
 * through StarBankGrant and then FlyingItemAni, but a paid row first waits for OnPurchaseResult
 * and ends in ObtainedTierRoutine. bank points into AppManager's data, so changes to it outlast
 * the popup, and the isPlay flags kept in its rows stop an animation from running twice.
 */
#include "rewards/ui_popup_star_bank.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "app/popup/lobby_bars_handler.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/render/particles.h"
#include "foundation/foundation_tables.h"
#include "rewards/star_bank_grant.h"
#include "shop/in_app_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "rewards/popup_basics.h"

namespace cardstead {

using reward_popup::Show;
using reward_popup::Sound;

namespace {

void Particles(engine::GameObject* go, bool play) {
  auto* fx = go ? go->GetComponent<engine::ParticleSystem>() : nullptr;
  if (!fx) return;
  if (play) {
    fx->Play();
  } else {
    fx->Stop();
  }
}
// Pads to two digits for the node names: id 7 gives "07" and so the path Back/Reward/reward_07.
std::string Two(int64_t v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

}  // namespace

// Turns ticks into whole seconds, dropping the rest. 3725 seconds give 1 hour, 2 minutes and 5
// seconds; 90061 seconds give 1 day, 1 hour and 1 minute, as the seconds are left out once a day
// or more remains. A negative time reads as zero in all three parts.
std::string UIPopupStarBank::FormatRemaining(int64_t remaining, const std::string& day, const std::string& hour,
                                             const std::string& min, const std::string& sec) {
  if (remaining < 0) return "0" + hour + " 0" + min + " 0" + sec;
  const int64_t s = remaining / kTicksPerSecond;
  const int64_t days = s / 86400, hours = s / 3600 % 24, mins = s / 60 % 60, secs = s % 60;
  if (days >= 1) return std::to_string(days) + day + " " + std::to_string(hours) + hour + " " + std::to_string(mins) + min;
  return std::to_string(hours) + hour + " " + std::to_string(mins) + min + " " + std::to_string(secs) + sec;
}

// An id outside the list gives null, which the callers test before they play anything.
UIStarBankRewardItem* UIPopupStarBank::Cell(int id) const {
  return id >= 0 && id < static_cast<int>(rewardItemList.size()) ? rewardItemList[size_t(id)].get() : nullptr;
}

void UIPopupStarBank::OnAwake() {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  bank = &app->UserStarBank();
  bank->CheckRewardItem();
  engine::Transform& root = transform();
  gauge_ = Child<engine::UISprite>(root, "Back/Gauge/gauge");
  marker_ = Node(root, "Back/Gauge/valuebg");
  value_ = Child<engine::UILabel>(root, "Back/Gauge/valuebg/value");
  if (engine::GameObject* start = Node(root, "Back/Gauge/start")) posStart = start->transform().localPosition().x;
  if (engine::GameObject* end = Node(root, "Back/Gauge/tierLabel_03")) posEnd = end->transform().localPosition().x;
  for (int i = 0; i < 3; ++i) {
    const std::string mark = "Back/Gauge/tierLabel_0" + std::to_string(i + 1) + "/tierBack";
    markSprite_[size_t(i)] = Child<engine::UISprite>(root, mark);
    markFx_[size_t(i)] = Node(root, mark + "/fx_starbank_full");
    Particles(markFx_[size_t(i)].get(), false);
  }
  // Tested with >, so the marks light from 300, 500 and 1000 stars on. lastStarGage still holds
  // the old value here: only marks reached before this opening light silently, and new ones are
  // left to GaugeRoutine.
  const int shown[3] = {299, 499, 999};
  for (int i = 0; i < 3; ++i)
    if (bank->lastStarGage > shown[i]) MarkReached(i, false);

  time_ = Child<engine::UILabel>(root, "Back/Top/timeBack/Time");
  timer_ = Node(root, "Back/Top/timeBack/IngameTimer");
  hotTimeFx_ = Node(root, "Back/hotTimeEffect");
  hotTimeFlag_ = Node(root, "Back/Top/hottime");
  engine::Ref<UIPopupStarBank> self(this);
  auto bind = [&](const char* path, void (UIPopupStarBank::*call)()) {
    if (engine::GameObject* button = Node(root, path))
      UIButtonEvent::Get(button)->onClick = [self, call] {
        if (self) (self.get()->*call)();
      };
  };
  bind("Back/Top/close", &UIPopupStarBank::OnClickClose);
  bind("Back/Help_hottime", &UIPopupStarBank::OnClickHotTimeHelp);
  bind("Back/Help_how", &UIPopupStarBank::OnClickHowTo);

  // The cap is written back to the bank, so the count shown and the gauge agree and curGauge
  // cannot pass 1.
  if (bank->saveStar > UserStarBank::MAX_STAR) bank->saveStar = UserStarBank::MAX_STAR;
  curGauge = static_cast<float>(bank->saveStar) / UserStarBank::MAX_STAR;
  lastGauge = static_cast<float>(std::clamp(bank->lastStarGage, 0, UserStarBank::MAX_STAR)) / UserStarBank::MAX_STAR;
  // The old count is kept here because bank->lastStarGage is overwritten further down, and
  // GaugeRoutine needs it as its starting point.
  lastStarBankCount = bank->lastStarGage;
  SetGauge(lastGauge, bank->lastStarGage);

  for (int id = 0; id < UserStarBank::kRowCount; ++id) {
    engine::GameObject* cell = Node(root, "Back/Reward/reward_" + Two(id));
    if (!cell) continue;
    auto* item = cell->GetComponent<UIStarBankRewardItem>();
    if (!item) item = cell->AddComponent<UIStarBankRewardItem>();
    item->SetData(*this, id);
    rewardItemList.emplace_back(item);
  }
  bool save = false;
  // Marks the growth as shown, so the next opening does not run the same stretch again. A count
  // that fell leaves changeStar unset, and the gauge then goes to its value without the run.
  if (bank->lastStarGage < bank->saveStar) {
    bank->lastStarGage = bank->saveStar;
    changeStar = true;
    save = true;
  }
  // Touch stays off from here until GaugeRoutine has finished its reveals.
  SetIsCanTouch(false);
  countdown_ = StartRoutine(CountdownRoutine());
  ShowHotTime();
  if (!bank->isView) {
    bank->isView = true;
    save = true;
  }
  if (bank->IsOpenMaxStar()) {
    bank->openMaxStar = true;
    save = true;
  }
  // The changes above are gathered in one flag, so an opening that changed none of them costs no
  // save.
  if (save) app->UserInfoSave();
  // Registered under this as the key, which OnDestoryPopup uses to remove it.
  InAppManager::onPurchaseResult.Add(this, [self](bool result, int, const std::string&, int shopId) {
    if (self) self->OnPurchaseResult(result, shopId);
  });
}

void UIPopupStarBank::ShowHotTime() {
  const bool hot = bank && bank->IsHotTimeNow(AppManager::Now());
  Particles(hotTimeFx_.get(), hot);
  Show(hotTimeFlag_.get(), hot);
}

// The marker slides in step with the fill: with posStart -100 and posEnd 300, a value of 0.5 puts
// it at x 100. The value is clamped for drawing, so neither fill nor marker leaves the gauge.
void UIPopupStarBank::SetGauge(float value, int count) {
  gaugeValue = value;
  if (gauge_) gauge_->fillAmount = std::clamp(value, 0.0f, 1.0f);
  if (value_) value_->SetText(FormatN0(count));
  if (marker_) {
    engine::Vector3 p = marker_->transform().localPosition();
    p.x = posStart + (posEnd - posStart) * std::clamp(value, 0.0f, 1.0f);
    marker_->transform().SetLocalPosition(p);
  }
}

// Without the effect only the sprite changes, which suits marks reached on an earlier visit.
void UIPopupStarBank::MarkReached(int mark, bool withEffect) {
  if (withEffect) {
    ++markFired[size_t(mark)];
    Sound(EFFECT::PIGGY_GAGE_FULL);
    Particles(markFx_[size_t(mark)].get(), true);
  }
  if (markSprite_[size_t(mark)]) markSprite_[size_t(mark)]->SetSprite(UIStarBankRewardItem::kCompleteSprite);
}

void UIPopupStarBank::OnOpenComplete() { StartRoutine(GaugeRoutine()); }

// The run lasts about one second, as t adds up frame times until it passes 1. Touch comes back
// only after UnlockStep has waited for all its reveals.
engine::Routine UIPopupStarBank::GaugeRoutine() {
  SetIsCanTouch(false);
  if (!bank) co_return;
  if (changeStar) {
    int frame = 0;
    std::array<bool, 3> fired{};
    for (float t = 0; t <= 1; t += engine::Time::deltaTime()) {
      // Gauge and number move by the same t: from 200 to 350 stars, t 0.5 shows 275.
      SetGauge(lastGauge + t * (curGauge - lastGauge),
               lastStarBankCount + static_cast<int>(static_cast<float>(bank->saveStar - lastStarBankCount) * t));
      // Sounds on every fourth frame, not on each one.
      if (++frame % 4 == 0) Sound(EFFECT::CHALLENGE_COUNT);
      // A mark fires at most once per run, and only for a tier that the old gauge was below and
      // the new one reaches; kMarkAt decides at which point of the run it does.
      if (lastGauge != curGauge)
        for (size_t i = 0; i < 3; ++i)
          if (!fired[i] && lastGauge < kTierAt[i] && gaugeValue >= kMarkAt[i] && curGauge >= kTierAt[i]) {
            fired[i] = true;
            MarkReached(static_cast<int>(i), true);
          }
      co_await engine::NextFrame();
    }
  }
  // The last step of the loop usually falls short of t 1, so the exact end value is set here. It
  // also serves openings without a run.
  SetGauge(curGauge, bank->saveStar);
  if (lastGauge != curGauge) {
    if (value_)
      if (auto* pop = value_->gameObject()->GetComponent<engine::Animation>()) pop->Play();
    Sound(EFFECT::PIGGY_GAGE);
  }
  const StarBankReward* main = bank->GetRewardInappData(bank->currentTier);
  if (main) co_await UnlockStep(main->id);
  gaugeDone_ = true;
  SetIsCanTouch(true);
}

// Starts a reveal for each paid row whose star value has been reached and lets them play side by
// side, then waits until the count is back to zero. With no such row it has nothing to wait for.
engine::Routine UIPopupStarBank::UnlockStep(int currentId) {
  pendingReveals_ = 0;
  for (StarBankReward& row : *bank->rewardList)
    if (row.inapp && bank->saveStar >= row.starValue) {
      ++pendingReveals_;
      StartRoutine(RevealRoutine(&row, currentId));
    }
  co_await engine::Until([this] { return pendingReveals_ <= 0; });
}

// Plays what the row has not shown yet: the active animation for any row handed in, the unlock
// only for the current one. The flags go up before each wait, so a popup closed midway does not
// replay them.
engine::Routine UIPopupStarBank::RevealRoutine(StarBankReward* row, int currentId) {
  UIStarBankRewardItem* cell = Cell(row->id);
  if (!row->isPlayActive) {
    row->isPlayActive = true;
    if (cell) co_await cell->PlayActiveAnimation(true);
  }
  if (!row->isPlayUnlock && row->id == currentId) {
    row->isPlayUnlock = true;
    if (cell) co_await cell->PlayUnlockActiveAnimation(true);
  }
  // Reached also when nothing was played or the cell is missing; otherwise UnlockStep would wait
  // forever.
  --pendingReveals_;
}

engine::Routine UIPopupStarBank::CountdownRoutine() {
  const GameTextTable& texts = FoundationTables::GameText();
  const std::string day = texts.TextOrKey("day"), hour = texts.TextOrKey("hour"), min = texts.TextOrKey("min"),
                    sec = texts.TextOrKey("sec");
  // The later of the two dates counts. The lambda reads bank only when called, which happens after
  // the null test below.
  auto remaining = [this] { return std::max(bank->endDate, bank->buyEndDate) - AppManager::Now(); };
  auto show = [&](int64_t left) {
    countdownText_ = FormatRemaining(left, day, hour, min, sec);
    if (time_) time_->SetText(countdownText_);
  };
  if (!bank) co_return;
  int64_t left = remaining();
  show(left);
  if (left < 0) {
    if (timer_)
      if (auto* ani = timer_->GetComponent<engine::Animation>()) {
        ani->Stop();
        ani->playAutomatically = false;
      }
    co_return;
  }
  float gathered = 0;
  while (true) {
    co_await engine::NextFrame();
    gathered += engine::Time::deltaTime();
    if (gathered <= 1) continue;
    // Taking off 1 rather than resetting carries the surplus over, so the ticks do not drift: at
    // 1.02 gathered seconds, 0.02 stay for the next one.
    gathered -= 1;
    left = remaining();
    show(left);
    if (left < 0) co_return;
  }
}

// Touch goes off before anything is granted, so a second press cannot get in, and each refusal
// turns it on again. A bonus row is settled at once, while a paid row ends here and goes on in
// OnPurchaseResult.
void UIPopupStarBank::OnClickBuyButton(StarBankReward& row) {
  if (!IsCanTouch() || !bank) return;
  PlaySoundBtnClick();
  SetIsCanTouch(false);
  if (!row.inapp) {
    if (!StarBankGrant::GrantBonusRow(*bank, row)) {
      SetIsCanTouch(true);
      return;
    }
    StartRoutine(FlyingItemAni(&row));
    return;
  }
  // Set before the press because OnPurchaseResult drops any answer that comes while purchasing is
  // false.
  purchasing = true;
  if (!StarBankGrant::PressMainRow(*bank)) {
    purchasing = false;
    StarBankGrant::PurchaseEnded(*bank);
    SetIsCanTouch(true);
  }
}

void UIPopupStarBank::OnPurchaseResult(bool result, int shopId) {
  if (!purchasing || !bank) return;
  // The tier has risen by the time a verified answer arrives: the paid row is buyTier's.
  StarBankReward* paid = bank->GetRewardInappData(result ? bank->buyTier : bank->currentTier);
  // An answer for another product is ignored, and purchasing stays set for the one still awaited.
  if (!paid || shopId != InAppManager::ProductShopId(paid->inappID)) return;
  purchasing = false;
  if (!result) {
    StarBankGrant::PurchaseEnded(*bank);
    SetIsCanTouch(true);
    return;
  }
  StartRoutine(FlyingItemAni(paid));
}

// Lifts the lobby bars onto the popup's frame, sends the icons to their counters and waits for the
// landings. A bonus row then returns touch at once; a paid row leaves that to ObtainedTierRoutine.
engine::Routine UIPopupStarBank::FlyingItemAni(StarBankReward* row) {
  SetIsCanTouch(false);
  AppManager* app = AppManager::Instance();
  UIStarBankRewardItem* cell = Cell(row->id);
  engine::Transform* icon = cell ? cell->IconTransform() : nullptr;
  const engine::Vector3 from = icon ? icon->position() : transform().position();
  engine::Transform* frame = popupRoot ? &popupRoot->transform() : &transform();
  ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>();
  if (!row->inapp && cell) StartRoutine(cell->PlayCheckAnimation());
  int landed = 0, flights = 0;
  engine::Ref<UIPopupStarBank> self(this);
  if (row->itemType == ITEM_TYPE::ITEM_SET) {
    if (bars) {
      bars->ItemObjParentChange(frame);
      bars->SwitchItemObj(true, false, 2, false, nullptr);
    }
    barsLifted_ = true;
    // A give-back still waiting from an earlier row would take the bars away in the middle of this
    // flight.
    giveBack_.Stop();
    const std::pair<ITEM_TYPE, const char*> kinds[] = {
        {ITEM_TYPE::HINT, "item_hint_b"}, {ITEM_TYPE::UNDO, "item_undo_b"}, {ITEM_TYPE::MAGIC, "item_magic_b"}};
    for (const auto& [type, sprite] : kinds) {
      ++flights;
      // landed lives in this routine's frame and is captured by reference, so the callback tests
      // self before touching it.
      FlyToCounter(&transform(), type, sprite, from, Dimension(108, 108), [self, type = type, &landed] {
        if (!self) return;
        ++landed;
        if (AppManager* hub = AppManager::Instance()) {
          const UserItemData& wallet = hub->UserItem();
          ShowCounter(type, type == ITEM_TYPE::HINT ? wallet.hint : type == ITEM_TYPE::UNDO ? wallet.undo : wallet.magic);
        }
      });
    }
  } else if (row->itemType == ITEM_TYPE::STAR) {
    if (bars) bars->TopBtnParentChange(frame, false);
    barsLifted_ = true;
    giveBack_.Stop();
    for (int i = 0; i < kStarFlights; ++i) {
      ++flights;
      FlyToCounter(&transform(), ITEM_TYPE::STAR, "icon_star", from, Dimension(60, 60), [self, &landed] {
        if (self) ++landed;
      });
    }
  } else {
    co_return;  // no flight and no follow-up for other kinds
  }
  co_await engine::Until([&] { return landed >= flights; });
  giveBack_ = StartRoutine(GiveBackRoutine());
  if (row->itemType == ITEM_TYPE::STAR && app) {
    ShowCounter(ITEM_TYPE::STAR, app->UserItem().star);
    Sound(EFFECT::COIN_INSERT);
  }
  if (row->inapp) {
    co_await ObtainedTierRoutine();
  } else {
    SetIsCanTouch(true);
  }
}

// The bars stay for a second after landing so the new count can be seen. Touch may already be on
// by then, which is why a new flight stops this routine.
engine::Routine UIPopupStarBank::GiveBackRoutine() {
  co_await engine::Seconds(1);
  if (ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>()) {
    bars->ItemObjParentChange(nullptr);
    bars->TopBtnParentChange(nullptr, false);
    bars->SwitchItemObj(false, true, 2, false, nullptr);
  }
  barsLifted_ = false;
}

// Follows a paid tier: the check on its main row, then the active and unlock animations of its
// bonus rows, then the reveal of the next tier. isPlayCheck lets the first part run once per main
// row, while the reveal and the return of touch happen either way.
engine::Routine UIPopupStarBank::ObtainedTierRoutine() {
  StarBankReward* main = bank->GetRewardInappData(bank->buyTier);
  if (main && !main->isPlayCheck) {
    std::vector<StarBankReward*> bonus = bank->GetRewardBonusData(bank->buyTier);
    // Raised before the first wait, so these rows count as shown even if the popup closes during
    // the animations.
    for (StarBankReward* row : bonus) row->isPlayActive = row->isPlayUnlock = true;
    main->isPlayCheck = true;
    if (UIStarBankRewardItem* cell = Cell(main->id)) co_await cell->PlayCheckAnimation();
    engine::RoutineHandle last;
    for (size_t i = 0; i < bonus.size(); ++i) {
      // The starts are staggered: three rows begin at 0, 0.1 and 0.2 seconds. Only the handle of
      // the last one started is kept and waited for.
      if (i > 0) co_await engine::Seconds(0.1f);
      if (UIStarBankRewardItem* cell = Cell(bonus[i]->id)) last = cell->StartRoutine(cell->PlayActiveAnimation(false));
    }
    co_await engine::Until([&] { return !last.running(); });
    for (size_t i = 0; i < bonus.size(); ++i) {
      if (i > 0) co_await engine::Seconds(0.1f);
      UIStarBankRewardItem* cell = Cell(bonus[i]->id);
      if (!cell) continue;
      // The last row is awaited here, while the earlier ones run on their own cells without
      // holding up the stagger.
      if (i + 1 == bonus.size()) {
        co_await cell->PlayUnlockActiveAnimation(true);
      } else {
        cell->StartRoutine(cell->PlayUnlockActiveAnimation(false));
      }
    }
  }
  const StarBankReward* next = bank->GetRewardInappData(bank->currentTier);
  co_await UnlockStep(next ? next->id : 0);
  SetIsCanTouch(true);
}

void UIPopupStarBank::OpenHelp(const char* name) {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  // Push may give null, and then no close handler is set. The handler captures nothing, so it does
  // not depend on this popup.
  if (UIPopupBase* help = Push(name)) help->onPopupMessage = [](UIPopupBase* closed) { Pop(closed); };
}
void UIPopupStarBank::OnClickHowTo() { OpenHelp("ui_popup_starbank_howto"); }
void UIPopupStarBank::OnClickHotTimeHelp() { OpenHelp("ui_popup_starbank_hottime"); }

void UIPopupStarBank::OnClickClose() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnPopupCancel();
}

// OnClickClose ignores the key while touch is off, yet the return is still true.
bool UIPopupStarBank::OnKeyBack() {
  OnClickClose();
  return true;
}

// Removes the purchase handler first, so no later answer reaches this popup through it.
void UIPopupStarBank::OnDestoryPopup() {
  InAppManager::onPurchaseResult.Remove(this);
  if (bank && purchasing) StarBankGrant::PurchaseEnded(*bank);  // a late answer still grants through the shop
  // Covers a close during the second before GiveBackRoutine returns the bars; without it they
  // would still hang on this popup's frame.
  if (barsLifted_)
    if (ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>()) {
      bars->ItemObjParentChange(nullptr);
      bars->TopBtnParentChange(nullptr, false);
    }
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupStarBank>("UIPopupStarBank").Inherits<UIPopupBase>());

}  // namespace cardstead
