#include "farm/story/ui_popup_mission.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_root.h"
#include "farm/farm_manager.h"
#include "farm/story/cui_story_list_view.h"
#include "farm/story/quest_lists.h"
#include "farm/story/ui_mission_obj.h"
#include "farm/story/ui_story_obj.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "ui/child_find.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"
#include "ui/widget_extension.h"

namespace cardstead {

namespace {
constexpr float kBarWait = 2.0f, kTitleTouchBack = 0.3f, kItemCameraSeconds = 0.3f;

engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

UIPopupMission* HostOf(engine::Component& page) {
  for (engine::Transform* t = page.transform().parent(); t; t = t->parent())
    if (auto* host = t->gameObject()->GetComponent<UIPopupMission>()) return host;
  return nullptr;
}

template <class F>
void Bind(engine::GameObject* go, F action) {
  if (!go) return;
  UIButtonEvent* button = UIButtonEvent::Get(go);
  button->onClick = std::move(action);
}

}  // namespace

const std::array<engine::Color, 4> UIPopupMission::SPRITE_COLOR = {Rgb(118, 153, 134), Rgb(151, 151, 151),
                                                                    Rgb(249, 245, 231), Rgb(54, 171, 220)};

void UIPopupMission::UITabControlBase::Init() {
  if (inited_) return;
  inited_ = true;
  appManager = AppManager::Instance();
  OnInit();
}

void UIPopupMission::OnAwake() {
  engine::Transform& t = transform();
  trans_anchor = Node(t, "ui_anchor");
  ui_anchor = Child<engine::UIWidget>(t, "ui_anchor");
  if (!trans_anchor) return;
  engine::Transform& a = trans_anchor->transform();
  ui_scroll_panel = Child<engine::UIPanel>(a, "ui_content/ui_scroll");
  ui_scroll_view = Child<engine::UIScrollView>(a, "ui_content/ui_scroll");
  engine::Ref<UIPopupMission> self(this);
  const char* tabs[2] = {"ui_tabs/btn_quest", "ui_tabs/btn_story"};
  for (int i = 0; i < 2; ++i) {
    tabButtonList[i] = Child<engine::UISprite>(a, tabs[i]);
    tabTextList[i] = Child<engine::UILabel>(a, std::string(tabs[i]) + "/label");
  }
  Bind(Node(a, tabs[0]), [self] {
    if (self) self->OnClickTabQuest();
  });
  Bind(Node(a, tabs[1]), [self] {
    if (self) self->OnClickTabStory();
  });
  Bind(Node(a, "ui_back"), [self] {
    if (self) self->OnClickPopupBackground();
  });
  Bind(Node(a, "btn_close"), [self] {
    if (self) self->OnClickBtnClose();
  });
  engine::GameObject* pages = ui_scroll_view ? ui_scroll_view->gameObject() : nullptr;
  engine::GameObject* questPage = pages ? Node(pages->transform(), "ui_quest") : nullptr;
  engine::GameObject* storyPage = pages ? Node(pages->transform(), "ui_story") : nullptr;
  // The pages are told their host before they wake, so their lists find it.
  auto add = [&](engine::GameObject* page, auto* made) -> UITabControlBase* {
    (void)made;
    if (!page) return nullptr;
    using Page = std::remove_pointer_t<decltype(made)>;
    Page* control = page->GetComponent<Page>();
    if (!control) control = page->AddComponent<Page>();
    control->PopupSetting = this;
    control->Init();
    return control;
  };
  tabControlList[0] = add(questPage, static_cast<UITabControlQuest*>(nullptr));
  tabControlList[1] = add(storyPage, static_cast<UITabControlStory*>(nullptr));
  const float width = ui_scroll_panel ? ui_scroll_panel->finalClipRegion().width : 720.0f;
  for (int i = 0; i < 2; ++i)
    if (UITabControlBase* page = tabControlList[i].get())
      page->transform().SetLocalPosition({width * static_cast<float>(i), 0, 0});
}

void UIPopupMission::OnStart() {
  ResizeScreen();
  if (currentTabMenu == TabMenu::None) SetTabMenuChange(TabMenu::Quest, false);
  // Both pages stay awake so the story list starts with the popup.
  if (UITabControlBase* story = tabControlList[1].get()) story->gameObject()->SetActive(true);
}

void UIPopupMission::ResizeScreen() {
  engine::UIWidget* anchor = ui_anchor.get();
  AppManager* app = AppManager::Instance();
  engine::UIRoot* root = engine::UIRoot::Find(gameObject());
  if (!anchor || !app || !root) return;
  float top = app->HasNoBannerItem() ? 0.0f : -100.0f;
  if (app->isIphoneX) top -= 70.0f;
  anchor->topAnchor = {root->gameObject(), 1, top};
  anchor->bottomAnchor = {root->gameObject(), 0, app->isIphoneX ? 50.0f : 0.0f};
  anchor->ResetAndUpdateAnchors();
}

void UIPopupMission::OnOpenComplete() { SetIsCanTouch(true); }

bool UIPopupMission::OnKeyBack() {
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayOneShot(EFFECT::BUTTON_CLICK, AUDIO_MIXER_CHILD::Effect, 1.0f);
  return UIPopupBase::OnKeyBack();
}

void UIPopupMission::SetTabMenuChange(TabMenu menu, bool /*scrollCenter*/) {
  if (menu == currentTabMenu) return;
  currentTabMenu = menu;
  for (int i = 0; i < 2; ++i) {
    const bool chosen = static_cast<int>(menu) - 1 == i;
    if (engine::UILabel* label = tabTextList[i].get()) label->color = SPRITE_COLOR[chosen ? 2 : 0];
    if (engine::UISprite* button = tabButtonList[i].get()) {
      button->color = SPRITE_COLOR[chosen ? 0 : 2];
      if (auto* hue = button->gameObject()->GetComponent<HueButtonColor>()) hue->SetCurrentDefaultColor();
    }
    UITabControlBase* page = tabControlList[i].get();
    if (!page) continue;
    page->gameObject()->SetActive(chosen);
    if (!chosen) continue;
    page->CheckListPos();
    WidgetExtension::ScrollOnCenterSpring(ui_scroll_view.get(), &page->transform(), 20);
  }
}

void UIPopupMission::OnClickTabQuest() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  SetTabMenuChange(TabMenu::Quest, true);
}

