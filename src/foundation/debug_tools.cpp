#include "foundation/debug_tools.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "foundation/crypt_util.h"
#include "foundation/game_settings.h"
#include "foundation/json_helper.h"
#include "foundation/user_info_data.h"

namespace cardstead {

std::string AlphabetEncoder::encode(int64_t val) {
  if (val < 0) return {};
  std::string digits;
  do {
    digits.insert(digits.begin(), Base62Table[static_cast<size_t>(val % 36)]);
    val /= 36;
  } while (val != 0);
  return digits;
}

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
  if (dic_params) return;
  dic_params.emplace();
  if (uri_.empty()) return;
  size_t start = 0;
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
  if (dr * dr + dg * dg + db * db + da * da < 1e-10f) return;
  tmp = Target;
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.6ff, %.6ff, %.6ff", Target.r, Target.g, Target.b);
  Code = buf;
  ++codeWrites;
}

void CSPrefab::Start() {
  if (engine::FindObjectsOfType<CSPrefab>().size() > 1) {
    engine::Destroy(gameObject());
    return;
  }
  engine::DontDestroyOnLoad(gameObject());
}

std::string FPSDisplay::Text() const { return std::to_string(fps_count_) + " fps"; }

void FPSDisplay::Update() {
  FrameUpdateRate(engine::Time::unscaledDeltaTime());
}

void FPSDisplay::FrameUpdateRate(float unscaledDelta) {
  deltaTime += unscaledDelta;
  ++frame_count[static_cast<size_t>(frame_index)];
  if (deltaTime < 1.0f) return;
  deltaTime -= 1.0f;
  int sum = 0;
  for (int c : frame_count) sum += c;
  fps_count_ = sum / FrameCountRate;
  frame_index = (frame_index + 1) % FrameCountRate;
  frame_count[static_cast<size_t>(frame_index)] = 0;
}

void FPSDisplay::FrameUpdateRealTime(float unscaledDelta) { smoothDelta_ += (unscaledDelta - smoothDelta_) * 0.1f; }

std::string FPSDisplay::GUIDrawFrameRealTime() const {
  char buf[64];
  const float fps = smoothDelta_ > 0 ? 1.0f / smoothDelta_ : 0.0f;
  std::snprintf(buf, sizeof buf, "%.0ffps (%.1fms)", fps, smoothDelta_ * 1000.0f);
  return buf;
}

void DebugDraw::DrawLine(engine::Texture& tex, engine::Vector2 p1, engine::Vector2 p2, engine::Color col) {
  const uint8_t rgba[4] = {static_cast<uint8_t>(std::lround(col.r * 255)), static_cast<uint8_t>(std::lround(col.g * 255)),
                           static_cast<uint8_t>(std::lround(col.b * 255)), static_cast<uint8_t>(std::lround(col.a * 255))};
  auto plot = [&](int x, int y) {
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
    const float t = std::min(1.0f, step * static_cast<float>(i));
    const int x = static_cast<int>(p1.x + dx * t), y = static_cast<int>(p1.y + dy * t);
    plot(x, y);
    if (x == endX && y == endY) return;
  }
}

bool SaveFileFinder::Matches(const std::string& fileText) const {
  auto plain = CryptUtil::AesDecryptBase64(fileText, GameSettings::Current().CryptDataKey);
  if (!plain || !plain.value()) return false;
  auto record = JsonHelper::DeserializeObject<UserInfoData>(*plain.value());
  return record && record->uid && *record->uid == find_uid;
}

engine::Routine SaveFileFinder::ExecFInUserInfo(std::filesystem::path folder) {
  is_find_run = true;
  found.clear();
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
    if (find_now % 1001 == 1) co_await engine::NextFrame();
  }
  is_find_run = false;
}

CARDSTEAD_REGISTER(engine::Register<ColorPick>("ColorPick"));
CARDSTEAD_REGISTER(engine::Register<FPSDisplay>("FPSDisplay"));
CARDSTEAD_REGISTER(engine::Register<CSPrefab>("CSPrefab"));
CARDSTEAD_REGISTER(engine::Register<TestOrielScript>("TestOrielScript"));
CARDSTEAD_REGISTER(engine::Register<TestPopupCurve>("TestPopupCurve"));
CARDSTEAD_REGISTER(engine::Register<InputSystemWarning>("InputSystemWarning"));

}  // namespace cardstead
