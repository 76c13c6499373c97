/*
 * Populates one animal farm: the adults and baby of the user's zoo record stand in scene slots and
 * play idle and action clips. Awake binds the slots and starts OpeningShow, which shrinks the
 * slots away before SetAnimalObject builds them from the record; RefreshAnimal rebuilds without
 * the entrance. realSlotID, the map from slot to shown animal, ties the methods together: Place
 * adds to it, removals erase from it, and a slot's PlayRandomAction loop ends when it finds the
 * entry gone. The adopt and feeding sequences raise isPlaySlotAnimation to keep that loop off the
 * baby slot.
 */
#include "farm/zoo/ag_animal_farm.h"

#include <algorithm>
#include <memory>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"
#include "farm/farm_manager.h"
#include "farm/hub/farm_hub_lobby.h"
#include "farm/zoo/ui_popup_zoo_notices.h"
#include "foundation/data_manager.h"
#include "ui/child_find.h"
#include "ui/ui_kit.h"
#include "ui/ui_popup_push.h"

namespace cardstead {

namespace {
// kShrinkWait is slightly longer than the 0.3 second shrink, so models are hidden after the tween
// has ended and do not vanish part-way.
constexpr float kAdultOutSeconds = 0.2f, kBabyOutSeconds = 0.3f, kShrinkWait = 0.31f;
std::string TwoDigits(int n) {
  const std::string digits = std::to_string(n);
  return digits.size() < 2 ? "0" + digits : digits;
}
void ResetTransform(engine::Transform& t) {
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalScale({1, 1, 1});
  t.SetLocalEulerAngles({0, 0, 0});
}
}  // namespace

// Index 0 gives idle_01, and the action number is drawn from 1 to 5, as Range leaves out its upper
// end. Each ACTION call draws again, so a caller that checks for a clip and then plays it must
// keep the returned name.
std::string AgAnimalFarm::GetAniName(ANIMAL_ANI_STATE state, int index, bool isBaby) {
  const std::string base = "obj_zoo01_horsefarm_horse01_";
  switch (state) {
    case ANIMAL_ANI_STATE::IN: return base + (isBaby ? "in_baby" : "in");
    case ANIMAL_ANI_STATE::IDLE: return base + (isBaby ? "idle_baby" : "idle_" + TwoDigits(index + 1));
    case ANIMAL_ANI_STATE::ACTION:
      return base + (isBaby ? "action_baby" : "action_" + TwoDigits(engine::Random::Range(1, 6)));
  }
  return base;
}

ZooData* AgAnimalFarm::CurZooData() const {
  AppManager* app = AppManager::Instance();
  return app ? &app->UserInfo().farmZoo.OpenFarmZoo(animalType) : nullptr;
}

void AgAnimalFarm::Awake() {
  Init();
  woke_ = true;
  StartRoutine(OpeningShow());
}

void AgAnimalFarm::Init() {
  if (init_) return;
  init_ = true;
  farmManager = FarmManager::Instance();
  animalDatas.clear();
  if (const DataManager* data = DataManager::Instance())
    for (const auto& row : data->exportZooAnimalList)
      if (row.aType == animalType) animalDatas.push_back(row);
  engine::Transform& t = transform();
  auto bind = [&](const std::string& path, engine::Ref<engine::Animation>& ani, engine::Ref<engine::GameObject>& root) {
    engine::Transform* slot = t.Find(path);
    if (!slot) return;
    ani = slot->gameObject()->GetComponent<engine::Animation>();
    engine::Transform* r = slot->Find("root");
    if (!r) return;
    root = r->gameObject();
    // Children the scene already has under the root are removed. Counting down keeps the remaining
    // indices valid even if a destroyed child leaves the list at once.
    for (int i = r->childCount() - 1; i >= 0; --i) engine::Destroy(r->GetChild(i)->gameObject());
  };
  for (int i = 0; i < kAdultSlots; ++i) bind("Root/pet_" + TwoDigits(i + 1), adultAnimation[i], adultSlot[i]);
  bind("Root/pet_baby", babyAnimation, babySlot);
  // Indexing creates an empty list for each animal. GetPoolObj relies on the key to tell an animal
  // without models yet from one without a row.
  for (const auto& row : animalDatas) animalObjPool[row.id];
  if (FarmManager* farm = farmManager.get()) farm->SetAnimalFarm(animalType, this);
}

engine::GameObject* AgAnimalFarm::SlotRoot(int index) const {
  if (index == babyIndex) return babySlot.get();
  return index >= 0 && index < kAdultSlots ? adultSlot[static_cast<size_t>(index)].get() : nullptr;
}

engine::Animation* AgAnimalFarm::SlotAnimation(int index) const {
  if (index == babyIndex) return babyAnimation.get();
  return index >= 0 && index < kAdultSlots ? adultAnimation[static_cast<size_t>(index)].get() : nullptr;
}

engine::GameObject* AgAnimalFarm::GetPoolObj(int id) {
  auto it = animalObjPool.find(id);
  if (it == animalObjPool.end()) {
    if (!warnedMissing_) {
      engine::Log::Warning("animal farm: animal " + std::to_string(id) + " has no row; its place stays empty");
      warnedMissing_ = true;
    }
    return nullptr;
  }
  auto& list = it->second;
  // Destroyed models leave null Refs behind; they go first because the search below dereferences
  // each element.
  std::erase_if(list, [](const engine::Ref<engine::GameObject>& o) { return !o; });
  for (auto r = list.rbegin(); r != list.rend(); ++r)
    if (!(*r)->activeSelf()) return r->get();
  const auto row = std::find_if(animalDatas.begin(), animalDatas.end(), [id](const auto& a) { return a.id == id; });
  if (row == animalDatas.end() || row->res.empty()) return nullptr;
  engine::GameObject* made = engine::Instantiate("Character/pet_zoo_" + row->res, gameObject());
  if (!made) {
    if (!warnedMissing_) {
      engine::Log::Warning("animal farm: no model Character/pet_zoo_" + row->res + "; its place stays empty");
      warnedMissing_ = true;
    }
    return nullptr;
  }
  // The model stays hidden until Place activates it. Inactive means available here, so a caller
  // that left it hidden would be given the same model on its next request.
  made->SetActive(false);
  list.push_back(made);
  return made;
}

void AgAnimalFarm::ResetAnimals() {
  for (auto& [id, list] : animalObjPool) {
    for (auto& o : list)
      if (o) engine::Destroy(o.get());
    // Just the list is emptied. Clearing the whole map would drop the keys made in Init, and later
    // requests would take the missing-row path.
    list.clear();
  }
  realSlotID.clear();
}

void AgAnimalFarm::Place(int index, int id) {
  engine::GameObject* root = SlotRoot(index);
  engine::GameObject* model = root ? GetPoolObj(id) : nullptr;
  // On failure realSlotID is left alone, so a caller can check for the slot's entry to learn
  // whether a model was placed.
  if (!model) return;
  // A pooled model may still hang under the slot it was last shown in, so it is moved and its
  // local transform cleared on each use.
  model->transform().SetParent(&root->transform(), false);
  ResetTransform(model->transform());
  model->SetActive(true);
  realSlotID[index] = id;
}

void AgAnimalFarm::SetAnimalObject() {
  ResetAnimals();
  const ZooData* zoo = CurZooData();
  if (!zoo) return;
  std::vector<int> free;
  for (int i = 0; i < kAdultSlots; ++i) free.push_back(i);
  // The record holds four outdoor places; entries past them have nowhere to stand.
  for (size_t place = 0; place < zoo->outSlot.size() && place < static_cast<size_t>(kAdultSlots); ++place) {
    const int id = zoo->outSlot[place];
    if (id == -1 || free.empty()) continue;
    // A position in outSlot does not choose the scene slot; one is drawn at random and taken out
    // of `free`, so no two animals share it. With {5, -1, 5, 8} three models appear in three
    // slots, two of them of animal 5, and a rebuild may put them elsewhere.
    const int pick = engine::Random::Range(0, static_cast<int>(free.size()));
    const int slot = free[static_cast<size_t>(pick)];
    free.erase(free.begin() + pick);
    Place(slot, id);
  }
  if (zoo->babyType != -1) Place(babyIndex, zoo->babyType);
}

int AgAnimalFarm::ShownModels() const {
  int n = 0;
  for (int i = 0; i <= babyIndex; ++i)
    if (const engine::GameObject* root = SlotRoot(i))
      for (int c = 0; c < root->transform().childCount(); ++c)
        if (root->transform().GetChild(c)->gameObject()->activeSelf()) ++n;
  return n;
}

// The same animal can stand in several slots, hence a list. The baby slot is left out even when
// its id matches.
std::vector<int> AgAnimalFarm::SlotsOf(int id) const {
  std::vector<int> slots;
  for (const auto& [slot, shown] : realSlotID)
    if (shown == id && slot < kAdultSlots) slots.push_back(slot);
  return slots;
}

int AgAnimalFarm::FreeAdultSlot() const {
  for (int i = 0; i < kAdultSlots; ++i)
    if (!realSlotID.count(i) && SlotRoot(i)) return i;
  return -1;
}

// Switching the models off returns them to the pool. realSlotID is not touched, so a caller that
// frees the slot must erase the entry as well.
void AgAnimalFarm::HideModels(int index) {
  if (engine::GameObject* root = SlotRoot(index))
    for (int c = 0; c < root->transform().childCount(); ++c) root->transform().GetChild(c)->gameObject()->SetActive(false);
}

void AgAnimalFarm::StartSlot(int index, bool withIn) {
  engine::GameObject* root = SlotRoot(index);
  if (!root) return;
  // The shrink tweens leave the root at a scale of 0 or 0.01, so a new animal would not be seen
  // without this reset.
  root->transform().SetLocalEulerAngles({0, 0, 0});
  root->transform().SetLocalScale({1, 1, 1});
  if (withIn)
    if (engine::Animation* ani = SlotAnimation(index); ani && ani->GetClip(GetAniName(ANIMAL_ANI_STATE::IN, index, index == babyIndex)))
      ani->Play(GetAniName(ANIMAL_ANI_STATE::IN, index, index == babyIndex));
  engine::RoutineHandle& proc = actionPlayProc[static_cast<size_t>(index)];
  // Stopping the previous loop first keeps one loop to a slot; two would cut into each other's
  // clips.
  StopRoutine(proc);
  proc = StartRoutine(PlayRandomAction(index));
}

engine::Routine AgAnimalFarm::PlayRandomAction(int index) {
  const bool isBaby = index == babyIndex;
  const auto busy = [this, index] { return isPlaySlotAnimation[static_cast<size_t>(index)]; };
  if (!busy()) {
    co_await engine::EndOfFrame();
    while (engine::Animation* ani = SlotAnimation(index)) {
      if (!ani->isPlaying()) break;
      co_await engine::NextFrame();
    }
    if (engine::Animation* ani = SlotAnimation(index)) {
      const std::string idle = GetAniName(ANIMAL_ANI_STATE::IDLE, index, isBaby);
      if (ani->GetClip(idle)) ani->Play(idle);
    }
  }
  float timer = 0;
  while (true) {
    // Each second adds 3 times a number from 0 to 9, which makes the pause uneven: draws of 4, 0
    // and 9 bring the timer to 12, 12 and 39. The check against kActionTicks follows the wait, so
    // at least one second passes between actions.
    timer += 3.0f * static_cast<float>(engine::Random::Range(0, 10));
    const auto it = realSlotID.find(index);
    if (it == realSlotID.end() || it->second == -1 || busy()) co_return;
    co_await engine::Seconds(1.0f);
    if (timer >= kActionTicks) break;
  }
  if (busy()) co_return;
  if (engine::Animation* ani = SlotAnimation(index)) {
    const std::string action = GetAniName(ANIMAL_ANI_STATE::ACTION, index, isBaby);
    if (ani->GetClip(action)) ani->Play(action);
  }
  // The loop continues as a new routine, which waits for the action clip to finish and returns to
  // idle. Storing its handle lets StartSlot and the sequences stop it.
  actionPlayProc[static_cast<size_t>(index)] = StartRoutine(PlayRandomAction(index));
}

engine::Routine AgAnimalFarm::OpeningShow() {
  // The flag is shared because the tween's callback may run after this routine has ended, when a
  // plain local would be gone.
  auto done = std::make_shared<bool>(false);
  for (int i = 0; i < kAdultSlots; ++i) {
    if (engine::Animation* ani = SlotAnimation(i)) ani->Stop();
    if (engine::GameObject* root = SlotRoot(i)) {
      engine::Tween t = engine::Tweens::DOScale(root->transform(), 0.0f, kAdultOutSeconds);
      // The adult shrinks all last equally long, so the last slot's callback stands for the group.
      if (i == kAdultSlots - 1) t.OnComplete([done] { *done = true; });
    }
  }
  // Without the last slot no callback is coming, and the wait below would not end.
  if (!SlotRoot(kAdultSlots - 1)) *done = true;
  if (babyAnimation) babyAnimation->Stop();
  if (engine::GameObject* root = babySlot.get()) engine::Tweens::DOScale(root->transform(), 0.01f, kBabyOutSeconds);
  while (!*done) co_await engine::NextFrame();
  const CGGameManager* cards = CGGameManager::Instance();
  if (!gameObject()->activeInHierarchy() || (cards && cards->currentGame)) co_return;
  SetAnimalObject();
  for (int i = 0; i < kAdultSlots; ++i)
    if (realSlotID.count(i)) StartSlot(i, true);
  if (const ZooData* zoo = CurZooData(); zoo && zoo->babyType != -1 && realSlotID.count(babyIndex)) StartSlot(babyIndex, true);
}

void AgAnimalFarm::OnEnable() {
  if (woke_) RefreshAnimal();
}

void AgAnimalFarm::RefreshAnimal() {
  if (!gameObject()->activeInHierarchy()) return;
  SetAnimalObject();
  const ZooData* zoo = CurZooData();
  for (int i = 0; i <= babyIndex; ++i) {
    if (!realSlotID.count(i)) continue;
    if (i == babyIndex && (!zoo || zoo->babyType == -1)) continue;
    StartSlot(i, false);
  }
}

void AgAnimalFarm::ChangeAnimal(int id) {
  const int slot = FreeAdultSlot();
  if (slot < 0) return;
  Place(slot, id);
  // A missing model leaves no entry, and then nothing is saved or started.
  if (!realSlotID.count(slot)) return;
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
  StartSlot(slot, true);
}

void AgAnimalFarm::PlayOutAnimalAnimation(int id) {
  const std::vector<int> slots = SlotsOf(id);
  if (slots.empty()) return;
  const int slot = slots[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(slots.size())))];
  StartRoutine(OutAnimalAnimation(slot));
}

