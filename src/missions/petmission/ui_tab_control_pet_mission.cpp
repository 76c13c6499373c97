// The special mission page of the mission-manage popup, its rows and their reward.
#include "missions/petmission/ui_tab_control_pet_mission.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/easing.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"
#include "farm/farm_manager.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_locale_text.h"

namespace cardstead {

namespace pet_tab {
const engine::Color kLabelOn{1, 1, 1, 1}, kLabelOff{0.85f, 0.85f, 0.85f, 1};
// The folded title frame's height, from which OpenRoutine grows it back to the height saved in
// SetData.
constexpr float kCollapsedFrame = 100;

// Points into the app's own user info, so writes through it change the live record and still need
// UserInfoSave to be kept. Null without an AppManager.
UserPetMissionData* Record() {
  AppManager* app = AppManager::Instance();
  return app ? &app->UserInfo().petMission : nullptr;
}

// Children are gathered first because destroying them changes the list being walked. They go
// immediately so that the Reposition later in the same UIRefresh does not lay out old items beside
// new ones.
void ClearGrid(engine::UIGrid* grid) {
  if (!grid) return;
  std::vector<engine::GameObject*> doomed;
  for (int i = 0; i < grid->transform().childCount(); ++i) doomed.push_back(grid->transform().GetChild(i)->gameObject());
  for (engine::GameObject* go : doomed) engine::DestroyImmediate(go);
}

void SetY(engine::GameObject& go, float y) {
  engine::Vector3 at = go.transform().localPosition();
  at.y = y;
  go.transform().SetLocalPosition(at);
}
}  // namespace pet_tab

// --- the tab ---

void UITabControlPetMission::Init() {
  // Must run before the first OnEnter: BuildList needs the scroll view and the prefabs loaded
  // here, and it is run for the first entry only.
  if (isInit) return;
  isInit = true;
  TabMenuType = UIPopupMissionManage::TabMenu::PET;
  inactiveItem = ResourceHelper::LoadAssetPrefab(kInactiveRow);
  activeItem = ResourceHelper::LoadAssetPrefab(kActiveRow);
  engine::Transform& t = transform();
  scrollView = Child<engine::UIScrollView>(t, "List");
  scrollPanel = Child<engine::UIPanel>(t, "List");
  prepairing = Node(t, "List/prepairing");
}

void UITabControlPetMission::OnEnter() {
  ++enters;
  // Sent on every entry, while the list below is built once.
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog("special_mission");
  if (setData) return;
  setData = true;
  UserPetMissionData* record = pet_tab::Record();
  if (!record) return;
  // openAni is taken before is_view is set, so marking the page as viewed cannot affect it. The
  // rows' ViewCheck reads this copy.
  openAni = record->IsPlayOpenAni();
  record->is_view = true;
  BuildList();
}

// The record must exist; OnEnter checks it. Chains are taken from 1 upward until the table has
// none for the record's num. With gid 2 and four chains, rows 1 and 2 are open rows, 3 and 4
// closed ones, and activeIndex ends at 1.
void UITabControlPetMission::BuildList() {
  UserPetMissionData& record = *pet_tab::Record();
  DataManager* data = DataManager::Instance();
  engine::GameObject* list = scrollView ? scrollView->gameObject() : nullptr;
  if (!data || !list) return;
  float y = 0;
  for (int chain = 1;; ++chain) {
    const ExportPetMissionMain* found = data->GetPetMissionMainByNum(chain, record.num);
    if (!found) break;
    const ExportPetMissionMain row = *found;
    const int index = static_cast<int>(rows.size());
    if (chain > record.gid) {
      engine::GameObject* go = inactiveItem ? engine::Instantiate(*inactiveItem, list) : nullptr;
      if (!go) break;
      auto* item = go->GetComponent<UIPetMissionItemInactive>();
      if (!item) item = go->AddComponent<UIPetMissionItemInactive>();
      item->SetData(row);
      pet_tab::SetY(*go, y);
      y -= kInactiveStep;
      // Rows below the last open one are collected, because they must move down when that row
      // unfolds.
      if (activeIndex != -1 && activeIndex < index) slideList.push_back(go);
      rows.push_back(go);
      continue;
    }
    engine::GameObject* go = activeItem ? engine::Instantiate(*activeItem, list) : nullptr;
    if (!go) break;
    auto* item = go->GetComponent<UIPetMissionItemActive>();
    if (!item) item = go->AddComponent<UIPetMissionItemActive>();
    // Must precede SetData, which calls ViewCheck and through it reads parentTab.
    item->parentTab = this;
    item->SetData(row);
    pet_tab::SetY(*go, y);
    if (chain == record.gid) {
      activeRow = item;
      missionRow = row;
    }
    // Overwritten by each open row in turn, so after the loop both values belong to the last open
    // one, which is where ScrollToActive goes.
    activeIndex = index;
    lastActiveY = y;
    // A row waiting for its opening animation takes only the folded step. The rows placed tightly
    // below it are later pushed down by OpenRoutine.
    y -= item->ViewCheck() ? kCollapsedStep : kOpenStep;
    rows.push_back(go);
  }
  if (prepairing) {
    // The closing panel stands under the last row and slides along with the rows above it.
    slideList.push_back(prepairing);
    pet_tab::SetY(*prepairing.get(), y);
  }
  // With the missions over there is no row to open or to start a goal from; ScrollToActive and
  // OnClickDirectGo both test for this null.
  if (record.IsPetMissionEnd()) activeRow = nullptr;
  // The list is built once, so the prefabs are no longer needed.
  inactiveItem.reset();
  activeItem.reset();
  StartRoutine(ScrollToActive());
}

// The reset and the momentum stop get a frame each, so that neither disturbs the offset applied
// afterwards. The tab may be gone after either wait, hence the repeated checks.
engine::Routine UITabControlPetMission::ScrollToActive() {
  engine::Ref<UITabControlPetMission> self(this);
  co_await engine::NextFrame();
  if (!self || !scrollView) co_return;
  scrollView->ResetPosition();
  co_await engine::NextFrame();
  if (!self || !scrollView) co_return;
  scrollView->StopMomentum();
  // The player's chain row comes into view.
  const float target = slideList.size() < 5 ? lastActiveY + 380 : lastActiveY;
  // The view and its clip offset move by equal and opposite amounts, so the window stays in place
  // while the rows pass under it. With lastActiveY at -600 and three sliding objects, target is
  // -220: the view rises 220 and the clip offset drops 220.
  engine::Vector3 at = scrollView->transform().localPosition();
  at.y -= target;
  scrollView->transform().SetLocalPosition(at);
  if (scrollPanel) scrollPanel->SetClipOffset({0, scrollPanel->clipOffset.y + target});
  // Dragging is off while the row unfolds; ShowScenario, called at the end of OpenRoutine, turns
  // it on again.
  if (activeRow && activeRow->PlayViewAnimation(slideList)) scrollView->SetEnabled(false);
  if (PopupParent) PopupParent->CheckNoti();
}

void UITabControlPetMission::ShowScenario() {
  // Comes before every early return, because the scroll view was disabled for the opening whether
  // or not a scenario follows.
  if (scrollView) scrollView->SetEnabled(true);
  UserPetMissionData* record = pet_tab::Record();
  // A scenario id of 0 means the mission has none, and the record's flag keeps one from being
  // shown twice.
  if (!record || record->scenario || !missionRow || missionRow->scenario == 0) return;
  if (FarmManager* farm = FarmManager::Instance()) farm->ShowScenarioPopupView(missionRow->scenario, false, true, {});
  if (PopupParent) PopupParent->SetIsCanTouch(true);
  record->scenario = true;
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
}

// A goal's onPlay stores its action and mode on the row just before calling here. They are handed
// to the popup before the cancel, so they are in place when it closes.
void UITabControlPetMission::OnClickDirectGo() {
  if (!PopupParent || !activeRow) return;
  PopupParent->directAction = activeRow->action;
  PopupParent->directMode = activeRow->gameMode;
  PopupParent->OnPopupCancel();
}

void UITabControlPetMission::OnClickRewardBtn() {
  if (!IsCanTouch()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::BUTTON_CLICK, AUDIO_MIXER_CHILD::Effect);
  AppManager* app = AppManager::Instance();
  if (!app || !missionRow) return;
  // A tap on an incomplete mission asks the app to update the missions and pays nothing.
  if (!app->UserInfo().petMission.complete) {
    app->PetMissionUpdateAll();
    return;
  }
  // The callback holds its own reference to the popup, so it does not depend on this tab still
  // being alive.
  engine::Ref<UIPopupMissionManage> popup = PopupParent;
  pet_mission::TakeReward(*missionRow, [popup] {
    if (popup) popup->CheckNoti();
    if (popup) popup->OnPopupOk();
  });
}

// --- an open chain's row ---

void UIPetMissionItemActive::Wake() {
  if (woke_) return;
  woke_ = true;
  engine::Transform& t = transform();
  stripTemplate = ResourceHelper::LoadAssetPrefab(pet_mission::kStripTemplate);
  goalTemplate = ResourceHelper::LoadAssetPrefab(pet_mission::kGoalTemplate);
  titleLabel = Child<engine::UILabel>(t, "titleLabel");
  subLabel = Child<engine::UILabel>(t, "content/subLabel");
  gridPets = Child<engine::UIGrid>(t, "content/grid_pets");
  gridMission = Child<engine::UIGrid>(t, "content/grid_mission");
  lock = Node(t, "titleBg/lock");
  complete = Node(t, "titleBg/complete");
  if (lock) lock->SetActive(false);
  if (complete) complete->SetActive(false);
  content = Child<engine::UIWidget>(t, "content");
  titleFrame = Child<engine::UIWidget>(t, "titleFrame");
  btnOk = Node(t, "content/btn_ok");
  btnSprite = Child<engine::UIWidget>(t, "content/btn_ok");
  btnLabel = Child<engine::UILabel>(t, "content/btn_ok/Label");
  decoL = Child<engine::UIWidget>(t, "content/decoL");
  decoR = Child<engine::UIWidget>(t, "content/decoR");
  if (btnOk) {
    engine::Ref<UIPetMissionItemActive> self(this);
    UIButtonEvent::Get(btnOk.get())->AddClickEvent([self] {
      if (self) self->OnClickReward();
    });
  }
}

// A chain is cleared once the record has moved past it: with the record at gid 3, chain 2 is
// cleared and chain 3 is not. Without a row or record the answer is false.
bool UIPetMissionItemActive::IsClearMission() const {
  const UserPetMissionData* record = pet_tab::Record();
  return row && record && row->gid < record->gid;
}

bool UIPetMissionItemActive::ViewCheck() const { return parentTab && parentTab->openAni && !IsClearMission(); }

void UIPetMissionItemActive::SetData(const ExportPetMissionMain& shown) {
  Wake();
  // Set before ViewCheck below, which compares this row's gid with the record's.
  row = shown;
  if (DataManager* data = DataManager::Instance()) {
    chainRows = data->GetPetMissionMainList(shown.gid);
    goals = data->GetPetMissionDataList(shown.id);
  }
  const UserPetMissionData* record = pet_tab::Record();
  isCurPlayMission = record && shown.gid == record->gid;
  // Only the player's current chain is folded.
  if (isCurPlayMission && ViewCheck()) {
    // Folded until its opening animation plays.
    for (engine::UIWidget* w : {btnSprite.get(), decoL.get(), decoR.get(), content.get()})
      if (w) w->color.a = 0;
    if (lock) lock->SetActive(true);
    if (titleFrame) {
      // The full height is saved before the frame shrinks, since OpenRoutine needs it as the end
      // of its tween.
      titleFrameHeight = static_cast<float>(titleFrame->height());
      titleFrame->SetHeight(static_cast<int>(pet_tab::kCollapsedFrame));
      titleFrame->gameObject()->SetActive(false);
    }
  }
  UIRefresh();
}

void UIPetMissionItemActive::UIRefresh() {
  pet_tab::ClearGrid(gridPets.get());
  pet_tab::ClearGrid(gridMission.get());
  // The old items were destroyed with the grid, so the list must not keep them.
  goalItems.clear();
  UserPetMissionData* record = pet_tab::Record();
  if (!row || !record) return;
  const bool cleared = IsClearMission();
  if (titleLabel) titleLabel->SetText(pet_mission::Title(*row));
  if (subLabel) subLabel->SetText(pet_mission::SubTitle(*row));
  // One strip item per mission of the chain, its state worked out from its num against the
  // record's.
  if (stripTemplate && gridPets)
    for (const ExportPetMissionMain& m : chainRows)
      if (engine::GameObject* item = engine::Instantiate(*stripTemplate, gridPets->gameObject()))
        pet_mission::FillStripItem(*item, m, pet_mission::StateOf(m.num, record->num, cleared));
  AppManager* app = AppManager::Instance();
  for (size_t i = 0; i < goals.size() && goalTemplate && gridMission; ++i) {
    const ExportPetMissionData& goal = goals[i];
    // A coin goal is credited with its whole target once FarmEndCheck holds for the last build id.
    // This comes before the record is read below, so the row shows the new value at once.
    if (!cleared && goal.atype == PET_MISSION::GET_FARM_COIN && app && FarmManager::FarmEndCheck(app->UserFarm().lastBuildID) &&
        app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::GET_FARM_COIN, goal.ui_val))
      pet_mission::RefreshLobbyBadges();
    // A cleared chain shows each goal at its full target. Otherwise progress is read at the goal's
    // own index, with 0 where the record has no entry.
    int value = goal.ui_val;
    if (!cleared) value = record->data && i < record->data->size() ? (*record->data)[i] : 0;
    engine::GameObject* go = engine::Instantiate(*goalTemplate, gridMission->gameObject());
    if (!go) continue;
    auto* item = go->GetComponent<UIPetsMissionItem>();
    if (!item) item = go->AddComponent<UIPetsMissionItem>();
    item->SetMissionData(static_cast<int>(i), goal, value, cleared);
    engine::Ref<UIPetMissionItemActive> self(this);
    item->onPlay = [self](UIPetsMissionItem& g) {
      if (!self || !g.goalData) return;
      self->action = g.goalData->action;
      self->gameMode = g.goalData->mode;
      if (self->parentTab) self->parentTab->OnClickDirectGo();
    };
    goalItems.push_back(item);
  }
  if (gridPets) gridPets->Reposition();
  if (gridMission) gridMission->Reposition();
  auto* sprite = btnOk ? btnOk->GetComponent<engine::UISprite>() : nullptr;
  // This one flag decides the button's sprite, its collider, the ornaments and the label colour,
  // so the button cannot look live without taking taps.
  rewardLive = isCurPlayMission && !cleared && record->complete;
  const char* look = rewardLive ? "missionmanage_btn_reward_active" : "missionmanage_btn_reward_inactive";
  const char* deco = rewardLive ? "missionmanage_btn_reward_active_deco" : "missionmanage_btn_reward_inactive_deco";
  if (sprite) {
    sprite->SetSprite(look);
    sprite->hasCollider = rewardLive;
  }
  for (engine::UIWidget* d : {decoL.get(), decoR.get()})
    if (auto* s = dynamic_cast<engine::UISprite*>(d)) s->SetSprite(deco);
  if (btnLabel) {
    btnLabel->color = rewardLive ? pet_tab::kLabelOn : pet_tab::kLabelOff;
    if (cleared) {
      // The locale component is switched off first so that it does not write its own text over the
      // completion label.
      if (auto* locale = btnLabel->gameObject()->GetComponent<UILocaleText>()) locale->SetEnabled(false);
      btnLabel->SetText(DataManager::Instance() ? DataManager::Instance()->GetGameText("missioncomplete").value_or("") : "");
    }
  }
}

