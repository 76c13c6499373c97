// The card screen's panels, its native banner frame and the win condition a special stage hands
// to its deal.
#include "app/app_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_hud.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"

namespace cardstead {

namespace {

// The path is relative to the given transform. A missing node answers null, so a banner laid out
// without one of its parts leaves just that reference empty.
engine::UIWidget* WidgetAt(engine::Transform& from, const char* path) {
  engine::Transform* t = from.Find(path);
  return t ? t->gameObject()->GetComponent<engine::UIWidget>() : nullptr;
}

}  // namespace

// Must run while both panels still have their laid-out sorting orders. After SetPanelOrder(false)
// it would read 0 and remember that as the order to restore.
void CGGameManager::FindPanelsAndBanner() {
  if (engine::UIPanel* panel = _gamePanel.get()) gamePanelOrder_ = panel->sortingOrder;
  if (engine::UIPanel* panel = _gameUIPanel.get()) gameUIPanelOrder_ = panel->sortingOrder;
  panelOrderOn = true;  // as laid out
  engine::Transform* banner = transform().Find("NativeBanner");
  if (!banner) return;
  _bannerObj = banner->gameObject();
  _bg = WidgetAt(*banner, "Bg");
  _icon = WidgetAt(*banner, "Icon");
  _title = WidgetAt(*banner, "Title");
  _bodyAnchor = WidgetAt(*banner, "BodyAnchor");
  _body = WidgetAt(*banner, "BodyAnchor/Body");
  _adBtn = WidgetAt(*banner, "AdBtn");
  _installLabel = WidgetAt(*banner, "AdBtn/InstallLabel");
  _ad = WidgetAt(*banner, "Ad");
}

void CGGameManager::Start() { StartRoutine(NativeAnchorProc()); }

void CGGameManager::SetPanelOrder(bool on) {
  panelOrderOn = on;
  if (engine::UIPanel* panel = _gamePanel.get()) panel->sortingOrder = on ? gamePanelOrder_ : 0;
  if (engine::UIPanel* panel = _gameUIPanel.get()) panel->sortingOrder = on ? gameUIPanelOrder_ : 0;
}

void CGGameManager::SetNativeBannerAnchor() { StartRoutine(NativeAnchorProc()); }

// Waits for the end of the frame before it reads or moves an anchor. Without a banner object, an
// app, its isIphoneX flag or a UI root above the banner, the layout stays as it is.
engine::Routine CGGameManager::NativeAnchorProc() {
  co_await engine::EndOfFrame();
  AppManager* app = AppManager::Instance();
  if (!_bannerObj || !app || !app->isIphoneX) co_return;
  engine::UIRoot* root = engine::UIRoot::Find(_bannerObj.get());
  if (!root) co_return;
  if (bannerEdges_.empty()) {
    // Body and InstallLabel are left out because they sit below BodyAnchor and AdBtn, which are in
    // the list.
    for (engine::UIWidget* w : {_bg.get(), _icon.get(), _title.get(), _adBtn.get(), _ad.get(), _bodyAnchor.get()})
      if (w) bannerEdges_.push_back({engine::Ref<engine::UIWidget>(w), w->topAnchor.absolute, w->bottomAnchor.absolute});
  }
  for (BannerEdges& edge : bannerEdges_) {
    engine::UIWidget* w = edge.widget.get();
    if (!w) continue;
    // Both edges are tied to the same height of the root and lowered by the same amount, so the
    // widget keeps its height: laid-out offsets of -10 and -110 become -80 and -180. Starting from
    // the stored offsets gives the same result on every run.
    for (auto [anchor, base] : {std::pair{&w->topAnchor, edge.top}, std::pair{&w->bottomAnchor, edge.bottom}}) {
      anchor->target = root->gameObject();
      anchor->targetPath.clear();
      anchor->relative = 1;
      anchor->absolute = base - kNotchBannerDrop;
    }
    w->ResetAndUpdateAnchors();
  }
}

// The reference is taken by value so that the routine holds its own across the wait. It is tested
// again afterwards because the object may be destroyed during that frame.
engine::Routine CGGameManager::ObjectSwitchWait(engine::Ref<engine::GameObject> object) {
  if (!object) co_return;
  object->SetActive(false);
  co_await engine::NextFrame();
  if (object) object->SetActive(true);
}

// Besides its answer, this sets challengeGroup for a challenge deal, emptying it when the stage is
// not found in the current round. Returning at the first test leaves the group as it was.
std::optional<CGGameWinInfo> CGGameManager::ChallengeWinInfo(GAME_TYPE type) {
  if (type != GAME_TYPE::CHALLENGE || !_challengeData) return std::nullopt;
  AppManager* app = AppManager::Instance();
  CChallengeData* round = app ? app->UserChallenge().GetCurrentChallengeData() : nullptr;
  const CChallengeGameData* slot = round ? round->FindSlot(*_challengeData) : nullptr;
  const CChallengeGroup* group = slot ? round->FindChallengeGroup(slot) : nullptr;
  // The HUD and the reports read the stage's group; a resumed stage has it from here too.
  challengeGroup = group ? std::optional<CChallengeGroup>(*group) : std::nullopt;
  // A group can only have come from a round, so the round needs no null test of its own here.
  if (!group || group->group != CHALLENGE_GROUP::SPECIAL || !round->winInfo.is_object()) return std::nullopt;
  CGGameWinInfo info;
  json_detail::Read(round->winInfo, info);
  return info;
}

}  // namespace cardstead
