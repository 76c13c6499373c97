/*
 * Turns frame time into poses and events for one playing clip. Play resets the state's playhead
 * and poses at once; Update then walks the playhead through the cycles the frame spans, poses the
 * objects at the new position and only then sends the events it crossed. A handler may restart,
 * stop or remove the clip or destroy the component, so after each message the code checks that the
 * component lives and that playing_ and playSerial_ are unchanged.
 */
#include "engine/core/animation.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"

namespace engine {
namespace {
// A frame that spans more loops than this fires the events of the last ones only.
constexpr double kMaxCyclesPerFrame = 100;

// A stretch the playhead covered within one cycle, in clip time.
struct Crossing {
  float lo, hi;
  bool loInclusive, hiInclusive, backwards;
};
}  // namespace

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (!clip) return;
  if (name.empty()) name = clip->name;
  // Replacing the clip inside the existing state keeps the state's address, so playing_ and
  // pointers from GetState stay valid.
  if (AnimationState* existing = GetState(name)) {
    existing->clip = std::move(clip);
    existing->time_ = 0;
    return;
  }
  auto state = std::make_unique<AnimationState>();
  state->name = name;
  state->clip = std::move(clip);
  states_.push_back(std::move(state));
  if (defaultClip_.empty()) defaultClip_ = std::move(name);
}

bool Animation::AddClip(std::string_view resource) {
  Resources* resources = Resources::current();
  auto clip = resources ? resources->Load<AnimationClip>("Animations/" + std::string(resource)) : nullptr;
  if (!clip) {
    Log::Warning("animation clip '" + std::string(resource) + "' not found");
    return false;
  }
  AddClip(clip, std::string(resource));
  return true;
}

void Animation::RemoveClip(std::string_view name) {
  auto it = std::find_if(states_.begin(), states_.end(), [&](auto& s) { return s->name == name; });
  if (it == states_.end()) return;
  // playing_ is a raw pointer into states_, so it is cleared before the state is destroyed.
  // defaultClip_ is only a name and may outlive its clip; clip() then gives null.
  if (playing_ == it->get()) playing_ = nullptr;
  states_.erase(it);
}

AnimationState* Animation::GetState(std::string_view name) {
  for (auto& s : states_)
    if (s->name == name) return s.get();
  return nullptr;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
  for (auto& s : states_)
    if (s->name == name) return s->clip.get();
  return nullptr;
}

std::vector<std::string> Animation::clipNames() const {
  std::vector<std::string> names;
  for (auto& s : states_) names.push_back(s->name);
  return names;
}

const AnimationClip* Animation::clip() const { return GetClip(defaultClip_); }

bool Animation::Play() { return Play(defaultClip_); }

bool Animation::Play(std::string_view name) {
  AnimationState* s = GetState(name);
  if (!s) {
    Log::Warning("'" + this->name() + "' has no animation clip '" + std::string(name) + "'");
    return false;
  }
  playing_ = s;
  s->time_ = 0;
  s->localTime_ = 0;
  s->cycle_ = 0;
  s->cyclePos_ = 0;
  freshStart_ = true;
  // Changes even when the same clip restarts, a case in which playing_ alone would look untouched
  // to an Update still sending events.
  ++playSerial_;
  Sample();
  return true;
}

void Animation::Stop() {
  if (playing_) playing_->time_ = 0;
  playing_ = nullptr;
}

void Animation::Stop(std::string_view name) {
  if (playing_ && playing_->name == name) Stop();
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ && playing_->name == name; }

void Animation::Sample() {
  if (playing_ && playing_->clip && gameObject()) playing_->clip->SampleAnimation(*gameObject(), playing_->localTime_);
}

void Animation::OnEnable() {
  // Asking clip() first avoids Play's warning when there is no default clip.
  if (playAutomatically && clip()) Play();
}

// The state's mode wins, then the clip's, then the component's: a Loop clip loops on a component
// set to Once. Default in all three means Once, so callers never get Default back.
WrapMode Animation::ModeOf(const AnimationState& s) const {
  if (s.wrapMode != WrapMode::Default) return s.wrapMode;
  if (s.clip && s.clip->wrapMode != WrapMode::Default) return s.clip->wrapMode;
  return wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode;
}

