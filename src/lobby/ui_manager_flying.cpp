// The fly-ins: pooled icons from a reward to a counter, the counter stepping with each arrival.
#include <algorithm>
#include <memory>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "lobby/ui_manager.h"
#include "ui/ui_flying_object.h"

namespace cardstead {

int UIManager::FlyingIconCount(int64_t change, int divisor) {
  const int64_t quotient = divisor == 0 ? 0 : change / divisor;
  return static_cast<int>(std::clamp<int64_t>(quotient, 1, 10));
}

int UIManager::FlyToCounter(Counter c, engine::Vector3 start, int32_t shown, int32_t finalValue, int icons,
                            const char* sprite, std::function<void()> onComplete, engine::Transform* parent,
                            bool underRoot) {
  struct Flight {
    int32_t prev, final;
    int max, arrived = 0;
    std::function<void()> onComplete;
  };
  auto flight = std::make_shared<Flight>(Flight{shown, finalValue, icons, 0, std::move(onComplete)});
  engine::Ref<UIManager> self(this);
  auto arrive = [self, flight, c](CFlyingObject* landed) {
    if (!self) return;
    ++flight->arrived;
    auto& list = self->flyingList;
    list.erase(std::remove_if(list.begin(), list.end(), [landed](const auto& r) { return !r || r.get() == landed; }),
               list.end());
    switch (c) {
      case Counter::Coin: self->PlayEffectCoin(); break;
      case Counter::Star: self->PlayEffectStar(); break;
      case Counter::Moon: self->PlayEffectMoon(); break;
      default: break;
    }
    if (flight->arrived < flight->max) {
      const int64_t step = static_cast<int64_t>(flight->final - flight->prev) * flight->arrived / flight->max;
      self->SetCounter(c, static_cast<int32_t>(flight->prev + step), true);
      return;
    }
    self->SetCounter(c, flight->final, true);
    if (flight->onComplete) flight->onComplete();
  };
  const engine::Ref<engine::GameObject> icon = c == Counter::Coin   ? _coinIconTr
                                               : c == Counter::Star ? _starIconTr
                                               : c == Counter::Moon ? _moonIconTr
                                                                    : _challengePointIconTr;
  const engine::Vector3 target = icon ? icon->transform().position() : engine::Vector3{};
  ObjectPoolManager* pool = ObjectPoolManager::Instance();
  for (int i = 0; i < icons; ++i) {
    CFlyingObject* flyer = pool ? pool->GetObject<CFlyingObject>(parent ? parent : &transform()) : nullptr;
    if (!flyer) {
      // Without a pooled icon the icon has landed at once: nothing waits on a flight that never starts.
      arrive(nullptr);
      continue;
    }
    flyingList.emplace_back(flyer);
    flyer->Flying(start, target, sprite, Dimension(70, 70), Dimension(30, 30), 0.1f * static_cast<float>(i), arrive,
                  true, true, 0.5f, !underRoot);
  }
  return icons;
}

int UIManager::FlyingCoin(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent) {
  AppManager* app = AppManager::Instance();
  const int32_t final = app ? app->UserItem().coins : _preCoin;
  return FlyToCounter(Counter::Coin, start, _preCoin, final, FlyingIconCount(int64_t{final} - _preCoin, 5),
                      "icon_coin", std::move(onComplete), parent, true);
}

int UIManager::FlyingStar(engine::Vector3 start, int amount, std::function<void()> onComplete,
                          engine::Transform* parent, int rate) {
  AppManager* app = AppManager::Instance();
  const int32_t final = app ? app->UserItem().star : _preStar;
  SetCounter(Counter::Star, final - amount, false);
  return FlyToCounter(Counter::Star, start, final - amount, final, FlyingIconCount(amount, rate), "icon_star",
                      std::move(onComplete), parent, false);
}

int UIManager::FlyingStar(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent,
                          int rate) {
  AppManager* app = AppManager::Instance();
  const int32_t final = app ? app->UserItem().star : _preStar;
  return FlyToCounter(Counter::Star, start, _preStar, final, FlyingIconCount(int64_t{final} - _preStar, rate),
                      "icon_star", std::move(onComplete), parent, true);
}

int UIManager::FlyingMoon(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent,
                          int rate) {
  AppManager* app = AppManager::Instance();
  const int32_t final = app ? app->UserItem().moon : _preMoon;
  return FlyToCounter(Counter::Moon, start, _preMoon, final, FlyingIconCount(int64_t{final} - _preMoon, rate),
                      "icon_moon", std::move(onComplete), parent, true);
}

int UIManager::FlyingCp(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent,
                        int /*rate*/) {
  AppManager* app = AppManager::Instance();
  const int32_t final = app ? app->UserChallenge().challengePoint : _preCp;
  return FlyToCounter(Counter::Cp, start, _preCp, final, FlyingIconCount(int64_t{final} - _preCp, 5),
                      "album_challenge_icon", std::move(onComplete), parent, true);
}

void UIManager::GiveStar(engine::Vector3 position, int starCount) {
  AppManager* app = AppManager::Instance();
  if (!app || starCount <= 0) return;
  const int32_t shown = _preStar;
  // Granted and saved before anything flies, so a stop during the flight loses no star.
  app->AddStar(starCount, false, false);
  app->UserInfoSave();
  FlyToCounter(Counter::Star, position, shown, app->UserItem().star, FlyingIconCount(starCount, 1), "icon_star",
               nullptr, nullptr, true);
}

void UIManager::FlyingObjectCompleteAll() {
  const std::vector<engine::Ref<CFlyingObject>> flying = flyingList;
  for (auto it = flying.rbegin(); it != flying.rend(); ++it)
    if (CFlyingObject* icon = it->get()) icon->OnFlyComplete();
  flyingList.clear();
}

}  // namespace cardstead
