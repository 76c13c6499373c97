/*
 * Runs the quest viewer popup, whose QUEST and STORY pages lie side by side in one scroll view.
 * OnAwake binds the buttons, hands the pages their host and places them; OnStart then fits the
 * popup to the screen and opens a tab. The pages report taps on their entries through the host
 * interface, which either jumps to a quest or closes the popup and moves the farm camera. The tab
 * and close handlers work only while touch is allowed, and the popup turns touch off while it
 * jumps or closes.
 */
#include "farm/story/ui_popup_mission.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_root.h"
#include "farm/farm_manager.h"
#include "foundation/resource_helper.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_kit.h"

namespace cardstead {

namespace {
constexpr float kTitleTouchBack = 0.3f, kItemCameraSeconds = 0.3f;

// Takes channels from 0 to 255 and gives an opaque colour: 255 becomes 1, 151 about 0.59.
engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Assigns onClick, so an earlier handler on the same button is replaced, not joined. A missing
// node is passed over.
template <class F>
void Bind(engine::GameObject* go, F action) {
  if (!go) return;
  UIButtonEvent* button = UIButtonEvent::Get(go);
  button->onClick = std::move(action);
}

}  // namespace

const std::array<engine::Color, 4> UIPopupMission::SPRITE_COLOR = {Rgb(118, 153, 134), Rgb(151, 151, 151),
                                                                    Rgb(249, 245, 231), Rgb(54, 171, 220)};

void UIPopupMission::OnAwake() {
  engine::Transform& t = transform();
  trans_anchor = Node(t, "ui_anchor");
  ui_anchor = Child<engine::UIWidget>(t, "ui_anchor");
  // Without the anchor nothing below is bound and the page list stays empty, which is why later
  // code tests its entries.
  if (!trans_anchor) return;
  engine::Transform& a = trans_anchor->transform();
  ui_scroll_panel = Child<engine::UIPanel>(a, "ui_content/ui_scroll");
  ui_scroll_view = Child<engine::UIScrollView>(a, "ui_content/ui_scroll");
  engine::Ref<UIPopupMission> self(this);
  const char* tabs[2] = {"ui_tabs/btn_quest", "ui_tabs/btn_story"};
  for (int i = 0; i < 2; ++i) {
    // Index 0 is QUEST and 1 is STORY in the three tab arrays. SetTabMenuChange counts on this
    // order.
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
    // A page component already on the node is reused; a second one would set up a second list on
    // the same node.
    Page* control = page->GetComponent<Page>();
    if (!control) control = page->AddComponent<Page>();
    control->PopupSetting = this;
    // Init sets a page up once, whether it is reached from here or from the page's own Awake.
    control->Init();
    return control;
  };
  // The null pointers only tell the generic lambda which page type to make; they are not
  // dereferenced.
  tabControlList[0] = add(questPage, static_cast<UITabControlQuest*>(nullptr));
  tabControlList[1] = add(storyPage, static_cast<UITabControlStory*>(nullptr));
  // The visible width is the distance between the pages: at the fallback of 720, QUEST sits at x 0
  // and STORY at x 720.
  const float width = ui_scroll_panel ? ui_scroll_panel->finalClipRegion().width : 720.0f;
  for (int i = 0; i < 2; ++i)
    if (UITabControlBase* page = tabControlList[i].get())
      page->transform().SetLocalPosition({width * static_cast<float>(i), 0, 0});
}

void UIPopupMission::OnStart() {
  ResizeScreen();
  // A tab chosen before the start is kept. The switch hides the page not chosen, so the story page
  // has to be activated after it; the other way round it would be hidden again.
  if (currentTabMenu == TabMenu::None) SetTabMenuChange(TabMenu::Quest, false);
  // Both pages stay awake so the story list starts with the popup.
  if (UITabControlBase* story = tabControlList[1].get()) story->gameObject()->SetActive(true);
}

void UIPopupMission::ResizeScreen() {
  engine::UIWidget* anchor = ui_anchor.get();
  AppManager* app = AppManager::Instance();
  engine::UIRoot* root = engine::UIRoot::Find(gameObject());
  if (!anchor || !app || !root) return;
  // Offsets count from the root's edges, negative being downwards. With banner space and isIphoneX
  // the top lies 170 below the root's top and the bottom 50 above its bottom.
  float top = app->HasNoBannerItem() ? 0.0f : -100.0f;
  if (app->isIphoneX) top -= 70.0f;
  anchor->topAnchor = {root->gameObject(), 1, top};
  anchor->bottomAnchor = {root->gameObject(), 0, app->isIphoneX ? 50.0f : 0.0f};
  anchor->ResetAndUpdateAnchors();
}

void UIPopupMission::OnOpenComplete() { SetIsCanTouch(true); }

bool UIPopupMission::OnKeyBack() {
  ui_kit::Effect(EFFECT::BUTTON_CLICK);
  return UIPopupBase::OnKeyBack();
}

// Choosing the open tab again does nothing. Otherwise the value less 1 is the array index, Quest 1
// giving 0 and Story 2 giving 1, so None must not be passed while a tab is open. The scrollCenter
// argument is ignored.
void UIPopupMission::SetTabMenuChange(TabMenu menu, bool /*scrollCenter*/) {
  if (menu == currentTabMenu) return;
  currentTabMenu = menu;
  ShowQuestViewerTab(static_cast<int>(menu) - 1, tabTextList, tabButtonList, tabControlList, SPRITE_COLOR,
                     ui_scroll_view.get());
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
  // Touch goes off before the cancel, so a second tap during closing is dropped.
  SetIsCanTouch(false);
  OnPopupCancel();
}

void UIPopupMission::OnClickPopupBackground() { OnClickBtnClose(); }

// The tab is switched before the focus is asked for, so the quest page is shown when its list
// scrolls. Touch returns by whichever comes first, the end of the focus or the timer; the later
// one merely sets it again.
void UIPopupMission::OnClickStoryTitle(const ExportFarmStep& data) {
  SetIsCanTouch(false);
  PlaySoundBtnClick();
  SetTabMenuChange(TabMenu::Quest, true);
  engine::Ref<UIPopupMission> self(this);
  auto touchBack = [self] {
    if (self) self->SetIsCanTouch(true);
  };
  if (auto* quest = dynamic_cast<UITabControlQuest*>(tabControlList[0].get())) quest->SetFocus(data.id, touchBack);
  // Gives touch back even when there is no quest page or the focus does not report its end.
  StartRoutine(TouchBackAfter(kTitleTouchBack));
}

engine::Routine UIPopupMission::TouchBackAfter(float seconds) {
  co_await engine::Seconds(seconds);
  SetIsCanTouch(true);
}

// Closes the viewer and sends the camera to the step's object by its oid. Without a farm it just
// closes.
void UIPopupMission::OnCloseCallFromItem(const ExportFarmStep& data) {
  SetIsCanTouch(false);
  OnPopupCancel();
  if (FarmManager* farm = FarmManager::Instance()) farm->SetCameraFocusObject(data.oid, kItemCameraSeconds);
}

std::shared_ptr<const engine::Template> UIPopupMission::GetCharacterPrefab(const std::string& name) {
  return ResourceHelper::LoadAssetPrefab("FarmUI/" + name);
}

// ---- the pages ----

UITabControlQuest::UITabControlQuest()
    : QuestListPage({.closingRowAlways = false, .focusOnInit = true, .skipFarRowsWhileJumping = false,
                     .springOnShow = true, .fitBarOnStart = true}) {}

// The host given by the popup is used when there is one. Otherwise the nearest popup among the
// parents is looked up and kept for later calls.
IQuestViewerHost* UITabControlQuest::Host() {
  if (!PopupSetting) PopupSetting = QuestViewerHostAbove<UIPopupMission>(*this);
  return PopupSetting.get();
}

IQuestViewerHost* UITabControlStory::Host() {
  if (!PopupSetting) PopupSetting = QuestViewerHostAbove<UIPopupMission>(*this);
  return PopupSetting.get();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupMission>("UIPopupMission").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UITabControlQuest>("UITabControlQuest"));
CARDSTEAD_REGISTER(engine::Register<UITabControlStory>("UITabControlStory"));

}  // namespace cardstead
