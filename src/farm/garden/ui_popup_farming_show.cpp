// The garden popup's steps that run across frames: the deal-out, the pick, the slides, the
// garden, the two bonuses, the doubling and the reward.
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/app_manager.h"
#include "app/popup/lobby_bars_handler.h"
#include "app/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "farm/farm_lobby.h"
#include "farm/garden/farming_harvest.h"
#include "farm/garden/ui_popup_farming.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "ui/child_find.h"
#include "ui/ui_widget_render_order.h"
#include "farm/garden/garden_basics.h"

namespace cardstead {

using garden_parts::Show;
using garden_parts::Sound;

namespace {

// Null counts as hidden, which lets WaitFlown pass over a slot that was destroyed in flight.
bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
void PlayFx(engine::GameObject* go) {
  if (!go) return;
  go->SetActive(true);
  if (auto* ps = go->GetComponent<engine::ParticleSystem>()) {
    // Stopped with its particles cleared first, so an effect that is still running starts over.
    ps->Stop(true, true);
    ps->Play();
  }
}
// `count` different indices below `size`, each drawn again on a repeat.
std::vector<size_t> DrawDistinct(size_t count, size_t size) {
  // When count equals size the result is a random order of all the indexes, which CardBonus uses
  // to shuffle its slots. The integer Range must leave out its upper bound, since the picks are
  // used as indexes. A size of 0 gives an empty list without a draw.
  std::vector<size_t> out;
  while (out.size() < count && out.size() < size) {
    const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(size)));
    if (std::find(out.begin(), out.end(), pick) == out.end()) out.push_back(pick);
  }
  return out;
}
// Waits while a clip plays, at most its length of frame time.
engine::Routine WhilePlaying(engine::Ref<engine::Animation> ani) {
  co_await engine::NextFrame();
  const engine::AnimationClip* clip = ani ? ani->clip() : nullptr;
  // The limit ends the wait for a clip that loops. With no animation or clip it is 0, so the
  // routine takes just the one frame above.
  const float limit = clip ? clip->length : 0.0f;
  float waited = 0;
  while (ani && ani->isPlaying() && waited < limit) {
    waited += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
}

}  // namespace

// Slides the cards to their places and, meanwhile, fixes the two points from which the bonus
// flights later start. `cropsCardOriginPos` needs an entry for each card root.
engine::Routine UIPopupFarming::DealOut() {
  for (size_t i = 0; i < cardRoots.size(); ++i) {
    if (!cardRoots[i]) continue;
    Show(cardRoots[i].get(), true);
    engine::Tweens::DOLocalMoveX(cardRoots[i]->transform(), cropsCardOriginPos[i], kDealOutTime)
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(cardRoots[i].get());
  }
  // The flights start where the lobby's card-shop and collection icons stand on screen.
  IFarmLobby* lobby = FarmLobby();
  // Each point is put at its icon's origin for one frame, then moved under the bonus panel with
  // its world position kept. Without the lobby or the icon it stays where it was.
  const std::pair<engine::Ref<engine::GameObject>*, const char*> starts[] = {{&cardStart, "Card"},
                                                                              {&petStart, "Collection"}};
  for (auto [point, icon] : starts)
    if (engine::GameObject* target = lobby ? lobby->MenuIcon(icon) : nullptr; target && *point) {
      (*point)->transform().SetParent(&target->transform(), false);
      (*point)->transform().SetLocalPosition({0, 0, 0});
    }
  co_await engine::NextFrame();
  engine::Transform* panel = back ? back->transform().Find("BonusPanel") : nullptr;
  for (auto [point, icon] : starts)
    if (*point && panel) {
      (*point)->transform().SetParent(panel, true);
      (*point)->transform().SetLocalScale({1, 1, 1});
    }
  // One frame has already been spent above, so its time is taken off the wait. The flag is cleared
  // only after that.
  co_await engine::Seconds(kPickableAfter - engine::Time::deltaTime());
  isSelectCropsCard = false;
}

