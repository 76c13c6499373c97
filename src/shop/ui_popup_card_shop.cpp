// The card shop popup: tabs, counter and bonus, sort selector, select-all switch, badges, the
// banner, going to one look and the first-visit tutorial.
#include "shop/ui_popup_card_shop.h"

#include <algorithm>
#include <cmath>

#include "app/app_manager.h"
#include "app/popup/lobby_bars_handler.h"
#include "app/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "foundation/game_text_table.h"
#include "foundation/secure_int_prefs.h"
#include "shop/collection/collection_lobby.h"
#include "shop/collection/ui_card_collection_obj.h"
#include "shop/collection/ui_popup_card_help.h"
#include "ui/child_find.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "ui/ui_popup_push.h"
#include "ui/widget_extension.h"

namespace cardstead {
namespace {

// Indexes run in the order front, back, table, collection, one less than the TabMenu value. The
// handlers, pages, labels and badges of the tabs use the same order, so a change here must be made
// in all of them.
constexpr const char* kTabs[4] = {"ui_bg/ui_tabs/btn_front", "ui_bg/ui_tabs/btn_back", "ui_bg/ui_tabs/btn_table",
                                  "ui_bg/ui_tabs/btn_collection"};
constexpr const char* kSubjects[4] = {"collected_front", "collected_back", "collected_table", "collected_collection"};
// How far the pages' bottom rises for the recommendation bar: 140, plus 30 on the notched or
// folding devices, plus 30 without a banner, so 200 at most.
constexpr float kRecRise = 140, kNotchRise = 30, kNoBannerRise = 30;
const engine::Color kSwitchOn{118 / 255.0f, 153 / 255.0f, 134 / 255.0f, 1};
const engine::Color kSwitchOff{236 / 255.0f, 231 / 255.0f, 212 / 255.0f, 1};

std::string Text(const char* key) { return FoundationTables::GameText().TextOrKey(key); }

void Click() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

// Eases out: fast at first, slow at the end. 0 gives 0, 0.5 about 0.87, 1 gives 1. The max keeps a
// rounding error from putting a negative number under the root.
float OutCirc(float t) { return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1))); }

// Assigns `onClick`, so a second Bind on the same object replaces the first handler. A null
// transform is passed over, which lets callers hand in the result of Find directly.
void Bind(engine::Transform* t, std::function<void()> f) {
  if (t) UIButtonEvent::Get(t->gameObject())->onClick = std::move(f);
}

}  // namespace

engine::Transform* UIPopupCardShop::Find(const char* path) { return transform().Find(path); }

void UIPopupCardShop::SetLabel(const char* path, const std::string& text) {
  if (engine::Transform* t = Find(path))
    if (auto* label = t->gameObject()->GetComponent<engine::UILabel>()) label->SetText(text);
}

// Null for TabMenu::None as well as for a page that was not made, so callers test the result
// instead of the menu.
UIPopupCardShop::UITabControlBase* UIPopupCardShop::Page(TabMenu menu) const {
  const int i = static_cast<int>(menu) - 1;
  return i >= 0 && i < 4 ? tabControlList[static_cast<size_t>(i)].get() : nullptr;
}

UIPopupCardShop::UITabControlBase* UIPopupCardShop::currentTabControl() const { return Page(currentTabMenu); }

