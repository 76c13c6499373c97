// The super lucky side of the lucky card: its reveal, the split into the four game cards, the
// choice and the prizes shown on the chosen card.
#include <cmath>

#include "app/app_manager.h"
#include "app/hub/hub_event_handlers.h"
#include "app/popup/counter_flight.h"
#include "app/sound/sound_manager.h"
#include "engine/core/time.h"
#include "engine/render/particles.h"
#include "foundation/foundation_tables.h"
#include "foundation/reward_box_rules.h"
#include "rewards/ui_popup_lucky_bonus.h"
#include "ui/child_find.h"
#include "ui/hue_button_color.h"
#include "ui/ui_number_format.h"
#include "rewards/popup_basics.h"

namespace cardstead {

using reward_popup::Show;
using reward_popup::Sound;
using reward_popup::Text;

namespace {

// Starts fast and lands softly: 0.5 gives 0.75. Past 1 the curve falls back, so callers clamp t
// first.
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }
const char* GameKeyOf(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::SPIDER: return "spider";
    case GAME_MODE::PYRAMID: return "pyramid";
    case GAME_MODE::FREECELL: return "freecell";
    default: return "klondike";
  }
}
constexpr engine::Color kTeal{0.2078f, 0.5254f, 0.572f, 1};

}  // namespace

// Clears the layout before the clip plays. Once the clip has stopped, AniDeligate receives "c",
// which brings a button back and marks the reveal as seen.
void UIPopupLuckyBonus::SuperLuckyDirection() {
  EventBroadcast::Execute<ILobbyEventHandler>([](ILobbyEventHandler& lobby) { lobby.PlaySuperLuckyEffect(); });
  Sound(EFFECT::SUPERLUCKY_BONUS_GET);
  SetLabel(title_.get(), Text("superluckybonus"));
  SetLabel(info_.get(), Text("chancesuperluckybonus"));
  for (engine::GameObject* go : {content_.get(), contentSuper_.get(), info_.get()}) Show(go, false);
  SetButtonText(receive_.get(), "luckybonusads");
  Place(receive_.get(), 0, -80);
  for (engine::GameObject* go : {receive_.get(), bonusBg_.get(), ads_.get()}) Show(go, false);
  PlayCard("LuckycardBonus_get03");
  engine::Ref<UIPopupLuckyBonus> self(this);
  StartRoutine(AfterCardStops([self] {
    if (self) self->AniDeligate("c");
  }));
}

// Reached from OnClickOkBtn, FreeCheckBtn or AfterAd once the super has been taken.
// _selectGameMode goes back to NONE so that OnClickSelect refuses until one of the four cards is
// tapped, and isEnableLuckyBonus tells OnCloseComplete that a bonus was used.
void UIPopupLuckyBonus::StartSuperLucky() {
  AppManager* app = AppManager::Instance();
  UserLuckyBonus* lucky = Record();
  if (!app || !lucky) return;
  app->UserPetCollection().UpdateData(PET_UNLOCK_TYPE::LUCKY_BONUS, 1, true);
  ++app->UserPlay()._superLuckyCount;
  app->UserInfoSave();
  isEnableLuckyBonus = true;
  _selectGameMode = GAME_MODE::NONE;
  lucky->_isReceive = true;
  app->UserInfoSave();
  Show(info_.get(), false);
  Show(glow_.get(), false);
  isSuperLuckyTextureMoveComplete = false;
  StartRoutine(SplitRoutine());
}

