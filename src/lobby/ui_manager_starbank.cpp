// The star bank's button with its hot-time timer, the no-ads button, and the flight of the stars
// saved since the last visit into the bank.
#include <cmath>
#include <random>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/easing.h"
#include "engine/core/resources.h"
#include "engine/render/atlas.h"
#include "engine/core/time.h"
#include "engine/ui/ui_sprite.h"
#include "lobby/ui_manager.h"
#include "lobby/lobby_basics.h"

namespace cardstead {

using lobby_parts::App;
using lobby_parts::Show;

namespace {

// A point on the Catmull-Rom path through three points (the ends doubled), at `t` in 0..1.
engine::Vector3 CatmullRom3(const engine::Vector3 (&p)[3], float t) {
  // Three points make two segments, so t is stretched to 0..2: the whole part picks the segment
  // and the rest is the position u in it. For t = 0.75 that is 1.5, segment 1 at u = 0.5.
  const float scaled = std::clamp(t, 0.f, 1.f) * 2.f;
  // Capped at 1 because t = 1 gives 2, which is no segment; segment 1 with u = 1 then lands
  // exactly on the last point.
  const int seg = std::min(1, static_cast<int>(scaled));
  const float u = scaled - static_cast<float>(seg);
  const engine::Vector3 p0 = p[seg == 0 ? 0 : seg - 1], p1 = p[seg], p2 = p[seg + 1], p3 = p[seg + 1 == 2 ? 2 : seg + 2];
  auto axis = [u](float a, float b, float c, float d) {
    return 0.5f * ((2 * b) + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u * u + (-a + 3 * b - 3 * c + d) * u * u * u);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), 0};
}

// Rotates v about the origin in the plane, counter-clockwise for positive degrees with y up, and
// drops z.
engine::Vector3 Turned(engine::Vector3 v, float degrees) {
  const float r = degrees * 3.14159265f / 180.f;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r), 0};
}

}  // namespace

// Fewer than 7 stars fly as 6 icons; from 7 on there are 7 icons plus one for every 3 stars above
// 6. So 7 stars give 7 icons, 9 give 8 and 12 give 9.
int UIManager::StarBankIconCount(int stars) { return stars < 7 ? 6 : (stars - 6) / 3 + 7; }

// The time until the last icon lands: 0.4 s out plus 0.5 s back, and 0.05 s more for each icon
// after the first. Six icons take 1.15 s. Keep it in step with outTime and the return time in
// PlayStarBankAddStar.
float UIManager::StarBankFlightSeconds(int icons) { return 0.9f + 0.05f * static_cast<float>(icons - 1); }

bool UIManager::IsStarBankValidate() const {
  // Besides a running bank the sign must be visible, since the star icons are created as its
  // children.
  return App().UserStarBank().IsStarBankValidate(AppManager::Now()) && _starBankSignTr &&
         _starBankSignTr->activeInHierarchy();
}

// Shows or closes the star bank from its record. The idle flag and the time check are reset first
// in either case, so switching twice leaves one check running.
void UIManager::SwitchStarBank(bool isAni) {
  _isStarBankIdle = false;
  StarBankTimeChecker.Stop();
  StarBankTimeChecker = {};
  engine::GameObject* panel = _starBankAni ? _starBankAni->gameObject() : nullptr;
  if (App().UserStarBank().IsStarBankValidate(AppManager::Now())) {
    Show(_starBankObj, true);
    if (panel) panel->SetActive(true);
    if (_starBankAni) _starBankAni->Play(_luckyAniName[0]);
    // Under a hidden sign the idle routine is not started and _isStarBankIdle stays false.
    if (_starBankSignTr && _starBankSignTr->activeInHierarchy()) StartRoutine(PlayStarBankIdle());
    if (gameObject()->activeInHierarchy()) StarBankTimeChecker = StartRoutine(StarBankTimeCheck());
    return;
  }
  if (isAni) {
    // The panel is made active before the close clip so that the clip can be seen.
    if (panel) panel->SetActive(true);
    if (_starBankAni) _starBankAni->Play(_luckyAniName[2]);
  } else if (panel) {
    panel->SetActive(false);
  }
}

