/*
 * Announces a completed collection by fanning out its cards from one stack, then showing its name
 * and counting up its bonus. NextPending picks the collection to announce, SetData takes its id
 * off the root record's pending list and fills the nodes, and Reveal plays the timed sequence. The
 * animating flag ties the sequence to closing: both the button and the back key are ignored until
 * the final bonus is on screen.
 */
#include "shop/collection/ui_popup_card_collection_reward.h"

#include <algorithm>
#include <cmath>

#include "app/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "foundation/user_info_data.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"

namespace cardstead {
namespace {

// Gives null for a null root, an unknown path or a node without the component, so callers test one
// result.
template <class T>
T* Part(engine::GameObject* root, const std::string& path) {
  engine::Transform* t = root ? root->transform().Find(path) : nullptr;
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// Returns a copy of the first pending row and leaves its id in the list; asking again gives the
// same row until the id is removed. Ids without a row are dropped, so each pass either returns or
// shortens the list.
std::optional<ExportCardCollection> UIPopupCardCollectionReward::NextPending(UserItemData& items) {
  DataManager* tables = DataManager::Instance();
  while (!items.ownCollectionNoti.empty()) {
    const int id = items.ownCollectionNoti.front();
    if (const ExportCardCollection* row = tables ? tables->GetCardCollection(id) : nullptr) return *row;
    engine::Log::Warning("collection " + std::to_string(id) + " has no row: it is not announced");
    items.ownCollectionNoti.erase(items.ownCollectionNoti.begin());
  }
  return std::nullopt;
}

// Centres n slots around 0 at a spacing of 131, relying on integer division. Five slots start at
// -262; four start at -131 - 65.5 = -196.5 and end at 196.5.
float UIPopupCardCollectionReward::SlotX(int i, int n) {
  const float first = n % 2 ? -(n / 2) * 131.0f : -(n / 2 - 1) * 131.0f - 65.5f;
  return first + static_cast<float>(i) * 131.0f;
}

// Sets the hidden starting look once. Card 0 stays visible as the top of the stack, and the name
// is made transparent instead of inactive.
void UIPopupCardCollectionReward::Init() {
  if (isInit) return;
  isInit = true;
  if (auto* name = Part<engine::UILabel>(gameObject(), "Back/name")) name->SetAlpha(0);
  if (auto* value = Part<engine::UILabel>(gameObject(), "Back/Reward/value")) value->SetText("0");
  for (const char* path : {"Back/Reward", "Back/Title", "Back/cardParent/fx_glow_circle_collection", "Back/Btn"})
    if (engine::Transform* t = transform().Find(path)) t->gameObject()->SetActive(false);
  for (int i = 0; i < 5; ++i)
    if (engine::Transform* t = transform().Find("Back/cardParent/card" + std::to_string(i))) t->gameObject()->SetActive(i == 0);
  engine::Ref<UIPopupCardCollectionReward> self(this);
  if (engine::Transform* t = transform().Find("Back/Btn"))
    UIButtonEvent::Get(t->gameObject())->AddClickEvent([self] {
      if (!self) return;
      if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
      self->OnClickClose();
    });
}

void UIPopupCardCollectionReward::SetData(const ExportCardCollection& collection) {
  Init();
  data = collection;
  if (UserItemData::Services().rootRecord) {
    // std::erase removes every copy of the id, so a duplicate entry is not announced again from
    // this list.
    if (UserInfoData* root = UserItemData::Services().rootRecord()) std::erase(root->item.ownCollectionNoti, collection.id);
  }
  DataManager* tables = DataManager::Instance();
  if (auto* name = Part<engine::UILabel>(gameObject(), "Back/name"))
    name->SetText(tables ? tables->GetCollectionText(collection.id).value_or("") : "");
  // There are five card nodes, so further cards of a larger collection are not shown.
  const int n = std::min<int>(5, static_cast<int>(collection.card.size()));
  for (int i = 0; i < n; ++i) {
    const int id = collection.card[static_cast<size_t>(i)];
    auto* slot = Part<engine::UITexture>(gameObject(), "Back/cardParent/card" + std::to_string(i));
    if (!slot) continue;
    // The id range tells the kind: 999 loads a table image, 1000 a card image.
    slot->SetTexture(id < 1000 ? ResourceHelper::GetTableShopImage(id) : ResourceHelper::GetCardShopImage(id));
    // All slots start at x 0, keeping their own y, so that Reveal can slide them apart.
    slot->transform().SetLocalPosition({0, slot->transform().localPosition().y, 0});
  }
  StartRoutine(Reveal());
}

// Must start after SetData has stored the collection, since the slot count and bonus come from it.
engine::Routine UIPopupCardCollectionReward::Reveal() {
  animating = true;
  co_await engine::EndOfFrame();
  co_await engine::Seconds(1.4f);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::COLLECTION_COMPLETE, AUDIO_MIXER_CHILD::Effect);
  // The button appears early, but OnClickClose ignores it while animating is set.
  if (engine::Transform* t = transform().Find("Back/Btn")) t->gameObject()->SetActive(true);
  if (engine::Transform* t = transform().Find("Back/cardParent/fx_glow_circle_collection")) t->gameObject()->SetActive(true);
  const int n = data ? std::min<int>(5, static_cast<int>(data->card.size())) : 0;
  for (int i = 0; i < n; ++i) {
    engine::Transform* slot = transform().Find("Back/cardParent/card" + std::to_string(i));
    if (!slot) continue;
    slot->gameObject()->SetActive(true);
    // The slides are not awaited: they run for half a second while the title and name appear.
    engine::Tweens::DOLocalMoveX(*slot, SlotX(i, n), 0.5f).SetEase(engine::Ease::InOutCirc);
  }
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (engine::Transform* t = transform().Find("Back/Title")) t->gameObject()->SetActive(true);
  if (auto* name = Part<engine::UILabel>(gameObject(), "Back/name")) name->SetAlpha(1);
  co_await engine::Seconds(0.5f);
  if (engine::Transform* t = transform().Find("Back/Reward")) t->gameObject()->SetActive(true);
  auto* value = Part<engine::UILabel>(gameObject(), "Back/Reward/value");
  const int bonus = data ? data->bonus : 0;
  // Rounds up, so a bonus of 50 shows 13 at t = 0.25. The loop stops once t reaches 1, possibly
  // without showing the full amount, so the exact bonus is written after it.
  for (float t = 0; t < 1; t += engine::Time::deltaTime()) {
    if (value) value->SetText(FormatN0(static_cast<int64_t>(std::ceil(t * static_cast<float>(bonus)))));
    co_await engine::NextFrame();
  }
  if (value) value->SetText(FormatN0(bonus));
  animating = false;
}

void UIPopupCardCollectionReward::OnClickClose() {
  if (animating || !IsCanTouch()) return;
  popupParam.msg = UIPopupMsg::Cancel;
  OnPopupCancel();
}

// Returns false when the key closed nothing, using the same guard as the button.
bool UIPopupCardCollectionReward::OnKeyBack() {
  if (animating || !IsCanTouch()) return false;
  OnClickClose();
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupCardCollectionReward>("UIPopupCardCollectionReward").Inherits<UIPopupBase>());

}  // namespace cardstead