engine::Routine UIPopupLuckyBonus::SplitRoutine() {
  // Turning about the vertical axis shows on screen as the card's width going by the cosine.
  auto turn = [this](float from, float to, float t) {
    if (!card_) return;
    const float deg = from + (to - from) * t;
    engine::Vector3 s = card_->transform().localScale();
    // From 0 to 85 degrees the width runs from 1 down to about 0.087; the floor of 0.02 would keep
    // the scale above zero at a steeper angle.
    s.x = std::max(0.02f, std::cos(deg * 3.14159265f / 180.0f));
    card_->transform().SetLocalScale(s);
  };
  for (float t = 0; t < 0.5f; t += engine::Time::deltaTime()) {
    turn(0, kSplitAngle, t / 0.5f);
    co_await engine::NextFrame();
  }
  // The loop can end on a frame a little short of the full angle, so the end pose is set exactly.
  turn(0, kSplitAngle, 1);
  // The card's own face goes; its children, the four game cards among them, stay drawn.
  if (card_)
    if (auto* face = card_->GetComponent<engine::UISprite>()) face->SetEnabled(false);
  Show(faceDown_.get(), false);
  for (const char* part : {"effObj", "LevelBg", "Logo", "Label"}) Show(card_ ? Node(card_->transform(), part) : nullptr, false);
  const GAME_MODE games[4] = {GAME_MODE::KLONDIKE, GAME_MODE::SPIDER, GAME_MODE::PYRAMID, GAME_MODE::FREECELL};
  // The game cards are children of the turned card, so they appear squeezed with it, stacked at x
  // 0, and widen as it turns back.
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* c = superCards_[size_t(i)].get();
    if (!c) continue;
    Show(c, true);
    c->transform().SetLocalPosition({0, 0.6f, 0});
    SetGradeArt(c, games[i], true);
  }
  const float durations[4] = {0.5f, 0.55f, 0.6f, 0.7f};
  float back = 0, elapsed = 0;
  // One clock drives four slides that end at different times, the last at 0.7 seconds, while the
  // card itself is fully open after 0.5. At 0.3 seconds the first card has covered 0.84 of its
  // way, to about -227, and the fourth about 0.67, to about 182.
  while (elapsed < durations[3]) {
    const float dt = engine::Time::deltaTime();
    elapsed += dt;
    back = std::min(0.5f, back + dt);
    turn(kSplitAngle, 0, back / 0.5f);
    for (int i = 0; i < 4; ++i)
      if (engine::GameObject* c = superCards_[size_t(i)].get())
        c->transform().SetLocalPosition({kSpreadX[size_t(i)] * OutQuad(std::min(1.0f, elapsed / durations[i])), 0.6f, 0});
    co_await engine::NextFrame();
  }
  turn(0, 0, 1);
  for (int i = 0; i < 4; ++i)
    if (engine::GameObject* c = superCards_[size_t(i)].get()) c->transform().SetLocalPosition({kSpreadX[size_t(i)], 0.6f, 0});
  SetLabel(info_.get(), Text("selectsuperluckybonusgame"));
  Show(info_.get(), true);
  Show(select_.get(), true);
  // Taps on the cards are ignored until this is set, so none can be chosen while they slide.
  isSuperLuckyTextureMoveComplete = true;
}

// The player may tap another card to change the choice until OnClickSelect sets
// _cardSelectComplete. Every accepted tap is written to the record and saved at once.
void UIPopupLuckyBonus::OnClickSuperLuckyTexture(int index) {
  UserLuckyBonus* lucky = Record();
  if (!lucky || !IsCanTouch() || !isSuperLuckyTextureMoveComplete || _cardSelectComplete) return;
  if (index < 1 || index > 4) return;
  engine::GameObject* c = superCards_[size_t(index - 1)].get();
  if (select_)
    if (auto* tint = select_->GetComponent<HueButtonColor>()) {
      tint->setDefaultColor(kTeal);
      tint->SetCurrentDefaultColor();
    }
  if (selectFx_ && c) {
    // One effect object serves all four cards: it becomes a child of the tapped card and is then
    // placed relative to it.
    selectFx_->transform().SetParent(&c->transform(), false);
    selectFx_->transform().SetLocalPosition({0, 8, 0});
    Show(selectFx_.get(), true);
    if (auto* fx = selectFx_->GetComponent<engine::ParticleSystem>()) fx->Play();
  }
  // Index 3 becomes enum value 2, so the enum has to number its games from 0 in the same order as
  // the cards.
  _selectGameMode = static_cast<GAME_MODE>(index - 1);
  lucky->_gameMode = _selectGameMode;
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
}

// The button works in two presses: the first starts SelectRoutine, and once that has set
// _isSupserLuckySelectComplete, the next one starts the game. Presses in between do nothing.
void UIPopupLuckyBonus::OnClickSelect() {
  if (!IsCanTouch() || _selectGameMode == GAME_MODE::NONE) return;
  UserLuckyBonus* lucky = Record();
  if (!lucky) return;
  PlaySoundBtnClick();
  if (_isSupserLuckySelectComplete) {
    isPlayDirectGame = true;
    LuckyBonusRules::SetResetTime(*lucky);
    CloseTo(UIPopupMsg::Custom);
    return;
  }
  if (_cardSelectComplete) return;
  // Set before the routine starts, so that neither a second press nor a tap on another card can
  // change the choice while it runs.
  _cardSelectComplete = true;
  StartRoutine(SelectRoutine(static_cast<int>(_selectGameMode)));
}

