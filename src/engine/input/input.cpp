/*
 * Queues touch, key and text events and turns them, once a frame, into the state that the getters
 * expose. The feeding calls only append to the pending list; BeginFrame clears what lasted one
 * frame, then replays the list through Apply, which either updates the shared State or refuses an
 * event so that it stays queued. Nothing here locks, so feeding and reading must not overlap
 * across threads.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <utility>

namespace engine {
namespace {

enum class EventKind { Press, Move, Release, Cancel, Key, Text };

struct Event {
  EventKind kind;
  int finger = 0;
  Vector2 position;
  Key key = Key::Back;
  std::string text;
};

// Relies on Alpha2 being the last enumerator; a key added after it would fall outside the bitset,
// where set() throws and GetKeyDown answers false.
constexpr size_t kKeyCount = static_cast<size_t>(Key::Alpha2) + 1;

struct State {
  std::vector<Touch> touches;
  std::vector<Event> pending;
  std::bitset<kKeyCount> keysDown;
  std::string typed;
};

State& S() {
  static State state;
  return state;
}

Touch* Find(int finger) {
  for (Touch& t : S().touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

bool Over(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

// Deltas add up over a frame: from (10,10), moves to (13,10) and (15,10) leave a delta of (5,0).
// Only a Stationary touch turns Moved, so a new touch keeps Began even when it moves in its first
// frame.
void MoveTo(Touch& t, Vector2 position) {
  t.deltaPosition += position - t.position;
  t.position = position;
  if (t.phase == TouchPhase::Stationary && !(t.deltaPosition == Vector2::zero())) t.phase = TouchPhase::Moved;
}

// Applies one event; false when it must wait for the next frame so this frame's phase is seen.
bool Apply(const Event& e) {
  if (e.kind == EventKind::Key) {
    S().keysDown.set(static_cast<size_t>(e.key));
    return true;
  }
  if (e.kind == EventKind::Text) {
    S().typed += e.text;
    return true;
  }
  if (e.kind == EventKind::Cancel) {
    for (Touch& t : S().touches)
      if (!Over(t)) t.phase = TouchPhase::Canceled;
    return true;
  }
  Touch* t = Find(e.finger);
  switch (e.kind) {
    case EventKind::Press:
      if (t && Over(*t)) return false;  // pressed again: a new touch next frame
      if (t) {
        MoveTo(*t, e.position);
      } else {
        S().touches.push_back({e.finger, e.position, Vector2::zero(), TouchPhase::Began});
      }
      return true;
    case EventKind::Move:
      if (t && !Over(*t)) MoveTo(*t, e.position);
      return true;
    case EventKind::Release:
      if (!t || Over(*t)) return true;
      // Refusing here keeps Began visible for a whole frame; by the next replay BeginFrame has
      // made the phase Stationary and the release goes through.
      if (t->phase == TouchPhase::Began) return false;
      MoveTo(*t, e.position);
      t->phase = TouchPhase::Ended;
      return true;
    default:
      return true;
  }
}

}  // namespace

const std::vector<Touch>& Input::touches() { return S().touches; }

bool Input::GetKeyDown(Key key) {
  const auto index = static_cast<size_t>(key);
  return index < kKeyCount && S().keysDown.test(index);
}

const std::string& Input::typedText() { return S().typed; }

const Touch* Input::FindTouch(int fingerId) { return Find(fingerId); }

void Input::BeginFrame() {
  State& s = S();
  // Must come before the loop below, which would turn finished touches back into Stationary ones.
  std::erase_if(s.touches, Over);
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::zero();
  }
  s.keysDown.reset();
  s.typed.clear();
  std::vector<Event> later;
  std::vector<int> heldFingers;  // once one event of a finger waits, the rest of it waits too
  // Press, Release, Press of one finger in one batch takes three frames: Began first, with the
  // other two queued; then Ended, with the second press refused; then Began again.
  for (const Event& e : std::exchange(s.pending, {})) {
    const bool touchEvent = e.kind == EventKind::Press || e.kind == EventKind::Move || e.kind == EventKind::Release;
    const bool held = touchEvent && std::find(heldFingers.begin(), heldFingers.end(), e.finger) != heldFingers.end();
    if (held || !Apply(e)) {
      later.push_back(e);
      if (touchEvent && !held) heldFingers.push_back(e.finger);
    }
  }
  s.pending = std::move(later);
}

void Input::PressTouch(int fingerId, Vector2 position) { S().pending.push_back({EventKind::Press, fingerId, position}); }
void Input::MoveTouch(int fingerId, Vector2 position) { S().pending.push_back({EventKind::Move, fingerId, position}); }
void Input::ReleaseTouch(int fingerId, Vector2 position) { S().pending.push_back({EventKind::Release, fingerId, position}); }
void Input::PressKey(Key key) { S().pending.push_back({EventKind::Key, 0, {}, key}); }
void Input::TypeText(std::string_view utf8) {
  if (!utf8.empty()) S().pending.push_back({EventKind::Text, 0, {}, Key::Back, std::string(utf8)});
}
void Input::CancelTouches() { S().pending.push_back({EventKind::Cancel}); }

void Input::Reset() { S() = State{}; }

}  // namespace engine
