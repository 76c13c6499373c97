/*
 * Turns one choice among three buttons into a farm harvest at rate 1, 2 or 3, then closes the
 * popup. SetItemCount stores and shows the amounts at the plain rate. Each button handler passes
 * CanChoose before it reaches Take, which runs the harvest, fixes the result message and starts
 * FinishProc. That routine waits for flights and the popup's own animation before it reports Ok or
 * Cancel.
 */
#include "app/popup/ui_popup_welcom_back.h"

#include <algorithm>
#include <array>

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "app/hub/hub_event_handlers.h"
#include "foundation/foundation_tables.h"
#include "online/ads_manager.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "ui/ui_popup_common.h"

namespace cardstead {

void UIPopupWelcomBack::OnAwake() { FindWidgets(); }

void UIPopupWelcomBack::FindWidgets() {
  // Both OnAwake and SetRewardObjectList come here, in whichever order; without the flag the
  // second call would append every slot to the lists again.
  if (found_) return;
  found_ = true;
  engine::Transform& t = transform();
  auto child = [&](std::string_view path) -> engine::GameObject* {
    engine::Transform* c = t.Find(path);
    return c ? c->gameObject() : nullptr;
  };
  ui_icon = child("ui_icon");
  trans_ads = child("btn_ads");
  trans_star = child("btn_star");
  if (engine::GameObject* grid = child("ui_item")) {
    ui_grid = grid->GetComponent<engine::UIGrid>();
    for (int i = 0; i < grid->transform().childCount(); ++i) {
      engine::GameObject* slot = grid->transform().GetChild(i)->gameObject();
      ui_items.emplace_back(slot);
      engine::Transform* number = slot->transform().Find("number");
      // A slot without a label still gets a null entry, so ui_items and ui_numbers stay the same
      // length and one index serves both.
      ui_numbers.emplace_back(number ? number->gameObject()->GetComponent<engine::UILabel>() : nullptr);
    }
  }
  engine::Ref<UIPopupWelcomBack> self(this);
  const struct { const char* path; void (UIPopupWelcomBack::*handler)(); } buttons[] = {
      {"btn_close", &UIPopupWelcomBack::OnClickClose},
      {"btn_ads", &UIPopupWelcomBack::OnClickAds},
      {"btn_star", &UIPopupWelcomBack::OnClickStar}};
  for (const auto& b : buttons)
    if (engine::GameObject* go = child(b.path))
      UIButtonEvent::Get(go)->onClick = [self, handler = b.handler] {
        if (self) (self.get()->*handler)();
      };
  AdsManager* ads = AdsManager::Instance();
  is_ad_ready = ads && ads->GetAdReady();
  if (trans_ads) trans_ads->SetActive(is_ad_ready);
  if (trans_star) {
    engine::Transform& star = trans_star->transform();
    // With an ad ready, the star button takes the mirrored x of the ad button: an ad button at
    // -120 puts it at 120. Without one it moves to x = 0, since the ad button is hidden.
    const float x = is_ad_ready && trans_ads ? -trans_ads->transform().localPosition().x : 0.0f;
    star.SetLocalPosition({x, star.localPosition().y, star.localPosition().z});
  }
}

void UIPopupWelcomBack::SetRewardObjectList(const std::vector<std::any>& /*rewardObjectList*/) {
  FindWidgets();
  is_reward_complete = false;
}

void UIPopupWelcomBack::SetItemCount(int32_t heart_cnt, int32_t clover_cnt, int32_t diamond_cnt, int32_t spade_cnt,
                                     int32_t item_rate) {
  // The rate is held to 1 to 3, so 0 counts as 1. It is multiplied into the stored counts, and
  // ShowCounts multiplies again by the chosen rate: 10 hearts at item_rate 2 are stored as 20 and
  // shown as 60 after a triple harvest.
  reward_rate = std::clamp(item_rate, 1, 3);
  heart_count = heart_cnt * reward_rate;
  clover_count = clover_cnt * reward_rate;
  diamond_count = diamond_cnt * reward_rate;
  spade_count = spade_cnt * reward_rate;
  ShowCounts(1);
}

void UIPopupWelcomBack::ShowCounts(int32_t rate) {
  const std::array<int32_t, 4> counts{heart_count, clover_count, diamond_count, spade_count};
  if (ui_items.empty()) return;
  for (size_t i = 0; i < counts.size(); ++i) {
    // With fewer than four slots the index stops at the last one, so it never runs past either
    // list; the empty case has already returned.
    const size_t slot = std::min(i, ui_items.size() - 1);
    const int32_t shown = counts[i] * rate;
    // A suit with nothing to give is hidden, and the grid is laid out again after each change.
    if (ui_items[slot]) ui_items[slot]->SetActive(shown >= 1);
    if (ui_numbers[slot]) ui_numbers[slot]->SetText(FormatN0(shown));
    if (ui_grid) ui_grid->Reposition();
  }
}

void UIPopupWelcomBack::OnClickClose() {
  if (!CanChoose()) return;
  PlaySoundBtnClick();
  Take(1);
}

void UIPopupWelcomBack::OnClickAds() {
  if (!CanChoose() || !is_ad_ready) return;
  PlaySoundBtnClick();
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  // Blocks all three buttons while the ad runs. The callback clears it whether or not the reward
  // was earned, so an ad that earns nothing leaves the choice open.
  choosing_ = true;
  engine::Ref<UIPopupWelcomBack> self(this);
  ads->ShowAds([self](bool earned) {
    if (!self) return;
    self->choosing_ = false;
    if (earned) self->Take(2);
  });
}

void UIPopupWelcomBack::OnClickStar() {
  if (!CanChoose()) return;
  PlaySoundBtnClick();
  AppManager* app = AppManager::Instance();
  // Exactly kStarPrice stars are enough. A missing app manager is handled like too few stars, and
  // the popup stays open for another choice.
  if (!app || app->UserItem().star < kStarPrice) {
    if (UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel)) {
      box->SetPopupTitle("");
      box->SetPopupText(FoundationTables::GameText().GetGameText("lackofstars").value_or("lackofstars"));
      box->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
    }
    return;
  }
  Take(3);
}