void UIPetMissionItemActive::OnClickReward() {
  if (!parentTab || !parentTab->IsCanTouch()) return;
  StartRoutine(RewardRoutine());
}

// Touch is locked while the completion mark plays and must be unlocked before OnClickRewardBtn,
// which returns at once if touch is off. The popup reference is taken before any wait, so the
// unlock works even if the row has gone.
engine::Routine UIPetMissionItemActive::RewardRoutine() {
  engine::Ref<UIPetMissionItemActive> self(this);
  engine::Ref<UIPopupMissionManage> popup = parentTab ? parentTab->PopupParent : engine::Ref<UIPopupMissionManage>();
  if (popup) popup->SetIsCanTouch(false);
  const UserPetMissionData* record = pet_tab::Record();
  // Only the mission with num 3 plays the mark, followed by a half-second pause; other missions go
  // straight to the reward.
  if (record && record->num == 3 && complete) {
    complete->SetActive(true);
    engine::Animation* anim = complete->GetComponent<engine::Animation>();
    if (anim) anim->Play();
    while (self && anim && anim->isPlaying()) co_await engine::NextFrame();
    co_await engine::Seconds(0.5f);
  }
  if (popup) popup->SetIsCanTouch(true);
  if (self && self->parentTab) self->parentTab->OnClickRewardBtn();
}

