/*
 * Reads a text script into a list of commands and plays it against the running game, one Tick at a
 * time. Parse checks words and numbers up front, so Tick deals with commands whose values are
 * already in range. Tick keeps its place in at_, step_ and started_: a command that has to wait
 * raises step_ and returns, and Next resets them for the following one. Paths to objects are
 * resolved by FindPath while the script runs, and a failure goes through Fail, which ends the
 * script. DumpTree writes the object tree as JSON.
 */
#include "engine/driver/script.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/render/particles.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
using nlohmann::json;

namespace {
// A decimal number in full; a finite one reads into `out`. Infinities and NaN read as numbers
// here so that the caller can name them as out of range rather than as words.
enum class Number { None, Finite, OutOfRange };
// The text must be used up to its end: "1.5x" stops after three of four characters and is no
// number, while "inf" is out of range. The output is written only for a finite result.
Number ParseFloat(const std::string& s, float& out) {
  try {
    size_t used = 0;
    const float v = std::stof(s, &used);
    if (used != s.size()) return Number::None;
    if (!std::isfinite(v)) return Number::OutOfRange;
    out = v;
    return Number::Finite;
  } catch (const std::out_of_range&) {
    // A value too large for a float, such as "1e99", arrives here; plain words throw another type
    // and are no number.
    return Number::OutOfRange;
  } catch (...) {
    return Number::None;
  }
}

// Splits at the first comma: "3,4" gives (3, 4), while "1,2,3" fails because "2,3" is not one
// number. A half that is no number outweighs one that is out of range. The output may be half
// written when the result is not Finite.
Number ParsePoint(const std::string& s, Vector2& out) {
  const size_t comma = s.find(',');
  if (comma == std::string::npos) return Number::None;
  const Number x = ParseFloat(s.substr(0, comma), out.x);
  const Number y = ParseFloat(s.substr(comma + 1), out.y);
  if (x == Number::None || y == Number::None) return Number::None;
  return x == Number::Finite && y == Number::Finite ? Number::Finite : Number::OutOfRange;
}

// Seconds: finite and not negative, so that a wait always ends.
bool ParseSeconds(const std::string& s, float& out) { return ParseFloat(s, out) == Number::Finite && out >= 0; }

bool ParseFrames(const std::string& s, int& out) {
  // The end check refuses "3x", and the error code refuses an overflow. A negative number parses
  // and is turned down by the last test.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

// A tap or drag holds the touch this many frames before moving on.
constexpr int kTapFrames = 2;
constexpr int kFinger = 0;
// How long `until` waits for its object unless told.
constexpr float kUntilSeconds = 30;

std::string FormatSeconds(float seconds) {
  std::ostringstream out;
  out << seconds;
  return out.str();
}
}  // namespace

// Stops at the first bad line, returning null and filling the error if one was passed. An empty
// source gives a script with no commands.
std::unique_ptr<Script> Script::Parse(const std::string& source, std::string* error) {
  auto script = std::make_unique<Script>();
  std::istringstream lines(source);
  std::string raw;
  for (int number = 1; std::getline(lines, raw); ++number) {
    // A '#' starts a comment wherever it stands, even inside a word, so no path in a script can
    // hold one.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::string verb;
    // Blank and comment lines are skipped here but still counted, so the numbers in messages match
    // the source.
    if (!(words >> verb)) continue;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    Command c{};
    c.line = number;
    // Returns a null pointer, so that one return statement can both set the message and end the
    // parse.
    auto bad = [&](const std::string& why) {
      if (error) *error = "line " + std::to_string(number) + ": " + why;
      return nullptr;
    };
    // The built-in forms are tried before the game's own commands. A built-in verb with the wrong
    // number of words falls through the chain and ends as "cannot read", unless the game has
    // registered that verb.
    if (verb == "wait" && args.size() == 1) {
      if (!ParseSeconds(args[0], c.seconds)) return bad("wait takes a finite number of seconds, 0 or more: '" + raw + "'");
      c.kind = Command::Wait;
    } else if (verb == "until" && (args.size() == 1 || args.size() == 2)) {
      // A wait for something the game shows when it is ready (a popup after a show of any length).
      c.seconds = kUntilSeconds;
      // The default set above stays when no limit is given.
      if (args.size() == 2 && !ParseSeconds(args[1], c.seconds))
        return bad("until takes a path and a finite limit in seconds, 0 or more: '" + raw + "'");
      c.kind = Command::Until;
      c.text = args[0];
    } else if (verb == "frames" && args.size() == 1) {
      if (!ParseFrames(args[0], c.frames))
        return bad("frames takes a whole number from 0 to " + std::to_string(INT_MAX) + ": '" + raw + "'");
      c.kind = Command::Frames;
    } else if (verb == "tap" && args.size() == 1) {
      const Number point = ParsePoint(args[0], c.from);
      // Two numbers with one out of range are refused rather than taken for an object's name; only
      // text that is no point becomes a path.
      if (point == Number::OutOfRange) return bad("a point takes finite numbers: '" + raw + "'");
      if (point == Number::Finite) {
        c.kind = Command::TapPoint;
      } else {
        c.kind = Command::TapPath;
        c.text = args[0];
      }
    } else if (verb == "tap" && args.size() > 1) {
      // Object names may hold spaces ("UI Root/btn ok").
      c.kind = Command::TapPath;
      // The words are joined by single spaces, so a name with two spaces in a row cannot be
      // reached this way.
      for (size_t i = 0; i < args.size(); ++i) c.text += (i ? " " : "") + args[i];
    } else if (verb == "drag" && args.size() == 3) {
      // An end is a point, or a path when it holds a '/' ("**/Card_S13").
      auto end = [](const std::string& word, Vector2& point, std::string& path) {
        // Leaves the path empty for a point, which is how Tick tells the two kinds of end apart. A
        // word with both '/' and ',' is refused, so a mistyped point such as "1,2/3" is reported
        // here and not searched for later.
        if (ParsePoint(word, point) == Number::Finite) return true;
        if (word.find('/') == std::string::npos || word.find(',') != std::string::npos) return false;
        path = word;
        return true;
      };
      if (!end(args[0], c.from, c.fromPath) || !end(args[1], c.to, c.toPath) || !ParseSeconds(args[2], c.seconds))
        return bad("drag takes two ends (points of finite numbers or paths) and finite seconds, 0 or more: '" + raw +
                   "'");
      c.kind = Command::Drag;
    } else if (verb == "pinch" && args.size() == 4) {
      // Zero is refused too, as it would bring both fingers to the same spot.
      const bool scaled = ParseFloat(args[2], c.scale) == Number::Finite && c.scale > 0;
      if (ParsePoint(args[0], c.from) != Number::Finite || ParsePoint(args[1], c.to) != Number::Finite || !scaled ||
          !ParseSeconds(args[3], c.seconds))
        return bad("pinch takes two points of finite numbers, a finite scale above 0 and finite seconds, 0 or more: '" +
                   raw + "'");
      c.kind = Command::Pinch;
    } else if (verb == "key" && args.size() == 1 && args[0] == "back") {
      c.kind = Command::KeyPress;
      c.key = Key::Back;
    } else if (verb == "load" && args.size() == 1) {
      c.kind = Command::Load;
      c.text = args[0];
    } else if (verb == "shot" && args.size() == 1) {
      c.kind = Command::Shot;
      c.text = args[0];
    } else if (verb == "dump" && args.size() == 1) {
      c.kind = Command::Dump;
      c.text = args[0];
    } else if (verb == "focus" && args.size() == 1 && (args[0] == "off" || args[0] == "on")) {
      c.kind = Command::Focus;
      c.focused = args[0] == "on";
    } else if (verb == "quit" && args.empty()) {
      c.kind = Command::Quit;
    } else if (GameCommands().count(verb)) {
      // The verb is looked up while parsing, so a game command has to be registered before its
      // script is read.
      c.kind = Command::Game;
      c.text = verb;
      c.args = std::move(args);
    } else {
      return bad("cannot read '" + raw + "'");
    }
    script->commands_.push_back(std::move(c));
  }
  return script;
}

std::map<std::string, Script::Registered>& Script::GameCommands() {
  // Created on first use, so registration works even from a static initialiser that runs before
  // this file's own.
  static std::map<std::string, Registered> commands;
  return commands;
}

void Script::RegisterCommand(const std::string& verb, GameCommand run, ReadyCheck ready) {
  // Registering a verb again replaces the earlier entry. The ready check may be empty, but run
  // must be callable, as Tick calls it without a test.
  GameCommands()[verb] = {std::move(run), std::move(ready)};
}
void Script::UnregisterCommand(const std::string& verb) { GameCommands().erase(verb); }

namespace {
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(path);
  // Empty segments are dropped: "/a//b/" gives a, b.
  while (std::getline(in, part, '/'))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

std::vector<GameObject*> ChildrenOf(GameObject& go) {
  std::vector<GameObject*> list;
  for (int i = 0; i < go.transform().childCount(); ++i) list.push_back(go.transform().GetChild(i)->gameObject());
  return list;
}

// The first active object, depth first, that matches parts[at...] starting among the children
// of `parent` (the roots when null); "**" stands for zero or more objects. An answer depends only
// on (parent, at), so each is worked out once: the search is linear in the tree for each segment
// however many "**" the path holds.
class PathMatch {
 public:
  // Keeps a reference to the list, which must outlive the search.
  explicit PathMatch(const std::vector<std::string>& parts) : parts_(parts) {}

