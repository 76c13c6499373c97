/*
 * Builds the Building tab as a stack of folding menus and moves them as they open and close. The
 * tab makes one menu per collection row, and a menu creates its entries the first time it unfolds.
 * A tap on a header starts the menu's own slide and then tells the tab, which folds the other open
 * menus, restacks them all and scrolls to the tapped one. The restacking relies on menuSize.y,
 * which a slide sets to its final height at the start, before the tweens have run. Opening the
 * book at a season takes a separate path that jumps to the menu and unfolds it.
 */
#include "farm/collection/ui_collection_building.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/registry.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_view.h"
#include "farm/collection/collection_kit.h"
#include "farm/collection/ui_popup_collection.h"
#include "farm/farm_manager.h"
#include "foundation/collect_book.h"
#include "ui/child_find.h"

namespace cardstead {

// --- the tab ---

void UICollectionBuilding::OnInit() {
  engine::Transform& t = transform();
  if (engine::Transform* view = t.Find("ui_scrollview")) {
    scrollPanel = view->gameObject()->GetComponent<engine::UIPanel>();
    ui_scrollview = view->gameObject()->GetComponent<engine::UIScrollView>();
    if (engine::Transform* revert = view->Find("ui_revertBtn")) {
      ui_revert = revert->gameObject()->GetComponent<engine::UIWidget>();
      collection_kit::Bind(revert->gameObject(), this, &UICollectionBuilding::OnClickSkinRevert);
    }
  }
  // Without a scroll view the menus hang directly under the tab.
  engine::GameObject* parent = ui_scrollview ? ui_scrollview->gameObject() : gameObject();
  engine::Resources* res = engine::Resources::current();
  std::shared_ptr<const engine::Template> menuTemplate =
      res ? res->Load<engine::Template>("UI/UICollectionBuildingMenu") : nullptr;
  if (!menuTemplate) engine::Log::Warning("collection book: no template UI/UICollectionBuildingMenu; the tab is empty");
  const auto& rows = collect_book::exportCollectFarmList();
  for (size_t i = 0; menuTemplate && i < rows.size(); ++i) {
    engine::GameObject* made = engine::Instantiate(*menuTemplate, parent);
    if (!made) continue;
    // The name carries the row number. A row whose menu could not be made is skipped, so positions
    // in menuList may differ from these numbers.
    made->SetName("ui_menu" + std::to_string(i));
    UICollectionBuildingMenu* menu = made->GetComponent<UICollectionBuildingMenu>();
    if (!menu) menu = made->AddComponent<UICollectionBuildingMenu>();
    menu->BuildingControl = this;
    menu->SetInitData(rows[i]);
    menuList.emplace_back(menu);
  }
}

void UICollectionBuilding::Start() {
  // The menus are placed before the view is reset, so the reset works on the finished stack. Their
  // heights are already known, because waking a menu folds it instantly.
  Reposition(false);
  if (ui_scrollview) ui_scrollview->ResetPosition();
}

void UICollectionBuilding::SetPosition() {
  if (ui_scrollview) ui_scrollview->ResetPosition();
}

float UICollectionBuilding::RevertHeight() const { return ui_revert ? static_cast<float>(ui_revert->height()) : 0.f; }

// Stacks the menus downward from the panel's top edge, measured from its centre. With a clip
// height of 800 and a revert button of 80, the top is 400, the button's centre 360 and the first
// menu 310. If that menu is 130 high, the next one sits at 170.
void UICollectionBuilding::Reposition(bool tween) {
  const float top = scrollPanel ? scrollPanel->baseClipRegion.height / 2 : 0.f;
  // The revert button's widget is centred, so its top edge goes to the top.
  if (ui_revert) ui_revert->transform().SetLocalPosition({0, top - RevertHeight() / 2, 0});
  float y = top - RevertHeight();
  engine::Sequence seq;
  // Without a tween manager the menus are placed at once, even when a tween was asked for.
  const bool animated = tween && engine::TweenManager::current();
  if (animated) seq = engine::TweenManager::current()->AddSequence();
  for (auto& menu : menuList) {
    if (!menu) continue;
    y -= kMenuGap;
    if (animated) seq.Join(engine::Tweens::DOLocalMove(menu->transform(), {0, y, 0}, kLayoutSeconds));
    else menu->transform().SetLocalPosition({0, y, 0});
    y -= menu->MenuHeight();
  }
  if (!animated) return;
  engine::Ref<engine::UIScrollView> view = ui_scrollview;
  // Folding can shorten the content, so the view is pulled back within its bounds once the menus
  // have arrived.
  seq.OnComplete([view] {
    if (view) view->RestrictWithinBounds(false);
  });
}

int UICollectionBuilding::MenuIndex(const UICollectionBuildingMenu* menu) const {
  for (size_t i = 0; i < menuList.size(); ++i)
    if (menuList[i].get() == menu) return static_cast<int>(i);
  return -1;
}

// Scrolls over several frames until the menu's header is near the top. The references are tested
// again in each pass, because the tab may be destroyed between frames.
engine::Routine UICollectionBuilding::FocusingOnScrolling(UICollectionBuildingMenu* menu, float duration) {
  lastFocusSeconds = duration;
  engine::Ref<engine::UIScrollView> view = ui_scrollview;
  engine::Ref<engine::UIPanel> panel = scrollPanel;
  if (!view || !panel) co_return;
  // Counts every menu above as a folded header, which holds because OnChangeMenuSlide folds the
  // others first. Index 2 with a revert button of 80 gives 2 * 140 + 80 = 360.
  const float target = static_cast<float>(MenuIndex(menu)) * kHeaderStep + RevertHeight();
  const float start = view->transform().localPosition().y;
  for (float t = 0; t <= 1;) {
    // The lower bound on the duration avoids a division by zero; a duration of 0 ends the scroll
    // almost at once.
    t += engine::Time::deltaTime() / std::max(duration, 0.0001f);
    if (!view || !panel) co_return;
    engine::Vector3 at = view->transform().localPosition();
    // The clamp makes the last pass land exactly on the target. With steps of 0.5, t runs 0.5,
    // 1.0, 1.5, and the last counts as 1.
    at.y = start + (target - start) * std::clamp(t, 0.f, 1.f);
    view->transform().SetLocalPosition(at);
    // The clip offset moves opposite to the view, so the visible window stays in place while the
    // content scrolls. The two must change together.
    panel->SetClipOffset({panel->clipOffset.x, -at.y});
    co_await engine::NextFrame();
  }
}

// Called by a menu that has just started to slide, whether it opens or closes. Its new height must
// already be set, since the restacking reads it.
void UICollectionBuilding::OnChangeMenuSlide(UICollectionBuildingMenu* menu) {
  bool folded = false;
  for (auto& other : menuList) {
    if (!other || other.get() == menu || !other->IsOpen()) continue;
    // The last false keeps the folded menu from reporting back here, which would start this method
    // again.
    other->ShowSlide(false, false, false);
    folded = true;
  }
  Reposition(true);
  // The scroll takes a little longer when another menu folds at the same time. A hidden tab is
  // restacked but not scrolled.
  if (gameObject()->activeInHierarchy()) StartRoutine(FocusingOnScrolling(menu, folded ? 0.4f : 0.3f));
}

// Opens the tab at a season's menu without an animated scroll to the header, then unfolds it
// towards the entry with the given id.
void UICollectionBuilding::OpenSeasonMenu(int season, int id) {
  if (menuList.empty()) return;
  int index = -1;
  for (size_t i = 0; i < menuList.size(); ++i)
    if (menuList[i] && menuList[i]->IsSeasonMenu(season)) {
      index = static_cast<int>(i);
      break;
    }
  // No menu for the season: the last menu, scrolled to by its own index.
  if (index < 0) index = static_cast<int>(menuList.size()) - 1;
  UICollectionBuildingMenu* menu = menuList[static_cast<size_t>(index)].get();
  if (ui_scrollview && scrollPanel) {
    engine::Vector3 at = ui_scrollview->transform().localPosition();
    // The view must be in place before the menu unfolds, because the scroll to the entry starts
    // from the position found at that moment.
    at.y = static_cast<float>(index) * kHeaderStep + RevertHeight();
    ui_scrollview->transform().SetLocalPosition(at);
    scrollPanel->SetClipOffset({scrollPanel->clipOffset.x, -at.y});
  }
  // An unknown id gives -1, which unfolds the menu without a further scroll.
  if (menu) menu->ShowSlide(this, menu->GetIndexByID(id));
}

// Makes a tween that scrolls by `delta` from the position at the time of this call, not from where
// the view is when the tween starts to play. Without a view or panel the tween is empty.
engine::Tween UICollectionBuilding::GetScrollSeq(float delta, float duration) {
  engine::Ref<engine::UIScrollView> view = ui_scrollview;
  engine::Ref<engine::UIPanel> panel = scrollPanel;
  if (!view || !panel) return {};
  const float from = view->transform().localPosition().y;
  return engine::Tweens::To([from] { return from; },
                    [view, panel, from](float y) {
                      if (!view || !panel) return;
                      engine::Vector3 at = view->transform().localPosition();
                      at.y = y;
                      view->transform().SetLocalPosition(at);
                      panel->SetClipOffset({panel->clipOffset.x, -y});
                    },
                    from + delta, duration);
}

// Closes the book before the farm changes its skins. OnClickBtnApply makes the same farm call with
// false and its collection's id.
void UICollectionBuilding::OnClickSkinRevert() {
  if (!IsCanTouch()) return;
  if (PopupParent) PopupParent->OnPopupCancel();
  if (FarmManager* farm = FarmManager::Instance()) farm->ChangeAllSeasonSkin(true, 0);
}

// --- one collection ---

void UICollectionBuildingMenu::Wake() {
  // Looks up the widgets once; a widget that is not found stays null and is tested at its use.
  if (woke_) return;
  woke_ = true;
  engine::Transform& t = transform();
  header = Child<engine::UIWidget>(t, "ui_header");
  titleLabel = Child<engine::UILabel>(t, "ui_header/ui_title");
  countLabel = Child<engine::UILabel>(t, "ui_header/ui_count");
  icon = Child<engine::UISprite>(t, "ui_header/ui_icon");
  banner = Child<engine::UISprite>(t, "ui_header/ui_banner");
  arrow = Node(t, "ui_header/btn_arrow");
  applyBtn = Node(t, "ui_header/btn_apply");
  gridPanel = Child<engine::UIPanel>(t, "ui_grid");
  gridBg = Child<engine::UIWidget>(t, "ui_grid_bg");
  if (gridBg) {
    // With the pivot at the top, a change of height moves only the lower edge. The template's
    // height is recorded before any slide alters it, as the base that remains when the menu is
    // folded.
    gridBg->pivot = engine::UIPivot::Top;
    panel_bg_height = static_cast<float>(gridBg->height());
  }
  collection_kit::Bind(applyBtn.get(), this, &UICollectionBuildingMenu::OnClickBtnApply);
  collection_kit::Bind(header ? header->gameObject() : nullptr, this, &UICollectionBuildingMenu::OnClickBtnArrow);
  collection_kit::Bind(arrow.get(), this, &UICollectionBuildingMenu::OnClickBtnArrow);
  // Folding instantly gives the menu a valid height before the tab first stacks it.
  ShowSlide(false, true, false);
}

void UICollectionBuildingMenu::SetInitData(const ExportCollectFarm& row) {
  // The widgets must be found before the icon, banner and texts can be filled in.
  Wake();
  collectFarm = row;
  DataManager* data = DataManager::Instance();
  collectObjectList = data ? collect_book::GetCollectObjectList(*data, row.id) : std::vector<ExportCollectObject*>{};
  if (icon) icon->SetSprite(row.res_icon);
  if (banner) banner->SetSprite(row.res_img);
  RefreshInfo();
}

// Counts the owned entries afresh, so a purchase only has to call this to update the header. With
// 3 of 8 owned it reads "(3/8)".
void UICollectionBuildingMenu::RefreshInfo() {
  int owned = 0;
  for (ExportCollectObject* e : collectObjectList)
    if (e && collect_book::IsOwn(*e)) ++owned;
  if (titleLabel) titleLabel->SetText(collectFarm.Title());
  if (countLabel)
    countLabel->SetText("(" + std::to_string(owned) + "/" + std::to_string(collectObjectList.size()) + ")");
  if (!applyBtn) return;
  // Only the season collections, groups 0 to 5, can be applied to the farm as a whole.
  const bool season = static_cast<int>(collectFarm.group) >= 0 && static_cast<int>(collectFarm.group) <= 5;
  applyBtn->SetActive(season);
  auto* button = applyBtn->GetComponent<engine::UIWidget>();
  if (!season || !button) return;
  // With nothing owned the button shows but cannot be used.
  button->hasCollider = owned > 0;
  if (owned == 0) applyBtn->transform().SetLocalScale({1, 1, 1});
  if (auto* ani = applyBtn->GetComponent<engine::Animation>()) {
    if (owned == 0) ani->Stop();
  }
}

int UICollectionBuildingMenu::GetIndexByID(int id) const {
  for (size_t i = 0; i < collectObjectList.size(); ++i)
    if (collectObjectList[i] && collectObjectList[i]->tid == id) return static_cast<int>(i);
  return -1;
}

// A season matches its own group, so 3 finds group 3. With no season running, -1 finds the ETC
// collection.
bool UICollectionBuildingMenu::IsSeasonMenu(int season) const {
  const int group = static_cast<int>(collectFarm.group);
  if (group >= 0 && group <= 5) return season == group;
  return season == -1 && collectFarm.group == COLLECT_GROUP::ETC;
}

// The menu's own flag is false during a slide, and the tab's answer comes from the book. The
// entries ask here too.
bool UICollectionBuildingMenu::IsCanTouch() const {
  return isCanTouch && (!BuildingControl || BuildingControl->IsCanTouch());
}

// Creates the entries on first need and keeps them through later folding. A reload destroys and
// rebuilds them, for instance to pick up another season.
void UICollectionBuildingMenu::LoadObject(bool reload) {
  if (loaded && !reload) return;
  // Set before the work, so a failed template load is not tried again without a reload.
  loaded = true;
  for (auto& item : itemList)
    if (item) engine::Destroy(item->gameObject());
  itemList.clear();
  engine::GameObject* grid = gridPanel ? gridPanel->gameObject() : gameObject();
  engine::Resources* res = engine::Resources::current();
  std::shared_ptr<const engine::Template> itemTemplate = res ? res->Load<engine::Template>("UI/UICollectObjectItem") : nullptr;
  const int season = BuildingControl ? BuildingControl->CurrentSeasonEvent() : -1;
  for (size_t i = 0; itemTemplate && i < collectObjectList.size(); ++i) {
    engine::GameObject* made = engine::Instantiate(*itemTemplate, grid);
    if (!made) continue;
    made->SetActive(true);
    made->SetName("item_" + std::to_string(i));
    UICollectObjectItem* item = made->GetComponent<UICollectObjectItem>();
    if (!item) item = made->AddComponent<UICollectObjectItem>();
    // Index must be set before InitData, which derives the picture's depth from it.
    item->Index = static_cast<int>(i);
    item->menu = this;
    item->InitData(collectObjectList[i], collectFarm.group, season);
    itemList.emplace_back(item);
  }
  const int w = header ? header->width() : 0;
  const int h = itemList.empty() || !itemList.front() ? 0 : itemList.front()->Height();
  const int n = static_cast<int>(itemList.size());
  // Two entries share a row and an odd one takes a row of its own: 5 entries of height 200 need 3
  // rows, or 600.
  CollectSize = {static_cast<float>(w), static_cast<float>(((n + 1) / 2) * h)};
  for (int i = 0; i < n; ++i) {
    if (!itemList[static_cast<size_t>(i)]) continue;
    // Positions are the entries' centres. With a header width of 600 and a height of 200, entry 3
    // lands at x 150 and y -100 - 200 = -300, the right side of the second row.
    const float x = static_cast<float>(i % 2 == 0 ? -(w / 4) : w / 4);
    const float y = -static_cast<float>(h) / 2 - static_cast<float>(h * (i / 2));
    itemList[static_cast<size_t>(i)]->transform().SetLocalPosition({x, y, 0});
  }
}

void UICollectionBuildingMenu::OnClickBtnArrow() {
  // Taps are ignored until the running slide ends, so a menu is not reversed halfway.
  if (!IsCanTouch()) return;
  ui_kit::Effect(EFFECT::BUTTON_CLICK);
  ShowSlide(!isOpen, false, true);
}

void UICollectionBuildingMenu::Unfold(engine::Sequence& seq) {
  // The entries must exist before CollectSize is read, since loading them is what sets it.
  LoadObject();
  if (gridPanel) gridPanel->gameObject()->SetActive(true);
  const float h = CollectSize.y, width = CollectSize.x;
  engine::Ref<engine::UIPanel> panel = gridPanel;
  engine::Ref<engine::UIWidget> bg = gridBg;
  if (panel) {
    const engine::UIClipRegion from = panel->baseClipRegion;
    seq.Join(engine::Tweens::To([] { return 0.f; },
                        [panel, from, h, width](float k) {
                          if (!panel) return;
                          // Centre and height change together, so the top edge stays put. For h =
                          // 600 starting from a closed region, halfway gives centre -150 and
                          // height 300, with the top still at 0.
                          panel->baseClipRegion = {0, from.y + (-h / 2 - from.y) * k, width, from.height + (h - from.height) * k};
                        },
                        1.f, kSlideSeconds));
  }
  if (bg) {
    const float from = static_cast<float>(bg->height());
    seq.Join(engine::Tweens::To([from] { return from; }, [bg](float v) { if (bg) bg->SetHeight(static_cast<int>(v)); },
                        h + panel_bg_height, kSlideSeconds));
  }
  // The final height is set now, while the tweens have yet to run, so the tab can place the menus
  // below. For h = 600, a base of 20 and a background at y -60, this is 680.
  menuSize.y = h + panel_bg_height - (gridBg ? gridBg->transform().localPosition().y : 0);
}

// The reverse of Unfold: the region shrinks to nothing and the background returns to its base
// height. The entries stay loaded for the next opening.
void UICollectionBuildingMenu::Fold(engine::Sequence& seq) {
  engine::Ref<engine::UIPanel> panel = gridPanel;
  engine::Ref<engine::UIWidget> bg = gridBg;
  const float width = header ? static_cast<float>(header->width()) : 0;
  if (panel) {
    const engine::UIClipRegion from = panel->baseClipRegion;
    seq.Join(engine::Tweens::To([] { return 0.f; },
                        [panel, from, width](float k) {
                          if (!panel) return;
                          panel->baseClipRegion = {0, from.y * (1 - k), width, from.height * (1 - k)};
                        },
                        1.f, kSlideSeconds));
  }
  if (bg) {
    const float from = static_cast<float>(bg->height());
    seq.Join(engine::Tweens::To([from] { return from; }, [bg](float v) { if (bg) bg->SetHeight(static_cast<int>(v)); },
                        panel_bg_height, kSlideSeconds));
  }
  // As in Unfold this is the end height, here without the grid: a base of 20 and y -60 give 80.
  menuSize.y = panel_bg_height - (gridBg ? gridBg->transform().localPosition().y : 0);
}

// Opens or closes the menu, either at once or as a slide. An instant change does not tell the tab,
// even with sendEvent set, so the caller has to restack.
void UICollectionBuildingMenu::ShowSlide(bool show, bool instant, bool sendEvent) {
  isOpen = show;
  if (arrow) {
    engine::Vector3 s = arrow->transform().localScale();
    // The sign of the y scale turns the arrow over. Taking the absolute value first makes repeated
    // calls harmless and keeps its size.
    s.y = show ? -std::fabs(s.y) : std::fabs(s.y);
    arrow->transform().SetLocalScale(s);
  }
  menuSize.x = header ? static_cast<float>(header->width()) : 0;
  if (instant) {
    if (gridPanel) {
      gridPanel->clipping = engine::UIClipping::ConstrainButDontClip;
      gridPanel->gameObject()->SetActive(show);
    }
    if (show) LoadObject();
    const float h = show ? CollectSize.y : 0;
    if (gridBg) gridBg->SetHeight(static_cast<int>(panel_bg_height + h));
    if (gridPanel) gridPanel->baseClipRegion = {0, show ? -h / 2 : 0, menuSize.x, h};
    menuSize.y = (gridBg ? static_cast<float>(gridBg->height()) - gridBg->transform().localPosition().y : h);
    return;
  }
  engine::TweenManager* tweens = engine::TweenManager::current();
  if (!tweens) return;
  isCanTouch = false;
  // The grid is cut at its moving edge only during the slide; once open, the region limits the
  // content but no longer clips it.
  if (gridPanel) gridPanel->clipping = engine::UIClipping::SoftClip;
  engine::Sequence seq = tweens->AddSequence();
  if (show) Unfold(seq);
  else Fold(seq);
  engine::Ref<UICollectionBuildingMenu> self(this);
  seq.OnComplete([self, show] {
    if (!self) return;
    self->isCanTouch = true;
    if (!self->gridPanel) return;
    // The grid is switched off only after the fold has finished, so the entries remain visible
    // while it closes.
    if (show) self->gridPanel->clipping = engine::UIClipping::ConstrainButDontClip;
    else self->gridPanel->gameObject()->SetActive(false);
  });
  // This has to follow Unfold or Fold, because the tab restacks from the height they set.
  if (sendEvent && BuildingControl) BuildingControl->OnChangeMenuSlide(this);
}

void UICollectionBuildingMenu::ShowSlide(UICollectionBuilding* tab, int targetIndex) {
  engine::TweenManager* tweens = engine::TweenManager::current();
  if (!tweens) return;
  isOpen = true;
  isCanTouch = false;
  if (gridPanel) gridPanel->clipping = engine::UIClipping::SoftClip;
  engine::Sequence seq = tweens->AddSequence();
  Unfold(seq);
  // Entries 0 and 1 are in the first row and need no scroll. For entry 5 with a height of 200, 5 /
  // 2 = 2 rows are passed, so the view moves 400 further.
  if (tab && targetIndex > 1 && !itemList.empty() && itemList.front())
    seq.Join(tab->GetScrollSeq(static_cast<float>(itemList.front()->Height() * (targetIndex / 2)), kSlideSeconds));
  engine::Ref<UICollectionBuildingMenu> self(this);
  seq.OnComplete([self] {
    if (!self) return;
    self->isCanTouch = true;
    if (self->gridPanel) self->gridPanel->clipping = engine::UIClipping::ConstrainButDontClip;
  });
  // The menus below jump to their final places at once, while this one is still unfolding.
  if (tab) tab->Reposition(false);
}

// Closes the book first, then has the farm take on this collection's skins.
void UICollectionBuildingMenu::OnClickBtnApply() {
  if (!IsCanTouch()) return;
  if (BuildingControl && BuildingControl->PopupParent) BuildingControl->PopupParent->OnPopupCancel();
  if (FarmManager* farm = FarmManager::Instance()) farm->ChangeAllSeasonSkin(false, collectFarm.id);
}

CARDSTEAD_REGISTER(engine::Register<UICollectionBuilding>("UICollectionBuilding"));
CARDSTEAD_REGISTER(engine::Register<UICollectionBuildingMenu>("UICollectionBuildingMenu"));

}  // namespace cardstead
