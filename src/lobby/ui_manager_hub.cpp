// The lobby's answers to the hub and the app popups, which sit below it.
#include "app/main_scene.h"
#include "lobby/ui_manager.h"

namespace cardstead {

// Does nothing unless the main scene exists and is in its lobby flow.
void UIManager::PlaySuperLuckyEffect() {
  const MainScene* scene = MainScene::Instance();
  if (scene && scene->MainFlowState() == MainFlow::Lobby) PlaySuperLuckyFx();
}

// The flag is not needed: RefreshAnchor works out the screen fit and the top margin afresh.
void UIManager::OnChangeNoBanner(bool) { RefreshAnchor(); }

// The pointer is borrowed, and null for a kind without a counter here, so callers must check it.
engine::GameObject* UIManager::CounterIcon(ITEM_TYPE type) const {
  switch (type) {
    case ITEM_TYPE::STAR: return _starIconTr.get();
    case ITEM_TYPE::COIN: return _coinIconTr.get();
    case ITEM_TYPE::HINT: return _hintIconTr.get();
    case ITEM_TYPE::UNDO: return _undoIconTr.get();
    case ITEM_TYPE::MAGIC: return _magicIconTr.get();
    case ITEM_TYPE::EVENTCOIN: return _eventCoinIconTr.get();
    case ITEM_TYPE::MOON: return _moonIconTr.get();
    default: return nullptr;
  }
}

// A kind not listed returns before the effect, so nothing plays for a counter that did not change.
void UIManager::LandCounter(ITEM_TYPE type, int32_t count) {
  switch (type) {
    case ITEM_TYPE::STAR: OnChangeStarCount(count, true); break;
    case ITEM_TYPE::COIN: OnChangeCoinCount(count, true); break;
    case ITEM_TYPE::HINT: OnChangeHintCount(count, true); break;
    case ITEM_TYPE::UNDO: OnChangeUndoCount(count, true); break;
    case ITEM_TYPE::MAGIC: OnChangeMagicCount(count, true); break;
    case ITEM_TYPE::EVENTCOIN: OnChangeEventCoinCount(count, true); break;
    case ITEM_TYPE::MOON: OnChangeMoonCount(count, true); break;
    default: return;
  }
  PlayEffectCounter(type);
}

int UIManager::FlyCurrency(ITEM_TYPE type, engine::Vector3 start, int32_t shown, int rate, engine::Transform* parent,
                           std::function<void()> onComplete) {
  // Kinds other than stars and moons have no flight here. They complete at once and report 0
  // icons, so a caller waiting on onComplete is not left hanging.
  if (type != ITEM_TYPE::STAR && type != ITEM_TYPE::MOON) {
    if (onComplete) onComplete();
    return 0;
  }
  const bool moon = type == ITEM_TYPE::MOON;
  // The flights start from _preMoon or _preStar and are not given `shown`, so the counter has to
  // be set first.
  SetCounter(moon ? Counter::Moon : Counter::Star, shown, false);
  return moon ? FlyingMoon(start, std::move(onComplete), parent, rate) : FlyingStar(start, std::move(onComplete), parent, rate);
}

// Pages other than 0 and 1 have no button and give null.
engine::GameObject* UIManager::SummaryMenuButton(int page) const {
  return page == 0 ? _achievementBtn.get() : page == 1 ? _farmManageBtn.get() : nullptr;
}

}  // namespace cardstead