// Touch stays locked until OnOpenComplete. The clip edges are read and the pages made before
// SetRecCollection, which may call SetPagesBottom and needs both.
void UIPopupCardShop::OnAwake() {
  isCanTouch = false;
  currentTabMenu = TabMenu::None;
  engine::Ref<UIPopupCardShop> self(this);
  if (engine::GameObject* scroll = Node(transform(), "ui_anchor/ui_content/ui_scroll")) {
    pageScroll = scroll->GetComponent<engine::UIScrollView>();
    pagePanel = scroll->GetComponent<engine::UIPanel>();
  }
  if (pagePanel) {
    // The region's y is its centre, so the edges lie half a height away: centre -50 and height 900
    // give top 400 and bottom -500.
    originTop = pagePanel->baseClipRegion.y + pagePanel->baseClipRegion.height / 2;
    originBottom = pagePanel->baseClipRegion.y - pagePanel->baseClipRegion.height / 2;
  }
  void (UIPopupCardShop::*handlers[4])() = {&UIPopupCardShop::OnClickTabFront, &UIPopupCardShop::OnClickTabBack,
                                             &UIPopupCardShop::OnClickTabTable, &UIPopupCardShop::OnClickTabCollection};
  for (size_t i = 0; i < 4; ++i) {
    engine::Transform* tab = Find(kTabs[i]);
    if (!tab) continue;
    tabButtonList[i] = tab->gameObject()->GetComponent<engine::UISprite>();
    if (engine::Transform* noti = tab->Find("noti")) _notiSprs[i] = noti->gameObject()->GetComponent<engine::UISprite>();
    auto labels = tab->gameObject()->GetComponentsInChildren<engine::UILabel>(true);
    if (!labels.empty()) tabTextList[i] = labels.front();
    // `h` is copied into the callback because `handlers` is a local array, gone by the time of a
    // click.
    Bind(tab, [self, h = handlers[i]] {
      if (self) (self.get()->*h)();
    });
  }
  MakePages();
  SetOnClickBackground([self] {
    if (self) self->OnClickPopupBackground();
  });
  Bind(Find("ui_bg/btn_close"), [self] {
    if (self) self->OnClickBtnClose();
  });
  const float width = pagePanel ? pagePanel->baseClipRegion.width : 680.0f;
  // The pages stand side by side, one clip width apart: 0, 680, 1360 and 2040 with the fallback
  // width. Changing tabs scrolls the outer view to one of them.
  for (size_t i = 0; i < 4; ++i)
    if (tabControlList[i]) tabControlList[i]->transform().SetLocalPosition({width * static_cast<float>(i), 0, 0});
  Bind(Find("ui_anchor/ui_content/Tutorial/PopupBg/Btn"), [self] {
    if (self) self->OnClickTutorialNext();
  });
  Bind(Find("ui_bg/infoBg/help"), [self] {
    if (self) self->OnClickHelp();
  });
  Bind(Find("ui_bg/btn_select_all"), [self] {
    if (self) self->OnClickBtnSelectAllCards();
  });
  Bind(Find("ui_bg/btn_sorting/arrow_left"), [self] {
    if (self) self->OnClickSortLeft();
  });
  Bind(Find("ui_bg/btn_sorting/arrow_right"), [self] {
    if (self) self->OnClickSortRight();
  });
  CheckNoti();
  SetRecCollection();
}

// Keeps its own copy of the recommended collection in `_recData`. Whether that holds a value later
// decides if the bar rises at all and how far below it is parked.
void UIPopupCardShop::SetRecCollection() {
  if (engine::Transform* t = Find("ui_anchor/ui_content/RecCollection")) {
    recCollection = t->gameObject()->GetComponent<UIRecCollection>();
    if (!recCollection) recCollection = t->gameObject()->AddComponent<UIRecCollection>();
  }
  if (recCollection) recCollection->ShopPopup = this;
  DataManager* tables = DataManager::Instance();
  ExportCardCollection* rec = tables ? tables->GetRecCardCollection() : nullptr;
  if (rec) {
    _recData = *rec;
    if (recCollection) recCollection->Init(*rec);
  } else {
    _recData.reset();
    SetPagesBottom(0);
  }
}

// `offset` counts from `originBottom` and does not add up over calls, so RiseProc can call this
// frame after frame and 0 brings the full height back.
void UIPopupCardShop::SetPagesBottom(float offset) {
  for (auto& page : tabControlList) {
    if (!page) continue;
    engine::GameObject* view = Node(page->transform(), "ui_scrollView");
    auto* panel = view ? view->GetComponent<engine::UIPanel>() : nullptr;
    if (!panel) continue;
    // The page's clip reaches from its top down to the popup's list bottom raised by `offset`.
    const float top = originTop, bottom = originBottom + offset;
    panel->baseClipRegion.height = std::max(0.0f, top - bottom);
    // The view's own y is taken off because the clip centre is relative to the view. Top 400,
    // bottom -500 and offset 140 give height 760 and centre 20; with the view at y 30 the clip's y
    // is -10.
    panel->baseClipRegion.y = (top + bottom) / 2 - view->transform().localPosition().y;
  }
}

