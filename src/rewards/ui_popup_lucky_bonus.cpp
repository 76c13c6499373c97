/*
 * Runs the lucky card popup over one saved record, UserLuckyBonus, whose flags decide which
 * buttons and card face appear. OnAwake lays the popup out from that record; a free pick, a ticket
 * or an ad then goes through LuckyBonusRules::AdsReset, is saved, and starts a card clip. The
 * clips report back through UILuckyCardAniEvent to AniDeligate, which puts the result on the card.
 * When the record is armed, control passes to SuperLuckyDirection and StartSuperLucky instead of
 * SetData. Clicks are refused while a card clip plays.
 */
#include "rewards/ui_popup_lucky_bonus.h"

#include "app/app_manager.h"
#include "app/device/native_manager.h"
#include "app/hub/hub_event_handlers.h"
#include "app/popup/counter_flight.h"
#include "app/sound/sound_manager.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "foundation/foundation_tables.h"
#include "foundation/reward_box_rules.h"
#include "online/ads_manager.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "ui/ui_popup_noads.h"
#include "rewards/popup_basics.h"

namespace cardstead {

using reward_popup::Show;
using reward_popup::Sound;
using reward_popup::Text;

namespace {

// Tests the object's own flag and ignores hidden parents, unlike IsShown, which asks for
// activeInHierarchy.
bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
// NONE and unlisted modes fall back to Klondike, here and in LogoPrefix.
const char* GameKey(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::SPIDER: return "spider";
    case GAME_MODE::PYRAMID: return "pyramid";
    case GAME_MODE::FREECELL: return "freecell";
    default: return "klondike";
  }
}
const char* LogoPrefix(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::SPIDER: return "s_";
    case GAME_MODE::PYRAMID: return "p_";
    case GAME_MODE::FREECELL: return "f_";
    default: return "k_";
  }
}
int FreeLeft() {
  AppManager* app = AppManager::Instance();
  return app ? app->GetExistFreeLuckyCount() : 0;
}
bool HasTicket() {
  AppManager* app = AppManager::Instance();
  return app && app->ExistSuperLuckyTicket();
}
void Save() {
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
}
void Haptic() {
  if (NativeManager* native = NativeManager::Instance()) native->HapticVibrate(HapticType::MediumImpact);
}

}  // namespace

// Points at the AppManager's live record, so callers edit it in place and then save. It is null
// without an AppManager, which callers test first.
UserLuckyBonus* UIPopupLuckyBonus::Record() const {
  AppManager* app = AppManager::Instance();
  return app ? &app->UserLuckyBonus() : nullptr;
}

engine::Animation* UIPopupLuckyBonus::CardAni() const {
  return card_ ? card_->GetComponent<engine::Animation>() : nullptr;
}
bool UIPopupLuckyBonus::IsCardPlaying() const {
  const engine::Animation* ani = CardAni();
  return ani && ani->isPlaying();
}
bool UIPopupLuckyBonus::IsShown(const char* path) const {
  engine::GameObject* go = Node(transform(), path);
  return go && go->activeInHierarchy();
}

void UIPopupLuckyBonus::PlayCard(const char* clip) {
  if (engine::Animation* ani = CardAni()) ani->Play(clip);
}

void UIPopupLuckyBonus::Place(engine::GameObject* go, float x, float y) {
  if (go) go->transform().SetLocalPosition({x, y, 0});
}
void UIPopupLuckyBonus::SetLabel(engine::GameObject* go, const std::string& text) {
  if (!go) return;
  if (auto* label = go->GetComponent<engine::UILabel>()) label->SetText(text);
}
void UIPopupLuckyBonus::SetButtonText(engine::GameObject* button, const char* key) {
  if (button) SetLabel(Node(button->transform(), "Label"), Text(key));
}

