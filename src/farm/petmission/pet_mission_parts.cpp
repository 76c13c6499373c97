// What the special mission screens share: strip and goal items, the reward and its end.
#include "farm/petmission/pet_mission_parts.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/animation.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "farm/farm_lobby.h"
#include "farm/farm_manager.h"
#include "farm/petmission/ui_popup_pets_info.h"
#include "farm/pets/ui_popup_pet_unlock_noti.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_kit.h"
#include "ui/ui_number_format.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

namespace pet_mission {

namespace {
const engine::Color kPale{0.5f, 0.5f, 0.5f, 1}, kAheadBg{0.85f, 0.85f, 0.85f, 1};
const engine::Color kPlayLive{1, 0.85f, 0.35f, 1}, kPlayGrey{0.55f, 0.55f, 0.55f, 1};

// A template without the node is left as it is.
void Activate(engine::Transform& t, const char* path, bool on) {
  if (engine::GameObject* go = Node(t, path)) go->SetActive(on);
}

// The figure's own animations stay still; ahead of the player it is dimmed, its anchor too.
void DimFigure(engine::GameObject& figure, bool ahead) {
  // Inactive children are included, so a part switched on later is still and dimmed as well.
  for (engine::Animation* a : figure.GetComponentsInChildren<engine::Animation>(true)) a->Stop();
  if (!ahead) return;
  for (engine::UIWidget* w : figure.GetComponentsInChildren<engine::UIWidget>(true)) w->color = kPale;
}
}  // namespace

// The goal's subject with its target for "{0}".
std::string WithTarget(std::string text, int target) {
  const std::string mark = "{0}";
  // Replaces every mark: "Feed {0} of {0}" with 5 becomes "Feed 5 of 5". The search goes on from
  // the inserted number, whose digits cannot form a new mark, so the loop ends.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
    text.replace(at, mark.size(), std::to_string(target));
  return text;
}

// An unknown key, or no DataManager, gives an empty string.
std::string MissionText(const std::string& key) {
  DataManager* data = DataManager::Instance();
  return data ? data->GetPetMissionText(key).value_or(std::string()) : std::string();
}

std::string SubTitle(const ExportPetMissionMain& row) { return "- " + row.Subject().value_or(std::string()) + " -"; }
std::string Title(const ExportPetMissionMain& row) { return row.Title().value_or(std::string()); }

// Fills one strip item in two independent parts: the state picks check or number, marker and tint,
// and the reward type picks what is pictured. A PETS row gets a figure built under ui_pets, any
// other row a flat texture in ui_icon.
void FillStripItem(engine::GameObject& item, const ExportPetMissionMain& row, StripState state) {
  engine::Transform& t = item.transform();
  item.SetActive(true);
  const bool ahead = state == StripState::Ahead;
  if (auto* number = Child<engine::UILabel>(t, "ui_num/number")) number->SetText(std::to_string(row.num));
  Activate(t, "ui_num/check", state == StripState::Done);
  Activate(t, "ui_num/number", state != StripState::Done);
  if (auto* marker = Child<engine::UISprite>(t, "ui_num")) marker->SetSprite(ahead ? "rhomb_off" : "rhomb_on");
  auto* bg = Child<engine::UISprite>(t, "ui_bg");
  // The colour is written in both cases, so an item filled again does not keep the dim tint.
  if (bg) bg->color = ahead ? kAheadBg : engine::Color::white();
  if (row.reward_type != REWARD_TYPE::PETS) {
    Activate(t, "ui_bg", false);
    Activate(t, "ui_pets", false);
    if (auto* icon = Child<engine::UITexture>(t, "ui_icon")) {
      icon->SetTexture(ResourceHelper::GetSpecialMission(row.res));
      icon->color = ahead ? kPale : engine::Color::white();
    }
    return;
  }
  Activate(t, "ui_bg", true);
  Activate(t, "ui_icon", false);
  engine::GameObject* anchor = Node(t, "ui_pets");
  if (!anchor) return;
  anchor->SetActive(true);
  // A row without a resource name, or one that yields no object, leaves the anchor empty.
  if (engine::GameObject* figure = row.res.empty() ? nullptr : engine::Instantiate(row.res, anchor))
    DimFigure(*figure, ahead);
  // DimFigure reaches the figure's own animations; the one on the anchor above it has to be
  // stopped here.
  if (ahead)
    for (engine::Animation* a : anchor->GetComponents<engine::Animation>()) a->SetEnabled(false);
}

void RefreshLobbyBadges() {
  if (IFarmLobby* lobby = FirstHandler<IFarmLobby>()) lobby->CheckNoti();
}

// Hands out the reward without touching mission progress, which is FinishReward's part. It returns
// no result, so a missing step or pet is logged and TakeReward carries on.
void GrantReward(const ExportPetMissionMain& row) {
  AppManager* app = AppManager::Instance();
  DataManager* data = DataManager::Instance();
  FarmManager* farm = FarmManager::Instance();
  if (!app) return;
  switch (row.reward_type) {
    case REWARD_TYPE::OBJECT:
      if (!data || !data->GetFarmStepById(row.reward_val)) {
        engine::Log::Warning("special mission " + std::to_string(row.id) + ": no quest step " + std::to_string(row.reward_val));
        return;
      }
      if (farm) farm->ExecuteBuildEventObject(row.reward_val, {}, false);
      return;
    case REWARD_TYPE::PETS: {
      const ExportFarmPets* found = data ? data->GetFarmPetsById(row.reward_val) : nullptr;
      if (!found) {
        engine::Log::Warning("special mission " + std::to_string(row.id) + ": no pet " + std::to_string(row.reward_val));
        return;
      }
      // Copied because the arrival may run long after this call, when the notice is closed.
      const ExportFarmPets pet = *found;
      // The pet is recorded at once, before the notice, so owning it does not wait for the
      // player's answer.
      app->UserFarm().AddPetsItem(pet.id);
      // Shows the pet on the farm: through its build step when it has one, otherwise through the
      // pet home routine. The manager is looked up again because it may have gone by then.
      auto arrive = [pet] {
        FarmManager* f = FarmManager::Instance();
        if (!f) return;
        if (pet.step_id > 0) f->ExecuteBuildEventObject(pet.step_id, {}, false);
        else f->StartRoutine(f->ExecutePetHomeRoutine({pet.id}));
      };
      // If the notice cannot be shown, the pet arrives straight away.
      auto* notice = dynamic_cast<UIPopupPetUnlockNoti*>(UIPopupBase::Push("ui_popup_petunlocknoti"));
      if (!notice) {
        arrive();
        return;
      }
      notice->Init({pet});
      // The notice is popped first so that the arrival plays without it on screen.
      notice->onPopupMessage = [arrive](UIPopupBase* p) {
        UIPopupBase::Pop(p);
        arrive();
      };
      return;
    }
    default:
      // The reward kinds of designs are the item kinds of the same number.
      app->AddItem(static_cast<ITEM_TYPE>(static_cast<int>(row.reward_type)), row.reward_val, true);
      return;
  }
}

// Completes the mission, updates the missions, saves, and then refreshes the badges, so the save
// and the badges both see the new state. Returns what PetMissionRewardComplete reported, or false
// without an AppManager.
bool FinishReward(const ExportPetMissionMain& row) {
  AppManager* app = AppManager::Instance();
  if (!app) return false;
  auto* analytics = FirebaseAnalyticsManager::Instance();
  if (analytics) analytics->SendEventLog("special_misson_reward");
  const bool advanced = app->PetMissionRewardComplete();
  app->PetMissionUpdateAll();
  app->UserInfoSave();
  // Logs the finished mission from the row passed in, not from the state that has just moved on.
  if (analytics) analytics->SendSpecialMissionLog(row.gid, row.num);
  RefreshLobbyBadges();
  return advanced;
}

// Shows the pet info popup and pays out when it reports back; without the popup it pays out at
// once. GrantReward runs before FinishReward, so that items and pets are added before the save.
// onDone may be empty.
void TakeReward(const ExportPetMissionMain& row, std::function<void()> onDone) {
  auto* info = dynamic_cast<UIPopupPetsInfo*>(UIPopupBase::Push("ui_popup_petsinfo"));
  if (!info) {
    GrantReward(row);
    FinishReward(row);
    if (onDone) onDone();
    return;
  }
  info->SetPetsInfo(row);
  // Row and onDone are captured by value, since the popup reports after this call has returned. It
  // is popped before GrantReward, which may push the unlock notice.
  info->onPopupMessage = [row, onDone](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    GrantReward(row);
    FinishReward(row);
    if (onDone) onDone();
  };
}

}  // namespace pet_mission

