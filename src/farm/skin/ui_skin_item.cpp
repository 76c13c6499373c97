/*
 * Drives one slot of the skin ring, which can stand for a skin or for a build step. Init or
 * InitStep comes first: it binds the child sprites, stores the row and derives the slot's state,
 * which sets its colour, icon and response to taps. Show, ShowStep or ShowEventSkin then works out
 * a start and an end position and passes them to Move, and Hide runs back to that start. Showing
 * and hiding share one sequence, which each of them kills before starting its own. A tap goes to
 * onClick for an owned slot that is not in use, or to onNoSkinNoti for a locked one.
 */
#include "farm/skin/ui_skin_item.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "farm/skin/skin_layout.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

namespace cardstead {

const engine::Color UISkinItem::kInUseColor{0.9921f, 0.3568f, 0.447f, 1};
const engine::Color UISkinItem::kOwnedColor{35 / 255.0f, 117 / 255.0f, 136 / 255.0f, 1};
const engine::Color UISkinItem::kLockedColor{174 / 255.0f, 174 / 255.0f, 174 / 255.0f, 1};

void UISkinItem::Bind() {
  // The widget doubles as the bound mark. Slots are initialised again on reuse, and without this
  // test each time would add another click handler.
  if (ui_widget) return;
  engine::Transform& t = transform();
  ui_widget = gameObject()->GetComponent<engine::UIWidget>();
  ui_icon = Child<engine::UISprite>(t, "icon");
  ui_round = Child<engine::UISprite>(t, "round");
  ui_level = Child<engine::UISprite>(t, "level");
  ui_bg = Child<engine::UISprite>(t, "round/bg1");
  engine::Ref<UISkinItem> self(this);
  UIButtonEvent::Get(gameObject())->AddClickEvent([self] {
    if (self) self->OnClick();
  });
}

SkinSlotState UISkinItem::SkinState(const ExportFarmSkin& skin, const SkinSlotFacts& facts) {
  // Being in use is tested before ownership, so the chosen skin shows as in use and not merely as
  // owned.
  if (facts.skinId == skin.id) return SkinSlotState::InUse;
  if (facts.farm && facts.farm->HasSkinItem(skin.id)) return SkinSlotState::Owned;
  return SkinSlotState::Locked;
}

SkinSlotState UISkinItem::StepState(const ExportFarmStep& step, const SkinSlotFacts& facts) {
  // A step counts as in use only while no skin is chosen. With skinId 0 and objectStep 2, step 2
  // is in use; with skinId 7 the same step is judged by the tests below.
  if (facts.skinId == 0 && facts.objectStep == step.step) return SkinSlotState::InUse;
  if (step.cate == FARM_CATE::EVENT_SKIN) {
    const bool owned = facts.farm && std::find(facts.farm->hasNewYearObjList.begin(), facts.farm->hasNewYearObjList.end(),
                                               step.id) != facts.farm->hasNewYearObjList.end();
    return owned ? SkinSlotState::Owned : SkinSlotState::Locked;
  }
  // Ordinary steps are owned up to the last one built, by id: with lastBuildID 120, step 120 is
  // owned and 121 is locked.
  return facts.lastBuildID < step.id ? SkinSlotState::Locked : SkinSlotState::Owned;
}

engine::Color UISkinItem::StateColor(SkinSlotState state) {
  switch (state) {
    case SkinSlotState::InUse: return kInUseColor;
    case SkinSlotState::Owned: return kOwnedColor;
    case SkinSlotState::Locked: break;
  }
  return kLockedColor;
}

// Three of these icons have a "_d" form for the locked state; 20002 shows the same icon either
// way. An id not listed gives an empty name.
std::string UISkinItem::NewYearIcon(int32_t step_id, bool enabled) {
  const char* suffix = enabled ? "" : "_d";
  switch (step_id) {
    case 20001: return std::string("skin_icon_2019") + suffix;
    case 20002: return "icon_vacance";
    case 20003: return std::string("skin_icon_2022") + suffix;
    case 20004: return std::string("skin_icon_2023") + suffix;
    default: return "";
  }
}

void UISkinItem::ApplyState(SkinSlotState state) {
  slotState = state;
  isHave = state != SkinSlotState::Locked;
  // The slot in use is owned but not clickable, so OnClick ignores a tap on it instead of applying
  // the same choice again.
  isCanClick = state == SkinSlotState::Owned;
  if (engine::UISprite* round = ui_round.get()) round->color = StateColor(state);
}

void UISkinItem::SetIcon(engine::UISprite* sprite, const std::string& name) {
  if (!sprite) return;
  sprite->SetSprite(name);
  if (sprite->isValid()) sprite->MakePixelPerfect();
}

void UISkinItem::Init(const UserObjectSkin& user_skin, const ExportFarmSkin& farm_skin, int slot_index,
                      const SkinSlotFacts& facts) {
  Bind();
  userSkin = user_skin;
  farmSkinData = farm_skin;
  // Exactly one of farmSkinData and stepData is set after Init or InitStep. A reused slot has to
  // drop the other, since OnClick tells the two kinds apart by them.
  stepData.reset();
  index = slot_index;
  ApplyState(SkinState(farm_skin, facts));
  SetIcon(ui_icon.get(), slotState == SkinSlotState::Locked ? farm_skin.icon + "_d" : farm_skin.icon);
}

void UISkinItem::InitStep(const UserObjectSkin& user_skin, const ExportFarmStep& farm_step, int slot_index,
                          const SkinSlotFacts& facts) {
  Bind();
  userSkin = user_skin;
  farmSkinData.reset();
  stepData = farm_step;
  index = slot_index;
  // This must come before the icon is picked, which depends on the slotState set here.
  ApplyState(StepState(farm_step, facts));
  const bool enabled = slotState != SkinSlotState::Locked;
  if (farm_step.cate == FARM_CATE::EVENT_SKIN) {
    SetIcon(ui_icon.get(), NewYearIcon(farm_step.id, enabled));
    return;
  }
  SetIcon(ui_icon.get(), enabled ? "skin_icon_origin" : "skin_icon_origin_d");
}

float UISkinItem::Alpha() const { return ui_widget ? ui_widget->alpha() : 1.0f; }
void UISkinItem::SetAlpha(float a) {
  if (engine::UIWidget* w = ui_widget.get()) w->SetAlpha(a);
}

// Expects pos_start and pos_end to be set by the caller. The instant form jumps to the end
// position and runs onComplete before returning; the animated one runs it when the tween
// completes.
void UISkinItem::Move(bool is_instant, float delay, std::function<void()> onComplete) {
  sequence.Kill();
  gameObject()->SetActive(true);
  if (is_instant) {
    SetAlpha(1);
    transform().SetLocalPosition(pos_end);
    if (onComplete) onComplete();
    return;
  }
  // The sound is requested straight away, ahead of the delay that holds back the movement.
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayOneShot(EFFECT::OBJ_POP, AUDIO_MIXER_CHILD::InsertEffect, 1.0f);
  transform().SetLocalPosition(pos_start);
  // The slot is already active, so zero alpha keeps it unseen at its start position until the
  // delay is over.
  SetAlpha(0);
  engine::Ref<UISkinItem> self(this);
  sequence = engine::Tweens::Sequence();
  sequence.Append(engine::Tweens::DOLocalMove(transform(), pos_end, kShowSeconds).SetEase(engine::Ease::OutBack));
  sequence.Join(engine::Tweens::To([self] { return self ? self->Alpha() : 1.0f; },
                                   [self](float a) {
                                     if (self) self->SetAlpha(a);
                                   },
                                   1.0f, kShowSeconds));
  // The delay covers the move and the fade together, as both belong to this sequence.
  sequence.SetDelay(delay).SetTarget(gameObject()).OnComplete([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

// Each higher seasonNum widens the radius by skinSlotSpace and lifts the arc by skinSlotSpaceY. At
// seasonNum 0 and 0 degrees the slot slides from (0, 150) to (0, 170).
void UISkinItem::Show(int seasonNum, float degrees, bool is_instant, float delay, std::function<void()> onComplete) {
  item_degrees = degrees;
  const float r = static_cast<float>(seasonNum);
  const float raise = skinSlotSpaceY * r;
  pos_start = skin_layout::SkinSlotPosition(degrees, skin_layout::kSkinRadiusStart + skinSlotSpace * r, raise);
  pos_end = skin_layout::SkinSlotPosition(degrees, skin_layout::kSkinRadiusEnd + skinSlotSpace * r, raise);
  // Only the round frame is turned, so that it follows the arc; the icon is a separate child and
  // stays upright.
  if (engine::UISprite* round = ui_round.get()) round->transform().SetLocalEulerAngles({0, 0, degrees});
  if (engine::UISprite* level = ui_level.get()) level->gameObject()->SetActive(false);
  if (engine::UISprite* bg = ui_bg.get()) bg->gameObject()->SetActive(true);
  Move(is_instant, delay, std::move(onComplete));
}

void UISkinItem::ShowStep(float xPos, int level, bool is_instant, float delay, std::function<void()> onComplete) {
  item_degrees = 0;
  // Starting at half the x makes the row spread outwards as it drops: for xPos -90 the slot goes
  // from (-45, -70) to (-90, -90).
  pos_start = {xPos / 2, skin_layout::kStepStartY, skin_layout::kStepZ};
  pos_end = {xPos, skin_layout::kStepEndY, skin_layout::kStepZ};
  if (engine::UISprite* round = ui_round.get()) round->transform().SetLocalEulerAngles({0, 0, 0});
  if (engine::UISprite* bg = ui_bg.get()) bg->gameObject()->SetActive(false);
  if (engine::UISprite* lv = ui_level.get()) {
    lv->gameObject()->SetActive(true);
    const bool enabled = slotState != SkinSlotState::Locked;
    // Uses the state set by InitStep, so that has to run first. Level 3 on a locked slot gives
    // "skin_icon_3_d".
    lv->SetSprite("skin_icon_" + std::to_string(level) + (enabled ? "" : "_d"));
    if (lv->isValid()) {
      // Going back to the sprite's own size first keeps kLevelScale from being applied on top of
      // an earlier scaling when the slot is reused.
      lv->MakePixelPerfect();
      lv->SetDimensions(static_cast<int>(lv->width() * kLevelScale), static_cast<int>(lv->height() * kLevelScale));
    }
  }
  Move(is_instant, delay, std::move(onComplete));
}

// Moves exactly as ShowStep does, but hides the level number, which is why the level argument is
// ignored.
void UISkinItem::ShowEventSkin(float xPos, int /*level*/, bool is_instant, float delay, std::function<void()> onComplete) {
  item_degrees = 0;
  pos_start = {xPos / 2, skin_layout::kStepStartY, skin_layout::kStepZ};
  pos_end = {xPos, skin_layout::kStepEndY, skin_layout::kStepZ};
  if (engine::UISprite* round = ui_round.get()) round->transform().SetLocalEulerAngles({0, 0, 0});
  if (engine::UISprite* bg = ui_bg.get()) bg->gameObject()->SetActive(false);
  if (engine::UISprite* lv = ui_level.get()) lv->gameObject()->SetActive(false);
  Move(is_instant, delay, std::move(onComplete));
}

void UISkinItem::Hide(bool is_instant, std::function<void()> onComplete) {
  sequence.Kill();
  // An inactive slot has nothing to animate, so it takes the instant path too, and onComplete then
  // runs before Hide returns.
  if (is_instant || !gameObject()->activeSelf()) {
    gameObject()->SetActive(false);
    transform().SetLocalPosition({0, 0, 0});
    if (onComplete) onComplete();
    return;
  }
  engine::Ref<UISkinItem> self(this);
  sequence = engine::Tweens::Sequence();
  sequence.Append(engine::Tweens::DOLocalMove(transform(), pos_start, kHideSeconds));
  sequence.Join(engine::Tweens::To([self] { return self ? self->Alpha() : 0.0f; },
                                   [self](float a) {
                                     if (self) self->SetAlpha(a);
                                   },
                                   0.0f, kHideSeconds));
  // onComplete is called even if the slot is gone by then, so a caller waiting for several slots
  // still hears from this one.
  sequence.SetTarget(gameObject()).OnComplete([self, onComplete = std::move(onComplete)] {
    if (self) {
      self->SetAlpha(0);
      self->gameObject()->SetActive(false);
    }
    if (onComplete) onComplete();
  });
}

// Locked slots report what was tapped: a skin slot its row, a new-year step a row made up from its
// id and oid, and another step no row at all.
void UISkinItem::OnClick() {
  if (isHave) {
    if (isCanClick && onClick) onClick(this);
    return;
  }
  if (!onNoSkinNoti) return;
  if (farmSkinData) {
    onNoSkinNoti(farmSkinData);
    return;
  }
  if (stepData && IsNewYearId(stepData->id)) {
    ExportFarmSkin made;
    made.id = stepData->id;
    made.oid = stepData->oid;
    made.eventType = SEASON_EVENT_TYPE::NONE;
    // Kept on the slot, so a second tap takes the skin branch above with the same row, until Init
    // or InitStep replaces it.
    farmSkinData = made;
    onNoSkinNoti(farmSkinData);
    return;
  }
  onNoSkinNoti(std::nullopt);
}

// Show multiplies both spacings by seasonNum, so changing them leaves the arc at seasonNum 0 where
// it is.
CARDSTEAD_REGISTER(engine::Register<UISkinItem>("UISkinItem")
                       .Field("skinSlotSpace", &UISkinItem::skinSlotSpace)
                       .Field("skinSlotSpaceY", &UISkinItem::skinSlotSpaceY));

}  // namespace cardstead