engine::Routine UIManager::PlayStarBankIdle() {
  while (_starBankAni && _starBankAni->isPlaying()) co_await engine::NextFrame();
  if (_starBankAni) _starBankAni->Play(_luckyAniName[1]);
  // PlayStarBankAddStar waits for this flag before it launches its stars.
  _isStarBankIdle = true;
}

// Looks at the bank once a second, shows or hides the hot-time marks and closes the button when
// the bank runs out.
engine::Routine UIManager::StarBankTimeCheck() {
  UserStarBank& bank = App().UserStarBank();
  if (!bank.IsStarBankValidate(AppManager::Now())) co_return;
  while (true) {
    const int64_t now = AppManager::Now();
    const bool hot = bank.IsHotTimeNow(now);
    Show(_starBankHotTime, hot);
    Show(_starBankHotTimeFx, hot);
    if (!bank.IsStarBankValidate(now)) {
      // The switch stops this routine: leave it the last thing done here.
      StarBankTimeChecker = {};
      SwitchStarBank(true);
      co_return;
    }
    co_await engine::Seconds(1.f);
  }
}

void UIManager::SwitchNoAds(bool isAni) {
  AppManager& app = App();
  engine::GameObject* panel = _noAdsAni ? _noAdsAni->gameObject() : nullptr;
  _isNoadsIdle = false;
  // The button goes away once the player owns a no-banner item, and also while the star bank is
  // valid, so both buttons are not offered together.
  if (app.HasNoBannerItem() || app.UserStarBank().IsStarBankValidate(AppManager::Now())) {
    if (isAni) {
      if (panel) panel->SetActive(true);
      if (_noAdsAni) _noAdsAni->Play(_luckyAniName[2]);
    } else if (panel) {
      panel->SetActive(false);
    }
    return;
  }
  Show(_noAdsObj, true);
  if (panel) panel->SetActive(true);
  if (_noAdsAni) _noAdsAni->Play(_luckyAniName[0]);
  if (gameObject()->activeInHierarchy()) StartRoutine(PlayNoadsIdle());
}

engine::Routine UIManager::PlayNoadsIdle() {
  while (_noAdsAni && _noAdsAni->isPlaying()) co_await engine::NextFrame();
  if (_noAdsAni) _noAdsAni->Play(_luckyAniName[1]);
  _isNoadsIdle = true;
}