// The index is used unchecked on both `cardRoots` and `cards`, so the caller must pass a valid
// one.
engine::Routine UIPopupFarming::PickRoutine(int index) {
  const auto picked = static_cast<size_t>(index);
  engine::Ref<engine::GameObject> root = cardRoots[picked];
  for (size_t i = 0; i < cardRoots.size(); ++i) {
    if (!cardRoots[i]) continue;
    // The deal-out may still be moving this card. Its tween carries the card root as target and is
    // ended here, or two tweens would drive the same x.
    engine::Tweens::Kill(cardRoots[i].get());
    if (i == picked) {
      engine::Tweens::DOLocalMoveX(cardRoots[i]->transform(), 0.0f, 1.0f).SetTarget(cardRoots[i].get());
    } else if (engine::UIWidget* w = cardRoots[i]->GetComponentInChildren<engine::UIWidget>(true)) {
      engine::Tweens::DOFade(*w, 0.0f, 0.5f).SetTarget(cardRoots[i].get());
    }
  }
  while (root && std::fabs(root->transform().localPosition().x) > 0.001f) co_await engine::NextFrame();
  // Reached once the picked card is within 0.001 of the centre, or has been destroyed.
  co_await engine::Seconds(0.8f);
  engine::Ref<engine::Animation> flip = root ? root->GetComponent<engine::Animation>() : nullptr;
  if (flip) flip->Play("LuckycardBonus_get01");
  if (cropsEffectOrder && cards[picked]) {
    cropsEffectOrder->targetWidget = cards[picked];
    cropsEffectOrder->type = UIWidgetRenderQ::Type::Back;
  }
  Sound(EFFECT::CHANCE_ACTIVE);
  PlayFx(cropsEffect.get());
  while (flip && flip->isPlaying()) co_await engine::NextFrame();
  // Runs even when the card has no flip animation, so the popup moves on in either case.
  FlipEnd();
}

// Fades one child out and the next one in while the content slides to `curPage`, which the caller
// must have set before. `then` runs after the slide, or at once when there is no scroll.
engine::Routine UIPopupFarming::Slide(std::function<void()> then) {
  if (!infoScroll) {
    if (then) then();
    co_return;
  }
  engine::Transform& content = infoScroll->transform();
  const float x = content.localPosition().x;
  const int children = content.childCount();
  int k = 0;
  while (k < children && 590.0f - static_cast<float>(k) * scrollViewWidth > x) ++k;
  // The child is found from where the content stands before the move. With a width of 600 and x at
  // 0, 590 passes the test and -10 does not, so k is 1. The clamp keeps it on an existing child;
  // with no children it is 0 and both fades are skipped.
  const int leaving = std::clamp(k, 0, std::max(children - 1, 0));
  if (leaving < children) {
    engine::GameObject* out = content.GetChild(leaving)->gameObject();
    if (auto* w = out->GetComponent<engine::UIWidget>()) engine::Tweens::DOFade(*w, 0.0f, 0.1f).SetTarget(out);
  }
  if (leaving + 1 < children) {
    engine::GameObject* in = content.GetChild(leaving + 1)->gameObject();
    in->SetActive(true);
    if (auto* w = in->GetComponent<engine::UIWidget>()) {
      // Set to 0 after activation so that the fade starts from nothing, whatever alpha the child
      // was left with.
      w->SetAlpha(0.0f);
      engine::Tweens::DOFade(*w, 1.0f, 0.3f).SetTarget(in);
    }
  }
  engine::Tween move = engine::Tweens::DOLocalMoveX(content, -scrollViewWidth * static_cast<float>(curPage), 0.5f)
                           .SetEase(engine::Ease::OutCubic)
                           .SetTarget(infoScroll.get());
  while (move.IsActive()) co_await engine::NextFrame();
  if (then) then();
}