void UIPopupMission::OnClickTabStory() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  SetTabMenuChange(TabMenu::Story, true);
}

void UIPopupMission::OnClickBtnClose() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  SetIsCanTouch(false);
  OnPopupCancel();
}

void UIPopupMission::OnClickPopupBackground() { OnClickBtnClose(); }

void UIPopupMission::OnClickStoryTitle(const ExportFarmStep& data) {
  SetIsCanTouch(false);
  PlaySoundBtnClick();
  SetTabMenuChange(TabMenu::Quest, true);
  engine::Ref<UIPopupMission> self(this);
  auto touchBack = [self] {
    if (self) self->SetIsCanTouch(true);
  };
  if (auto* quest = dynamic_cast<UITabControlQuest*>(tabControlList[0].get())) quest->SetFocus(data.id, touchBack);
  StartRoutine(TouchBackAfter(kTitleTouchBack));
}

engine::Routine UIPopupMission::TouchBackAfter(float seconds) {
  co_await engine::Seconds(seconds);
  SetIsCanTouch(true);
}

void UIPopupMission::OnCloseCallFromItem(const ExportFarmStep& data) {
  SetIsCanTouch(false);
  OnPopupCancel();
  if (FarmManager* farm = FarmManager::Instance()) farm->SetCameraFocusObject(data.oid, kItemCameraSeconds);
}

std::shared_ptr<const engine::Template> UIPopupMission::GetCharacterPrefab(const std::string& name) {
  return ResourceHelper::LoadAssetPrefab("FarmUI/" + name);
}

