/*
 * Shows one challenge deal with its odds, difficulty, points and price, and charges the player who
 * starts it. SetGameData fills the labels that OnAwake has bound and keeps the caller's pointer
 * for the OK button. OK checks the stars, takes the price, unlocks the deal and sends Custom with
 * 1 for a paid start or 0 for a free one. With too few stars it opens a notice that leads to the
 * shop and leaves this popup open.
 */
#include "challenge/popups/ui_popup_challenge_start.h"

#include <algorithm>

#include "app/app_manager.h"
#include "challenge/screen/challenge_screen_text.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "foundation/foundation_tables.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_push.h"

namespace cardstead {
namespace {

std::string Text(std::string_view key) { return FoundationTables::GameText().TextOrKey(key); }

}  // namespace

void UIPopupChallengeStart::OnAwake() {
  engine::Transform& root = transform();
  pointLabel = Child<engine::UILabel>(root, "Content/Point");
  subjectList.clear();
  for (int i = 1; i <= 3; ++i) subjectList.emplace_back(Child<engine::UILabel>(root, "Content/Subject" + std::to_string(i)));
  btnOkTrans = Node(root, "BtnOk");
  if (btnOkTrans) {
    btnOkText = Child<engine::UILabel>(btnOkTrans->transform(), "Text");
    btnOkIcon = Child<engine::UISprite>(btnOkTrans->transform(), "icon");
    btnOkPrice = Child<engine::UILabel>(btnOkTrans->transform(), "price");
  }
  engine::Ref<UIPopupChallengeStart> self(this);
  if (btnOkTrans) UIButtonEvent::Get(btnOkTrans.get())->AddClickEvent([self] {
      if (self) self->OnClickBtnOk();
    });
  if (engine::GameObject* close = Node(root, "BtnClose")) UIButtonEvent::Get(close)->AddClickEvent([self] {
      if (self) self->OnClickBtnClose();
    });
}

// textColor is a registered field whose length may vary, so an index outside it gives white.
engine::Color UIPopupChallengeStart::Colour(int i) const {
  return i >= 0 && size_t(i) < textColor.size() ? textColor[size_t(i)] : engine::Color::white();
}

// Keeps the pointer and does not copy the deal, so the record must outlive the popup; OnClickBtnOk
// later writes its state. Null clears the pointer and leaves the labels as they are.
void UIPopupChallengeStart::SetGameData(CChallengeGameData* game) {
  challengeGameData = game;
  if (!game) return;
  auto line = [this](int i) { return size_t(i) < subjectList.size() ? subjectList[size_t(i)].get() : nullptr; };
  if (auto* l = line(0)) l->SetText(FoundationTables::GameText().GetGameName(static_cast<int>(game->gameMode)).value_or(Text("freecell")));
  const int odds = FirebaseDatabaseManager::GetChallengeOddsLevel(game->winRate);
  if (auto* l = line(1)) {
    l->SetText(Text("winrate") + " " + FirebaseDatabaseManager::GetChallengeOddsRange(odds));
    // Odds level 0 takes colour 0 and every other level colour 1; the difficulty line does the
    // same with EASY.
    l->color = Colour(odds != 0 ? 1 : 0);
  }
  if (auto* l = line(2)) {
    l->SetText(Text(challenge_text::DifficultyKey(game->gameMode, game->draw_mode)));
    l->color = Colour(game->draw_mode != GAME_LEVEL::EASY ? 1 : 0);
  }
  // The three lines start at one left edge.
  int widest = 0;
  // Measured only now, when all three texts are set. Printed widths of 120, 90 and 60 give 120, so
  // each line starts at x -60.
  for (auto& l : subjectList)
    if (l) widest = std::max(widest, static_cast<int>(l->printedSize().x));
  for (auto& l : subjectList)
    if (l) {
      engine::Vector3 p = l->transform().localPosition();
      l->transform().SetLocalPosition({static_cast<float>(-(widest / 2)), p.y, p.z});
    }
  if (pointLabel) pointLabel->SetText(std::to_string(game->rewardPoint));
  const bool free = game->IsGameFree();
  if (btnOkIcon) btnOkIcon->gameObject()->SetActive(!free);
  if (btnOkPrice) {
    btnOkPrice->gameObject()->SetActive(!free);
    btnOkPrice->SetText(std::to_string(game->cost));
  }
  // Without icon and price beside it, the button's text moves to the middle.
  if (free && btnOkText) {
    engine::Vector3 p = btnOkText->transform().localPosition();
    btnOkText->transform().SetLocalPosition({0, p.y, p.z});
  }
}

void UIPopupChallengeStart::OnClickBtnOk() {
  if (!IsCanTouch() || !challengeGameData) return;
  PlaySoundBtnClick();
  AppManager* app = AppManager::Instance();
  if (!app) return;
  CChallengeGameData& game = *challengeGameData;
  bool paid = false;
  if (!game.IsGameFree()) {
    // A negative balance counts as 0. Having exactly the price is enough: 5 stars pay for a cost
    // of 5, 4 do not.
    if (std::max(0, app->UserItem().star) < game.cost) {
      UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel);
      if (!box) return;
      box->SetPopupTitle(Text("notice"));
      box->SetPopupText(Text("lackofstars"));
      box->onPopupMessage = [](UIPopupBase* closed) {
        // Read before Pop, which may end the box's life.
        const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
        UIPopupBase::Pop(closed);
        if (!ok) return;
        if (UIPopupBase* shop = UIPopupBase::Push(std::string("ui_popup_shop")))
          shop->onPopupMessage = [](UIPopupBase* s) { UIPopupBase::Pop(s); };
      };
      // Nothing was charged and the popup stays, so the player can press OK again after a visit to
      // the shop.
      return;
    }
    app->AddItem(ITEM_TYPE::STAR, -game.cost, true);
    if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendCurrency("challenge", false, 0, -game.cost, 0, 0);
    paid = true;
  }
  // Only a locked deal changes state, so one already further on is not set back.
  if (game.state == CHALLENGE_GAME_STATE::LOCK) {
    game.state = CHALLENGE_GAME_STATE::UNLOCK;
    app->UserInfoSave();
  }
  OnMessageParam(UIPopupMsg::Custom, paid ? 1 : 0, {});
}

void UIPopupChallengeStart::OnClickBtnClose() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnPopupCancel();
}

// Uses the same Custom message with 2, which the receiver can tell from the 0 and 1 sent by OK.
void UIPopupChallengeStart::OnClickBtnAds() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnMessageParam(UIPopupMsg::Custom, 2, {});
}

// Acts as the close button, touch check included, and reports the key as handled even when that
// check ignored it.
bool UIPopupChallengeStart::OnKeyBack() {
  OnClickBtnClose();
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeStart>("UIPopupChallengeStart")
                       .Inherits<UIPopupBase>()
                       .Field("textColor", &UIPopupChallengeStart::textColor));

}  // namespace cardstead
