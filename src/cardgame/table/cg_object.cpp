/*
 * Gives table objects their one-time set-up, their moves and their scale effects. The pop settings
 * are parsed from a JSON resource into one shared object, which Init hands to each table object.
 * TransMove runs its pop as separate tweens through ScaleUp, while TransLocalMove builds the pop
 * into its own sequence from the shared settings. Completion callbacks pass through WhileAlive, so
 * a destroyed object is not called back.
 */
#include "cardgame/table/cg_object.h"

#include <nlohmann/json.hpp>

#include "cardgame/game_ui_event_handler.h"
#include "engine/core/game_object.h"
#include "engine/core/json_util.h"
#include "engine/core/log.h"
#include "foundation/event_broadcast.h"
#include "foundation/resource_helper.h"

namespace cardstead {

namespace {

std::shared_ptr<const CardScaleUpProperty> ReadScaleUpProperty() {
  const std::optional<std::string> text = ResourceHelper::LoadAssetText(CardScaleUpProperty::kResourcePath);
  // A missing resource still yields an object, filled with the defaults. Load therefore has
  // something to cache and neither reads nor warns again.
  if (!text) {
    engine::Log::Warning(std::string(CardScaleUpProperty::kResourcePath) + " is missing; the card pop keeps its defaults");
    return std::make_shared<CardScaleUpProperty>();
  }
  return std::make_shared<CardScaleUpProperty>(CardScaleUpProperty::Parse(*text));
}

}  // namespace

CardScaleUpProperty CardScaleUpProperty::Parse(std::string_view text) {
  CardScaleUpProperty property;
  const std::string where(kResourcePath);
  const nlohmann::json j = engine::ParseJson(text);
  if (!j.is_object()) {
    engine::Log::Warning(where + " is not a JSON object; the card pop keeps its defaults");
    return property;
  }
  // Each key is judged alone, so one bad value does not cost the others. A _scale of 0 or "2" is
  // refused with a warning and 1.7 stays, while an absent key keeps its default silently.
  if (auto it = j.find("_scale"); it != j.end()) {
    if (it->is_number() && it->get<float>() > 0)
      property._scale = it->get<float>();
    else
      engine::Log::Warning(where + ": _scale is not a positive number; 1.7 is kept");
  }
  auto ease = [&](const char* key, engine::Ease& into) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // Stays empty both for a value that is not a string and for a name ParseEase does not know, so
    // the two share one warning.
    std::optional<engine::Ease> parsed;
    if (it->is_string()) parsed = engine::ParseEase(it->get<std::string>());
    if (parsed)
      into = *parsed;
    else
      engine::Log::Warning(where + ": " + key + " is not an ease name; the default is kept");
  };
  ease("_in", property._in);
  ease("_out", property._out);
  return property;
}

std::shared_ptr<const CardScaleUpProperty> CardScaleUpProperty::Load() {
  // One asset for the whole table, read on first use like an engine asset reference.
  static std::shared_ptr<const CardScaleUpProperty> loaded;
  if (!loaded) loaded = ReadScaleUpProperty();
  return loaded;
}

bool CGObject::Init() {
  // The cached transform doubles as the mark that set-up has run. OnInit comes last so that
  // overrides find the transform and the pop settings in place.
  if (_transform) return false;
  _transform = &Component::transform();
  _scaleUpProperty = CardScaleUpProperty::Load();
  OnInit();
  return true;
}

bool CGObject::isActive() const { return gameObject()->activeSelf(); }

void CGObject::SetIsActive(bool active) {
  if (gameObject()->activeSelf() != active) gameObject()->SetActive(active);
}

engine::Tween CGObject::TransMove(Vector3 target, float t, std::function<void(CGObject*)> callback, bool pop) {
  engine::Transform& tr = Component::transform();
  engine::Tween move = engine::Tweens::DOMove(tr, target, t).SetEase(engine::Ease::OutQuad);
  const Vector3 at = tr.position();
  EventBroadcast::Execute<IGameUIEventHandler>([at](IGameUIEventHandler& hud) { hud.OnCheckTreasureBox(at); });
  if (pop) ScaleUp(t, true);
  if (callback) move.OnComplete(WhileAlive(this, std::move(callback)));
  return move;
}

engine::Tween CGObject::TransLocalMove(Vector3 target, float t, std::function<void(CGObject*)> callback, bool pop) {
  engine::Transform& tr = Component::transform();
  // The world position is reported although the move is local, so the HUD gets the same kind of
  // coordinates from both moves.
  const Vector3 at = tr.position();
  EventBroadcast::Execute<IGameUIEventHandler>([at](IGameUIEventHandler& hud) { hud.OnCheckTreasureBox(at); });
  engine::Sequence seq = engine::Tweens::Sequence();
  seq.SetTarget(gameObject());
  seq.Append(engine::Tweens::DOLocalMove(tr, target, t).SetEase(engine::Ease::OutQuad));
  // The pop is part of the sequence and ends with it. ScaleRestore instead starts a tween of its
  // own that takes 0.1 seconds whatever the length of the move.
  if (pop)
    InsertScaleUpSequence(seq);
  else
    ScaleRestore();
  if (callback) seq.OnComplete(WhileAlive(this, std::move(callback)));
  seq.Play();
  return seq;
}

engine::Sequence CGObject::InsertScaleUpSequence(engine::Sequence seq) {
  if (!_scaleUpProperty) return seq;
  engine::Transform& tr = Component::transform();
  // Read after the move has been appended, since the pop takes its length from it. A 0.4 second
  // move scales up from 0 to 0.2 and back down from 0.2 to 0.4, so the pop adds no time.
  const float d = seq.Duration(true);
  seq.Insert(0, engine::Tweens::DOScale(tr, _scaleUpProperty->Scale(), d / 2).SetEase(_scaleUpProperty->In()));
  seq.Insert(d / 2, engine::Tweens::DOScale(tr, 1.0f, d / 2).SetEase(_scaleUpProperty->Out()));
  return seq;
}

void CGObject::ScaleUp(float t, bool restore) {
  engine::Transform& tr = Component::transform();
  popTween_ = engine::Tweens::DOScale(tr, Vector3{1.08f, 1.08f, 1}, 0.02f).SetEase(engine::Ease::InQuart);
  if (!restore) return;
  engine::Sequence seq = engine::Tweens::Sequence();
  seq.SetTarget(gameObject());
  engine::Ref<CGObject> self(this);
  // For a move of 0.5 seconds the shrink starts at 0.15 and takes 0.2, so the card is back at
  // normal size by 0.35, before it lands. The reference lets the callback do nothing once the
  // object is gone.
  seq.InsertCallback(t * 0.3f, [self, t] {
    CGObject* me = self.get();
    if (!me) return;
    // The growth takes 0.02 seconds, so it can still be playing here only when t is below about
    // 0.067. Without the kill, two tweens would then write the scale at once.
    if (me->popTween_.IsPlaying()) me->popTween_.Kill();
    engine::Tweens::DOScale(me->Component::transform(), Vector3::one(), t * 0.4f).SetEase(engine::Ease::InOutQuad);
  });
}

void CGObject::ScaleRestore() {
  engine::Tweens::DOScale(Component::transform(), Vector3::one(), 0.1f).SetEase(engine::Ease::InOutQuad);
}

}  // namespace cardstead
