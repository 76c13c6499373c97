#include "engine/driver/script.h"

#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/template.h"

namespace engine {
using nlohmann::json;

namespace {
bool ParsePoint(const std::string& s, Vector2& out) {
  const size_t comma = s.find(',');
  if (comma == std::string::npos) return false;
  try {
    size_t used = 0;
    out.x = std::stof(s.substr(0, comma), &used);
    if (used != comma) return false;
    const std::string rest = s.substr(comma + 1);
    out.y = std::stof(rest, &used);
    return used == rest.size();
  } catch (...) {
    return false;
  }
}

bool ParseNumber(const std::string& s, float& out) {
  try {
    size_t used = 0;
    out = std::stof(s, &used);
    return used == s.size() && out >= 0;
  } catch (...) {
    return false;
  }
}

// A tap or drag holds the touch this many frames before moving on.
constexpr int kTapFrames = 2;
constexpr int kFinger = 0;
}  // namespace

std::unique_ptr<Script> Script::Parse(const std::string& source, std::string* error) {
  auto script = std::make_unique<Script>();
  std::istringstream lines(source);
  std::string raw;
  for (int number = 1; std::getline(lines, raw); ++number) {
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::string verb;
    if (!(words >> verb)) continue;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    Command c{};
    c.line = number;
    auto bad = [&](const std::string& why) {
      if (error) *error = "line " + std::to_string(number) + ": " + why;
      return nullptr;
    };
    if (verb == "wait" && args.size() == 1 && ParseNumber(args[0], c.seconds)) {
      c.kind = Command::Wait;
    } else if (verb == "frames" && args.size() == 1 && ParseNumber(args[0], c.seconds)) {
      c.kind = Command::Frames;
      c.frames = static_cast<int>(c.seconds);
    } else if (verb == "tap" && args.size() == 1) {
      if (ParsePoint(args[0], c.from)) {
        c.kind = Command::TapPoint;
      } else {
        c.kind = Command::TapPath;
        c.text = args[0];
      }
    } else if (verb == "tap" && args.size() > 1) {
      // Object names may hold spaces ("UI Root/btn ok").
      c.kind = Command::TapPath;
      for (size_t i = 0; i < args.size(); ++i) c.text += (i ? " " : "") + args[i];
    } else if (verb == "drag" && args.size() == 3 && ParsePoint(args[0], c.from) && ParsePoint(args[1], c.to) &&
               ParseNumber(args[2], c.seconds)) {
      c.kind = Command::Drag;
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
    } else if (verb == "quit" && args.empty()) {
      c.kind = Command::Quit;
    } else {
      return bad("cannot read '" + raw + "'");
    }
    script->commands_.push_back(std::move(c));
  }
  return script;
}

std::unique_ptr<Script> Script::Load(const std::string& file, std::string* error) {
  std::ifstream in(file);
  if (!in) {
    if (error) *error = "cannot open " + file;
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  auto script = Parse(text.str(), &why);
  if (!script && error) *error = file + ", " + why;
  return script;
}

void Script::Fail(const Command& c, const std::string& why) {
  error_ = "script line " + std::to_string(c.line) + ": " + why;
  Log::Error(error_);
  finished_ = true;
}

void Script::Next() {
  ++at_;
  step_ = 0;
  started_ = Time::timeAsDouble();
}

void Script::Tick(ScriptHost& host) {
  // Several instant commands may run in one frame; anything that waits returns.
  while (!finished_) {
    if (at_ >= commands_.size()) {
      finished_ = true;
      return;
    }
    const Command& c = commands_[at_];
    if (step_ == 0) started_ = Time::timeAsDouble();
    switch (c.kind) {
      case Command::Wait:
        if (Time::timeAsDouble() - started_ + 1e-6 < c.seconds) {
          ++step_;
          return;
        }
        Next();
        break;
      case Command::Frames:
        if (step_++ < c.frames) return;
        Next();
        break;
      case Command::TapPath:
      case Command::TapPoint: {
        Vector2 point = c.from;
        if (c.kind == Command::TapPath) {
          GameObject* target = GameObject::Find(c.text);
          std::optional<Vector2> shown = target ? host.ScreenPointOf(*target) : std::nullopt;
          if (!target) return Fail(c, "no active object at '" + c.text + "'");
          if (!shown) return Fail(c, "'" + c.text + "' is not on screen");
          point = *shown;
        }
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
          Input::PressTouch(kFinger, c.from);
          ++step_;
          return;
        }
        const float k = c.seconds > 0 ? static_cast<float>(std::min(1.0, t / c.seconds)) : 1.0f;
        const Vector2 at = LerpUnclamped(c.from, c.to, k);
        if (k < 1.0f) {
          Input::MoveTouch(kFinger, at);
          ++step_;
          return;
        }
        Input::ReleaseTouch(kFinger, c.to);
        Next();
        return;
      }
      case Command::KeyPress:
        Input::PressKey(c.key);
        Next();
        return;
      case Command::Load:
        if (!Instantiate(c.text)) return Fail(c, "no template " + c.text);
        Next();
        break;
      case Command::Shot:
        if (!host.Screenshot(c.text)) return Fail(c, "cannot write " + c.text);
        Next();
        break;
      case Command::Dump: {
        std::ofstream out(c.text);
        out << DumpTree(&host).dump(2) << "\n";
        if (!out) return Fail(c, "cannot write " + c.text);
        Next();
        break;
      }
      case Command::Quit:
        finished_ = true;
        return;
    }
  }
}

namespace {
json DumpObject(GameObject& go, ScriptHost* host) {
  const Vector3 p = go.transform().position();
  json entry = json::object();
  entry["name"] = go.name();
  entry["active"] = go.activeSelf();
  entry["activeInHierarchy"] = go.activeInHierarchy();
  entry["position"] = {p.x, p.y, p.z};
  if (host) host->Describe(go, entry);
  json children = json::array();
  for (int i = 0; i < go.transform().childCount(); ++i)
    children.push_back(DumpObject(*go.transform().GetChild(i)->gameObject(), host));
  if (!children.empty()) entry["children"] = std::move(children);
  return entry;
}
}  // namespace

json Script::DumpTree(ScriptHost* host) {
  json roots = json::array();
  for (GameObject* root : World::current()->AllRoots()) roots.push_back(DumpObject(*root, host));
  return json{{"frame", Time::frameCount()}, {"objects", std::move(roots)}};
}

}  // namespace engine
