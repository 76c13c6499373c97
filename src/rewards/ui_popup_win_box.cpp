/*
 * Grows a box to match the player's winning streak, may offer a broken streak back for stars, and
 * then draws, credits and shows the prizes. GrowthRoutine starts on awake and ends by showing Ok;
 * Ok runs OpenBox, which asks about the streak or starts OpeningRoutine. The clips call back
 * through UIWinBoxAniEvent to enlarge the box and to show the results. The state is spread over
 * prizes_, which has a value once the box is opened, and asking_ and closing_, which block presses
 * during the question and after closing.
 */
#include "rewards/ui_popup_win_box.h"

#include <algorithm>
#include <cmath>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "app/popup/lobby_bars_handler.h"
#include "app/sound/sound_manager.h"
#include "engine/core/animation.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/ui/ui_grid.h"
#include "foundation/event_broadcast.h"
#include "foundation/foundation_tables.h"
#include "foundation/reward_box_rules.h"
#include "rewards/win_box_reward_flight.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "rewards/popup_basics.h"

namespace cardstead {

using reward_popup::Show;
using reward_popup::Text;

namespace {

// Points into the live user record, so changes made through it are what UserInfoSave later stores.
// It is null without the app manager, and callers have to check.
UserWinBoxData* Record() {
  AppManager* app = AppManager::Instance();
  return app ? &app->UserInfo().userWinBox : nullptr;
}
// Relies on the timed kinds lying together in the enum, from HINTTIME to MAGICTIME.
bool IsTimed(int id) { return id >= static_cast<int>(ITEM_TYPE::HINTTIME) && id <= static_cast<int>(ITEM_TYPE::MAGICTIME); }
// Gives Prizes() something to refer to before the draw.
const std::vector<ExportWinBox> kNoPrizes;

}  // namespace

// Ids without a case of their own get the coin picture.
std::string UIPopupWinBox::GetSpriteName(int reward_id) {
  switch (static_cast<ITEM_TYPE>(reward_id)) {
    case ITEM_TYPE::STAR: return "icon_star";
    case ITEM_TYPE::MOON: return "icon_moon";
    case ITEM_TYPE::ITEM_SET: return "icon_itemset";  // a coin picture would name the wrong prize
    case ITEM_TYPE::HINT: return "item_hint_b";
    case ITEM_TYPE::UNDO: return "item_undo_b";
    case ITEM_TYPE::MAGIC: return "item_magic_b";
    case ITEM_TYPE::HINTTIME: return "item_hint_t";
    case ITEM_TYPE::UNDOTIME: return "item_undo_t";
    case ITEM_TYPE::MAGICTIME: return "item_magic_t";
    default: return "icon_coin";
  }
}

const std::vector<ExportWinBox>& UIPopupWinBox::Prizes() const { return prizes_ ? *prizes_ : kNoPrizes; }

void UIPopupWinBox::OnAwake() {
  engine::Transform& root = transform();
  item_ = Node(root, "PanelSize/Box/pivot/Item");
  glow_ = Node(root, "PanelSize/Box/pivot/Item/particle_glow_01");
  winCount_ = Child<engine::UILabel>(root, "PanelSize/BG/TitleBG/PanelBG/lb_WinCount");
  box_ = Node(root, "PanelSize/Box");
  pivot_ = Node(root, "PanelSize/Box/pivot");
  marker_ = Node(root, "PanelSize/BG/StreakBar/marker");
  ok_ = Node(root, "PanelSize/Ok");
  close_ = Node(root, "PanelSize/Close");
  help_ = Node(root, "PanelSize/Help");
  result_ = Node(root, "PanelSize/Result");
  for (int i = 0; i < kDecorations; ++i) decorations_[size_t(i)] = Node(root, "PanelSize/Box/pivot/deco_" + std::to_string(i + 1));
  for (int i = 0; i < kSlots; ++i) {
    const std::string slot = "PanelSize/Result/Slot_" + std::to_string(i + 1);
    slotIcons_[size_t(i)] = Child<engine::UISprite>(root, slot + "/icon");
    slotLabels_[size_t(i)] = Child<engine::UILabel>(root, slot + "/count");
  }
  engine::Ref<UIPopupWinBox> self(this);
  auto bind = [&](engine::GameObject* button, void (UIPopupWinBox::*call)()) {
    if (button)
      UIButtonEvent::Get(button)->onClick = [self, call] {
        if (self) (self.get()->*call)();
      };
  };
  // The names cross here: the Ok button opens the box, while Close runs OnClickOk, which ends the
  // popup.
  bind(ok_.get(), &UIPopupWinBox::OpenBox);
  bind(close_.get(), &UIPopupWinBox::OnClickOk);
  bind(help_.get(), &UIPopupWinBox::OnClickHelp);
  Show(ok_.get(), false);
  Show(result_.get(), false);
  // The handle is kept because OpenBox stops the growth and a restored streak starts it again.
  growth_ = StartRoutine(GrowthRoutine());
}

engine::Animation* UIPopupWinBox::BoxAni() const { return box_ ? box_->GetComponent<engine::Animation>() : nullptr; }
engine::Animation* UIPopupWinBox::PivotAni() const {
  return pivot_ ? pivot_->GetComponent<engine::Animation>() : nullptr;
}

void UIPopupWinBox::SetMarker(float y) {
  if (!marker_) return;
  engine::Vector3 p = marker_->transform().localPosition();
  p.y = y;
  marker_->transform().SetLocalPosition(p);
}

float UIPopupWinBox::MarkerY() const { return marker_ ? marker_->transform().localPosition().y : 0.0f; }

void UIPopupWinBox::SetBoxSize(int level) {
  boxSize_ = level;
  // Level 1 shows no decoration and each further level adds one: at level 3 deco_1 and deco_2 are
  // visible, and from level 5 on all four are.
  for (int i = 0; i < kDecorations; ++i) Show(decorations_[size_t(i)].get(), i + 1 < level);
  const float s = WinBoxRules::BoxScale(level);
  if (box_) box_->transform().SetLocalScale({s, s, 1});
}

// Plays one growth step per streak case above the first while the win counter runs up. For case 3
// the box starts at size 1, the clip plays twice, and its events bring the box to size 3. A case
// below 2 skips the loop.
engine::Routine UIPopupWinBox::GrowthRoutine() {
  grown_ = false;
  co_await engine::NextFrame();
  UserWinBoxData* box = Record();
  const int end = box ? box->winningStreak : 0;
  const int kind = WinBoxRules::GetWinCase(end);
  SetBoxSize(1);
  SetMarker(WinBoxRules::MarkerY(1));
  if (kind >= 2) {
    // The counter spreads over all the steps, so f is not reset between them. For case 3 the speed
    // is 0.5: after one second f is 0.5, and a streak of 5 shows as 3, since 2.5 is rounded up.
    // The division is sound because kind is at least 2 here.
    const float speed = 1.0f / static_cast<float>(kind - 1);
    float f = 0;
    for (int a = 1; a <= kind - 1; ++a) {
      engine::Animation* ani = BoxAni();
      const bool played = ani && ani->Play("Treasurebox_doiing");
      // With the clip, its event enlarges the box; growing here as well would count the step
      // twice.
      if (!played) SetBoxUpSize();  // without the clip the box still grows
      do {
        f += engine::Time::deltaTime() * speed;
        if (winCount_) winCount_->SetText(FormatN0(static_cast<int>(std::ceil(end * std::clamp(f, 0.0f, 1.0f)))));
        co_await engine::NextFrame();
        // Fetched again after the wait, as the box or its animation may have gone during that
        // frame. Without the clip the loop body runs once, so a step lasts one frame.
        ani = BoxAni();
      } while (played && ani && ani->isPlaying());
      SetMarker(WinBoxRules::MarkerY(a + 1));
    }
  }
  // The clips need not last exactly as long as the counter needs, so the final number is set
  // outright.
  if (winCount_) winCount_->SetText(FormatN0(end));
  Show(ok_.get(), true);
  if (engine::Animation* idle = PivotAni()) idle->Play("Treasurebox_idle");
  // Also places the marker when the loop was skipped.
  SetMarker(WinBoxRules::MarkerY(kind));
  grown_ = true;
}

void UIPopupWinBox::OpenBox() {
  UserWinBoxData* box = Record();
  // Ignored without a record, once the prizes are drawn, while the question is open and while
  // closing.
  if (!box || prizes_ || asking_ || closing_) return;
  PlaySoundBtnClick();
  // A lost streak may be bought back before it is spent on an opening. CheckRestoratMsg comes back
  // to OpenBox if the offer is not taken.
  if (WinBoxRules::HaveRestoratChance(*box) && box->winningStreak == 0) {
    CheckRestoratMsg();
    return;
  }
  // A growth still running would show Ok again and keep changing the box during the opening.
  growth_.Stop();
  Show(close_.get(), false);
  Show(ok_.get(), false);
  for (auto& deco : decorations_) Show(deco.get(), false);
  Show(item_.get(), false);
  StartRoutine(OpeningRoutine());
}

void UIPopupWinBox::CheckRestoratMsg() {
  AppManager* app = AppManager::Instance();
  UserWinBoxData* box = Record();
  if (!app || !box) return;
  const int price = WinBoxRules::GetRestoratPrice(*box);
  // A player who can't pay is not asked. The chance is dropped before OpenBox is called again,
  // because that call checks it once more and would otherwise end up back here.
  if (app->UserItem().star < price) {
    box->restoratChance = false;
    OpenBox();
    return;
  }
  UIPopupBase* ask = Push(UIPopupPrefab::OkCancel);
  if (!ask) return;
  // Set after the question has really been pushed; with no box there would be no callback to clear
  // it.
  asking_ = true;
  ask->SetPopupTitle(Text("box_restorat_chance"));
  ask->SetPopupText(FillArgs(Text("box_restorat_chance_desc1"), {FormatN0(price), FormatN0(box->pre_winningStreak)}) +
                    "\n\n( " + Text("box_restorat_chance_desc2") + " )");
  engine::Ref<UIPopupWinBox> self(this);
  // The price is captured, so the amount charged is the one shown in the question.
  ask->onPopupMessage = [self, price](UIPopupBase* closed) {
    const UIPopupMsg msg = closed->popupParam.msg;
    Pop(closed);
    UIPopupWinBox* popup = self.get();
    AppManager* hub = AppManager::Instance();
    UserWinBoxData* record = Record();
    if (!popup || !hub || !record) return;
    // Must come before the Cancel branch calls OpenBox, which returns at once while asking_ is
    // set.
    popup->asking_ = false;
    // The stars are taken, the streak is restored and both are saved together. The growth is then
    // replayed from size 1 with the restored streak, and Ok stays hidden until it ends.
    if (msg == UIPopupMsg::Ok) {
      hub->AddItem(ITEM_TYPE::STAR, -price, false);
      WinBoxRules::WinRestorat(*record);
      hub->UserInfoSave();
      popup->growth_.Stop();
      Show(popup->ok_.get(), false);
      popup->growth_ = popup->StartRoutine(popup->GrowthRoutine());
      popup->RefreshLobby();
    } else if (msg == UIPopupMsg::Cancel) {
      // Declining gives up the chance for good and opens the box with the streak still at 0.
      record->restoratChance = false;
      popup->OpenBox();
    }
  };
}

void UIPopupWinBox::RefreshLobby() {
  EventBroadcast::Execute<IUIEventHandler>([](IUIEventHandler& lobby) { lobby.RefreshItemCount(); });
  // A grant can end an offer (its item bought) or start one: the offer buttons are judged again.
  if (ILobbyBarsHandler* lobby = FirstHandler<ILobbyBarsHandler>()) lobby->RefreshLimitPackage();
}

engine::Routine UIPopupWinBox::OpeningRoutine() {
  UserWinBoxData* box = Record();
  AppManager* app = AppManager::Instance();
  if (!box || !app) co_return;
  // From here on the box counts as opened: IsOpened() is true and OpenBox ignores further presses.
  prizes_ = WinBoxRules::WinBoxOpen(*box);
  if (!prizes_) co_return;
  // Fills the result cells and credits the prizes in the same pass. A draw of two prizes uses the
  // first two cells and hides the other two.
  for (int i = 0; i < kSlots; ++i) {
    const bool shown = i < static_cast<int>(prizes_->size());
    if (engine::UISprite* icon = slotIcons_[size_t(i)].get()) {
      Show(icon->gameObject()->transform().parent()->gameObject(), shown);
      if (shown) icon->SetSprite(GetSpriteName((*prizes_)[size_t(i)].reward_id));
    }
    if (!shown) continue;
    const ExportWinBox& prize = (*prizes_)[size_t(i)];
    std::string text = FormatN0(prize.count);
    // Timed prizes go into the win box record and are labelled in minutes; the others are added to
    // the player's items as a plain count.
    if (IsTimed(prize.reward_id)) {
      WinBoxRules::SetTimeItem(*box, static_cast<ITEM_TYPE>(prize.reward_id), prize.count);
      text += Text("min");
      timeItemWon_ = true;
    } else {
      app->AddItem(static_cast<ITEM_TYPE>(prize.reward_id), prize.count, false);
    }
    if (engine::UILabel* label = slotLabels_[size_t(i)].get()) label->SetText(text);
  }
  // Laid out after the loop, when it is settled which cells are visible.
  if (result_)
    if (auto* grid = result_->GetComponent<engine::UIGrid>()) grid->Reposition();
  // Saved before the clip starts, so closing the popup halfway through the opening keeps the
  // prizes.
  app->UserInfoSave();
  RefreshLobby();
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayOneShot(EFFECT::TREASURE_ITEM_GET, AUDIO_MIXER_CHILD::Effect, 1.0f);
  engine::Animation* ani = PivotAni();
  // The clip's event normally calls StartResultView at its own moment, so it is called here just
  // when the clip can't play.
  const bool played = ani && ani->Play("Winbox_open");
  if (!played) StartResultView();  // the view must come even without its clip
  co_await engine::NextFrame();
  while (played && (ani = PivotAni()) && ani->IsPlaying("Winbox_open")) co_await engine::NextFrame();
  // The page about timed items comes up once the clip is over. If the popup is already closing,
  // OnClickOk takes care of it instead.
  if (timeItemWon_ && !box->itemHintOn && !closing_) ItemHelpOn();
}

void UIPopupWinBox::StartResultView() {
  Show(close_.get(), true);
  Show(result_.get(), true);
  if (result_)
    if (auto* ani = result_->GetComponent<engine::Animation>()) ani->Play("Winbox_open_result");
}

void UIPopupWinBox::OnClickOk() {
  // closing_ is not reset, so a second press or the back key can't close the popup or send the
  // flights twice.
  if (closing_ || asking_) return;
  closing_ = true;
  PlaySoundBtnClick();
  Show(close_.get(), false);
  Show(ok_.get(), false);
  Show(glow_.get(), false);
  if (prizes_ && !prizes_->empty()) {
    std::vector<WinBoxRewardFlight::Flight> flights;
    for (size_t i = 0; i < prizes_->size() && i < size_t(kSlots); ++i) {
      const int id = (*prizes_)[i].reward_id;
      // Other prize ids get no flight, though they were credited like the rest. The flights are
      // for show and don't change the balance.
      const bool flies = (id >= 1 && id <= 3) || (id >= 20 && id <= 23);
      engine::UISprite* icon = slotIcons_[i].get();
      if (flies) flights.push_back({static_cast<ITEM_TYPE>(id), icon ? icon->transform().position() : engine::Vector3{}});
    }
    // Above the popup's frame, which goes with the popup.
    engine::Transform* frame = popupRoot ? &popupRoot->transform() : &transform();
    WinBoxRewardFlight::Start(frame->parent(), std::move(flights));
  }
  UserWinBoxData* box = Record();
  // Decided before the popup closes. itemHintOn is already set if OpeningRoutine has shown the
  // page, so it doesn't come up twice.
  const bool help = timeItemWon_ && box && !box->itemHintOn;
  popupTween = UIPopupTween::None;
  OnPopupCancel();
  if (help) ItemHelpOn();
}

void UIPopupWinBox::ItemHelpOn() {
  if (UIPopupBase* help = Push("ui_popup_winboxItemhelp")) help->onPopupMessage = [](UIPopupBase* closed) { Pop(closed); };
  // Marked and saved so that later boxes don't bring the page up again by themselves.
  if (UserWinBoxData* box = Record()) box->itemHintOn = true;
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
}

void UIPopupWinBox::OnClickHelp() {
  if (closing_) return;
  PlaySoundBtnClick();
  if (UIPopupBase* help = Push("ui_popup_winboxhelp")) help->onPopupMessage = [](UIPopupBase* closed) { Pop(closed); };
}

// Takes the same path as Close, so it is ignored while the streak question is open.
bool UIPopupWinBox::OnKeyBack() {
  OnClickOk();
  return true;
}

void UIPopupWinboxHelp::OnAwake() {
  engine::Ref<UIPopupWinboxHelp> self(this);
  if (engine::GameObject* close = Node(transform(), "Top/Close"))
    UIButtonEvent::Get(close)->onClick = [self] {
      if (!self) return;
      self->PlaySoundBtnClick();
      self->OnPopupCancel();
    };
}

// Closes like the button, but without the click sound.
bool UIPopupWinboxHelp::OnKeyBack() {
  OnPopupCancel();
  return true;
}

// The animated objects sit below the popup, so the event looks for it among the parents and does
// nothing if there is none.
void UIWinBoxAniEvent::SetBoxUpSize() {
  if (auto* popup = gameObject()->GetComponentInParent<UIPopupWinBox>()) popup->SetBoxUpSize();
}
void UIWinBoxAniEvent::StartResultView() {
  if (auto* popup = gameObject()->GetComponentInParent<UIPopupWinBox>()) popup->StartResultView();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupWinBox>("UIPopupWinBox").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupWinboxHelp>("UIPopupWinboxHelp").Inherits<UIPopupBase>());
// The clip events are addressed by name, so these strings have to match the names used in the
// clips.
CARDSTEAD_REGISTER(engine::Register<UIWinBoxAniEvent>("UIWinBoxAniEvent")
                       .Method("SetBoxUpSize", &UIWinBoxAniEvent::SetBoxUpSize)
                       .Method("StartResultView", &UIWinBoxAniEvent::StartResultView));

}  // namespace cardstead
