/*
 * Connects the engine's loop to SDL: its input hook turns SDL events into Input touches and keys,
 * and its render hook builds a frame and shows it. A frame is gathered as one DrawList, sprites
 * camera by camera and then whatever the layer producers add, and sorted by key. It goes to the
 * device only when it differs from the copy kept of the last one shown, and window events can void
 * that copy. Layer producers and the backdrop blur live in function statics, so they are shared by
 * all systems and outlast each of them.
 */
#include "engine/render/render_system.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
// Returned by reference so that the constructor and destructor can assign it. With previous_ it
// forms a stack: a newer system takes over and the older one comes back when it goes.
RenderSystem*& CurrentRenderSystem() {
  static RenderSystem* current = nullptr;
  return current;
}

// Ids count up from 1 and are not handed out twice, so a stale id cannot remove a later producer.
struct Producers {
  int nextId = 1;
  std::vector<std::pair<int, RenderSystem::LayerProducer>> list;
};
Producers& P() {
  static Producers producers;
  return producers;
}

// The blur's settings and an optional callback that gives the split's sort key afresh for each
// frame.
struct Blur {
  BackdropBlur blur;
  RenderSystem::SplitKey sharpFrom;
};
Blur& B() {
  static Blur blur;
  return blur;
}

// Keys outside this table give nullopt, and PumpEvents drops them. Escape and the Android back
// button both arrive as Key::Back.
std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    case SDLK_F3: return Key::F3;
    case SDLK_F4: return Key::F4;
    case SDLK_d: return Key::D;
    case SDLK_r: return Key::R;
    case SDLK_s: return Key::S;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_COMMA: return Key::Comma;
    case SDLK_o: return Key::O;
    case SDLK_x: return Key::X;
    case SDLK_c: return Key::C;
    case SDLK_1: return Key::Alpha1;
    case SDLK_2: return Key::Alpha2;
    default: return std::nullopt;
  }
}

// World sprites of one camera sit in their own run of sort keys, above earlier cameras.
}  // namespace

// The handlers already on the engine are moved aside and run first from within the new ones. The
// lambdas hold `this`, so the system must stay at its address while they are installed. Nested
// systems have to be destroyed newest first, since each destructor puts back the handlers it
// found.
RenderSystem::RenderSystem(Engine& engine, RenderDevice* device)
    : engine_(engine), device_(device), previous_(CurrentRenderSystem()) {
  CurrentRenderSystem() = this;
  Input::Reset();
  UpdateScreenSize();
  previousInput_ = std::move(engine_.onInput);
  previousRender_ = std::move(engine_.onRender);
  engine_.onInput = [this] {
    if (previousInput_) previousInput_();
    PumpEvents();
  };
  engine_.onRender = [this] {
    if (previousRender_) previousRender_();
    RenderFrame();
  };
}

RenderSystem::~RenderSystem() {
  engine_.onInput = std::move(previousInput_);
  engine_.onRender = std::move(previousRender_);
  // Only the system on top hands over.
  if (CurrentRenderSystem() == this) CurrentRenderSystem() = previous_;
}

RenderSystem* RenderSystem::current() { return CurrentRenderSystem(); }

int RenderSystem::AddLayerProducer(LayerProducer producer) {
  const int id = P().nextId++;
  P().list.emplace_back(id, std::move(producer));
  return id;
}

// An unknown id removes nothing. Called while a frame is being built, it takes effect from the
// next frame, as BuildFrame walks a copy.
void RenderSystem::RemoveLayerProducer(int id) {
  std::erase_if(P().list, [id](const auto& entry) { return entry.first == id; });
}

// An inactive blur also drops the callback, which frees what it captured.
void RenderSystem::SetBackdropBlur(const BackdropBlur& blur, SplitKey sharpFrom) {
  B().blur = blur;
  B().sharpFrom = blur.active() ? std::move(sharpFrom) : SplitKey{};
}

const BackdropBlur& RenderSystem::backdropBlur() { return B().blur; }

// A size with a zero or negative side is ignored and the old one kept. With a device the stored
// size has no effect, because frameWidth and frameHeight ask the device.
void RenderSystem::SetFrameSize(int pixelWidth, int pixelHeight) {
  if (pixelWidth > 0 && pixelHeight > 0) width_ = pixelWidth, height_ = pixelHeight;
  UpdateScreenSize();
}

