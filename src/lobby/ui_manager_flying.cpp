// The fly-ins: pooled icons from a reward to a counter, the counter stepping with each arrival.
#include <algorithm>
#include <memory>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/render/particles.h"
#include "engine/core/routine_signal.h"
#include "foundation/data_manager.h"
#include "foundation/engine_helpers.h"
#include "lobby/ui_manager.h"
#include "ui/ui_flying_object.h"

namespace cardstead {
namespace {

// Takes `icons` pooled icons under `under` and starts each with its delay; without a pooled icon
// the icon has landed at once, so nothing waits on a flight that never starts.
// Drops a landed icon, and any destroyed one, from its flight list.
template <class T>
void Forget(std::vector<engine::Ref<T>>& list, const T* landed) {
  // Called with null, for an icon that never flew, this removes just the empty refs, because a
  // live ref never equals null.
  list.erase(std::remove_if(list.begin(), list.end(), [landed](const auto& r) { return !r || r.get() == landed; }),
             list.end());
}

// arrive can run inside this loop, before the launching method has returned, when the pool has no
// icon to give. Whatever arrive reads must therefore be set up before the call, and its tally must
// expect exactly `icons` landings, flown or not.
template <class T, class Arrive, class Fly>
void LaunchIcons(int icons, engine::Transform* under, std::vector<engine::Ref<T>>& list, const Arrive& arrive,
                 const Fly& fly) {
  ObjectPoolManager* pool = ObjectPoolManager::Instance();
  for (int i = 0; i < icons; ++i) {
    T* flyer = pool ? pool->GetObject<T>(under) : nullptr;
    if (!flyer) {
      arrive(nullptr);
      continue;
    }
    // Listed before the flight starts, so that the arrival finds the icon to forget and
    // FlyingObjectCompleteAll can reach it while it is still waiting out its delay.
    list.emplace_back(flyer);
    // The delays spread the icons out: ten of them get 0, 0.1, 0.2 and so on up to 0.9.
    fly(flyer, 0.1f * static_cast<float>(i));
  }
}

}  // namespace

// Gives one icon per `divisor` of change, held between 1 and 10. A change of 37 by 5 gives 7, 3 by
// 5 gives 0 and is raised to 1, and 500 by 5 is cut to 10. A zero divisor or a negative quotient
// also gives 1, so there is at least one landing to finish the flight.
int UIManager::FlyingIconCount(int64_t change, int divisor) {
  const int64_t quotient = divisor == 0 ? 0 : change / divisor;
  return static_cast<int>(std::clamp<int64_t>(quotient, 1, 10));
}

// Moves counter `c` from `shown` to `finalValue` in as many steps as there are icons. It only
// displays: the amount itself must already be in the player's data. The landings drive everything,
// through the one arrive callback given to each icon.
int UIManager::FlyToCounter(Counter c, engine::Vector3 start, int32_t shown, int32_t finalValue, int icons,
                            const std::string& sprite, std::function<void()> onComplete, engine::Transform* parent,
                            bool underRoot) {
  struct Flight {
    int32_t prev, final;
    int max, arrived = 0;
    std::function<void()> onComplete;
  };
  // Shared because the landings come after this method has returned, and every copy of arrive must
  // count on the same tally.
  auto flight = std::make_shared<Flight>(Flight{shown, finalValue, icons, 0, std::move(onComplete)});
  // A landing can outlive the lobby. With the ref empty, arrive does nothing at all, so onComplete
  // is not called either.
  engine::Ref<UIManager> self(this);
  auto arrive = [self, flight, c](CFlyingObject* landed) {
    if (!self) return;
    ++flight->arrived;
    Forget(self->flyingList, landed);
    // Event coins are handed back to the pool here, after Forget has taken them off the list. A
    // null icon never came from the pool, so there is nothing to return.
    if (c == Counter::EventCoin && landed)
      if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(landed);
    switch (c) {
      case Counter::Coin: self->PlayEffectCoin(); break;
      case Counter::EventCoin: self->PlayEffectEventCoin(); break;
      case Counter::Star: self->PlayEffectStar(); break;
      case Counter::Moon: self->PlayEffectMoon(); break;
      default: break;
    }
    // Multiplying before dividing keeps the steps even. From 100 to 137 with 7 icons, the first
    // landing shows 100 + 37 * 1 / 7 = 105 and the third 100 + 111 / 7 = 115.
    if (flight->arrived < flight->max) {
      const int64_t step = static_cast<int64_t>(flight->final - flight->prev) * flight->arrived / flight->max;
      self->SetCounter(c, static_cast<int32_t>(flight->prev + step), true);
      return;
    }
    // The last landing sets the exact final value, so no rounding remains, and onComplete runs
    // only after the counter shows it.
    self->SetCounter(c, flight->final, true);
    if (flight->onComplete) flight->onComplete();
  };
  const engine::Ref<engine::GameObject> icon = c == Counter::Coin        ? _coinIconTr
                                               : c == Counter::Star      ? _starIconTr
                                               : c == Counter::Moon      ? _moonIconTr
                                               : c == Counter::EventCoin ? _eventCoinIconTr
                                                                         : _challengePointIconTr;
  // Read once at launch. Without an icon object the flight heads for the origin, and the counter
  // still steps.
  const engine::Vector3 target = icon ? icon->transform().position() : engine::Vector3{};
  // Event coins go home through the lobby, which hands them back on arrival.
  LaunchIcons(icons, parent ? parent : &transform(), flyingList, arrive, [&](CFlyingObject* flyer, float delay) {
    flyer->Flying(start, target, sprite, Dimension(70, 70), Dimension(30, 30), delay, arrive, c != Counter::EventCoin,
                  true, 0.5f, !underRoot);
  });
  return icons;
}

// Without an AppManager the final value equals the shown one. The difference is then 0, yet one
// icon flies and onComplete still runs. The subtraction is widened to 64 bits so that it cannot
// overflow.
int UIManager::FlyingCoin(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent) {
  AppManager* app = AppManager::Instance();
  const int32_t final = app ? app->UserItem().coins : _preCoin;
  return FlyToCounter(Counter::Coin, start, _preCoin, final, FlyingIconCount(int64_t{final} - _preCoin, 5),
                      "icon_coin", std::move(onComplete), parent, true);
}

// Starts from the wallet's stars less `amount`, not from _preStar, so the stars must be in the
// wallet before the call. With 50 stars, amount 12 and rate 3, the counter drops to 38 and four
// icons bring it to 41, 44, 47 and 50.
int UIManager::FlyingStar(engine::Vector3 start, int amount, std::function<void()> onComplete,
                          engine::Transform* parent, int rate) {
  AppManager* app = AppManager::Instance();
  const int32_t final = app ? app->UserItem().star : _preStar;
  // Must come before the launch: an icon that lands at once would otherwise have its step
  // overwritten by this starting value.
  SetCounter(Counter::Star, final - amount, false);
  return FlyToCounter(Counter::Star, start, final - amount, final, FlyingIconCount(amount, rate), "icon_star",
                      std::move(onComplete), parent, false);
}

// Unlike the overload with an amount, this one covers whatever lies between _preStar and the
// wallet, and leaves the counter as it stands until the first landing.
int UIManager::FlyingStar(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent,
                          int rate) {
  AppManager* app = AppManager::Instance();
  const int32_t final = app ? app->UserItem().star : _preStar;
  return FlyToCounter(Counter::Star, start, _preStar, final, FlyingIconCount(int64_t{final} - _preStar, rate),
                      "icon_star", std::move(onComplete), parent, true);
}

// `rate` is the number of moons per icon: a gain of 10 at rate 2 sends five icons.
int UIManager::FlyingMoon(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent,
                          int rate) {
  AppManager* app = AppManager::Instance();
  const int32_t final = app ? app->UserItem().moon : _preMoon;
  return FlyToCounter(Counter::Moon, start, _preMoon, final, FlyingIconCount(int64_t{final} - _preMoon, rate),
                      "icon_moon", std::move(onComplete), parent, true);
}

// The rate is ignored; one icon stands for five points. The total comes from the challenge data,
// not from the item wallet.
int UIManager::FlyingCp(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent,
                        int /*rate*/) {
  AppManager* app = AppManager::Instance();
  const int32_t final = app ? app->UserChallenge().challengePoint : _preCp;
  return FlyToCounter(Counter::Cp, start, _preCp, final, FlyingIconCount(int64_t{final} - _preCp, 5),
                      "album_challenge_icon", std::move(onComplete), parent, true);
}

// One icon per coin up to ten. A gain of 4 steps by 1 each time, while a gain of 25 flies ten
// icons and shows +2, +5, +7 and so on up to +25.
int UIManager::FlyingCandy(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent) {
  AppManager* app = AppManager::Instance();
  const int32_t final = app ? app->UserSeasonEvent().eventMoney : _preEventCoin;
  return FlyToCounter(Counter::EventCoin, start, _preEventCoin, final,
                      FlyingIconCount(int64_t{final} - _preEventCoin, 1), AppManager::GetSeasonEventCoinSprname(),
                      std::move(onComplete), parent, true);
}

// Flies icons to a free point and leaves every counter alone, so a caller that wants a number
// changed does it in onComplete. An amount of zero or less still sends one icon.
int UIManager::FlyToTarget(engine::Vector3 start, engine::Vector3 target, int amount, std::function<void()> onComplete,
                           engine::Transform* parent, const std::string& sprName, Dimension from, Dimension to,
                           float baseRotation) {
  const int icons = FlyingIconCount(amount, 1);
  const std::string sprite = sprName.empty() ? AppManager::GetSeasonEventCoinSprname() : sprName;
  struct Flight {
    int max, arrived = 0;
    std::function<void()> onComplete;
  };
  auto flight = std::make_shared<Flight>(Flight{icons, 0, std::move(onComplete)});
  engine::Ref<UIManager> self(this);
  // Held as a ref because the parent may be gone by the time an icon lands; the burst is then
  // skipped and the landing still counts.
  engine::Ref<engine::GameObject> burstParent((parent ? parent : &transform())->gameObject());
  auto arrive = [self, flight, target, burstParent](CFlyingObject* landed) {
    if (!self) return;
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    engine::Transform* fx =
        pools && burstParent ? pools->GetObject(PoolType::GetEventCoin, &burstParent->transform()) : nullptr;
    if (fx) {
      fx->SetPosition(target);
      if (ParticleHelper* helper = ParticleHelper::Of(fx->gameObject()))
        helper->Play(true, [](ParticleHelper& done) {
          if (ObjectPoolManager* p = ObjectPoolManager::Instance())
            p->ReturnObject(PoolType::GetEventCoin, done.gameObject());
        });
    }
    ++flight->arrived;
    Forget(self->flyingList, landed);
    if (landed && pools) pools->ReturnObject(landed);
    self->PlayEffectEventCoin();
    // The exact match makes onComplete run on one landing only, the last.
    if (flight->arrived == flight->max && flight->onComplete) flight->onComplete();
  };
  LaunchIcons(icons, parent ? parent : &transform(), flyingList, arrive, [&](CFlyingObject* flyer, float delay) {
    // A rotation of exactly 0 picks the plain flight.
    if (baseRotation != 0)
      flyer->FlyingRotation(start, target, sprite, from, to, delay, arrive, baseRotation);
    else
      flyer->Flying(start, target, sprite, from, to, delay, arrive, false, true, 0.5f, false);
  });
  return icons;
}

int UIManager::FlyingCandy(engine::Vector3 start, engine::Vector3 target, int amount, std::function<void()> onComplete,
                           engine::Transform* parent, const std::string& sprName, float baseRotation) {
  return FlyToTarget(start, target, amount, std::move(onComplete), parent, sprName, Dimension(90, 90),
                     Dimension(46, 46), baseRotation);
}

int UIManager::FlyingObject(engine::Vector3 start, engine::Vector3 target, int amount, std::function<void()> onComplete,
                            engine::Transform* parent, const std::string& sprName, int startX, int startY, int endX,
                            int endY) {
  return FlyToTarget(start, target, amount, std::move(onComplete), parent, sprName, Dimension(startX, startY),
                     Dimension(endX, endY), 0);
}

// Crops have their own list and report the first landing as well as the last.
void UIManager::FlyingCrops(int amount, engine::Vector3 start, engine::Vector3 end, DELIVERY_REWARD_KIND type,
                            engine::Transform* parent, std::function<void()> onFirstComp,
                            std::function<void()> onComplete, int div) {
  const int icons = FlyingIconCount(amount, div);
  struct Flight {
    int max, arrived = 0;
    bool firstRun = false;
    std::function<void()> onFirstComp, onComplete;
  };
  auto flight = std::make_shared<Flight>(Flight{icons, 0, false, std::move(onFirstComp), std::move(onComplete)});
  engine::Ref<UIManager> self(this);
  auto arrive = [self, flight](CFlyingCropsObject* landed) {
    if (!self) return;
    ++flight->arrived;
    Forget(self->flyingCropsList, landed);
    if (SoundManager* sound = SoundManager::Instance())
      sound->PlayOneShot(EFFECT::CHALLENGE_COUNT, AUDIO_MIXER_CHILD::InsertEffect, 1.0f);
    // With a single icon both callbacks run in the same landing, onComplete before onFirstComp.
    if (flight->arrived >= flight->max && flight->onComplete) flight->onComplete();
    if (flight->arrived == 1 && !flight->firstRun) {
      flight->firstRun = true;
      if (flight->onFirstComp) flight->onFirstComp();
    }
  };
  const std::string sprite = DataManager::GetDeliveryCropsSprName(type);
  LaunchIcons(icons, parent ? parent : &transform(), flyingCropsList, arrive,
              [&](CFlyingCropsObject* flyer, float delay) {
                flyer->Flying(start, end, sprite, Dimension(120, 120), Dimension(70, 70), delay, arrive, true, true,
                              0.5f);
              });
}

engine::Routine UIManager::FlyEventCoin(int amount) {
  // A flight may land after this routine was stopped.
  engine::RoutineSignal done;
  const engine::Vector3 target = _seasonFlyTarget ? _seasonFlyTarget->transform().position() : engine::Vector3{};
  // The empty name selects the season's coin sprite, and 45 selects the rotating flight.
  FlyingCandy({0, 0, 0}, target, amount, done.setter(), nullptr, "", 45);
  co_await done;
}

void UIManager::GiveStar(engine::Vector3 position, int starCount) {
  AppManager* app = AppManager::Instance();
  if (!app || starCount <= 0) return;
  // Taken before the grant, so the flight starts from the number shown until now.
  const int32_t shown = _preStar;
  // Granted and saved before anything flies, so a stop during the flight loses no star.
  app->AddStar(starCount, false, false);
  app->UserInfoSave();
  FlyToCounter(Counter::Star, position, shown, app->UserItem().star, FlyingIconCount(starCount, 1), "icon_star",
               nullptr, nullptr, true);
}

void UIManager::FlyingObjectCompleteAll() {
  // Walks a copy, newest first, because a landing calls Forget, which erases from the live list
  // and would break the iteration.
  const std::vector<engine::Ref<CFlyingObject>> flying = flyingList;
  for (auto it = flying.rbegin(); it != flying.rend(); ++it)
    if (CFlyingObject* icon = it->get()) icon->OnFlyComplete();
  flyingList.clear();
  const std::vector<engine::Ref<CFlyingCropsObject>> crops = flyingCropsList;
  for (auto it = crops.rbegin(); it != crops.rend(); ++it)
    if (CFlyingCropsObject* icon = it->get()) icon->OnFlyComplete();
  flyingCropsList.clear();
}

}  // namespace cardstead
