/*
 * Runs the mission manager popup: four tabs over four pages that lie side by side in one scroll
 * view. OnAwake finds the tabs, attaches a page component to each page object and binds the taps;
 * OnStart then spaces the pages out, puts them to sleep and opens the daily one. Later tab taps go
 * through OnClickTab to SetTabMenuChange, which recolours the tabs, wakes the chosen page if
 * needed and scrolls to it. CheckNoti refreshes the tab badges and passes the request on to the
 * lobby.
 */
#include "missions/manage/ui_popup_mission_manage.h"

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "engine/ui/ui_root.h"
#include "missions/manage/manage_basics.h"
#include "missions/manage/mission_manage_lobby.h"
#include "missions/manage/ui_tab_control_achieve.h"
#include "missions/manage/ui_tab_control_daily.h"
#include "missions/manage/ui_tab_control_scenario.h"
#include "missions/petmission/ui_tab_control_pet_mission.h"
#include "ui/child_find.h"
#include "ui/hue_button_color.h"
#include "ui/widget_extension.h"

namespace cardstead {

using manage_parts::Rgb;

// SetTabMenuChange uses entries 0 and 2 as a swapped pair: the chosen tab has button 0 with label
// 2, the others button 2 with label 0.
const std::array<engine::Color, 4> UIPopupMissionManage::SPRITE_COLOR = {Rgb(118, 153, 134), Rgb(151, 151, 151),
                                                                         Rgb(249, 245, 231), Rgb(54, 171, 220)};

namespace {

// Both lists must keep the order of TabMenu, because slot i is treated as the tab with enum value
// i + 1 throughout.
constexpr const char* kManageTabPaths[UIPopupMissionManage::kTabCount] = {
    "ui_tabs/btn_daily", "ui_tabs/btn_achieve", "ui_tabs/btn_scenario", "ui_tabs/btn_pet"};
constexpr const char* kManagePageNames[UIPopupMissionManage::kTabCount] = {"ui_daily", "ui_achieve", "ui_scenario",
                                                                           "ui_pet"};

// Reuses a page component already on the object, so none is added twice; a missing object gives
// null.
template <class Page>
Page* ManageAddPage(engine::GameObject* go) {
  if (!go) return nullptr;
  Page* page = go->GetComponent<Page>();
  return page ? page : go->AddComponent<Page>();
}

}  // namespace

engine::Vector2 UIPopupMissionManage::ViewSize() const {
  if (const engine::UIPanel* panel = pagePanel.get()) {
    const engine::UIClipRegion clip = panel->finalClipRegion();
    if (clip.width > 0) return {clip.width, clip.height};
  }
  // Used when there is no panel or its clip region has no width, so the pages still get a spacing
  // and do not all land at x = 0.
  return {640, 900};
}

// Enum values start one above the slots: value 1 is slot 0. Values outside 1 to kTabCount give
// null, as does a slot whose page was not built.
UIPopupMissionManage::UITabControlBase* UIPopupMissionManage::Page(TabMenu menu) const {
  const int i = static_cast<int>(menu) - 1;
  return i >= 0 && i < kTabCount ? tabPages[static_cast<size_t>(i)].get() : nullptr;
}

void UIPopupMissionManage::OnAwake() {
  currentTabMenu = TabMenu::None;
  engine::Transform& t = transform();
  anchor = Child<engine::UIWidget>(t, "ui_anchor");
  engine::Transform* a = t.Find("ui_anchor");
  // Leaves built_ unset, so CheckNoti later skips the badges but still reaches the lobby.
  if (!a) return;
  pageScroll = Child<engine::UIScrollView>(*a, "ui_scroll");
  pagePanel = Child<engine::UIPanel>(*a, "ui_scroll");
  FlyingBlind = Node(t, "flyingBlind");
  if (FlyingBlind) FlyingBlind->SetActive(false);

  for (int i = 0; i < kTabCount; ++i) {
    engine::Transform* tab = a->Find(kManageTabPaths[i]);
    if (!tab) continue;
    tabButtons[static_cast<size_t>(i)] = tab->gameObject()->GetComponent<engine::UISprite>();
    tabBadges[static_cast<size_t>(i)] = Node(*tab, "noti");
    // The label is taken from the tab's first child whatever its name, so the order of children in
    // the layout matters.
    if (engine::Transform* first = tab->childCount() > 0 ? tab->GetChild(0) : nullptr)
      tabLabels[static_cast<size_t>(i)] = first->gameObject()->GetComponent<engine::UILabel>();
    const TabMenu menu = static_cast<TabMenu>(i + 1);
    // The menu is captured by value, giving each tab its own target after the loop has moved on.
    manage_parts::BindClick(tab->gameObject(), this, [menu](UIPopupMissionManage& m) { m.OnClickTab(menu); });
  }
  // The quests have no badge of their own.
  if (engine::GameObject* badge = tabBadges[2].get()) badge->SetActive(false);

  engine::Transform* pages = pageScroll ? &pageScroll->transform() : nullptr;
  for (int i = 0; i < kTabCount; ++i) {
    engine::GameObject* go = pages ? Node(*pages, kManagePageNames[i]) : nullptr;
    UITabControlBase* page = nullptr;
    switch (i) {
      case 0: page = ManageAddPage<UITabControlDaily>(go); break;
      case 1: page = ManageAddPage<UITabControlAchieve>(go); break;
      case 2: page = ManageAddPage<UITabControlScenario>(go); break;
      default: page = ManageAddPage<UITabControlPetMission>(go); break;
    }
    // A page exists only if its object did, so `go` needs no check of its own below.
    if (!page) continue;
    go->SetActive(true);
    page->PopupParent = this;
    page->TabMenuType = static_cast<TabMenu>(i + 1);
    tabPages[static_cast<size_t>(i)] = page;
  }

  SetOnClickBackground([self = engine::Ref<UIPopupMissionManage>(this)] {
    if (self) self->OnClickClose();
  });
  manage_parts::Bind(Node(*a, "ui_title/btn_close"), this, &UIPopupMissionManage::OnClickClose);
  manage_parts::Bind(Node(*a, "ui_back"), this, &UIPopupMissionManage::OnClickClose);
  // Must come before CheckNoti, which leaves the badges alone until this is set.
  built_ = true;
  CheckNoti();
}

void UIPopupMissionManage::OnStart() {
  SetAnchor();
  const float width = ViewSize().x;
  // The pages are laid out once and put to sleep; each wakes for good when first chosen.
  for (int i = 0; i < kTabCount; ++i)
    if (UITabControlBase* page = tabPages[static_cast<size_t>(i)].get()) {
      // One view width per slot: at a width of 640 the pages sit at 0, 640, 1280 and 1920.
      page->transform().SetLocalPosition({width * static_cast<float>(i), 0, 0});
      page->gameObject()->SetActive(false);
    }
  // Comes after the loop, so the daily page is already asleep and SetTabMenuChange both wakes it
  // and calls its OnEnter.
  if (currentTabMenu == TabMenu::None) SetTabMenuChange(TabMenu::DAILY, true);
}

void UIPopupMissionManage::SetAnchor() {
  engine::UIWidget* w = anchor.get();
  engine::UIRoot* root = engine::UIRoot::Find(gameObject());
  AppManager* app = AppManager::Instance();
  if (!w || !root) return;
  const float top = app ? static_cast<float>(app->screenMarginTop()) : 0.0f;
  const float bottom = app ? static_cast<float>(app->screenMarginBottom()) : 0.0f;
  // Anchored to the root's top and bottom edges, moved in by the screen margins. A top margin of
  // 40 gives an offset of -130; without an AppManager both margins count as 0.
  w->topAnchor = {root->gameObject(), 1, -90.0f - top};
  w->bottomAnchor = {root->gameObject(), 0, bottom};
  w->ResetAndUpdateAnchors();
}

// OnClickTab and OnClickClose both test this flag, so taps count from here until a close begins.
void UIPopupMissionManage::OnOpenComplete() { SetIsCanTouch(true); }

bool UIPopupMissionManage::OnKeyBack() {
  OnClickClose();
  return UIPopupBase::OnKeyBack();
}

void UIPopupMissionManage::SetTabMenuChange(TabMenu menu, bool now) {
  // A tap on the current tab does nothing, while `now` forces a full pass even for the same tab.
  if (!now && menu == currentTabMenu) return;
  currentTabMenu = menu;
  for (int i = 0; i < kTabCount; ++i) {
    const bool chosen = static_cast<int>(menu) - 1 == i;
    if (engine::UILabel* label = tabLabels[static_cast<size_t>(i)].get()) label->color = SPRITE_COLOR[chosen ? 2 : 0];
    if (engine::UISprite* button = tabButtons[static_cast<size_t>(i)].get()) {
      button->color = SPRITE_COLOR[chosen ? 0 : 2];
      // Follows the colour assignment, so the button's tint component works from the new colour.
      if (auto* hue = button->gameObject()->GetComponent<HueButtonColor>()) hue->SetCurrentDefaultColor();
    }
    UITabControlBase* page = tabPages[static_cast<size_t>(i)].get();
    if (!chosen || !page) continue;
    // A page is never put back to sleep, so it hears OnEnter once per opening.
    if (!page->gameObject()->activeSelf()) {
      page->gameObject()->SetActive(true);
      page->OnEnter();
    }
    // `now` jumps straight to the page; otherwise the view springs over to it.
    if (now)
      WidgetExtension::ScrollOnCenter(pageScroll.get(), &page->transform());
    else
      WidgetExtension::ScrollOnCenterSpring(pageScroll.get(), &page->transform(), 20);
  }
}

void UIPopupMissionManage::OnClickTab(TabMenu menu) {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  SetTabMenuChange(menu, false);
}

void UIPopupMissionManage::OnClickTabDaily() { OnClickTab(TabMenu::DAILY); }
void UIPopupMissionManage::OnClickTabAchieve() { OnClickTab(TabMenu::ACHIEVE); }
void UIPopupMissionManage::OnClickTabScenario() { OnClickTab(TabMenu::SCENARIO); }
void UIPopupMissionManage::OnClickTabPet() { OnClickTab(TabMenu::PET); }

void UIPopupMissionManage::OnClickClose() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  // Cleared before the cancel, so a second tap while the popup is closing returns at the check
  // above.
  SetIsCanTouch(false);
  OnPopupCancel();
}

void UIPopupMissionManage::CheckNoti() {
  ++noticeChecks;
  AppManager* app = AppManager::Instance();
  if (app && built_) {
    // One entry per tab slot. The third is a placeholder that keeps the pet entry at index 3; the
    // loop skips it, leaving that badge hidden as OnAwake set it.
    const bool lit[kTabCount] = {app->UserDailyMission().CheckCanReward(), app->UserAchieve().CheckNoti(), false,
                                 app->UserInfo().petMission.IsShowNoti()};
    for (int i = 0; i < kTabCount; ++i)
      if (i != 2)
        if (engine::GameObject* badge = tabBadges[static_cast<size_t>(i)].get()) badge->SetActive(lit[i]);
  }
  // Outside the check above, so the lobby's badges refresh even when this popup has no AppManager
  // or is not built.
  if (IMissionManageLobby* lobby = FirstHandler<IMissionManageLobby>()) lobby->CheckNoti();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupMissionManage>("UIPopupMissionManage").Inherits<UIPopupBase>());

}  // namespace cardstead
