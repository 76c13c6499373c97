/*
 * Provides debugging aids that mostly work on their own: short id texts, a query-string reader, a
 * frame-rate overlay, small test components, line drawing into a texture and a search through save
 * files. The overlay is built once in Start; after that each Update counts the frame and refreshes
 * the label. The save search is a coroutine that passes each file's text to Matches and yields now
 * and then so that frames keep running. The registrations at the end bind component types to the
 * names the engine knows them by.
 */
#include "foundation/debug_tools.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "foundation/engine_helpers.h"
#include "engine/render/texture.h"
#include "foundation/crypt_util.h"
#include "foundation/game_settings.h"
#include "foundation/json_helper.h"
#include "foundation/user_info_data.h"

namespace cardstead {

// Writes the number in base 36 using the first 36 entries of the table. The remainders come out
// lowest first, so each goes in at the front: 71 gives entry 1 followed by entry 35. Zero still
// gives one digit because the loop body runs before its test, and a negative value gives an empty
// text.
std::string AlphabetEncoder::encode(int64_t val) {
  if (val < 0) return {};
  std::string digits;
  do {
    digits.insert(digits.begin(), Base62Table[static_cast<size_t>(val % 36)]);
    val /= 36;
  } while (val != 0);
  return digits;
}

// Reverses encode by multiplying by 36 and adding each character's table position. A character
// that is not in the table counts as -1 and no error is reported; an empty text gives 0.
int64_t AlphabetEncoder::decode(std::string_view encoded) {
  uint64_t result = 0;  // unsigned so that an over-long text wraps instead of overflowing
  for (char c : encoded) {
    const size_t pos = Base62Table.find(c);
    const int64_t digit = pos == std::string_view::npos ? -1 : static_cast<int64_t>(pos);
    result = result * 36 + static_cast<uint64_t>(digit);
  }
  return static_cast<int64_t>(result);
}

std::string AlphabetEncoder::CreateGameID() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return CreateGameID(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

// The last three decimal digits of the number are a counter, so up to 1000 ids made in the same
// second differ. It starts at a random value while negative, then steps by one and wraps from 999
// to 0. Second 1700000000 with counter 7 encodes 1700000000007.
std::string AlphabetEncoder::CreateGameID(int64_t unixSeconds) {
  IncreaseGameId = IncreaseGameId < 0 ? engine::Random::Range(0, 1000) : (IncreaseGameId + 1) % 1000;
  return encode(unixSeconds * 1000 + IncreaseGameId);
}

std::string UriParam::Path() const {
  std::string_view s = uri_;
  if (auto scheme = s.find("://"); scheme != std::string_view::npos) {
    s.remove_prefix(scheme + 3);
    const size_t slash = s.find('/');
    s = slash == std::string_view::npos ? std::string_view("/") : s.substr(slash);
  }
  return std::string(s.substr(0, s.find_first_of("?#")));
}

void UriParam::BuildParams() {
  // The parsed list doubles as the done flag, so the text is split once and later calls reuse the
  // result.
  if (dic_params) return;
  dic_params.emplace();
  if (uri_.empty()) return;
  size_t start = 0;
  // The last piece ends at the text's size, which puts start one past it and ends the loop.
  while (start <= uri_.size()) {
    const size_t end = std::min(uri_.find_first_of("?&", start), uri_.size());
    const std::string piece = uri_.substr(start, end - start);
    const size_t eq = piece.find('=');
    if (eq != std::string::npos && piece.find('=', eq + 1) == std::string::npos) {
      std::string key = piece.substr(0, eq);
      bool known = false;
      for (const auto& [k, v] : *dic_params) known = known || k == key;
      if (!known) dic_params->emplace_back(std::move(key), piece.substr(eq + 1));
    }
    start = end + 1;
  }
}

std::vector<std::string> UriParam::GetQeuryKeys() {
  BuildParams();
  std::vector<std::string> out;
  for (const auto& [k, v] : *dic_params) out.push_back(k);
  return out;
}

// Follows the same order as GetQeuryKeys, so equal positions in the two lists belong together.
std::vector<std::string> UriParam::GetQeuryValues() {
  BuildParams();
  std::vector<std::string> out;
  for (const auto& [k, v] : *dic_params) out.push_back(v);
  return out;
}

std::optional<std::string> UriParam::GetQueryParam(std::string_view key) {
  BuildParams();
  if (key.empty()) return std::nullopt;
  for (const auto& [k, v] : *dic_params)
    if (k == key) return v;
  return std::nullopt;
}

void ColorPick::Update() {
  const float dr = Target.r - tmp.r, dg = Target.g - tmp.g, db = Target.b - tmp.b, da = Target.a - tmp.a;
  // Compares the squared distance, so a change below about 0.00001 is ignored. Alpha takes part in
  // the test although the text below holds only red, green and blue.
  if (dr * dr + dg * dg + db * db + da * da < 1e-10f) return;
  tmp = Target;
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.6ff, %.6ff, %.6ff", Target.r, Target.g, Target.b);
  Code = buf;
  ++codeWrites;
}

namespace {
// In front of every popup and effect.
constexpr int kOverlayDepth = 32000;
}  // namespace

void FPSDisplay::Start() {
  // Its own root and a panel in front of everything, wherever the component sits.
  engine::GameObject* overlay = engine::GameObject::Create("FPSDisplayOverlay", gameObject());
  overlay->AddComponent<engine::UIRoot>();
  overlay->AddComponent<engine::UIPanel>()->depth = kOverlayDepth;
  engine::GameObject* text = engine::GameObject::Create("fps", overlay);
  engine::UILabel* label = text->AddComponent<engine::UILabel>();
  label->SetUIFont(engine::UIFont::Named("ui_font_normal"));
  label->pivot = engine::UIPivot::TopLeft;
  label->alignment = engine::UILabel::Alignment::Left;
  label->verticalAlignment = engine::UILabel::VerticalAlignment::Top;
  label->overflow = engine::UILabel::Overflow::ClampContent;
  label->multiLine = false;
  label->color = textColor;
  overlay_ = overlay;
  label_ = label;
  // Zero never matches a real screen size, so the OnGUI call below lays the label out at once.
  // Both references have to be set by then, or OnGUI returns early.
  screen_w = screen_h = 0;
  OnGUI();
}

// Frames are counted even while the overlay is hidden, so the figure is current when it is shown
// again.
void FPSDisplay::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Comma)) TogglePreview();
  FrameUpdateRate(engine::Time::unscaledDeltaTime());
  OnGUI();
}