int RenderSystem::frameWidth() const { return device_ ? device_->pixelWidth() : width_; }
int RenderSystem::frameHeight() const { return device_ ? device_->pixelHeight() : height_; }

void RenderSystem::UpdateScreenSize() { Screen::SetSize(frameWidth(), frameHeight()); }

void RenderSystem::PumpEvents() {
  if (device_ && SDL_WasInit(SDL_INIT_EVENTS)) {
    // Mouse events come in window coordinates and finger events as fractions of the window, and
    // both become drawable pixels. At a scale of 2 a click at x 100 lands on 200; on a drawable
    // 1280 wide a finger at 0.5 lands on 640.
    const float sx = device_->pixelScaleX(), sy = device_->pixelScaleY();
    const float pw = static_cast<float>(device_->pixelWidth()), ph = static_cast<float>(device_->pixelHeight());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      Time::MarkBusy();
      switch (e.type) {
        case SDL_QUIT: engine_.RequestQuit(); break;
        case SDL_KEYDOWN:
          // A held backspace keeps deleting, as text fields do; other keys act once.
          if (auto key = KeyOf(e.key.keysym.sym); key && (!e.key.repeat || *key == Key::Backspace)) Input::PressKey(*key);
          break;
        case SDL_TEXTINPUT: Input::TypeText(e.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
          // Touch 0 is the mouse. SDL also sends mouse events made from fingers, and without the
          // SDL_TOUCH_MOUSEID test one finger would press both touch 0 and its own touch.
          if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            Input::PressTouch(0, {e.button.x * sx, e.button.y * sy});
          break;
        case SDL_MOUSEMOTION:
          // Movement without the left button held is hovering and moves no touch.
          if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
            Input::MoveTouch(0, {e.motion.x * sx, e.motion.y * sy});
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            Input::ReleaseTouch(0, {e.button.x * sx, e.button.y * sy});
          break;
        case SDL_FINGERDOWN: {
          // The smallest id from 1 that no finger holds: with fingers 1 and 2 down, lifting the
          // first lets the next finger take 1 again.
          int id = 1;
          while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
          fingers_[static_cast<long long>(e.tfinger.fingerId)] = id;
          Input::PressTouch(id, {e.tfinger.x * pw, e.tfinger.y * ph});
          break;
        }
        case SDL_FINGERMOTION:
          // A finger missing from the map, such as one still down after the focus was lost, is
          // ignored until it is pressed anew.
          if (auto it = fingers_.find(static_cast<long long>(e.tfinger.fingerId)); it != fingers_.end())
            Input::MoveTouch(it->second, {e.tfinger.x * pw, e.tfinger.y * ph});
          break;
        case SDL_FINGERUP:
          if (auto it = fingers_.find(static_cast<long long>(e.tfinger.fingerId)); it != fingers_.end()) {
            Input::ReleaseTouch(it->second, {e.tfinger.x * pw, e.tfinger.y * ph});
            fingers_.erase(it);
          }
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The map is emptied along with the touches, so later motion and release events of
            // those fingers cannot reach touches already cancelled.
            Input::CancelTouches();
            fingers_.clear();
            engine_.Focus(false);
          } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            engine_.Focus(true);
          }
          // The window's picture may be gone or stretched: draw the next frame whatever it holds.
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
              e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
            shown_.valid = false;
          break;
        case SDL_APP_WILLENTERBACKGROUND: engine_.Pause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: engine_.Pause(false); break;
        default: break;
      }
    }
  }
  // After the event loop, so a resize in this batch already counts for this frame.
  UpdateScreenSize();
  Input::BeginFrame();
}

namespace {
// One step of a renderer's way up to the draw order: a group it is in (outermost first) or, last,
// the renderer itself (group null). Lexicographic over these keeps each group's members together.
struct SortStep {
  int order;
  float z;
  int rank;  // the group's place among the enabled groups (from 1), 0 for the renderer
};
bool StepBefore(const SortStep& a, const SortStep& b) {
  if (a.order != b.order) return a.order < b.order;
  if (a.z != b.z) return a.z > b.z;  // equal orders draw the farther first
  // Two groups with equal order and z would otherwise compare equal, and their members would mix
  // by their own orders. A renderer's 0 puts it before a group it ties with.
  return a.rank < b.rank;
}
}  // namespace