// Moves the layout relative to its current positions, so it must run once per popup: a second run
// would shift everything again.
void UIPopupCardShop::OnStart() {
  HideHelpOverFarmScreens();
  if (EnableBG()) {
    engine::Transform* root = &transform();
    EventBroadcast::Execute<ILobbyBarsHandler>([root](ILobbyBarsHandler& h) { h.TopBtnParentChange(root, false); });
  }
  AppManager* app = AppManager::Instance();
  const float top = static_cast<float>(app ? app->screenMarginTop() : 0);
  const float bottom = static_cast<float>(app ? app->screenMarginBottom() : 0);
  // Fitted between the screen's margins: the frame's top and its parts move down by the top
  // margin, its bottom stays; the lists move down with them and their bottom rises by the bottom
  // margin (and 40 under a banner ad), the banner with it.
  if (engine::Transform* bg = Find("ui_bg")) {
    // With a top margin of 60 the centre drops 30 and the height shrinks by 60, so the top edge
    // falls 60 and the bottom edge stays put.
    bg->SetLocalPosition(bg->localPosition() + engine::Vector3{0, -top / 2, 0});
    if (auto* frame = bg->gameObject()->GetComponent<engine::UISprite>())
      frame->SetHeight(std::max(0, frame->height() - static_cast<int>(top)));
    for (int i = 0; i < bg->childCount(); ++i) {
      engine::Transform* part = bg->GetChild(i);
      // The parts already moved half the margin with their parent; this second half brings them to
      // the full margin.
      part->SetLocalPosition(part->localPosition() + engine::Vector3{0, -top / 2, 0});
    }
  }
  if (engine::Transform* anchor = Find("ui_anchor")) anchor->SetLocalPosition(anchor->localPosition() + engine::Vector3{0, -top, 0});
  // The anchor has just moved down by `top`, so the bottom must rise by `top` to stay where it
  // was, then by `bottom` to clear the margin. Top 60 and bottom 20 with a banner give 120.
  const float lift = top + bottom + (app && !app->HasNoBannerItem() ? 40.0f : 0.0f);
  if (pagePanel) {
    originBottom += lift;
    pagePanel->baseClipRegion.height = std::max(0.0f, originTop - originBottom);
    pagePanel->baseClipRegion.y = (originTop + originBottom) / 2;
  }
  if (engine::Transform* rec = Find("ui_anchor/ui_content/RecCollection")) {
    const float notch = app && (app->isIphoneX || app->isGalaxyFlip) ? 10.0f : 0.0f;
    rec->SetLocalPosition(rec->localPosition() + engine::Vector3{0, lift + notch, 0});
  }
  // The pages took their bottom from the old `originBottom`, if at all, so they are fitted again
  // now that it has moved.
  SetPagesBottom(0);
  StartRoutine(AnchorProc());
  // A tab chosen before the start is kept; the front tab is the default for an untouched popup.
  if (currentTabMenu == TabMenu::None) SetTabMenuChange(TabMenu::Front, true);
}

engine::Routine UIPopupCardShop::AnchorProc() {
  co_await engine::NextFrame();
  if (recCollection)
    if (engine::Transform* root = recCollection->transform().Find("root")) {
      // Remembers the bar's resting height before lowering it. RiseProc and ShowRecCollection both
      // aim at this value, so it must be read from the unmoved position.
      _recOriginY = root->localPosition().y;
      root->SetLocalPosition({root->localPosition().x, _recOriginY - (_recData ? 200.0f : 1000.0f), 0});
    }
  SetPagesBottom(0);
  // Skipped when the shop opens on one item: OpenUnlockItemProc resets the pages itself and then
  // sets the focus, which a later reset could undo.
  if (!isOpenUnlockItem)
    for (auto& page : tabControlList)
      if (page) page->ResetScroll();
}

void UIPopupCardShop::OnOpenComplete() {
  isCanTouch = true;
  // Kept in `recMove` so that ShowRecCollection can stop the rise when it starts a move of its
  // own.
  if (_recData) recMove = StartRoutine(RiseProc());
}

