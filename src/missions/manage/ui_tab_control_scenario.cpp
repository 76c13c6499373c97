/*
 * Runs the scenario page with its two sub-tabs, quests and stories, and the counters for farm
 * objects and skins above them. Init finds the widgets and attaches a page component to each
 * sub-tab's node; the first OnEnter wakes the content, initialises and places both pages and opens
 * the quest tab at the current quest. Tab clicks go through SetTabMenuChange. A story title leads
 * back to its step in the quest tab, and OnCloseCallFromItem closes the popup and turns the farm
 * camera to an object.
 */
#include "missions/manage/ui_tab_control_scenario.h"

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "farm/farm_manager.h"
#include "farm/story/quest_lists.h"
#include "foundation/data_manager.h"
#include "missions/manage/manage_basics.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_number_format.h"

namespace cardstead {

using manage_parts::Rgb;

const std::array<engine::Color, 4> UITabControlScenario::SPRITE_COLOR = {Rgb(118, 153, 134), Rgb(151, 151, 151),
                                                                         Rgb(232, 226, 206), Rgb(54, 171, 220)};

namespace {

// In seconds: the wait before touches return after a story title is clicked, and the length of the
// camera move to a farm object.
constexpr float kScenarioTitleTouchBack = 0.3f, kScenarioCameraSeconds = 0.3f;

// Finds the node and reuses its page component or adds one; a missing node gives null. PopupParent
// is set before Init can run, so the page already knows its host while it builds its list.
template <class Page>
Page* ScenarioAddPage(engine::Transform& root, const char* path, UITabControlScenario* host) {
  engine::GameObject* go = Node(root, path);
  if (!go) return nullptr;
  Page* page = go->GetComponent<Page>();
  if (!page) page = go->AddComponent<Page>();
  page->PopupParent = host;
  // A page on an awake object builds its list now; the template keeps "Content" asleep until the
  // page is first shown, so the manager opens without the quest lists.
  if (go->activeInHierarchy()) page->Init();
  return page;
}

}  // namespace

// ---- the page ----

void UITabControlScenario::Init() {
  if (isInit) return;
  isInit = true;
  engine::Transform& t = transform();
  const char* tabs[2] = {"Top/btn_quest", "Top/btn_story"};
  for (int i = 0; i < 2; ++i) {
    engine::Transform* tab = t.Find(tabs[i]);
    if (!tab) continue;
    tabButtonList[static_cast<size_t>(i)] = tab->gameObject()->GetComponent<engine::UISprite>();
    // The tab's label is expected on its first child. A tab without children simply has no label
    // entry.
    if (tab->childCount() > 0) tabTextList[static_cast<size_t>(i)] = tab->GetChild(0)->gameObject()->GetComponent<engine::UILabel>();
  }
  manage_parts::Bind(Node(t, tabs[0]), this, &UITabControlScenario::OnClickTabQuest);
  manage_parts::Bind(Node(t, tabs[1]), this, &UITabControlScenario::OnClickTabStory);
  ui_scroll_view = Child<engine::UIScrollView>(t, "Content/ui_scroll");
  qusetMaxLabel = Child<engine::UILabel>(t, "Top/info_quest/maxCount");
  qusetCurLabel = Child<engine::UILabel>(t, "Top/info_quest/curCount");
  skinMaxLabel = Child<engine::UILabel>(t, "Top/info_skin/maxCount");
  skinCurLabel = Child<engine::UILabel>(t, "Top/info_skin/curCount");
  manage_parts::Bind(Node(t, "Top/info_skin/help"), this, &UITabControlScenario::OnClickSkinHelp);
  tabQuest = ScenarioAddPage<UIScenarioTabQuest>(t, "Content/ui_scroll/ui_quest", this);
  tabStory = ScenarioAddPage<UIScenarioTabStory>(t, "Content/ui_scroll/ui_story", this);
  // Quest first, then story, the same order as the button and label arrays, because one index
  // selects from all three.
  tabControlList = {engine::Ref<UIScenarioTabBase>(tabQuest.get()), engine::Ref<UIScenarioTabBase>(tabStory.get())};
}

void UITabControlScenario::OnEnter() {
  // The counters, page positions and opening tab are set once. Later entries keep the tab that was
  // open and only send the log event.
  if (!isSetData) {
    isSetData = true;
    AppManager* app = AppManager::Instance();
    DataManager* data = DataManager::Instance();
    if (data) {
      if (qusetMaxLabel) qusetMaxLabel->SetText("/ " + FormatN0(static_cast<int64_t>(data->GetFarmObjStepListAll().size())));
      if (skinMaxLabel) skinMaxLabel->SetText("/ " + FormatN0(static_cast<int64_t>(data->GetFarmSkinListAll().size())));
    }
    if (qusetCurLabel) qusetCurLabel->SetText(FormatN0(quest_lists::LastBuildID()));
    if (skinCurLabel && app) skinCurLabel->SetText(FormatN0(static_cast<int64_t>(app->UserFarm().hasSkinList.size())));
    // Woken before the pages are initialised below, since Init left them alone if they were asleep
    // at that point.
    if (engine::GameObject* content = Node(transform(), "Content")) content->SetActive(true);
    const float width = PopupParent ? PopupParent->ViewSize().x : 640.0f;
    for (int i = 0; i < 2; ++i)
      if (UIScenarioTabBase* page = tabControlList[static_cast<size_t>(i)].get()) {
        page->Init();
        // Places the pages side by side, one view width apart: with the fallback of 640 the quest
        // page is at 0 and the story page at 640. Both are then hidden until a tab is chosen.
        page->transform().SetLocalPosition({width * static_cast<float>(i), 0, 0});
        page->gameObject()->SetActive(false);
      }
    if (currentTabMenu == ScenarioTabMenu::NONE) {
      SetTabMenuChange(ScenarioTabMenu::QUEST, false);
      if (UIScenarioTabQuest* quest = tabQuest.get()) {
        // The spring is switched off before the focus call, so that the setting already holds when
        // the list moves to the current quest.
        quest->SetSpring(false);
        quest->FocusCurrent();
      }
    }
  }
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog("Quest");
}

void UITabControlScenario::SetTabMenuChange(ScenarioTabMenu menu, bool /*scrollCenter*/) {
  // Choosing the open tab again does nothing, so its list is not shown anew.
  if (menu == currentTabMenu) return;
  currentTabMenu = menu;
  // The menu's number less one is the index of the tab, so NONE is not a value to pass here.
  ShowQuestViewerTab(static_cast<int>(menu) - 1, tabTextList, tabButtonList, tabControlList, SPRITE_COLOR,
                     ui_scroll_view.get());
}

void UITabControlScenario::OnClickTabQuest() {
  if (!HostCanTouch()) return;
  manage_parts::ClickSound();
  SetTabMenuChange(ScenarioTabMenu::QUEST, true);
}

void UITabControlScenario::OnClickTabStory() {
  if (!HostCanTouch()) return;
  manage_parts::ClickSound();
  SetTabMenuChange(ScenarioTabMenu::STORY, true);
}

void UITabControlScenario::OnClickSkinHelp() {
  if (!HostCanTouch()) return;
  manage_parts::ClickSound();
  if (UIPopupBase* help = UIPopupBase::Push("ui_popup_eventskinhelp"))
    help->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
}

// Shows the clicked story's step in the quest tab. Touches are locked while the list moves and
// come back through the focus callback or after 0.3 seconds, whichever is first. The timer also
// covers the case where there is no quest page to call back.
void UITabControlScenario::OnClickStoryTitle(const ExportFarmStep& data) {
  UIPopupMissionManage* host = PopupParent.get();
  if (!host) return;
  host->SetIsCanTouch(false);
  manage_parts::ClickSound();
  SetTabMenuChange(ScenarioTabMenu::QUEST, true);
  engine::Ref<UIPopupMissionManage> popup(host);
  auto touchBack = [popup] {
    if (popup) popup->SetIsCanTouch(true);
  };
  if (UIScenarioTabQuest* quest = tabQuest.get()) quest->SetFocus(data.id, touchBack, true);
  StartRoutine(TouchBackAfter(kScenarioTitleTouchBack));
}

engine::Routine UITabControlScenario::TouchBackAfter(float seconds) {
  co_await engine::Seconds(seconds);
  // Tested after the wait, as the popup may have gone in the meantime.
  if (PopupParent) PopupParent->SetIsCanTouch(true);
}

// Touches are locked and not given back here, because the popup is being cancelled. The camera
// call doesn't depend on the popup and is made even without one.
void UITabControlScenario::OnCloseCallFromItem(const ExportFarmStep& data) {
  if (UIPopupMissionManage* host = PopupParent.get()) {
    host->SetIsCanTouch(false);
    host->OnPopupCancel();
  }
  if (FarmManager* farm = FarmManager::Instance()) farm->SetCameraFocusObject(data.oid, kScenarioCameraSeconds);
}

// ---- the pages ----

UITabControlScenario::UIScenarioTabQuest::UIScenarioTabQuest()
    : QuestListPage({.closingRowAlways = true, .focusOnInit = false, .skipFarRowsWhileJumping = true,
                     .springOnShow = false, .fitBarOnStart = false}) {}

// Uses the parent set by ScenarioAddPage. A page that was created another way searches upwards on
// the first call and keeps the result; if nothing is found, the answer is null and the next call
// searches again.
IQuestViewerHost* UITabControlScenario::UIScenarioTabQuest::Host() {
  if (!PopupParent) PopupParent = QuestViewerHostAbove<UITabControlScenario>(*this);
  return PopupParent.get();
}

#ifdef CARDSTEAD_DEVELOPER
// Developer builds only: pressing X while the host is visible moves the list back to the current
// quest.
void UITabControlScenario::UIScenarioTabQuest::Update() {
  if (PopupParent && PopupParent->gameObject()->activeInHierarchy() && engine::Input::GetKeyDown(engine::Key::X))
    FocusCurrent();
}
#endif

// Finds and keeps its host in the same way as the quest page.
IQuestViewerHost* UITabControlScenario::UIScenarioTabStory::Host() {
  if (!PopupParent) PopupParent = QuestViewerHostAbove<UITabControlScenario>(*this);
  return PopupParent.get();
}

CARDSTEAD_REGISTER(engine::Register<UITabControlScenario>("UITabControlScenario"));
CARDSTEAD_REGISTER(engine::Register<UITabControlScenario::UIScenarioTabQuest>("UIScenarioTabQuest"));
CARDSTEAD_REGISTER(engine::Register<UITabControlScenario::UIScenarioTabStory>("UIScenarioTabStory"));

}  // namespace cardstead