void UIPopupLuckyBonus::OnAwake() {
  engine::Transform& root = transform();
  title_ = Node(root, "Title");
  card_ = Node(root, "Card");
  faceDown_ = Node(root, "Card/luckycard");
  bonusBg_ = Node(root, "Card/bonusBg");
  bonusSuper_ = Node(root, "Card/bonusBg_super");
  glow_ = Node(root, "Card/fx_glow_square_super");
  selectFx_ = Node(root, "Card/fx_selectedcard_superlucky");
  receive_ = Node(root, "BtnObjs/ReceiveBtn");
  ads_ = Node(root, "BtnObjs/AdsBtn");
  select_ = Node(root, "BtnObjs/SelectCompleteBtn");
  content_ = Node(root, "Content");
  contentSuper_ = Node(root, "ContentSuper");
  close_ = Node(root, "Close");
  info_ = Node(root, "AdsInfo");
  myStar_ = Node(root, "MyStar");
  for (int i = 0; i < 4; ++i) superCards_[size_t(i)] = Node(root, "Card/" + std::to_string(i + 1));
  engine::Ref<UIPopupLuckyBonus> self(this);
  // Each handler goes through a Ref tested at click time, so a click that arrives after the popup
  // is gone does nothing.
  auto bind = [&](engine::GameObject* button, std::function<void(UIPopupLuckyBonus&)> call) {
    if (button)
      UIButtonEvent::Get(button)->onClick = [self, call] {
        if (self) call(*self.get());
      };
  };
  bind(receive_.get(), [](UIPopupLuckyBonus& p) { p.OnClickOkBtn(); });
  bind(ads_.get(), [](UIPopupLuckyBonus& p) { p.OnClickAdsBtn(); });
  bind(select_.get(), [](UIPopupLuckyBonus& p) { p.OnClickSelect(); });
  bind(close_.get(), [](UIPopupLuckyBonus& p) { p.OnClickClose(); });
  bind(Node(root, "Title/helpButton"), [](UIPopupLuckyBonus& p) { p.OnClickHelp(); });
  // The array counts from 0 but OnClickSuperLuckyTexture takes 1 to 4; i is captured by value so
  // that each card keeps its own number.
  for (int i = 0; i < 4; ++i)
    bind(superCards_[size_t(i)].get(), [i](UIPopupLuckyBonus& p) { p.OnClickSuperLuckyTexture(i + 1); });
  if (select_) SetButtonText(select_.get(), "btn_confirm");
  for (engine::GameObject* go : {bonusSuper_.get(), select_.get(), selectFx_.get(), myStar_.get()}) Show(go, false);
  for (auto& c : superCards_) Show(c.get(), false);

  UserLuckyBonus* lucky = Record();
  // The day rule and the closing of a paid bonus, before the card is laid out.
  if (lucky) LuckyBonusRules::IsReset(*lucky);
  // A super already armed in the record skips the opening clip and plays its reveal; _isFirstOpen
  // tells the "c" callback that it was armed before this popup opened.
  if (lucky && lucky->_isSuperLucky) {
    _isFirstOpen = true;
    SuperLuckyDirection();
  } else {
    PlayCard("LuckycardBonus_in");
    SetLabel(info_.get(), Text("luckybonusadsinfo"));
  }
  // Runs after the branch above, so its button layout stands until a clip callback or the end of
  // the reveal changes it.
  CheckBtns(true);
  if (AppManager* app = AppManager::Instance()) {
    app->UserPlay().IsLuckyBonusTutorial = true;
    app->UserInfoSave();
  }
}

// Turns the card to a back: the named sprite is shown and the face parts that SetGradeArt turns on
// are hidden.
void UIPopupLuckyBonus::FaceDown(const char* sprite) {
  Show(faceDown_.get(), true);
  if (faceDown_)
    if (auto* s = faceDown_->GetComponent<engine::UISprite>()) s->SetSprite(sprite);
  for (const char* part : {"effObj", "LevelBg", "Logo", "Label"}) Show(card_ ? Node(card_->transform(), part) : nullptr, false);
}

