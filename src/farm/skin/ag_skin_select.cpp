/*
 * Opens a ring of skin and step choices over a farm object and applies the one tapped. Open or the
 * broadcast OpenSkinRing leads to ShowUI, which sets the state to Progress and starts a timed
 * sequence: a bar fills, then ShowSkinItem lays out the slots and sets ShowSkin. A tap writes the
 * choice to the farm data, saves it and calls the change callback, while HideUI cancels the
 * sequence and returns to Hide. Slots are pooled and reused; a spare one stands in for the slot
 * tapped last.
 */
#include "farm/skin/ag_skin_select.h"

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "farm/farm_manager.h"
#include "farm/hub/farm_hub_lobby.h"
#include "farm/scene/ag_base.h"
#include "farm/scene/ag_object.h"
#include "foundation/data_manager.h"
#include "ui/child_find.h"

namespace cardstead {

namespace {
constexpr const char* kSlotTemplate = "Farms/ui_skin_item";
const engine::Vector3 kFarOff{-999, -999, -999};
}  // namespace

UserFarmData* AgSkinSelect::Farm() const {
  AppManager* app = AppManager::Instance();
  return app ? &app->UserFarm() : nullptr;
}

bool AgSkinSelect::IsSkinnable(const AgObject* object) {
  if (!object || !object->farmStepData) return false;
  const FARM_CATE cate = object->farmStepData->cate;
  return cate == FARM_CATE::SKIN || cate == FARM_CATE::EVENT_SKIN;
}

// Without the template a bare widget object is built instead, so a slot comes back either way. The
// slot also enters uiSkinItemList, which HideUI and IsSkinItem walk; one missing there would not
// be hidden with the ring.
UISkinItem* AgSkinSelect::MakeSlot(const std::string& name) {
  engine::GameObject* parent = transContents ? transContents.get() : gameObject();
  engine::GameObject* made = engine::Instantiate(kSlotTemplate, parent);
  if (!made) {
    made = engine::GameObject::Create(name, parent);
    made->SetLayer(gameObject()->layer());
    made->AddComponent<engine::UIWidget>();
  }
  made->SetName(name);
  UISkinItem* slot = made->GetComponent<UISkinItem>();
  if (!slot) slot = made->AddComponent<UISkinItem>();
  slot->Bind();
  made->SetActive(false);
  uiSkinItemList.push_back(slot);
  return slot;
}

void AgSkinSelect::Awake() {
  // ShowUI also calls this, in case the ring is opened before the engine has woken it; the flag
  // keeps the slots and the event registration from doubling.
  if (woke_) return;
  woke_ = true;
  EventBroadcast::RegisterEvent<IFarmSkinRing>(this);
  engine::Transform& t = transform();
  transContents = Node(t, "ui_contents");
  progressSpr = Child<engine::UISprite>(t, "ui_progress");
  if (engine::UISprite* p = progressSpr.get()) {
    progressObj = p->gameObject();
    orginAlpha = p->alpha();
    progressObj->SetActive(false);
  }
  noSkinNoti = Child<engine::UISprite>(t, "ui_noskin");
  if (engine::UISprite* n = noSkinNoti.get()) n->gameObject()->SetActive(false);
  if (engine::GameObject* proto = Node(t, "ui_skin_item")) proto->SetActive(false);
  for (int i = 0; i < maxFarmSkinCount; ++i) uiFarmSkinItemList.push_back(MakeSlot("ui_skin_item" + std::to_string(i)));
  for (int i = 0; i < maxStepSkinCount; ++i) uiStepSkinItemList.push_back(MakeSlot("ui_skin_item_Step" + std::to_string(i)));
  useUISKinItem = MakeSlot("ui_skin_item_Use");
}

bool AgSkinSelect::IsSkinItem(const engine::GameObject* obj) const {
  if (!obj) return false;
  for (const auto& slot : uiSkinItemList)
    if (slot && slot->gameObject() == obj) return true;
  return false;
}

bool AgSkinSelect::Open(int oid) {
  FarmManager* farm = farmManager.get();
  if (!farm) return false;
  AgObject* object = farm->GetFarmObject(oid);
  // The object to be built next is refused even if its category allows skins. True also comes back
  // when the ring is already open on this object.
  if (!object || object == farm->nextBuildObject.get() || !IsSkinnable(object)) return false;
  ShowUI(object);
  return true;
}

void AgSkinSelect::OpenSkinRing(AgObject* object) {
  FarmManager* farm = farmManager.get();
  if (!farm || !object || object == farm->nextBuildObject.get() || !IsSkinnable(object)) return;
  ShowUI(object);
}

// Awake registered this object by pointer, so it has to leave the broadcaster before it is gone.
void AgSkinSelect::OnDestroy() { EventBroadcast::UnregisterEvent<IFarmSkinRing>(this); }

void AgSkinSelect::ProgressAlpha(float a) {
  if (engine::UISprite* p = progressSpr.get()) p->SetAlpha(a);
}

void AgSkinSelect::ShowUI(AgObject* object) {
  if (!object || object == currentObject.get()) return;
  Awake();
  // Must come before currentObject is set, since HideUI clears it. The instant form removes the
  // previous object's slots without animation.
  if (state != SkinState::Hide) HideUI(true);
  if (engine::UISprite* n = noSkinNoti.get()) {
    fadeNoSkinNoti.Kill();
    n->gameObject()->SetActive(false);
  }
  currentObject = object;
  CurrentOid = object->objectOid;
  state = SkinState::Progress;
  tweenSeq.Kill();
  engine::Ref<AgSkinSelect> self(this);
  tweenSeq = engine::Tweens::Sequence();
  // Times in the sequence count from its start, so the bar's appearance, its filling and the
  // layout are placed independently of one another.
  tweenSeq.InsertCallback(kProgressDelay, [self] {
    if (!self || !self->progressSpr) return;
    self->progressObj->SetActive(true);
    self->ProgressAlpha(self->orginAlpha);
    self->progressSpr->fillAmount = 0;
  });
  if (engine::UISprite* p = progressSpr.get()) {
    engine::Ref<engine::UISprite> fill(p);
    tweenSeq.Insert(kProgressDelay, engine::Tweens::To([fill] { return fill ? fill->fillAmount : 1.0f; },
                                                       [fill](float v) {
                                                         if (fill) fill->fillAmount = v;
                                                       },
                                                       1.0f, kProgressSeconds));
  }
  tweenSeq.InsertCallback(kLayoutAt, [self] {
    if (self) self->ShowSkinItem();
  });
  tweenSeq.SetTarget(gameObject());
  OnChangePosition();
}

void AgSkinSelect::HideUI(bool is_instant) {
  if (state == SkinState::Hide) return;
  currentObject = nullptr;
  CurrentOid = 0;
  state = SkinState::Hide;
  // Stops the steps still waiting in the sequence; the delayed callback would otherwise show the
  // bar after the ring was closed.
  tweenSeq.Kill();
  const bool noSlots = uiSkinItemList.empty();
  if (is_instant || noSlots) {
    if (progressObj) progressObj->SetActive(false);
    for (const auto& slot : uiSkinItemList)
      if (slot) slot->Hide(true, {});
    return;
  }
  if (engine::UISprite* p = progressSpr.get(); p && progressObj->activeSelf()) {
    engine::Ref<AgSkinSelect> self(this);
    engine::Tweens::DOFade(*p, 0.0f, kHideSeconds).OnComplete([self] {
      if (!self || !self->progressObj) return;
      self->progressObj->SetActive(false);
      self->ProgressAlpha(self->orginAlpha);
    });
  }
  for (const auto& slot : uiSkinItemList)
    if (slot) slot->Hide(false, {});
}

bool AgSkinSelect::OnChangePosition() {
  AgObject* object = currentObject.get();
  FarmManager* farm = farmManager.get();
  if (!object || !farm) return false;
  return PlaceOverFarmPoint(farm, transform(), object->TopPosition());
}

// Call after Init or InitStep: the kind of slot is read from stepData here and kept in the
// handler. Handlers are set again on each layout because the spare may stand for a skin one time
// and a step the next.
void AgSkinSelect::BindSlot(UISkinItem* slot) {
  engine::Ref<AgSkinSelect> self(this);
  const bool isStep = slot->stepData.has_value();
  slot->onClick = [self, isStep](UISkinItem* s) {
    if (!self) return;
    if (isStep) self->OnClickStepItem(s);
    else self->OnClickSkinItem(s);
  };
  slot->onNoSkinNoti = [self](std::optional<ExportFarmSkin> skin) {
    if (self) self->StartNoSkinNoti(std::move(skin));
  };
}

UISkinItem* AgSkinSelect::Place(UISkinItem* slot, int i) {
  if (i != useIcon || !useUISKinItem) return slot;
  // The slot tapped last may still be on its way out: it stays aside and the spare stands in.
  slot->sequence.Kill();
  slot->gameObject()->SetActive(true);
  slot->transform().SetLocalPosition(kFarOff);
  return useUISKinItem.get();
}

void AgSkinSelect::ShowSkinItem() {
  AgObject* object = currentObject.get();
  UserFarmData* farm = Farm();
  DataManager* data = DataManager::Instance();
  if (!object || !farm || !data) return;
  state = SkinState::ShowSkin;
  if (UserObjectSkin* record = farm->GetSkinObject(CurrentOid, true)) userObjectSkin = *record;
  const std::vector<ExportFarmSkin> skins = data->GetFarmSkinList(CurrentOid, true);
  const std::vector<ExportFarmStep> steps = data->GetFarmStepList(CurrentOid);
  // A made-up row with id 0 for the original look; OnClickStepItem hands it out as the selection.
  if (!skinBaseData) skinBaseData = ExportFarmSkin{};
  skinBaseData->id = 0;
  skinBaseData->oid = CurrentOid;
  skinBaseData->icon = "skin_icon_origin";
  skinBaseData->eventType = SEASON_EVENT_TYPE::NONE;

  SkinSlotFacts facts;
  facts.skinId = userObjectSkin.skinId;
  facts.objectStep = object->farmStepData ? object->farmStepData->step : object->objectStep;
  facts.lastBuildID = farmManager ? farmManager->lastBuildID : farm->lastBuildID;
  facts.farm = farm;

  // The pool grows to the largest skin list met and does not shrink. The first extra slot is named
  // with 0, the next with 1.
  for (int add = 0; static_cast<int>(uiFarmSkinItemList.size()) < static_cast<int>(skins.size()); ++add) {
    UISkinItem* slot = MakeSlot("ui_skin_item_Add" + std::to_string(static_cast<int>(uiFarmSkinItemList.size()) -
                                                                    maxFarmSkinCount));
    uiFarmSkinItemList.push_back(slot);
  }
  // Cleared before the loops, because Place may hand it out again in either of them.
  if (useUISKinItem) useUISKinItem->Hide(true, {});
  int running = 0;
  const int skinCount = static_cast<int>(skins.size());
  for (size_t k = 0; k < uiFarmSkinItemList.size(); ++k) {
    UISkinItem* slot = uiFarmSkinItemList[k].get();
    if (!slot) continue;
    if (static_cast<int>(k) >= skinCount) {
      slot->Hide(true, {});
      continue;
    }
    // Counts on through both loops, so the index is unique across skins and steps: with 3 skins at
    // 0 to 2 the first step gets 3. useIcon refers to it, and the delay grows with it so the slots
    // appear in turn.
    const int i = running++;
    UISkinItem* shown = Place(slot, i);
    shown->Init(userObjectSkin, skins[k], i, facts);
    BindSlot(shown);
    const int arc = static_cast<int>(k) / skin_layout::kSkinsPerArc;
    shown->Show(arc, skin_layout::SkinSlotDegree(skinCount, static_cast<int>(k)), false, kSlotDelay * i, {});
  }
  const int stepCount = static_cast<int>(steps.size());
  // The step pool is not extended here, so its size is the limit on steps shown.
  for (size_t s = 0; s < uiStepSkinItemList.size(); ++s) {
    UISkinItem* slot = uiStepSkinItemList[s].get();
    if (!slot) continue;
    if (static_cast<int>(s) >= stepCount) {
      slot->Hide(true, {});
      continue;
    }
    const int i = running++;
    UISkinItem* shown = Place(slot, i);
    shown->InitStep(userObjectSkin, steps[s], i, facts);
    BindSlot(shown);
    const float x = skin_layout::StepSlotX(stepCount, static_cast<int>(s));
    if (steps[s].cate == FARM_CATE::EVENT_SKIN) shown->ShowEventSkin(x, static_cast<int>(s) + 1, false, kSlotDelay * i, {});
    else shown->ShowStep(x, static_cast<int>(s) + 1, false, kSlotDelay * i, {});
  }
}

void AgSkinSelect::OnClickSkinItem(UISkinItem* slot) {
  if (!slot || !slot->farmSkinData) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
  selectSkinData = slot->farmSkinData;
  if (AppManager* app = AppManager::Instance()) {
    app->UserFarm().SetSkinObject(selectSkinData->oid, selectSkinData->id);
    app->UserInfoSave();
  }
  // Set before the callback, so a layout started from there already puts the spare in this slot's
  // place.
  useIcon = slot->index;
  if (onChangeSkinSlect) onChangeSkinSlect(this);
}

// Choosing a step goes back to the original look: the skin is reset to 0, and the step is written
// to the live object as well as to its record in the farm data, if there is one, so the two agree.
void AgSkinSelect::OnClickStepItem(UISkinItem* slot) {
  if (!slot || !slot->stepData) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
  selectSkinData = skinBaseData;
  if (AppManager* app = AppManager::Instance()) {
    UserFarmData& farm = app->UserFarm();
    farm.SetSkinObject(CurrentOid, 0);
    if (AgObject* object = currentObject.get()) {
      object->farmStepData = *slot->stepData;
      if (UserObjectInfo* info = farm.GetObjectData(CurrentOid, false)) info->step = slot->stepData->step;
    }
    app->UserInfoSave();
  }
  useIcon = slot->index;
  if (onChangeSkinSlect) onChangeSkinSlect(this);
}

void AgSkinSelect::StartNoSkinNoti(std::optional<ExportFarmSkin> skin) {
  // A skin passed in leads to its page in the lobby, and the ring closes first; one id has an
  // entry of its own. With no skin the notice is shown instead.
  if (skin) {
    HideUI(false);
    IFarmHubLobby* lobby = FarmHubLobby();
    if (!lobby) return;
    if (skin->id == 20004) lobby->OnClickNewYear();
    else lobby->OnShowDirectCollection(static_cast<int>(skin->eventType), skin->id);
    return;
  }
  engine::UISprite* notice = noSkinNoti.get();
  if (!notice) return;
  // Another call restarts the notice at full alpha; the old sequence would otherwise go on fading
  // it and switch it off early.
  fadeNoSkinNoti.Kill();
  notice->gameObject()->SetActive(true);
  notice->SetAlpha(1);
  engine::Ref<engine::UISprite> n(notice);
  fadeNoSkinNoti = engine::Tweens::Sequence()
                       .AppendInterval(kNoticeHold)
                       .Append(engine::Tweens::DOFade(*notice, 0.0f, kNoticeFade).SetEase(engine::Ease::Linear))
                       .AppendCallback([n] {
                         if (n) n->gameObject()->SetActive(false);
                       })
                       .SetTarget(notice->gameObject());
}

CARDSTEAD_REGISTER(engine::Register<AgSkinSelect>("AgSkinSelect"));

}  // namespace cardstead
