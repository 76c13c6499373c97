/*
 * Draws a sorted list of commands to a window or into memory along one of two paths. Where target_
 * exists, our rasteriser draws into that surface, whole or just in the boxes that changed, and a
 * window then gets a copy; otherwise SDL's renderer draws the geometry. Present chooses the path
 * for each frame. Textures note which device holds them and at what version: Upload and Track
 * renew that note, Forget clears it, and the set of live devices is asked before a noted owner is
 * followed. Frame gives the reading functions the last picture kept in memory.
 */
#include "engine/render/render_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/render/software_raster.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
// Devices enter once they are fully made and leave first thing in the destructor, so membership
// means the pointer may be followed.
std::unordered_set<RenderDevice*>& LiveDevices() {
  static std::unordered_set<RenderDevice*> live;
  return live;
}

// Clamps before scaling, so 1.7 gives 255 rather than wrapping round; 0.5 gives 128.
Uint8 ToByte(float c) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(c) * 255.0f)); }

bool InitVideo(bool headless) {
  if (headless) {
    // The override priority beats a driver named in the environment, which a plain hint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  } else {
    // Takes back the override that a headless device made earlier in this process may have left.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    // Fingers arrive as touches and the mouse as finger 0; no doubles either way.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  }
  // SDL counts the starts of a subsystem, so several devices can each start video and the
  // destructor's quit takes back one start.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("render: SDL video does not start: ") + SDL_GetError());
    return false;
  }
  return true;
}

// No GPU to draw with: GL would be the driver's software path, which holds its shader compiler
// and a copy of every texture (about 85 MB more than our rasteriser, and no faster). A renderer
// named through SDL_RENDER_DRIVER is honoured.
bool NoGpu() {
#ifdef __linux__
  if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER); chosen && *chosen) return false;
  // Kernel render nodes have names such as renderD128, and one is enough to count as a GPU. If the
  // directory cannot be opened, the error code keeps the iterator from throwing, the loop sees no
  // entries and the answer is true.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
  return true;
#else
  return false;
