/*
 * Shows a help popup with two tabs, whose pages sit side by side in one scroll view; changing tab
 * scrolls to the other page. OnAwake finds the widgets, then adds and initialises a control for
 * each page, and OnStart opens the first tab if the opener has not chosen one. The collect control
 * keeps a countdown running while it is enabled and opens the shops, while the delivery control
 * fills its lines once. Both pages share one row of dots, so a tab change makes the chosen control
 * update them.
 */
#include "farm/delivery/ui_popup_delivery_help.h"

#include <string>

#include "app/app_manager.h"
#include "app/popup/lobby_bars_handler.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/ui/ui_scroll_view.h"
#include "farm/delivery/delivery_help_countdown.h"
#include "foundation/foundation_tables.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/widget_extension.h"

namespace cardstead {

namespace {

void Click() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

// The owner type is a parameter because the popup and a page control both bind buttons this way.
// The Ref keeps a late click from reaching a destroyed owner.
template <class T, class Fn>
void Bind(engine::GameObject* go, T* owner, Fn fn) {
  if (!go) return;
  engine::Ref<T> self(owner);
  UIButtonEvent::Get(go)->AddClickEvent([self, fn] {
    if (self) (self.get()->*fn)();
  });
}

// The page control's transform, found before Init runs (its own lookup needs its object awake).
engine::Transform& Page(UITabControlBase& c) { return c.transform(); }

}  // namespace

void UITabControlCollect::OnInit() {
  _timeLabel = engine::Ref<engine::UILabel>(Child<engine::UILabel>(Page(*this), "ui_scrollview/2/no2/desc"));
  Bind(Node(Page(*this), "ui_scrollview/2/btn_card"), this, &UITabControlCollect::OnClickPurchaseCard);
  Bind(Node(Page(*this), "ui_scrollview/2/btn_package"), this, &UITabControlCollect::OnClickPurchasePackage);
}

// Any earlier routine is stopped first, so that a repeated enable does not leave two loops writing
// the same label.
void UITabControlCollect::OnEnable() {
  if (_timeCheckProc) StopRoutine(_timeCheckProc);
  _timeCheckProc = StartRoutine(CheckTime());
}

// CheckTime never ends by itself, so it has to be stopped along with the page.
void UITabControlCollect::OnDisable() {
  if (_timeCheckProc) StopRoutine(_timeCheckProc);
}

void UITabControlCollect::OnClickPurchaseCard() {
  Click();
  UIPopupBase* shop = UIPopupBase::Push(std::string("ui_popup_cardshop"));
  if (!shop) return;
  shop->onPopupMessage = [](UIPopupBase* closed) {
    // The shop may have lifted the currency bar; it goes back under the lobby's top bar.
    if (ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>()) bars->TopBtnParentChange(nullptr, false);
    UIPopupBase::Pop(closed);
  };
}

void UITabControlCollect::OnClickPurchasePackage() {
  Click();
  // In the lobby its own handler opens the shop; without one the shop is pushed directly as a
  // popup.
  if (ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>()) {
    bars->OpenItemShop();
    return;
  }
  UIPopupBase* shop = UIPopupBase::Push(std::string("ui_popup_shop"));
  // The popup has to be popped by its close handler, so even a shop whose answer does not matter
  // needs one.
  if (shop) shop->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
}

// The routine can start before OnInit has found the label, because the control is enabled when it
// is added and Init is called after that. It therefore waits frame by frame; if the label is never
// found, it goes on waiting and writes nothing.
engine::Routine UITabControlCollect::CheckTime() {
  while (!_timeLabel) co_await engine::NextFrame();
  const std::string format = FoundationTables::GameText().TextOrKey("collect_help_2");
  for (;;) {
    // The text is worked out afresh from the current time at each step, so small delays in the
    // one-second wait do not add up.
    if (_timeLabel) _timeLabel->SetText(delivery_help::MidnightCountdownText(format, AppManager::Now()));
    co_await engine::Seconds(1.0f);
  }
}

// Numbers the lines from 1 while the array counts from 0: grades[1] is the label under "no2" and
// gets 2 in place of "{0}".
void UITabControlDelivery::OnInit() {
  const std::string format = FoundationTables::GameText().TextOrKey("delivery_help_2");
  for (size_t i = 0; i < grades.size(); ++i) {
    grades[i] = engine::Ref<engine::UILabel>(
        Child<engine::UILabel>(Page(*this), "ui_scrollview/2/no" + std::to_string(i + 1) + "/Grade"));
    if (!grades[i]) continue;
    std::string text = format;
    // Replaces each "{0}" in the text. The search restarts from the beginning, which still ends
    // because the inserted digit can never form a new "{0}".
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}"))
      text.replace(at, 3, std::to_string(i + 1));
    grades[i]->SetText(text);
  }
}

