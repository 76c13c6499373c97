/*
 * Lays out the weekly list: a card for each unfinished game of the current group, then the package
 * banner, then the lock of the next group. SetData passes through Apply, which chooses the groups,
 * fills the rows and, when asked to, starts RewardCompleteRun to pay out won games, close gaps and
 * unlock the next group. While that run is active, running_ makes SetData park its request in
 * pending_, and the run applies it when it ends. OnInit has to come first, as it collects the rows
 * that all of this works on.
 */
#include "challenge/screen/challenge_weekly_group.h"

#include <algorithm>
#include <memory>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "challenge/popups/ui_popup_challenge_start.h"
#include "challenge/screen/ui_challenge.h"
#include "challenge/shop/ui_challenge_package_banner.h"
#include "foundation/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"
#include "ui/ui_popup_base.h"

namespace cardstead {
namespace {

// Moves started and moves ended; a wait ends when they meet. A move counts once, whether it
// completes or its row dies first.
struct MoveCount {
  int moves = 0, done = 0;
  // Also true with no moves at all, so a wait on an empty count ends at once.
  bool Settled() const { return done >= moves; }
};

// The returned callback is copied into both tween events; the shared flag makes whichever fires
// first count and the other do nothing.
engine::TweenCallback Ended(const std::shared_ptr<MoveCount>& count, std::function<void()> then = {}) {
  auto once = std::make_shared<bool>(false);
  return [count, once, then = std::move(then)] {
    if (*once) return;
    *once = true;
    ++count->done;
    // Runs after the count has gone up, so it already sees this move as ended.
    if (then) then();
  };
}

// Registers a move before its end can be reported, so done cannot overtake moves.
void Count(engine::Tween tween, const std::shared_ptr<MoveCount>& count, std::function<void()> then = {}) {
  ++count->moves;
  auto end = Ended(count, std::move(then));
  // A tween that could not be made counts as ended at once; otherwise the wait would never finish.
  if (!tween) {
    end();
    return;
  }
  // A row that dies kills its tween without completing it, so both events have to end the move.
  tween.OnComplete(end).OnKill(end);
}

}  // namespace

engine::Vector3 CChallengeWeeklyGroup::SlotPosition(int slot, int h) {
  // Rows hang downwards from the top edge with their origin in the middle: for h = 100, slot 0
  // lies at -50 and each further slot is 100 plus kRowGap lower.
  return {0, -h / 2.0f - slot * (h + kRowGap), 0};
}

void CChallengeWeeklyGroup::OnInit() {
  weeklyGameList.clear();
  engine::Ref<CChallengeWeeklyGroup> self(this);
  const int children = transform().childCount();
  for (int i = 0; i < children; ++i) {
    engine::GameObject* child = transform().GetChild(i)->gameObject();
    auto* row = child->GetComponent<CChallengeWeeklyItem>();
    if (!row) {
      // Children that are not rows are hidden, and every row starts hidden until SetActiveGameItem
      // shows it.
      child->SetActive(false);
      continue;
    }
    row->Init();
    if (auto* lock = dynamic_cast<CChallengeWeeklyLock*>(row)) {
      weeklyLock = lock;
      child->SetActive(false);
    } else if (auto* banner = dynamic_cast<UIChallengePackageBanner*>(row)) {
      packageBanner = banner;
      child->SetActive(false);
      banner->onBannerComplete = [self] {
        if (self) self->OnPackageBannerComplete();
      };
    } else if (auto* card = dynamic_cast<CChallengeWeeklyGame*>(row)) {
      child->SetActive(false);
      card->onClick = [self](CChallengeWeeklyGame* c) {
        if (self) self->OnClickBtnGame(c);
      };
      weeklyGameList.emplace_back(card);
      // The last card found gives the row height and the base name for cards made later.
      weekGamePrefabs = card;
    }
  }
}

// Without a card in the list the height is 0.
int CChallengeWeeklyGroup::RowHeight() const { return weekGamePrefabs ? weekGamePrefabs->RowHeight() : 0; }
bool CChallengeWeeklyGroup::BannerShown() const { return packageBanner && packageBanner->gameObject()->activeSelf(); }
bool CChallengeWeeklyGroup::LockShown() const { return weeklyLock && nextGroup; }

void CChallengeWeeklyGroup::SetData(CChallengeData* data, bool is_apply) {
  if (running_) {
    // Only the latest request is kept. Applying it now would replace the groups and rows that the
    // running routine still works on.
    pending_ = Pending{data, is_apply};
    return;
  }
  Apply(data, is_apply);
}

void CChallengeWeeklyGroup::Apply(CChallengeData* data, bool is_apply) {
  ChooseGroups(data);
  if (!challengeData) return;
  SetActiveGameItem();
  if (currentGroup && is_apply) {
    // The rows are put in their slots first, because the payout starts its moves from there.
    RepositionActiveGameItem();
    // Set before the routine starts, so that a run which ends at once can clear it again.
    running_ = true;
    StartRoutine(RewardCompleteRun());
  }
}

// Picks the first group that is unlocked and not complete. currentGroup and nextGroup point into
// the data's groupList, so they must be chosen again if that list is rebuilt.
void CChallengeWeeklyGroup::ChooseGroups(CChallengeData* data) {
  challengeData = data;
  currentGroup = nextGroup = nullptr;
  if (!data) return;
  for (CChallengeGroup& g : data->groupList) {
    if (!g.IsUnlockCheck() || g.IsCompleteCheck()) continue;
    currentGroup = &g;
    if (g.state == CHALLENGE_GROUP_STATE::LOCK || g.state == CHALLENGE_GROUP_STATE::UNLOCK)
      g.state = CHALLENGE_GROUP_STATE::JOIN;
    break;
  }
  // With no open group the last one is used, so the list still has something to show.
  if (!currentGroup && !data->groupList.empty()) {
    currentGroup = &data->groupList.back();
    currentGroup->state = CHALLENGE_GROUP_STATE::JOIN;
  }
  // Null when no group has the current one as its unlock target; the lock row is then hidden.
  nextGroup = currentGroup ? data->GetChallengeGroupByUnlockTarget(currentGroup) : nullptr;
}

// Returns an existing card or makes one more. The caller asks for the next free index, so the list
// grows by one card at a time.
CChallengeWeeklyGame* CChallengeWeeklyGroup::GetWeeklyGameItem(size_t index) {
  if (index < weeklyGameList.size()) return weeklyGameList[index].get();
  engine::GameObject* made = engine::Instantiate(cardTemplate, gameObject());
  auto* card = made ? made->GetComponent<CChallengeWeeklyGame>() : nullptr;
  if (!card) {
    engine::Log::Error("challenge group: no card row from " + cardTemplate);
    // An object without the card component is of no use as a row and is removed again.
    if (made) engine::Destroy(made);
    return nullptr;
  }
  const std::string base = weekGamePrefabs ? weekGamePrefabs->gameObject()->name() : made->name();
  made->SetName(base + "_" + std::to_string(weeklyGameList.size()));
  card->Init();
  engine::Ref<CChallengeWeeklyGroup> self(this);
  card->onClick = [self](CChallengeWeeklyGame* c) {
    if (self) self->OnClickBtnGame(c);
  };
  // Keeps the order among the siblings equal to the order in weeklyGameList.
  made->transform().SetSiblingIndex(static_cast<int>(weeklyGameList.size()));
  weeklyGameList.emplace_back(card);
  return card;
}

void CChallengeWeeklyGroup::SetActiveGameItem() {
  activeGameList.clear();
  if (currentGroup) {
    for (size_t pos = 0; pos < currentGroup->gameList.size(); ++pos) {
      CChallengeGameData& game = currentGroup->gameList[pos];
      // Finished games take no slot, while pos still counts them: with game 0 complete, games 1
      // and 2 use cards 0 and 1, but IsBroken is given 1 and 2.
      if (game.state == CHALLENGE_GAME_STATE::COMPLETE) continue;
      CChallengeWeeklyGame* card = GetWeeklyGameItem(activeGameList.size());
      if (!card) break;
      card->gameObject()->SetActive(true);
      card->unplayable = game.IsBroken(static_cast<int>(pos));
      card->SetGameData(currentGroup->idx, &game);
      activeGameList.emplace_back(card);
    }
  }
  // Spare cards are hidden, not destroyed, so a larger group can use them again.
  for (size_t i = activeGameList.size(); i < weeklyGameList.size(); ++i)
    if (weeklyGameList[i]) weeklyGameList[i]->gameObject()->SetActive(false);
  if (packageBanner) packageBanner->gameObject()->SetActive(IsShowPackageBanner());
  if (weeklyLock) {
    weeklyLock->gameObject()->SetActive(nextGroup != nullptr);
    if (nextGroup) weeklyLock->SetData(nextGroup);
  }
}

void CChallengeWeeklyGroup::RepositionActiveGameItem() {
  const int h = RowHeight();
  int slot = 0;
  // Cards, banner and lock share one running slot number, so a hidden banner leaves no gap above
  // the lock.
  for (auto& card : activeGameList)
    if (card) card->SetLocalPosition(SlotPosition(slot++, h));
  if (BannerShown()) packageBanner->SetLocalPosition(SlotPosition(slot++, h));
  if (LockShown()) weeklyLock->SetLocalPosition(SlotPosition(slot++, h));
}

bool CChallengeWeeklyGroup::IsShowPackageBanner() const {
  // The offer does not appear for a group with index 0 or below.
  if (!currentGroup || currentGroup->idx <= 0) return false;
  AppManager* app = AppManager::Instance();
  // Without the offer's shop row or its contents there is nothing to sell.
  DataManager* tables = DataManager::Instance();
  if (!tables || !tables->GetShopItemById(UIChallengePackageBanner::PACKAGE_ITEM_ID) ||
      tables->GetShopPackageList(UIChallengePackageBanner::PACKAGE_ITEM_ID).empty())
    return false;
  return app && app->IsChallengePackageVisible(false);
}

CChallengeWeeklyGame* CChallengeWeeklyGroup::GetWeeklyGameActiveItem(int index) const {
  return index >= 0 && size_t(index) < activeGameList.size() ? activeGameList[size_t(index)].get() : nullptr;
}

void CChallengeWeeklyGroup::OnClickBtnGame(CChallengeWeeklyGame* card) {
  if (!isCanTouch || !card || card->unplayable) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
  ShowPopupGameStart(card->challengeGameData);
}

void CChallengeWeeklyGroup::ShowPopupGameStart(CChallengeGameData* game) {
  // A won game that still waits for its payout cannot be started again.
  if (!game || game->isGetReward) return;
  auto* popup = dynamic_cast<UIPopupChallengeStart*>(UIPopupBase::Push("ui_popup_challenge_start"));
  if (!popup) return;
  popup->SetGameData(game);
  engine::Ref<UIChallenge> owner = screen;
  popup->onPopupMessage = [owner, game](UIPopupBase* closed) {
    // Read before Pop, since the popup may not outlive that call.
    const UIPopupMsg msg = closed->popupParam.msg;
    UIPopupBase::Pop(closed);
    // Any answer but Cancel starts the game. The lambda keeps only a pointer to it, so the group's
    // game list must stay in place while the popup is open.
    if (msg != UIPopupMsg::Cancel && owner) owner->PlayGame(*game);
  };
}

// Applies the same data again, which re-evaluates whether the banner is shown and places the rows
// anew.
void CChallengeWeeklyGroup::OnPackageBannerComplete() { SetData(challengeData, true); }

// Runs in numbered steps across many frames. Every way out must clear running_ and hand over
// pending_, or later SetData calls would be parked for good.
engine::Routine CChallengeWeeklyGroup::RewardCompleteRun() {
  auto count = std::make_shared<MoveCount>();
  const int h = RowHeight();
  // 1. Pay out the won games in slot order.
  const std::vector<engine::Ref<CChallengeWeeklyGame>> shown = activeGameList;
  // Works on a copy of the list, whose Refs show after each wait whether a card still exists.
  for (const auto& card : shown) {
    if (!card || !card->challengeGameData || !card->challengeGameData->isGetReward) continue;
    CChallengeGameData* game = card->challengeGameData;
    if (screen) screen->FlyingPointTween(card->GetRewardIconPosition(), nullptr, {});
    if (!game->isStageGame) {
      co_await engine::Seconds(0.5f);
      // The card or the group may have gone during the half second.
      if (!card || !currentGroup) continue;
      // The extra game is drawn anew in its own slot; the card keeps its place.
      *game = CChallengeData::CreateInfinityRandom(game->index);
      card->SetGameData(currentGroup->idx, game);
      continue;
    }
    game->state = CHALLENGE_GAME_STATE::COMPLETE;
    // The first won card leaves after 0.7 seconds and the second after 0.9, just as the first 0.2
    // second slide ends.
    const float delay = 0.5f + 0.2f * static_cast<float>(count->moves + 1);
    engine::Tween slide = engine::Tweens::DOLocalMoveX(card->transform(), -800, 0.2f);
    slide.SetDelay(delay);
    Count(slide, count);
  }
  // 2. Close the gap the won cards left.
  if (count->moves > 0) {
    // Taps are refused while rows move, so no game can be opened from a card on its way out.
    isCanTouch = false;
    // The raw pointer is good for the whole wait because this routine holds the shared count until
    // it ends.
    co_await engine::Until([c = count.get()] { return c->Settled(); });
    std::vector<engine::Ref<CChallengeWeeklyGame>> kept;
    for (auto& card : activeGameList) {
      if (!card) continue;
      const CChallengeGameData* game = card->challengeGameData;
      // The card has slid out and its game is paid, so it is hidden and loses its slot; the rest
      // keep their order.
      if (game && game->isStageGame && game->state == CHALLENGE_GAME_STATE::COMPLETE) {
        card->gameObject()->SetActive(false);
        continue;
      }
      kept.push_back(card);
    }
    activeGameList = kept;
    int slot = 0;
    // Reuses the same count: after two slides it stands at 2 of 2, and three more moves make the
    // next wait last until 5 of 5.
    for (auto& card : activeGameList) Count(engine::Tweens::DOLocalMove(card->transform(), SlotPosition(slot++, h), 0.2f), count);
    if (BannerShown()) Count(engine::Tweens::DOLocalMove(packageBanner->transform(), SlotPosition(slot++, h), 0.2f), count);
    if (LockShown()) Count(engine::Tweens::DOLocalMove(weeklyLock->transform(), SlotPosition(slot++, h), 0.2f), count);
    co_await engine::Until([c = count.get()] { return c->Settled(); });
  }
  // 3. A group still open ends the run.
  if (!currentGroup || !currentGroup->IsCompleteCheck()) {
    isCanTouch = true;
    // Cleared before the parked request is applied, since Apply may start a new run and set it
    // again.
    running_ = false;
    if (auto next = pending_) {
      // Emptied before Apply, which works from the copy in next, so the request is not applied
      // twice.
      pending_.reset();
      Apply(next->data, next->is_apply);
    }
    co_return;
  }
  // 4. Unlock.
  isCanTouch = false;
  // Taken before the rows are filled anew, because step 6 rolls the new rows out from this place.
  // Without a lock they start at the first slot.
  const engine::Vector3 lockFrom = weeklyLock ? weeklyLock->localPosition() : SlotPosition(0, h);
  if (LockShown()) {
    weeklyLock->PlayAniUnlock();
    // Leaves the unlock animation time to play before the rows change.
    co_await engine::Seconds(1.5f);
  }
  // 5. The next group takes the rows.
  if (currentGroup) currentGroup->state = CHALLENGE_GROUP_STATE::COMPLETE;
  // The finished group is marked complete above, so this search can move on to the next one; the
  // lock is then filled for the group after that.
  ChooseGroups(challengeData);
  SetActiveGameItem();
  // 6. Roll the rows out of the lock's old place, one after another.
  std::vector<CChallengeWeeklyItem*> rows;
  for (auto& card : activeGameList)
    if (card) rows.push_back(card.get());
  if (BannerShown()) rows.push_back(packageBanner.get());
  if (LockShown()) rows.push_back(weeklyLock.get());
  if (!rows.empty()) {
    // Every row waits hidden at the previous row's target, pushed under the rows before it.
    engine::Vector3 from = lockFrom;
    std::vector<engine::Vector3> targets;
    for (size_t k = 0; k < rows.size(); ++k) {
      rows[k]->gameObject()->SetActive(false);
      // The first row keeps depth 0, the second gets -500 and the third -1000, so each one comes
      // out from beneath the row before it.
      rows[k]->SetOrderDepth(-500 * static_cast<int>(k));
      // With the old lock in slot 3, row 0 waits at slot 3, row 1 at slot 0 and row 2 at slot 1,
      // each moving one step to its own target.
      rows[k]->SetLocalPosition(from);
      targets.push_back(SlotPosition(static_cast<int>(k), h));
      from = targets.back();
    }
    // The raw pointers are turned into Refs before the first wait, as a row may be destroyed while
    // the others move.
    std::vector<engine::Ref<CChallengeWeeklyItem>> held(rows.begin(), rows.end());
    // One move after another: each row shows as its own move starts.
    for (size_t k = 0; k < held.size(); ++k) {
      if (!held[k]) continue;
      held[k]->gameObject()->SetActive(true);
      // The lock has played its unlock animation in step 4 and now stands for another group, so it
      // goes back to idle.
      if (held[k].get() == weeklyLock.get()) weeklyLock->PlayAniIdle();
      // A fresh count for each row makes the wait below cover this one move only.
      auto moved = std::make_shared<MoveCount>();
      Count(engine::Tweens::DOLocalMove(held[k]->transform(), targets[k], 0.2f), moved);
      co_await engine::Until([c = moved.get()] { return c->Settled(); });
    }
    // 7.
    for (auto& r : held)
      if (r) r->SetOrderDepth(0);
  }
  isCanTouch = true;
  running_ = false;
  // The same handover as at the early end in step 3: request copied, slot emptied, then applied.
  if (auto next = pending_) {
    pending_.reset();
    Apply(next->data, next->is_apply);
  }
}

CARDSTEAD_REGISTER(engine::Register<CChallengeWeeklyGroup>("CChallengeWeeklyGroup")
                       .Field("cardTemplate", &CChallengeWeeklyGroup::cardTemplate));
// The banner is registered here as a weekly row, the base type through which OnInit finds it.
CARDSTEAD_REGISTER(engine::Register<UIChallengePackageBanner>("UIChallengePackageBanner").Inherits<CChallengeWeeklyItem>());

}  // namespace cardstead