// Returns the sprites the camera sees, first drawn first. Both branches sort stably, so full ties
// keep the order of SpriteRenderer::active().
std::vector<const SpriteRenderer*> RenderSystem::DrawOrder(const Camera& camera) {
  std::vector<const SpriteRenderer*> seen;
  for (const SpriteRenderer* sprite : SpriteRenderer::active())
    if (camera.Sees(sprite->gameObject()->layer())) seen.push_back(sprite);
  // Without groups each path would be a single step, so a flat sort gives the same order without a
  // vector per sprite.
  if (SortingGroup::active().empty()) {
    struct Item {
      const SpriteRenderer* sprite;
      float z;
    };
    std::vector<Item> items;
    items.reserve(seen.size());
    for (const SpriteRenderer* s : seen) items.push_back({s, s->transform().position().z});
    // Sorting order first; equal orders draw the farther (greater z) first.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.sprite->sortingOrder() != b.sprite->sortingOrder()) return a.sprite->sortingOrder() < b.sprite->sortingOrder();
      return a.z > b.z;
    });
    for (size_t i = 0; i < items.size(); ++i) seen[i] = items[i].sprite;
    return seen;
  }
  struct Item {
    const SpriteRenderer* sprite;
    std::vector<SortStep> path;
  };
  std::unordered_map<const SortingGroup*, int> rank;
  for (const SortingGroup* g : SortingGroup::active()) rank.emplace(g, static_cast<int>(rank.size()) + 1);
  std::vector<Item> items;
  items.reserve(seen.size());
  for (const SpriteRenderer* s : seen) {
    Item item{s, {}};
    item.path.push_back({s->sortingOrder(), s->transform().position().z, 0});
    // Climbs from the innermost group outwards, so the path is built backwards and reversed below.
    for (const SortingGroup* g = SortingGroup::Enclosing(*s->gameObject()); g;) {
      item.path.push_back({g->sortingOrder(), g->transform().position().z, rank[g]});
      // The search goes on from the parent, past the group just recorded, so each round moves up
      // the hierarchy.
      const Transform* above = g->transform().parent();
      g = above ? SortingGroup::Enclosing(*above->gameObject()) : nullptr;
    }
    std::reverse(item.path.begin(), item.path.end());
    items.push_back(std::move(item));
  }
  // Example: a group of order 5 holds sprites of order 0 and 9, beside a lone sprite of order 6.
  // The first steps compare 5 with 6, so both members draw before the lone sprite, even the one of
  // order 9.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return std::lexicographical_compare(a.path.begin(), a.path.end(), b.path.begin(), b.path.end(), StepBefore);
  });
  for (size_t i = 0; i < items.size(); ++i) seen[i] = items[i].sprite;
  return seen;
}

void RenderSystem::AppendCamera(const Camera& camera, int64_t baseKey, DrawList& list) {
  std::vector<Vertex> triangles;
  int64_t key = baseKey;
  for (const SpriteRenderer* sprite : DrawOrder(camera)) {
    triangles.clear();
    sprite->AppendGeometry(camera, triangles);
    // A sprite without triangles adds no command and uses up no key. The keys counted from baseKey
    // must stay within kCameraSpan, or they would run into the next camera's.
    if (!triangles.empty()) list.AddTriangles(sprite->sprite()->texture.get(), triangles, key++);
  }
}

void RenderSystem::BuildFrame(DrawList& list, int pixelWidth, int pixelHeight) {
  list.Clear();
  Screen::SetSize(pixelWidth, pixelHeight);
  // The first camera starts at SortBand::World, the second kCameraSpan above it, so a later camera
  // draws over an earlier one whatever the sprites' own orders.
  int64_t cameraBase = SortBand::World;
  for (Camera* camera : Camera::allCameras()) {
    AppendCamera(*camera, cameraBase, list);
    cameraBase += kCameraSpan;
  }
  // Producers may add or remove producers while they run; walk a snapshot.
  const auto producers = P().list;
  for (const auto& [id, produce] : producers) {
    // One failing producer does not cost the frame: the commands it had already added stay, and
    // the next producer runs.
    try {
      produce(list, pixelWidth, pixelHeight);
    } catch (const std::exception& e) {
      Log::Error(std::string("render: a layer producer failed: ") + e.what());
    }
  }
  // Before sorting: the sort keeps commands on either side of the split apart.
  if (B().blur.active()) {
    list.backdropBlur = B().blur;
    if (B().sharpFrom) {
      // When the callback throws, the split stored with the blur settings stays in force.
      try {
        list.backdropBlur.sharpFrom = B().sharpFrom();
      } catch (const std::exception& e) {
        Log::Error(std::string("render: the backdrop blur's split failed: ") + e.what());
      }
    }
  }
  list.Sort();
}