  GameObject* Find() { return Match(nullptr, 0); }

 private:
  std::vector<GameObject*> Candidates(GameObject* parent) const {
    return parent ? ChildrenOf(*parent) : World::current()->AllRoots();
  }

  GameObject* Match(GameObject* parent, size_t at) {
    const auto key = std::make_pair(parent, at);
    // A null answer is stored as well, so a branch that failed is not searched again when another
    // "**" leads back to it.
    if (auto known = memo_.find(key); known != memo_.end()) return known->second;
    GameObject* found = Search(parent, at);
    memo_.emplace(key, found);
    return found;
  }

  GameObject* Search(GameObject* parent, size_t at) {
    const std::vector<GameObject*> candidates = Candidates(parent);
    // There is a segment after this one, because FindPath cuts off trailing "**"; without that, at
    // + 1 would run past the end.
    if (parts_[at] == "**") {
      if (GameObject* found = Match(parent, at + 1)) return found;
      for (GameObject* c : candidates)
        if (c->activeInHierarchy())
          if (GameObject* found = Match(c, at)) return found;
      return nullptr;
    }
    // Names may repeat among siblings. If the first "Panel" has no match below it, the search goes
    // on to the next one.
    for (GameObject* c : candidates) {
      if (!c->activeInHierarchy() || c->name() != parts_[at]) continue;
      if (at + 1 == parts_.size()) return c;
      if (GameObject* found = Match(c, at + 1)) return found;
    }
    return nullptr;
  }