// ---- the scroll bar's fading ----

void ScrollBarFade::Changed(engine::Component& owner, engine::Ref<engine::UIScrollBar> bar) {
  wait_ = kBarWait;
  if (!routine_.running()) routine_ = owner.StartRoutine(Run(std::move(bar)));
}

engine::Routine ScrollBarFade::Run(engine::Ref<engine::UIScrollBar> bar) {
  auto setAlpha = [&bar](float a) {
    if (engine::UIScrollBar* b = bar.get())
      for (engine::UIWidget* w : {b->foregroundWidget.get(), b->backgroundWidget.get()})
        if (w) w->SetAlpha(a);
  };
  float alpha = 1;
  while (bar) {
    if (wait_ > 0) {
      alpha = 1;
      setAlpha(alpha);
      wait_ -= engine::Time::deltaTime();
    } else {
      alpha -= engine::Time::deltaTime() * 2;
      if (alpha <= 0) {
        setAlpha(0);
        co_return;
      }
      setAlpha(alpha);
    }
    co_await engine::NextFrame();
  }
}

// ---- QUEST ----

void UITabControlQuest::OnInit() {
  if (!PopupSetting) PopupSetting = HostOf(*this);
  userViewQuestList = quest_lists::QuestRows(quest_lists::Steps(), !quest_lists::HasNextBuild());
  engine::Transform& t = transform();
  _scrollPanel = Child<engine::UIPanel>(t, "ui_scrollView");
  _scrollBar = Child<engine::UIScrollBar>(t, "ui_scroll_bar");
  if (_scrollBar) {
    _scrollBarWidget = _scrollBar->foregroundWidget;
    engine::Ref<UITabControlQuest> self(this);
    _scrollBar->onChange.push_back([self] {
      if (self) self->OnChangeScrollBar();
    });
  }
  if (!_scrollPanel) return;
  _recycleScrollView = std::make_unique<CUIListView>();
  _recycleScrollView->m_scItemList = _scrollPanel->gameObject();
  _recycleScrollView->m_pfItem = ResourceHelper::LoadAssetPrefab("ObjectPool/MissionObj");
  _recycleScrollView->m_Scrollbar = _scrollBar;
  _recycleScrollView->m_AddRowORColumn = 2;
  engine::Ref<UITabControlQuest> self(this);
  _recycleScrollView->OnGetItemCount = [self] { return self ? self->OnGetItemCount() : 0; };
  _recycleScrollView->OnUpdateItem = [self](int index, engine::GameObject* item) {
    if (self) self->OnUpdateItem(index, item);
  };
  _recycleScrollView->SetItemCount(OnGetItemCount());
  _recycleScrollView->Init();
  _scrollSpringPanel = _scrollPanel->gameObject()->GetComponent<engine::SpringPanel>();
  // The first focus: the quest being built, at the top of the view.
  const int last = std::max(0, OnGetItemCount() - 1);
  focusRow = std::min(quest_lists::CurrentQuestRow(userViewQuestList, quest_lists::LastBuildID(), quest_lists::HasNextBuild()), last);
  _recycleScrollView->SetFocus(focusRow, true, nullptr, true);
}

void UITabControlQuest::Start() {
  if (_scrollBarWidget && _scrollPanel) _scrollBarWidget->SetHeight(static_cast<int>(_scrollPanel->finalClipRegion().height) - 20);
}

void UITabControlQuest::OnDestroy() { _recycleScrollView.reset(); }

void UITabControlQuest::CheckListPos() {
  if (!_scrollPanel) return;
  engine::GameObject* go = _scrollPanel->gameObject();
  if (!_scrollSpringPanel) _scrollSpringPanel = go->GetComponent<engine::SpringPanel>();
  if (!_scrollSpringPanel) {
    _scrollSpringPanel = go->AddComponent<engine::SpringPanel>();
    _scrollSpringPanel->target = go->transform().localPosition();
  }
  _scrollSpringPanel->SetEnabled(true);
}