engine::Routine AgAnimalFarm::OutAnimalAnimation(int index) {
  if (engine::Animation* ani = SlotAnimation(index)) ani->Stop();
  if (engine::GameObject* root = SlotRoot(index)) engine::Tweens::DOScale(root->transform(), 0.01f, kBabyOutSeconds);
  co_await engine::Seconds(kShrinkWait);
  HideModels(index);
  // The entry goes only after the shrink, so FreeAdultSlot cannot hand out the slot while the old
  // animal is still leaving it.
  realSlotID.erase(index);
}

// Does at once what PlayOutAnimalAnimation does with a shrink: the slot is already free when this
// returns.
void AgAnimalFarm::SlotOutByChange(int id) {
  const std::vector<int> slots = SlotsOf(id);
  if (slots.empty()) return;
  const int slot = slots[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(slots.size())))];
  realSlotID.erase(slot);
  HideModels(slot);
}

void AgAnimalFarm::SetTouches(bool on) {
  if (AppManager* app = AppManager::Instance()) app->SetIsTouchUsed(on);
  if (FarmManager* farm = farmManager.get())
    if (UICameraZoom* zoom = farm->GetFarmCameraZoom()) zoom->IsCanTouch = on;
}

void AgAnimalFarm::PlayAdoptAnimation() {
  // Adopting and feeding share one handle, so starting either cancels the one still running and
  // they do not compete for the baby slot.
  StopRoutine(getAnimalProc);
  getAnimalProc = StartRoutine(AdoptBabyAnimation());
}