// Runs strictly in order: body clip, sprouts, card count, base coins. Touch and the next button
// come back only at the end, so no later step can be started from them while the base coins are
// still being counted.
engine::Routine UIPopupFarming::GardenOpen() {
  Show(gardenImage.get(), true);
  co_await WhilePlaying(bodyAni);
  Sound(EFFECT::FARMING_GROWING_SPROUT);
  for (auto& sprout : sprouts) {
    Show(sprout.get(), true);
    co_await engine::Seconds(engine::Random::Range(0.0f, 0.1f));
  }
  co_await engine::Seconds(0.1f);
  Show(cardBonusTitle.get(), true);
  engine::Ref<UIPopupFarming> self(this);
  co_await CountUp(cardBonusCount, cardCount, 1.0f, cardCountAni, nullptr);
  Show(coin.get(), true);
  // The crop's base coins go through the same path as a bonus, so they end up in `rewardCoin`, the
  // number that the later bonuses add to or multiply.
  co_await AddCoins(BaseCoinOf(cropsID), 1.0f, 0.1f, nullptr);
  AllowTouch();
  ShowNext(true);
  SetNextEnabled(true);
}

// A crop outside the table gives 0, so the popup then adds no base coins and any positive total
// counts as above the base.
int32_t UIPopupFarming::BaseCoinOf(int32_t crop) const {
  return crop >= 0 && crop < kCropCards ? cropsBaseCoin[static_cast<size_t>(crop)] : 0;
}

// Waits until a single pass finds all the slots hidden; IntoGarden hides them on arrival. The
// limit covers the whole list, not each slot, and going past it gives up so that the bonus is
// still paid.
engine::Routine UIPopupFarming::WaitFlown(std::vector<engine::Ref<engine::GameObject>> slots) {
  float waited = 0;
  for (size_t i = 0; i < slots.size();) {
    if (!Shown(slots[i].get())) {
      ++i;
      continue;
    }
    if (waited > kFlightWaitLimit) {
      ++flightWaitsAbandoned;
      // The warning is written once per popup, while the counter above goes up on each wait given
      // up.
      if (!abandonLogged_) engine::Log::Warning("garden popup: a flown slot never hid; going on");
      abandonLogged_ = true;
      co_return;
    }
    waited += engine::Time::deltaTime();
    co_await engine::NextFrame();
    // Starts again from the first slot after each frame, so a slot shown again meanwhile is
    // noticed.
    i = 0;
  }
}