// Lifts the bar to its resting height and the pages' bottom with it, on the same eased curve, so
// the lists shrink just as the bar comes up.
engine::Routine UIPopupCardShop::RiseProc() {
  co_await engine::Seconds(0.5f);
  AppManager* app = AppManager::Instance();
  float rise = kRecRise;
  if (app && (app->isIphoneX || app->isGalaxyFlip)) rise += kNotchRise;
  if (app && app->HasNoBannerItem()) rise += kNoBannerRise;
  engine::Transform* root = recCollection ? recCollection->transform().Find("root") : nullptr;
  const float from = root ? root->localPosition().y : _recOriginY;
  constexpr float kDuration = 0.35f;
  for (float t = 0; t < kDuration;) {
    // The min makes the last step land exactly on the duration, so k ends at 1 and the bar on its
    // target at whatever frame rate.
    t = std::min(kDuration, t + engine::Time::deltaTime());
    const float k = OutCirc(t / kDuration);
    if (root) root->SetLocalPosition({root->localPosition().x, from + (_recOriginY - from) * k, 0});
    SetPagesBottom(rise * k);
    co_await engine::NextFrame();
  }
  // Starts at 1: the front page keeps its scroll position, which the player may have changed
  // during the rise.
  if (!isOpenUnlockItem)
    for (size_t i = 1; i < 4; ++i)
      if (tabControlList[i]) tabControlList[i]->ResetScroll();
}

// `up` means the resting height, otherwise 200 below it. Moves the bar alone; the pages' bottom
// edge stays as it is.
void UIPopupCardShop::ShowRecCollection(bool up, float duration, bool isAni) {
  engine::Transform* root = recCollection ? recCollection->transform().Find("root") : nullptr;
  if (!root) return;
  const float target = up ? _recOriginY : _recOriginY - 200;
  if (!isAni || duration <= 0) {
    root->SetLocalPosition({root->localPosition().x, target, 0});
    return;
  }
  // Stopped first, since two routines writing the same position would pull the bar between two
  // targets.
  recMove.Stop();
  engine::Ref<engine::GameObject> ref(root->gameObject());
  // The values come in as parameters, not captures: parameters live in the routine's frame, while
  // the lambda object and its captures are gone once this statement ends.
  recMove = StartRoutine([](engine::Ref<engine::GameObject> r, float to, float d) -> engine::Routine {
    const float from = r ? r->transform().localPosition().y : to;
    for (float t = 0; t < d;) {
      t = std::min(d, t + engine::Time::deltaTime());
      if (!r) co_return;
      r->transform().SetLocalPosition({r->transform().localPosition().x, from + (to - from) * OutCirc(t / d), 0});
      co_await engine::NextFrame();
    }
  }(ref, target, duration));
}

// `now` jumps to the page without a spring and also runs for the tab already chosen, which
// refreshes its counter and labels; without it a repeat is ignored.
void UIPopupCardShop::SetTabMenuChange(TabMenu menu, bool now) {
  if (!now && menu == currentTabMenu) return;
  // Must be read before `currentTabMenu` changes, since it is looked up through that field.
  UITabControlBase* previous = currentTabControl();
  currentTabMenu = menu;
  SetTabValue(menu);
  for (size_t i = 0; i < 4; ++i) {
    const bool chosen = static_cast<int>(menu) == static_cast<int>(i) + 1;
    UITabControlBase* page = tabControlList[i].get();
    // Button and label take opposite entries of the colour pair: the chosen tab has entry 0 behind
    // text in entry 1, the others the reverse.
    if (tabButtonList[i]) tabButtonList[i]->color = SPRITE_COLOR[chosen ? 0 : 1];
    if (tabTextList[i]) tabTextList[i]->color = SPRITE_COLOR[chosen ? 1 : 0];
    if (chosen && page) {
      if (!page->gameObject()->activeSelf()) page->gameObject()->SetActive(true);
      page->Show();
      if (pageScroll) {
        if (now) WidgetExtension::ScrollOnCenter(pageScroll.get(), &page->transform());
        else WidgetExtension::ScrollOnCenterSpring(pageScroll.get(), &page->transform(), 20);
      }
    }
    if (tabButtonList[i])
      if (auto* hue = tabButtonList[i]->gameObject()->GetComponent<HueButtonColor>()) hue->SetCurrentDefaultColor();
  }
  // Off first, then on: when a forced change names the current tab, both are the same page and
  // this order leaves it active.
  if (previous) previous->SetTabActive(false);
  if (UITabControlBase* page = currentTabControl()) page->SetTabActive(true);
  // Reads the page through `currentTabMenu`, so it runs after the change; it also brings the
  // select-all switch to the new page's state.
  SetBonusInfo();
  SetTabSortInfo(false);
}