void UITabControlQuest::SetFocus(int id, std::function<void()> finish) {
  focusRow = quest_lists::RowAfter(userViewQuestList, id);
  if (_recycleScrollView) _recycleScrollView->SetFocus(focusRow, false, std::move(finish), true);
}

void UITabControlQuest::OnUpdateItem(int index, engine::GameObject* item) {
  if (!item || index < 0 || index >= OnGetItemCount()) return;
  UIMissionObj* row = item->GetComponent<UIMissionObj>();
  if (!row) row = item->AddComponent<UIMissionObj>();
  static const UserItemData empty;
  const UserItemData& wallet = appManager ? appManager->UserItem() : empty;
  engine::Ref<UIPopupMission> host = PopupSetting;
  row->Init(userViewQuestList[static_cast<size_t>(index)], wallet, false, index, [host](const ExportFarmStep& step) {
    if (host) host->OnCloseCallFromItem(step);
  });
}

void UITabControlQuest::OnChangeScrollBar() { barFade.Changed(*this, _scrollBar); }

// ---- STORY ----

UITabControlStory::~UITabControlStory() = default;

void UITabControlStory::OnInit() {
  if (!PopupSetting) PopupSetting = HostOf(*this);
  userViewStoryList = quest_lists::StoryRows(quest_lists::Steps(), quest_lists::LastBuildID());
  engine::Transform& t = transform();
  _scrollPanel = Child<engine::UIPanel>(t, "ui_scrollView");
  _scrollBar = Child<engine::UIScrollBar>(t, "ui_scroll_bar");
  if (_scrollBar) {
    _scrollBarWidget = _scrollBar->foregroundWidget;
    engine::Ref<UITabControlStory> self(this);
    _scrollBar->onChange.push_back([self] {
      if (self) self->OnChangeScrollBar();
    });
  }
  if (!_scrollPanel) return;
  _recycleScrollView = std::make_unique<CUIStoryListView>();
  _recycleScrollView->m_scItemList = _scrollPanel->gameObject();
  _recycleScrollView->m_pfItem = ResourceHelper::LoadAssetPrefab("ObjectPool/UIStoryObj");
  _recycleScrollView->m_Scrollbar = _scrollBar;
  engine::Ref<UITabControlStory> self(this);
  _recycleScrollView->OnGetItemCount = [self] { return self ? self->OnGetItemCount() : 0; };
  _recycleScrollView->OnUpdateItem = [self](int index, engine::GameObject* item) {
    if (self) self->OnUpdateItem(index, item);
  };
  _recycleScrollView->Init();
}

void UITabControlStory::Start() {
  if (_scrollBarWidget && _scrollPanel) _scrollBarWidget->SetHeight(static_cast<int>(_scrollPanel->finalClipRegion().height) - 20);
  if (_recycleScrollView) _recycleScrollView->OnStart();
}

void UITabControlStory::OnDestroy() { _recycleScrollView.reset(); }

void UITabControlStory::CheckListPos() {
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

void UITabControlStory::OnUpdateItem(int index, engine::GameObject* item) {
  if (!item || index < 0 || index >= OnGetItemCount()) return;
  UIStoryObj* entry = item->GetComponent<UIStoryObj>();
  if (!entry) entry = item->AddComponent<UIStoryObj>();
  engine::Ref<UIPopupMission> host = PopupSetting;
  entry->Init(userViewStoryList[static_cast<size_t>(index)], [host](const ExportFarmStep& step) {
    if (host) host->OnClickStoryTitle(step);
  });
}

void UITabControlStory::OnChangeScrollBar() { barFade.Changed(*this, _scrollBar); }

CARDSTEAD_REGISTER(engine::Register<UIPopupMission>("UIPopupMission").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UITabControlQuest>("UITabControlQuest"));
CARDSTEAD_REGISTER(engine::Register<UITabControlStory>("UITabControlStory"));

}  // namespace cardstead