// Plays the card bonus in two flights: from the card icon to the slots, then from the slots into
// the garden. After that the sprouts give way to the crop and the coins are added. The amount is
// `cardBonusValue` and does not depend on how many cards are shown.
engine::Routine UIPopupFarming::CardBonus() {
  Show(cardStart.get(), true);
  ShowNext(false);
  std::vector<int32_t> owned;
  if (AppManager* app = AppManager::Instance()) {
    const UserItemData& items = app->UserItem();
    for (const auto* list : {&items.frontOwnDeck, &items.backOwnDeck, &items.tableOwn})
      for (int32_t id : *list)
        if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
  }
  // The smallest of slots, owned designs and card count: 5 slots, 12 designs and a count of 3 give
  // 3 cards. The count is raised to 0 before the cast, as a negative one would turn into a huge
  // size.
  const size_t n = std::min(bonusCards.size(), std::min(owned.size(), static_cast<size_t>(std::max(cardCount, 0))));
  shownDesigns.clear();
  for (size_t pick : DrawDistinct(n, owned.size())) shownDesigns.push_back(owned[pick]);
  // A shuffle of the first n slots, so they fill in random order and slots from n on are not used.
  const std::vector<size_t> order = DrawDistinct(n, n);
  std::vector<engine::Ref<engine::GameObject>> flown;
  const engine::Vector3 start = cardStart ? cardStart->transform().position() : engine::Vector3{};
  for (size_t i = 0; i < n; ++i) {
    engine::Ref<engine::GameObject> slot = bonusCards[order[i]];
    if (!slot) continue;
    flown.push_back(slot);
    Show(slot.get(), true);
    if (auto* img = Child<engine::UITexture>(slot->transform(), "img")) {
      const int32_t id = shownDesigns[i];
      // A picture that does not load leaves the plain card frame.
      img->SetTexture(id > 999 ? ResourceHelper::GetCardShopImage(id) : ResourceHelper::GetTableShopImage(id));
      const float s = engine::Random::Range(0.8f, 1.3f);
      img->transform().SetLocalScale({s, s, 1});
    }
    Sound(EFFECT::CHALLENGE_COUNT);
    // Read before the flight starts, because Fly moves the slot itself and its resting place would
    // be lost.
    const engine::Vector3 home = slot->transform().position();
    if (auto* ani = slot->GetComponent<engine::Animation>()) ani->Stop();
    Show(Node(slot->transform(), "fx_farming_cardshow"), false);
    // The sign of `home.x` decides to which side the path bends. The slot grows from a random 0.2
    // to 0.4 up to full size on the way.
    FlightSpec spec{start, home, home.x, 0.9f, engine::Random::Range(0.2f, 0.4f), 1.0f};
    StartRoutine(Fly(slot, spec, [slot] {
      if (!slot) return;
      Sound(EFFECT::FARMING_SET_POSITION, AUDIO_MIXER_CHILD::InsertEffect, 0.2f);
      PlayFx(Node(slot->transform(), "fx_farming_cardshow"));
      if (auto* ani = slot->GetComponent<engine::Animation>()) ani->Play();
    }));
    co_await engine::Seconds(0.1f);
  }
  // A flight at speed 0.9 takes about 0.78 seconds. With the 0.1 after the last launch, this gives
  // the last card about 0.8 to land before it is sent on.
  co_await engine::Seconds(0.7f);
  for (size_t j = 0; j < flown.size(); ++j) {
    engine::Ref<engine::GameObject> slot = flown[j];
    if (!slot) continue;
    if (auto* ani = slot->GetComponent<engine::Animation>(); ani && ani->isPlaying()) co_await engine::NextFrame();
    // Later cards burst larger: 0.4, 0.45, 0.5 and so on.
    const float s = 0.4f + 0.05f * static_cast<float>(j);
    engine::Ref<engine::GameObject> fx = Node(bonusCards[j] ? bonusCards[j]->transform() : slot->transform(),
                                              "fx_farming_cropfeed");
    IntoGarden(slot, slot, fx, s, 0.5f);
    co_await engine::Seconds(0.1f);
  }
  if (gardenAni) gardenAni->Play("progressPop");
  co_await engine::Seconds(0.1f);
  Show(cardStart.get(), false);
  // The sprouts must not change into the crop while cards are still in the air, so the routine
  // holds here until they are hidden or the limit passes.
  co_await WaitFlown(flown);
  if (gardenAni) gardenAni->Stop();
  Sound(EFFECT::FARMING_GROWING_CROPS);
  for (auto& sprout : sprouts) {
    if (!sprout) continue;
    if (auto* ani = sprout->GetComponent<engine::Animation>()) ani->Play("ScalePop_farming_crops_out");
    // Started without waiting, so all the sprouts shrink together while the plants come up.
    StartRoutine(HideAfterClip(sprout));
  }
  if (cropsID >= 0 && cropsID < kCropCards)
    for (auto& plant : cropPlants[static_cast<size_t>(cropsID)]) {
      Show(plant.get(), true);
      if (plant)
        if (auto* ani = plant->GetComponent<engine::Animation>()) ani->Play();
      co_await engine::Seconds(engine::Random::Range(0.0f, 0.1f));
    }
  // The plants are only started above; this holds the coins back until they have grown.
  co_await WaitCropGrow();
  Sound(EFFECT::FARMING_SET_BONUS);
  GardenEffect(0);
  co_await engine::Seconds(0.1f);
  co_await AddCoins(cardBonusValue, 1.0f, 0.0f, nullptr);
  SetPageContent(2);
}

engine::Routine UIPopupFarming::HideAfterClip(engine::Ref<engine::GameObject> go) {
  auto* ani = go ? go->GetComponent<engine::Animation>() : nullptr;
  // Held as a Ref because the sprout may be destroyed between frames, which a raw pointer would
  // not show. Without an animation the object is hidden at once.
  engine::Ref<engine::Animation> held(ani);
  while (held && held->isPlaying()) co_await engine::NextFrame();
  Show(go.get(), false);
}

