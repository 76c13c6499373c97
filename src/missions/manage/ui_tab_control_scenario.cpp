#include "missions/manage/ui_tab_control_scenario.h"

#include <algorithm>

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "farm/farm_manager.h"
#include "farm/story/cui_story_list_view.h"
#include "farm/story/quest_lists.h"
#include "farm/story/ui_mission_obj.h"
#include "farm/story/ui_story_obj.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "missions/manage/manage_basics.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/hue_button_color.h"
#include "ui/ui_number_format.h"
#include "ui/widget_extension.h"

namespace cardstead {

using manage_parts::Rgb;

const std::array<engine::Color, 4> UITabControlScenario::SPRITE_COLOR = {Rgb(118, 153, 134), Rgb(151, 151, 151),
                                                                         Rgb(232, 226, 206), Rgb(54, 171, 220)};

namespace {

constexpr float kScenarioTitleTouchBack = 0.3f, kScenarioCameraSeconds = 0.3f;

UITabControlScenario* ScenarioHostOf(engine::Component& page) {
  for (engine::Transform* t = page.transform().parent(); t; t = t->parent())
    if (auto* host = t->gameObject()->GetComponent<UITabControlScenario>()) return host;
  return nullptr;
}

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
  tabControlList = {engine::Ref<UIScenarioTabBase>(tabQuest.get()), engine::Ref<UIScenarioTabBase>(tabStory.get())};
}

void UITabControlScenario::OnEnter() {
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
    if (engine::GameObject* content = Node(transform(), "Content")) content->SetActive(true);
    const float width = PopupParent ? PopupParent->ViewSize().x : 640.0f;
    for (int i = 0; i < 2; ++i)
      if (UIScenarioTabBase* page = tabControlList[static_cast<size_t>(i)].get()) {
        page->Init();
        page->transform().SetLocalPosition({width * static_cast<float>(i), 0, 0});
        page->gameObject()->SetActive(false);
      }
    if (currentTabMenu == ScenarioTabMenu::NONE) {
      SetTabMenuChange(ScenarioTabMenu::QUEST, false);
      if (UIScenarioTabQuest* quest = tabQuest.get()) {
        quest->SetSpring(false);
        quest->FocusCurrent();
      }
    }
  }
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog("Quest");
}

void UITabControlScenario::SetTabMenuChange(ScenarioTabMenu menu, bool /*scrollCenter*/) {
  if (menu == currentTabMenu) return;
  currentTabMenu = menu;
  for (int i = 0; i < 2; ++i) {
    const bool chosen = static_cast<int>(menu) - 1 == i;
    if (engine::UILabel* label = tabTextList[static_cast<size_t>(i)].get()) label->color = SPRITE_COLOR[chosen ? 2 : 0];
    if (engine::UISprite* button = tabButtonList[static_cast<size_t>(i)].get()) {
      button->color = SPRITE_COLOR[chosen ? 0 : 2];
      if (auto* hue = button->gameObject()->GetComponent<HueButtonColor>()) hue->SetCurrentDefaultColor();
    }
    UIScenarioTabBase* page = tabControlList[static_cast<size_t>(i)].get();
    if (!page) continue;
    page->gameObject()->SetActive(chosen);
    if (!chosen) continue;
    page->CheckListPos();
    WidgetExtension::ScrollOnCenterSpring(ui_scroll_view.get(), &page->transform(), 20);
  }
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
  if (PopupParent) PopupParent->SetIsCanTouch(true);
}

void UITabControlScenario::OnCloseCallFromItem(const ExportFarmStep& data) {
  if (UIPopupMissionManage* host = PopupParent.get()) {
    host->SetIsCanTouch(false);
    host->OnPopupCancel();
  }
  if (FarmManager* farm = FarmManager::Instance()) farm->SetCameraFocusObject(data.oid, kScenarioCameraSeconds);
}

// ---- the pages' base ----

void UITabControlScenario::UIScenarioTabBase::Init() {
  if (cachedTransform) return;
  cachedTransform = &transform();
  appManager = AppManager::Instance();
  OnInit();
}

