#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace engine {
class Texture;
class UIInput;
class UILabel;
}

// Developer tools kept in the code base; the game's own flow reaches none of them.
namespace cardstead {

// Base 36 identifiers.
class AlphabetEncoder {
 public:
  static constexpr std::string_view Base62Table = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // The empty text for a negative value, which has no digits.
  static std::string encode(int64_t val);
  // A character outside the alphabet counts as -1.
  static int64_t decode(std::string_view encoded);
  // Unix seconds x 1000 plus a counter that starts at a random 0..999 and wraps after 999.
  static std::string CreateGameID();
  static std::string CreateGameID(int64_t unixSeconds);

 private:
  static inline int32_t IncreaseGameId = -1;
};

// A URI given as text and its query map (split at "?", "&" and "=", no percent-decoding).
class UriParam {
 public:
  explicit UriParam(std::string uri) : uri_(std::move(uri)) {}
  const std::string& UriString() const { return uri_; }
  const std::string& ToString() const { return uri_; }
  std::string Path() const;

  std::vector<std::string> GetQeuryKeys();
  std::vector<std::string> GetQeuryValues();
  std::optional<std::string> GetQueryParam(std::string_view key);

 private:
  void BuildParams();
  std::string uri_;
  std::optional<std::vector<std::pair<std::string, std::string>>> dic_params;  // first value of a key kept
};

// Writes the code of a colour picked in the editor.
class ColorPick : public engine::Component {
 public:
  engine::Color Target = engine::Color::white();
  std::string Code;
  int codeWrites = 0;

 protected:
  void Update() override;

 private:
  engine::Color tmp = engine::Color::white();
};

class DebugDraw {
 public:
  // Sets the pixels on the line from p1 to p2; equal points set the one pixel.
  static void DrawLine(engine::Texture& tex, engine::Vector2 p1, engine::Vector2 p2, engine::Color col);
};

// Finds the saved player records of one player among record files in a folder.
class SaveFileFinder {
 public:
  std::string find_uid;
  int find_total = 0;
  int find_now = 0;
  bool is_find_run = false;
  std::vector<std::string> found;

  // Pauses one frame after the first file and after every 1,001 further files.
  engine::Routine ExecFInUserInfo(std::filesystem::path folder);
  // Whether one file's text is a record of `find_uid`.
  bool Matches(const std::string& fileText) const;
};


// On-screen frame rate: the average frame count of the last three whole seconds, drawn in the
// top left corner over every screen; the comma key hides and shows it.
class FPSDisplay : public engine::Component {
 public:
  static constexpr int FrameCountRate = 3;
  bool preview = true;
  engine::Vector2 margin{20, 10};
  engine::Color textColor{0, 0, 0.5f, 1};

  int fps_count() const { return fps_count_; }
  // The text drawn on the overlay.
  std::string Text() const;
  void TogglePreview() { preview = !preview; }
  // The label the overlay draws with (under a root of its own); null before the first frame.
  engine::UILabel* label() const { return label_.get(); }
  // The unshown displays.
  std::string GUIDrawFrameRealTime() const;
  void FrameUpdateRealTime(float unscaledDelta);
  // "{0:N0}MB, {1:N0}MB": the memory the program has allocated and its heap's size, whole MiB.
  static std::string GUIDrawBatchDrawCall();
  static std::string GUIDrawBatchDrawCall(uint64_t allocatedBytes, uint64_t heapBytes);

 protected:
  void Start() override;
  void Update() override;

 private:
  void FrameUpdateRate(float unscaledDelta);
  // The GUI pass: lays the text out again when the screen changed, then shows it.
  void OnGUI();
  float deltaTime = 0;
  float smoothDelta_ = 0;
  int fps_count_ = 0;
  int frame_index = 0;
  std::array<int, FrameCountRate> frame_count{};
  int screen_w = 0, screen_h = 0;
  engine::Ref<engine::GameObject> overlay_;
  engine::Ref<engine::UILabel> label_;
};

// One editable number of a tuning panel: a text input on the child "value" that shows the value
// and takes a new one when submitted.
class TestValueInput : public engine::Component {
 public:
  engine::Ref<engine::UIInput> input;
  engine::Ref<engine::UILabel> label;
  std::function<void(TestValueInput&)> onSubmit;

  float Value() const { return _value; }
  void SetValue(float value);
  // The input's text becomes the value when it reads as a number; then onSubmit runs.
  void OnSubmit();

 protected:
  void Awake() override;

 private:
  float _value = 0;
};

// Scratch tests of a development scene: keys 1 and 2 load the intro and the main scene, a grey
// look for its sprite, a turned direction, the saved-record finder and a line drawer.
class TestPellScript : public engine::Component {
 public:
  engine::Vector3 direction{1, 0, 0};
  float angle = 0;  // degrees
  engine::Vector3 rotatedDirection{1, 0, 0};
  SaveFileFinder finder;

  // The direction turned by `angle` degrees about the axis into the screen.
  void AngleToDirection();
  void OnClickButton07() {}
  void OnClickButton08() {}
  static void DrawLine(engine::Texture& tex, engine::Vector2 p1, engine::Vector2 p2, engine::Color col) {
    DebugDraw::DrawLine(tex, p1, p2, col);
  }

 protected:
  void Awake() override;
  void Update() override;
};

// Marker components of development scenes; they do nothing.
class TestOrielScript : public engine::Component {};
class TestPopupCurve : public engine::Component {};
class InputSystemWarning : public engine::Component {};
}  // namespace cardstead
