/*
 * Turns a suit, a number and the two current deck ids into sprite names and puts them on the
 * card's child sprites. SetCardSprite is the main path: it fetches both atlases, builds the names,
 * decides whether the icon is a complete face, swaps the decoration, turns the card to the asked
 * side and finally applies the support number when that mode is on. widgetList holds the widgets
 * whose depth moves with the card, so code that adds or removes child widgets must rebuild it.
 * Flips and fades run over several frames and keep a handle, so that a new one can replace the
 * old.
 */
#include "cardgame/card/cg_card_sprite.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/objectpool/object_pool_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/card/cg_card_mission.h"
#include "cardgame/card/cg_card_shadow.h"
#include "cardgame/card/cg_number_style.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "foundation/resource_helper.h"

namespace cardstead {

using engine::UISprite;

namespace {

bool Has(const std::shared_ptr<const engine::Atlas>& atlas, const std::string& name) {
  return atlas && atlas->Find(name) != nullptr;
}

// MAX is not red, so it lands on the black side wherever this test stands alone; FrontName checks
// for MAX first.
bool IsRed(CGCARD_SHAPE s) { return s == CGCARD_SHAPE::DIAMOND || s == CGCARD_SHAPE::HEART; }

// Logs a missing design resource once per run.
void LogMissingOnce(const std::string& what) {
  static std::set<std::string> logged;
  if (logged.insert(what).second) engine::Log::Warning(what + " is missing; the card shows nothing there");
}

// A complete face covers the whole card.
bool IsCardSized(const engine::AtlasSprite* s) {
  // Less than one unit of difference is allowed on each axis, so a size that is a fraction off
  // still counts.
  return s && std::abs(s->size().x - CGCardBase::CardSpriteSize.x) < 1 && std::abs(s->size().y - CGCardBase::CardSpriteSize.y) < 1;
}

// Tries one front for the whole design, then one per suit, then one per colour. For design 1001
// and a heart that is 1001_front, 1001_front_H and last 1001_front_R, which is returned without a
// check. Design 1035 skips the search: red suits take 1035_front2 and black ones 1035_front, and
// MAX gets no front at all.
std::string FrontName(int f, CGCARD_SHAPE shape, const std::shared_ptr<const engine::Atlas>& atlas) {
  const std::string F = std::to_string(f), L = CardSuitLetter(shape);
  if (f == 1035) {
    if (shape == CGCARD_SHAPE::MAX) return {};
    return IsRed(shape) ? F + "_front2" : F + "_front";
  }
  if (Has(atlas, F + "_front")) return F + "_front";
  if (Has(atlas, F + "_front_" + L)) return F + "_front_" + L;
  const std::string rb = shape == CGCARD_SHAPE::MAX ? "" : (IsRed(shape) ? "R" : "B");
  return F + "_front_" + rb;
}

// Chooses between a picture for this very card and the shared suit picture. For design 1001 the
// heart 12 asks for 1001_H_12 and falls back to 1001_H if the atlas lacks it, while the heart 7
// gives 1001_H at once. Two designs name the card's own picture for any number, five more do so
// for 2 to 10, and 1036 reuses the ace's picture for 2 to 10; these names are returned unchecked.
std::string IconName(int f, CGCARD_SHAPE shape, int n, const std::shared_ptr<const engine::Atlas>& atlas) {
  const std::string F = std::to_string(f), L = CardSuitLetter(shape), N = std::to_string(n);
  const std::string full = F + "_" + L + "_" + N, suit = F + "_" + L;
  if (f == 1097 || f == 1101) return full;
  if (n > 10 || n == 1 || (f >= 1079 && f <= 1081)) return Has(atlas, full) ? full : suit;
  if (n >= 2 && n <= 10) {
    if (f == 1015 || f == 1020 || f == 1021 || f == 1029 || f == 1030) return full;
    if (f == 1036) return F + "_" + L + "_1";
  }
  return suit;
}

}  // namespace

const char* CardSuitLetter(CGCARD_SHAPE shape) {
  switch (shape) {
    case CGCARD_SHAPE::CLOVER: return "C";
    case CGCARD_SHAPE::DIAMOND: return "D";
    case CGCARD_SHAPE::HEART: return "H";
    case CGCARD_SHAPE::SPADE: return "S";
    default: return "";
  }
}

void CGCardSprite::OnInit() {
  engine::Transform& tr = Component::transform();
  transSprite = tr.Find("ui_sprite");
  ui_widget = GetComponent<engine::UIWidget>();
  auto sprite = [&](const char* path) -> engine::Ref<UISprite> {
    engine::Transform* t = tr.Find(path);
    // A missing child becomes a null ref, which is why the other methods test each sprite before
    // use.
    return t ? t->gameObject()->GetComponent<UISprite>() : nullptr;
  };
  ui_back = sprite("ui_sprite/ui_back");
  ui_front = sprite("ui_sprite/ui_front");
  ui_icon = sprite("ui_sprite/ui_front/ui_icon");
  ui_number = sprite("ui_sprite/ui_front/ui_number");
  ui_extensionSpr = sprite("ui_sprite/ui_front/ui_extensionSpr");
  ui_combo = sprite("ui_sprite/ui_combo");
  // The combo sprite may sit under ui_sprite or directly under the card; the inner one wins.
  if (!ui_combo) ui_combo = sprite("ui_combo");
  if (transSprite) _cardAni = transSprite->gameObject()->GetComponent<engine::Animation>();
  if (!transSprite || !ui_front || !ui_back) engine::Log::Warning(gameObject()->name() + ": the card object lacks its sprite children");
  RebuildWidgetList();
}

void CGCardSprite::OnDestroy() {
  if (frontTween.IsActive()) frontTween.Kill(false);
}

void CGCardSprite::RebuildWidgetList() {
  widgetList.clear();
  for (engine::UIWidget* w : gameObject()->GetComponentsInChildren<engine::UIWidget>(true)) {
    // Pooled marks and shadows keep depths of their own.
    bool pooled = false;
    // The component sits on the mark's or shadow's root while the widget may be deeper, so the
    // parents are searched as well.
    for (engine::Transform* t = &w->transform(); t && !pooled; t = t->parent())
      pooled = t->gameObject()->GetComponent<CGCardMission>() || t->gameObject()->GetComponent<CGCardShadow>();
    if (pooled) continue;
    widgetList.emplace_back(w);
  }
}

void CGCardSprite::SetCardSprite(int frontID, int backID, CGCARD_SHAPE shape, int number, bool is_front) {
  // Both ids are static, so this changes the design for every card that is set up afterwards, not
  // for this card alone.
  CARDSPR_FRONT_ID = frontID;
  CARDSPR_BACK_ID = backID;
  SetCardSprite(shape, number, is_front);
}

void CGCardSprite::SetCardSprite(const CGCardBase& card_base) {
  SetCardSprite(card_base.cardShape(), card_base.cardNumber(), card_base.isCardFront());
}

void CGCardSprite::SetCardSprite(CGCARD_SHAPE shape, int number, bool is_front) {
  Init();
  const int F = CARDSPR_FRONT_ID, K = CARDSPR_BACK_ID;
  _cardShape = shape;
  _cardNumber = number;
  const auto frontAtlas = ResourceHelper::GetCardAtlas(F);
  const auto backAtlas = ResourceHelper::GetCardAtlas(K);
  if (!frontAtlas) LogMissingOnce(ResourceHelper::CardAtlasPath(F));
  if (!backAtlas) LogMissingOnce(ResourceHelper::CardAtlasPath(K));
  // Suit and number are stored by now, so cardColor and IsNumberJQK answer correctly even for a
  // card that has no sprites to draw on.
  if (!ui_front || !ui_back) return;
  for (UISprite* s : {ui_front.get(), ui_icon.get(), ui_number.get(), ui_extensionSpr.get()})
    if (s) s->SetAtlas(frontAtlas);
  ui_back->SetAtlas(backAtlas);
  // Cards are set up again for new values, so the extension is cleared here and turned on below
  // only where it applies.
  if (ui_extensionSpr) ui_extensionSpr->SetEnabled(false);

  ui_front->SetSprite(FrontName(F, shape, frontAtlas));
  ui_back->SetSprite(std::to_string(K));
  const std::string N = std::to_string(number);
  const std::string icon = IconName(F, shape, number, frontAtlas);
  // Asks for the full name itself, such as 1001_H_7, because IconName gives plain 1001_H for that
  // card and would hide a complete face that exists. Being in the atlas is not enough: a small
  // picture under the same name is an ordinary icon and stays at its own size.
  completeFace_ = shape != CGCARD_SHAPE::MAX && Has(frontAtlas, std::to_string(F) + "_" + CardSuitLetter(shape) + "_" + N) &&
                  IsCardSized(frontAtlas->Find(std::to_string(F) + "_" + CardSuitLetter(shape) + "_" + N));
  const std::string iconName = completeFace_ ? std::to_string(F) + "_" + CardSuitLetter(shape) + "_" + N : icon;
  if (ui_icon) {
    ui_icon->SetSprite(iconName);
    if (completeFace_)
      ui_icon->SetDimensions(static_cast<int>(CGCardBase::CardSpriteSize.x), static_cast<int>(CGCardBase::CardSpriteSize.y));
    else
      ui_icon->MakePixelPerfect();
  }

  // Design 1010 draws 2 to 10 with an extra sprite: the heart 7 takes 1010_r_7 and the spade 7
  // takes 1010_b_7.
  if (F == 1010 && number >= 2 && number <= 10 && ui_extensionSpr) {
    ui_extensionSpr->SetEnabled(true);
    ui_extensionSpr->SetSprite(std::to_string(F) + (IsRed(shape) ? "_r_" : "_b_") + N);
  }

  std::string numberName;
  if (ui_number) {
    const std::string plain = std::to_string(F) + "_" + N;
    // A design either has one picture per number, such as 1001_7, which the style table tints and
    // places, or ready coloured ones, such as 1001_7_R. The second kind must be drawn in white,
    // since a tint left from an earlier design would discolour it.
    if (Has(frontAtlas, plain)) {
      numberName = plain;
      const CGNumberStyle& style = CGNumberStyleTable::Get(F);
      if (auto c = style.ColorFor(shape)) ui_number->color = *c;
      const engine::Vector2 at = style.PositionFor(number);
      ui_number->Component::transform().SetLocalPosition({at.x, at.y, 0});
    } else {
      numberName = plain + (IsRed(shape) ? "_R" : "_B");
      ui_number->color = engine::Color::white();
    }
    ui_number->SetSprite(numberName);
  }
  // A missing atlas was logged above, so a missing sprite is reported only when the atlas itself
  // was found.
  if (!Has(frontAtlas, iconName) && frontAtlas) LogMissingOnce(ResourceHelper::CardAtlasPath(F) + " sprite " + iconName);

  SetFrontDeco(iconName);
  if (ui_number) ui_number->MakePixelPerfect();
  // A complete face already carries its indices and background.
  ui_front->SetEnabled(!completeFace_ || !Has(frontAtlas, iconName));
  if (ui_number) ui_number->SetEnabled(!completeFace_);
  if (completeFace_ && ui_extensionSpr) ui_extensionSpr->SetEnabled(false);

  SetFront(is_front);
  // Kept so that ChangeCardNumberSprite(false) can put the deck's own number back. Even in support
  // mode the normal look is built in full first, and only then is the number swapped.
  originAtlas = frontAtlas;
  originSprName = numberName;
  if (CGGameManager::isSupportMode) ChangeCardNumberSprite(true);
}

void CGCardSprite::SetFront(bool is_front) {
  _isFront = is_front;
  if (ui_back) ui_back->gameObject()->SetActive(!is_front);
  if (ui_front) ui_front->gameObject()->SetActive(is_front);
  ShowMission();
}

void CGCardSprite::ShowMission() {
  // The mark belongs to the front and hides while the back is up; SetFront calls this on each turn
  // so the two cannot drift apart.
  if (CGCardMission* mark = cardMission.get()) mark->SetVisible(_isFront);
}

void CGCardSprite::SetFrontTween(bool is_front, float duration, float delay, std::function<void()> onComplete) {
  // Asking for the side already shown ends at once, with the callback run before this method
  // returns. Callers must therefore be ready for it to fire during the call.
  if (_isFront == is_front) {
    if (onComplete) onComplete();
    return;
  }
  if (frontTween.IsActive()) frontTween.Kill(true);
  frontTween = engine::Tween();
  if (!transSprite) {
    SetFront(is_front);
    if (onComplete) onComplete();
    return;
  }
  // An earlier flip may have been cut off at an angle, so the new one starts from a flat sprite.
  transSprite->SetLocalEulerAngles({});
  engine::Ref<CGCardSprite> self(this);
  // Turns to 85 degrees and back in two loops of half the duration each, and changes sides at the
  // turning point, where the card is seen almost edge on. A flip of 0.4 seconds shows the new side
  // after 0.2, not counting the delay; until then _isFront keeps the old side.
  frontTween = engine::Tweens::DOLocalRotate(*transSprite, {0, 85, 0}, duration / 2)
                   .SetLoops(2, engine::LoopType::Yoyo)
                   .SetDelay(delay)
                   .OnStepComplete([self, is_front] {
                     if (CGCardSprite* me = self.get()) me->SetFront(is_front);
                   })
                   .OnComplete([self, is_front, onComplete] {
                     CGCardSprite* me = self.get();
                     if (!me) return;
                     // Setting the same side again changes nothing, so the end repeats it to make
                     // the final state certain.
                     me->SetFront(is_front);
                     me->frontTween = engine::Tween();
                     if (onComplete) onComplete();
                   });
}

engine::Routine CGCardSprite::SetFrontRoutine(bool is_front, float duration, float delay) {
  // Shared with the flip's callback, which may outlive a stopped routine.
  auto done = std::make_shared<bool>(false);
  // When SetFrontTween finishes at once, the flag is already set before the loop below and the
  // routine ends without waiting a frame.
  SetFrontTween(is_front, duration, delay, [done] { *done = true; });
  while (!*done) co_await engine::NextFrame();
}

void CGCardSprite::SetAlpha(float aValue, bool isLerp, bool screenOut) {
  if (!isLerp) {
    SetAlphaValue(aValue);
    // Moves the card to a fixed world position once it has its alpha, so a hidden card does not
    // stay on the table.
    if (screenOut) Component::transform().SetPosition({100, 100, 0});
    return;
  }
  // On an inactive object the fading form does nothing: neither alpha nor position changes, with
  // or without screenOut.
  if (!gameObject()->activeInHierarchy()) return;
  // Two fades at once would write the same alpha in turn, so the running one is stopped first.
  StopRoutine(fade_);
  fade_ = StartRoutine(FadeRoutine(aValue, screenOut));
}

void CGCardSprite::SetAlpha(float aValue, bool isLerp) {
  if (!isLerp) {
    SetAlphaValue(aValue);
    return;
  }
  StopRoutine(fade_);
  fade_ = StartRoutine(FadeRoutine(aValue, false));
}

engine::Routine CGCardSprite::FadeRoutine(float aValue, bool screenOut) {
  // Starts from the present alpha, so a fade that replaces another continues without a jump.
  const float start = alpha();
  float counter = 0;
  while (true) {
    // Tested before the counter grows, so the target alpha is held for a frame before screenOut
    // moves the card away.
    if (counter >= 1) {
      SetAlphaValue(aValue);
      if (screenOut) Component::transform().SetPosition({100, 100, 0});
      co_return;
    }
    // Three units per second makes the fade last about a third of a second. From alpha 1 to 0 with
    // frames of 0.1 seconds the values are 0.7, 0.4, 0.1 and then 0, as the counter's 1.2 is cut
    // to 1.
    counter += 3 * engine::Time::deltaTime();
    SetAlphaValue(start + (aValue - start) * std::min(counter, 1.0f));
    co_await engine::NextFrame();
  }
}

void CGCardSprite::SetOrderDepth(int depth, int rate) {
  const int v = depth * rate;
  const int count = static_cast<int>(widgetList.size());
  if (v == orderDepth && count == widgetLength) return;
  // Widgets are shifted by the difference instead of set to one value, which keeps their order
  // within the card. Depth 5 at rate 10 gives a base of 50; going on to depth 7 adds 20 to each
  // widget.
  const int shift = v - orderDepth;
  for (const auto& w : widgetList)
    if (engine::UIWidget* widget = w.get()) widget->depth += shift;
  widgetLength = count;
  orderDepth = v;
  if (CGCardMission* mark = cardMission.get()) mark->SetOrderDepth(v);
}

void CGCardSprite::AddSpriteDepth(int add_depth) {
  // orderDepth is left alone, so this offset survives later SetOrderDepth calls, which add only
  // their own difference. To take it back, add the opposite amount.
  for (const auto& w : widgetList)
    if (engine::UIWidget* widget = w.get()) widget->depth += add_depth;
}

void CGCardSprite::SetCombo(bool is_enable) {
  if (!ui_combo) return;
  ui_combo->SetEnabled(is_enable);
  // Refilled on both on and off, so the next combo begins with a full gauge.
  ui_combo->fillAmount = 1;
}

bool CGCardSprite::isCombo() const { return ui_combo && ui_combo->enabled(); }
float CGCardSprite::comboFill() const { return ui_combo ? ui_combo->fillAmount : 0.0f; }
void CGCardSprite::SetComboFill(float fill) {
  if (ui_combo) ui_combo->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}
float CGCardSprite::alpha() const { return ui_widget ? ui_widget->alpha() : 1.0f; }
void CGCardSprite::SetAlphaValue(float a) {
  if (ui_widget) ui_widget->SetAlpha(a);
}

CGCARD_COLOR CGCardSprite::cardColor() const { return IsRed(_cardShape) ? CGCARD_COLOR::RED : CGCARD_COLOR::BLACK; }

std::string CGCardSprite::_extensionSpr() const {
  // The sprite keeps its last name while disabled, so a disabled one is reported as empty.
  return ui_extensionSpr && ui_extensionSpr->enabled() ? ui_extensionSpr->spriteName() : std::string();
}

void CGCardSprite::Shake() { PlayAnimation(0); }

void CGCardSprite::PlayAnimation(int index) {
  engine::Animation* ani = _cardAni.get();
  if (!ani) return;
  // A clip still running is stopped first, so the same animation can start over. The index picks
  // from _aniNames and must be 0 or 1.
  if (ani->isPlaying()) ani->Stop();
  ani->Play(_aniNames[static_cast<size_t>(index)]);
}

bool CGCardSprite::IsAnimationPlaying() const { return _cardAni && _cardAni->isPlaying(); }

void CGCardSprite::ScaleTween(Vector3 desc, float duration, std::function<void()> onComplete) {
  if (!transSprite) return;
  engine::Tween t = engine::Tweens::DOScale(*transSprite, desc, duration);
  if (onComplete) t.OnComplete(std::move(onComplete));
}

void CGCardSprite::TransSpriteMove(Vector3 move, float duration, std::function<void(CGCardSprite*)> onComplete) {
  if (!transSprite) return;
  // Only the ui_sprite child moves, in world space; the card object keeps its own place.
  engine::Tween t = engine::Tweens::DOMove(*transSprite, move, duration).SetEase(engine::Ease::OutQuad);
  if (onComplete) t.OnComplete(WhileAlive(this, std::move(onComplete)));
}

void CGCardSprite::TransSpriteLocalMove(Vector3 move, float duration, std::function<void(CGCardSprite*)> onComplete) {
  if (!transSprite) return;
  engine::Tween t = engine::Tweens::DOLocalMove(*transSprite, move, duration).SetEase(engine::Ease::OutQuad);
  if (onComplete) t.OnComplete(WhileAlive(this, std::move(onComplete)));
}

void CGCardSprite::SetCardColor4Direction(engine::Color col) {
  // The alpha of the given colour is ignored and set to 1, so a tint cannot make the card
  // see-through.
  for (UISprite* s : {ui_front.get(), ui_icon.get()})
    if (s) s->color = {col.r, col.g, col.b, 1};
}

void CGCardSprite::RestoreCardColor() {
  for (UISprite* s : {ui_front.get(), ui_icon.get()})
    if (s) s->color = engine::Color::white();
}

void CGCardSprite::SetCardNumColor4Direction(float value) {
  if (!ui_number) return;
  // Multiplies the number's present colour, so calls add up: 0.5 twice leaves a quarter of the
  // brightness. The product scales alpha as well, which is why alpha is set back to 1.
  engine::Color c = ui_number->color * value;
  c.a = 1;
  ui_number->color = c;
}

void CGCardSprite::SetCardMission(bool value) {
  _isCardMission = value;
  if (value) {
    // A mark already held is kept, so passing true twice takes only one from the pool.
    if (!cardMission && transSprite) {
      ObjectPoolManager* pools = ObjectPoolManager::Instance();
      cardMission = pools ? pools->GetObject<CGCardMission>(transSprite) : nullptr;
      if (!cardMission) LogMissingOnce("ObjectPool/CGCardMission");
      if (CGCardMission* mark = cardMission.get()) {
        mark->Init();
        // The mark is not in widgetList, so it has to be given the card's depth here and again in
        // SetOrderDepth.
        mark->SetOrderDepth(orderDepth);
      }
    }
    ShowMission();
    return;
  }
  if (CGCardMission* mark = cardMission.get()) {
    mark->SetVisible(false);
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(mark);
  }
  // After the return the pool may hand the mark to another card, so this card must let go of it.
  cardMission.Reset();
}

void CGCardSprite::SetFrontDeco(const std::string& name) {
  const std::string decoName = name + "_deco";
  // The object's name records which decoration is up; the same icon name keeps the existing object
  // instead of building it again.
  if (deco && deco->name() == decoName) return;
  if (engine::GameObject* old = deco.get()) {
    // Destroyed at once, not at the end of the frame, so that the rebuild below does not collect
    // widgets that are about to go.
    engine::DestroyImmediate(old);
    deco.Reset();
    RebuildWidgetList();
  }
  const auto prefab = ResourceHelper::GetFrontDecoObject(name, CARDSPR_FRONT_ID);
  if (!prefab || !ui_front) return;
  engine::GameObject* made = engine::Instantiate(*prefab, ui_front->gameObject());
  if (!made) return;
  made->SetName(decoName);
  deco = made;
  RebuildWidgetList();
  // The extension sprite's depth already includes the card's base depth, so the new widgets land
  // within this card's layers. The depths they came with are replaced.
  const int depth = ui_extensionSpr ? ui_extensionSpr->depth : orderDepth;
  for (engine::UIWidget* w : made->GetComponentsInChildren<engine::UIWidget>(true)) w->depth = depth;
}

void CGCardSprite::ShowPlainFace(bool plain) {
  const auto atlas = ui_icon ? ui_icon->atlas() : nullptr;
  const std::string F = std::to_string(CARDSPR_FRONT_ID), L = CardSuitLetter(_cardShape);
  const std::string complete = F + "_" + L + "_" + std::to_string(_cardNumber), suit = F + "_" + L;
  // Without a separate suit picture there is no plain face to change to, so the card stays as it
  // is in both directions.
  if (!ui_icon || !Has(atlas, suit)) return;
  if (plain) {
    ui_icon->SetSprite(suit);
    ui_icon->MakePixelPerfect();
  } else {
    ui_icon->SetSprite(complete);
    ui_icon->SetDimensions(static_cast<int>(CGCardBase::CardSpriteSize.x), static_cast<int>(CGCardBase::CardSpriteSize.y));
  }
  // A plain icon needs the front behind it, while a complete face covers the card and is drawn
  // without it.
  if (ui_front) ui_front->SetEnabled(plain || !Has(atlas, complete));
}

void CGCardSprite::ChangeCardNumberSprite(bool isSupportMode) {
  if (!ui_number) return;
  if (completeFace_) ShowPlainFace(isSupportMode);
  if (isSupportMode) {
    // Loaded on first use and then kept by this card. The support atlas names its sprites by the
    // bare number, so a queen is 12.
    if (!supportAtlas) supportAtlas = ResourceHelper::LoadObject<engine::Atlas>(kSupportAtlas);
    if (!supportAtlas) LogMissingOnce(kSupportAtlas);
    ui_number->SetAtlas(supportAtlas);
    ui_number->SetSprite(std::to_string(_cardNumber));
    // Shown on every face: a complete one has just made way for a plain one.
    ui_number->SetEnabled(true);
  } else {
    ui_number->SetAtlas(originAtlas);
    ui_number->SetSprite(originSprName);
    ui_number->SetEnabled(!completeFace_);
  }
  // The two atlases may hold the number at different sizes, so it is measured again after either
  // swap.
  ui_number->MakePixelPerfect();
}

CARDSTEAD_REGISTER(engine::Register<CGCardSprite>("CGCardSprite"));

}  // namespace cardstead