// Dresses a card for the player's grade in mode. The main card and the four super cards can share
// it because the parts are looked up by child name. Sprite numbers start at 1, so a Spider grade
// with enum value 2 uses bg_3, level_3 and s_3.
void UIPopupLuckyBonus::SetGradeArt(engine::GameObject* card, GAME_MODE mode, bool withCardSprite) {
  AppManager* app = AppManager::Instance();
  if (!card || !app) return;
  const GradeInfo info = app->UserGrade().GetGradeInfo(mode);
  const std::string n = std::to_string(static_cast<int>(info.grade) + 1);
  if (withCardSprite)
    if (auto* s = card->GetComponent<engine::UISprite>()) s->SetSprite("bg_" + n);
  engine::Transform& t = card->transform();
  if (auto* s = Child<engine::UISprite>(t, "LevelBg")) {
    s->SetSprite("level_" + n);
    s->gameObject()->SetActive(true);
  }
  if (auto* s = Child<engine::UISprite>(t, "Logo")) {
    s->SetSprite(LogoPrefix(mode) + n);
    s->gameObject()->SetActive(true);
  }
  if (auto* l = Child<engine::UILabel>(t, "Label")) {
    l->SetText(std::to_string(info.level));
    l->gameObject()->SetActive(true);
  }
  Show(Node(t, "effObj"), info.grade == Grade::KINGOFCARD || info.grade == Grade::ACE);
}

// Lays out the buttons for a first pick, an idle card or a drawn bonus; the last two need
// _isReceive to be false. With btnCheck true, the opening layout, the info line and a drawn
// bonus's receive button may appear at once. AfterAd passes false, so the receive button waits
// until SetData's clip has stopped.
void UIPopupLuckyBonus::CheckBtns(bool btnCheck) {
  UserLuckyBonus* lucky = Record();
  if (!lucky) return;
  const bool armed = lucky->_isSuperLucky;
  SetLabel(title_.get(), Text(armed ? "superluckybonus" : "luckybonus"));
  for (engine::GameObject* go : {content_.get(), contentSuper_.get(), info_.get()}) Show(go, false);
  engine::GameObject* mainFree = receive_ ? Node(receive_->transform(), "free") : nullptr;
  engine::GameObject* pickFree = ads_ ? Node(ads_->transform(), "free") : nullptr;
  const int free = FreeLeft();
  AppManager* app = AppManager::Instance();
  const std::string tickets = app ? FormatN0(app->UserItem().superLuckyTicket) : "0";
  if (LuckyBonusRules::IsFirst(*lucky)) {
    if (HasTicket()) {
      SetLabel(mainFree, Text("superluckyticket") + " : " + tickets);
      Show(mainFree, true);
    } else {
      SetLabel(mainFree, FillArgs(Text("luckyfree"), {FormatN0(free)}));
      Show(mainFree, free > 0);
    }
    Show(ads_.get(), false);
    Show(myStar_.get(), false);
    Place(receive_.get(), 0, -80);
    Show(receive_.get(), true);
    SetButtonText(receive_.get(), HasTicket() ? "superluckyticketuse" : "luckybonusads");
    FaceDown("luckycard");
    // This flag gives the receive button its meaning: with the back showing, OnClickOkBtn draws a
    // bonus, and with a face showing it starts the game.
    _isTextureLuckyCard = true;
    if (btnCheck) {
      if (armed) {
        Show(info_.get(), false);
        Show(close_.get(), false);
      } else {
        SetLabel(info_.get(), Text("luckyfreeinfo"));
        Show(info_.get(), true);
      }
    }
    Save();
    return;
  }
  if (HasTicket()) {
    SetButtonText(receive_.get(), "superluckyticketuse");
    SetLabel(mainFree, tickets);
    Show(mainFree, true);
  } else {
    SetButtonText(receive_.get(), "game_shortcut");
    Show(mainFree, false);
  }
  Show(close_.get(), true);
  SetLabel(pickFree, FillArgs(Text("luckyfree"), {FormatN0(free)}));
  Show(pickFree, free > 0);
  if (!lucky->_isReceive && lucky->_isComplete) {  // idle
    FaceDown("luckycard");
    _isTextureLuckyCard = true;
    Show(receive_.get(), false);
    Show(bonusBg_.get(), false);
    Place(ads_.get(), 0, -80);
    Show(ads_.get(), true);
    SetButtonText(ads_.get(), "luckybonusads");
    SetAdsBtn(free > 0);
    if (btnCheck) Show(info_.get(), true);
    if (armed) {
      Show(info_.get(), false);
      Show(close_.get(), false);
    }
  } else if (!lucky->_isReceive && !lucky->_isComplete) {  // drawn
    Show(close_.get(), false);
    // The idle layout keeps the ads button at -80; when the receive button is about to join it
    // there, the ads button moves down to -180.
    if (!Shown(receive_.get())) {
      if (btnCheck) Show(receive_.get(), true);
      Place(ads_.get(), 0, -180);
      Place(receive_.get(), 0, -80);
    }
    SetButtonText(ads_.get(), "luckybonusreads");
    SetData();
    Save();
  }
}

