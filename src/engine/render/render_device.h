#pragma once
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/software_blur.h"
#include "engine/render/frame_damage.h"
#include "engine/render/software_raster.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Texture;

// The SDL window and renderer, or for headless runs our own rasteriser (software_raster.h)
// drawing into an RGBA surface (also in a window on a machine without a GPU, the frame copied to
// the window's surface). Draws one DrawList per frame; textures are uploaded when first
// drawn and again after they change (headless draws their CPU copies and only counts).
class RenderDevice {
 public:
  // The portrait design area the window's shape follows, in UI units.
  static constexpr int kDesignWidth = 640;
  static constexpr int kDesignHeight = 1136;

  // A resizable, high-DPI aware window sized to fit the desktop (90 % of its height, portrait),
  // or of the given size when both are above 0. Null when SDL cannot make a window or a renderer.
  static std::unique_ptr<RenderDevice> CreateWindowed(const std::string& title, int width = 0, int height = 0);
  // No window: SDL's dummy video driver and a software renderer on a surface of this size.
  static std::unique_ptr<RenderDevice> CreateHeadless(int pixelWidth, int pixelHeight);

  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  bool headless() const { return window_ == nullptr; }
  // Frames are drawn by our rasteriser (headless, or a window without a GPU).
  bool rasterised() const { return target_ != nullptr; }
  // The drawable size in pixels (on high-DPI screens larger than the window's size).
  int pixelWidth() const;
  int pixelHeight() const;
  // Window coordinates to drawable pixels (1 headless).
  float pixelScaleX() const;
  float pixelScaleY() const;

  // Clears to `clear` and draws the commands in sort-key order, straight alpha blending; with the
  // list's backdrop blur on, what lies below its split is blurred before the rest is drawn.
  void Present(const DrawList& list, Color clear);

  // The last frame. Headless this is the drawing surface itself; a window keeps a copy of each
  // frame only while capturing is on, so turn it on before the frame you want.
  void SetCapture(bool capture) { capture_ = capture; }
  bool SavePNG(const std::string& path) const;
  Color ReadPixel(int x, int y) const;
  // The whole last frame as RGBA rows from the top, in one pass; empty when there is no frame.
  // With `opaque` every alpha byte reads 255 (pictures taken for sharing carry no alpha).
  std::vector<uint8_t> ReadPixels(bool opaque) const;

  // Our rasteriser keeps its pixels between frames, so it may redraw only the part of the frame
  // that changed (on by default for a window, off headless).
  void SetPartialRedraw(bool partial) {
    partialRedraw_ = partial;
    damage_.Forget();
  }
  // Threads our rasteriser draws a frame with (1: the caller's alone; 0, the default: chosen by
  // the machine). The pixels are the same whatever the count.
  void SetRasterThreads(int threads) { raster_.SetThreads(threads); }
  // Pixels the last Present drew (the whole frame, the changed parts, or 0 when nothing changed).
  int64_t redrawnPixels() const { return redrawnPixels_; }

  // Commands drawn and textures uploaded by the last Present, for tests and the frame stats.
  int drawCalls() const { return drawCalls_; }
  int uploads() const { return uploads_; }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

  // Frees the device copy of a texture that is going away (called by ~Texture).
  static void ReleaseDeviceTexture(const Texture& texture);

 private:
  RenderDevice() = default;
  void* Upload(const Texture& texture);
  // Headless: the CPU copy is drawn directly; notes the texture as this device's.
  bool Track(const Texture& texture);
  void PresentSoftware(const DrawList& list, Color clear);
  // Redraws `box` of the kept frame alone, into the locked surface.
  void PresentPart(const DrawList& list, Color clear, const PixelBox& box);
  void PresentRenderer(const DrawList& list, Color clear);
  void DrawCommands(const DrawList& list, const DrawCommand* from, const DrawCommand* to);
  // Windows: the backdrop drawn into a texture, blurred and laid on the screen; false when
  // the renderer cannot draw into textures.
  bool DrawBlurredBackdrop(const DrawList& list, const DrawCommand* end, Color clear);
  SDL_Texture* TargetTexture(size_t slot, int w, int h);
  void Forget(const Texture& texture);
  const SDL_Surface* Frame() const;
  // A window drawn by our rasteriser: the drawing surface made the window's size; false when the
  // window has no surface or none can be made.
  bool FitTargetToWindow();
  // Copies the frame to the window: the given parts, or all of it.
  void ShowOnWindow(const std::vector<PixelBox>* parts = nullptr);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;  // headless drawing surface
  SDL_Surface* frame_ = nullptr;   // windowed capture
  bool capture_ = false;
  bool software_ = false;
  bool videoInit_ = false;
  int drawCalls_ = 0;
  int uploads_ = 0;
  std::unordered_set<const Texture*> uploaded_;
  SoftwareRasterizer raster_;  // headless
  std::vector<SoftwareRasterizer::Command> commands_;  // the frame's, reused between frames
  SoftwareBlur blur_;          // headless
  std::vector<SDL_Texture*> targets_;  // windows' backdrop blur: the backdrop, then its halvings
  SDL_Texture* white_ = nullptr;       // flat colour that adds: SDL fills a plain upright quad blending
  std::vector<unsigned char> scratch_;  // SDL_Vertex buffer, reused between frames
  bool partialRedraw_ = false;
  FrameDamage damage_;            // what the kept frame shows, for a partial redraw
  std::vector<Vertex> clipped_;   // a command's triangles inside the redrawn part
  int64_t redrawnPixels_ = 0;
};

}  // namespace engine
