#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class Engine;
class Camera;
class RenderDevice;
class SpriteRenderer;

// Plugs the window and renderer into the frame loop: at the input phase it pumps the SDL events
// into Input (close asks the engine to quit, Escape and the phone's back key are Key::Back, the
// mouse is finger 0); at the render phase it draws every active sprite seen by each camera, in
// camera depth then sorting order, then whatever the layer producers add (the UI), and presents.
class RenderSystem {
 public:
  // Adds geometry after the world, in screen pixels of a frame of that size.
  using LayerProducer = std::function<void(DrawList& list, int pixelWidth, int pixelHeight)>;

  // Without a device the frame is built but not drawn (size: the design size, or SetFrameSize).
  RenderSystem(Engine& engine, RenderDevice* device);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  static RenderSystem* current();

  // Producers run in the order added, every frame, whichever render system draws; answers an id
  // for RemoveLayerProducer.
  static int AddLayerProducer(LayerProducer producer);
  static void RemoveLayerProducer(int id);

  // Blurs the backdrop of the frames to come (BackdropBlur in draw_list.h) whichever render
  // system draws; strength 0 turns it off and costs nothing. `sharpFrom`, when given, is asked
  // once the producers have run, so the split can follow keys they handed out this very frame
  // (the first widget of a popup); otherwise `blur.sharpFrom` holds. Callers that capture
  // themselves in it turn the blur off before they go.
  using SplitKey = std::function<int64_t()>;
  static void SetBackdropBlur(const BackdropBlur& blur, SplitKey sharpFrom = {});
  static const BackdropBlur& backdropBlur();

  // What the input phase does: SDL events into Input, then Input's new frame.
  void PumpEvents();
  // What the render phase does: builds the frame and presents it on the device.
  void RenderFrame();
  // Builds a frame of that size into `list` (cleared first and sorted after).
  static void BuildFrame(DrawList& list, int pixelWidth, int pixelHeight);
  // The sprites one camera sees, first drawn first: by sorting order (a sorting group's members
  // at their group's order, among themselves by their own), equal orders farther (greater z) first.
  static std::vector<const SpriteRenderer*> DrawOrder(const Camera& camera);
  // Adds what one camera sees, in its drawing order, with sort keys from `baseKey` up.
  static void AppendCamera(const Camera& camera, int64_t baseKey, DrawList& list);
  // Sort-key room each camera's sprites get in a frame.
  static constexpr int64_t kCameraSpan = int64_t{1} << 40;

  // Headless runs that only need a picture now and then can skip drawing the frames between
  // (drawing a phone-sized frame in software costs milliseconds); the frame is still built.
  void SetPresentEveryFrame(bool every) { presentEveryFrame_ = every; }
  bool presentEveryFrame() const { return presentEveryFrame_; }
  // Draws the last built frame now if it has not been drawn yet.
  void PresentNow();
  // Frames drawn every frame are skipped while they would draw exactly what the window shows
  // (an idle screen then costs the frame's build only); how many were skipped.
  long skippedPresents() const { return skippedPresents_; }
  // Draws the last built frame if needed and saves it; false without a device or on failure.
  bool SaveScreenshot(const std::string& path);

  const DrawList& lastFrame() const { return frame_; }
  RenderDevice* device() const { return device_; }
  void SetFrameSize(int pixelWidth, int pixelHeight);
  int frameWidth() const;
  int frameHeight() const;

 private:
  void UpdateScreenSize();

  Engine& engine_;
  RenderDevice* device_;
  DrawList frame_;
  Color clear_ = Color::black();
  bool presentEveryFrame_ = true;
  bool stale_ = false;  // built but not drawn
  // What the window shows, to skip drawing it again; invalid after the window was exposed.
  struct Shown {
    std::vector<Vertex> vertices;
    std::vector<DrawCommand> commands;
    std::vector<uint64_t> versions;  // each command's texture version
    BackdropBlur blur;
    Color clear;
    int width = 0, height = 0;
    bool valid = false;
  };
  bool ShowsFrame() const;
  void RememberShown();
  Shown shown_;
  long skippedPresents_ = 0;
  int width_ = 640, height_ = 1136;
  std::map<long long, int> fingers_;  // SDL finger ids to ours (1 and up; 0 is the mouse)
  std::function<void()> previousInput_, previousRender_;
  RenderSystem* previous_;
};

}  // namespace engine