#endif
}
}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int pixelWidth, int pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return nullptr;
  std::unique_ptr<RenderDevice> device(new RenderDevice());
  // A failed start does not end the call, as the surface and its renderer are tried all the same;
  // videoInit_ tells the destructor whether there is a start to undo.
  device->videoInit_ = InitVideo(true);
  device->target_ = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_RGBA32);
  if (device->target_) device->renderer_ = SDL_CreateSoftwareRenderer(device->target_);
  // Returning null destroys the half-made device, and the destructor frees whatever it already
  // holds.
  if (!device->renderer_) {
    Log::Error(std::string("render: no software renderer: ") + SDL_GetError());
    return nullptr;
  }
  device->software_ = true;
  LiveDevices().insert(device.get());
  return device;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(const std::string& title, int width, int height) {
  std::unique_ptr<RenderDevice> device(new RenderDevice());
  device->videoInit_ = InitVideo(false);
  if (!device->videoInit_) return nullptr;
  // One missing dimension replaces both. A usable display height of 1000 gives a window 900 high;
  // if the display cannot be asked, 800 stands. The width then follows from the design's
  // proportions.
  if (width <= 0 || height <= 0) {
    height = 800;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) height = static_cast<int>(usable.h * 0.9f);
    width = height * kDesignWidth / kDesignHeight;
  }
  device->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!device->window_) {
    Log::Error(std::string("render: no window: ") + SDL_GetError());
    return nullptr;
  }
  if (NoGpu()) {
    // The window's own pixels, not a texture of a GL renderer behind them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (device->FitTargetToWindow()) {
      Log::Info("render: no GPU; frames are drawn by our rasteriser and copied to the window");
      device->software_ = true;
      device->partialRedraw_ = true;
      LiveDevices().insert(device.get());
      return device;
    }
    Log::Info(std::string("render: the window gives no surface, using a renderer: ") + SDL_GetError());
  }
  device->renderer_ = SDL_CreateRenderer(device->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!device->renderer_) {
    Log::Info(std::string("render: no accelerated renderer, drawing in software: ") + SDL_GetError());
    device->renderer_ = SDL_CreateRenderer(device->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!device->renderer_) {
    Log::Error(std::string("render: no renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  // A renderer that cannot be asked counts as software. The flag decides whether PresentRenderer
  // snaps vertices to whole pixels.
  device->software_ = SDL_GetRendererInfo(device->renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
  LiveDevices().insert(device.get());
  return device;
}

RenderDevice::~RenderDevice() {
  LiveDevices().erase(this);
  // The renderer frees its textures; the images only need to forget them.
  for (const Texture* texture : uploaded_) {
    texture->deviceTexture = nullptr;
    texture->deviceOwner = nullptr;
    texture->deviceVersion = 0;
  }
  // The order matters: textures go before the renderer that made them, the renderer before the
  // window or surface it draws to, and the video subsystem last.
  for (SDL_Texture* t : targets_)
    if (t) SDL_DestroyTexture(t);
  if (white_) SDL_DestroyTexture(white_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (target_) SDL_FreeSurface(target_);
  if (frame_) SDL_FreeSurface(frame_);
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int RenderDevice::pixelWidth() const {
  if (target_) return target_->w;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int RenderDevice::pixelHeight() const {
  if (target_) return target_->h;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

// Pixels per window unit, which differ on high-density displays: a window 400 units wide with 800
// pixels of output gives 2. Without a window, or with a reported width of 0, the answer is 1.
float RenderDevice::pixelScaleX() const {
  if (!window_) return 1;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w > 0 ? static_cast<float>(pixelWidth()) / w : 1;
}

float RenderDevice::pixelScaleY() const {
  if (!window_) return 1;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h > 0 ? static_cast<float>(pixelHeight()) / h : 1;
}

// Makes target_ and its renderer as large as the window's surface, replacing both when the size
// differs. SDL invalidates the window surface on a resize, so it is asked for anew at each call
// and not stored.
bool RenderDevice::FitTargetToWindow() {
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  if (!shown) return false;
  if (target_ && target_->w == shown->w && target_->h == shown->h) return true;
  // The renderer draws into target_, so it has to go before the surface beneath it is freed.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (target_) SDL_FreeSurface(target_);
  target_ = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!target_) return false;
  SDL_SetSurfaceBlendMode(target_, SDL_BLENDMODE_NONE);  // copied to the window as it is
  renderer_ = SDL_CreateSoftwareRenderer(target_);
  return renderer_ != nullptr;
}

// Copies the given boxes, or the whole frame when `parts` is null, and asks SDL to show those same
// rectangles. A box [10, 30) x [5, 15) becomes a rectangle at 10, 5 that is 20 wide and 10 high.
void RenderDevice::ShowOnWindow(const std::vector<PixelBox>* parts) {
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  std::vector<SDL_Rect> rects;
  if (parts)
    for (const PixelBox& p : *parts) rects.push_back({p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0});
  else
    rects.push_back({0, 0, target_->w, target_->h});
  bool ok = shown != nullptr;
  for (SDL_Rect& rect : rects) {
    // SDL writes the clipped area back into the destination rectangle, so it gets a copy and
    // `rects` stays intact for the update call below.
    SDL_Rect to = rect;
    ok = ok && SDL_BlitSurface(target_, &rect, shown, &to) == 0;
  }
  ok = ok && SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) == 0;
  if (!ok) Log::Warning(std::string("render: the frame does not reach the window: ") + SDL_GetError());
}

// Lets a texture's holder drop its copy. The order of the test matters: the owner is looked up
// among the live devices before its pointer is followed.
void RenderDevice::ReleaseDeviceTexture(const Texture& texture) {
  auto* owner = static_cast<RenderDevice*>(texture.deviceOwner);
  if (owner && LiveDevices().contains(owner)) owner->Forget(texture);
}

// A texture that came through Track has no SDL texture, hence the null test. With the owner
// cleared, the next Upload or Track starts from nothing.
void RenderDevice::Forget(const Texture& texture) {
  raster_.Forget(&texture);
  if (texture.deviceTexture) SDL_DestroyTexture(static_cast<SDL_Texture*>(texture.deviceTexture));
  texture.deviceTexture = nullptr;
  texture.deviceOwner = nullptr;
  texture.deviceVersion = 0;
  uploaded_.erase(&texture);
}

// Returns the SDL texture for the picture's current version and copies pixels just when that
// version is new to this device. Null means there is nothing to draw with, and DrawCommands then
// leaves the command out.
void* RenderDevice::Upload(const Texture& texture) {
  if (texture.deviceOwner != this) {
    ReleaseDeviceTexture(texture);  // another device's copy
  } else if (texture.deviceVersion == texture.version()) {
    return texture.deviceTexture;
  }
  // Asked for once an upload is due and not earlier: after ReleasePixels this may mean reading the
  // file again.
  SDL_Surface* pixels = texture.surface();
  if (!pixels) return nullptr;
  auto* sdl = static_cast<SDL_Texture*>(texture.deviceTexture);
  int w = 0, h = 0;
  // A new version of the same size is written into the existing texture; SDL textures cannot be
  // resized, so another size needs a new one.
  if (sdl && (SDL_QueryTexture(sdl, nullptr, nullptr, &w, &h) != 0 || w != pixels->w || h != pixels->h)) {
    SDL_DestroyTexture(sdl);
    sdl = nullptr;
  }
  if (!sdl) {
    sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
    if (!sdl) {
      Log::Error(std::string("render: cannot make a texture: ") + SDL_GetError());
      Forget(texture);
      return nullptr;
    }
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
  }
  SDL_UpdateTexture(sdl, nullptr, pixels->pixels, pixels->pitch);
  // The device holds the picture now; a page read from a file reads it again if asked.
  texture.ReleasePixels();
  texture.deviceTexture = sdl;
  texture.deviceOwner = this;
  texture.deviceVersion = texture.version();
  uploaded_.insert(&texture);
  ++uploads_;
  return sdl;
}

// The rasteriser's counterpart to Upload. It reads the surface's own pixels, so nothing is copied
// and the pixels are not released; owner and version are still noted, so that ReleaseDeviceTexture
// finds this device and uploads_ counts new pictures.
bool RenderDevice::Track(const Texture& texture) {
  if (!texture.surface()) return false;
  if (texture.deviceOwner != this) {
    ReleaseDeviceTexture(texture);  // another device's copy
    texture.deviceOwner = this;
    uploaded_.insert(&texture);
  } else if (texture.deviceVersion == texture.version()) {
    return true;
  }
  texture.deviceVersion = texture.version();
  ++uploads_;
  return true;
}

void RenderDevice::Present(const DrawList& list, Color clear) {
  drawCalls_ = 0;
  uploads_ = 0;
  // Producers normally hand a sorted list; an unsorted one is sorted here rather than drawn wrong.
  const DrawList* ordered = &list;
  DrawList sorted;
  auto byKey = [](const DrawCommand& a, const DrawCommand& b) { return a.sortKey < b.sortKey; };
  // The caller's list is const, so sorting needs a copy; a list already in order costs no more
  // than this check.
  if (!std::is_sorted(list.commands.begin(), list.commands.end(), byKey)) {
    sorted = list;
    sorted.Sort();
    ordered = &sorted;
  }
  if (!target_) {
    PresentRenderer(*ordered, clear);
    return;
  }
  const SDL_Surface* before = target_;
  if (window_ && !FitTargetToWindow()) return;  // resized: the frame follows the window
  // A new surface holds nothing of the last frame, so no part of it can be kept. Should it land at
  // the old address, its different size still makes Compare ask for the whole frame.
  if (target_ != before) damage_.Forget();
  std::optional<std::vector<PixelBox>> parts;
  // No value means the whole frame, which is also what remains when partial redrawing is off. An
  // empty vector means that nothing visible changed.
  if (partialRedraw_) parts = damage_.Compare(*ordered, clear, target_->w, target_->h);
  if (parts && parts->empty()) {
    // Remember is skipped as well: the pixels still match the list remembered earlier, even where
    // the new one differs off screen.
    redrawnPixels_ = 0;
    return;  // the kept frame is this one
  }
  if (parts) {
    redrawnPixels_ = 0;
    SDL_LockSurface(target_);
    for (const PixelBox& box : *parts) {
      PresentPart(*ordered, clear, box);
      redrawnPixels_ += box.area();
    }
    raster_.EndFrame();
    SDL_UnlockSurface(target_);
  } else {
    PresentSoftware(*ordered, clear);
    redrawnPixels_ = int64_t{target_->w} * target_->h;
  }
  if (partialRedraw_) damage_.Remember(*ordered, clear, target_->w, target_->h);
  if (window_) ShowOnWindow(parts ? &*parts : nullptr);
}

void RenderDevice::PresentPart(const DrawList& list, Color clear, const PixelBox& box) {
  // The box alone, as a frame of its own whose corner is the origin; the rest is kept.
  auto* corner = static_cast<uint8_t*>(target_->pixels) + box.y0 * target_->pitch + box.x0 * 4;
  // The pitch stays that of the whole surface. With rows of 3200 bytes, a box at 40, 10 begins
  // 32160 bytes in, and its next row lies 3200 bytes further on.
  const PixelRect part{corner, box.x1 - box.x0, box.y1 - box.y0, target_->pitch};
  // Commands blend with what lies beneath them, so the old picture in the box has to go first or
  // it would show through.
  raster_.Clear(part, clear);
  for (const DrawCommand& cmd : list.commands) {
    // Leaves out commands without a full triangle and those that reach past the vertex list. The
    // cast widens the sum before it is compared.
    if (cmd.vertexCount < 3 || cmd.firstVertex + static_cast<size_t>(cmd.vertexCount) > list.vertices.size()) continue;
    TrianglesInBox(std::span<const Vertex>(list.vertices.data() + cmd.firstVertex, cmd.vertexCount), box, clipped_);
    // Tested before Track, so a texture that does not reach this box is not touched for it.
    if (clipped_.empty()) continue;
    TexturePixels pixels;
    if (cmd.texture) {
      if (!Track(*cmd.texture)) continue;
      const SDL_Surface* s = cmd.texture->surface();
      pixels = {static_cast<const uint8_t*>(s->pixels), s->w, s->h, s->pitch, cmd.texture, cmd.texture->version()};
    }
    raster_.Draw(part, cmd.texture ? &pixels : nullptr, clipped_, cmd.blend);
    ++drawCalls_;
  }
}

void RenderDevice::PresentSoftware(const DrawList& list, Color clear) {
  // Our own rasteriser straight into the surface; SDL's software geometry path is far slower.
  SDL_LockSurface(target_);
  const PixelRect frame{static_cast<uint8_t*>(target_->pixels), target_->w, target_->h, target_->pitch};
  const BackdropBlur& blur = list.backdropBlur;
  // The textures are made ready here, one by one; the rasteriser then draws the runs before the
  // blur's split and those after it as two batches.
  commands_.clear();
  size_t split = 0;  // commands drawn before the blur
  // Turns true at the first command the blur does not cover and then stays true, which relies on
  // the list being sorted. The test stands before the skips below, so even a command that is not
  // drawn can end the blurred run.
  bool sharp = !blur.active();
  for (const DrawCommand& cmd : list.commands) {
    sharp = sharp || !blur.blurs(cmd.sortKey);
    if (cmd.vertexCount < 3 || cmd.firstVertex + static_cast<size_t>(cmd.vertexCount) > list.vertices.size()) continue;
    SoftwareRasterizer::Command c;
    if (cmd.texture) {
      if (!Track(*cmd.texture)) continue;
      const SDL_Surface* s = cmd.texture->surface();
      c.texture = {static_cast<const uint8_t*>(s->pixels), s->w, s->h, s->pitch, cmd.texture, cmd.texture->version()};
      c.textured = true;
    }
    // A view into the list's own vertices, not a copy: commands_ is good just for this call and is
    // refilled for the next frame.
    c.triangles = std::span<const Vertex>(list.vertices.data() + cmd.firstVertex, cmd.vertexCount);
    c.blend = cmd.blend;
    commands_.push_back(c);
    // Counts accepted commands, not those of the list: five covered commands, one of them without
    // pixels, give a split of 4.
    if (!sharp) split = commands_.size();
    ++drawCalls_;
  }
  const std::span<const SoftwareRasterizer::Command> all(commands_);
  // Without a blur `split` is 0, so this call has no commands and just the clear colour, and the
  // second one draws them all. The second passes no clear colour, since the blurred picture must
  // stay.
  raster_.DrawAll(frame, &clear, all.first(split));
  if (blur.active()) blur_.Apply(frame, blur.strength, blur.passes);
  raster_.DrawAll(frame, nullptr, all.subspan(split));
  raster_.EndFrame();
  SDL_UnlockSurface(target_);
}

void RenderDevice::PresentRenderer(const DrawList& list, Color clear) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  // The whole list is converted once, index for index, so DrawCommands can use each command's
  // firstVertex as it is, both for the blurred backdrop and for the rest.
  scratch_.resize(list.vertices.size() * sizeof(SDL_Vertex));
  auto* out = reinterpret_cast<SDL_Vertex*>(scratch_.data());
  for (size_t i = 0; i < list.vertices.size(); ++i) {
    const Vertex& v = list.vertices[i];
    // The software renderer draws upright quads as whole-pixel copies; snapping the corners
    // keeps neighbouring quads (tiles, slices) from leaving gaps between them.
    out[i].position = software_ ? SDL_FPoint{std::round(v.x), std::round(v.y)} : SDL_FPoint{v.x, v.y};
    out[i].tex_coord = {v.u, v.v};
    out[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
  }
  const DrawCommand* begin = list.commands.data();
  const DrawCommand* end = begin + list.commands.size();
  const BackdropBlur& blur = list.backdropBlur;
  // The first command that stays sharp, or `end` when the blur covers them all. This too needs the
  // sorted order.
  const DrawCommand* split =
      blur.active() ? std::find_if(begin, end, [&blur](const DrawCommand& c) { return !blur.blurs(c.sortKey); }) : begin;
  // On success the covered commands are already in the picture and must not be drawn twice. On
  // failure `begin` stays put and everything is drawn sharp over the frame cleared above.
  if (blur.active() && DrawBlurredBackdrop(list, split, clear)) begin = split;
  DrawCommands(list, begin, end);

  // Read before SDL_RenderPresent, because the back buffer's content is undefined after it. The
  // surface is kept between frames and remade when the size changes.
  if (capture_) {
    const int w = pixelWidth(), h = pixelHeight();
    if (!frame_ || frame_->w != w || frame_->h != h) {
      if (frame_) SDL_FreeSurface(frame_);
      frame_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    }
    if (frame_) SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame_->pixels, frame_->pitch);
  }
  SDL_RenderPresent(renderer_);
}

// Draws the commands in [from, to) to the current render target. scratch_ must already hold the
// converted vertices of this same list.
void RenderDevice::DrawCommands(const DrawList& list, const DrawCommand* from, const DrawCommand* to) {
  auto* out = reinterpret_cast<SDL_Vertex*>(scratch_.data());
  for (const DrawCommand* cmd = from; cmd != to; ++cmd) {
    if (cmd->vertexCount < 3 || cmd->firstVertex + static_cast<size_t>(cmd->vertexCount) > list.vertices.size()) continue;
    SDL_Texture* sdl = nullptr;
    // A flat command goes on with a null texture, while a textured one whose upload failed is left
    // out, not drawn as a plain coloured shape.
    if (cmd->texture && !(sdl = static_cast<SDL_Texture*>(Upload(*cmd->texture)))) continue;
    const bool adds = cmd->blend == BlendMode::Additive;
    if (!sdl && adds) {
      // SDL draws an upright flat quad as a fill in the draw blend, whatever the geometry asked:
      // flat light goes through a white texel, whose blend it keeps.
      if (!white_ && (white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1))) {
        const uint32_t texel = 0xFFFFFFFFu;
        SDL_UpdateTexture(white_, nullptr, &texel, 4);
      }
      sdl = white_;
    }
    // The blend mode belongs to the SDL texture, so it is set for each draw: the same picture may
    // have been drawn with the other mode just before.
    if (sdl) SDL_SetTextureBlendMode(sdl, adds ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // SDL refuses a count that is no multiple of 3, so seven vertices are drawn as six.
    const int count = static_cast<int>(cmd->vertexCount - cmd->vertexCount % 3);
    if (SDL_RenderGeometry(renderer_, sdl, out + cmd->firstVertex, count, nullptr, 0) != 0)
      Log::Warning(std::string("render: geometry refused: ") + SDL_GetError());
    ++drawCalls_;
  }
}

// Render targets are kept by slot from frame to frame and remade when another size is wanted. A
// slot whose creation failed stays null, so the next request tries again.
SDL_Texture* RenderDevice::TargetTexture(size_t slot, int w, int h) {
  if (targets_.size() <= slot) targets_.resize(slot + 1, nullptr);
  SDL_Texture*& t = targets_[slot];
  int tw = 0, th = 0;
  if (t && (SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h)) {
    SDL_DestroyTexture(t);
    t = nullptr;
  }
  if (!t) {
    t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

// Draws the commands before `end` into a texture, blurs that picture and copies it over the frame.
// False means the frame was not touched and the caller has to draw those commands itself.
bool RenderDevice::DrawBlurredBackdrop(const DrawList& list, const DrawCommand* end, Color clear) {
  // Shared by all devices and by both warnings, so a cause that lasts does not fill the log frame
  // after frame.
  static bool warned = false;
  const int w = pixelWidth(), h = pixelHeight();
  if (!SDL_RenderTargetSupported(renderer_) || w <= 0 || h <= 0) {
    if (!warned) Log::Warning("render: this renderer cannot draw into textures; the backdrop stays sharp");
    warned = true;
    return false;
  }
  const BackdropBlur& blur = list.backdropBlur;
  const float strength = std::min(blur.strength, 1.0f);
  const int passes = std::clamp(blur.passes, 1, 8);
  // Shrinking the picture and filtering it back up is the blur: at full strength to a sixteenth
  // of a design-height frame, in halvings (a bilinear step wider than 2 would skip pixels).
  const float shrink = 1 + strength * (16.0f * static_cast<float>(h) / 1136.0f - 1);
  // At height 1136, strength 1 shrinks by 16 in four steps. Strength 0.1 shrinks by 2.5, which is
  // 1.32 levels and two steps, by 2 and by 2.5, so the blur grows smoothly between whole halvings.
  const float levels = std::log2(std::max(shrink, 1.0f));
  // The small allowance keeps a rounding error just above a whole number from adding a step that
  // would hardly shrink anything.
  const int steps = std::max(1, static_cast<int>(std::ceil(levels - 1e-3f)));
  // Slot 0 the sharp backdrop, 1 the blurred one, 2.. the shrunk steps (each as large as the step
  // before, since the last step's size varies with the strength).
  SDL_Texture* sharp = TargetTexture(0, w, h);
  SDL_Texture* soft = TargetTexture(1, w, h);
  // sizes[0] is the full frame and sizes[k] the used part of shrunk[k - 1]. A texture may be
  // larger than the picture in it, so the copies below name both rectangles.
  std::vector<SDL_Rect> sizes{{0, 0, w, h}};
  std::vector<SDL_Texture*> shrunk;
  for (int k = 1; k <= steps && sharp && soft; ++k) {
    const float f = std::exp2(std::min(static_cast<float>(k), levels));
    sizes.push_back({0, 0, std::max(1, static_cast<int>(std::lround(w / f))), std::max(1, static_cast<int>(std::lround(h / f)))});
    // Halves are rounded up so that the step's picture fits: for w 750 the first three slots are
    // 750, 375 and 188 wide.
    const int slotW = std::max(1, (w + (1 << (k - 1)) - 1) >> (k - 1));
    const int slotH = std::max(1, (h + (1 << (k - 1)) - 1) >> (k - 1));
    shrunk.push_back(TargetTexture(static_cast<size_t>(k) + 1, slotW, slotH));
    if (!shrunk.back()) break;
  }
  if (!sharp || !soft || shrunk.size() != static_cast<size_t>(steps)) {
    if (!warned) Log::Warning(std::string("render: no textures for the backdrop blur: ") + SDL_GetError());
    warned = true;
    SDL_SetRenderTarget(renderer_, nullptr);
    return false;
  }

  // This texture has the frame's own size, so the converted vertices land just where they would on
  // screen.
  SDL_SetRenderTarget(renderer_, sharp);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  DrawCommands(list, list.commands.data(), end);

  auto copy = [this](SDL_Texture* from, const SDL_Rect& fromSize, SDL_Texture* to, const SDL_Rect& toSize) {
    SDL_SetRenderTarget(renderer_, to);
    // Without blending, the copy replaces what an earlier pass or frame left in the target.
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, from, &fromSize, &toSize);
  };
  // A pass goes down through the steps and back up: with three, sharp to shrunk 0, 1, 2, then 1, 0
  // and soft. Later passes start from soft, which widens the blur and leaves sharp intact for the
  // fade below.
  for (int p = 0; p < passes; ++p) {
    copy(p == 0 ? sharp : soft, sizes[0], shrunk[0], sizes[1]);
    for (int k = 1; k < steps; ++k) copy(shrunk[k - 1], sizes[k], shrunk[k], sizes[k + 1]);
    for (int k = steps - 1; k > 0; --k) copy(shrunk[k], sizes[k + 1], shrunk[k - 1], sizes[k]);
    copy(shrunk[0], sizes[1], soft, sizes[0]);
  }

  SDL_SetRenderTarget(renderer_, nullptr);
  // As the software path: the first quarter of the strength fades the blurred picture in.
  const auto mix = static_cast<Uint8>(std::lround(std::min(1.0f, strength * 4) * 255));
  if (mix < 255) {
    SDL_SetTextureBlendMode(sharp, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, sharp, nullptr, nullptr);
  }
  SDL_SetTextureBlendMode(soft, mix < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(soft, mix);
  SDL_RenderCopy(renderer_, soft, nullptr, nullptr);
  // soft is kept for the next frame and is itself a source from the second pass on, so a leftover
  // alpha factor would carry into those copies.
  SDL_SetTextureAlphaMod(soft, 255);
  return true;
}

// The surface path has its picture in target_. The renderer path has one in frame_ after a Present
// with capture_ on, and null before that. The surface stays the device's own and may be replaced
// after a resize.
const SDL_Surface* RenderDevice::Frame() const { return target_ ? target_ : frame_; }

bool RenderDevice::SavePNG(const std::string& path) const {
  const SDL_Surface* frame = Frame();
  if (!frame) {
    Log::Warning("render: no frame to save; turn capturing on first");
    return false;
  }
  if (IMG_SavePNG(const_cast<SDL_Surface*>(frame), path.c_str()) != 0) {
    Log::Error("render: cannot save " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

Color RenderDevice::ReadPixel(int x, int y) const {
  const SDL_Surface* frame = Frame();
  // A point outside the frame, or a device without one, reads as the clear colour instead of
  // failing.
  if (!frame || x < 0 || y < 0 || x >= frame->w || y >= frame->h) return Color::clear();
  // Both kinds of frame are made as RGBA32, whose bytes lie in the order red, green, blue, alpha
  // on every machine.
  const auto* p = static_cast<const Uint8*>(frame->pixels) + static_cast<ptrdiff_t>(y) * frame->pitch + x * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::vector<uint8_t> RenderDevice::ReadPixels(bool opaque) const {
  const SDL_Surface* frame = Frame();
  if (!frame || frame->w <= 0 || frame->h <= 0) return {};
  const size_t row = static_cast<size_t>(frame->w) * 4;
  std::vector<uint8_t> rgba(row * frame->h);
  const auto* src = static_cast<const Uint8*>(frame->pixels);
  // Copied row by row, because the surface's pitch may be wider than its pixels while the result
  // is packed without gaps.
  for (int y = 0; y < frame->h; ++y) std::memcpy(rgba.data() + row * y, src + static_cast<ptrdiff_t>(y) * frame->pitch, row);
  // The frame's alpha is whatever clearing and blending left there; 255 in every fourth byte keeps
  // a saved or shown copy from being see-through.
  if (opaque)
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return rgba;
}

}  // namespace engine