void AgAnimalFarm::PlayFeedingAnimation(int id) {
  StopRoutine(getAnimalProc);
  getAnimalProc = StartRoutine(FeedingAnimation(id));
}

engine::Routine AgAnimalFarm::AdoptBabyAnimation() {
  isPlaySlotAnimation[babyIndex] = true;
  SetTouches(false);
  co_await engine::Seconds(0.3f);
  StopRoutine(actionPlayProc[babyIndex]);
  if (FarmManager* farm = farmManager.get()) farm->EffectFireWorksCustom(&transform());
  // The flag must drop before StartSlot, because a loop started while it is up quits at once.
  isPlaySlotAnimation[babyIndex] = false;
  ui_kit::Effect(EFFECT::ZOO_ADOPT);
  if (const ZooData* zoo = CurZooData(); zoo && zoo->babyType != -1) {
    HideModels(babyIndex);
    Place(babyIndex, zoo->babyType);
    StartSlot(babyIndex, true);
  }
  co_await engine::Seconds(1.2f);
  if (auto* result = PushAppPopup<UIPopupZooAdoptResult>("ui_popup_zoo_adopt_result")) {
    if (const ZooData* zoo = CurZooData()) result->SetData(*zoo);
    result->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
  }
  SetTouches(true);
}

engine::Routine AgAnimalFarm::FeedingAnimation(int id) {
  isPlaySlotAnimation[babyIndex] = true;
  SetTouches(false);
  co_await engine::Seconds(0.2f);
  if (babyAnimation) babyAnimation->Stop();
  if (engine::GameObject* root = babySlot.get()) engine::Tweens::DOScale(root->transform(), 0.01f, kBabyOutSeconds);
  co_await engine::Seconds(kShrinkWait);
  HideModels(babyIndex);
  if (FarmManager* farm = farmManager.get()) farm->EffectFireWorksCustom(&transform());
  StopRoutine(actionPlayProc[babyIndex]);
  ui_kit::Effect(EFFECT::ZOO_FEEDING);
  Place(babyIndex, id);
  // The animal stands in the baby slot just for the reveal. Erasing its entry keeps that slot from
  // counting as occupied.
  realSlotID.erase(babyIndex);
  if (engine::GameObject* root = babySlot.get()) {
    root->transform().SetLocalEulerAngles({0, 0, 0});
    root->transform().SetLocalScale({1, 1, 1});
  }
  if (babyAnimation && babyAnimation->GetClip(GetAniName(ANIMAL_ANI_STATE::IN, babyIndex, true)))
    babyAnimation->Play(GetAniName(ANIMAL_ANI_STATE::IN, babyIndex, true));
  co_await engine::EndOfFrame();
  while (babyAnimation && babyAnimation->isPlaying()) co_await engine::NextFrame();
  co_await engine::Seconds(0.5f);
  // The notice takes the player's tap; the placing after it is locked again.
  SetTouches(true);
  if (auto* result = PushAppPopup<UIPopupZooFeedingResult>("ui_popup_zoo_getanimal")) {
    result->SetData(id);
    result->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
  }
  while (UIPopupBase::PopupCount() > 0) co_await engine::NextFrame();
  SetTouches(false);
  if (engine::GameObject* root = babySlot.get()) engine::Tweens::DOScale(root->transform(), 0.01f, kBabyOutSeconds);
  co_await engine::Seconds(kShrinkWait);
  if (babyAnimation) babyAnimation->Stop();
  HideModels(babyIndex);
  isPlaySlotAnimation[babyIndex] = false;
  int place = -1;
  if (ZooData* zoo = CurZooData()) {
    // AddOutDoor changes the record, and its result counts only if that place then holds `id`. The
    // number merely permits the placing: the scene slot comes from FreeAdultSlot and need not
    // match it.
    const int free = zoo->AddOutDoor(id);
    if (free >= 0 && zoo->GetOutDoorSlot(free) == id) place = free;
  }
  const int slot = place >= 0 ? FreeAdultSlot() : -1;
  if (slot >= 0) {
    Place(slot, id);
    if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
    StartSlot(slot, true);
    co_await engine::Seconds(1.5f);
  }
  // Reached even when no place was found, so the player gets the controls back and goes on to the
  // manage view either way.
  SetTouches(true);
  if (IFarmHubLobby* lobby = FarmHubLobby()) lobby->OnClickAnimalFarm(animalType, ZOO_STATE::MANAGE);
}

// animalType has to be set before Awake, since Init filters the table rows by it and does so once.
// A value that is not an integer leaves the default.
CARDSTEAD_REGISTER(engine::Register<AgAnimalFarm>("AgAnimalFarm").Field("animalType", [](AgAnimalFarm& f, const nlohmann::json& j) {
  if (j.is_number_integer()) f.animalType = static_cast<AnimalType>(j.get<int>());
}));

}  // namespace cardstead