void Animation::Update() {
  AnimationState* s = playing_;
  if (!s || !s->clip) return;
  const float dt = (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * std::max(speed, 0.0f) *
                   std::max(s->speed, 0.0f);
  const WrapMode mode = ModeOf(*s);
  const double length = s->length();
  // A zero-length clip takes the plain branch whatever its mode, because the cycle loop below
  // could not bring pos under length and might never end.
  const bool cycles = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && length > 0;
  // A looping clip is idle motion, as is a held last pose; a one-shot run is an event the eye follows.
  if (!cycles && !(mode == WrapMode::ClampForever && s->time() >= length)) Time::MarkBusy();

  // Walk the playhead cycle by cycle, noting what it crosses.
  std::vector<Crossing> crossed;
  // Only a fresh start includes its own starting point; on later frames that point was already
  // covered by the frame before.
  bool inclusive = freshStart_;
  freshStart_ = false;
  double pos = s->cyclePos_;  // in the current cycle, 0..length
  long long cycle = s->cycle_;
  double remaining = dt;
  s->time_ += dt;
  bool finished = false;
  if (!cycles) {
    const double end = std::min(pos + remaining, length);
    if (end > pos || inclusive) crossed.push_back({float(pos), float(end), inclusive, true, false});
    pos = end;
    finished = mode == WrapMode::Once && pos >= length;
    s->localTime_ = static_cast<float>(pos);
  } else {
    // Drops whole cycles and leaves between one and two lengths to walk: with length 0.5 and 60.25
    // remaining, skip is 119 and 0.75 is left. Adding skip to cycle keeps the ping-pong direction
    // right.
    if (remaining > kMaxCyclesPerFrame * length) {
      const double skip = std::floor(remaining / length) - 1;
      cycle += static_cast<long long>(skip);
      remaining -= skip * length;
    }
    // With length 2, pos 1.5 and 1 second remaining, a loop records 1.5 to 2 and then 0 to 0.5,
    // with 0 included. A ping-pong records 1.5 to 2 and then 2 back to 1.5, with 2 left out the
    // second time so that its event fires once.
    for (;;) {
      const bool back = mode == WrapMode::PingPong && (cycle % 2) != 0;
      const double end = std::min(pos + remaining, length);
      if (end > pos || inclusive) {
        if (back)
          crossed.push_back({float(length - end), float(length - pos), true, inclusive, true});
        else
          crossed.push_back({float(pos), float(end), inclusive, true, false});
      }
      remaining -= end - pos;
      pos = end;
      if (pos < length) break;
      // Over the end: a loop starts again (crossing its start), a ping-pong turns.
      ++cycle;
      pos = 0;
      inclusive = mode == WrapMode::Loop;
      // A loop that lands exactly on its end goes round once more with nothing remaining, so
      // events at 0 fire in this frame; the next frame will not include them.
      if (remaining <= 0 && !inclusive) break;
    }
    const bool back = mode == WrapMode::PingPong && (cycle % 2) != 0;
    s->localTime_ = static_cast<float>(back ? length - pos : pos);
  }
  s->cycle_ = cycle;
  s->cyclePos_ = pos;

  s->clip->SampleAnimation(*gameObject(), s->localTime_);
  Ref<Animation> alive(this);
  const unsigned serial = playSerial_;
  for (const Crossing& c : crossed)
    if (!FireRange(*s, c.lo, c.hi, c.loInclusive, c.hiInclusive, c.backwards) || !alive || serial != playSerial_ ||
        playing_ != s)
      return;
  // Cleared after the events, so a handler of the last one still sees the clip playing. If a
  // handler called Play, the return above has kept this line from ending the new run.
  if (finished) playing_ = nullptr;
}

bool Animation::FireRange(AnimationState& s, float lo, float hi, bool loInclusive, bool hiInclusive, bool backwards) {
  // Holds the clip: a handler may replace or remove it.
  const std::shared_ptr<const AnimationClip> clip = s.clip;
  const auto& events = clip->events;
  Ref<Animation> alive(this);
  const unsigned serial = playSerial_;
  auto inRange = [&](float t) {
    return (loInclusive ? t >= lo : t > lo) && (hiInclusive ? t <= hi : t < hi);
  };
  const size_t n = events.size();
  for (size_t i = 0; i < n; ++i) {
    // Events are sorted by time, so walking from the end gives the order met on the way back: 1.8
    // before 1.6.
    const ClipEvent& e = events[backwards ? n - 1 - i : i];
    if (!inRange(e.time)) continue;
    GameObject* go = gameObject();
    if (!go) return false;
    go->SendMessage(e.function);
    if (!alive || serial != playSerial_ || playing_ != &s) return false;
  }
  return true;
}

namespace {
// The member is assigned only after get succeeds, so a bad value leaves it as it was.
template <class V>
std::function<void(Animation&, const nlohmann::json&)> Read(V Animation::*member) {
  return [member](Animation& a, const nlohmann::json& j) {
    try {
      a.*member = j.get<V>();
    } catch (const std::exception& e) {
      Log::Warning(std::string("animation field keeps its default: ") + e.what());
    }
  };
}
}  // namespace

CARDSTEAD_REGISTER(
    Register<Animation>("Animation")
        .Field("playAutomatically", Read(&Animation::playAutomatically))
        .Field("wrapMode", Read(&Animation::wrapMode))
        .Field("speed", Read(&Animation::speed))
        .Field("useUnscaledTime", Read(&Animation::useUnscaledTime))
        .Field("clips",
               [](Animation& a, const nlohmann::json& j) {
                 if (!j.is_array()) return Log::Warning("animation clips are a list of names");
                 for (const auto& name : j)
                   if (name.is_string()) a.AddClip(name.get<std::string>());
               })
        .Field("clip",
               [](Animation& a, const nlohmann::json& j) {
                 if (!j.is_string()) return Log::Warning("an animation clip is named by a string");
                 const std::string name = j.get<std::string>();
                 // Loading only when the name is absent lets this field come before or after the
                 // list of clips. SetClip is still needed, since AddClip makes a clip the default
                 // only when none is named.
                 if (!a.GetClip(name)) a.AddClip(name);
                 a.SetClip(name);
               })
        .Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop)));

}  // namespace engine