void UIPopupCardShop::ClickTab(TabMenu menu) {
  if (!IsCanTouch()) return;
  Click();
  SetTabMenuChange(menu, false);
}

// None stands for the current tab. If that is None too, the method returns, which keeps the index
// into `kSubjects` from going below 0.
void UIPopupCardShop::SetTabValue(TabMenu tab) {
  if (tab == TabMenu::None) tab = currentTabMenu;
  AppManager* app = AppManager::Instance();
  DataManager* tables = DataManager::Instance();
  if (!app || !tables || tab == TabMenu::None) return;
  const UserItemData& items = app->UserItem();
  size_t owned = 0, total = 0;
  switch (tab) {
    case TabMenu::Front:
      owned = items.frontOwnDeck.size();
      // A missing table counts as an empty list, so the total shows 0.
      total = tables->GetCardPropertyData(CARD_DATA_KIND::FRONT, false).value_or(std::vector<ExportCardProperty>{}).size();
      break;
    case TabMenu::Back:
      owned = items.backOwnDeck.size();
      total = tables->GetCardPropertyData(CARD_DATA_KIND::BACK, false).value_or(std::vector<ExportCardProperty>{}).size();
      break;
    case TabMenu::Table:
      owned = items.tableOwn.size();
      total = tables->GetTablePropertyData(false).size();
      break;
    default:
      owned = items.ownCollection.size();
      total = tables->GetCardCollectionList().size();
      break;
  }
  SetLabel("ui_bg/infoBg/Total/current", FormatN0(static_cast<int64_t>(owned)));
  SetLabel("ui_bg/infoBg/Total/max", "/ " + FormatN0(static_cast<int64_t>(total)));
  SetLabel("ui_bg/infoBg/Total/subject", Text(kSubjects[static_cast<int>(tab) - 1]));
}

// Besides the bonus text this sets the select-all switch, animated, from the current page; without
// a page the switch goes to off.
void UIPopupCardShop::SetBonusInfo() {
  DataManager* tables = DataManager::Instance();
  if (!tables) return;
  const bool collection = currentTabMenu == TabMenu::Collection;
  SetLabel("ui_bg/infoBg/Current/subject", Text(collection ? "collection_bonus" : "card_bonus_title"));
  SetLabel("ui_bg/infoBg/Current/value",
           FormatN0(collection ? tables->GetCardCollectionBonus() : tables->GetCurrentCollectBonus().currentBonus));
  UITabControlBase* page = currentTabControl();
  SetButtonSelectAll(page && page->IsItemSelectAll(), false);
}

void UIPopupCardShop::SetTabSortInfo(bool) {
  UITabControlBase* page = currentTabControl();
  if (!page) return;
  // The label depends on the tab as well as the sort type, so it is set again after a tab change
  // even if both pages sort alike.
  SetLabel("ui_bg/btn_sorting/Label", Text(card_shop_sort::LabelKey(page->sortType, currentTabMenu == TabMenu::Collection)));
}

// Each page keeps its own sort type, so the arrows change the visible page and leave the others as
// they were.
void UIPopupCardShop::StepSort(bool right) {
  if (!IsCanTouch()) return;
  UITabControlBase* page = currentTabControl();
  if (!page) return;
  page->SetSortType(right ? card_shop_sort::Next(page->sortType) : card_shop_sort::Prev(page->sortType), true);
  SetTabSortInfo(false);
}

void UIPopupCardShop::OnClickSortLeft() { StepSort(false); }
void UIPopupCardShop::OnClickSortRight() { StepSort(true); }