void UIPopupLuckyBonus::SetAdsBtn(bool isFree) {
  if (!ads_) return;
  Place(Node(ads_->transform(), "Label"), isFree ? 0.0f : 24.3f, 1);
  Show(Node(ads_->transform(), "ad"), !isFree);
  Show(Node(ads_->transform(), "Sprite"), !isFree);
}

// Reveals a plain bonus; an armed record is left to the super path. The first draw starts from the
// back with get01 and clears the flag, so a redraw, which starts from a face, takes get02. The
// buttons return after the clip, since clicks during it would be refused.
void UIPopupLuckyBonus::SetData() {
  UserLuckyBonus* lucky = Record();
  if (!lucky || lucky->_isSuperLucky) return;
  if (_isTextureLuckyCard) {
    _isTextureLuckyCard = false;
    PlayCard("LuckycardBonus_get01");
  } else {
    PlayCard("LuckycardBonus_get02");
  }
  engine::Ref<UIPopupLuckyBonus> self(this);
  StartRoutine(AfterCardStops([self] {
    if (!self) return;
    for (engine::GameObject* go : {self->content_.get(), self->ads_.get(), self->receive_.get(), self->close_.get()})
      Show(go, true);
  }));
}

// One frame always passes first, so the callback never runs inside the caller and a clip just
// requested has a frame to start before it is polled. With no animation on the card, the callback
// runs after that single frame.
engine::Routine UIPopupLuckyBonus::AfterCardStops(std::function<void()> then) {
  co_await engine::NextFrame();
  while (IsCardPlaying()) co_await engine::NextFrame();
  if (then) then();
}

// Follows a pick made without an ad. Both callers have already hidden the buttons and run
// AdsReset, so the record read here holds the new result.
void UIPopupLuckyBonus::FreeCheckBtn() {
  UserLuckyBonus* lucky = Record();
  if (!lucky) return;
  SetButtonText(receive_.get(), "game_shortcut");
  engine::GameObject* pickFree = ads_ ? Node(ads_->transform(), "free") : nullptr;
  Show(receive_ ? Node(receive_->transform(), "free") : nullptr, false);
  Show(pickFree, true);
  Show(info_.get(), false);
  const int n = FreeLeft();
  if (n > 0) SetLabel(pickFree, FillArgs(Text("luckyfree"), {FormatN0(n)}));
  Show(pickFree, n > 0);
  SetAdsBtn(n > 0);
  Show(close_.get(), false);
  if (!Shown(receive_.get())) {
    Place(ads_.get(), 0, -180);
    Place(receive_.get(), 0, -80);
  }
  SetButtonText(ads_.get(), "luckybonusreads");
  // AdsReset may just have armed the super. A plain bonus goes to SetData, an armed one whose
  // reveal was already seen splits at once, and otherwise the reveal plays first.
  if (!lucky->_isSuperLucky) {
    SetData();
  } else if (_isLuckyDirectionShow) {
    StartSuperLucky();
  } else {
    SuperLuckyDirection();
  }
  lucky->_isReceive = true;
  Save();
}

