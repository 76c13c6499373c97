/*
 * Drives a farm NPC's bubbles: when one appears, which pool it comes from, where it sits and how
 * it goes away. Pets try for a coin bubble once at start, PERSON follows its animator's state, and
 * PERSON_ALWAYS repeats on a wait timer. npcAction says what the current bubble means, agProduct
 * holds the bubble itself, and the lists in activeInfo record which NPCs have one up. These must
 * change together, so closing an action goes through NpcActionUnload. Update keeps the bubble over
 * the NPC's top point.
 */
#include "farm/scene/ag_npc_object.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"
#include "farm/farm_manager.h"
#include "farm/scene/ag_animator.h"
#include "farm/scene/ag_npc_chat.h"
#include "foundation/game_enums.h"

namespace cardstead {

namespace {
using Action = AgNpcObject::NPC_ACTION;
using Type = AgNpcObject::NPC_TYPE;

void Remove(std::vector<engine::Ref<AgNpcObject>>& list, const AgNpcObject* npc) {
  // Also sweeps out references to NPCs that no longer exist.
  std::erase_if(list, [npc](const engine::Ref<AgNpcObject>& r) { return !r || r.get() == npc; });
}

bool SeasonEventRunning() {
  const AppManager* app = AppManager::Instance();
  return app && app->CurrentSeasonEvent() != SEASON_EVENT_TYPE::NONE;
}

// The pool that is there, without making one: a bubble taken down as the scene goes must not
// raise a new pool in the middle of the teardown.
ObjectPoolManager* ExistingPool() {
  engine::World* world = engine::World::current();
  return world ? world->FindObjectOfType<ObjectPoolManager>(true) : nullptr;
}

template <class E>
void ReadEnum(E& out, const nlohmann::json& j, std::initializer_list<const char*> names, const char* what) {
  // The position in names becomes the enum value, so the names must be listed in enum order
  // starting from 0. For npcAction both "COIN" and 2 give COIN, while 7 matches nothing and leaves
  // the field as it was.
  int i = 0;
  for (const char* name : names) {
    if ((j.is_string() && j.get<std::string>() == name) || (j.is_number_integer() && j.get<int>() == i)) {
      out = static_cast<E>(i);
      return;
    }
    ++i;
  }
  engine::Log::Warning(std::string("AgNpcObject: ") + what + " keeps its default: " + j.dump());
}
}  // namespace

int ActiveNPCInfo::CoinCount() const {
  // Counts only NPCs that still exist, so a destroyed one does not use up a place under the bubble
  // limit.
  return static_cast<int>(std::count_if(coinList.begin(), coinList.end(), [](const auto& r) { return static_cast<bool>(r); }));
}

void AgNpcObject::OnInit() {
  if (!topTransform) topTransform = gameObject();
}

const engine::Transform& AgNpcObject::TopTransform() const {
  const engine::GameObject* top = topTransform.get();
  return top ? top->transform() : transform();
}

// Any missing link (child, renderer or sprite) gives an empty name, which the chat bubble treats
// as an NPC with no lines of its own.
std::string AgNpcObject::FrontSpriteName() const {
  const engine::Transform* front = transform().Find(kFrontSprite);
  const engine::SpriteRenderer* renderer = front ? front->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  const engine::AtlasSprite* sprite = renderer ? renderer->sprite() : nullptr;
  return sprite ? sprite->name : std::string();
}

engine::Transform* AgNpcObject::FarmUIRoot() const {
  const FarmManager* farm = farmManager.get();
  engine::GameObject* root = farm ? farm->transUIRoot.get() : nullptr;
  return root ? &root->transform() : nullptr;
}

void AgNpcObject::Start() {
  switch (npcType) {
    case Type::PET: NpcActionSetting(); break;
    case Type::PERSON_ALWAYS: StartWaitTimer(); break;
    case Type::PERSON:
      agAnimator = gameObject()->GetComponentInParent<AgAnimator>();
      if (AgAnimator* ani = agAnimator.get()) ani->AddEventState(EventState(this, &AgNpcObject::OnChangeEventState));
      break;
    case Type::NONE: break;
  }
}

// Returns true only when a new coin bubble was started by this call. An NPC that already has an
// action keeps it and gets false, so callers cannot read false as "nothing is showing".
bool AgNpcObject::NpcActionSetting() {
  if (!activeInfo.isActive) return false;
  if (npcType == Type::NONE) {
    SetEnabled(false);
    return false;
  }
  SetEnabled(true);
  if (npcAction != Action::NONE) return false;
  if (!SeasonEventRunning()) return false;
  const int draw = engine::Random::Range(0, 100);
  const int64_t now = AppManager::Now();
  // A coin needs a lucky draw, a free place under the limit and the end of the gap set by the last
  // coin.
  if (draw <= kCoinChancePercent && activeInfo.CoinCount() < kMaxCoinBubbles && activeInfo.coinAddTime < now) {
    npcAction = Action::COIN;
    // Removed before being added, so an NPC is never listed twice.
    Remove(activeInfo.coinList, this);
    activeInfo.coinList.emplace_back(this);
    // The gap is drawn in seconds and stored in ticks: a draw of 30 blocks new coins until 30 *
    // kTicksPerSecond after now.
    activeInfo.coinAddTime = now + engine::Random::Range(kCoinGapMinSec, kCoinGapMaxSec) * kTicksPerSecond;
    ShowEmoticon();
    // This wait is the bubble's lifetime: when it runs out with the coin unclaimed, OnEventTime
    // takes the bubble down.
    if (npcType == Type::PERSON_ALWAYS) StartWaitTimer();
    return true;
  }
  npcAction = Action::NONE;
  return false;
}

void AgNpcObject::OnChangeEventState(AgAnimator& ani) {
  if (npcType != Type::PERSON) return;
  if (ani.State() == AgAnimator::AniState::Action)
    NpcActionSetting();
  else
    NpcActionUnload();
}

void AgNpcObject::NpcActionUnload() {
  // The lists are chosen by npcAction, so they must be cleaned before it is reset to NONE.
  if (npcAction == Action::COIN) Remove(activeInfo.coinList, this);
  if (npcAction == Action::EMOTICON) Remove(activeInfo.emoticonList, this);
  npcAction = Action::NONE;
  UnLoadProductUI();
}

void AgNpcObject::ShowEmoticon() {
  engine::Transform* root = FarmUIRoot();
  if (!root) return;
  // A removal still pending from an earlier tap would otherwise take down the new bubble.
  sequence.Kill(false);
  sequence = {};
  UnLoadProductUI();
  AgProduct* bubble = LoadProductUI(root);
  if (!bubble) return;
  if (npcAction == Action::EMOTICON) bubble->SetSpriteType(AgProduct::SPRITE_TYPE::EMOJI);
  else if (npcAction == Action::COIN) bubble->SetSpriteType(AgProduct::SPRITE_TYPE::CANDY);
  // Placed at once rather than at the next Update, so the bubble does not appear where its last
  // user left it.
  OnChangePosition();
}

// Order matters: init wipes what the last use left behind, so it comes before ShowIcon, and
// callers set onClick only after this returns. The pool name is remembered because UnLoadProductUI
// must give the bubble back to the pool it came from.
void AgNpcObject::Adopt(AgProduct& bubble, engine::Transform& parent, const std::string& poolName, const char* prefix) {
  bubble.gameObject()->SetLayer(parent.gameObject()->layer());
  bubble.gameObject()->SetActive(true);
  bubble.init();
  bubble.SetProductObject(this);
  bubble.ShowIcon(true);
  bubble.gameObject()->SetName(prefix + gameObject()->name());
  agProduct = &bubble;
  productPool_ = poolName;
}

AgProduct* AgNpcObject::LoadProductUI(engine::Transform* parent) {
  UnLoadProductUI();
  ObjectPoolManager* pool = parent ? ObjectPoolManager::Instance() : nullptr;
  AgProduct* bubble = pool ? pool->GetObject<AgProduct>(parent) : nullptr;
  // The unload above emptied agProduct, so this returns null.
  if (!bubble) return agProduct.get();
  Adopt(*bubble, *parent, engine::TypeNameOf<AgProduct>(), "NPCProduct_");
  engine::Ref<AgNpcObject> self(this);
  bubble->onClick = [self](AgProduct* tapped) {
    if (self) self->OnClickProductIcon(tapped);
  };
  return bubble;
}

AgProduct* AgNpcObject::LoadEmoticonUI(engine::Transform* parent, AgProduct::SPRITE_TYPE type) {
  UnLoadProductUI();
  ObjectPoolManager* pool = parent ? ObjectPoolManager::Instance() : nullptr;
  if (!pool) return agProduct.get();
  AgProduct* bubble = nullptr;
  std::string poolName;
  if (type == AgProduct::SPRITE_TYPE::CHAT) {
    poolName = engine::TypeNameOf<AgNpcChat>();
    // Named before it opens: the line it picks depends on who speaks.
    if (engine::Transform* taken = pool->GetObjectTransform(poolName, parent)) {
      if (AgNpcChat* chat = taken->gameObject()->GetComponent<AgNpcChat>()) {
        chat->SetCharacterName(FrontSpriteName());
        bubble = chat;
      } else {
        // An object without the chat component cannot be used here, so it goes straight back to
        // its pool.
        pool->ReturnObject(poolName, taken->gameObject());
      }
    }
  } else if (type == AgProduct::SPRITE_TYPE::EMOJI) {
    // The upper bound is exclusive, hence the + 1: with a count of 5 the draw is 1 to 5, matching
    // the pool names.
    poolName = "AgNpcEmoji_" + std::to_string(engine::Random::Range(1, kEmojiCount + 1));
    bubble = pool->GetObject<AgNpcEmoji>(poolName, parent);
  }
  if (!bubble) return agProduct.get();
  Adopt(*bubble, *parent, poolName, "NPCChat_");
  // ShowIcon already ran inside Adopt, so HasLine is settled by now.
  if (auto* chat = dynamic_cast<AgNpcChat*>(bubble); chat && !chat->HasLine()) {
    // No line for this NPC: no bubble, as if it had closed.
    NpcActionUnload();
    return nullptr;
  }
  engine::Ref<AgNpcObject> self(this);
  // A chat bubble calls this once it has folded, whether by time or by tap, and not at the moment
  // of the tap.
  bubble->onClick = [self](AgProduct* tapped) {
    if (self) self->OnClickEmoticonIcon(tapped);
  };
  return bubble;
}

void AgNpcObject::UnLoadProductUI() {
  AgProduct* bubble = agProduct.get();
  // Cleared first, so a nested call finds no bubble and the same one is not returned twice.
  agProduct = nullptr;
  if (!bubble) return;
  // Dropped before ShowIcon(false), so a chat bubble that finishes folding later does not report a
  // close to an NPC that has already let it go.
  bubble->onClick = nullptr;
  bubble->ShowIcon(false);
  bubble->SetProductObject(nullptr);
  if (ObjectPoolManager* pool = ExistingPool())
    pool->ReturnObject(productPool_, bubble->gameObject());
  else
    engine::Destroy(bubble->gameObject());
}

void AgNpcObject::OnSelectNPC() {
  if (npcAction != Action::EMOTICON) return;  // coins are collected from their bubble
  NpcActionUnload();
  StartWaitTimer();
  ShowEmoticon();
  engine::Ref<AgNpcObject> self(this);
  // Built after ShowEmoticon, which kills whatever sequence is there; built earlier, the new
  // bubble would never be taken down by it.
  sequence = engine::Tweens::Sequence();
  sequence.AppendInterval(kTapBubbleSeconds)
      .AppendCallback([self] {
        if (self) self->UnLoadProductUI();
      })
      .SetTarget(gameObject());
}

void AgNpcObject::OnClickProductIcon(AgProduct* ag_product) {
  switch (npcAction) {
    case Action::EMOTICON: {
      // Read before the unload, which hands the bubble back to the pool.
      const AgProduct::SPRITE_TYPE kind = ag_product ? ag_product->spriteType : AgProduct::SPRITE_TYPE::EMOJI;
      UnLoadProductUI();
      if (npcType == Type::PERSON_ALWAYS) StartWaitTimer();
      LoadEmoticonUI(FarmUIRoot(), kind);
      OnChangePosition();
      break;
    }
    case Action::COIN:
      // The farm reads the action and the bubble, so it goes before they are cleared.
      if (FarmManager* farm = farmManager.get()) farm->OnSelectNpcObject(this);
      NpcActionUnload();
      if (npcType == Type::PERSON_ALWAYS) StartWaitTimer();
      break;
    default: break;
  }
}

void AgNpcObject::OnClickEmoticonIcon(AgProduct* /*ag_emoticon*/) {
  // The farm is told while npcAction and agProduct are still set; the unload below clears both.
  if (FarmManager* farm = farmManager.get()) farm->OnSelectNpcObject(this);
  NpcActionUnload();
  if (npcType == Type::PERSON_ALWAYS) StartWaitTimer();
}

bool AgNpcObject::OnChangePosition() {
  AgProduct* bubble = agProduct.get();
  const FarmManager* farm = farmManager.get();
  if (!bubble || !farm) return false;
  // The margin is in the top object's local space, so it follows that object's scale and rotation.
  // When the projection fails the bubble stays where it was, and the result is still true.
  PlaceOverFarmPoint(farm, bubble->transform(), TopTransform().TransformPoint({topMargin.x, topMargin.y, 0}));
  return true;
}

void AgNpcObject::SetTimeEvent(int min_sec, int max_sec) {
  // Whole seconds, with max_sec itself excluded: (3, 6) waits 3, 4 or 5.
  SetTimeEvent(true, static_cast<float>(engine::Random::Range(min_sec, max_sec)));
}

void AgNpcObject::SetTimeEvent(bool is_enable, float wait_time) {
  fs = 0;
  isTimeCheck = is_enable;
  waitTime = wait_time;
}

void AgNpcObject::OnEventTime() {
  if (npcType != Type::PERSON_ALWAYS) return;
  if (npcAction != Action::NONE) {
    NpcActionUnload();  // an unclaimed bubble goes away
    StartWaitTimer();
  } else if (!NpcActionSetting()) {
    // Only on failure: a successful NpcActionSetting has already started the timer for this type.
    StartWaitTimer();
  }
}

void AgNpcObject::Update() {
  if (activeInfo.isActive && isTimeCheck) {
    fs += engine::Time::deltaTime();
    if (fs >= waitTime) {
      // Disarmed before the event, because OnEventTime usually arms the next wait; the other way
      // round that new wait would be wiped.
      SetTimeEvent(false, 0.0f);
      OnEventTime();
    }
  }
  OnChangePosition();
}

void AgNpcObject::OnDestroy() {
  sequence.Kill(false);
  // Matched by object and method, so this must name the same pair that Start registered.
  if (AgAnimator* ani = agAnimator.get()) ani->RemoveEventState(EventState(this, &AgNpcObject::OnChangeEventState));
  agAnimator = nullptr;
  // Also takes this NPC off the activeInfo lists, which outlast a single bubble.
  NpcActionUnload();
}

CARDSTEAD_REGISTER(engine::Register<AgNpcObject>("AgNpcObject")
                       .Field("npcType",
                              [](AgNpcObject& o, const nlohmann::json& j) {
                                ReadEnum(o.npcType, j, {"NONE", "PERSON", "PERSON_ALWAYS", "PET"}, "npcType");
                              })
                       .Field("npcAction",
                              [](AgNpcObject& o, const nlohmann::json& j) {
                                ReadEnum(o.npcAction, j, {"NONE", "EMOTICON", "COIN", "INTERACTION"}, "npcAction");
                              })
                       .Field("topMargin", &AgNpcObject::topMargin)
                       .Field("topTransform", &AgNpcObject::topTransform));

}  // namespace cardstead