void UITabControlScenario::UIScenarioTabBase::FindScroll() {
  engine::Transform& t = transform();
  _scrollPanel = Child<engine::UIPanel>(t, "ui_scrollView");
  _scrollBar = Child<engine::UIScrollBar>(t, "ui_scroll_bar");
  if (!_scrollBar) return;
  _scrollBarWidget = _scrollBar->foregroundWidget;
  engine::Ref<UIScenarioTabBase> self(this);
  _scrollBar->onChange.push_back([self] {
    if (self) self->OnChangeScrollBar();
  });
}

// ---- QUEST ----

void UITabControlScenario::UIScenarioTabQuest::OnInit() {
  if (!PopupParent) PopupParent = ScenarioHostOf(*this);
  dataList = quest_lists::QuestRows(quest_lists::Steps(), true);
  FindScroll();
  _scrollView = Child<engine::UIScrollView>(transform(), "ui_scrollView");
  if (!_scrollPanel) return;
  _recycleScrollView = std::make_unique<CUIListView>();
  _recycleScrollView->m_scItemList = _scrollPanel->gameObject();
  _recycleScrollView->m_pfItem = ResourceHelper::LoadAssetPrefab("ObjectPool/MissionObj");
  _recycleScrollView->m_Scrollbar = _scrollBar;
  _recycleScrollView->m_AddRowORColumn = 2;
  engine::Ref<UIScenarioTabQuest> self(this);
  _recycleScrollView->OnGetItemCount = [self] { return self ? self->OnGetItemCount() : 0; };
  _recycleScrollView->OnUpdateItem = [self](int index, engine::GameObject* item) {
    if (self) self->OnUpdateItem(index, item);
  };
  _recycleScrollView->SetItemCount(OnGetItemCount());
  _recycleScrollView->Init();
  _scrollSpringPanel = _scrollPanel->gameObject()->GetComponent<engine::SpringPanel>();
}

int UITabControlScenario::UIScenarioTabQuest::GetLastBuildID() const {
  return quest_lists::CurrentQuestRow(dataList, quest_lists::LastBuildID(), quest_lists::HasNextBuild());
}

void UITabControlScenario::UIScenarioTabQuest::FocusCurrent() {
  focus_index = GetLastBuildID();
  smoothScroll = false;
  engine::Ref<UIScenarioTabQuest> self(this);
  auto done = [self] {
    if (!self) return;
    self->focus_index = -1;
    self->smoothScroll = true;
  };
  if (_recycleScrollView)
    _recycleScrollView->SetFocus(focus_index, false, done, false, 0);
  else
    done();
}

void UITabControlScenario::UIScenarioTabQuest::SetFocus(int id, std::function<void()> finish, bool smooth) {
  smoothScroll = smooth;
  focus_index = quest_lists::RowAfter(dataList, id);
  engine::Ref<UIScenarioTabQuest> self(this);
  auto done = [self, finish = std::move(finish)] {
    if (finish) finish();
    if (!self) return;
    self->focus_index = -1;
    self->smoothScroll = true;
  };
  if (_recycleScrollView)
    _recycleScrollView->SetFocus(focus_index, false, done, smooth, 0);
  else
    done();
}

void UITabControlScenario::UIScenarioTabQuest::SetSpring(bool active) {
  if (_scrollSpringPanel) _scrollSpringPanel->SetEnabled(active);
}

void UITabControlScenario::UIScenarioTabQuest::CheckListPos() {
  if (!_scrollPanel) return;
  engine::GameObject* go = _scrollPanel->gameObject();
  if (!_scrollSpringPanel) _scrollSpringPanel = go->GetComponent<engine::SpringPanel>();
  if (!_scrollSpringPanel) {
    _scrollSpringPanel = go->AddComponent<engine::SpringPanel>();
    _scrollSpringPanel->target = go->transform().localPosition();
    _scrollSpringPanel->SetEnabled(false);
  }
}