bool UIPopupWelcomBack::OnKeyBack() {
  if (!isKeyBackUsed) return false;
  // The back key counts as the plain harvest and passes the same guard as the close button.
  OnClickClose();
  return true;
}

void UIPopupWelcomBack::Take(int32_t rate) {
  reward_type = rate == 2 ? REWARD_TYPE::ADS : rate == 3 ? REWARD_TYPE::STARS : REWARD_TYPE::NONE;
  IFarmEventHandler* farm = FirstHandler<IFarmEventHandler>();
  // With no farm handler present this counts as harvested, so the popup still ends with Ok.
  const bool harvested = !farm || farm->ExecuteHarvestAll(rate, false);
  // Set before FinishProc starts, so CanChoose refuses further clicks while the flights are still
  // under way.
  is_reward_complete = true;
  if (!harvested) {
    // The farm had nothing to give: end without a grant rather than wait for flights.
    popupParam.msg = UIPopupMsg::Cancel;
  } else {
    ShowCounts(rate);
    popupParam.msg = UIPopupMsg::Ok;
  }
  StartRoutine(FinishProc());
}

engine::Routine UIPopupWelcomBack::FinishProc() {
  // The wait ends at once when both counters are 0; otherwise OnFlyingItemComplete has to be
  // called once for each expected flight.
  if (popupParam.msg == UIPopupMsg::Ok)
    co_await engine::Until([this] { return flying_complete_count >= flying_item_count; });
  else
    co_await engine::NextFrame();
  co_await engine::Until([this] { return !isPopupTween; });
  if (popupParam.msg == UIPopupMsg::Ok) OnPopupOk();
  else OnPopupCancel();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupWelcomBack>("UIPopupWelcomBack").Inherits<UIPopupBase>());

}  // namespace cardstead
