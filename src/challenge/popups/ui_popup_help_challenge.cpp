// The challenge screen's tutorial overlay and its two scripts.
#include "challenge/popups/ui_popup_help_challenge.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "challenge/screen/ui_challenge.h"
#include "challenge/shop/ui_challenge_shop_item.h"
#include "challenge/shop/ui_popup_challenge_shop.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_view.h"
#include "foundation/foundation_tables.h"
#include "ui/child_find.h"

namespace cardstead {
namespace {

// A key without a text shows as the key itself.
std::string GameText(const std::string& key) { return FoundationTables::GameText().GetGameText(key).value_or(key); }

void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

void UIPopupHelpChallenge::OnAwake() {
  engine::Transform& t = transform();
  trans_bg = Node(t, "ui_bg");
  trans_panel = Node(t, "ui_bg/ui_panel");
  trans_text = Node(t, "ui_bg/ui_text");
  ui_text = Child<engine::UILabel>(t, "ui_bg/ui_text");
  btn_ok = Node(t, "ui_bg/btn_ok");
  trans_focus = Node(t, "ui_focus");
  ui_focus = Child<engine::UISprite>(t, "ui_focus");
  trans_finger = Node(t, "ui_focus/ui_finger");
  // The finger may sit under the focus frame or directly under the root.
  if (!trans_finger) trans_finger = Node(t, "ui_finger");
  SetEnableBG(false);
  // An empty handler, so that a tap on the background cannot close the guide in the middle of a
  // step.
  SetOnClickBackground([] {});
  if (ui_text) ui_text->SetEnabled(false);
  Show(trans_text.get(), false);
  Show(trans_focus.get(), false);
  Show(trans_finger.get(), false);
  // The handler holds a Ref and tests it, because the button event may fire when the overlay is
  // already gone.
  engine::Ref<UIPopupHelpChallenge> self(this);
  if (btn_ok)
    UIButtonEvent::Get(btn_ok.get())->onClick = [self] {
      if (self) self->OnClickBtnOk();
    };
}

void UIPopupHelpChallenge::OnStart() {
  AddPopupBaseDepth(5000);
  if (UIPopupBase::UsedPopupBlur) {
    // Blur is switched off only if it was in use, and blurOff_ remembers that, so OnDestoryPopup
    // turns back on only what was turned off here.
    UIPopupBase::PopupBlurEnable(false, 0);
    blurOff_ = true;
  }
}

void UIPopupHelpChallenge::OnDestoryPopup() {
  if (blurOff_) UIPopupBase::PopupBlurEnable(true, 0);
  blurOff_ = false;
}

void UIPopupHelpChallenge::OnClickBtnOk() {
  // is_click_ok also works as a latch: after one accepted tap, further taps are ignored, without a
  // sound, until WaitOk clears it.
  if (!IsCanTouch() || is_click_ok) return;
  PlaySoundBtnClick();
  is_click_ok = true;
}

void UIPopupHelpChallenge::PlaceAt(engine::GameObject* marker, engine::Transform* target) {
  if (!marker) return;
  // Without a target the marker is still shown, at the place it already has.
  if (target) marker->transform().SetPosition(target->position());
  marker->SetActive(true);
}

// Raises the background alpha from 0 to 0.5 over 0.8 seconds, so it is 0.25 after 0.4 seconds,
// with the panel hidden. The overlay can die during any wait, so self is tested after each one
// before a member is touched.
engine::Routine UIPopupHelpChallenge::FadeIn() {
  engine::Ref<UIPopupHelpChallenge> self(this);
  Show(trans_bg.get(), false);
  SetBGAlpha(0);
  SetEnableBG(true);
  for (float t = 0; t < 0.8f; t += engine::Time::deltaTime()) {
    if (!self) co_return;
    SetBGAlpha(0.5f * t / 0.8f);
    co_await engine::NextFrame();
  }
  if (!self) co_return;
  // The last frame of the loop falls short of the full value, so it is set here.
  SetBGAlpha(0.5f);
  co_await engine::Seconds(0.2f);
}

// Fades the text in over half a second while it slides to textRest_. Opening must have stored that
// position first, or the text would move to the origin.
engine::Routine UIPopupHelpChallenge::ShowText(const std::string& key) {
  engine::Ref<UIPopupHelpChallenge> self(this);
  if (ui_text) {
    ui_text->SetEnabled(true);
    ui_text->SetText(GameText(key));
    ui_text->SetAlpha(0.1f);
  }
  for (float t = 0; t < 0.5f; t += engine::Time::deltaTime()) {
    if (!self) co_return;
    const float k = std::min(t / 0.5f, 1.0f);
    if (ui_text) ui_text->SetAlpha(0.1f + 0.9f * k);
    // Starts 50 units below the rest position and closes in: halfway, k = 0.5, it is 25 below with
    // alpha 0.55.
    if (trans_text) trans_text->transform().SetLocalPosition({textRest_.x, textRest_.y - 50 * (1 - k), textRest_.z});
    co_await engine::NextFrame();
  }
  if (!self) co_return;
  if (ui_text) ui_text->SetAlpha(1);
  if (trans_text) trans_text->transform().SetLocalPosition(textRest_);
}

engine::Routine UIPopupHelpChallenge::WaitOk() {
  engine::Ref<UIPopupHelpChallenge> self(this);
  // Cleared only now, so a tap made while the text was still fading in does not skip the step.
  is_click_ok = false;
  while (self && !self->is_click_ok) co_await engine::NextFrame();
}

engine::Routine UIPopupHelpChallenge::ShowTextAndWait(const std::string& key) {
  engine::Ref<UIPopupHelpChallenge> self(this);
  co_await ShowText(key);
  // The overlay may have gone during the fade, and WaitOk is a member call, so self is tested
  // first.
  if (self) co_await WaitOk();
}

// Both scripts open alike: the darkening, the pop, then the panel with its text and OK.
engine::Routine UIPopupHelpChallenge::Opening() {
  engine::Ref<UIPopupHelpChallenge> self(this);
  co_await FadeIn();
  if (!self) co_return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::OBJ_POP, AUDIO_MIXER_CHILD::Effect);
  // Taken before ShowText first moves the text, so that every later slide ends in the same place.
  if (trans_text) textRest_ = trans_text->transform().localPosition();
  Show(trans_bg.get(), true);
  Show(btn_ok.get(), true);
  Show(trans_text.get(), true);
}

// Runs four texts, each waiting for OK. Both the overlay and the screen are held as Refs and
// tested after each wait, as either may disappear while the script sleeps.
engine::Routine UIPopupHelpChallenge::HelpChallengeStart(UIChallenge* screen) {
  engine::Ref<UIPopupHelpChallenge> self(this);
  engine::Ref<UIChallenge> owner(screen);
  co_await Opening();
  if (!self || !owner) co_return;
  co_await ShowTextAndWait("help_challenge_start1");
  if (!self || !owner) co_return;
  // 3. the top information, lifted above the darkening
  engine::Ref<engine::GameObject> block = owner->infoBGTr;
  // The old parent is remembered because the block is moved under this overlay for one step and
  // has to return to it.
  engine::Transform* home = block ? block->transform().parent() : nullptr;
  if (block) {
    block->transform().SetParent(&transform(), true);
    if (ui_focus) ui_focus->SetDimensions(682, 80);
    PlaceAt(trans_focus.get(), &block->transform());
  }
  co_await ShowTextAndWait("help_challenge_start2");
  // Comes before the checks below, so that the block is handed back even when the script ends at
  // this point.
  if (block && home) block->transform().SetParent(home, true);
  if (!self || !owner) co_return;
  // 4. the first card
  Show(trans_focus.get(), false);
  // The finger stays on the first card for both remaining texts.
  PlaceAt(trans_finger.get(), owner->GetStageItem(0));
  co_await ShowTextAndWait("help_challenge_start3");
  if (!self) co_return;
  co_await ShowTextAndWait("help_challenge_start4");
  if (!self) co_return;
  Show(trans_finger.get(), false);
  OnMessageParam(UIPopupMsg::Ok, 0, {});
}

// Leads the player through a tap on the shop icon, waits for the shop popup, then points at its
// first item. The step that waits for the icon ends on is_click_obj, not on OK.
engine::Routine UIPopupHelpChallenge::HelpChallengeClear(UIChallenge* screen) {
  engine::Ref<UIPopupHelpChallenge> self(this);
  engine::Ref<UIChallenge> owner(screen);
  co_await Opening();
  if (!self || !owner) co_return;
  co_await ShowTextAndWait("help_challenge_clear1");
  if (!self || !owner) co_return;
  // 3. the shop icon, lifted, with this overlay's tap beside its own handler
  engine::Ref<engine::GameObject> shopIcon = owner->shopObjTr;
  engine::Transform* home = shopIcon ? shopIcon->transform().parent() : nullptr;
  // Stays null without a shop button, in which case no tap is added and none is removed later.
  UIButtonEvent* shopButton = owner->btnShop ? UIButtonEvent::Get(owner->btnShop.get()) : nullptr;
  UIButtonEvent::ClickDelegate tap;
  if (shopIcon) shopIcon->transform().SetParent(&transform(), true);
  if (shopButton) tap = shopButton->AddClickEvent([self] {
    if (self) self->OnClickTargetObject();
  });
  // The tap has to reach the screen's own button, so the screen must accept touches during this
  // step.
  owner->isCanTouch = true;
  PlaceAt(trans_finger.get(), shopIcon ? &shopIcon->transform() : nullptr);
  // OK is hidden, which leaves the icon as the way forward.
  Show(btn_ok.get(), false);
  co_await ShowText("help_challenge_clear2");
  // 4.
  is_click_obj = false;
  while (self && !self->is_click_obj) co_await engine::NextFrame();
  // 5. put back whatever happens to the overlay
  if (shopIcon && home) shopIcon->transform().SetParent(home, true);
  // The button is looked up again through the screen, since the earlier pointer may be stale after
  // the wait. Left in place, the extra handler would run on each later shop tap.
  if (owner && owner->btnShop && tap) UIButtonEvent::Get(owner->btnShop.get())->RemoveClickEvent(tap);
  if (!self || !owner) co_return;
  Show(trans_bg.get(), false);
  Show(trans_finger.get(), false);
  // 6. wait for the shop on top; a shop that did not open cannot strand the screen
  UIPopupChallengeShop* shop = nullptr;
  // Looks at the topmost popup once a frame until it is the shop or shopWaitSeconds have passed.
  for (float waited = 0; self; waited += engine::Time::deltaTime()) {
    shop = dynamic_cast<UIPopupChallengeShop*>(UIPopupBase::CurrentPopup());
    if (shop || waited >= shopWaitSeconds) break;
    co_await engine::NextFrame();
  }
  if (!self) co_return;
  // Gives up with the usual Ok, so the overlay does not stay up over a screen without a shop.
  if (!shop) {
    OnMessageParam(UIPopupMsg::Ok, 0, {});
    co_return;
  }
  // The shop can close during the half second below, so it is held as a Ref and tested again
  // before its page is read.
  engine::Ref<UIPopupChallengeShop> shopRef(shop);
  // The shop opened above this overlay, which must come back to the front to show the last text.
  UIPopupBase::PopupToTop(this);
  co_await engine::Seconds(0.5f);
  if (!self) co_return;
  // The first shop item, once the shop has laid its page out: the entry showing the page's first
  // row (recycled slots are not in row order).
  engine::Ref<engine::GameObject> firstItem;
  if (auto* page = shopRef ? shopRef->GetTabControlBase(0) : nullptr; page && !page->rows.empty())
    for (UIChallengeShopItem* entry : page->Entries())
      if (entry->_itemData == page->rows.front()) firstItem = entry->gameObject();
  // 7.
  Show(trans_bg.get(), true);
  co_await ShowText("help_challenge_clear3");
  if (!self) co_return;
  // 8.
  Show(btn_ok.get(), true);
  // With no matching entry the finger stays hidden and the text still waits for OK.
  if (firstItem) PlaceAt(trans_finger.get(), &firstItem->transform());
  co_await WaitOk();
  if (!self) co_return;
  OnMessageParam(UIPopupMsg::Ok, 0, {});
}

CARDSTEAD_REGISTER(engine::Register<UIPopupHelpChallenge>("UIPopupHelpChallenge").Inherits<UIPopupBase>());

}  // namespace cardstead