// Flies the stars saved since the last visit: waits for the bank's idle state, blocks touches,
// launches the icons and moves them by hand every frame until the last has landed, then gives
// touches back and may open the bank.
engine::Routine UIManager::PlayStarBankAddStar() {
  if (!IsStarBankValidate()) co_return;
  while (!_isStarBankIdle) co_await engine::NextFrame();
  UserStarBank& bank = App().UserStarBank();
  if (bank.lastStarAdd <= 0) co_return;  // a negative count adds nothing either
  const bool wasTouch = isCanTouch;
  isCanTouch = false;
  isPlayingAddStar = true;
  // The count is taken before lastStarAdd is cleared; clearing it right away keeps the same stars
  // from flying twice.
  const int icons = StarBankIconCount(bank.lastStarAdd);
  bank.lastStarAdd = 0;

  // Every icon flies under the sign, in its local space: out from C to its burst point P and back.
  struct Icon {
    engine::Ref<engine::GameObject> go;
    engine::Vector3 out[3], back[3];
    float start = 0, outTime = 0;
  };
  static std::mt19937 rng{std::random_device{}()};
  const engine::Vector3 c{0, -50, 0};
  std::vector<Icon> flight;
  for (int i = 0; i < icons; ++i) {
    int dx = std::uniform_int_distribution<int>(-3, 1)(rng), dy = std::uniform_int_distribution<int>(-3, 3)(rng);
    // A direction of (0, 0) would divide by a zero length below.
    if (dx == 0 && dy == 0) dx = -3;
    const float len = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    const float r = static_cast<float>(std::uniform_int_distribution<int>(85, 94)(rng));
    // The burst point lies r units from C in the chosen direction. With dx = -3, dy = 0 and r = 90
    // it is (-90, -50).
    const engine::Vector3 p{dx / len * r, dy / len * r - 50, 0};
    engine::Vector3 u{c.x - p.x, c.y - p.y, 0};
    const float ul = std::sqrt(u.x * u.x + u.y * u.y);
    u = {u.x / ul, u.y / ul, 0};
    // Turning the way home by 15 degrees to either side sets the middle path points slightly
    // apart, one for the way out and one for the way back.
    const engine::Vector3 a = Turned(u, 15), b = Turned(u, -15);
    Icon icon;
    icon.go = engine::GameObject::Create("StarBankStar", _starBankSignTr.get());
    icon.go->SetLayer(_starBankSignTr->layer());
    auto* sprite = icon.go->AddComponent<engine::UISprite>();
    if (auto* res = engine::Resources::current()) sprite->SetAtlas(res->Load<engine::Atlas>("UI/Icons"));
    sprite->SetSprite("icon_star");
    sprite->SetDimensions(40, 40);
    sprite->depth = 60;
    icon.go->transform().SetLocalPosition(c);
    icon.out[0] = c, icon.out[1] = {p.x + 0.05f * a.x, p.y + 0.05f * a.y, 0}, icon.out[2] = p;
    icon.back[0] = p, icon.back[1] = {p.x + 0.05f * b.x, p.y + 0.05f * b.y, 0}, icon.back[2] = c;
    // Each icon takes 0.05 s longer to go out than the one before, which also fixes the order of
    // landing.
    icon.outTime = 0.4f + 0.05f * static_cast<float>(i);
    flight.push_back(std::move(icon));
  }
  float elapsed = 0;
  size_t landed = 0;
  while (landed < flight.size()) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    // Icons before landed are already destroyed, so the pass starts after them.
    for (size_t i = landed; i < flight.size(); ++i) {
      Icon& icon = flight[i];
      if (!icon.go) continue;
      engine::Transform& t = icon.go->transform();
      if (elapsed < icon.outTime) {
        t.SetLocalPosition(CatmullRom3(icon.out, engine::Evaluate(engine::Ease::OutCirc, elapsed / icon.outTime)));
        continue;
      }
      // Progress of the half-second way back. It can pass 1 on a long frame, so CatmullRom3 clamps
      // the path position and the scale is capped at 0.7.
      const float k = (elapsed - icon.outTime) / 0.5f;
      t.SetLocalPosition(CatmullRom3(icon.back, engine::Evaluate(engine::Ease::InCubic, k)));
      const float s = 1.f - 0.3f * std::min(k, 1.f);
      t.SetLocalScale({s, s, 1});
    }
    // Icons land in launch order: each one gone plays the coin drop.
    while (landed < flight.size() && elapsed >= flight[landed].outTime + 0.5f) {
      if (flight[landed].go) engine::Destroy(flight[landed].go.get());
      if (SoundManager* sound = SoundManager::Instance())
        sound->PlayOneShot(EFFECT::COIN_INSERT, AUDIO_MIXER_CHILD::Effect, 0.5f);
      ++landed;
    }
  }
  isPlayingAddStar = false;
  // Restores the earlier state instead of forcing true, in case touches were blocked before the
  // flight.
  isCanTouch = wasTouch;
  // Opens without setting ClickStarBank, which marks a player's own tap, and only after touches
  // are back.
  if (bank.IsCanBuyOpen()) OnClickStarBank();
}

}  // namespace cardstead
