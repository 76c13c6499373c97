/*
 * Flies a list of rewards to their counters one after another, then destroys the object that ran
 * them. Start hands the list to a new component and starts Run, which awaits Fly for each entry in
 * turn. Fly launches the pictures, and each landing rewrites its counter from the wallet and bumps
 * a shared count that Fly waits on.
 */
#include "rewards/win_box_reward_flight.h"

#include <memory>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "app/popup/lobby_bars_handler.h"
#include "app/sound/sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace cardstead {

namespace {

// Read at the moment of landing, so the counter shows the wallet as it stands then. Without an
// app, or for a type not listed, the answer is 0.
int32_t Balance(ITEM_TYPE type) {
  AppManager* app = AppManager::Instance();
  if (!app) return 0;
  const UserItemData& wallet = app->UserItem();
  switch (type) {
    case ITEM_TYPE::COIN: return wallet.coins;
    case ITEM_TYPE::STAR: return wallet.star;
    case ITEM_TYPE::MOON: return wallet.moon;
    case ITEM_TYPE::HINT: return wallet.hint;
    case ITEM_TYPE::UNDO: return wallet.undo;
    case ITEM_TYPE::MAGIC: return wallet.magic;
    default: return 0;
  }
}

}  // namespace

// Null for an empty list; otherwise the pointer is good only until Run destroys the object.
WinBoxRewardFlight* WinBoxRewardFlight::Start(engine::Transform* parent, std::vector<Flight> flights) {
  if (flights.empty()) return nullptr;
  engine::GameObject* go = engine::GameObject::Create("WinBoxRewardFlight", parent ? parent->gameObject() : nullptr);
  if (parent) go->SetLayer(parent->gameObject()->layer());
  auto* flight = go->AddComponent<WinBoxRewardFlight>();
  // Stored before the routine starts, because Run iterates this member.
  flight->flights_ = std::move(flights);
  flight->StartRoutine(flight->Run());
  return flight;
}

engine::Routine WinBoxRewardFlight::Run() {
  for (const Flight& flight : flights_) co_await Fly(flight);
  ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>();
  if (bars) bars->SwitchItemObj(false, true, 2, false, nullptr);
  done_ = true;
  engine::Destroy(gameObject());
}

engine::Routine WinBoxRewardFlight::Fly(Flight flight) {
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayOneShot(EFFECT::CARD_BUYING, AUDIO_MIXER_CHILD::Effect, 1.0f);
  ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>();
  // Shared with the landing callbacks, so the count outlives this routine if a picture lands after
  // it has ended.
  auto landed = std::make_shared<int>(0);
  int flights = 0;
  auto fly = [&](ITEM_TYPE type, const char* sprite, Dimension size) {
    ++flights;
    FlyToCounter(&transform(), type, sprite, flight.from, size, [landed, type] {
      ++*landed;
      ShowCounter(type, Balance(type));
    });
  };
  switch (flight.type) {
    case ITEM_TYPE::COIN:
    case ITEM_TYPE::STAR:
    case ITEM_TYPE::MOON:
      for (int i = 0; i < 5; ++i) fly(flight.type, CounterSprite(flight.type).c_str(), Dimension(60, 60));
      break;
    case ITEM_TYPE::ITEM_SET:
      if (bars) bars->SwitchItemObj(true, false, 2, false, nullptr);
      fly(ITEM_TYPE::UNDO, "item_undo_c", Dimension(108, 108));
      fly(ITEM_TYPE::MAGIC, "item_magic_c", Dimension(108, 108));
      fly(ITEM_TYPE::HINT, "item_hint_c", Dimension(108, 108));
      break;
    case ITEM_TYPE::HINT: fly(flight.type, "item_hint_b", Dimension(108, 108)); break;
    case ITEM_TYPE::UNDO: fly(flight.type, "item_undo_b", Dimension(108, 108)); break;
    case ITEM_TYPE::MAGIC: fly(flight.type, "item_magic_b", Dimension(108, 108)); break;
    // No picture for this type: the wait below is skipped and Run moves on.
    default: co_return;
  }
  if (bars && flight.type >= ITEM_TYPE::HINT) bars->SwitchItemObj(true, false, 2, false, nullptr);
  // Copies the final launch total: coins need 5 landings, an item set 3.
  auto allLanded = [landed, flights] { return *landed >= flights; };
  co_await engine::Until(allLanded);
  co_await engine::Seconds(0.1f);
}

CARDSTEAD_REGISTER(engine::Register<WinBoxRewardFlight>("WinBoxRewardFlight"));

}  // namespace cardstead
