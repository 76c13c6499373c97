/*
 * Shows one quest step in one of two looks and pays its stars. SetBuildData is the entry point: it
 * stores the mode, finds the nodes once, dresses the popup, fills the texts and then either places
 * the finished art and grants the reward or shows how far the coins have come. The payment is made
 * and saved at that moment; OK adds the flying stars and closes after a short wait. Nodes that are
 * not found stay empty and are skipped, so a layout may leave some out.
 */
#include "farm/scene/ui_popup_farmbuild.h"

#include <algorithm>
#include <set>
#include <string>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "farm/farm_lobby.h"
#include "foundation/data_manager.h"
#include "foundation/event_broadcast.h"
#include "online/firebase_analytics_manager.h"
#include "ui/ui_kit.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"

namespace cardstead {
namespace {

using ui_kit::Text;

void SetText(engine::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}
void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}
void SetSprite(engine::UISprite* sprite, const char* name) {
  if (sprite) sprite->SetSprite(name);
}

// Each missing art template is reported once, not on every opening.
void WarnMissingArt(const std::string& path) {
  static std::set<std::string> reported;
  // The insert tells whether the path was new, which lets the warning through once.
  if (reported.insert(path).second) engine::Log::Warning("farm build popup: no art template " + path);
}

constexpr const char* kConstructionSprite = "obj_00_construction";

}  // namespace

// Nested nodes are looked up after their parent, so ui_content comes before ui_icon, which lies
// inside it. Calls after the first do nothing, which keeps the click handler from being added
// twice.
void UIPopupFarmBuild::Init() {
  if (inited_) return;
  inited_ = true;
  engine::Transform& t = transform();
  ui_title = Child<engine::UILabel>(t, "ui_title");
  fx_reward = Node(t, "ui_bg/fx_reward");
  ui_content = Node(t, "ui_content");
  btn_ok = Node(t, "btn_ok");
  ui_bg = Node(t, "ui_bg");
  if (btn_ok) {
    btnLabel = Child<engine::UILabel>(btn_ok->transform(), "Label");
    engine::Ref<UIPopupFarmBuild> self(this);
    UIButtonEvent::Get(btn_ok.get())->AddClickEvent([self] {
      if (self) self->OnClickBtnOK();
    });
  }
  if (ui_content) {
    engine::Transform& c = ui_content->transform();
    ui_index = Child<engine::UILabel>(c, "ui_index");
    ui_icon = Node(c, "ui_icon");
    ui_subject = Child<engine::UILabel>(c, "ui_subject");
    ui_name = Child<engine::UILabel>(c, "ui_name");
    ui_info = Child<engine::UILabel>(c, "ui_info");
    ui_rewardBg = Node(c, "ui_rewardBg");
    rewardStar = Child<engine::UISprite>(c, "ui_rewardBg/star");
    ui_rewardCount = Child<engine::UILabel>(c, "ui_rewardBg/count");
  }
  if (ui_bg) {
    engine::Transform& b = ui_bg->transform();
    const char* corners[] = {"ui_ribbon/lefttop", "ui_ribbon/righttop", "ui_ribbon/leftbot", "ui_ribbon/rightbot"};
    const char* decos[] = {"ui_ribbon/deco1", "ui_ribbon/deco2", "ui_ribbon/deco3", "ui_ribbon/deco4"};
    for (size_t i = 0; i < 4; ++i) {
      ribbonCorners[i] = Child<engine::UISprite>(b, corners[i]);
      ribbonDecos[i] = Child<engine::UISprite>(b, decos[i]);
    }
    bottomCorners[0] = Child<engine::UISprite>(b, "leftbot");
    bottomCorners[1] = Child<engine::UISprite>(b, "rightbot");
  }
  if (ui_icon) {
    engine::Transform& i = ui_icon->transform();
    buildIcon = Child<engine::UISprite>(i, "buildIcon");
    progressObj = Node(i, "ProgressObj");
    progressLabel = Child<engine::UILabel>(i, "ProgressObj/Label");
    progressBar = Child<engine::UISprite>(i, "ProgressObj/progress");
    progressCheck = Child<engine::UISprite>(i, "ProgressObj/Check");
    ui_price = Child<engine::UILabel>(i, "Price");
  }
  SetShown(progressCheck.get(), false);
}