void FPSDisplay::OnGUI() {
  engine::GameObject* overlay = overlay_.get();
  engine::UILabel* label = label_.get();
  if (!overlay || !label) return;
  overlay->SetActive(preview);
  if (!preview) return;
  const int w = engine::Screen::width(), h = engine::Screen::height();
  // Layout is redone only when the screen size changes; the text is checked on every call.
  if (w != screen_w || h != screen_h) {
    screen_w = w;
    screen_h = h;
    // The rectangle and the type in screen pixels, as the design gives them, turned into UI units.
    const float adjust = engine::UIRoot::GetPixelSizeAdjustment(h);
    // Two percent of the screen height in whole pixels: a height of 1920 gives 38.
    const int fontPixels = h * 2 / 100;
    label->SetFontSize(std::max(1, static_cast<int>(std::lround(fontPixels * adjust))));
    label->SetDimensions(std::max(1, static_cast<int>(w * adjust)), std::max(1, static_cast<int>(fontPixels * adjust)));
    // Positions are measured from the screen's centre with y upward. On a 1080 by 1920 screen,
    // with margins of 10 and an adjustment of 1, the corner is at (-530, 950).
    const engine::Vector2 corner{(margin.x - w / 2.0f) * adjust, (h / 2.0f - margin.y) * adjust};
    label->transform().SetLocalPosition({corner.x, corner.y, 0});
  }
  const std::string text = Text();
  if (label->text() != text) label->SetText(text);
}

std::string FPSDisplay::GUIDrawBatchDrawCall() {
#if defined(__GLIBC__)
  const struct mallinfo2 info = mallinfo2();
  // Blocks the allocator maps directly are not part of the arena, so hblkhd is added to both
  // figures.
  return GUIDrawBatchDrawCall(info.uordblks + info.hblkhd, info.arena + info.hblkhd);
#else
  return GUIDrawBatchDrawCall(0, 0);
#endif
}

