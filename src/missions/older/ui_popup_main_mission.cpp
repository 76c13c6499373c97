/*
 * Runs a popup with two achievement lists, normal and card, standing side by side in one scroll.
 * OnAwake finds the nodes, lays out the pages and lights the badges; OnStart then fits the
 * background and picks the opening tab from those badges. Each later tab change goes through
 * SetTabMenuChange, which recolours the tabs, moves the scroll and hands focus and dragging to the
 * chosen list. The tabs_ array ties each button to its badge, page and list, with index 0 for
 * normal and 1 for card.
 */
#include "missions/older/ui_popup_main_mission.h"

#include <algorithm>
#include <memory>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "app/popup/lobby_bars_handler.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "foundation/data_manager.h"
#include "missions/older/older_basics.h"
#include "missions/widget/daily_mission_lobby.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"

namespace cardstead {

using older_missions::BindOlderClick;
using older_missions::Rgb;
using older_missions::Shown;

// The selected tab draws its label in the first colour on a button of the second; the other tab
// swaps the two.
const std::array<engine::Color, 2> UIPopupMainMission::SPRITE_COLOR = {Rgb(249, 245, 231), Rgb(118, 153, 134)};

void UIPopupMainMission::OnAwake() {
  engine::Transform& root = transform();
  anchor_ = Node(root, "ui_anchor");
  bg_ = Node(root, "ui_bg");
  scroll_ = Node(root, "ui_anchor/ui_scroll");
  // The width has to be known before the pages are placed below, and SetTabMenuChange uses the
  // same value to scroll to them.
  if (auto* w = anchor_ ? anchor_->GetComponent<engine::UIWidget>() : nullptr) pageWidth_ = static_cast<float>(w->width());
  if (anchor_) {
    dragArea_ = anchor_->GetComponent<engine::UIDragScrollView>();
    // The drag component is added when the scene has none; which list it drags is set with each
    // tab change.
    if (!dragArea_) dragArea_ = anchor_->AddComponent<engine::UIDragScrollView>();
  }
  const char* names[] = {"ui_tabs/btn_normal", "ui_tabs/btn_card"};
  for (size_t i = 0; i < tabs_.size(); ++i) {
    Tab& t = tabs_[i];
    engine::GameObject* button = Node(root, names[i]);
    if (!button) continue;
    t.button = button->GetComponent<engine::UISprite>();
    t.hue = button->GetComponent<HueButtonColor>();
    t.label = Child<engine::UILabel>(button->transform(), "Label");
    t.badge = Node(button->transform(), "noti");
  }
  BindOlderClick(this, Node(root, "ui_tabs/btn_normal"), &UIPopupMainMission::OnClickTabNormal);
  BindOlderClick(this, Node(root, "ui_tabs/btn_card"), &UIPopupMainMission::OnClickTabCard);
  BindOlderClick(this, Node(root, "ui_bg/btn_close"), &UIPopupMainMission::OnClickClose);
  if (scroll_) {
    engine::Transform& pages = scroll_->transform();
    for (int k = 0; k < pages.childCount(); ++k) {
      engine::GameObject* page = pages.GetChild(k)->gameObject();
      // Pages are placed by child order: at a width of 720 the first stands at 0 and the second at
      // 720.
      page->transform().SetLocalPosition({pageWidth_ * k, 0, 0});
      page->SetActive(true);
      auto* list = page->GetComponent<UIPopupMissionAchieve>();
      if (list) list->UIMainMission = engine::Ref<UIPopupMainMission>(this);
      // The name decides the tab, while the place comes from the child order. The page with "card"
      // in its name must therefore be the second child, or the scroll would show the wrong list
      // for its tab.
      const size_t at = page->name().find("card") != std::string::npos ? 1 : 0;
      tabs_[at].page = page;
      tabs_[at].list = list;
    }
  }
  // OnStart reads the badges' active state to choose the first tab, so they must be right by then.
  RefreshBadges();
}

// The offset is negative downwards from the panel's top: -100 leaves room for the banner and -70
// more is taken on an iPhone X. With both it is -170; without a banner on another device it is 0.
float UIPopupMainMission::BackgroundTopOffset(bool hasNoBanner, bool isIphoneX) {
  return (hasNoBanner ? 0.0f : -100.0f) - (isIphoneX ? 70.0f : 0.0f);
}

void UIPopupMainMission::OnStart() {
  if (ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>()) bars->TopBtnParentChange(&transform(), false);
  SetBackgroundAnchor();
  // Card opens first only when its badge alone is lit; with both lit, or neither, the normal tab
  // opens.
  const bool card = Shown(tabs_[1].badge.get()) && !Shown(tabs_[0].badge.get());
  SetTabMenuChange(card ? TabMenu::Card : TabMenu::Normal, true);
}

// The background reaches from the screen's bottom to below the banner; the contents hang from its
// top and the lists take the height it gives them.
void UIPopupMainMission::SetBackgroundAnchor() {
  auto* bg = bg_ ? bg_->GetComponent<engine::UIWidget>() : nullptr;
  if (!bg) return;
  AppManager* app = AppManager::Instance();
  const float offset = BackgroundTopOffset(app && app->UserItem().hasNoBanner, app && app->isIphoneX);
  engine::GameObject* panel = gameObject();
  bg->topAnchor.target = engine::Ref<engine::GameObject>(panel);
  bg->topAnchor.relative = 1;
  // The offset is added to the margin set in the scene, so a second call on the same popup would
  // lower the background again. OnStart makes the one call.
  bg->topAnchor.absolute += offset;
  bg->bottomAnchor.target = engine::Ref<engine::GameObject>(panel);
  bg->bottomAnchor.relative = 0;
  bg->ResetAndUpdateAnchors();
  auto* area = anchor_ ? anchor_->GetComponent<engine::UIWidget>() : nullptr;
  if (!area) return;
  // The order runs from outside in: the background is settled first, then the area that hangs from
  // it, and only then is the area's height right for the lists.
  area->ResetAndUpdateAnchors();
  for (Tab& t : tabs_)
    if (UIPopupMissionAchieve* list = t.list.get()) list->FitHeight(static_cast<float>(area->height()));
}

void UIPopupMainMission::SetTabMenuChange(TabMenu menu, bool instant) {
  currentTabMenu = menu;
  for (size_t i = 0; i < tabs_.size(); ++i) {
    // The tab's index is compared with the enum's number, so the order of TabMenu has to match
    // that of tabs_.
    const bool selected = static_cast<int>(i) == static_cast<int>(menu);
    Tab& t = tabs_[i];
    if (t.label) t.label->color = SPRITE_COLOR[selected ? 0 : 1];
    if (t.button) t.button->color = SPRITE_COLOR[selected ? 1 : 0];
    if (t.hue && t.button) t.hue->SetDefaultColor(t.button->color);
  }
  // The pages stand side by side; the scroll puts the chosen one in view.
  const int page = menu == TabMenu::Card ? 1 : 0;
  if (engine::GameObject* scroll = scroll_.get()) {
    // The scroll moves opposite to the page's place: the card page at +720 comes into view when
    // the scroll stands at -720.
    const engine::Vector3 target{-pageWidth_ * static_cast<float>(page), 0, 0};
    if (instant) {
      // A spring still running from an earlier tab change would pull the scroll away from the
      // position set here.
      if (auto* spring = scroll->GetComponent<engine::SpringPanel>()) spring->SetEnabled(false);
      scroll->transform().SetLocalPosition(target);
    } else {
      engine::SpringPanel::Begin(scroll, target, kTabSpring);
    }
  }
  UIPopupMissionAchieve* list = tabs_[static_cast<size_t>(page)].list.get();
  if (list) list->OnFocus();
  // Drags on the shared area go to the chosen page's list; a page without a list clears the
  // target, so the former list no longer moves.
  if (dragArea_) dragArea_->scrollView = engine::Ref<engine::UIScrollView>(list ? list->scrollView() : nullptr);
}

void UIPopupMainMission::OnClickTabNormal() {
  // A tap on the open tab is ignored without a sound, so it neither restarts the scroll nor
  // focuses the list again.
  if (!IsCanTouch() || currentTabMenu == TabMenu::Normal) return;
  PlaySoundBtnClick();
  SetTabMenuChange(TabMenu::Normal, false);
}

void UIPopupMainMission::OnClickTabCard() {
  if (!IsCanTouch() || currentTabMenu == TabMenu::Card) return;
  PlaySoundBtnClick();
  SetTabMenuChange(TabMenu::Card, false);
}

void UIPopupMainMission::OnClickClose() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnPopupCancel();
}