// Runs once, on the first SetMissionData at the latest, so the click handler is registered a
// single time. Without btn_play the labels and bar still work.
void UIPetsMissionGoal::Wake() {
  if (woke_) return;
  woke_ = true;
  engine::Transform& t = transform();
  ui_subject = Child<engine::UILabel>(t, "ui_subject");
  ui_count = Child<engine::UILabel>(t, "ui_count");
  ui_slider = Child<engine::UISprite>(t, "ui_slider/fill");
  btn_play = Node(t, "btn_play");
  if (!btn_play) return;
  engine::Ref<UIPetsMissionGoal> self(this);
  UIButtonEvent::Get(btn_play.get())->AddClickEvent([self] {
    if (self) self->OnClickPlay();
  });
}

void UIPetsMissionGoal::SetMissionData(int index, const ExportPetMissionData& goal, int value, bool cleared) {
  Wake();
  Index = index;
  goalData = goal;
  // Held at the target: with a goal of 10, a value of 7 shows 7 and fills 0.7 of the bar, while 12
  // shows 10. A cleared goal shows the full target whatever the value.
  shownValue = cleared ? goal.val : std::min(value, goal.val);
  // Play needs an unfinished goal with an action to lead to; colour and collider below follow this
  // flag.
  playLive = !cleared && shownValue < goal.val && goal.action != MISSION_ACTION::NONE;
  if (btn_play) {
    if (auto* sprite = btn_play->GetComponent<engine::UISprite>()) {
      sprite->color = playLive ? pet_mission::kPlayLive : pet_mission::kPlayGrey;
      sprite->hasCollider = playLive;
    }
  }
  if (ui_subject) ui_subject->SetText(pet_mission::WithTarget(pet_mission::MissionText(goal.subject), goal.val));
  // A target of 0 would divide by zero, so it shows a full bar.
  if (ui_slider) ui_slider->fillAmount = goal.val > 0 ? static_cast<float>(shownValue) / static_cast<float>(goal.val) : 1.0f;
  if (ui_count) ui_count->SetText(FormatN0(std::min(shownValue, goal.ui_val)) + "/" + FormatN0(goal.ui_val));
}

void UIPetsMissionGoal::OnClickPlay() {
  // Checked here as well as through the collider, so a click that still arrives on a grey button
  // does nothing.
  if (!playLive) return;
  ui_kit::Effect(EFFECT::BUTTON_CLICK);
  if (onPlay) onPlay(*this);
}

CARDSTEAD_REGISTER(engine::Register<UIPetsMissionGoal>("UIPetsMissionGoal"));

}  // namespace cardstead