// Here index is the game's enum value, 0 to 3, which is also its place in superCards_, not the 1
// to 4 that the tap handler takes.
engine::Routine UIPopupLuckyBonus::SelectRoutine(int index) {
  UserLuckyBonus* lucky = Record();
  if (!lucky) co_return;
  if (selectFx_)
    if (auto* fx = selectFx_->GetComponent<engine::ParticleSystem>()) fx->Stop();
  Show(info_.get(), false);
  Show(select_.get(), false);
  engine::GameObject* chosen = superCards_[size_t(index)].get();
  if (chosen)
    if (auto* w = chosen->GetComponent<engine::UIWidget>()) w->hasCollider = false;
  // The prizes on the badge and in the text.
  int stars = 0, factor = 0;
  // Star prizes add up and coin prizes multiply: stars of 100 and 200 with coins of 2 and 3 end as
  // +300 and X6. Badge slots beyond the saved list are left as they were.
  for (size_t i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    auto* icon = bonusSuper_ ? Child<engine::UISprite>(bonusSuper_->transform(), "icon_" + n) : nullptr;
    engine::GameObject* label = bonusSuper_ ? Node(bonusSuper_->transform(), "Label_" + n) : nullptr;
    if (i >= lucky->_superLuckyPrize.size()) continue;
    const SuperLuckyPrizeRate& p = lucky->_superLuckyPrize[i];
    if (p.type == ITEM_TYPE::STAR) {
      stars += p.count;
      if (icon) icon->SetSprite("icon_star");
      SetLabel(label, "+" + FormatN0(p.count));
    } else if (p.type == ITEM_TYPE::COIN) {
      // Zero stands for no coin prize yet, so the first one sets the factor instead of being
      // multiplied by zero.
      factor = factor == 0 ? p.count : factor * p.count;
      if (icon) icon->SetSprite("icon_coin");
      SetLabel(label, "X" + FormatN0(p.count));
    }
  }
  Show(bonusSuper_.get(), true);
  SetLabel(contentSuper_.get(), FillArgs("[C7A430][{0}][-]{1}", {Text(GameKeyOf(_selectGameMode)), Text("luckycontent1")}));
  engine::GameObject* mid = contentSuper_ ? Node(contentSuper_->transform(), "mid") : nullptr;
  engine::GameObject* right = contentSuper_ ? Node(contentSuper_->transform(), "right") : nullptr;
  SetLabel(mid, FillArgs("[C7A430]+{0}[-]", {FormatN0(stars)}));
  // Without a coin prize the text gets an empty factor, its second icon is hidden and the label is
  // moved.
  if (factor > 0) {
    SetLabel(right, FillArgs(Text("luckycontentsuper"), {"X" + FormatN0(factor)}));
  } else {
    Show(contentSuper_ ? Node(contentSuper_->transform(), "icon2") : nullptr, false);
    SetLabel(right, FillArgs(Text("luckycontentsuper"), {""}));
    Place(right, 50, -40);
  }
  // The chosen card to the centre while the others fade out.
  const engine::Vector3 from = chosen ? chosen->transform().localPosition() : engine::Vector3{};
  float alpha = 1;
  // The slide takes 0.5 seconds and the fade about 0.2, since alpha drops by 5 a second. The alpha
  // test keeps the loop going when a long frame carries t past 0.5 before the other cards have
  // faded. A card that starts at 270 stands at 67.5 after 0.25 seconds.
  for (float t = 0; t < 0.5f || alpha > 0; t += engine::Time::deltaTime()) {
    alpha = std::max(0.0f, alpha - 5 * engine::Time::deltaTime());
    if (chosen) chosen->transform().SetLocalPosition({from.x * (1 - OutQuad(std::min(1.0f, t / 0.5f))), from.y, 0});
    for (size_t i = 0; i < 4; ++i)
      if (engine::GameObject* c = superCards_[i].get(); c && c != chosen)
        if (auto* w = c->GetComponent<engine::UIWidget>()) w->SetAlpha(alpha);
    co_await engine::NextFrame();
  }
  // The last pass can leave the chosen card slightly off centre, so it is placed exactly.
  if (chosen) chosen->transform().SetLocalPosition({0, from.y, 0});
  for (size_t i = 0; i < 4; ++i)
    if (engine::GameObject* c = superCards_[i].get(); c && c != chosen) Show(c, false);
  PlayCard("LuckycardBonus_get03_getbuff");
  Sound(EFFECT::SUPERLUCKY_BUFF_GET);
  co_await engine::NextFrame();
  while (IsCardPlaying()) co_await engine::NextFrame();
  // From here the select button starts the game and OnClickClose accepts the bonus, so this is set
  // before both buttons return.
  _isSupserLuckySelectComplete = true;
  SetButtonText(select_.get(), "game_shortcut");
  for (engine::GameObject* go : {select_.get(), close_.get(), contentSuper_.get()}) Show(go, true);
}

}  // namespace cardstead