bool UIPopupMainMission::OnKeyBack() {
  // The key shares the close button's touch check, yet the answer is true even when that check
  // ignored the press.
  OnClickClose();
  return true;
}

void UIPopupMainMission::OnClickBackgroundPopup() { OnClickClose(); }

// Works out both badges afresh from the achievement table: one complete entry lights its tab, and
// ids from kCardIdFrom up count for card. A row the user has no entry for counts as not complete.
// Without the app or the tables both badges go dark, and the lobby is still told to refresh its
// own.
void UIPopupMainMission::RefreshBadges() {
  AppManager* app = AppManager::Instance();
  DataManager* tables = DataManager::Instance();
  std::array<bool, 2> lit{};
  if (app && tables) {
    for (const ExportAchieveMain& row : tables->GetAchieveMainListAll()) {
      const auto& details = app->UserAchieve().completeData;
      auto it = details.find(row.aid);
      if (it != details.end() && it->second.complete) lit[row.aid >= UIPopupMissionAchieve::kCardIdFrom ? 1 : 0] = true;
    }
  }
  for (size_t i = 0; i < tabs_.size(); ++i)
    if (tabs_[i].badge) tabs_[i].badge->SetActive(lit[i]);
  if (IDailyMissionLobby* lobby = FirstHandler<IDailyMissionLobby>()) lobby->RefreshLobbyBadges();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupMainMission>("UIPopupMainMission").Inherits<UIPopupBase>());

}  // namespace cardstead
