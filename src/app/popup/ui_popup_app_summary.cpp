/*
 * Runs two popups: a summary whose buttons lead to the shops, challenges and pets, and a paged
 * tour that ends in a gift of stars. Both reach the lobby through ILobbyBarsHandler and share one
 * star flight: the top bar moves onto the popup, icons fly, the last landing sets a flag the
 * routine waits for, then the counter is refreshed and the bar goes back. The summary's shop
 * choice travels as a Custom answer that OnCloseComplete acts on. Finishing the tour records
 * SUMMARY_VERSION, after which IsAppSummaryShow answers no.
 */
#include "app/popup/ui_popup_app_summary.h"

#include <algorithm>
#include <memory>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "engine/core/easing.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "app/hub/hub_event_handlers.h"
#include "app/popup/lobby_bars_handler.h"
#include "ui/ui_button_event.h"
#include "ui/child_find.h"

namespace cardstead {
namespace {

// Differs from BindButton in that the click must also pass IsCanTouch, tested at click time, and
// that the button is found by its path below the popup. A template without that node simply goes
// without the button.
template <class Popup>
void Bind(Popup* popup, std::string_view path, void (Popup::*handler)()) {
  engine::GameObject* go = Node(popup->transform(), path);
  if (!go) return;
  engine::Ref<Popup> self(popup);
  UIButtonEvent::Get(go)->onClick = [self, handler] {
    if (self && self->IsCanTouch()) (self.get()->*handler)();
  };
}

// One flying icon per five stars, at most ten, into the star counter; `onLanded` after the last.
void FlyStars(engine::Transform* parent, engine::Vector3 from, int stars, std::function<void()> onLanded) {
  // 3 stars give 0, raised to one icon; 27 give 5; 200 give 40, cut to ten. The minimum of one
  // matters because onLanded hangs on a landing.
  const int icons = std::clamp(stars / 5, 1, 10);
  // The count is shared by all the callbacks and complete before the first flight starts, so it
  // holds in any landing order, and also when FlyToCounter calls back at once for want of a flyer.
  auto left = std::make_shared<int>(icons);
  for (int i = 0; i < icons; ++i)
    FlyToCounter(parent, ITEM_TYPE::STAR, "icon_star", from, Dimension(60, 60), [left, onLanded] {
      if (--*left == 0 && onLanded) onLanded();
    });
}

}  // namespace

// Due while the stored version is older than the current one, so raising SUMMARY_VERSION makes it
// due again, but only during the festival season.
bool UIPopupAppSummary::IsAppSummaryShow() {
  AppManager* app = AppManager::Instance();
  return app && app->UserSystem().appSummary < SUMMARY_VERSION &&
         app->CurrentSeasonEvent() == SEASON_EVENT_TYPE::FESTIVAL;
}

void UIPopupAppSummary::OnAwake() {
  Bind(this, "ui_anchor/btn_close", &UIPopupAppSummary::OnClickClose);
  engine::Ref<UIPopupAppSummary> self(this);
  // The numbers must agree with OnCloseComplete. These buttons get their own lambda because Bind
  // takes only handlers without arguments.
  const struct { const char* path; int32_t param; } shops[] = {
      {"ui_anchor/content0/btn_package", 1}, {"ui_anchor/content0/btn_item", 2}, {"ui_anchor/content0/btn_card", 3}};
  for (const auto& shop : shops)
    if (engine::GameObject* go = Node(transform(), shop.path))
      UIButtonEvent::Get(go)->onClick = [self, param = shop.param] {
        if (self && self->IsCanTouch()) self->OnClickShop(param);
      };
  Bind(this, "ui_anchor/content1/btn_challenge", &UIPopupAppSummary::OnClickChallenge);
  Bind(this, "ui_anchor/content1/btn_pet", &UIPopupAppSummary::OnClickGo);
  Bind(this, "ui_anchor/content1/btn_go", &UIPopupAppSummary::OnClickCollection);
}

void UIPopupAppSummary::OnClickClose() {
  PlaySoundBtnClick();
  OnPopupCancel();
}

void UIPopupAppSummary::OnClickShop(int32_t param) {
  PlaySoundBtnClick();
  // Only the answer is given here. The shop opens from OnCloseComplete, so it does not come up
  // while this popup is still closing.
  OnMessageParam(UIPopupMsg::Custom, param, {});
}

void UIPopupAppSummary::OnCloseComplete() {
  UIPopupBase::OnCloseComplete();
  // Answers other than Custom stop here, so closing by btn_close leads to no shop.
  if (popupParam.msg != UIPopupMsg::Custom) return;
  ILobbyBarsHandler* ui = FirstHandler<ILobbyBarsHandler>();
  if (!ui) return;
  if (popupParam.param == 1 || popupParam.param == 2) ui->OpenItemShop();
  else if (popupParam.param == 3) ui->OpenCardShop();
}

void UIPopupAppSummary::OnClickChallenge() {
  PlaySoundBtnClick();
  // Ending with a cancel instead of a Custom answer keeps OnCloseComplete from opening a shop on
  // top of the challenge screen.
  OnPopupCancel();
  if (ILobbyBarsHandler* ui = FirstHandler<ILobbyBarsHandler>()) ui->ShowChallenge();
}

void UIPopupAppSummary::OnClickGo() {
  PlaySoundBtnClick();
  OnPopupCancel();
  if (ILobbyBarsHandler* ui = FirstHandler<ILobbyBarsHandler>()) ui->OpenChallengeShopPetTab();
}

void UIPopupAppSummary::OnClickCollection() {
  // The flag is not cleared again: a second click would start a second flight and a second answer.
  if (collecting_) return;
  collecting_ = true;
  StartRoutine(CollectionProc());
}

engine::Routine UIPopupAppSummary::CollectionProc() {
  engine::Transform* frame = popupRoot ? &popupRoot->transform() : &transform();
  ILobbyBarsHandler* ui = FirstHandler<ILobbyBarsHandler>();
  // The bar moves before the stars start, because each flight reads its counter's position at
  // launch.
  if (ui) ui->TopBtnParentChange(frame, false);
  engine::GameObject* icon = Node(transform(), "ui_anchor/content1/btn_go/icon");
  const engine::Vector3 from = icon ? icon->transform().position() : transform().position();
  auto landed = std::make_shared<bool>(false);
  // Only the display counts up: the stars were granted elsewhere.
  FlyStars(&transform(), from, kCollectionStars, [landed] { *landed = true; });
  // The frame keeps `landed` alive; the wait looks through a plain pointer.
  const bool* hasLanded = landed.get();
  co_await engine::Until([hasLanded] { return *hasLanded; });
  // The wallet's total is shown as it stands; nothing is added for the icons that flew.
  if (AppManager* app = AppManager::Instance()) ShowCounter(ITEM_TYPE::STAR, app->UserItem().star);
  co_await engine::Seconds(1);
  if (ui) ui->TopBtnParentChange(nullptr, false);
  // 3 is the card shop's number in OnCloseComplete, so the collection ends where btn_card leads.
  popupParam.param = 3;
  OnMessageParam(UIPopupMsg::Custom, 3, {});
}

engine::Routine UIPopupAppSummary::FadeUpPanel(engine::GameObject* panelObject) {
  engine::Ref<engine::GameObject> panel(panelObject);
  for (int i = 0; i < 5; ++i) co_await engine::EndOfFrame();
  if (!panel) co_return;
  engine::Transform& t = panel->transform();
  auto* uiPanel = panel->GetComponent<engine::UIPanel>();
  // Read after the five frames, so the slide starts from wherever the panel stands by then.
  const float startY = t.localPosition().y;
  for (float elapsed = 0; elapsed < 0.5f; elapsed += engine::Time::deltaTime()) {
    // With startY at -100, half the time (0.25 s) gives a share of 1 - 0.5^4 = 0.9375, so the
    // panel stands at -6.25 with alpha 0.9375.
    const float share = engine::Evaluate(engine::Ease::OutQuart, elapsed / 0.5f);
    t.SetLocalPosition({t.localPosition().x, startY * (1 - share), t.localPosition().z});
    if (uiPanel) uiPanel->alpha = share;
    co_await engine::NextFrame();
    // The panel may be destroyed during the wait, and t refers into it, so this test must come
    // before the next step touches either.
    if (!panel) co_return;
  }
  // The loop ends once elapsed reaches 0.5 without drawing a share of 1, so the exact end state is
  // set here.
  t.SetLocalPosition({t.localPosition().x, 0, t.localPosition().z});
  if (uiPanel) uiPanel->alpha = 1;
}

// --- the tour ---

void UIPopupAppSummaryMission::OnAwake() {
  // Leaving by the back key would bypass OnClickDirect, which gives the lobby its touch back and
  // starts the reward.
  isKeyBackUsed = false;
  engine::Transform& t = transform();
  scroll = Node(t, "ui_anchor/scrollview/scroll");
  if (engine::GameObject* view = Node(t, "ui_anchor/scrollview"))
    if (auto* panel = view->GetComponent<engine::UIPanel>()) pageWidth = panel->baseClipRegion.width;
  const char* pages[kPages] = {"mission", "farm", "end"};
  for (int i = 0; i < kPages; ++i) {
    contentList[static_cast<size_t>(i)] = Node(t, std::string("ui_anchor/scrollview/scroll/") + pages[i]);
    if (engine::GameObject* page = contentList[static_cast<size_t>(i)].get()) {
      // Pages stand side by side: at a width of 720 they lie at 0, 720 and 1440, and OnClickNext
      // slides the scroll to -720 and then -1440.
      page->transform().SetLocalPosition({pageWidth * static_cast<float>(i), 0, 0});
      page->SetActive(true);
    }
    if (engine::GameObject* dot = Node(t, "ui_anchor/progress/prog" + std::to_string(i)))
      dots[static_cast<size_t>(i)] = dot->GetComponent<engine::UISprite>();
  }
  finger = Node(t, "ui_anchor/finger_0");
  btn_next = Node(t, "ui_anchor/btn_next");
  btn_direct = Node(t, "ui_anchor/btn_direct");
  // Hidden until OnOpenComplete, when PointAtPage places it on a menu button.
  if (finger) finger->SetActive(false);
  if (btn_next) btn_next->SetActive(true);
  if (btn_direct) btn_direct->SetActive(false);
  Recolour();
  Bind(this, "ui_anchor/btn_next", &UIPopupAppSummaryMission::OnClickNext);
  Bind(this, "ui_anchor/btn_direct", &UIPopupAppSummaryMission::OnClickDirect);
  // The lobby stays untouchable until OnClickDirect turns it on again.
  if (ILobbyBarsHandler* ui = FirstHandler<ILobbyBarsHandler>()) ui->SetLobbyTouch(false);
}

void UIPopupAppSummaryMission::Recolour() {
  const engine::Color current{35 / 255.0f, 84 / 255.0f, 140 / 255.0f, 1};
  const engine::Color other{91 / 255.0f, 155 / 255.0f, 195 / 255.0f, 1};
  for (int i = 0; i < kPages; ++i)
    if (auto& dot = dots[static_cast<size_t>(i)]) dot->color = i == curPage ? current : other;
}

void UIPopupAppSummaryMission::OnOpenComplete() {
  UIPopupBase::OnOpenComplete();
  PointAtPage();
}

void UIPopupAppSummaryMission::PointAtPage() {
  if (finger) finger->SetActive(curPage < 2);
  ILobbyBarsHandler* ui = FirstHandler<ILobbyBarsHandler>();
  if (!ui) return;
  // The button borrowed for the previous page goes home before the next is taken. On the last page
  // this is all that happens, as there is no target.
  ui->ReturnMenuButtons();
  engine::GameObject* target = curPage < 2 ? ui->SummaryMenuButton(curPage) : nullptr;
  if (target && finger) {
    // The button keeps its world position while it hangs under the popup, so it appears in its
    // usual place.
    target->transform().SetParent(&transform(), true);
    const engine::Vector3 at = target->transform().position();
    finger->transform().SetPosition(at);
    // The finger is first put on the button in world space, then shifted by 30 and 20 in its own
    // parent's units.
    finger->transform().SetLocalPosition(finger->transform().localPosition() + engine::Vector3{30, 20, 0});
  }
}

void UIPopupAppSummaryMission::OnClickNext() {
  if (curPage >= kPages - 1) return;
  PlaySoundBtnClick();
  // Blocks further clicks until the slide's end, or until the branch without a scroll restores it
  // at once.
  isCanTouch = false;
  engine::Ref<UIPopupAppSummaryMission> self(this);
  if (scroll)
    engine::Tweens::DOLocalMoveX(scroll->transform(), -pageWidth * static_cast<float>(curPage + 1), 0.3f)
        .SetEase(engine::Ease::OutQuart)
        .OnComplete([self] {
          if (self) self->isCanTouch = true;
        });
  else
    isCanTouch = true;
  // Raised after the slide's target was computed from the old page; PointAtPage, the button
  // switches and Recolour all read the new one.
  ++curPage;
  PointAtPage();
  if (btn_next) btn_next->SetActive(curPage != 2);
  if (btn_direct) btn_direct->SetActive(curPage == 2);
  Recolour();
}

void UIPopupAppSummaryMission::OnClickDirect() {
  // Lets the reward routine start only once, so repeated clicks cannot grant the stars again.
  if (rewarded) return;
  rewarded = true;
  if (ILobbyBarsHandler* ui = FirstHandler<ILobbyBarsHandler>()) ui->SetLobbyTouch(true);
  PlaySoundBtnClick();
  StartRoutine(CloseProc());
}

engine::Routine UIPopupAppSummaryMission::CloseProc() {
  isCanTouch = false;
  AppManager* app = AppManager::Instance();
  // Taken before the grant, so that the difference afterwards is what really arrived: from 40 to
  // 60 stars, 20 fly as four icons.
  const int shownBefore = app ? app->UserItem().star : 0;
  if (app) app->AddItem(ITEM_TYPE::STAR, kRewardStars, false);
  ILobbyBarsHandler* ui = FirstHandler<ILobbyBarsHandler>();
  engine::Transform* frame = popupRoot ? &popupRoot->transform() : &transform();
  if (ui) ui->TopBtnParentChange(frame, false);
  engine::GameObject* icon = Node(transform(), "ui_anchor/btn_direct/Sprite");
  const engine::Vector3 from = icon ? icon->transform().position() : transform().position();
  auto landed = std::make_shared<bool>(false);
  FlyStars(&transform(), from, app ? app->UserItem().star - shownBefore : kRewardStars, [landed] { *landed = true; });
  // Saved before the wait, so leaving the game during the flight does not make the summary due
  // again. A version already current costs no save.
  if (app && app->UserSystem().appSummary < UIPopupAppSummary::SUMMARY_VERSION) {
    app->UserSystem().appSummary = UIPopupAppSummary::SUMMARY_VERSION;
    app->UserSystemSave();
  }
  const bool* hasLanded = landed.get();
  co_await engine::Until([hasLanded] { return *hasLanded; });
  if (app) ShowCounter(ITEM_TYPE::STAR, app->UserItem().star);
  // Given back before the popup closes, since until then the bar hangs under the popup's own
  // frame.
  if (ui) ui->TopBtnParentChange(nullptr, false);
  co_await engine::Seconds(0.2f);
  // The cancel waits for a running popup tween to finish, so that closing does not cut into it.
  co_await engine::Until([this] { return !isPopupTween; });
  OnPopupCancel();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupAppSummary>("UIPopupAppSummary").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupAppSummaryMission>("UIPopupAppSummaryMission").Inherits<UIPopupBase>());

}  // namespace cardstead