// One button with three uses, tested in this order: confirm an armed super, draw from the back, or
// play the game on the drawn card.
void UIPopupLuckyBonus::OnClickOkBtn() {
  UserLuckyBonus* lucky = Record();
  AppManager* app = AppManager::Instance();
  if (!lucky || !app || !IsCanTouch() || IsCardPlaying() || adWaiting_) return;
  PlaySoundBtnClick();
  _isCloseBtnActive = false;
  if (lucky->_isSuperLucky) {
    // Read before the ticket is taken, because HasTicket can turn false once the last one is
    // spent.
    const bool spent = HasTicket();
    if (spent) app->AddItem(ITEM_TYPE::SUPERLUCKYTICKET, -1);
    for (engine::GameObject* go : {ads_.get(), close_.get(), receive_.get(), info_.get()}) Show(go, false);
    // The second argument is true only when no ticket was spent and the super did not come from a
    // draw on this button. Spending a ticket or having isGetRandomLucky set makes it false.
    LuckyBonusRules::AdsReset(*lucky, !spent && !isGetRandomLucky);
    Save();
    StartSuperLucky();
    return;
  }
  if (_isTextureLuckyCard) {
    for (engine::GameObject* go : {ads_.get(), close_.get(), receive_.get()}) Show(go, false);
    LuckyBonusRules::AdsReset(*lucky, true);
    Save();
    // Remembers that this draw armed the super, so that confirming it next does not pass true to
    // AdsReset a second time.
    if (lucky->_isSuperLucky) isGetRandomLucky = true;
    FreeCheckBtn();
    return;
  }
  // A face is showing, so the bonus is accepted. AniDeligate has already put the drawn game in
  // _selectGameMode, and Custom together with isPlayDirectGame asks for that game.
  app->UserPetCollection().UpdateData(PET_UNLOCK_TYPE::LUCKY_BONUS, 1, true);
  isEnableLuckyBonus = isPlayDirectGame = true;
  LuckyBonusRules::SetResetTime(*lucky);
  CloseTo(UIPopupMsg::Custom);
}

// Closes without a tween; any message other than Custom is treated as Cancel.
void UIPopupLuckyBonus::CloseTo(UIPopupMsg msg) {
  popupTween = UIPopupTween::None;
  if (msg == UIPopupMsg::Custom) {
    OnPopupCustom();
  } else {
    OnPopupCancel();
  }
}

// A free pick is used up before any ad is considered, and it needs no network check.
void UIPopupLuckyBonus::OnClickAdsBtn() {
  UserLuckyBonus* lucky = Record();
  if (!lucky || !IsCanTouch() || IsCardPlaying() || adWaiting_) return;
  PlaySoundBtnClick();
  if (FreeLeft() > 0) {
    for (engine::GameObject* go : {ads_.get(), close_.get(), receive_.get()}) Show(go, false);
    LuckyBonusRules::AdsReset(*lucky, true);
    Save();
    FreeCheckBtn();
    return;
  }
  if (!AppManager::CheckNetowrkConnect()) {
    if (UIPopupBase* box = Push(UIPopupPrefab::Ok)) {
      box->SetPopupTitle(Text("notice"));
      box->SetPopupText(Text("checknetworkconnect"));
      box->onPopupMessage = [](UIPopupBase* closed) { Pop(closed); };
    }
    return;
  }
  // The info line is up before a pick and hidden after a plain draw. It therefore separates a
  // first draw, which goes straight to the ad, from a redraw, which asks the player first.
  if (Shown(info_.get())) {
    ShowAd(true);
    return;
  }
  UIPopupBase* ask = Push(UIPopupPrefab::OkCancel);
  if (!ask) return;
  ask->SetPopupTitle(Text("notice"));
  ask->SetPopupText(Text("luckybonusreadsinfo"));
  engine::Ref<UIPopupLuckyBonus> self(this);
  ask->onPopupMessage = [self](UIPopupBase* closed) {
    // The answer is copied out before Pop lets go of the box.
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    Pop(closed);
    if (ok && self) self->ShowAd(false);
  };
}

// adWaiting_ and the touch lock go up before ShowAds and come down in its callback on success and
// failure alike, so a failed ad leaves the buttons usable and the record unchanged. When no ad is
// ready, neither is set.
void UIPopupLuckyBonus::ShowAd(bool fresh) {
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->GetAdReady()) {
    if (AppManager* app = AppManager::Instance()) app->OpenNoAds(NOADS_CALL_FROM::LUCKY);
    return;
  }
  adWaiting_ = true;
  SetIsCanTouch(false);
  engine::Ref<UIPopupLuckyBonus> self(this);
  ads->ShowAds([self, fresh](bool success) {
    UIPopupLuckyBonus* popup = self.get();
    if (!popup) return;
    popup->adWaiting_ = false;
    popup->SetIsCanTouch(true);
    if (success) popup->AfterAd(fresh);
  });
}

