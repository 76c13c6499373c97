#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {

class GameObject;

// What a script needs from the running game's screen.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // Where an object shows on screen, in pixels (origin top left); none when it is not shown.
  virtual std::optional<Vector2> ScreenPointOf(GameObject& object) = 0;
  virtual bool Screenshot(const std::string& file) = 0;
  // Adds what the screen knows of an object (widget size, label text) to its dump entry.
  virtual void Describe(GameObject& /*object*/, nlohmann::json& /*entry*/) {}
};

// A small driver language for tests and people, one command a line:
//   wait SECONDS | until PATH [SECONDS] | frames N | tap PATH | tap X,Y | drag FROM TO SECONDS
//   pinch X,Y X,Y SCALE SECONDS | key back | load TEMPLATE | shot FILE.png | dump FILE.json |
//   focus off|on | quit   (# starts a comment)
// and the commands the game registers. Paths are slash paths from a root object; a "**" segment
// stands for any number of objects between its neighbours. A drag's ends are X,Y points or paths
// (a path holds a '/'), read where the objects show when the drag starts. A pinch puts two fingers
// down at its points and moves them along their line about its midpoint until their distance is
// SCALE times the first.
class Script {
 public:
  // A command the game adds, so the engine needs no game code. It runs once, in the input phase;
  // a returned text fails the script with it.
  using GameCommand = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;
  // Whether the game would take the command now; until it does the command waits, as a player
  // waits for the screen, at most kReadyWait seconds of game time, and then runs anyway.
  using ReadyCheck = std::function<bool()>;
  static constexpr double kReadyWait = 10.0;
  // Register before a script is parsed; a later registration of the same verb replaces it.
  static void RegisterCommand(const std::string& verb, GameCommand run, ReadyCheck ready = {});
  static void UnregisterCommand(const std::string& verb);

  // The active object at a path; "**" matches zero or more objects at any depth.
  static GameObject* FindPath(const std::string& path);

  struct Command {
    enum Kind { Wait, Until, Frames, TapPath, TapPoint, Drag, Pinch, KeyPress, Load, Shot, Dump, Focus, Game, Quit } kind;
    int line = 0;
    std::string text;  // path or file; the verb of a game command
    std::string fromPath, toPath;  // a drag's ends given as objects
    std::vector<std::string> args;  // a game command's words
    bool focused = true;
    float seconds = 0;
    float scale = 1;  // a pinch's spread
    int frames = 0;
    Vector2 from, to;
    Key key = Key::Back;
  };

  // Null, with the reason in `error`, when a line cannot be read.
  static std::unique_ptr<Script> Parse(const std::string& source, std::string* error);
  static std::unique_ptr<Script> Load(const std::string& file, std::string* error);

  // Runs at the input phase of every frame: feeds input and moves through the commands.
  void Tick(ScriptHost& host);
  bool finished() const { return finished_; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  const std::vector<Command>& commands() const { return commands_; }

  // The fingers a pinch moves; 0 is the mouse and taps, real fingers count from 1.
  static constexpr int kPinchFingers[2] = {1, 2};

  // The object tree as JSON: names, active flags, world positions, renderers' sorting orders (and
  // sorting groups'), and what the host adds.
  static nlohmann::json DumpTree(ScriptHost* host);

 private:
  void Fail(const Command& c, const std::string& why);
  void Next();
  struct Registered {
    GameCommand run;
    ReadyCheck ready;
  };
  static std::map<std::string, Registered>& GameCommands();

  std::vector<Command> commands_;
  size_t at_ = 0;
  int step_ = 0;        // progress within the current command
  Vector2 dragFrom_, dragTo_;  // the running drag's ends on screen
  double started_ = 0;  // game time the current command began
  bool finished_ = false;
  std::string error_;
};

}  // namespace engine