void UIPopupDeliveryHelp::OnAwake() {
  engine::Transform& t = transform();
  // The order here and in `pages` must match the TabMenu values, since SetTabMenuChange compares
  // the array index with the enum.
  const char* tabs[2] = {"ui_tabs/btn_collect", "ui_tabs/btn_delivery"};
  for (size_t i = 0; i < 2; ++i) {
    arrTabButton[i] = engine::Ref<engine::UISprite>(Child<engine::UISprite>(t, tabs[i]));
    arrTabText[i] = engine::Ref<engine::UILabel>(Child<engine::UILabel>(t, std::string(tabs[i]) + "/label"));
    arrTabColor[i] = engine::Ref<HueButtonColor>(Child<HueButtonColor>(t, tabs[i]));
  }
  for (size_t i = 0; i < 3; ++i)
    _dots[i] = engine::Ref<engine::UISprite>(Child<engine::UISprite>(t, "ui_anchor/Dots/" + std::to_string(i)));
  Bind(Node(t, tabs[0]), this, &UIPopupDeliveryHelp::OnClickTabCollect);
  Bind(Node(t, tabs[1]), this, &UIPopupDeliveryHelp::OnClickTabDelivery);
  Bind(Node(t, "ui_bg/btn_close"), this, &UIPopupDeliveryHelp::OnClickBtnClose);
  scrollView = engine::Ref<engine::UIScrollView>(Child<engine::UIScrollView>(t, "ui_anchor/ui_scroll"));
  engine::Transform* panel = t.Find("ui_anchor/ui_scroll");
  const char* pages[2] = {"ui_collect", "ui_delivery"};
  for (size_t i = 0; i < 2; ++i) {
    engine::Transform* page = panel ? panel->Find(pages[i]) : nullptr;
    // A missing page leaves its slots empty, and SetTabMenuChange tests them before use.
    if (!page) continue;
    // The cast gives both branches one type; the two control classes are unrelated pointers to the
    // conditional operator otherwise.
    UITabControlBase* control = i == 0 ? static_cast<UITabControlBase*>(page->gameObject()->AddComponent<UITabControlCollect>())
                                       : page->gameObject()->AddComponent<UITabControlDelivery>();
    // Set before Init, so the control already knows its popup while it initialises.
    control->PopupParent = engine::Ref<engine::Component>(this);
    control->Init();
    tabControlList[i] = engine::Ref<UITabControlBase>(control);
    engine::Vector3 p = page->localPosition();
    // Page 0 sits at x 0 and page 1 at x 560, so exactly one fills the view.
    p.x = static_cast<float>(i) * 560.0f;  // the scroll panel's view width
    page->SetLocalPosition(p);
    page->gameObject()->SetActive(true);
    arrTabTransform[i] = page;
  }
  currentTabMenu = TabMenu::None;
  isKeyBackUsed = true;
  popupParam = PopupParameter(UIPopupMsg::Cancel, 0);
}

void UIPopupDeliveryHelp::OnStart() {
  // An opener may call SetTabMenuChange between the push and this point; the None check keeps that
  // choice.
  if (currentTabMenu == TabMenu::None) SetTabMenuChange(TabMenu::Collect, true);
}

// Repaints both tabs and scrolls to the chosen page. `instant` suits the opening, when no movement
// should show; taps on a tab use the spring.
void UIPopupDeliveryHelp::SetTabMenuChange(TabMenu menu, bool instant) {
  currentTabMenu = menu;
  for (size_t i = 0; i < 2; ++i) {
    const bool chosen = static_cast<int>(i) == static_cast<int>(menu);
    if (chosen && tabControlList[i]) tabControlList[i]->CheckDots();
    // The two colours are used crosswise: the chosen tab has light text on a green button, the
    // other green text on a light one.
    if (arrTabText[i]) arrTabText[i]->color = SPRITE_COLOR[chosen ? 0 : 1];
    if (arrTabButton[i]) arrTabButton[i]->color = SPRITE_COLOR[chosen ? 1 : 0];
    if (chosen && scrollView && arrTabTransform[i]) {
      if (instant)
        WidgetExtension::ScrollOnCenter(scrollView.get(), arrTabTransform[i]);
      else
        WidgetExtension::ScrollOnCenterSpring(scrollView.get(), arrTabTransform[i], 20.0f);
    }
    // Comes after the colour assignment, so that the new colour is the one the button takes as its
    // default.
    if (arrTabColor[i] && arrTabButton[i]) arrTabColor[i]->SetCurrentDefaultColor();
  }
}

// The dot at `index` gets the dark colour and the others the pale one; an index outside 0 to 2
// leaves them all pale.
void UIPopupDeliveryHelp::CheckDots(int index) {
  for (size_t i = 0; i < _dots.size(); ++i)
    if (_dots[i]) _dots[i]->color = dotCol[static_cast<int>(i) == index ? 0 : 1];
}

void UIPopupDeliveryHelp::OnClickTabCollect() {
  // A tap on the open tab is dropped, so it neither clicks nor scrolls again.
  if (!IsCanTouch() || currentTabMenu == TabMenu::Collect) return;
  Click();
  SetTabMenuChange(TabMenu::Collect, false);
}

void UIPopupDeliveryHelp::OnClickTabDelivery() {
  if (!IsCanTouch() || currentTabMenu == TabMenu::Delivery) return;
  Click();
  SetTabMenuChange(TabMenu::Delivery, false);
}

void UIPopupDeliveryHelp::OnClickBtnClose() {
  if (!IsCanTouch()) return;
  Click();
  OnMessageParam(UIPopupMsg::Cancel, 0, {});
}

// Takes the same path as the close button, and reports the key as handled even if a touch lock
// kept the popup open.
bool UIPopupDeliveryHelp::OnKeyBack() {
  OnClickBtnClose();
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupDeliveryHelp>("UIPopupDeliveryHelp").Inherits<UIPopupBase>();
                   engine::Register<UITabControlCollect>("UITabControlCollect");
                   engine::Register<UITabControlDelivery>("UITabControlDelivery"));

}  // namespace cardstead
