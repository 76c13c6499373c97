#include "app/popup/counter_flight.h"

#include <vector>

#include "app/objectpool/object_pool_manager.h"
#include "lobby/ui_manager.h"
#include "ui/ui_flying_object.h"

namespace cardstead {

engine::Vector3 CounterTarget(ITEM_TYPE type) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return {};
  const engine::Ref<engine::GameObject>* icon = nullptr;
  switch (type) {
    case ITEM_TYPE::STAR: icon = &ui->_starIconTr; break;
    case ITEM_TYPE::COIN: icon = &ui->_coinIconTr; break;
    case ITEM_TYPE::HINT: icon = &ui->_hintIconTr; break;
    case ITEM_TYPE::UNDO: icon = &ui->_undoIconTr; break;
    case ITEM_TYPE::MAGIC: icon = &ui->_magicIconTr; break;
    case ITEM_TYPE::EVENTCOIN: icon = &ui->_eventCoinIconTr; break;
    default: return {};
  }
  return *icon ? (*icon)->transform().position() : engine::Vector3{};
}

std::string CounterSprite(ITEM_TYPE type) {
  switch (type) {
    case ITEM_TYPE::STAR: return "icon_star";
    case ITEM_TYPE::COIN: return "icon_coin";
    case ITEM_TYPE::HINT: return "item_hint";
    case ITEM_TYPE::UNDO: return "item_undo";
    case ITEM_TYPE::MAGIC: return "item_magic";
    default: return "icon_coin";
  }
}

void ShowCounter(ITEM_TYPE type, int32_t count) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  switch (type) {
    case ITEM_TYPE::STAR: ui->OnChangeStarCount(count, true); break;
    case ITEM_TYPE::COIN: ui->OnChangeCoinCount(count, true); break;
    case ITEM_TYPE::HINT: ui->OnChangeHintCount(count, true); break;
    case ITEM_TYPE::UNDO: ui->OnChangeUndoCount(count, true); break;
    case ITEM_TYPE::MAGIC: ui->OnChangeMagicCount(count, true); break;
    case ITEM_TYPE::EVENTCOIN: ui->OnChangeEventCoinCount(count, true); break;
    default: return;
  }
  ui->PlayEffectCounter(type);
}

void FlyToCounter(engine::Transform* parent, ITEM_TYPE type, const std::string& sprite, engine::Vector3 start,
                  Dimension startSize, std::function<void()> onArrived) {
  ObjectPoolManager* pool = ObjectPoolManager::Instance();
  CFlyingObject* flyer = pool ? pool->GetObject<CFlyingObject>(parent) : nullptr;
  if (!flyer) {
    // Without a flyer the icon has landed at once: nothing waits on a flight that never starts.
    if (onArrived) onArrived();
    return;
  }
  flyer->Flying(
      start, CounterTarget(type), sprite, startSize, Dimension(30, 30),
      [onArrived = std::move(onArrived)](CFlyingObject* landed) {
        // Going back to the pool may replace this very callback: keep what it must still call.
        const std::function<void()> done = onArrived;
        if (ObjectPoolManager* p = ObjectPoolManager::Instance()) p->ReturnObject(landed);
        if (done) done();
      },
      false, true);
}

std::string FillArgs(std::string fmt, std::initializer_list<std::string> args) {
  size_t index = 0;
  for (const std::string& arg : args) {
    const std::string plain = "{" + std::to_string(index) + "}";
    const std::string grouped = "{" + std::to_string(index) + ":N0}";
    for (const std::string* key : {&plain, &grouped}) {
      for (size_t at = fmt.find(*key); at != std::string::npos; at = fmt.find(*key, at + arg.size()))
        fmt.replace(at, key->size(), arg);
    }
    ++index;
  }
  return fmt;
}

}  // namespace cardstead