std::string FPSDisplay::GUIDrawBatchDrawCall(uint64_t allocatedBytes, uint64_t heapBytes) {
  constexpr uint64_t kMiB = 1048576;
  // "{0:N0}": thousands grouped with commas.
  auto grouped = [](uint64_t v) {
    std::string digits = std::to_string(v);
    // Works from the right so that earlier insertions do not move the later positions: "1234567"
    // becomes "1234,567" and then "1,234,567".
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return digits;
  };
  return grouped(allocatedBytes / kMiB) + "MB, " + grouped(heapBytes / kMiB) + "MB";
}

// Without a child named "value" both references stay unset, and SetValue then only stores the
// number.
void TestValueInput::Awake() {
  engine::Transform* value = transform().Find("value");
  if (!value) return;
  label = value->gameObject()->GetComponent<engine::UILabel>();
  input = value->gameObject()->GetComponent<engine::UIInput>();
  if (engine::UIInput* field = input.get())
    field->onSubmit.push_back([ref = engine::Ref<TestValueInput>(this)] {
      // The callback goes through a reference and does nothing once this component is gone.
      if (TestValueInput* me = ref.get()) me->OnSubmit();
    });
}

void TestValueInput::SetValue(float value) {
  _value = value;
  char buf[32];
  // Without a format, to_chars writes the shortest text that reads back as the same float. It does
  // not add a terminator, so the string is built from the end pointer.
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  const std::string text(buf, res.ptr);
  if (engine::UIInput* field = input.get()) field->SetValue(text);
  else if (engine::UILabel* shown = label.get()) shown->SetText(text);
}

void TestValueInput::OnSubmit() {
  if (engine::UIInput* field = input.get()) {
    const std::string& text = field->value();
    float parsed = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be a number: "1.5x" or an empty field leaves the old value in place. The
    // onSubmit callback below runs either way.
    if (res.ec == std::errc() && res.ptr == text.data() + text.size() && !text.empty()) _value = parsed;
  }
  if (onSubmit) onSubmit(*this);
}

void TestPellScript::Awake() {
  // The grey look asks for a shader of its own, which the engine does not draw with: the sprite
  // keeps its colours.
}

void TestPellScript::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Alpha1)) SceneHelper::LoadScene(0);
  else if (engine::Input::GetKeyDown(engine::Key::Alpha2)) SceneHelper::LoadScene(1);
}

// Turns the direction about the z axis by angle degrees, counter-clockwise when y points up: (1,
// 0) at 90 degrees becomes (0, 1). The z part is carried over unchanged.
void TestPellScript::AngleToDirection() {
  const float rad = angle * engine::Mathf::Deg2Rad;
  const float c = std::cos(rad), s = std::sin(rad);
  rotatedDirection = {direction.x * c - direction.y * s, direction.x * s + direction.y * c, direction.z};
}

std::string FPSDisplay::Text() const { return std::to_string(fps_count_) + " fps"; }

// Keeps one frame count per second in a ring and averages over all of its slots. With five slots
// holding 60, 60, 60, 60 and 30, the result is 270 / 5 = 54.
void FPSDisplay::FrameUpdateRate(float unscaledDelta) {
  deltaTime += unscaledDelta;
  ++frame_count[static_cast<size_t>(frame_index)];
  if (deltaTime < 1.0f) return;
  // Keeping the remainder stops the seconds from drifting. One second is taken per call, so after
  // a long stall the next frames close further slots.
  deltaTime -= 1.0f;
  int sum = 0;
  for (int c : frame_count) sum += c;
  fps_count_ = sum / FrameCountRate;
  frame_index = (frame_index + 1) % FrameCountRate;
  // Clears the oldest slot only after the sum has used it, making room for the second now
  // starting.
  frame_count[static_cast<size_t>(frame_index)] = 0;
}

// Moves a tenth of the way to the new frame time: from 0.020, a frame of 0.030 gives 0.021. A
// single slow frame therefore shifts the reading only a little.
void FPSDisplay::FrameUpdateRealTime(float unscaledDelta) { smoothDelta_ += (unscaledDelta - smoothDelta_) * 0.1f; }

std::string FPSDisplay::GUIDrawFrameRealTime() const {
  char buf[64];
  // Before any time has been recorded the rate is shown as 0 instead of dividing by zero.
  const float fps = smoothDelta_ > 0 ? 1.0f / smoothDelta_ : 0.0f;
  std::snprintf(buf, sizeof buf, "%.0ffps (%.1fms)", fps, smoothDelta_ * 1000.0f);
  return buf;
}