void UIPopupFarmBuild::DressForMode() {
  const bool done = _isComplete;
  SetShown(fx_reward.get(), done);
  SetText(ui_title.get(), Text(done ? "build_complete" : "quest"));
  if (ui_title) ui_title->color = _titleColor[done ? 0 : 1];
  for (auto& corner : ribbonCorners) SetSprite(corner.get(), done ? "quest_on" : "quest_off");
  SetSprite(ribbonDecos[0].get(), done ? "diamond_on" : "diamond_off");
  SetSprite(ribbonDecos[3].get(), done ? "diamond_on" : "diamond_off");
  SetSprite(ribbonDecos[1].get(), done ? "circle_on" : "circle_off");
  SetSprite(ribbonDecos[2].get(), done ? "circle_on" : "circle_off");
  for (auto& corner : bottomCorners) SetSprite(corner.get(), done ? "questpopup_on" : "questpopup_off");
  SetText(btnLabel.get(), Text(done ? "getreward" : "btn_confirm"));
  SetShown(buildIcon.get(), !done);
  SetShown(progressObj.get(), !done);
  SetShown(ui_name.get(), done);
  SetShown(ui_price.get(), !done);
}

// The order matters: DressForMode reads _isComplete and needs the nodes from Init, and the texts
// set later override what it wrote. A call with isComplete true pays the reward, so make it once
// per finished step.
void UIPopupFarmBuild::SetBuildData(const ExportFarmStep* farm_step, bool isComplete) {
  _isComplete = isComplete;
  Init();
  DressForMode();
  if (!farm_step) {
    farmStepData.reset();
    // With this off, OK closes the popup without a star flight, whatever the mode.
    _isRewardExist = false;
    for (engine::UILabel* label : {ui_subject.get(), ui_name.get(), ui_info.get(), ui_index.get(), ui_price.get(),
                                   progressLabel.get(), ui_rewardCount.get()})
      SetText(label, "");
    engine::Log::Warning("farm build popup: no step to show");
    return;
  }
  // Copied, so the popup does not depend on how long the caller's row lives.
  farmStepData = *farm_step;
  const ExportFarmStep& step = *farmStepData;

  SetText(ui_subject.get(), step.Title().value_or(""));
  SetText(ui_name.get(), step.Name().value_or(""));
  SetText(ui_info.get(), step.Descript().value_or(""));
  SetText(ui_index.get(), "- " + FormatN0(step.id) + " -");
  SetShown(ui_index.get(), step.cate != FARM_CATE::EVENT && step.cate != FARM_CATE::EVENT_SKIN);

  _isRewardExist = step.breward > 0;
  SetShown(ui_rewardBg.get(), _isRewardExist);
  // Replaces the label DressForMode chose, as a finished step with no stars has nothing to
  // collect.
  if (!_isRewardExist) SetText(btnLabel.get(), Text("btn_confirm"));

  // Art from an earlier call goes first, or the new art would be stacked on it.
  if (build_object) engine::Destroy(build_object.get());
  build_object = nullptr;

  if (_isComplete) {
    const std::string path = "FarmUI/" + step.res_ui;
    if (engine::GameObject* art = ui_icon ? engine::Instantiate(path, ui_icon.get()) : nullptr) {
      art->transform().SetLocalPosition({0, -34, 0});
      // Adding the same amount throughout raises the art and keeps the order of its own parts.
      for (engine::UIWidget* w : art->GetComponentsInChildren<engine::UIWidget>(true)) w->depth += 10;
      build_object = art;
    } else {
      WarnMissingArt(path);
    }
    ui_kit::Effect(EFFECT::OBJECT_APPEAR);
  } else {
    ShowProgress(step);
  }

  SetText(ui_rewardCount.get(), std::to_string(step.breward));
  if (_isComplete) Grant(step);
}

