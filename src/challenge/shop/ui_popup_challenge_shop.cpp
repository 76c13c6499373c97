// The challenge-point shop popup: tabs, anchors, the lifted counters and the banner rows.
#include "challenge/shop/ui_popup_challenge_shop.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "challenge/screen/ui_challenge.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "foundation/foundation_tables.h"
#include "ui/child_find.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"
#include "challenge/shop/shop_text.h"

namespace cardstead {

using challenge_shop_text::GameText;

namespace {

// The order is shared: index i here, in kPages, in the handler table and in tabPages is the same
// tab, and its ChallengeShopTabMenu value is i + 1. Reordering one alone would open the wrong
// page.
constexpr const char* kTabSprites[3] = {"ui_bg/ui_tabs/btn_camp/Select", "ui_bg/ui_tabs/btn_pet/Select",
                                        "ui_bg/ui_tabs/btn_item/Select"};
constexpr const char* kPages[3] = {"ui_construct", "ui_pet", "ui_item"};

void Click() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

// Searches inactive children too and returns the first label found, or null.
engine::UILabel* FirstLabelUnder(engine::GameObject* go) {
  if (!go) return nullptr;
  auto labels = go->GetComponentsInChildren<engine::UILabel>(true);
  return labels.empty() ? nullptr : labels.front();
}

}  // namespace

void UIPopupChallengeShop::OnAwake() {
  isCanTouch = false;  // from the end of the opening animation
  currentTabMenu = ChallengeShopTabMenu::None;
  engine::Transform& root = transform();
  anchor = Node(root, "ui_anchor");
  background = Node(root, "ui_bg");
  if (engine::GameObject* scroll = Node(root, "ui_anchor/ui_content/ui_scroll")) {
    contentScroll = scroll->GetComponent<engine::UIScrollView>();
    contentPanel = scroll->GetComponent<engine::UIPanel>();
  }
  engine::Ref<UIPopupChallengeShop> self(this);
  void (UIPopupChallengeShop::*handlers[3])() = {&UIPopupChallengeShop::OnClickTabCamp, &UIPopupChallengeShop::OnClickTabPet,
                                                  &UIPopupChallengeShop::OnClickTabItem};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* go = Node(root, kTabSprites[i]);
    if (!go) continue;
    tabSprites[i] = go->GetComponent<engine::UISprite>();
    // The named node is the tab's Select sprite, and the label sits beside it under the button, so
    // the search starts from the parent.
    tabLabels[i] = FirstLabelUnder(go->transform().parent() ? go->transform().parent()->gameObject() : go);
    // The member pointer is copied into the lambda, because the handlers array ends with this
    // method.
    UIButtonEvent::Get(go)->onClick = [self, h = handlers[i]] {
      if (self) (self.get()->*h)();
    };
  }
  if (engine::UILabel* item = Child<engine::UILabel>(root, "ui_bg/ui_tabs/btn_item/Label"))
    item->SetText(GameText("items") + " / " + GameText("card"));
  wall = Node(root, "ui_anchor/ui_content/ui_wall");
  if (wall) wall->SetActive(false);
  // Pages stand side by side one view width apart: at the fallback width of 640 their x positions
  // are 0, 640 and 1280. SetTabMenuChange relies on this to work out how far to scroll.
  const float pageWidth = contentPanel ? contentPanel->baseClipRegion.width : 640.0f;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* page = contentScroll ? Node(contentScroll->transform(), kPages[i]) : nullptr;
    if (!page) continue;
    UITabControlBase* tab = nullptr;
    if (i == 0) tab = page->AddComponent<UITabControlConstruct>();
    else if (i == 1) tab = page->AddComponent<UITabControlPet>();
    else tab = page->AddComponent<UITabControlItem>();
    // Set before any list is built, since the list callback hands this popup to every entry. Init
    // only finds the scroll view; the rows come later.
    tab->PopupSetting = this;
    tab->Init();
    tabPages[i] = tab;
    page->transform().SetLocalPosition({pageWidth * static_cast<float>(i), 0, 0});
    // Only the first two pages, buildings and pets, have banners.
    for (int b = 0; b < 3 && i < 2; ++b)
      if (engine::GameObject* banner = Node(page->transform(), "Banner/item" + std::to_string(b)))
        banners[i][b] = banner->GetComponent<engine::UIWidget>();
  }
  SetOnClickBackground([self] {
    if (self) self->OnClickPopupBackground();
  });
  if (engine::GameObject* close = Node(root, "ui_bg/btn_close"))
    UIButtonEvent::Get(close)->onClick = [self] {
      if (self) self->OnClickBtnClose();
    };
}

