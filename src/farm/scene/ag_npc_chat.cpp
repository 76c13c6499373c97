/*
 * Runs a pooled speech bubble through one showing: choose a line, unfold, wait, fold, report back.
 * The owner sets the character name first, then calls init and ShowIcon(true), and assigns onClick
 * after that because init clears it. The unfold tween starts the life timer, and the timer calls
 * ShowIcon(false) when time is up or a tap was accepted. playClose marks a bubble that is closing
 * or closed, and it blocks taps and a second close.
 */
#include "farm/scene/ag_npc_chat.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/colliders.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "farm/scene/ag_base.h"
#include "foundation/data_manager.h"
#include "foundation/farm_table_rows.h"
#include "foundation/foundation_tables.h"
#include "foundation/game_enums.h"
#include "farm/scene/scene_children.h"

namespace cardstead {

using scene_children::ChildComponent;

namespace {
constexpr const char* kAllCategory = "all";
}  // namespace

std::string AgNpcChat::Text(const ExportNpcChat& row) {
  const int lang = FoundationTables::GameText().LanguageCode();
  // An index outside the row's texts reads as an empty string, so a language the row has no column
  // for falls back to English just as a blank text does.
  const auto at = [&row](int i) { return i >= 0 && static_cast<size_t>(i) < row.text.size() ? row.text[i] : std::string(); };
  std::string text = at(lang);
  return text.empty() ? at(static_cast<int>(AppLanguage::ENG)) : text;
}

bool AgNpcChat::IsNamedNpc(std::string_view spriteName) {
  // A name counts when it appears anywhere in the sprite name, so "npc_bob" matches "bob"; an
  // empty sprite name matches nothing.
  return std::any_of(npcName.begin(), npcName.end(),
                     [spriteName](const char* name) { return spriteName.find(name) != std::string_view::npos; });
}

void AgNpcChat::init() {
  if (!bound_) {
    bound_ = true;
    ui_point = ChildComponent<engine::UISprite>(transform(), "point");
    ui_bg = ChildComponent<engine::UISprite>(transform(), "bg");
    ui_text = ChildComponent<engine::UILabel>(transform(), "text");
    collider = gameObject()->GetComponent<engine::BoxCollider2D>();
  }
  // A bubble back from the pool may still be folding or counting from its last use.
  scaleTween_.Kill(false);
  lifeTimer.Stop();
  ag_base = nullptr;
  onClick = nullptr;
}

bool AgNpcChat::FindText() {
  // The upper bound is exclusive, so this is an even draw between 0 and 1. A named NPC therefore
  // uses its own category about half the time, and other NPCs always use the general one.
  const bool general = engine::Random::Range(0, 2) == 1;
  const std::string category = !general && IsNamedNpc(characterName) ? characterName : kAllCategory;
  std::vector<std::string> lines;
  if (const DataManager* data = DataManager::Instance())
    for (const ExportNpcChat& row : data->GetNpcChatList(category))
      if (std::string line = Text(row); !line.empty()) lines.push_back(std::move(line));
  // Rows with no usable text were skipped above, so this also covers a category whose rows are all
  // blank.
  if (lines.empty()) return false;
  FitText(lines[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))]);
  return true;
}

void AgNpcChat::FitText(const std::string& text) {
  engine::UILabel* label = ui_text.get();
  if (!label) return;
  // Short lines keep their own width; long ones wrap at the bubble's widest.
  label->overflow = engine::UILabel::Overflow::ResizeFreely;
  label->SetText(text);
  // Measured while the label can still grow freely, which gives the natural width: a line of 300
  // is set to 260 and grows in height, while one of 200 stays at 200.
  if (label->printedSize().x > kMaxTextWidth) {
    label->overflow = engine::UILabel::Overflow::ResizeHeight;
    label->SetWidth(kMaxTextWidth);
    label->printedSize();
  }
  if (engine::UISprite* bg = ui_bg.get()) bg->ResetAndUpdateAnchors();
  if (engine::UISprite* point = ui_point.get()) point->ResetAndUpdateAnchors();
}

void AgNpcChat::FitCollider() {
  engine::BoxCollider2D* box = collider.get();
  engine::UISprite* bg = ui_bg.get();
  if (!box || !bg) return;
  // Opposite corners brought into the bubble's own space give the box. With lo (-100, -20) and hi
  // (60, 40) the size is 160 by 60 and the offset (-20, 10). This needs a bubble that is already
  // unfolded, since an x scale of 0 cannot be inverted.
  const auto corners = bg->worldCorners();
  const engine::Vector3 lo = transform().InverseTransformPoint(corners[0]);
  const engine::Vector3 hi = transform().InverseTransformPoint(corners[2]);
  box->SetSize({std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)});
  box->SetOffset({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2});
}

void AgNpcChat::ScaleX(float to, engine::Ease ease, engine::TweenCallback atEnd) {
  engine::Transform* t = &transform();
  // Opening and closing both drive the x scale, so the earlier tween must go before a new one
  // starts.
  scaleTween_.Kill(false);
  scaleTween_ = engine::Tweens::To([t] { return t->localScale().x; },
                                   [t](float x) {
                                     const engine::Vector3 s = t->localScale();
                                     t->SetLocalScale({x, s.y, s.z});
                                   },
                                   to, kPopSeconds)
                    .SetEase(ease)
                    .SetTarget(gameObject())
                    .OnComplete(std::move(atEnd));
}

void AgNpcChat::ShowIcon(bool is_show) {
  engine::Ref<AgNpcChat> self(this);
  if (is_show) {
    playClose = false;
    closeClick = false;
    const engine::Vector3 s = transform().localScale();
    transform().SetLocalScale({0, s.y, s.z});
    hasLine_ = FindText();
    if (!hasLine_) {
      // Nothing to say: the bubble stays folded and its NPC takes it back.
      playClose = true;
      lifeTimer.Stop();
      return;
    }
    ScaleX(1.0f, engine::Ease::OutBack, [self] {
      if (!self) return;
      self->lifeTimer.Stop();
      self->lifeTimer = self->StartRoutine(self->TextLifeTimer());
    });
    return;
  }
  // A repeated close does nothing, so onClick is not reported twice for one opening.
  if (playClose) return;
  playClose = true;
  lifeTimer.Stop();
  ScaleX(0.0f, engine::Ease::InBack, [self] {
    // Checked only when the fold ends, because the owner may have cleared onClick or the bubble
    // may be gone by then.
    if (self && self->onClick) self->onClick(self.get());
  });
}

engine::Routine AgNpcChat::TextLifeTimer() {
  FitCollider();
  lifeTime = 0;
  while (true) {
    if (lifeTime >= kLifeSeconds || closeClick) {
      ShowIcon(false);
      co_return;
    }
    lifeTime += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
}

// A tap only raises closeClick; the running timer sees it on its next pass and does the folding.
// The running check matters because lifeTime still holds the previous showing's value until the
// timer restarts.
void AgNpcChat::OnClick() {
  // Ignored while the bubble is opening and for its first second, so a double tap does not
  // close a line before it can be read.
  if (!playClose && lifeTimer.running() && lifeTime >= kTapAfterSeconds) closeClick = true;
}

CARDSTEAD_REGISTER(engine::Register<AgNpcChat>("AgNpcChat").Inherits<AgProduct>());
CARDSTEAD_REGISTER(engine::Register<AgNpcEmoji>("AgNpcEmoji").Inherits<AgProduct>());

}  // namespace cardstead