void UITabControlScenario::UIScenarioTabQuest::OnUpdateItem(int index, engine::GameObject* item) {
  if (!item || index < 0 || index >= OnGetItemCount()) return;
  // While jumping, rows far from the target are passed over unfilled.
  if (!smoothScroll && focus_index >= 0 && std::abs(index - focus_index) > 5) return;
  UIMissionObj* row = item->GetComponent<UIMissionObj>();
  if (!row) row = item->AddComponent<UIMissionObj>();
  static const UserItemData empty;
  const UserItemData& wallet = appManager ? appManager->UserItem() : empty;
  engine::Ref<UITabControlScenario> host = PopupParent;
  row->Init(dataList[static_cast<size_t>(index)], wallet, false, index, [host](const ExportFarmStep& step) {
    if (host) host->OnCloseCallFromItem(step);
  });
}

#ifdef CARDSTEAD_DEVELOPER
void UITabControlScenario::UIScenarioTabQuest::Update() {
  if (PopupParent && PopupParent->gameObject()->activeInHierarchy() && engine::Input::GetKeyDown(engine::Key::X))
    FocusCurrent();
}
#endif

// ---- STORY ----

UITabControlScenario::UIScenarioTabStory::~UIScenarioTabStory() = default;

void UITabControlScenario::UIScenarioTabStory::OnInit() {
  if (!PopupParent) PopupParent = ScenarioHostOf(*this);
  dataList = quest_lists::StoryRows(quest_lists::Steps(), quest_lists::LastBuildID());
  FindScroll();
  if (!_scrollPanel) return;
  _recycleScrollView = std::make_unique<CUIStoryListView>();
  _recycleScrollView->m_scItemList = _scrollPanel->gameObject();
  _recycleScrollView->m_pfItem = ResourceHelper::LoadAssetPrefab("ObjectPool/UIStoryObj");
  _recycleScrollView->m_Scrollbar = _scrollBar;
  engine::Ref<UIScenarioTabStory> self(this);
  _recycleScrollView->OnGetItemCount = [self] { return self ? self->OnGetItemCount() : 0; };
  _recycleScrollView->OnUpdateItem = [self](int index, engine::GameObject* item) {
    if (self) self->OnUpdateItem(index, item);
  };
  _recycleScrollView->Init();
  _scrollSpringPanel = _scrollPanel->gameObject()->GetComponent<engine::SpringPanel>();
}

void UITabControlScenario::UIScenarioTabStory::Start() {
  if (_scrollBarWidget && _scrollPanel)
    _scrollBarWidget->SetHeight(static_cast<int>(_scrollPanel->finalClipRegion().height) - 20);
  if (_recycleScrollView) _recycleScrollView->OnStart();
}

void UITabControlScenario::UIScenarioTabStory::OnDestroy() { _recycleScrollView.reset(); }

void UITabControlScenario::UIScenarioTabStory::CheckListPos() {
  if (!_scrollPanel || !_recycleScrollView) return;
  engine::Transform& t = _scrollPanel->transform();
  const engine::Vector3 at = t.localPosition();
  const float maxHeight = _recycleScrollView->GetMaxHeight();
  if (at.y < 0) {
    t.SetLocalPosition({at.x, 0, at.z});
    _scrollPanel->SetClipOffset({0, 0});
  } else if (at.y > maxHeight) {
    t.SetLocalPosition({at.x, maxHeight, at.z});
    _scrollPanel->SetClipOffset({0, -maxHeight});
  }
}

void UITabControlScenario::UIScenarioTabStory::OnUpdateItem(int index, engine::GameObject* item) {
  if (!item || index < 0 || index >= OnGetItemCount()) return;
  UIStoryObj* entry = item->GetComponent<UIStoryObj>();
  if (!entry) entry = item->AddComponent<UIStoryObj>();
  engine::Ref<UITabControlScenario> host = PopupParent;
  entry->Init(dataList[static_cast<size_t>(index)], [host](const ExportFarmStep& step) {
    if (host) host->OnClickStoryTitle(step);
  });
}

CARDSTEAD_REGISTER(engine::Register<UITabControlScenario>("UITabControlScenario"));
CARDSTEAD_REGISTER(engine::Register<UITabControlScenario::UIScenarioTabQuest>("UIScenarioTabQuest"));
CARDSTEAD_REGISTER(engine::Register<UITabControlScenario::UIScenarioTabStory>("UIScenarioTabStory"));

}  // namespace cardstead