// Lifts the screen's top counters into this popup, fits the content and background below them, and
// opens the first tab.
void UIPopupChallengeShop::OnStart() {
  if (UIChallenge* screen = UIChallenge::Instance()) screen->TopBtnParentChange(&transform(), false);
  AppManager* app = AppManager::Instance();
  const float topMargin = static_cast<float>(app ? app->screenMarginTop() : 0);
  const float botMargin = static_cast<float>(app ? app->screenMarginBottom() : 0);
  engine::UIRoot* ui = engine::UIRoot::Find(gameObject());
  engine::GameObject* panel = ui ? ui->gameObject() : nullptr;
  if (panel) {
    if (auto* w = anchor ? anchor->GetComponent<engine::UIWidget>() : nullptr) {
      // The content's top edge sits 170 lower than the background's. With a top margin of 40 the
      // offsets are -(170 + 40 + 120) = -330 here and -(40 + 120) = -160 below.
      w->SetAnchor(panel, 0, botMargin, 0, -(170 + topMargin + 120));
      w->ResetAndUpdateAnchors();
    }
    if (auto* w = background ? background->GetComponent<engine::UIWidget>() : nullptr) {
      w->SetAnchor(panel, 0, 0, 0, -(topMargin + 120));
      w->ResetAndUpdateAnchors();
    }
  }
  // Applies only if no tab was chosen yet, so a caller that picked one before this point keeps its
  // choice.
  if (currentTabMenu == ChallengeShopTabMenu::None) SetTabMenuChange(ChallengeShopTabMenu::Construct, true, 0);
}

void UIPopupChallengeShop::OnOpenComplete() { isCanTouch = true; }

// Selects a tab, shows its page and hides the other two. With now set, it runs even for the
// current tab and jumps straight to the page; otherwise the same tab is ignored and the view
// springs across.
void UIPopupChallengeShop::SetTabMenuChange(ChallengeShopTabMenu menu, bool now, int scrollIndex) {
  if (!now && menu == currentTabMenu) return;
  ++setTabCount;
  currentTabMenu = menu;
  if (menu == ChallengeShopTabMenu::Construct || menu == ChallengeShopTabMenu::Pet) {
    // The old routine is stopped first, or two of them would move banners at once. The item tab
    // has no banners and starts none; a routine still running then ends at its own tab check.
    bannerProc_.Stop();
    bannerIndex = 0;
    bannerProc_ = StartRoutine(BannerProc(menu == ChallengeShopTabMenu::Construct ? 0 : 1));
  }
  for (int i = 0; i < 3; ++i) {
    UITabControlBase* page = tabPages[i].get();
    const bool chosen = static_cast<int>(menu) == i + 1;
    if (tabSprites[i]) tabSprites[i]->color = SPRITE_COLOR[chosen ? 0 : 1];
    if (chosen && page) {
      if (!page->gameObject()->activeSelf()) {
        // Activation has to come first, because Refresh returns at once on a hidden page.
        page->gameObject()->SetActive(true);
        page->Refresh();
      }
      if (contentScroll && contentPanel) {
        // Centre the page: its x against the view's clip centre.
        const engine::Vector3 pagePos = page->transform().localPosition();
        const engine::Vector3 target{-pagePos.x, contentScroll->transform().localPosition().y, 0};
        const engine::Vector3 from = contentScroll->transform().localPosition();
        if (now) {
          // MoveRelative takes a distance, so the current x is subtracted: from -640 to the third
          // page at 1280 the target is -1280 and the move is -640. The spring below takes the
          // target position itself.
          contentScroll->MoveRelative({target.x - from.x, 0, 0});
        } else {
          engine::SpringPanel::Begin(contentScroll->gameObject(), {target.x, from.y, from.z}, 20);
        }
      }
      // Zero means no focus was asked for, so the page keeps its scroll position.
      if (scrollIndex != 0) page->SetFocus(scrollIndex);
    } else if (page) {
      page->gameObject()->SetActive(false);
    }
    if (tabSprites[i])
      if (auto* hue = tabSprites[i]->gameObject()->GetComponent<HueButtonColor>()) hue->SetCurrentDefaultColor();
  }
}

void UIPopupChallengeShop::Refresh(bool refreshPoint) {
  if (refreshPoint)
    if (UIChallenge* screen = UIChallenge::Instance()) screen->RefreshPoint(true, 8);
  // Called on all pages, but hidden ones return early, so only the visible page redraws.
  for (auto& page : tabPages)
    if (page) page->Refresh();
}

