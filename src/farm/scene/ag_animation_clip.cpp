/*
 * Runs the staggered animations of a farm object's pieces and the loading of its two lists from
 * JSON. The public play methods pick a clip index, a rate and a direction and go through
 * BeginPlay, which replaces the running routine with ForwardsPlay or ReversedPlay. Both start
 * pieces as a clock passes their start times, then hand over to WaitForStops, which reports
 * completion. An animation's enabled flag is the shared record of which pieces are still playing.
 * The routines keep pointers into dataList, so it must not be resized during a play.
 */
#include "farm/scene/ag_animation_clip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"

namespace cardstead {
using engine::Animation;
using engine::NextFrame;
using engine::Routine;

// An empty result is kept as well: a piece without an animation gets an empty list and is not
// looked up again.
void AgAnimationData::CreateClipList() {
  if (clipList) return;
  clipList.emplace();
  if (animation) *clipList = animation->clipNames();
}

// The pointer leads into clipList and is good only while that list is unchanged.
const std::string* AgAnimationData::GetClipIndex(int index) const {
  if (!clipList || index < 0 || index >= static_cast<int>(clipList->size())) return nullptr;
  return &(*clipList)[index];
}

// Pieces start switched off, so nothing plays by itself and WaitForStops does not count a piece
// that no play has started.
void AgAnimationClip::Init() {
  for (AgAnimationData& piece : dataList) {
    Animation* anim = piece.animation.get();
    if (!anim) continue;
    anim->Stop();
    anim->playAutomatically = false;
    anim->SetEnabled(false);
  }
}

// The first entry of the kind wins if there are several. A kind without a usable entry completes
// at once, within this call, and leaves a running play alone, because BeginPlay is not reached.
void AgAnimationClip::PlayAnimationClip(AgAnimationType::CLIP_TYPE clip_type, std::function<void()> onComplete) {
  auto it = std::find_if(typeList.begin(), typeList.end(), [&](const AgAnimationType& t) { return t.clipType == clip_type; });
  if (it == typeList.end() || it->clipIndex < 0 || dataList.empty()) {
    if (onComplete) onComplete();
    return;
  }
  // TOUCH runs the stagger backwards, at its own clipRate rather than reverseRate.
  BeginPlay(it->clipIndex, it->clipRate, clip_type == AgAnimationType::CLIP_TYPE::TOUCH, std::move(onComplete));
}

void AgAnimationClip::PlayAnimation(std::function<void()> onComplete) {
  if (dataList.empty()) {
    if (onComplete) onComplete();
    return;
  }
  BeginPlay(0, 1, false, std::move(onComplete));
}

void AgAnimationClip::ReverseAnimation(std::function<void()> onComplete) {
  if (dataList.empty()) {
    if (onComplete) onComplete();
    return;
  }
  // Only the order of the pieces is reversed: each one plays its second clip in the normal way.
  BeginPlay(1, reverseRate, true, std::move(onComplete));
}

void AgAnimationClip::BeginPlay(int clipIndex, float rate, bool reversed, std::function<void()> onComplete) {
  // The replaced play's completion goes with its routine.
  playAnimation.Stop();
  // Emptied here because the inactive branch below returns without storing a new handle.
  playAnimation = {};
  // An inactive object cannot run the play; its caller is not left waiting.
  if (!gameObject() || !gameObject()->activeInHierarchy()) {
    engine::Log::Warning("AgAnimationClip: '" + name() + "' is inactive; the play ends at once");
    if (onComplete) onComplete();
    return;
  }
  playAnimation = StartRoutine(reversed ? ReversedPlay(clipIndex, rate, std::move(onComplete))
                                        : ForwardsPlay(clipIndex, rate, std::move(onComplete)));
}

namespace {
// Switches a piece's animation on and plays its clip of the kind, when it has one.
void StartPiece(AgAnimationData& piece, int clipIndex) {
  // Callers check that the piece has an animation before they get here.
  piece.animation->SetEnabled(true);
  piece.CreateClipList();
  if (const std::string* clip = piece.GetClipIndex(clipIndex)) piece.animation->Play(*clip);
}
}  // namespace

Routine AgAnimationClip::ForwardsPlay(int clipIndex, float rate, std::function<void()> onComplete) {
  float t = 0;
  std::vector<AgAnimationData*> waiting;
  for (AgAnimationData& piece : dataList) waiting.push_back(&piece);
  // Pieces stay hidden until their start time, when their object is activated again.
  for (AgAnimationData* piece : waiting)
    if (piece->animation) piece->animation->gameObject()->SetActive(false);
  int started = 0;
  for (;;) {
    for (auto it = waiting.begin(); it != waiting.end();) {
      AgAnimationData& piece = **it;
      // With starts 0 and 0.5, rate 1 and frames of 0.25 s, the second piece starts two frames
      // after the first; at rate 2 it starts after one. The rate moves only this clock, not the
      // speed of the clips, and must be positive for a later piece to come due.
      if (piece.startTime > t) {
        ++it;
        continue;
      }
      it = waiting.erase(it);
      // An empty piece is dropped without being counted, but only when its start time is reached,
      // so a late one still delays the completion.
      if (!piece.animation) continue;
      piece.animation->gameObject()->SetActive(true);
      StartPiece(piece, clipIndex);
      ++started;
    }
    // This wait comes before the exit check, so even a play whose pieces all start at once lasts a
    // frame and does not complete inside BeginPlay.
    co_await NextFrame();
    if (waiting.empty()) break;
    t += engine::Time::deltaTime() * rate;
  }
  co_await WaitForStops(started, std::move(onComplete));
}

Routine AgAnimationClip::ReversedPlay(int clipIndex, float rate, std::function<void()> onComplete) {
  std::vector<AgAnimationData*> waiting;
  for (AgAnimationData& piece : dataList) waiting.push_back(&piece);
  // Pieces that come due in the same pass start latest first; equal start times keep their order
  // in dataList.
  std::stable_sort(waiting.begin(), waiting.end(),
                   [](const AgAnimationData* a, const AgAnimationData* b) { return a->startTime > b->startTime; });
  // The play runs back from the latest start among the pieces that animate.
  float t = 0;
  for (AgAnimationData* piece : waiting) {
    if (!piece->animation) continue;
    // Stops what an earlier play left switched on. Unlike the forward play, the objects stay
    // visible while they wait.
    piece->animation->SetEnabled(false);
    t = std::max(t, piece->startTime);
  }
  int started = 0;
  for (;;) {
    for (auto it = waiting.begin(); it != waiting.end();) {
      AgAnimationData& piece = **it;
      // With starts 0, 0.5 and 1 the clock begins at 1, so the last piece starts at once, the
      // middle one when t has fallen to 0.5 and the first at 0. An empty piece with a start of 2
      // does not raise t and is dropped in the first pass.
      if (piece.startTime < t) {
        ++it;
        continue;
      }
      it = waiting.erase(it);
      if (!piece.animation) continue;
      StartPiece(piece, clipIndex);
      // Every piece switched on is counted, the ones without the clip too: each counts as
      // stopped at the first check, so none of them can end the play before a playing piece.
      ++started;
    }
    co_await NextFrame();
    if (waiting.empty()) break;
    t -= engine::Time::deltaTime() * rate;
  }
  co_await WaitForStops(started, std::move(onComplete));
}

// Counts stopped pieces until they match those started; with none started it completes at once. If
// the handle were still set during the callback, a new play begun there would stop the very
// routine that is calling it.
Routine AgAnimationClip::WaitForStops(int started, std::function<void()> onComplete) {
  int stopped = 0;
  for (;;) {
    for (AgAnimationData& piece : dataList) {
      Animation* anim = piece.animation.get();
      if (!anim || !anim->enabled() || anim->isPlaying()) continue;
      // Switching the animation off also keeps the piece from being counted again on the next
      // frame.
      anim->SetEnabled(false);
      ++stopped;
    }
    if (stopped >= started) break;
    co_await NextFrame();
  }
  // Cleared before the callback, which may start the next play.
  playAnimation = {};
  if (onComplete) onComplete();
}

namespace {
using nlohmann::json;

// Takes a name or its number, so "TOUCH" and 1 mean the same; the names must stay in the order of
// the enum values. Other spellings, fractions and numbers outside 0 to 2 give nothing.
std::optional<AgAnimationType::CLIP_TYPE> ClipTypeOf(const json& j) {
  static const char* kNames[] = {"BUILD", "TOUCH", "CHANGE"};
  for (int i = 0; i < 3; ++i)
    if ((j.is_string() && j.get<std::string>() == kNames[i]) || (j.is_number_integer() && j.get<int>() == i))
      return static_cast<AgAnimationType::CLIP_TYPE>(i);
  return std::nullopt;
}

void ReadTypeList(AgAnimationClip& c, const json& j) {
  if (!j.is_array()) return engine::Log::Warning("AgAnimationClip: typeList is a list");
  c.typeList.clear();
  for (const json& e : j) {
    AgAnimationType t;
    auto type = e.is_object() && e.contains("clipType") ? ClipTypeOf(e["clipType"]) : std::nullopt;
    // A missing clipIndex becomes -1 and the entry stays, as a kind without animation; one that is
    // present but not a usable integer drops the entry.
    auto index = e.is_object() && e.contains("clipIndex") ? engine::IntegerOf<int>(e["clipIndex"]) : std::optional<int>(-1);
    if (!type || !index) {
      engine::Log::Warning("AgAnimationClip: a typeList entry left out: " + e.dump());
      continue;
    }
    t.clipType = *type;
    t.clipIndex = *index;
    if (e.contains("clipRate") && e["clipRate"].is_number()) t.clipRate = e["clipRate"].get<float>();
    c.typeList.push_back(t);
  }
}

// Pieces name their animation by a path from the template's root, so they are read once the tree stands.
void ReadDataList(AgAnimationClip& c, const json& j, const engine::FieldContext& ctx) {
  if (!j.is_array() || !ctx.deferred) return engine::Log::Warning("AgAnimationClip: dataList is a list");
  engine::Ref<AgAnimationClip> self(&c);
  // The closure runs later, so it copies the JSON and checks that the component still exists.
  ctx.deferred->push_back([self, j, root = ctx.root] {
    if (!self) return;
    self->dataList.clear();
    for (const json& e : j) {
      AgAnimationData piece;
      if (e.is_object() && e.contains("startTime") && e["startTime"].is_number()) piece.startTime = e["startTime"].get<float>();
      if (e.is_object() && e.contains("animation") && e["animation"].is_string()) {
        const std::string path = e["animation"].get<std::string>();
        piece.animation = engine::detail::ResolveAs<Animation>(engine::detail::ResolvePath(root, path));
        if (!piece.animation) engine::Log::Warning("AgAnimationClip: no animation at '" + path + "'; the piece is empty");
      }
      // Every list element yields a piece, a malformed one too, with start time 0 and no animation
      // as its defaults.
      self->dataList.push_back(std::move(piece));
    }
  });
}

bool RegisterAgAnimationClip() {
  engine::Register<AgAnimationClip>("AgAnimationClip")
      .Field("reverseRate", &AgAnimationClip::reverseRate)
      .Field("typeList", std::function<void(AgAnimationClip&, const json&)>(ReadTypeList));
  // The pieces need the template's root to find their animations.
  auto& info = engine::ComponentRegistry::Instance().Add("AgAnimationClip", typeid(AgAnimationClip),
                                                          [] { return std::make_unique<AgAnimationClip>(); });
  // Set directly in the field table because this reader needs the FieldContext, which the typeList
  // reader does not receive.
  info.fields["dataList"] = [](engine::Component& c, const json& j, const engine::FieldContext& ctx) {
    ReadDataList(static_cast<AgAnimationClip&>(c), j, ctx);
  };
  return true;
}
}  // namespace

CARDSTEAD_REGISTER(RegisterAgAnimationClip());

}  // namespace cardstead
