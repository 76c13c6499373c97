/*
 * Runs the tabbed settings popup: it builds the four tabs side by side in one scroll view, fits
 * them to the screen and moves between them. OnAwake finds the parts and creates the tabs, OnStart
 * fits the heights and picks the first tab, and SetTabMenuChange does the later switches. Tab
 * lists share one index, which is the TabMenu value less one. The popup also opens the help
 * popups, the support mail and the leaderboard, and reports failures through a message popup.
 */
#include "lobby/setting/ui_popup_setting.h"

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/registry.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "app/popup/counter_flight.h"
#include "lobby/setting/ui_tab_control_help.h"
#include "lobby/setting/ui_tab_control_home.h"
#include "lobby/setting/ui_tab_control_setting.h"
#include "lobby/setting/ui_tab_control_statistics.h"
#include "app/main_scene.h"
#include "ui/ui_popup_push.h"
#include "app/device/native_manager.h"
#include "foundation/foundation_tables.h"
#include "foundation/game_settings.h"
#include <algorithm>
#include <cctype>
#include "online/social_manager.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"
#include "ui/widget_extension.h"
#include "lobby/setting/setting_click.h"

namespace cardstead {

using setting_click::PlayClick;

namespace {

// Entry i here, entry i of kTabRoots and the add(i, ...) calls in BindTabs must name the same tab,
// whose TabMenu value is i + 1.
constexpr const char* kTabButtons[UIPopupSetting::kTabCount] = {"ui_tabs/btn_home", "ui_tabs/btn_statistics",
                                                                "ui_tabs/btn_setting", "ui_tabs/btn_help"};
constexpr const char* kTabRoots[UIPopupSetting::kTabCount] = {"ui_home", "ui_statistics", "ui_setting", "ui_help"};
constexpr float kTabSpring = 20.0f;

// Accepts a null root and returns null for a missing child, so lookups can be chained without a
// check in between.
engine::GameObject* Child(engine::Transform* root, std::string_view path) {
  engine::Transform* t = root ? root->Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}

}  // namespace

// Saves the user info on each call, for false as well as true.
void UIPopupSetting::SetIsDataChange(bool value) {
  _isDataChange = value;
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
}

void UIPopupSetting::SetSpriteColor(engine::UIWidget* widget, engine::Color color) {
  if (!widget) return;
  widget->color = color;
  // HueButtonColor keeps a default colour of its own, so it must be given the new one too, or the
  // widget and its button effect would disagree.
  if (auto* hue = widget->gameObject()->GetComponent<HueButtonColor>()) {
    hue->SetDefaultColor(color);
    hue->SetCurrentDefaultColor();
  }
}

void UIPopupSetting::SetSpriteEnable(engine::UIWidget* widget, bool is_enable) {
  SetSpriteColor(widget, SPRITE_COLOR[is_enable ? 0 : 1]);
}

// A game counts as running only when a manager exists, holds a current game and the main flow is
// not in the lobby. Without a main scene the lobby test is skipped. The static gameMode is read
// only after these checks.
GAME_MODE UIPopupSetting::RunningGameMode() {
  CGGameManager* manager = CGGameManager::Existing();
  if (!manager || !manager->currentGame) return GAME_MODE::NONE;
  if (MainScene* scene = MainScene::Instance(); scene && scene->MainFlowState() == MainFlow::Lobby) return GAME_MODE::NONE;
  return CGGameManager::gameMode;
}

// Value 1 is element 0. A value outside the list gives null, as does a tab whose root was not
// found, so callers must check.
UIPopupSetting::UITabControlBase* UIPopupSetting::TabControl(TabMenu menu) const {
  const int i = static_cast<int>(menu) - 1;
  if (i < 0 || i >= static_cast<int>(tabControlList.size())) return nullptr;
  return tabControlList[static_cast<size_t>(i)].get();
}

// The order matters: BindTabs needs ui_scroll, InitFAQButton needs the help tab that BindTabs
// creates, and the placing at the end needs the finished tab list.
void UIPopupSetting::OnAwake() {
  engine::Transform* t = &transform();
  ui_anchor = Child(t, "ui_anchor");
  // Without an anchor object the lookups start from the popup itself.
  engine::Transform* anchor = ui_anchor ? &ui_anchor->transform() : t;
  if (engine::GameObject* go = Child(anchor, "ui_content")) ui_content = go->GetComponent<engine::UIWidget>();
  if (engine::GameObject* go = Child(anchor, "ui_content/ui_scroll")) ui_scroll = go->GetComponent<engine::UIScrollView>();
  StatTutorialObj = Child(t, "tutorial");

  engine::Ref<UIPopupSetting> self(this);
  if (engine::GameObject* go = Child(anchor, "ui_title/btn_leaderboard")) {
    if (auto* sprite = go->GetComponent<engine::UISprite>()) {
      sprite->SetSprite("leaderboard_AOS");
      sprite->MakePixelPerfect();
    }
    UIButtonEvent::Get(go)->onClick = [self] {
      if (self && self->IsCanTouch()) self->OnClickLeaderboard();
    };
  }
  BindTabs();
  InitFAQButton();
  _btn_helpObj = Child(anchor, "ui_tabs/btn_help");

  if (engine::GameObject* go = Child(anchor, "ui_version")) {
    ui_version = go->GetComponent<engine::UILabel>();
    if (ui_version) ui_version->SetText(FillArgs("v{0}", {AppManager::AppBuildVersion()}));
    UIButtonEvent::Get(go)->onClick = [] {};
  }
  if (engine::GameObject* go = Child(anchor, "btn_close"))
    UIButtonEvent::Get(go)->onClick = [self] {
      if (self) self->OnClickClose();
    };
  SetOnClickBackground([self] {
    if (self) self->OnClickClose();
  });

  // The tabs lie one view apart.
  const float viewWidth = [&] {
    // A missing panel or a clip width of 0 falls back to the design width; otherwise the tabs
    // would all lie at x 0.
    engine::UIPanel* panel = ui_scroll ? ui_scroll->panel() : nullptr;
    return panel && panel->baseClipRegion.width > 0 ? panel->baseClipRegion.width
                                                     : static_cast<float>(engine::UIRoot::kDesignWidth);
  }();
  for (size_t i = 0; i < tabControlList.size(); ++i)
    if (UITabControlBase* tab = tabControlList[i].get()) {
      // Only x is changed. With a view 720 wide the tabs stand at 0, 720, 1440 and 2160.
      engine::Vector3 p = tab->transform().localPosition();
      p.x = viewWidth * static_cast<float>(i);
      tab->transform().SetLocalPosition(p);
    }
}

// Fills the button, label, icon and tab lists in parallel. A missing part is stored as null and
// not skipped, so index i means the same tab in all four lists.
void UIPopupSetting::BindTabs() {
  engine::Transform* anchor = ui_anchor ? &ui_anchor->transform() : &transform();
  engine::Ref<UIPopupSetting> self(this);
  for (int i = 0; i < kTabCount; ++i) {
    engine::GameObject* button = Child(anchor, kTabButtons[i]);
    tabButtonList.emplace_back(button ? button->GetComponent<engine::UISprite>() : nullptr);
    engine::UILabel* label = button ? button->GetComponentInChildren<engine::UILabel>(true) : nullptr;
    tabTextList.emplace_back(label);
    engine::GameObject* icon = button ? Child(&button->transform(), "icon") : nullptr;
    tabIconList.emplace_back(icon ? icon->GetComponent<engine::UISprite>() : nullptr);
    if (button)
      UIButtonEvent::Get(button)->onClick = [self, i] {
        if (!self || !self->IsCanTouch()) return;
        PlayClick();
        self->SetTabMenuChange(static_cast<TabMenu>(i + 1), false);
      };
  }
  engine::Transform* scroll = ui_scroll ? &ui_scroll->transform() : nullptr;
  // The tag pointer is null and never read; it only carries the tab type T. A component already on
  // the root is reused, so one set up in the template keeps its values.
  auto add = [&](int i, auto* tag) -> UITabControlBase* {
    using T = std::remove_pointer_t<decltype(tag)>;
    engine::GameObject* root = Child(scroll, kTabRoots[i]);
    if (!root) return nullptr;
    T* tab = root->GetComponent<T>();
    if (!tab) tab = root->AddComponent<T>();
    return tab;
  };
  UITabControlBase* tabs[kTabCount] = {add(0, static_cast<UITabControlHome*>(nullptr)),
                                       add(1, static_cast<UITabControlStatistics*>(nullptr)),
                                       add(2, static_cast<UITabControlSetting*>(nullptr)),
                                       add(3, static_cast<UITabControlHelp*>(nullptr))};
  for (UITabControlBase* tab : tabs) {
    tabControlList.emplace_back(tab);
    // The tab joins the list before its Init, so TabControl can already find it and the tabs
    // before it, but not those after it.
    if (tab) tab->Init(this);
  }
}

// Fits the popup between the screen margins and passes the change in content height on to the
// tabs. If the content grows from 1000 to 1200, inner scroll views become 200 taller and child
// positions are scaled by 1.2.
void UIPopupSetting::FitScreen() {
  AppManager* app = AppManager::Instance();
  auto* anchorWidget = ui_anchor ? ui_anchor->GetComponent<engine::UIWidget>() : nullptr;
  // Must be read before the anchors move, as both the ratio and the difference start from it.
  const float before = ui_content ? static_cast<float>(ui_content->height()) : 0.0f;
  // Measured at full size: the open animation starts from a smaller scale.
  const engine::Vector3 scale0 = transform().localScale();
  transform().SetLocalScale({1, 1, 1});
  if (anchorWidget && app) {
    // The top offset is negative because it points down from the edge: a margin of 40 gives -40 at
    // the top, while the same margin at the bottom gives +40.
    anchorWidget->topAnchor.absolute = -static_cast<float>(app->screenMarginTop());
    anchorWidget->bottomAnchor.absolute = static_cast<float>(app->screenMarginBottom());
    anchorWidget->ResetAndUpdateAnchors();
    // The frame, title, tabs and version hang on the anchor's edges.
    for (int i = 0; i < ui_anchor->transform().childCount(); ++i)
      if (auto* w = ui_anchor->transform().GetChild(i)->gameObject()->GetComponent<engine::UIWidget>();
          w && w != ui_content.get() && w->isAnchored())
        w->ResetAndUpdateAnchors();
  }
  // Updated after the anchor and its other children, so the content is measured against their
  // final places.
  if (ui_content) ui_content->ResetAndUpdateAnchors();
  // Restored before the early return below, so a popup without content does not stay at full size.
  transform().SetLocalScale(scale0);
  if (!ui_content) return;
  const float after = static_cast<float>(ui_content->height());
  // A zero height on either side gives 1, which avoids a division by zero and keeps the children
  // from collapsing onto y 0.
  const float scale = before > 0 && after > 0 ? after / before : 1.0f;
  // The tab views clip to the content's new height.
  if (engine::UIPanel* panel = ui_scroll ? ui_scroll->panel() : nullptr) panel->baseClipRegion.height = after;
  for (const auto& tab : tabControlList)
    if (tab) {
      // Inactive tabs are included, since they may be shown later without another fit. Only
      // clipping panels that carry a scroll view are resized.
      for (engine::UIPanel* inner : tab->gameObject()->GetComponentsInChildren<engine::UIPanel>(true))
        if (auto* view = inner->gameObject()->GetComponent<engine::UIScrollView>(); view && inner->clips()) {
          // Clamped at 0: a region of 150 that should lose 200 becomes 0, not -50.
          inner->baseClipRegion.height = std::max(0.0f, inner->baseClipRegion.height + (after - before));
          view->ResetPosition();
        }
      // Must be set before Reposition, which reads it.
      tab->position_scale = scale;
      tab->Reposition();
    }
}

// The first tab is chosen in order: one set before the start, then a popup parameter from 1 to 4,
// then Home. A parameter of 3 opens the setting tab; 0 or 5 is ignored.
void UIPopupSetting::OnStart() {
  // The pause opener names its tab through the popup's parameter.
  if (currentTabMenu == TabMenu::None && popupParam.param >= 1 && popupParam.param <= kTabCount)
    currentTabMenu = static_cast<TabMenu>(popupParam.param);
  // A mode set before the start is kept; only NONE is replaced by the running game's.
  if (gameMode == GAME_MODE::NONE) gameMode = RunningGameMode();
  // The heights are settled before the first tab is centred, and that tab appears without a slide.
  FitScreen();
  if (currentTabMenu == TabMenu::None) currentTabMenu = TabMenu::Home;
  SetTabMenuChange(currentTabMenu, true);
}

void UIPopupSetting::OnOpenComplete() { _isOpenComplete = true; }

// Selects a tab, recolours the tab bar and scrolls to the tab's view, at once or with a spring.
// While the statistics tutorial plays, requests are ignored and the current tab stays.
void UIPopupSetting::SetTabMenuChange(TabMenu menu, bool instant) {
  if (_statsTutorialPlay) return;
  currentTabMenu = menu;
  if (menu == TabMenu::Statistics)
    if (AppManager* app = AppManager::Instance(); app && !app->Usertutorial()._statistics) _statsTutorialPlay = true;
  for (int i = 0; i < kTabCount; ++i) {
    const bool selected = i + 1 == static_cast<int>(menu);
    const size_t at = static_cast<size_t>(i);
    if (at < tabTextList.size() && tabTextList[at]) tabTextList[at]->color = SPRITE_COLOR[selected ? 2 : 3];
    // The icon is drawn white; on an unselected tab's cream it takes its label's green to stay seen.
    if (at < tabIconList.size() && tabIconList[at]) tabIconList[at]->color = SPRITE_COLOR[selected ? 2 : 3];
    // The button takes the opposite slot to its label: 3 under 2 when selected, 2 under 3
    // otherwise, so the text stands out either way. SetSpriteColor is used because the button may
    // carry a HueButtonColor.
    if (at < tabButtonList.size()) SetSpriteColor(tabButtonList[at].get(), SPRITE_COLOR[selected ? 3 : 2]);
    UITabControlBase* tab = at < tabControlList.size() ? tabControlList[at].get() : nullptr;
    if (!tab) continue;
    if (selected) {
      // Activated before it gets focus and is scrolled to. The other tabs only lose focus here and
      // are not deactivated by this loop.
      tab->gameObject()->SetActive(true);
      tab->SetTabFocus(true);
      if (ui_scroll) {
        if (instant) WidgetExtension::ScrollOnCenter(ui_scroll.get(), &tab->transform());
        else WidgetExtension::ScrollOnCenterSpring(ui_scroll.get(), &tab->transform(), kTabSpring);
      }
    } else {
      tab->SetTabFocus(false);
    }
  }
}

// Percent-encodes byte by byte, leaving only letters, digits and - _ . ~ as they are. A space
// becomes %20, and a UTF-8 letter of two bytes becomes two escapes.
std::string UIPopupSetting::EscapeURL(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Three characters per byte is the worst case, so the string does not grow again while it is
  // filled.
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    // A plain char may be negative, which isalnum does not accept and which would make the shift
    // below index outside kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += ch;
    } else {
      out += '%';
      // The high four bits come first: '&' is 0x26 and gives %26.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Builds a mailto link whose body already holds the device, version and account details. A missing
// text, manager or id leaves its place blank, so the mail can still be opened.
std::string UIPopupSetting::SupportMailUrl() {
  auto text = [](const char* key) { return FoundationTables::GameText().GetGameText(key).value_or(""); };
  AppManager* app = AppManager::Instance();
  const NativeManager* native = NativeManager::Instance();
  SocialManager* social = SocialManager::Instance();
  const std::string subject = "Bug Report / " + text("cs_email");
  const std::string body = text("help_devmail") + "\n________\n\n\n\n________\n\nDevice Model : " +
                           (native ? native->GetDeviceModel() : "") + "\n\nDevice OS : " +
                           (native ? native->GetOSVersion() : "") + "\n\nGame Version : " +
                           AppManager::AppBuildVersion() + "\n\nGame ID : " +
                           (app ? app->UserSystem().syncID.value_or("") : "") + "\n\nSocial ID : " +
                           (social ? social->UserID() : "") + "\n\n________";
  // The address keeps its '@' readable; anything else that could start a new field is escaped.
  std::string address;
  for (const char c : GameSettings::Current().SupportEmail) address += c == '@' ? std::string("@") : EscapeURL({c});
  // Subject and body are escaped as a whole, so a line break becomes %0A and a '&' in a text
  // cannot end the body early.
  return "mailto:" + address + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
}

void UIPopupSetting::OnClickBtnMail() { OpenSupportMail(); }

// When the link cannot be opened, the message is given the support address, so the player can
// still write by other means.
void UIPopupSetting::OpenSupportMail() {
  if (AppManager::OpenURL(SupportMailUrl())) return;
  UITabControlHome::ShowPopupMessage(
      UIPopupPrefab::Ok,
      FillArgs(FoundationTables::GameText().TextOrKey("mail_open_fail"), {GameSettings::Current().SupportEmail}));
}

// Gives the children of the help tab's button group a handler that passes on the object's name. A
// new button therefore needs only a name that OpenFAQPopup knows, not a binding of its own.
void UIPopupSetting::InitFAQButton() {
  UITabControlBase* help = TabControl(TabMenu::Help);
  engine::Transform* buttons = help ? help->transform().Find("ui_scroll_help/ui_faq/Buttons") : nullptr;
  if (!buttons) return;
  engine::Ref<UIPopupSetting> self(this);
  for (int i = 0; i < buttons->childCount(); ++i) {
    engine::GameObject* button = buttons->GetChild(i)->gameObject();
    // The name is copied when the button is bound, so renaming the object later has no effect.
    UIButtonEvent::Get(button)->onClick = [self, name = button->name()] {
      if (!self) return;
      PlayClick();
      self->OpenFAQPopup(name);
    };
  }
}

// The match is exact and case-sensitive. An unknown name gives an empty string, which OpenFAQPopup
// takes as nothing to open.
std::string UIPopupSetting::GetFAQPopupName(const std::string& name) {
  static const std::pair<const char*, const char*> kFaq[] = {
      {"gamegrade", "ui_popup_tier"},           {"seasonevent", "ui_popup_seasonevent_help"},
      {"collectcard", "ui_popup_cardhelp"},     {"treasurebox", "ui_popup_treasurebox_help"},
      {"farming", "ui_popup_farming_tutorial"}, {"luckybonus", "ui_popup_luckybonus_help"},
      {"starcoin", "ui_popup_starcoin"},        {"bobsgift", "ui_popup_randombox_help"},
      {"delivery", "ui_popup_deliveryhelp"}};
  for (const auto& [button, popup] : kFaq)
    if (name == button) return popup;
  return "";
}

void UIPopupSetting::OpenFAQPopup(const std::string& name) {
  // Handled before the table lookup, because this button writes a mail and has no popup.
  if (name == "mail") {
    OnClickBtnMail();
    return;
  }
  const std::string popup = GetFAQPopupName(name);
  if (popup.empty()) return;
  // Help popups of features still to come open their bare stand-in until their template ships.
  UIPopupBase* help = PushAppPopup<UIPopupBase>(popup);
  if (!help) return;
  help->SetButtonType(UIPopupPrefab::Ok);
  // The handler pops the popup it is handed, so it needs no reference to this one.
  help->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
}

void UIPopupSetting::OnClickLeaderboard() {
  PlayClick();
  OpenLeaderboard();
}

// Separate from the click handler, so the board can be opened without the click sound.
void UIPopupSetting::OpenLeaderboard() {
  auto say = [](const char* key) {
    UITabControlHome::ShowPopupMessage(UIPopupPrefab::Ok, FoundationTables::GameText().TextOrKey(key));
  };
  // Without a social manager there is nobody to report a result, so the message is shown here
  // directly.
  SocialManager* social = SocialManager::Instance();
  if (!social) {
    say("leaderboard_unavailable");
    return;
  }
  // A board that cannot show, or a sign-in that fails, is said rather than left silent.
  social->ShowLeaderBoard([say](SocialManager::ShowResult result) {
    // A result other than these two shows no message.
    if (result == SocialManager::ShowResult::SignInFailed) say("login_fail");
    else if (result == SocialManager::ShowResult::Unavailable) say("leaderboard_unavailable");
  });
}

// The close button and the background both end here. Touch is switched off before the cancel, so a
// second tap while the popup closes fails the check above and cannot cancel twice.
void UIPopupSetting::OnClickClose() {
  if (!IsCanTouch()) return;
  PlayClick();
  SetIsCanTouch(false);
  OnPopupCancel();
}

bool UIPopupSetting::OnKeyBack() {
  // Also covers a popup that is already closing, since OnClickClose has switched touch off.
  if (!IsCanTouch() || !isKeyBackUsed) return false;
  return UIPopupBase::OnKeyBack();
}

void UIPopupSetting::OnClickBackgroundPopup() { OnClickClose(); }

// --- the tab base ---

void UIPopupSetting::UITabControlBase::Init(UIPopupSetting* popup_parent) {
  // The parent is stored on every call, even after the first; the rest of the set-up runs once.
  PopupSetting = popup_parent;
  if (isInit_) return;
  isInit_ = true;
  appManager = AppManager::Instance();
  OnInit();
}

// Multiplies the current y of the direct children, so calls add up: -100 scaled by 1.2 becomes
// -120, and a second call makes it -144. Call it once per change of height.
void UIPopupSetting::UITabControlBase::ScaleChildrenY(engine::Transform& parent, float scale, bool activeOnly) {
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::Transform* c = parent.GetChild(i);
    // activeSelf is the child's own flag, so the filter also works while the tab itself is
    // inactive.
    if (!c || (activeOnly && !c->gameObject()->activeSelf())) continue;
    engine::Vector3 p = c->localPosition();
    p.y *= scale;
    c->SetLocalPosition(p);
  }
}

// Moves inactive children too, so they are in the right place when shown later.
void UIPopupSetting::UITabControlBase::Reposition() { ScaleChildrenY(transform(), position_scale, false); }

CARDSTEAD_REGISTER(engine::Register<UIPopupSetting>("UIPopupSetting").Inherits<UIPopupBase>());

}  // namespace cardstead