// Undoes the lift made in OnStart. The closing paths here call it before the popup closes, while
// the counters still hang under it.
void UIPopupChallengeShop::PutCountersBack() {
  if (UIChallenge* screen = UIChallenge::Instance()) screen->TopBtnParentChange(nullptr, false);
}

// Closes from code: it makes no sound and does not ask whether touch is allowed, unlike the
// background tap.
void UIPopupChallengeShop::ClosePopup() {
  PutCountersBack();
  isCanTouch = false;
  OnMessageParam(UIPopupMsg::Cancel, popupParam.param, {});
}

// An index outside 0 to 2 gives null, as does a page whose node was not found.
UIPopupChallengeShop::UITabControlBase* UIPopupChallengeShop::GetTabControlBase(int index) const {
  return index >= 0 && index < 3 ? tabPages[static_cast<size_t>(index)].get() : nullptr;
}

// Tapping the current tab still clicks, but SetTabMenuChange then returns without a change.
void UIPopupChallengeShop::ClickTab(ChallengeShopTabMenu menu) {
  if (!IsCanTouch()) return;
  Click();
  SetTabMenuChange(menu, false, 0);
}

void UIPopupChallengeShop::OnClickTabCamp() { ClickTab(ChallengeShopTabMenu::Construct); }
void UIPopupChallengeShop::OnClickTabPet() { ClickTab(ChallengeShopTabMenu::Pet); }
void UIPopupChallengeShop::OnClickTabItem() { ClickTab(ChallengeShopTabMenu::Item); }

void UIPopupChallengeShop::OnClickBtnClose() { OnClickPopupBackground(); }

void UIPopupChallengeShop::OnClickPopupBackground() {
  if (!IsCanTouch()) return;
  Click();
  PutCountersBack();
  // Switched off before the message, so a second tap cannot send Cancel again.
  isCanTouch = false;
  OnMessageParam(UIPopupMsg::Cancel, popupParam.param, {});
}

// The counters go back first, then the base class handles the closing.
bool UIPopupChallengeShop::OnKeyBack() {
  if (!IsCanTouch()) return false;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::BUTTON_CLICK, AUDIO_MIXER_CHILD::Effect);
  PutCountersBack();
  return UIPopupBase::OnKeyBack();
}

// Rotates three banners of one page, row 0 for buildings and 1 for pets: it rests five seconds,
// slides the shown banner out to the left while the next enters from the right, and repeats.
engine::Routine UIPopupChallengeShop::BannerProc(int row) {
  auto onBannerTab = [this] {
    return currentTabMenu == ChallengeShopTabMenu::Construct || currentTabMenu == ChallengeShopTabMenu::Pet;
  };
  auto& set = banners[static_cast<size_t>(row)];
  int next = (bannerIndex + 1) % 3;
  engine::UIWidget* shown = set[static_cast<size_t>(bannerIndex)].get();
  // Without a first banner there is no width to slide by, so the routine ends.
  if (!shown) co_return;
  const float width = static_cast<float>(shown->width());
  shown->transform().SetLocalPosition({0, 0, 0});
  if (set[static_cast<size_t>(next)]) set[static_cast<size_t>(next)]->transform().SetLocalPosition({width, 0, 0});
  if (!onBannerTab()) co_return;
  while (true) {
    for (int i = 0; i < 5; ++i) co_await engine::Seconds(1);
    float t = 0;
    engine::UIWidget* a = set[static_cast<size_t>(bannerIndex)].get();
    engine::UIWidget* b = set[static_cast<size_t>(next)].get();
    while (t <= 1) {
      t += engine::Time::deltaTime();
      // Capped so the slide ends exactly in place: a step from 0.95 to 1.05 gives 1, which puts
      // the old banner at -width and the new one at 0.
      const float k = std::min(t, 1.0f);
      if (a) a->transform().SetLocalPosition({-width * k, 0, 0});
      if (b) b->transform().SetLocalPosition({width - width * k, 0, 0});
      co_await engine::NextFrame();
    }
    // The banner that left is parked on the right, ready to come in from there on its next turn.
    if (a) a->transform().SetLocalPosition({width, 0, 0});
    if (b) b->transform().SetLocalPosition({0, 0, 0});
    // The index wraps: after banner 2 is shown, next becomes 0.
    bannerIndex = next;
    next = (next + 1) % 3;
    // Tested only between slides, so after a change to the item tab the current rest and slide
    // finish first.
    if (!onBannerTab()) co_return;
  }
}

CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeShop>("UIPopupChallengeShop").Inherits<UIPopupBase>());

}  // namespace cardstead