// Applies the pick earned by a completed ad. The fresh argument changes nothing but which events
// are logged.
void UIPopupLuckyBonus::AfterAd(bool fresh) {
  UserLuckyBonus* lucky = Record();
  if (!lucky) return;
  for (engine::GameObject* go : {ads_.get(), close_.get(), receive_.get()}) Show(go, false);
  _isCloseBtnActive = false;
  LuckyBonusRules::AdsReset(*lucky, true);
  Save();
  if (!lucky->_isSuperLucky) {
    // _isReceive is set after CheckBtns because the drawn branch there, which starts the clip
    // through SetData, needs it to be false still.
    CheckBtns(false);
    lucky->_isReceive = true;
    Save();
  } else if (_isLuckyDirectionShow) {
    StartSuperLucky();
  } else {
    SuperLuckyDirection();
  }
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance())
    analytics->SendLog(fresh ? "LUCKY_FIRST_ADS" : "LUCKY_RE_ADS", "value", 1);
  if (AppEventLog* events = AppEventLog::Instance())
    events->SendEvent(fresh ? APP_EVENT::ADS_LUCKY_FIRST : APP_EVENT::ADS_LUCKY_RE);
}

void UIPopupLuckyBonus::AniDeligate(const std::string& param) {
  UserLuckyBonus* lucky = Record();
  if (!lucky) return;
  if (param.empty()) {
    engine::GameObject* badgeLabel = bonusBg_ ? Node(bonusBg_->transform(), "Label") : nullptr;
    const bool star = lucky->_itemType == ITEM_TYPE::STAR;
    const std::string sprite = star ? "icon_star" : "icon_coin";
    // The badge shows stars bare and coins with an X, while the text below signs both: 500 stars
    // give 500 and +500, and a coin bonus of 3 gives X3 in both places.
    SetLabel(badgeLabel, star ? FormatN0(lucky->_bonusCount) : FillArgs("X{0}", {FormatN0(lucky->_bonusCount)}));
    if (bonusBg_)
      if (auto* icon = Child<engine::UISprite>(bonusBg_->transform(), "icon")) icon->SetSprite(sprite);
    Show(bonusBg_.get(), true);
    if (content_) {
      SetLabel(Node(content_->transform(), "right"),
               FillArgs(Text(star ? "luckycontent2star" : "luckycontent2coin"),
                        {(star ? "+" : "X") + FormatN0(lucky->_bonusCount)}));
      if (auto* icon = Child<engine::UISprite>(content_->transform(), "icon")) icon->SetSprite(sprite);
    }
    Show(faceDown_.get(), false);
    // On the plain path this is where the drawn game becomes the selection; while it is still
    // NONE, OnClickClose cancels instead of accepting.
    _selectGameMode = lucky->_gameMode;
    SetGradeArt(card_.get(), _selectGameMode, true);
    SetLabel(content_.get(), FillArgs("[C7A430][{0}][-]{1}", {Text(GameKey(_selectGameMode)), Text("luckycontent1")}));
    Sound(EFFECT::LUCKY_BONUS_GET);
    Haptic();
  } else if (param == "a") {
    Show(faceDown_.get(), false);
    // A shuffle face is for show: the random mode goes to the card art and leaves the record and
    // _selectGameMode alone.
    SetGradeArt(card_.get(), static_cast<GAME_MODE>(engine::Random::Range(0, 4)), true);
  } else if (param == "b") {
    FaceDown("superluckycard");
  } else if (param == "c") {
    FaceDown("superluckycard");
    Show(info_.get(), true);
    // A super found armed on opening, on a record past its first pick, is offered through the ads
    // button; otherwise the receive button confirms it.
    if (_isFirstOpen && !LuckyBonusRules::IsFirst(*lucky)) {
      _isFirstOpen = false;
      Place(ads_.get(), 0, -80);
      Show(ads_.get(), true);
    } else {
      Show(receive_.get(), true);
    }
    // OnClickOkBtn and AfterAd clear this flag, so after such a pick the reveal ends without a
    // close button.
    Show(close_.get(), _isCloseBtnActive);
    // From here on a further pick goes straight to StartSuperLucky instead of playing the reveal
    // again.
    _isLuckyDirectionShow = true;
    Haptic();
  }
}

