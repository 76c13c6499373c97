/*
 * Drives the help tab: it collects the rules documents, stacks them by their real heights and
 * scrolls to the one of a chosen game. The tutorial buttons write their choice into the owning
 * popup and close it with Ok. They are dimmed when the popup already carries a game or the scene
 * has left the lobby. Binding comes first, since the start step and the focus step work on the
 * documents and buttons found there.
 */
#include "lobby/setting/ui_tab_control_help.h"

#include "app/main_scene.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "ui/ui_button_event.h"
#include "ui/widget_extension.h"
#include "lobby/setting/setting_click.h"

namespace cardstead {

using setting_click::PlayClick;

namespace {

using Help = UIPopupSetting::UITabControlHelp;

}  // namespace

void Help::OnInit() {
  engine::Transform& t = transform();
  if (engine::Transform* scroll = t.Find("ui_scroll_help")) {
    ui_scrollview = scroll->gameObject()->GetComponent<engine::UIScrollView>();
    ui_scrollpanel = scroll->gameObject()->GetComponent<engine::UIPanel>();
    // The order found here matters twice: SetTabFocus stacks the documents in it, and
    // SetScrollPositon picks one by its index.
    for (UIHelpDoc* doc : scroll->gameObject()->GetComponentsInChildren<UIHelpDoc>(true)) {
      doc->gameObject()->SetActive(true);
      doc->Init();
      arrHelpDoc.emplace_back(doc);
    }
  }
  engine::Ref<Help> self(this);
  // Returns null for a path that does not exist, so a layout without one of these buttons still
  // works; later code tests the stored buttons.
  auto bind = [&](const char* path, void (Help::*click)()) -> engine::GameObject* {
    engine::Transform* b = t.Find(path);
    if (!b) return nullptr;
    UIButtonEvent::Get(b->gameObject())->onClick = [self, click] {
      if (self) (self.get()->*click)();
    };
    return b->gameObject();
  };
  bind("ui_scroll_help/ui_game/game/klondike", &Help::OnClickBtnKlondike);
  bind("ui_scroll_help/ui_game/game/spider", &Help::OnClickBtnSpider);
  bind("ui_scroll_help/ui_game/game/pyramid", &Help::OnClickBtnPyramid);
  bind("ui_scroll_help/ui_game/game/freecell", &Help::OnClickBtnFreecell);
  btnTutorialKlondike = bind("ui_scroll_help/ui_klondike/btn_tutorial", &Help::OnClickTutorialKlondike);
  btnTutorialSpider = bind("ui_scroll_help/ui_spider/btn_tutorial", &Help::OnClickTutorialSpider);
  btnTutorialPyramid = bind("ui_scroll_help/ui_pyramid/btn_tutorial", &Help::OnClickTutorialPyramid);
  btnTutorialFreecel = bind("ui_scroll_help/ui_freecell/btn_tutorial", &Help::OnClickTutorialFreecell);
}

void Help::Start() {
  const GAME_MODE opener = PopupSetting ? PopupSetting->gameMode : GAME_MODE::NONE;
  MainScene* scene = MainScene::Instance();
  // Without a main scene the popup counts as opened in the lobby.
  const bool inLobby = !scene || scene->MainFlowState() == MainFlow::Lobby;
  if (opener != GAME_MODE::NONE || !inLobby) {
    dimmed_ = true;
    for (engine::GameObject* b : {btnTutorialKlondike.get(), btnTutorialSpider.get(), btnTutorialPyramid.get(), btnTutorialFreecel.get()}) {
      if (!b) continue;
      // The whole subtree is dimmed and loses its colliders, so icon and label fade with the
      // button. OnClickTutorial tests dimmed_ as well.
      for (engine::UIWidget* w : b->GetComponentsInChildren<engine::UIWidget>(true)) {
        w->hasCollider = false;
        w->SetAlpha(kDimmedAlpha);
      }
    }
  }
  if (ui_scrollpanel)
    for (engine::UIWidget* w : ui_scrollpanel->gameObject()->GetComponents<engine::UIWidget>()) w->ResetAndUpdateAnchors();
  if (ui_scrollview) ui_scrollview->ResetPosition();
  SetScrollPositon(opener);
}

void Help::SetTabFocus(bool is_focus) {
  if (!is_focus) return;
  // Refreshed before the stacking below, which reads the heights of the refreshed texts.
  for (const auto& doc : arrHelpDoc)
    if (doc) doc->UIRefresh();
  // Each document below the one before it, so longer texts push the rest down.
  for (size_t i = 1; i < arrHelpDoc.size(); ++i) {
    UIHelpDoc* prev = arrHelpDoc[i - 1].get();
    UIHelpDoc* doc = arrHelpDoc[i].get();
    if (!prev || !doc) continue;
    const engine::Vector3 p = prev->transform().localPosition();
    const engine::Vector3 own = doc->transform().localPosition();
    // Works from the previous document's new place: one at y -100 with height 300 puts the next at
    // -100 - (300 + 50) = -450.
    doc->transform().SetLocalPosition({own.x, p.y - (prev->bounds().height + kDocGap), own.z});
  }
}

void Help::SetScrollPositon(GAME_MODE game_mode) {
  const int i = static_cast<int>(game_mode);
  // A mode outside 0 to 3, such as no game at all, leaves the scroll where it is.
  if (i < 0 || i > 3 || !ui_scrollview) return;
  // The first two documents belong to no game: mode 0 goes to index 2 and mode 3 to index 5, so
  // reaching all four games takes six documents.
  const size_t at = static_cast<size_t>(i) + 2;
  if (at >= arrHelpDoc.size() || !arrHelpDoc[at]) return;
  const engine::UIBounds view = ui_scrollview->viewBounds();
  WidgetExtension::ScrollOnCenterSpring(ui_scrollview.get(), &arrHelpDoc[at]->transform(), view.width() / 2,
                                        view.height() / 2, 8);
}

void Help::OnClickGame(GAME_MODE mode) {
  PlayClick();
  SetScrollPositon(mode);
}

void Help::OnClickTutorial(GAME_MODE mode) {
  if (dimmed_) return;
  PlayClick();
  if (!PopupSetting) return;
  // The choice is written before OnPopupOk, so it is in place when the answer goes out. Touches
  // are switched off first to keep a second tap from answering again.
  PopupSetting->gameMode = mode;
  PopupSetting->tutorialPlay = true;
  PopupSetting->SetIsCanTouch(false);
  PopupSetting->OnPopupOk();
}

void Help::PopupClose() {
  if (!PopupSetting) return;
  PopupSetting->SetIsCanTouch(false);
  PopupSetting->OnPopupOk();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupSetting::UITabControlHelp>("UITabControlHelp"));

}  // namespace cardstead
