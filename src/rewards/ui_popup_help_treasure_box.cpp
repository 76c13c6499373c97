/*
 * Walks the player through the box on the bar in steps counted by step_. Once the popup has
 * opened, WaitForTheBox polls the HUD frame by frame and then hands its box to TutorialRoutine,
 * which runs the rest of the tour. That routine shows text with ShowGuide, outlines its target
 * with Frame and suspends on a WaitClick until the player answers. The box, and later the star,
 * are lifted under this popup by FocusByChangeParent and reverted before OnPopupOk ends the tour.
 */
#include "rewards/ui_popup_help_treasure_box.h"

#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"
#include "foundation/foundation_tables.h"
#include "ingame/tour_waits.h"
#include "ingame/ui_game_control.h"
#include "rewards/ui_popup_treasurebox.h"
#include "ui/child_find.h"
#include "rewards/popup_basics.h"

namespace cardstead {

using reward_popup::Game;
using reward_popup::Show;

namespace {

void SetState(CONTROL_STATE state) {
  if (CGGameControl* game = Game()) game->SetState(state);
}

}  // namespace

void UIPopupHelpTreasureBox::OnAwake() {
  engine::Transform& root = transform();
  guide_ = Node(root, "Guide");
  confirm_ = Node(root, "Guide/Confirm");
  finger_ = Node(root, "Finger");
  dotBox_ = Node(root, "DotBox");
  ani_ = Node(root, "Ani");
  if (auto* ani = dotBox_ ? dotBox_->GetComponent<engine::Animation>() : nullptr) ani->Play(aniName[0]);
  Show(ani_.get(), false);
  Show(dotBox_.get(), false);
  Show(guide_.get(), false);
  Show(finger_.get(), false);
  SetIsKeyBackUsed(false);
}

void UIPopupHelpTreasureBox::OnOpenComplete() { StartRoutine(WaitForTheBox()); }

// The bar flies the box in after pushing the tour: the tour starts once it has landed.
engine::Routine UIPopupHelpTreasureBox::WaitForTheBox() {
  UIGameControl* hud = engine::FindObjectOfType<UIGameControl>();
  // The wait spans many frames, so the HUD is held by Ref and tested again on every pass; if it
  // goes away, the loop ends and the popup closes itself.
  engine::Ref<UIGameControl> held(hud);
  while (held && (!held->_treasureBoxObj || !held->_treasureBoxObj->activeInHierarchy() || held->box))
    co_await engine::NextFrame();
  if (!held || !held->_treasureBoxObj) {
    OnPopupOk();  // no box to show: the tour has nothing to do
    co_return;
  }
  co_await TutorialRoutine(held->_treasureBoxObj.get());
}

void UIPopupHelpTreasureBox::ShowGuide(const char* key) {
  if (!guide_) return;
  if (auto* text = Child<engine::UILabel>(guide_->transform(), "Content"))
    text->SetText(FoundationTables::GameText().TextOrKey(key));
  guide_->SetActive(true);
  guide_->transform().SetLocalScale({0.7f, 0.7f, 1});
  engine::Tweens::DOScale(guide_->transform(), {1, 1, 1}, 0.3f);
}

// Fits the frame to target and moves the finger onto it: a 100 by 80 widget gets a 120 by 100
// frame. The finger is turned on every time, so a step that wants none hides it afterwards. A null
// target changes nothing.
void UIPopupHelpTreasureBox::Frame(engine::GameObject* target, const char* clip) {
  if (!dotBox_ || !target) return;
  dotBox_->SetActive(true);
  dotBox_->transform().SetPosition(target->transform().position());
  if (auto* w = target->GetComponent<engine::UIWidget>())
    if (auto* frame = dotBox_->GetComponent<engine::UIWidget>()) frame->SetDimensions(w->width() + 20, w->height() + 20);
  if (auto* ani = dotBox_->GetComponent<engine::Animation>(); ani && ani->GetClip(clip)) ani->Play(clip);
  if (finger_) {
    finger_->SetActive(true);
    finger_->transform().SetPosition(target->transform().position());
  }
}

engine::Routine UIPopupHelpTreasureBox::TutorialRoutine(engine::GameObject* box) {
  engine::Ref<engine::GameObject> held(box);
  step_ = 1;
  SetBGAlpha(0.7f);
  FocusByChangeParent lift(box, &transform());
  lift.Apply();
  PlaySoundBtnClick();
  ShowGuide("help_treasurebox_1");
  // The box settles (its landing pop) before it is framed.
  float lastHeight = -1;
  // Settled means two passes in a row with the same y scale. Starting from -1, heights of 0.8,
  // 1.1, 1 and 1 end the wait on the fourth pass; the cap of 120 passes lets the tour go on if the
  // box never rests.
  for (int frames = 0; held && frames < 120; ++frames) {
    const float height = held->transform().localScale().y;
    if (height == lastHeight) break;
    lastHeight = height;
    co_await engine::NextFrame();
  }
  step_ = 2;
  Frame(held.get(), aniName[0]);
  // Frame has just shown the finger, but this step is answered on the confirm button, so it is
  // hidden until step 3 frames the box again.
  Show(finger_.get(), false);
  if (confirm_) {
    WaitClick confirm(confirm_.get());
    co_await confirm.Wait();
  }
  step_ = 3;
  PlaySoundBtnClick();
  Show(guide_.get(), false);
  Frame(held.get(), aniName[0]);
  if (held) {
    WaitClick tapBox(held.get());
    co_await tapBox.Wait();
  }
  step_ = 4;
  lift.Revert();
  Show(finger_.get(), false);
  Show(dotBox_.get(), false);
  SetState(CONTROL_STATE::PLAY);
  auto* treasure = dynamic_cast<UIPopupTreasurebox*>(Push(std::string("ui_popup_treasurebox")));
  if (!treasure) {
    lift.Dispose();
    OnPopupOk();
    co_return;
  }
  treasure->SetIsKeyBackUsed(false);
  treasure->EnableFree();
  // The handler captures nothing of this popup, so it still works when the treasure popup closes
  // after the tour has ended.
  treasure->onPopupMessage = [](UIPopupBase* closed) {
    Pop(closed);
    SetState(CONTROL_STATE::PLAY);
  };
  engine::Ref<UIPopupTreasurebox> open(treasure);
  // The treasure popup was pushed later, so the tour raises itself again to keep its guide and the
  // lifted star in front.
  PopupToTop(this);
  AddPopupBaseDepth(3000);
  SetBGAlpha(0);
  engine::GameObject* star = treasure->Star();
  FocusByChangeParent liftStar(star, &transform());
  liftStar.Apply();
  co_await engine::Seconds(1);
  step_ = 5;
  SetBGAlpha(0.7f);
  ShowGuide("help_treasurebox_2");
  if (confirm_) {
    WaitClick confirm(confirm_.get());
    co_await confirm.Wait();
  }
  step_ = 6;
  PlaySoundBtnClick();
  Show(guide_.get(), false);
  Frame(star, aniName[1]);
  if (star) {
    WaitClick tapStar(star);
    co_await tapStar.Wait();
  }
  liftStar.Revert();
  liftStar.Dispose();
  lift.Dispose();
  step_ = 7;
  Show(dotBox_.get(), false);
  Show(guide_.get(), false);
  Show(finger_.get(), false);
  OnPopupOk();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupHelpTreasureBox>("UIPopupHelpTreasureBox").Inherits<UIPopupBase>());

}  // namespace cardstead