  const std::vector<std::string>& parts_;
  std::map<std::pair<GameObject*, size_t>, GameObject*> memo_;
};
}  // namespace

GameObject* Script::FindPath(const std::string& path) {
  // Paths without the wildcard take the ordinary lookup.
  if (path.find("**") == std::string::npos) return GameObject::Find(path);
  std::vector<std::string> parts;
  // "**/**" is "**".
  for (std::string& part : SplitPath(path))
    if (part != "**" || parts.empty() || parts.back() != "**") parts.push_back(std::move(part));
  // A trailing "**" matches no object: the path before it.
  while (!parts.empty() && parts.back() == "**") parts.pop_back();
  // A path made only of "**" ends up empty here, and PathMatch needs at least one segment.
  if (parts.empty()) return nullptr;
  return PathMatch(parts).Find();
}

std::unique_ptr<Script> Script::Load(const std::string& file, std::string* error) {
  std::error_code ec;
  // A folder opens as a stream that reads nothing: it would run as an empty script.
  if (std::filesystem::is_directory(file, ec)) {
    if (error) *error = "cannot read " + file + ": it is a folder";
    return nullptr;
  }
  std::ifstream in(file);
  if (!in) {
    if (error) *error = "cannot open " + file;
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  // An empty file sets the fail bit on text and not on in, so it passes this test and becomes an
  // empty script; only a real read error stops here.
  if (in.bad()) {
    if (error) *error = "cannot read " + file;
    return nullptr;
  }
  std::string why;
  auto script = Parse(text.str(), &why);
  if (!script && error) *error = file + ", " + why;
  return script;
}

void Script::Fail(const Command& c, const std::string& why) {
  error_ = "script line " + std::to_string(c.line) + ": " + why;
  Log::Error(error_);
  // Ends the script for good: Tick does nothing from now on, and at_ stays on the failed command.
  finished_ = true;
}

void Script::Next() {
  ++at_;
  // Zero marks a command that has not begun, which Tick uses to start its clock and to press the
  // touch once.
  step_ = 0;
  started_ = Time::timeAsDouble();
}

// Inside the switch, break goes on to the next command in the same frame, while return gives the
// frame back to the game, even after Next has been called.
void Script::Tick(ScriptHost& host) {
  // Several instant commands may run in one frame; anything that waits returns.
  while (!finished_) {
    if (at_ >= commands_.size()) {
      finished_ = true;
      return;
    }
    const Command& c = commands_[at_];
    // A command may be reached in one frame and first run in a later one, so its clock is set
    // again here until step_ leaves zero.
    if (step_ == 0) started_ = Time::timeAsDouble();
    switch (c.kind) {
      case Command::Wait:
        // The small allowance absorbs rounding in the summed frame times: a wait of 0.5 that has
        // reached 0.4999999 ends now and not a frame later. A wait of 0 ends at once.
        if (Time::timeAsDouble() - started_ + 1e-6 < c.seconds) {
          ++step_;
          return;
        }
        Next();
        break;
      case Command::Until:
        // The object is looked for before the limit is checked, so one that is already there
        // passes even with a limit of 0.
        if (!FindPath(c.text)) {
          if (Time::timeAsDouble() - started_ + 1e-6 >= c.seconds)
            return Fail(c, "no active object at '" + c.text + "' after " + FormatSeconds(c.seconds) + " seconds");
          ++step_;
          return;
        }
        Next();
        break;
      case Command::Frames:
        // For 3 frames, step_ is 0, 1 and 2 on the ticks that return, and the fourth tick goes on.
        // With 0 the next command runs in the same frame.
        if (step_++ < c.frames) return;
        Next();
        break;
      case Command::TapPath:
      case Command::TapPoint: {
        Vector2 point = c.from;
        if (c.kind == Command::TapPath) {
          // Looked up again on each tick of the tap, so the release lands where the object is by
          // then.
          GameObject* target = FindPath(c.text);
          std::optional<Vector2> shown = target ? host.ScreenPointOf(*target) : std::nullopt;
          if (!target) return Fail(c, "no active object at '" + c.text + "'");
          if (!shown) return Fail(c, "'" + c.text + "' is not on screen");
          point = *shown;
        }
        // With kTapFrames at 2, the first tick presses, the second only holds and the third
        // releases.
        if (step_ == 0) Input::PressTouch(kFinger, point);
        if (step_ == kTapFrames) {
          Input::ReleaseTouch(kFinger, point);
          Next();
          return;
        }
        ++step_;
        return;
      }
      case Command::Drag: {
        const double t = Time::timeAsDouble() - started_;
        if (step_ == 0) {
          // Both ends are read once, so a dragged object does not move its own target.
          auto resolve = [&](const std::string& path, Vector2 point, Vector2& out) -> std::optional<std::string> {
            // Gives the error text when an end cannot be found, and no value on success, with the
            // position in out.
            out = point;
            if (path.empty()) return std::nullopt;
            GameObject* target = FindPath(path);
            if (!target) return "no active object at '" + path + "'";
            std::optional<Vector2> shown = host.ScreenPointOf(*target);
            if (!shown) return "'" + path + "' is not on screen";
            out = *shown;
            return std::nullopt;
          };
          if (auto why = resolve(c.fromPath, c.from, dragFrom_)) return Fail(c, *why);
          if (auto why = resolve(c.toPath, c.to, dragTo_)) return Fail(c, *why);
          Input::PressTouch(kFinger, dragFrom_);
          ++step_;
          return;
        }
        // The share of the time that has passed, held at 1: half a second into a 2 second drag
        // from (0, 0) to (100, 0) gives 0.25 and the point (25, 0). With 0 seconds it is 1 at
        // once, so the release comes on the tick after the press.
        const float k = c.seconds > 0 ? static_cast<float>(std::min(1.0, t / c.seconds)) : 1.0f;
        const Vector2 at = LerpUnclamped(dragFrom_, dragTo_, k);
        if (k < 1.0f) {
          Input::MoveTouch(kFinger, at);
          ++step_;
          return;
        }
        // Let go at the exact end point, however far the last frame overshot the time.
        Input::ReleaseTouch(kFinger, dragTo_);
        Next();
        return;
      }
      case Command::Pinch: {
        const double t = Time::timeAsDouble() - started_;
        // Both fingers stay opposite each other around this midpoint. From (100, 0) and (200, 0)
        // with scale 2 they end at (50, 0) and (250, 0), which takes the distance from 100 to 200.
        const Vector2 mid = LerpUnclamped(c.from, c.to, 0.5f);
        auto fingersAt = [&](float spread, bool release) {
          const Vector2 ends[2] = {mid + (c.from - mid) * spread, mid + (c.to - mid) * spread};
          for (int i = 0; i < 2; ++i) {
            // The first step presses whatever the release argument says, so both touches are down
            // before any move or release.
            if (step_ == 0)
              Input::PressTouch(kPinchFingers[i], ends[i]);
            else if (release)
              Input::ReleaseTouch(kPinchFingers[i], ends[i]);
            else
              Input::MoveTouch(kPinchFingers[i], ends[i]);
          }
        };
        if (step_ == 0) {
          fingersAt(1, false);
          ++step_;
          return;
        }
        const float k = c.seconds > 0 ? static_cast<float>(std::min(1.0, t / c.seconds)) : 1.0f;
        // The distance runs evenly from the first to SCALE times it.
        const float spread = 1 + (c.scale - 1) * k;
        if (k < 1.0f) {
          fingersAt(spread, false);
          ++step_;
          return;
        }
        // Uses the scale itself, so the final distance carries no rounding from the interpolation.
        fingersAt(c.scale, true);
        Next();
        return;
      }
      case Command::KeyPress:
        Input::PressKey(c.key);
        Next();
        // Returns so that the game gets a frame with the key pressed before the next command runs.
        return;
      case Command::Load:
        // The new object exists at once, so the next command can look for it in the same frame.
        if (!Instantiate(c.text)) return Fail(c, "no template " + c.text);
        Next();
        break;
      case Command::Shot:
        if (!host.Screenshot(c.text)) return Fail(c, "cannot write " + c.text);
        Next();
        break;
      case Command::Dump: {
        std::ofstream out(c.text);
        // Object names come from files; a name that is not UTF-8 must not stop the dump.
        out << DumpTree(&host).dump(2, ' ', false, json::error_handler_t::replace) << "\n";
        // One test covers both opening and writing, because output to a stream that failed to open
        // does nothing and leaves it failed.
        if (!out) return Fail(c, "cannot write " + c.text);
        Next();
        break;
      }
      case Command::Focus:
        World::current()->BroadcastFocus(c.focused);
        Next();
        break;
      case Command::Game: {
        auto it = GameCommands().find(c.text);
        // Waits while the command's own check says no, but at most kReadyWait seconds; after that
        // it runs anyway and can report its own failure.
        if (it != GameCommands().end() && it->second.ready && !it->second.ready() &&
            Time::timeAsDouble() - started_ + 1e-6 < kReadyWait) {
          ++step_;
          return;
        }
        // The verb was known while parsing but may have been unregistered since. A returned text
        // is the reason for a failure, and no value means success.
        std::optional<std::string> why = it == GameCommands().end() ? std::optional<std::string>("no command " + c.text)
                                                                     : it->second.run(c.args);
        if (why) return Fail(c, *why);
        Next();
        // What the command started gets a frame before the next command looks at the screen.
        return;
      }
      case Command::Quit:
        // The commands after this one are not run, and no error is set.
        finished_ = true;
        return;
    }
  }
}

namespace {
// Inactive objects are included, with both of their flags, unlike in a path search. The host may
// be null, and then no describer adds fields.
json DumpObject(GameObject& go, ScriptHost* host) {
  const Vector3 p = go.transform().position();
  json entry = json::object();
  entry["name"] = go.name();
  entry["active"] = go.activeSelf();
  entry["activeInHierarchy"] = go.activeInHierarchy();
  entry["position"] = {p.x, p.y, p.z};
  // The component fields appear only on objects that have the component, so a reader must allow
  // for missing keys.
  if (auto* sprite = go.GetComponent<SpriteRenderer>()) {
    entry["sprite"] = {{"sortingOrder", sprite->sortingOrder()}};
    // Which drawing it shows, so a run can tell a redressed map from the plain one.
    if (const AtlasSprite* drawn = sprite->sprite()) entry["sprite"]["name"] = drawn->name;
  }
  if (auto* particles = go.GetComponent<ParticleSystem>()) entry["particles"] = {{"sortingOrder", particles->sortingOrder}};
  if (auto* group = go.GetComponent<SortingGroup>()) entry["sortingGroup"] = {{"sortingOrder", group->sortingOrder()}};
  if (host) host->Describe(go, entry);
  json children = json::array();
  for (int i = 0; i < go.transform().childCount(); ++i)
    children.push_back(DumpObject(*go.transform().GetChild(i)->gameObject(), host));
  // A leaf gets no "children" key at all, which keeps the dump short.
  if (!children.empty()) entry["children"] = std::move(children);
  return entry;
}
}  // namespace

json Script::DumpTree(ScriptHost* host) {
  json roots = json::array();
  // Starts from the roots in the order AllRoots gives them, with the persistent ones at the end.
  for (GameObject* root : World::current()->AllRoots()) roots.push_back(DumpObject(*root, host));
  return json{{"frame", Time::frameCount()}, {"objects", std::move(roots)}};
}

}  // namespace engine