void UIPopupCardShop::SetButtonSelectAll(bool is_on, bool is_instant) {
  engine::Transform* sw = Find("ui_bg/btn_select_all");
  auto* sprite = sw ? sw->gameObject()->GetComponent<engine::UISprite>() : nullptr;
  if (!sprite) return;
  if (currentTabMenu == TabMenu::Collection) {
    // The collection tab has no switch. A running animation is stopped before hiding it, as its
    // next frame would blend the alpha back towards 1.
    seqSelectAll.Stop();
    sprite->SetAlpha(0);
    sprite->hasCollider = false;
    return;
  }
  sprite->hasCollider = true;
  engine::Transform* knob = sw->Find("icon");
  // The knob rests 15 to the right of centre when on and 15 to the left when off.
  const engine::Vector3 to{is_on ? 15.0f : -15.0f, 0, 0};
  engine::Color colour = is_on ? kSwitchOn : kSwitchOff;
  // An animation still running from an earlier change would otherwise go on towards its old end
  // and undo this one.
  seqSelectAll.Stop();
  if (is_instant) {
    if (knob) knob->SetLocalPosition(to);
    sprite->color = colour;
    return;
  }
  seqSelectAll = StartRoutine(
      [](engine::Ref<engine::UISprite> s, engine::Ref<engine::GameObject> k, engine::Vector3 end, engine::Color c) -> engine::Routine {
        const engine::Vector3 start = k ? k->transform().localPosition() : end;
        // Starts from the colour shown now, including alpha 0 after the collection tab, so the
        // switch fades in while it moves: halfway its alpha is 0.5.
        const engine::Color from = s ? s->color : c;
        constexpr float kDuration = 0.25f;
        for (float t = 0; t < kDuration;) {
          t = std::min(kDuration, t + engine::Time::deltaTime());
          const float f = t / kDuration;
          if (k) k->transform().SetLocalPosition(start + (end - start) * f);
          if (s)
            s->color = {from.r + (c.r - from.r) * f, from.g + (c.g - from.g) * f, from.b + (c.b - from.b) * f,
                        from.a + (1 - from.a) * f};
          co_await engine::NextFrame();
        }
      }(engine::Ref<engine::UISprite>(sprite), engine::Ref<engine::GameObject>(knob ? knob->gameObject() : nullptr), to, colour));
}

void UIPopupCardShop::OnClickBtnSelectAllCards() {
  if (!IsCanTouch()) return;
  UITabControlBase* page = currentTabControl();
  if (!page) return;
  Click();
  // Flips the page's state first, then refills its cells from it and saves, so the change outlasts
  // the session.
  page->SetItemSelectAll(!page->IsItemSelectAll());
  page->Refresh();
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
}

// Works out the badges of the front, back and table tabs. A card counts if it is not owned and is
// either unlocked with its pref not at 1, or new.
void UIPopupCardShop::CheckNoti() {
  DataManager* tables = DataManager::Instance();
  AppManager* app = AppManager::Instance();
  if (!tables || !app) return;
  const UserItemData& items = app->UserItem();
  bool front = false, back = false;
  for (const ExportCardProperty& row : tables->GetCardPropertyData()) {
    if (items.IsCardDeckOwn(row.id)) continue;
    bool marked = false;
    const std::string purchase = "purchasecard" + std::to_string(row.id);
    // A missing pref reads as -1 and is written as 0, still marked on later checks; a value of 1
    // ends the mark for an unlocked card unless it is also new.
    if (tables->IsCardUnlock(row.id) && SecureIntPrefs::GetInt(purchase, -1) != 1) {
      SecureIntPrefs::SetInt(purchase, 0);
      marked = true;
    }
    if (DataManager::IsNewCard(row.id)) marked = true;
    // Ids below 2000 are fronts, the rest backs: 1040 sets the front badge, 2003 the back one.
    if (!marked) continue;
    (row.id < 2000 ? front : back) = true;
  }
  const bool marks[3] = {front, back, tables->IsNotiTable()};
  for (size_t i = 0; i < 3; ++i)
    if (_notiSprs[i]) _notiSprs[i]->gameObject()->SetActive(marks[i]);
  if (EnableBG()) EventBroadcast::Execute<ICollectionLobby>([](ICollectionLobby& l) { l.CheckNoti(); });
}