// Steps along the line about one pixel length at a time and writes single pixels. Colour channels
// are expected between 0 and 1, because they are scaled to bytes without clamping.
void DebugDraw::DrawLine(engine::Texture& tex, engine::Vector2 p1, engine::Vector2 p2, engine::Color col) {
  const uint8_t rgba[4] = {static_cast<uint8_t>(std::lround(col.r * 255)), static_cast<uint8_t>(std::lround(col.g * 255)),
                           static_cast<uint8_t>(std::lround(col.b * 255)), static_cast<uint8_t>(std::lround(col.a * 255))};
  auto plot = [&](int x, int y) {
    // Pixels outside the texture are skipped one by one, so a line may start or end beyond its
    // edges.
    if (x >= 0 && y >= 0 && x < tex.width() && y < tex.height()) tex.Update(x, y, 1, 1, rgba);
  };
  const int endX = static_cast<int>(p2.x), endY = static_cast<int>(p2.y);
  const float dx = p2.x - p1.x, dy = p2.y - p1.y;
  const float distance = std::sqrt(dx * dx + dy * dy);
  if (distance <= 0) {  // equal points: one step would never move
    plot(endX, endY);
    return;
  }
  const float step = 1.0f / distance;
  // Stepping by whole lengths of one pixel reaches p2's pixel; the bound stops float drift.
  const int maxSteps = static_cast<int>(distance) + 2;
  for (int i = 0; i <= maxSteps; ++i) {
    // The cap keeps rounding from carrying a step past p2. From (0, 0) to (3, 4) the distance is
    // 5, so t grows by 0.2 and reaches the end at the fifth step.
    const float t = std::min(1.0f, step * static_cast<float>(i));
    const int x = static_cast<int>(p1.x + dx * t), y = static_cast<int>(p1.y + dy * t);
    plot(x, y);
    if (x == endX && y == endY) return;
  }
}

// Decrypts the text with the current settings' key, reads it as a user record and compares the
// uid. A failed decryption, unreadable JSON or a missing uid counts as no match, so unrelated
// files in the folder are passed over.
bool SaveFileFinder::Matches(const std::string& fileText) const {
  auto plain = CryptUtil::AesDecryptBase64(fileText, GameSettings::Current().CryptDataKey);
  if (!plain || !plain.value()) return false;
  auto record = JsonHelper::DeserializeObject<UserInfoData>(*plain.value());
  return record && record->uid && *record->uid == find_uid;
}

// The folder is taken by value because the coroutine outlives the call that starts it. Progress is
// visible between frames through find_now, find_total and found.
engine::Routine SaveFileFinder::ExecFInUserInfo(std::filesystem::path folder) {
  is_find_run = true;
  found.clear();
  // Files are listed before any is read, so the total is known from the start. A listing error
  // ends the loop and the search goes on with what was gathered; a missing folder gives none.
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec))
    if (it->is_regular_file()) files.push_back(it->path());
  find_total = static_cast<int>(files.size());
  find_now = 0;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (Matches(text.str())) {
      found.push_back(file.filename().string());
      engine::Log::Info("Find " + std::to_string(found.size()) + " : " + found.back());
    }
    ++find_now;
    // Yields after the first file and then after every 1001 more, so the first progress shows
    // early and the search does not spend a frame on each file.
    if (find_now % 1001 == 1) co_await engine::NextFrame();
  }
  is_find_run = false;
}

// The quoted name is separate from the C++ type, so renaming a class does not change the name it
// is registered under.
CARDSTEAD_REGISTER(engine::Register<ColorPick>("ColorPick"));
CARDSTEAD_REGISTER(engine::Register<FPSDisplay>("FPSDisplay"));
CARDSTEAD_REGISTER(engine::Register<TestValueInput>("TestValueInput"));
CARDSTEAD_REGISTER(engine::Register<TestPellScript>("TestPellScript"));
CARDSTEAD_REGISTER(engine::Register<TestOrielScript>("TestOrielScript"));
CARDSTEAD_REGISTER(engine::Register<TestPopupCurve>("TestPopupCurve"));
CARDSTEAD_REGISTER(engine::Register<InputSystemWarning>("InputSystemWarning"));

}  // namespace cardstead