// Sends an object to a fixed point in the garden while it shrinks to 0.2 to 0.3 of full size.
// Hiding `hideWhenDone` on landing is the signal WaitFlown looks for, so a caller that waits must
// pass the same objects to both.
void UIPopupFarming::IntoGarden(engine::Ref<engine::GameObject> flyer, engine::Ref<engine::GameObject> hideWhenDone,
                                engine::Ref<engine::GameObject> fx, float fxScale, float speed) {
  if (!flyer) return;
  const engine::Vector3 from = flyer->transform().position();
  FlightSpec spec{from, {0, 0.1f, 0}, flyer->transform().localPosition().x, speed, 1.0f,
                  engine::Random::Range(0.2f, 0.3f)};
  // Copied to a local so that the callback holds its own reference and does not reach through the
  // popup.
  engine::Ref<engine::GameObject> garden = gardenImage;
  StartRoutine(Fly(flyer, spec, [hideWhenDone, fx, fxScale, garden] {
    Sound(EFFECT::OBJ_POP, AUDIO_MIXER_CHILD::InsertEffect, 1.0f);
    if (fx && garden) {
      // The burst is moved under the garden before the flyer is hidden. Left as a child of the
      // flyer, it would vanish with it.
      fx->transform().SetParent(&garden->transform(), false);
      fx->transform().SetLocalPosition({0, 0, 0});
      fx->transform().SetLocalScale({fxScale, fxScale, fxScale});
      PlayFx(fx.get());
    }
    Show(hideWhenDone.get(), false);
  }));
}

// Waits for the plants one after another on one shared clock, capped at 1.5 times the first
// plant's clip: a 2 second clip allows about 3 seconds in all. Without such a clip the cap is 0
// and little more than the closing second remains.
engine::Routine UIPopupFarming::WaitCropGrow() {
  if (cropsID >= 0 && cropsID < kCropCards) {
    const auto& plants = cropPlants[static_cast<size_t>(cropsID)];
    engine::Animation* first = plants.empty() || !plants[0] ? nullptr : plants[0]->GetComponent<engine::Animation>();
    const float limit = 1.5f * (first && first->clip() ? first->clip()->length : 0.0f);
    float clock = 0;
    for (size_t i = 0; i < plants.size() && clock <= limit;) {
      engine::Animation* ani = plants[i] ? plants[i]->GetComponent<engine::Animation>() : nullptr;
      clock += engine::Time::deltaTime();
      if (ani && ani->isPlaying()) {
        co_await engine::NextFrame();
      } else {
        ++i;
      }
    }
  }
  co_await engine::Seconds(1.0f);
}

