#include "challenge/popups/ui_popup_challenge_help.h"

#include "app/app_manager.h"
#include "engine/core/animation.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "foundation/foundation_tables.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

namespace cardstead {
namespace {

void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

bool UIPopupChallengeHelp::AllGamesSilver() {
  AppManager* app = AppManager::Instance();
  if (!app) return false;
  for (GAME_MODE mode : {GAME_MODE::KLONDIKE, GAME_MODE::SPIDER, GAME_MODE::PYRAMID, GAME_MODE::FREECELL})
    if (app->UserGrade().GetGradeInfo(mode).grade <= Grade::BRONZE) return false;
  return true;
}

void UIPopupChallengeHelp::OnAwake() {
  engine::Transform& t = transform();
  root = Node(t, "root");
  back = Child<engine::UISprite>(t, "root/Back");
  joinBtn = Node(t, "root/Contents/4/Btn");
  joinFx = Node(t, "root/Contents/4/Btn/fx_available");
  require = Node(t, "root/Contents/4/Btn/require");
  logo = Node(t, "root/Contents/4/LogoRoot");
  star = Node(t, "root/Contents/3/Star");
  card = Node(t, "root/Contents/3/card");
  point = Node(t, "root/Contents/3/Point");
  label = Child<engine::UILabel>(t, "root/Contents/3/Label");
  page5 = Node(t, "root/Contents/5");
  engine::Ref<UIPopupChallengeHelp> self(this);
  if (engine::GameObject* close = Node(t, "root/Top/Close")) UIButtonEvent::Get(close)->AddClickEvent([self] {
      if (self) self->OnClickClose();
    });
  if (joinBtn) UIButtonEvent::Get(joinBtn.get())->AddClickEvent([self] {
      if (self) self->OnClickJoin();
    });
  joinActive = AllGamesSilver();
  if (auto* w = joinBtn ? joinBtn->GetComponent<engine::UIWidget>() : nullptr) w->hasCollider = joinActive;
  Show(require.get(), !joinActive);
  Show(joinFx.get(), joinActive);
  if (auto* ani = joinActive && joinFx ? joinFx->GetComponent<engine::Animation>() : nullptr) ani->Play();
}

void UIPopupChallengeHelp::Init(bool isHelpClick) {
  const auto& text = FoundationTables::GameText();
  if (label) label->SetText(text.TextOrKey(isHelpClick ? "challenge_help5" : "challenge_help3"));
  Show(point.get(), isHelpClick);
  Show(card.get(), !isHelpClick);
  Show(star.get(), !isHelpClick);
  Show(page5.get(), isHelpClick);
  const engine::Vector2 size = isHelpClick ? kHelpSize : kJoinSize;
  if (back) back->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
  if (isHelpClick) {
    Show(joinBtn.get(), false);
    Show(require.get(), false);
    Show(logo.get(), false);
    if (root) {
      engine::Vector3 p = root->transform().localPosition();
      root->transform().SetLocalPosition({p.x, -20, p.z});
    }
  }
}

void UIPopupChallengeHelp::OnClickJoin() {
  // The collider is off while a game is below silver; a tap that gets through anyway is inert.
  if (!IsCanTouch() || !joinActive) return;
  PlaySoundBtnClick();
  if (!AppManager::CheckNetowrkConnect()) {
    UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::Ok);
    if (!box) return;
    box->SetPopupTitle(FoundationTables::GameText().TextOrKey("notice"));
    box->SetPopupText(FoundationTables::GameText().TextOrKey("checknetworkconnect"));
    box->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
    return;
  }
  AppManager* app = AppManager::Instance();
  const bool signedOut = !app || app->UserSystem().syncPlatform == PLATFORM_KIND::NONE;
  OnMessageParam(UIPopupMsg::Cancel, signedOut ? -1 : AllGamesSilver() ? 0 : 1, {});
}

void UIPopupChallengeHelp::OnClickClose() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnMessageParam(UIPopupMsg::Cancel, 1, {});
}

bool UIPopupChallengeHelp::OnKeyBack() {
  OnClickClose();
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeHelp>("UIPopupChallengeHelp").Inherits<UIPopupBase>());

}  // namespace cardstead