// The result tells ScrollToActive whether an opening has started and dragging must stop. The
// viewed mark is saved at the start, so leaving midway does not replay it.
bool UIPetMissionItemActive::PlayViewAnimation(std::vector<engine::Ref<engine::GameObject>> list) {
  if (!ViewCheck()) return false;
  if (UserPetMissionData* record = pet_tab::Record()) record->is_view = true;
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
  pet_mission::RefreshLobbyBadges();
  StartRoutine(OpenRoutine(std::move(list)));
  return true;
}

// The lock's animation plays first, then the frame growth, the slide and the fades run together.
// The list is taken by value because the routine outlives its caller.
engine::Routine UIPetMissionItemActive::OpenRoutine(std::vector<engine::Ref<engine::GameObject>> list) {
  engine::Ref<UIPetMissionItemActive> self(this);
  engine::Ref<UIPopupMissionManage> popup = parentTab ? parentTab->PopupParent : engine::Ref<UIPopupMissionManage>();
  if (popup) popup->SetIsCanTouch(false);
  co_await engine::Seconds(0.1f);
  if (!self) co_return;
  if (engine::Animation* anim = lock ? lock->GetComponent<engine::Animation>() : nullptr) {
    anim->Play();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::CHALLENGE_OPEN, AUDIO_MIXER_CHILD::Effect);
    while (self && anim && anim->isPlaying()) co_await engine::NextFrame();
  }
  if (!self) co_return;
  if (lock) lock->SetActive(false);
  if (titleFrame) {
    titleFrame->gameObject()->SetActive(true);
    // The tween can outlast the row, so its functions hold the frame by reference and test it on
    // each step.
    engine::Ref<engine::UIWidget> frame = titleFrame;
    const float full = titleFrameHeight;
    engine::Tweens::To([frame] { return frame ? static_cast<float>(frame->height()) : 0.f; },
                       [frame](float h) {
                         if (frame) frame->SetHeight(static_cast<int>(h));
                       },
                       full, 1.0f)
        .SetEase(engine::Ease::OutQuart);
  }
  if (!list.empty()) {
    // The slide is applied as differences so that each object keeps its own starting height: when
    // v goes from 10 to 25, each drops by 15. The last value is shared because both functions run
    // after this block has ended.
    auto last = std::make_shared<float>(0);
    engine::Tweens::To([last] { return *last; },
                       [last, list](float v) {
                         const float step = v - *last;
                         *last = v;
                         for (const auto& go : list)
                           if (go) pet_tab::SetY(*go.get(), go->transform().localPosition().y - step);
                       },
                       UITabControlPetMission::kSlide, 1.0f)
        .SetEase(engine::Ease::OutQuart);
  }
  // The content fades in from 0.4 s and the button and ornaments from 0.65 s, so the last fade
  // ends at 1.15 s. The loop below looks every quarter second, so touch returns slightly later.
  engine::Sequence fades = engine::Tweens::Sequence();
  if (content) fades.Insert(0.4f, engine::Tweens::DOFade(*content.get(), 1, 0.5f));
  for (engine::UIWidget* w : {btnSprite.get(), decoL.get(), decoR.get()})
    if (w) fades.Insert(0.65f, engine::Tweens::DOFade(*w, 1, 0.5f));
  while (self && fades.IsActive()) co_await engine::Seconds(0.25f);
  if (popup) popup->SetIsCanTouch(true);
  if (self && self->parentTab) self->parentTab->ShowScenario();
}