void UIPopupCardShop::ShowCardHelp(bool show) {
  if (engine::Transform* help = Find("ui_bg/infoBg/help")) help->gameObject()->SetActive(show);
  // Must be set before the refresh below, or the cells would be filled with the old flag.
  IsSkipNoti = !show;
  // The Front and Table cells take the flag when they are filled.
  for (TabMenu menu : {TabMenu::Front, TabMenu::Table})
    if (UITabControlBase* page = Page(menu); page && page->listView) page->listView->Refresh();
}

// The farm's delivery and farming screens cannot name the shop; opened right over one of them,
// the shop hides its help itself, as those screens ask.
void UIPopupCardShop::HideHelpOverFarmScreens() {
  UIPopupBase* below = nullptr;
  // Walks up from index 0 and stops at this popup, so `below` ends as the one directly under it,
  // or null when the shop is the first.
  for (int i = 0; i < UIPopupBase::PopupCount(); ++i) {
    UIPopupBase* p = UIPopupBase::CurrentPopupIndex(i);
    if (p == this) break;
    below = p;
  }
  if (below && (below->PopupTag() == "ui_popup_farming" || below->PopupTag() == "ui_popup_farmdelivery")) ShowCardHelp(false);
}

void UIPopupCardShop::OpenUnlockItem(UnlockItemInfo item) {
  // Set before the routine starts, so AnchorProc and RiseProc see it in time and leave the scroll
  // positions alone.
  isOpenUnlockItem = true;
  StartRoutine(OpenUnlockItemProc(item));
}

engine::Routine UIPopupCardShop::OpenUnlockItemProc(UnlockItemInfo item) {
  co_await engine::NextFrame();
  for (auto& page : tabControlList)
    if (page) page->ResetScroll();
  co_await engine::NextFrame();
  // Tables and cards are told apart by `_iscard`, not by id; among cards, ids below 2000 belong to
  // the front tab.
  const TabMenu tab = !item._iscard ? TabMenu::Table : item._id < 2000 ? TabMenu::Front : TabMenu::Back;
  SetTabMenuChange(tab, true);
  co_await engine::EndOfFrame();
  if (UITabControlBase* page = Page(tab)) {
    // The focus is set after the resets and the tab change, then the refresh refills the page with
    // it in place.
    page->SetFocusIndex(item._id);
    page->Refresh();
  }
}

void UIPopupCardShop::FocusCollectionItem(int id) {
  // Springs to the tab if another is shown. With the collection tab already chosen this does
  // nothing and just the focus changes.
  SetTabMenuChange(TabMenu::Collection, false);
  if (UITabControlBase* page = Page(TabMenu::Collection)) page->SetFocusIndex(id);
}

void UIPopupCardShop::CollectionRefresh(int id) {
  // The id range names the page: 52 is a table, 1203 a front, 2003 a back. That page is refreshed
  // whether or not it is the visible one.
  if (UITabControlBase* page = Page(id < 1000 ? TabMenu::Table : id < 2000 ? TabMenu::Front : TabMenu::Back)) page->Refresh();
  if (currentTabMenu == TabMenu::Collection)
    if (UITabControlBase* page = Page(TabMenu::Collection)) page->Refresh();
  // Filled again from the kept copy, so the bar follows the change without a new lookup of the
  // recommended collection.
  if (_recData && recCollection) recCollection->Init(*_recData);
  UICardCollectionObj::AnnounceCollection();
}

// Step 0 of two. Touch stays locked until the last step, so the tabs lifted onto the overlay can
// be seen but not used. Without an overlay the lock is released at once, as no button would do it.
void UIPopupCardShop::OpenTutorial() {
  isCanTouch = false;
  engine::Transform* overlay = Find("ui_anchor/ui_content/Tutorial");
  if (!overlay) {
    isCanTouch = true;
    return;
  }
  overlay->gameObject()->SetActive(true);
  _scrollIndex = 0;
  // While a part hangs under the overlay, paths through `ui_bg` do not find it;
  // OnClickTutorialNext looks for it below the overlay to give it back.
  if (engine::Transform* tabs = Find("ui_bg/ui_tabs")) tabs->SetParent(overlay, true);
  SetLabel("ui_anchor/ui_content/Tutorial/PopupBg/Btn/Label", Text("next"));
}

