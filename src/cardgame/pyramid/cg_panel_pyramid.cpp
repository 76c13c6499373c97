/*
 * Keeps one pyramid row as two parallel views: the card tree, and a list of slots in which a
 * removed card leaves a gap. SetCardChild and RemoveChild change both together, so cards should
 * enter and leave a row through them. The slot list answers whether a card is unlocked, by looking
 * at the row in panelChild, and RemoveChild notes the slot emptied last, where the row-clear
 * effect starts by default. InitPanel has to run first, since it sizes the lists that the rest
 * index.
 */
#include "cardgame/pyramid/cg_panel_pyramid.h"

#include "app/sound/sound_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/render/particles.h"
#include "cardgame/rules/pyramid_rules.h"

namespace cardstead {

void CGPanelPyramid::InitPanel(int row) {
  Init();
  panelRow = row;
  cardChildList.assign(static_cast<size_t>(row), nullptr);
  // Slot objects left by an earlier start are reused, so a second initialisation adds none.
  cardPosList.clear();
  for (int i = 0; i < row; ++i) {
    const std::string name = "CardPos" + std::to_string(i);
    engine::Transform* slot = transform().Find(name);
    if (!slot) slot = &engine::GameObject::Create(name, gameObject())->transform();
    slot->SetLocalScale(Vector3::one());
    cardPosList.emplace_back(slot->gameObject());
  }
  // Has to come after the loop, because it indexes cardPosList up to panelRow.
  SetPositionCardList();
}

void CGPanelPyramid::SetPositionCardList() {
  for (int i = 0; i < panelRow; ++i) {
    // Centres the row on the panel's origin: three slots of width 96 start at 48 - 144 = -96 and
    // land at -96, 0 and 96.
    const float x = cellWidth / 2.0f - panelRow * cellWidth / 2.0f + static_cast<float>(cellWidth * i);
    const Vector3 at{x, 0, 0};
    if (engine::GameObject* slot = cardPosList[static_cast<size_t>(i)].get()) slot->transform().SetLocalPosition(at);
    if (CGCardBase* card = GetCardChild(i)) card->SetLocalPosition(at);
  }
}

void CGPanelPyramid::SetCardChild(int index, CGCardBase* card, bool apply_depth) {
  if (index < 0 || index >= panelRow) return;
  // The old card goes first, while its slot still names it; RemoveChild then clears the slot and
  // sets removeLastIndex to this index. A null card just empties the slot.
  if (CGCardBase* old = GetCardChild(index)) RemoveChild(old);
  cardChildList[static_cast<size_t>(index)] = card;
  if (card) AddChild(card, apply_depth, true);
}

void CGPanelPyramid::RemoveChild(CGGameObject* child) {
  CGGameObject::RemoveChild(child);
  for (size_t i = 0; i < cardChildList.size(); ++i) {
    // Without the test on child, a null argument would match each empty slot and overwrite
    // removeLastIndex.
    if (child && cardChildList[i].get() == child) {
      cardChildList[i] = nullptr;
      removeLastIndex = static_cast<int>(i);
    }
  }
}

void CGPanelPyramid::RemoveCardChildAll() {
  RemoveChildAll();
  for (auto& slot : cardChildList) slot = nullptr;
}

CGCardBase* CGPanelPyramid::GetCardChild(int index) const {
  if (index < 0 || index >= static_cast<int>(cardChildList.size())) return nullptr;
  return cardChildList[static_cast<size_t>(index)].get();
}

int CGPanelPyramid::GetCardChildIndex(const CGCardBase* card) const {
  if (!card) return -1;
  for (size_t i = 0; i < cardChildList.size(); ++i)
    if (cardChildList[i].get() == card) return static_cast<int>(i);
  return -1;
}

int CGPanelPyramid::HasCardChildCount() const {
  int n = 0;
  for (auto& slot : cardChildList) n += slot ? 1 : 0;
  return n;
}

CGObject::Vector3 CGPanelPyramid::GetCardPosition(int index) const {
  if (index < 0 || index >= static_cast<int>(cardPosList.size()) || !cardPosList[static_cast<size_t>(index)])
    return position();
  return cardPosList[static_cast<size_t>(index)]->transform().position();
}

bool CGPanelPyramid::IsUnlockCard(int index) const {
  const CGPanelPyramid* below = panelChild.get();
  if (!below) return true;
  // Slot i is covered by slots i and i + 1 of the row below, so slot 2 depends on slots 2 and 3
  // there.
  return cardrules::pyramid::IsUnlockSlot(panelRow, below->HasCardChild(index), below->HasCardChild(index + 1));
}

bool CGPanelPyramid::IsUnlockCard(const CGCardBase* card) const {
  const int index = GetCardChildIndex(card);
  // The index test matters in a row with nothing below, where IsUnlockCard(int) returns true even
  // for the -1 of a card that is not in this row.
  return index >= 0 && IsUnlockCard(index);
}

engine::Routine CGPanelPyramid::PlayEffectLineClear(int start_index) {
  constexpr float kStep = 0.05f;
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayOneShot(EFFECT::PYRAMID_ROWCLEAR, AUDIO_MIXER_CHILD::CardEffect);
  const int start = start_index < 0 ? removeLastIndex : start_index;
  int left = start, right = start;
  std::vector<engine::Ref<engine::GameObject>> made;
  // A missing particle template plays nothing; the effect's timing stays.
  auto spawn = [&](int slot) {
    if (slot < 0 || slot >= static_cast<int>(cardPosList.size()) || !cardPosList[static_cast<size_t>(slot)])
      return;
    engine::GameObject* fx = engine::Instantiate(kRowClearParticle, cardPosList[static_cast<size_t>(slot)].get());
    if (!fx) return;
    fx->transform().SetLocalPosition({});
    fx->transform().SetLocalScale(Vector3::one());
    fx->transform().SetLocalEulerAngles({});
    for (auto* ps : fx->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play();
    made.emplace_back(fx);
  };
  // Spreads outward one slot per step and stops at the first step with both sides outside the row.
  // In a row of four starting at slot 1, the steps light 1, then 0 and 2, then 3. The two indices
  // are equal only in the first step, which keeps the start from being lit twice.
  while (true) {
    bool played = false;
    if (left == right) {
      spawn(start);
      played = start >= 0 && start < panelRow;
    } else {
      if (left >= 0) spawn(left), played = true;
      if (right < panelRow) spawn(right), played = true;
    }
    --left;
    ++right;
    if (!played) break;
    co_await engine::Seconds(kStep);
  }
  // Leaves the last particles time to play before they are destroyed; the Refs let the loop pass
  // over objects already gone.
  co_await engine::Seconds(1.5f);
  for (auto& fx : made)
    if (fx) engine::Destroy(fx.get());
}

CARDSTEAD_REGISTER(engine::Register<CGPanelPyramid>("CGPanelPyramid"));
CARDSTEAD_REGISTER(engine::Register<CGPyramidPile>("CGPyramidPile"));

}  // namespace cardstead
