/*
 * Shows one reward row of the star bank and passes its press on to the popup. SetData ties the
 * cell to its row and chooses the starting look from the isPlay flags. The Play routines later
 * move it between the looks with clips, without changing those flags. A press is judged by the
 * flags and not by what a clip is showing.
 */
#include "rewards/ui_star_bank_reward_item.h"

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/render/particles.h"
#include "foundation/data_manager.h"
#include "rewards/ui_popup_star_bank.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "rewards/popup_basics.h"

namespace cardstead {

using reward_popup::Show;
using reward_popup::Sound;

void UIStarBankRewardItem::FindChildren() {
  // Runs the lookup once, so SetData may be called again on the same cell.
  if (found_) return;
  found_ = true;
  engine::Transform& root = transform();
  infoBack_ = Node(root, "infoBack");
  animation_ = Child<engine::Animation>(root, "infoBack");
  openBack_ = Node(root, "infoBack/openBack");
  check_ = Node(root, "infoBack/check");
  lock_ = Node(root, "infoBack/lock");
  lockFx_ = Node(root, "infoBack/lock/fx_lock_unlock");
  price_ = Child<engine::UILabel>(root, "infoBack/price");
  icon_ = Node(root, "icon");
  fxActive_ = Node(root, "fx_active");
  tierBack_ = Node(root, "tierBack");
  tierFx_ = Node(root, "tierBack/fx_starbank_full");
  if (fxActive_)
    if (auto* fx = fxActive_->GetComponent<engine::ParticleSystem>()) fx->Stop();
}

engine::Transform* UIStarBankRewardItem::IconTransform() const { return icon_ ? &icon_->transform() : nullptr; }

void UIStarBankRewardItem::SetData(UIPopupStarBank& popup, int id) {
  bankPopup = &popup;
  FindChildren();
  Show(check_.get(), false);
  Show(lock_.get(), true);
  Show(openBack_.get(), false);
  data = popup.bank ? popup.bank->GetRewardData(id) : nullptr;
  // A cell without a row stays locked, and this call gives it no press handler.
  if (!data) return;
  // The isPlay flags say what the cell has shown, the isSet flags what the row has reached.
  // Whatever is already set is taken as shown, so it appears at once; a flag that is already
  // raised is not lowered.
  if (!data->isPlayActive) data->isPlayActive = data->isSetActive;
  if (!data->isPlayUnlock) data->isPlayUnlock = data->isSetUnlock;
  if (!data->isPlayCheck) data->isPlayCheck = data->isSetCheck;
  if (infoBack_) {
    engine::Ref<UIStarBankRewardItem> self(this);
    UIButtonEvent::Get(infoBack_.get())->onClick = [self] {
      if (self) self->OnClickInfoBtn();
    };
  }
  PlayClip(idleInActiveClipName);
  if (icon_) {
    if (auto* picture = icon_->GetComponent<engine::UISprite>())
      picture->SetSprite(data->itemType == ITEM_TYPE::ITEM_SET ? "icon_itemset" : "icon_star");
    if (auto* count = Child<engine::UILabel>(icon_->transform(), "count")) count->SetText("x" + FormatN0(data->itemCount));
  }
  if (price_) {
    const DataManager* tables = DataManager::Instance();
    // The price is for rows sold in the store; others hide the label. A product missing from the
    // table leaves the text empty.
    const ExportIAB* product = data->inapp && tables ? tables->GetIABById(data->inappID) : nullptr;
    price_->SetText(product ? product->PriceString(AppManager::GetSystemLanguage()) : "");
    price_->gameObject()->SetActive(data->inapp);
  }
  // The furthest stage wins: a row with all three flags shows the check. The animation is stopped
  // there because the inactive idle clip was started just above.
  if (data->isPlayCheck) {
    if (animation_) animation_->Stop();
    ShowCheck();
  } else if (data->isPlayUnlock) {
    ShowOpen(false);
    PlayClip(idleActiveClipName);
  } else if (data->isPlayActive) {
    ShowOpen(true);
    PlayClip(idleLockClipName);
  }
  Show(lockFx_.get(), false);
}

std::string UIStarBankRewardItem::State() const {
  if (!data) return "none";
  if (data->isPlayCheck) return "obtained";
  if (data->isPlayUnlock) return "claimable";
  if (data->isPlayActive) return "reached";
  return "locked";
}

// A claimable row goes to the popup, a reached but still locked one plays a sound, and an obtained
// or unreached one does nothing.
void UIStarBankRewardItem::OnClickInfoBtn() {
  if (!data || !bankPopup) return;
  if (data->isPlayUnlock && !data->isPlayCheck) {
    bankPopup->OnClickBuyButton(*data);
  } else if (data->isPlayActive && !data->isPlayCheck) {
    Sound(EFFECT::NO_HINT);
  }
}

void UIStarBankRewardItem::ShowLock(bool on) { Show(lock_.get(), on); }

void UIStarBankRewardItem::ShowOpen(bool lock) {
  Show(openBack_.get(), true);
  ShowLock(lock);
  if (price_) price_->color = activePriceColor;
  MarkTierBack();
}

void UIStarBankRewardItem::ShowCheck() {
  Show(openBack_.get(), true);
  ShowLock(false);
  Show(check_.get(), true);
  if (price_) price_->gameObject()->SetActive(false);
  if (tierFx_) MarkTierBack();
}

void UIStarBankRewardItem::MarkTierBack() {
  if (tierBack_)
    if (auto* sprite = tierBack_->GetComponent<engine::UISprite>()) sprite->SetSprite(kCompleteSprite);
}

void UIStarBankRewardItem::PlayClip(const std::string& name) {
  if (animation_ && animation_->GetClip(name)) animation_->Play(name);
}

// Waits at least one frame, then until the animation stops. A looping clip would keep it waiting,
// so it follows clips that end.
engine::Routine UIStarBankRewardItem::WaitAnimation() {
  co_await engine::NextFrame();
  while (animation_ && animation_->isPlaying()) co_await engine::NextFrame();
}

// The lock stays on during the clip. With autoLock it is then set from the row, so a row already
// unlocked loses it; without autoLock it stays for a later step to remove.
engine::Routine UIStarBankRewardItem::PlayActiveAnimation(bool autoLock) {
  PlayClip(activateLockClipName);
  ShowOpen(true);
  if (tierFx_) {
    if (auto* fx = tierFx_->GetComponent<engine::ParticleSystem>()) fx->Play();
    MarkTierBack();
  }
  co_await WaitAnimation();
  if (autoLock && data) ShowLock(!data->isPlayUnlock);
}

engine::Routine UIStarBankRewardItem::PlayUnlockActiveAnimation(bool soundPlay) {
  if (soundPlay) Sound(EFFECT::CHALLENGE_OPEN);
  PlayClip(unlockClipName);
  ShowLock(false);
  // The idle clip has to wait, or it would cut the unlock clip short.
  co_await WaitAnimation();
  PlayClip(idleActiveClipName);
}

engine::Routine UIStarBankRewardItem::PlayCheckAnimation() {
  // The icon keeps the place this layout gives it (the check sits in the cell's corner).
  PlayClip(checkClipName);
  // The check is shown as the clip starts, so it is there even if the clip is missing.
  ShowCheck();
  co_await WaitAnimation();
}

// Finishes without waiting; it is a routine so that it can be awaited like the others.
engine::Routine UIStarBankRewardItem::PlayIdleActiveAnimation() {
  PlayClip(idleActiveClipName);
  if (data) ShowLock(!data->isPlayUnlock);
  co_return;
}

engine::Routine UIStarBankRewardItem::PlayIdleLockAnimation() {
  PlayClip(idleLockClipName);
  co_return;
}

CARDSTEAD_REGISTER(engine::Register<UIStarBankRewardItem>("UIStarBankRewardItem"));

}  // namespace cardstead