// Follows the same two flights as CardBonus, but flies the `root` inside each slot and leaves the
// slot in place. The bonus multiplies the total, so it has to come after the card coins have been
// added.
engine::Routine UIPopupFarming::PetBonus() {
  Show(petStart.get(), true);
  ShowNext(false);
  std::vector<int32_t> owned;
  if (AppManager* app = AppManager::Instance()) owned = app->UserFarm().petList;
  // Limited by slots and owned pets only. Slots from n on are hidden in the loop below, which also
  // keeps `shownPets[i]` in range.
  const size_t n = std::min(petSlots.size(), owned.size());
  shownPets.clear();
  for (size_t pick : DrawDistinct(n, owned.size())) shownPets.push_back(owned[pick]);
  DataManager* data = DataManager::Instance();
  const engine::Vector3 start = petStart ? petStart->transform().position() : engine::Vector3{};
  std::vector<engine::Ref<engine::GameObject>> roots;
  for (size_t i = 0; i < petSlots.size(); ++i) {
    engine::Ref<engine::GameObject> slot = petSlots[i];
    if (!slot) continue;
    if (i >= n) {
      Show(slot.get(), false);
      continue;
    }
    Show(slot.get(), true);
    if (auto* ani = slot->GetComponent<engine::Animation>()) ani->Stop();
    Sound(EFFECT::CHALLENGE_COUNT);
    const ExportFarmPets* row = data ? data->GetFarmPetsById(shownPets[i]) : nullptr;
    auto figure = row ? ResourceHelper::LoadAssetPrefab(row->res_ui) : nullptr;
    engine::Ref<engine::GameObject> root = Node(slot->transform(), "root");
    if (!figure || !root) continue;  // its slot stays empty; the show goes on
    // Only roots that have a figure are collected, so the second flight and WaitFlown skip the
    // empty slots.
    roots.push_back(root);
    Show(root.get(), true);
    if (engine::GameObject* made = engine::Instantiate(*figure, root.get())) {
      made->transform().SetLocalPosition({0, 0, 0});
      const float s = engine::Random::Range(0.8f, 1.3f);
      made->transform().SetLocalScale({s, s, 1});
    }
    // The root's own place is the target, read before Fly moves it to the start.
    const engine::Vector3 home = root->transform().position();
    FlightSpec spec{start, home, home.x, 0.8f, engine::Random::Range(0.2f, 0.4f), 1.0f};
    StartRoutine(Fly(root, spec, [root, slot] {
      if (!root) return;
      Sound(EFFECT::FARMING_SET_POSITION, AUDIO_MIXER_CHILD::InsertEffect, 0.2f);
      PlayFx(Node(root->transform(), "fx_farming_cardshow"));
      if (slot)
        if (auto* ani = slot->GetComponent<engine::Animation>()) ani->Play();
    }));
    co_await engine::Seconds(0.1f);
  }
  co_await engine::Seconds(0.8f);
  float s = 0.4f;
  for (size_t i = 0; i < roots.size(); ++i) {
    // The step itself grows, so the burst scales run 0.4, 0.45, 0.55, 0.7. It is added before the
    // null check, so a lost root still counts.
    s += 0.05f * static_cast<float>(i);
    engine::Ref<engine::GameObject> root = roots[i];
    if (!root) continue;
    // The slot's clip was started on landing; it is stopped so that it does not play on under the
    // root as it flies off.
    if (engine::Transform* slot = root->transform().parent())
      if (auto* ani = slot->gameObject()->GetComponent<engine::Animation>()) ani->Stop();
    IntoGarden(root, root, Node(root->transform(), "fx_farming_cropfeed"), s, 0.5f);
    co_await engine::Seconds(0.1f);
  }
  co_await engine::Seconds(0.3f);
  if (gardenAni) gardenAni->Play("progressPop");
  co_await engine::Seconds(0.1f);
  Show(petStart.get(), false);
  co_await WaitFlown(roots);
  if (gardenAni) gardenAni->Stop();
  co_await engine::Seconds(1.0f);
  Sound(EFFECT::FARMING_SET_BONUS);
  GardenEffect(1);
  Show(fxReward.get(), true);
  // `petBonusValue` is a factor, not a number of coins.
  co_await MultiplyCoins(petBonusValue, 1.0f, nullptr);
  SetPageContent(3);
  ShowNext(true);
}

// Shows the one effect at index `e` and hides the rest; an index outside the list hides them all.
// Here 0 goes with the cards, 1 with the pets and 2 with the doubling, which also has its own
// sound.
void UIPopupFarming::GardenEffect(int e) {
  for (size_t i = 0; i < gardenEffects.size(); ++i) Show(gardenEffects[i].get(), static_cast<int>(i) == e);
  if (e == 2) Sound(EFFECT::CARD_BUYING);
  if (gardenAni) gardenAni->Play("ScalePop");
}