void RenderSystem::RenderFrame() {
  BuildFrame(frame_, frameWidth(), frameHeight());
  // Pages the frames have not shown for a while give their memory back (read again when shown).
  constexpr uint64_t kIdleFrames = 120;
  // Marking comes before ReleaseIdle, so textures of this very frame count as used when the idle
  // ones are let go.
  for (const DrawCommand& c : frame_.commands)
    if (c.texture) c.texture->MarkInUse();
  Texture::ReleaseIdle(kIdleFrames);
  const auto cameras = Camera::allCameras();
  clear_ = cameras.empty() ? Color::black() : cameras.front()->backgroundColor();
  // The frame is built but not yet shown. With presentEveryFrame_ off it waits here until
  // PresentNow is called, and a newer frame replaces it.
  stale_ = true;
  if (!presentEveryFrame_) return;
  if (device_ && ShowsFrame()) {
    // The same picture is already up, so the frame counts as shown and a later PresentNow does
    // nothing.
    stale_ = false;
    ++skippedPresents_;
    return;
  }
  PresentNow();
}

void RenderSystem::PresentNow() {
  if (!device_ || !stale_) return;
  device_->Present(frame_, clear_);
  stale_ = false;
  RememberShown();
}

namespace {
// Exact comparison is enough: a tiny difference, or a NaN, only costs a redraw.
bool SameVertex(const Vertex& a, const Vertex& b) {
  return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color.r == b.color.r && a.color.g == b.color.g &&
         a.color.b == b.color.b && a.color.a == b.color.a;
}
bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
  return a.texture == b.texture && a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount &&
         a.sortKey == b.sortKey;
}
}  // namespace

// Whether the device already shows frame_. Needs a device, which RenderFrame checks first. The
// cheap comparisons come first and the vertices last.
bool RenderSystem::ShowsFrame() const {
  const Shown& s = shown_;
  if (!s.valid || s.width != device_->pixelWidth() || s.height != device_->pixelHeight()) return false;
  const BackdropBlur& b = frame_.backdropBlur;
  if (b.strength != s.blur.strength || b.passes != s.blur.passes || b.sharpFrom != s.blur.sharpFrom) return false;
  if (clear_.r != s.clear.r || clear_.g != s.clear.g || clear_.b != s.clear.b || clear_.a != s.clear.a) return false;
  // Equal sizes are needed before going on: the loop indexes the remembered commands and versions,
  // and std::equal is given no end for the second range.
  if (frame_.commands.size() != s.commands.size() || frame_.vertices.size() != s.vertices.size()) return false;
  for (size_t i = 0; i < frame_.commands.size(); ++i) {
    const DrawCommand& c = frame_.commands[i];
    // The pointer alone would miss a texture whose pixels changed in place; its version catches
    // that. Commands without a texture use 0 on both sides.
    if (!SameCommand(c, s.commands[i]) || (c.texture ? c.texture->version() : 0) != s.versions[i]) return false;
  }
  return std::equal(frame_.vertices.begin(), frame_.vertices.end(), s.vertices.begin(), SameVertex);
}

// Called right after Present, with a device. Copies the frame, since frame_ is rebuilt on the next
// render while this must last for the comparison.
void RenderSystem::RememberShown() {
  shown_.vertices = frame_.vertices;
  shown_.commands = frame_.commands;
  shown_.versions.clear();
  for (const DrawCommand& c : frame_.commands) shown_.versions.push_back(c.texture ? c.texture->version() : 0);
  shown_.blur = frame_.backdropBlur;
  shown_.clear = clear_;
  shown_.width = device_->pixelWidth();
  shown_.height = device_->pixelHeight();
  shown_.valid = true;
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
  if (!device_) return false;
  // A frame still waiting is shown first, so the picture holds the newest one built.
  PresentNow();
  return device_->SavePNG(path);
}

}  // namespace engine
