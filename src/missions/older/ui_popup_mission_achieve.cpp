// The older popup's list pages and their rows.
#include <algorithm>
#include <memory>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "engine/core/animation.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "foundation/data_manager.h"
#include "missions/manage/achieve_tab_rules.h"
#include "missions/older/older_basics.h"
#include "missions/older/older_flights.h"
#include "missions/older/ui_popup_main_mission.h"
#include "missions/widget/daily_mission_lobby.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/hue_button_color.h"
#include "ui/ui_number_format.h"

namespace cardstead {

using older_missions::Rgb;
using older_missions::Show;

namespace {

// The row's own levels are tried first, then the loaded tables by aid. Null means that neither
// knows the level; SetAchieveData reads that as the row being finished.
const ExportAchieveLevel* LevelOf(const ExportAchieveMain& row, int lv) {
  if (const ExportAchieveLevel* level = row.GetAchieveLevel(lv)) return level;
  const DataManager* tables = DataManager::Instance();
  return tables ? tables->GetAchieveLevel(row.aid, lv) : nullptr;
}

// Counts from the same two sources in the same order as LevelOf, so the count and the levels
// agree. It gives 0 when the row has no levels and the tables are absent.
int LevelCountOf(const ExportAchieveMain& row) {
  if (row.AchieveLevelCount() > 0) return row.AchieveLevelCount();
  const DataManager* tables = DataManager::Instance();
  return tables ? static_cast<int>(tables->GetAchieveLevelList(row.aid).size()) : 0;
}

// Kinds 30 to 33 stand for AnimalType 1 to 4, so kind 31 asks the zoo for animal 2. Such a row is
// listed only when the user's zoo has data for that animal; other kinds pass straight through.
bool ZooKindShown(const AppManager& app, ACHIEVE_TYPE type) {
  const int kind = static_cast<int>(type);
  if (kind < 30 || kind > 33) return true;
  return app.userInfo.farmZoo.GetZooData(static_cast<AnimalType>(kind - 29)) != nullptr;
}

}  // namespace

void UIPopupMissionAchieve::Awake() {
  // This must be settled before SetDataList, whose filter depends on it. The match is
  // case-sensitive.
  isCardAchieve = gameObject()->name().find("card") != std::string::npos;
  scrollView_ = Node(transform(), "ui_scrollview");
  grid_ = Node(transform(), "ui_scrollview/ui_grid");
  SetDataList();
}

void UIPopupMissionAchieve::Start() { StartRoutine(BuildNextFrame()); }

// The rows are built one frame after Start. Reload fills the list again, so record changes made
// since Awake are picked up.
engine::Routine UIPopupMissionAchieve::BuildNextFrame() {
  co_await engine::NextFrame();
  is_start = true;
  Reload();
  // A new list starts at its top.
  ResetScroll();
}

// The list is emptied before the managers are checked, so without them the page shows nothing
// rather than stale rows. Rows are copied out, so a later sort of the shared table by the other
// page cannot reorder this one.
void UIPopupMissionAchieve::SetDataList() {
  AppManager* app = AppManager::Instance();
  DataManager* tables = DataManager::Instance();
  achieveList.clear();
  if (!app || !tables) return;
  UserAchievementData& record = app->UserAchieve();
  // The loaded table itself is sorted, by the mission manager's rule, as the page always has.
  std::vector<ExportAchieveMain>& all = tables->exportAchieveMainList;
  // Sorting comes before filtering so that achieveList inherits the order. The order depends on
  // the user's record, which is why a claim is followed by a full Reload.
  achieve_tab::SortList(all, record);
  for (const ExportAchieveMain& row : all) {
    // Without this skip the entry would pass the next test as a general row, since -999 lies below
    // kCardIdFrom.
    if (row.aid == -999) continue;
    // Id 99999 goes to the general page and 100000 to the card page; no id appears on both.
    if ((row.aid >= kCardIdFrom) != isCardAchieve) continue;
    if (!ZooKindShown(*app, row.atype)) continue;
    achieveList.push_back(row);
  }
  if (!isCardAchieve) achieveNativeCount = 0;
}

void UIPopupMissionAchieve::Reload() {
  SetDataList();
  if (!grid_) return;
  engine::Transform& grid = grid_->transform();
  // Counting down keeps the remaining indices valid even if a child leaves the grid as soon as it
  // is destroyed.
  for (int i = grid.childCount() - 1; i >= 0; --i) engine::Destroy(grid.GetChild(i)->gameObject());
  rows_.clear();
  for (size_t i = 0; i < achieveList.size(); ++i) {
    engine::GameObject* go = engine::Instantiate("UIPopup/ui_item_mainmission", grid_.get());
    if (!go) return;
    // Rows hang downward from the grid's origin: row 0 at y 0, row 3 at -450.
    go->transform().SetLocalPosition({0, -kRowHeight * static_cast<float>(i), 0});
    rows_.emplace_back(go);
    auto* item = go->GetComponent<UIAchieveItem>();
    if (!item) item = go->AddComponent<UIAchieveItem>();
    // The claim reaches the popup's touch lock and the later Reload through this reference.
    item->page = engine::Ref<UIPopupMissionAchieve>(this);
    item->SetAchieveData(static_cast<int>(i), achieveList[i]);
  }
}

std::vector<engine::GameObject*> UIPopupMissionAchieve::rows() const {
  std::vector<engine::GameObject*> out;
  // Emptied references are skipped, so an index here can differ from the one in achieveList.
  for (const auto& row : rows_)
    if (row) out.push_back(row.get());
  return out;
}

engine::UIScrollView* UIPopupMissionAchieve::scrollView() const {
  return scrollView_ ? scrollView_->GetComponent<engine::UIScrollView>() : nullptr;
}

void UIPopupMissionAchieve::OnFocus() {
  // Later visits return here, so the page keeps the scroll position the player left.
  if (focused_) return;
  focused_ = true;
  ResetScroll();
}

void UIPopupMissionAchieve::ResetScroll() {
  if (engine::UIScrollView* view = scrollView()) view->ResetPosition();
}

void UIPopupMissionAchieve::FitHeight(float height) {
  auto* panel = scrollView_ ? scrollView_->GetComponent<engine::UIPanel>() : nullptr;
  if (!panel || height <= 0) return;
  // The clip region grows equally up and down, so its top rises by half the change. From 700 to
  // 800, grow is 100 and the grid moves up 50; a repeated call with the same height changes
  // nothing.
  const float grow = height - panel->baseClipRegion.height;
  if (grow == 0) return;
  panel->baseClipRegion.height = height;
  if (auto* w = gameObject()->GetComponent<engine::UIWidget>()) w->SetHeight(static_cast<int>(height));
  if (grid_) grid_->transform().SetLocalPosition(grid_->transform().localPosition() + engine::Vector3{0, grow / 2, 0});
}

void UIPopupMissionAchieve::UIAchieveItem::Awake() {
  older_missions::BindOlderClick(this, Node(transform(), "Achieve/btn_reward"), &UIAchieveItem::OnClickBtnReward);
  Show(Node(transform(), "Native"), false);
}

void UIPopupMissionAchieve::UIAchieveItem::SetAchieveData(int index, const ExportAchieveMain& data) {
  // On a refused claim data is this same row, making this a self-assignment. The lines below
  // therefore read row.
  row = data;
  index_ = index;
  engine::Transform& root = transform();
  AppManager* app = AppManager::Instance();
  DataManager* tables = DataManager::Instance();
  if (!app || !tables) return;
  // Odd rows carry the background stripe.
  if (auto* bg = gameObject()->GetComponent<engine::UISprite>()) bg->SetEnabled(index % 2 == 1);
  const UserAchieveDetail detail = app->UserAchieve().GetDetail(row.aid);
  // detail.lv is the zero-based level now being worked on. With three levels, lv 2 is the last one
  // and lv 3 finds nothing, which marks the row finished.
  const ExportAchieveLevel* level = LevelOf(row, detail.lv);
  const bool finished = level == nullptr;
  const int count = LevelCountOf(row);
  // A finished row steps back to its last level, so it still has a target and a reward to show.
  if (finished && count > 0) level = LevelOf(row, count - 1);
  const int target = level ? level->val : 0;
  int value = 0;
  claimable_ = !finished && detail.complete;
  engine::Color color = UIAchieveItem::ColorDefault;
  if (finished) {
    value = target;
    color = UIAchieveItem::ColorComplete;
  } else if (detail.complete) {
    value = target;
    color = UIAchieveItem::ColorComplete;
  } else {
    // Progress is capped at the target: 12 of 10 shows as 10/10.
    value = std::min(detail.val, target);
  }
  Show(Node(root, "Achieve/ui_complete"), finished);
  if (auto* title = Child<engine::UILabel>(root, "Achieve/ui_subject"))
    title->SetText(FillArgs(tables->TextFormat(row), {FormatN0(target)}));
  // 7 of 20 fills 0.35 of the bar. A target of 0 gives a full bar and avoids the division.
  if (auto* bar = Child<engine::UISprite>(root, "Achieve/ui_progress"))
    bar->fillAmount = target > 0 ? std::clamp(static_cast<float>(value) / target, 0.f, 1.f) : 1.f;
  if (auto* label = Child<engine::UILabel>(root, "Achieve/ui_progress/label"))
    label->SetText(FillArgs("{0:N0}/{1:N0}", {FormatN0(value), FormatN0(target)}));
  // One stamp shows per level and those below lv take the earned colour: with 3 levels and lv 1,
  // the first is coloured, two are pale and the rest are hidden.
  if (engine::GameObject* stamps = Node(root, "Achieve/ui_stamp")) {
    for (int i = 0; i < stamps->transform().childCount(); ++i) {
      engine::GameObject* stamp = stamps->transform().GetChild(i)->gameObject();
      stamp->SetActive(i < count);
      if (auto* s = stamp->GetComponent<engine::UISprite>())
        s->color = i < detail.lv ? Rgb(118, 153, 134) : Rgb(205, 202, 193);
    }
  }
  if (auto* reward = Child<engine::UILabel>(root, "Achieve/btn_reward/label"))
    reward->SetText(FormatN0(level ? level->reward : 0));
  SetRewardButton(claimable_, color);
}

// A disabled button stops its pulse and stands at its own size again.
void UIPopupMissionAchieve::UIAchieveItem::SetRewardButton(bool enabled, engine::Color color) {
  engine::GameObject* button = Node(transform(), "Achieve/btn_reward");
  if (!button) return;
  if (auto* spr = button->GetComponent<engine::UISprite>()) {
    // The sprite and HueButtonColor's default get the same colour, so the two do not disagree
    // about the button's resting look.
    spr->color = color;
    spr->hasCollider = enabled;
  }
  if (auto* hue = button->GetComponent<HueButtonColor>()) hue->SetDefaultColor(color);
  if (auto* ani = button->GetComponent<engine::Animation>()) {
    if (enabled) {
      ani->Play();
    } else {
      ani->Stop();
      button->transform().SetLocalScale(engine::Vector3::one());
    }
  }
}

void UIPopupMissionAchieve::UIAchieveItem::OnClickBtnReward() {
  AppManager* app = AppManager::Instance();
  UIPopupMissionAchieve* list = page.get();
  UIPopupMainMission* popup = list ? list->UIMainMission.get() : nullptr;
  if (!app || (popup && !popup->IsCanTouch())) return;
  if (popup) popup->PlaySoundBtnClick();
  // The reward is read before SetRewardComplete, so a change of level in that call cannot alter
  // the amount paid.
  const ExportAchieveLevel* level = LevelOf(row, app->UserAchieve().GetDetail(row.aid).lv);
  const int reward = level ? level->reward : 0;
  // A refused claim pays nothing and redraws the row from the record.
  if (!app->UserAchieve().SetRewardComplete(row.aid)) {
    SetAchieveData(index_, row);
    return;
  }
  app->AchievementComplete(row);
  // The button is shut at once, because the row is rebuilt only after the stars have landed.
  claimable_ = false;
  SetRewardButton(false, ColorDefault);
  const bool card = row.atype == ACHIEVE_TYPE::PLAYGAME_CARD_FRONT || row.atype == ACHIEVE_TYPE::PLAYGAME_CARD_BACK;
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance()) {
    analytics->SendEarnVirtualCurrencyStar(reward, VIRTUALCURRENCY_PLACEMENT::achievement_clear, VIRTUALCURRENCY_SOURCE::free);
    analytics->SendCurrency(card ? "achievement_c" : "achievement_n", true, 0, reward, 0, 0);
  }
  // Stars, the level's points; the experience is left to the record's repair.
  app->AddStar(reward, false, true);
  // Saving after AddStar and before the flight means the reward does not depend on the animation
  // finishing.
  app->UserInfoSave();
  if (IDailyMissionLobby* lobby = FirstHandler<IDailyMissionLobby>()) lobby->MarkRewardTaken();
  if (popup) popup->isCanTouch = false;
  // The popup or page may be destroyed while stars are in the air, so the callback holds
  // references that it tests on landing.
  engine::Ref<UIPopupMissionAchieve> pageRef(list);
  engine::Ref<UIPopupMainMission> popupRef(popup);
  const engine::Vector3 start = [&] {
    engine::GameObject* star = Node(transform(), "Achieve/btn_reward/star");
    return star ? star->transform().position() : transform().position();
  }();
  // One star per 5 points (one to ten) flies to the lobby's counter, which counts up as they land.
  older_missions::OlderFlight stars;
  stars.type = ITEM_TYPE::STAR;
  stars.sprite = "icon_star";
  stars.size = Dimension(70, 70);
  // Integer division, then the limits: 25 points send 5 stars, 3 points give 0 and are raised to
  // 1, 80 points give 16 and are cut to 10.
  stars.icons = std::clamp(reward / kStarRate, 1, 10);
  stars.gap = kStarGap;
  // This runs after AddStar, so the balance already includes the reward. With 130 now and a reward
  // of 30, the counter runs from 100 to 130.
  stars.to = app->UserItem().star;
  stars.from = stars.to - reward;
  // The counter is set back to the old balance so that the total does not appear before the stars
  // arrive.
  ShowCounter(ITEM_TYPE::STAR, stars.from);
  engine::Transform* parent = popup ? &popup->transform() : &transform();
  older_missions::FlyOlderIcons(parent, stars, start, nullptr, [pageRef, popupRef] {
    if (UIPopupMainMission* p = popupRef.get()) p->isCanTouch = true;
    // Reload destroys this very row, so the callback captures the page and the popup, not the row.
    if (UIPopupMissionAchieve* l = pageRef.get()) l->Reload();
  });
  // The record has already changed, so the badges need not wait for the flight.
  if (popup) popup->RefreshBadges();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupMissionAchieve>("UIPopupMissionAchieve"));
CARDSTEAD_REGISTER(engine::Register<UIPopupMissionAchieve::UIAchieveItem>("UIAchieveItem"));

}  // namespace cardstead
