/*
 * Runs the statistics tab of the settings popup: fills the view, scrolls it to one game's section
 * and plays a one-time pointer at the grade help. OnInit binds the view and remembers where the
 * grade row sits, because TutorialProc later lifts that row onto the tutorial layer and
 * OnClickDesc has to put it back. playTutorial stays true from the start of the pointer until the
 * tier popup has answered, and the popup's touch flag is closed and reopened along that path.
 */
#include "lobby/setting/ui_tab_control_statistics.h"

#include "app/app_manager.h"
#include "ui/ui_popup_push.h"
#include "app/popup/ui_popup_tier.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/ui/ui_panel.h"
#include "ui/ui_button_event.h"
#include "lobby/setting/setting_click.h"

namespace cardstead {

using setting_click::PlayClick;

namespace {

using Stats = UIPopupSetting::UITabControlStatistics;

}  // namespace

void Stats::OnInit() {
  engine::Transform* scroll = transform().Find("ui_scroll_stats");
  view.Bind(scroll ? scroll->gameObject() : nullptr, {"Bg/GaugeBg/Point", "Bg/GaugeBg/PointTr", tempTrPos, false});
  // Must be read before the tutorial can move the row, since OnClickDesc restores this value.
  if (view._levelTr) _levelOriginPos = view._levelTr->transform().localPosition();
  _tutorial = PopupSetting ? PopupSetting->StatTutorialObj : nullptr;
  if (_tutorial) {
    if (engine::Transform* t = _tutorial->transform().Find("line")) _line = t->gameObject();
    if (engine::Transform* t = _tutorial->transform().Find("FingerParent")) _findgerParent = t->gameObject();
  }
  // The handlers hold a Ref and test it on each click, so a click that comes after the tab is gone
  // does nothing.
  engine::Ref<Stats> self(this);
  for (int i = 0; i < StatisticsView::kGames; ++i)
    if (engine::UISprite* card = view._gradeCards[i].card.get())
      UIButtonEvent::Get(card->gameObject())->onClick = [self, i] {
        if (!self) return;
        PlayClick();
        self->JumpTo(i);
      };
  if (view._descBtn)
    UIButtonEvent::Get(view._descBtn.get())->onClick = [self] {
      if (self) self->OnClickDesc();
    };
  if (appManager) view.Fill(*appManager);
}

void Stats::Start() {
  // Reset now and again one frame later, so a scroll position changed during the first frame does
  // not remain.
  ResetScroll();
  StartRoutine(ResetNextFrame());
}

engine::Routine Stats::ResetNextFrame() {
  co_await engine::NextFrame();
  ResetScroll();
}

void Stats::ResetScroll() {
  if (view._scrollView) view._scrollView->ResetPosition();
}

bool Stats::ScrollEnabled() const { return view._scrollView && view._scrollView->enabled(); }

void Stats::JumpTo(int game) {
  // The range test comes before the cast to size_t, where a negative index would wrap to a huge
  // one: 3 scrolls to the last entry, while -1 and 4 are ignored.
  if (!ScrollEnabled() || game < 0 || game >= static_cast<int>(_scrollPoses.size())) return;
  engine::SpringPanel::Begin(view._scrollView->gameObject(), {0, _scrollPoses[static_cast<size_t>(game)], 0}, 8);
}

void Stats::SetTabFocus(bool is_focus) {
  if (!is_focus) return;
  ResetScroll();
  // The saved flag limits the pointer to players who have not opened the help yet; playTutorial
  // keeps a refocus from starting a second run.
  if (appManager && !appManager->Usertutorial()._statistics && !playTutorial) StartRoutine(TutorialProc());
}

engine::Routine Stats::TutorialProc() {
  playTutorial = true;
  if (PopupSetting) PopupSetting->SetIsCanTouch(false);
  ResetScroll();
  co_await engine::Seconds(0.5f);
  if (_tutorial) _tutorial->SetActive(true);
  if (view._levelTr && _tutorial) {
    // Above the dim: the grade help stands out of the darkened tab.
    view._levelTr->transform().SetParent(&_tutorial->transform(), true);
    if (_line) {
      // Take the row's world position first, then adjust in local units: a local y of -100 ends at
      // -92, with x fixed at 16.
      _line->transform().SetPosition(view._levelTr->transform().position());
      engine::Vector3 p = _line->transform().localPosition();
      _line->transform().SetLocalPosition({16, p.y + 8, 0});
    }
    // The caption goes to the foot of the tab, under the totals: just below the highlighted row
    // it covered the "All games" heading, above it the grade cards.
    if (engine::Transform* caption = _tutorial->transform().Find("Label")) {
      caption->SetPosition(view._levelTr->transform().position());
      const engine::Vector3 c = caption->localPosition();
      caption->SetLocalPosition({0, c.y - 295, 0});
    }
  }
  if (_findgerParent && view._descBtn) {
    _findgerParent->transform().SetPosition(view._descBtn->transform().position());
    engine::Vector3 p = _findgerParent->transform().localPosition();
    _findgerParent->transform().SetLocalPosition({p.x - 50, p.y + 50, p.z});
  }
  if (PopupSetting) PopupSetting->SetIsCanTouch(true);
}

void Stats::OnClickDesc() {
  const bool touchable = PopupSetting && PopupSetting->IsCanTouch();
  // The tutorial flag lets the help be opened even while the popup refuses touches.
  if (!(touchable || playTutorial) || !ScrollEnabled()) return;
  PlayClick();
  if (appManager) {
    // Saved before the popup opens, so quitting while it is up does not bring the pointer back.
    appManager->Usertutorial()._statistics = true;
    appManager->UserInfoSave();
  }
  if (view._levelTr && view._grade) {
    // Reparent first: the saved position is local and only fits under the grade object.
    view._levelTr->transform().SetParent(&view._grade->transform(), false);
    view._levelTr->transform().SetLocalPosition(_levelOriginPos);
  }
  if (_tutorial) _tutorial->SetActive(false);
  if (PopupSetting) PopupSetting->_statsTutorialPlay = false;
  engine::Ref<Stats> self(this);
  if (PopupSetting) PopupSetting->SetIsCanTouch(false);
  auto* tier = PushAppPopup<UIPopupTier>("ui_popup_tier");
  auto done = [self](UIPopupBase* closed) {
    // The closed popup is removed even when the tab no longer exists; only the steps after this
    // need self.
    if (closed) UIPopupBase::Pop(closed);
    if (!self) return;
    self->playTutorial = false;
    if (self->PopupSetting) self->PopupSetting->SetIsCanTouch(true);
  };
  // Without a popup no message would ever arrive, so the callback runs at once to reopen touch and
  // clear playTutorial.
  if (tier) tier->onPopupMessage = done;
  else done(nullptr);
}

CARDSTEAD_REGISTER(engine::Register<UIPopupSetting::UITabControlStatistics>("UITabControlStatistics"));

}  // namespace cardstead