// Closing with a game selected counts as accepting it: the reset time is set and Custom is sent,
// but isPlayDirectGame stays false, so direct play is not requested.
void UIPopupLuckyBonus::OnClickClose() {
  UserLuckyBonus* lucky = Record();
  if (!lucky || !IsCanTouch() || IsCardPlaying() || adWaiting_) return;
  PlaySoundBtnClick();
  if (_selectGameMode != GAME_MODE::NONE || _isSupserLuckySelectComplete) {
    LuckyBonusRules::SetResetTime(*lucky);
    CloseTo(UIPopupMsg::Custom);
  } else {
    CloseTo(UIPopupMsg::Cancel);
  }
}

// Returns true on both paths, so the key counts as handled even when the popup stays open, for
// example while the close button is hidden.
bool UIPopupLuckyBonus::OnKeyBack() {
  if (!Shown(close_.get()) || IsCardPlaying() || adWaiting_) return true;
  PlaySoundBtnClick();
  OnPopupCancel();
  return true;
}

// Covers a super that was started and then left through the close button. A plain accept sets both
// flags together and returns here. The routine is started on the AppManager, so it does not depend
// on this closing popup.
void UIPopupLuckyBonus::OnCloseComplete() {
  if (!isEnableLuckyBonus || isPlayDirectGame) return;
  if (AppManager* app = AppManager::Instance()) app->StartRoutine(app->CheckPetsUnlock(false, false));
}

void UIPopupLuckyBonus::OnClickHelp() {
  if (!IsCanTouch() || IsCardPlaying()) return;
  PlaySoundBtnClick();
  if (UIPopupBase* help = Push("ui_popup_luckybonus_help"))
    help->onPopupMessage = [](UIPopupBase* closed) { Pop(closed); };
}

void UIPopupLuckyBonusHelp::OnAwake() {
  engine::Ref<UIPopupLuckyBonusHelp> self(this);
  if (engine::GameObject* close = Node(transform(), "Top/Close"))
    UIButtonEvent::Get(close)->onClick = [self] {
      if (!self) return;
      self->PlaySoundBtnClick();
      self->OnPopupOk();
    };
}

// The popup is looked up among the parents of the object that receives the clip events; without
// one the event is dropped.
void UILuckyCardAniEvent::Forward(const std::string& param) {
  if (auto* popup = gameObject()->GetComponentInParent<UIPopupLuckyBonus>()) popup->AniDeligate(param);
}
// An armed super is excluded because its reveal ends through "c" and must not be covered by a
// plain bonus face.
void UILuckyCardAniEvent::InEnd() {
  AppManager* app = AppManager::Instance();
  if (app && LuckyBonusRules::IsPending(app->UserLuckyBonus()) && !app->UserLuckyBonus()._isSuperLucky) Forward("");
}

CARDSTEAD_REGISTER(engine::Register<UIPopupLuckyBonus>("UIPopupLuckyBonus").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupLuckyBonusHelp>("UIPopupLuckyBonusHelp").Inherits<UIPopupBase>());
// The clips find these handlers by the quoted names, so the strings must keep matching the clips'
// events even if the C++ methods are renamed.
CARDSTEAD_REGISTER(engine::Register<UILuckyCardAniEvent>("UILuckyCardAniEvent")
                       .Method("AniDeligate", &UILuckyCardAniEvent::Reveal)
                       .Method("AniDeligateA", &UILuckyCardAniEvent::Shuffle)
                       .Method("AniDeligateB", &UILuckyCardAniEvent::SuperBack)
                       .Method("AniDeligateC", &UILuckyCardAniEvent::SuperDone)
                       .Method("AniDeligateIn", &UILuckyCardAniEvent::InEnd));

}  // namespace cardstead