// --- a chain ahead ---

void UIPetMissionItemInactive::SetData(const ExportPetMissionMain& row) {
  engine::Transform& t = transform();
  titleLabel = Child<engine::UILabel>(t, "titleLabel");
  lock = Node(t, "titleBg/lock");
  complete = Node(t, "titleBg/complete");
  if (titleLabel) titleLabel->SetText(pet_mission::Title(row));
  const UserPetMissionData* record = pet_tab::Record();
  // The lock and the completion mark exclude each other: a chain beyond the record's gid shows the
  // lock, any other the mark. Without a record the mark is shown.
  const bool ahead = record && record->gid < row.gid;
  if (lock) lock->SetActive(ahead);
  if (complete) {
    complete->SetActive(!ahead);
    // Stopped so that the mark stands still here; its animation belongs to the reward claim of an
    // open row.
    if (auto* anim = complete->GetComponent<engine::Animation>()) anim->Stop();
  }
}

CARDSTEAD_REGISTER(engine::Register<UIPetMissionItemActive>("UIPetMissionItemActive"));
CARDSTEAD_REGISTER(engine::Register<UIPetMissionItemInactive>("UIPetMissionItemInactive"));
CARDSTEAD_REGISTER(engine::Register<UITabControlPetMission>("UITabControlPetMission"));

}  // namespace cardstead