void UIPopupFarmBuild::ShowProgress(const ExportFarmStep& step) {
  if (buildIcon) {
    const bool own = buildIcon->atlas() && buildIcon->atlas()->Find(step.res_plant);
    buildIcon->SetSprite(own ? step.res_plant : kConstructionSprite);
    // Sized from the sprite just set, so it must follow SetSprite; the scale then shrinks the
    // result.
    buildIcon->MakePixelPerfect();
    buildIcon->transform().SetLocalScale({0.8f, 0.8f, 1.0f});
  }
  AppManager* app = AppManager::Instance();
  // A negative balance or a missing AppManager counts as 0 coins, and the cap at the cost keeps
  // the bar at or below full.
  const int64_t held = std::max<int64_t>(app ? app->UserItem().coins : 0, 0);
  const int64_t cost = std::max<int64_t>(step.cost, 0);
  const int64_t shown = std::min(held, cost);
  // A free step is already paid for: full, not 0 / 0.
  const float p = cost > 0 ? static_cast<float>(shown) / static_cast<float>(cost) : 1.0f;
  if (progressBar) progressBar->fillAmount = p;
  // The cast cuts the fraction: 1999 of 2000 coins show 99%, 1500 show 75%.
  SetText(progressLabel.get(), FormatN0(static_cast<int64_t>(p * 100.0f)) + "%");
  SetText(ui_price.get(), "[D86070]" + FormatN0(shown) + "[-][A5ADB1]/" + FormatN0(cost) + "[-]");
  // Equal numbers divide to exactly 1, so a reached price passes this exact comparison.
  if (p == 1.0f) {
    SetShown(progressCheck.get(), true);
    SetShown(progressLabel.get(), false);
  }
}

// The delivery reset and the stars come before UserInfoSave. The currency analytics are sent even
// without an AppManager, and steps 1 and 2 have an extra report of their own.
void UIPopupFarmBuild::Grant(const ExportFarmStep& step) {
  FarmZooCheck(step.id);
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) {
    analytics->SendEarnVirtualCurrencyStar(step.breward, VIRTUALCURRENCY_PLACEMENT::quest_clear,
                                           VIRTUALCURRENCY_SOURCE::free);
    analytics->SendCurrency("quest_complete", true, 0, step.breward, 0, 0);
  }
  AppManager* app = AppManager::Instance();
  if (app) {
    // The counter moves with the flight on OK, not now.
    app->AddStar(step.breward, false, false);
    app->UserInfoSave();
    if (step.id == 2) app->UserInfo().appsFlyerLog.SendTutorialEvent(AppsFlyerTutorialEvent::tutorial_05_quest2clear);
  }
  if (step.id == 1)
    if (auto* analytics = FirebaseAnalyticsManager::Instance())
      analytics->SendFunnel(FirebaseAnalyticsManager::FUNNEL_NAMES::quest1_complete, 0);
}

// Steps other than these four leave the delivery rewards as they are.
void UIPopupFarmBuild::FarmZooCheck(int32_t id) {
  if (id != 26 && id != 47 && id != 68 && id != 69) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  UserFarmDelivery& delivery = app->UserFarmDelivery();
  delivery.setNewReward = true;
  delivery.ResetReward();
}

void UIPopupFarmBuild::OnClickBtnOK() {
  if (!IsCanTouch()) return;
  // Locked before the wait, so a second tap or the back key within the 0.3 seconds cannot start
  // another flight or close twice.
  SetIsCanTouch(false);
  PlaySoundBtnClick();
  if (_isComplete && _isRewardExist) {
    if (IFarmLobby* lobby = FarmLobby()) {
      const engine::Vector3 start = rewardStar ? rewardStar->transform().position() : transform().position();
      // Under the lobby, not the popup: the icons outlive the close.
      lobby->FlyingStar(start, nullptr, nullptr, kStarsPerIcon);
    }
    // The popup may be gone by the time the wait ends, so the reference is tested before use.
    engine::Ref<UIPopupFarmBuild> self(this);
    StartRoutine(WaitDelayRoutine(kCloseDelay, [self] {
      if (self) self->OnPopupOk();
    }));
    return;
  }
  OnPopupOk();
}

// For a construction in progress a tap outside also runs the OK path; for a finished step it does
// not, so the reward is collected with the button or the back key.
void UIPopupFarmBuild::OnClickBackgroundPopup() {
  UIPopupBase::OnClickBackgroundPopup();
  if (!_isComplete) OnClickBtnOK();
}

bool UIPopupFarmBuild::OnKeyBack() {
  OnClickBtnOK();
  return true;
}

// The parameters are taken by value because a coroutine keeps its own copies, while a reference
// could dangle after the wait.
engine::Routine UIPopupFarmBuild::WaitDelayRoutine(float delay, std::function<void()> onComplete) {
  co_await engine::Seconds(delay);
  if (onComplete) onComplete();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupFarmBuild>("UIPopupFarmBuild").Inherits<UIPopupBase>());

}  // namespace cardstead