engine::Routine UIPopupFarming::Doubling() {
  Sound(EFFECT::FARMING_STEVE_GEN);
  if (adBtn) {
    if (adAni) adAni->Stop();
    adBtn->transform().SetLocalScale({1, 1, 1});
    if (adWidget) {
      // The collider goes off before the half-second fade, so the button cannot be pressed again
      // while it is still visible.
      adWidget->hasCollider = false;
      engine::Tweens::DOFade(*adWidget, 0.0f, 0.5f).SetEase(engine::Ease::InQuart).SetTarget(adBtn.get());
    }
  }
  if (nextBtn) engine::Tweens::DOLocalMoveX(nextBtn->transform(), 0.0f, 1.0f).SetEase(engine::Ease::InQuart).SetTarget(nextBtn.get());
  Show(steve.get(), true);
  if (steveAni) steveAni->Play(steveAniName[0]);
  co_await WhilePlaying(steveAni);
  GardenEffect(2);
  if (steveAni) steveAni->Play(steveAniName[2]);
  // Not awaited: the fireworks go off while the total counts up.
  StartRoutine(Fireworks());
  // A total of 300 counts up by 300 to 600. Touch returns only after `rewardCoin` holds the
  // doubled value.
  co_await MultiplyCoins(2.0f, 1.0f, nullptr);
  AllowTouch();
}

engine::Routine UIPopupFarming::Fireworks() {
  for (auto& fw : fireworks) {
    // Waited before the null check, so a missing entry leaves a gap and does not shift the ones
    // after it.
    co_await engine::Seconds(0.2f);
    if (!fw) continue;
    fw->transform().SetLocalPosition({engine::Random::Range(-380.0f, 380.0f), engine::Random::Range(200.0f, 490.0f), 0});
    // The draw is in thousandths: the template sizes its particles in pixels.
    const float s = engine::Random::Range(1000.0f, 1300.0f) / 1000.0f;
    fw->transform().SetLocalScale({s, s, s});
    PlayFx(fw.get());
  }
}

// Books the harvest, flies the coins to the lobby's counter and closes the popup. The lobby bars
// are moved under the popup for the flight and given back before it closes.
engine::Routine UIPopupFarming::Reward() {
  SetIsCanTouch(false);
  ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>();
  if (bars) {
    bars->TopBtnParentChange(&transform(), false);
    bars->ItemObjParentChange(&transform());
  }
  if (user_farming && !isHarvestTaken) {
    // Booked before the flight, so the coins do not depend on the icons landing. The flag keeps a
    // second run from taking the harvest again.
    FarmingHarvest::Take(*user_farming, rewardCoin);
    isHarvestTaken = true;
  }
  // Shared: the icons may land after this popup (and this routine) are gone.
  auto arrived = std::make_shared<bool>(false);
  const engine::Vector3 from = gardenImage ? gardenImage->transform().position() : transform().position();
  IFarmLobby* lobby = FarmLobby();
  // Without a lobby, or when no icon takes off, nothing would report a landing, so the flag is set
  // here and the wait is skipped.
  if (!lobby || lobby->FlyingCoin(from, [arrived] { *arrived = true; }, nullptr) <= 0) *arrived = true;
  // A lobby gone meanwhile must not hold the popup open.
  float waited = 0;
  while (!*arrived && waited < 5.0f) {
    waited += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // Looked up again because the bars may have gone, or been replaced, during the wait.
  bars = FirstHandler<ILobbyBarsHandler>();
  if (bars) {
    bars->TopBtnParentChange(nullptr, false);
    bars->ItemObjParentChange(nullptr);
    if (AppManager* app = AppManager::Instance()) bars->LandCounter(ITEM_TYPE::COIN, app->UserItem().coins);
  }
  if (SoundManager* s = SoundManager::Instance()) s->StopShortBgm();
  OnPopupOk();
}

// Takes over the new card count and reads the day's card bonus again, so CardBonus works with both
// new values. The label counts up from 0, not from the old number, with touch off meanwhile.
engine::Routine UIPopupFarming::CardShopReturn(int32_t newCount) {
  if (user_farming) {
    user_farming->SetCardBonus();
    cardBonusValue = user_farming->_todayCardBonus;
  }
  cardCount = newCount;
  SetIsCanTouch(false);
  co_await CountUp(cardBonusCount, cardCount, 0.5f, nullptr, nullptr);
  AllowTouch();
}

}  // namespace cardstead