// Does not test IsCanTouch, unlike the other handlers: the tutorial itself holds that lock, and
// the test would leave its button dead.
void UIPopupCardShop::OnClickTutorialNext() {
  engine::Transform* overlay = Find("ui_anchor/ui_content/Tutorial");
  if (!overlay) return;
  Click();
  if (_scrollIndex == 0) {
    if (engine::GameObject* view = Node(*overlay, "PopupBg/Scroll/Scroll View"))
      engine::SpringPanel::Begin(view, {0, 380, 0}, 8);
    SetLabel("ui_anchor/ui_content/Tutorial/PopupBg/Btn/Label", Text("btn_confirm"));
    // Returns the tabs before borrowing the info bar, so one part at a time stands out on the
    // overlay.
    if (engine::Transform* tabs = overlay->Find("ui_tabs"))
      if (engine::Transform* bg = Find("ui_bg")) tabs->SetParent(bg, true);
    if (engine::Transform* info = Find("ui_bg/infoBg")) info->SetParent(overlay, true);
    _scrollIndex = 1;
    return;
  }
  if (engine::Transform* info = overlay->Find("infoBg"))
    if (engine::Transform* bg = Find("ui_bg")) info->SetParent(bg, true);
  overlay->gameObject()->SetActive(false);
  if (AppManager* app = AppManager::Instance()) {
    // Recorded at the last step, so a tutorial left halfway is not marked as seen.
    app->UserInfo().tutorial._cards = true;
    app->UserInfoSave();
  }
  isCanTouch = true;
}

// The collection tab has a help popup of its own; the other tabs share one. Both pop themselves on
// their first message.
void UIPopupCardShop::OnClickHelp() {
  if (!IsCanTouch()) return;
  Click();
  if (currentTabMenu == TabMenu::Collection) {
    if (UIPopupBase* help = UIPopupBase::Push(std::string("ui_popup_card_collection_help")))
      help->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
    return;
  }
  if (auto* help = PushAppPopup<UIPopupCardHelp>("ui_popup_cardhelp")) {
    help->InitHotButton();
    help->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
  }
}

void UIPopupCardShop::OnClickBtnClose() { OnClickPopupBackground(); }

void UIPopupCardShop::OnClickPopupBackground() {
  if (!IsCanTouch()) return;
  Click();
  // Locked before the cancel goes out, so a second tap while the popup closes does not cancel
  // twice.
  isCanTouch = false;
  popupParam.msg = UIPopupMsg::Cancel;
  OnPopupCancel();
}

bool UIPopupCardShop::OnKeyBack() {
  // Plays before the base class decides, so the click is heard even if the key ends up closing
  // nothing.
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::BUTTON_CLICK, AUDIO_MIXER_CHILD::Effect);
  return UIPopupBase::OnKeyBack();
}

// Searches from index 0 up and returns the first shop found, or null when none is open; callers
// must test it.
UIPopupCardShop* UIPopupCardShop::Current() {
  for (int i = 0; i < UIPopupBase::PopupCount(); ++i)
    if (auto* shop = dynamic_cast<UIPopupCardShop*>(UIPopupBase::CurrentPopupIndex(i))) return shop;
  return nullptr;
}

// `onClosed` runs after the shop is popped, so it can open another popup without the shop being in
// the way. If the push fails, null is returned and `onClosed` does not run.
UIPopupCardShop* UIPopupCardShop::Open(std::function<void()> onClosed) {
  auto* shop = PushAppPopup<UIPopupCardShop>("ui_popup_cardshop");
  if (!shop) return nullptr;
  shop->onPopupMessage = [onClosed = std::move(onClosed)](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    if (onClosed) onClosed();
  };
  return shop;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupCardShop>("UIPopupCardShop").Inherits<UIPopupBase>());

}  // namespace cardstead
