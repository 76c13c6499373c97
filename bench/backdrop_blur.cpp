// One phone-sized headless frame with the backdrop behind a popup blurred, against the same
// frame sharp, and the blur on its own.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_device.h"
#include "engine/render/software_blur.h"

namespace {
using namespace engine;

// Half-width portrait frame shared by both benchmarks; at four bytes a pixel a row takes 2560
// bytes.
constexpr int kW = 640, kH = 1136;

void Quad(DrawList& list, Rect r, Color c, int64_t key) {
  const Vertex corners[4] = {{r.x, r.y, 0, 0, c},
                             {r.x + r.width, r.y, 1, 0, c},
                             {r.x + r.width, r.y + r.height, 1, 1, c},
                             {r.x, r.y + r.height, 0, 1, c}};
  list.AddQuad(nullptr, corners, key);
}

// A grid of tiles behind, a dimmer and a panel in front.
DrawList Scene(float strength) {
  DrawList list;
  int64_t key = 0;
  // Steps of 64 and 71 divide the frame exactly into 10 columns and 16 rows, so 160 tiles take
  // keys 0 to 159.
  for (int y = 0; y < kH; y += 71)
    for (int x = 0; x < kW; x += 64)
      Quad(list, {static_cast<float>(x), static_cast<float>(y), 60, 67}, {(x % 3) * 0.4f, 0.6f, (y % 5) * 0.2f, 1}, key++);
  // key is 160 here, so the dimmer gets 260 and the panel 261, both sorting after the last tile.
  // The blur is given the same 260 as its boundary.
  const int64_t popup = key + 100;
  Quad(list, {0, 0, kW, kH}, {0, 0, 0, 0.4f}, popup);
  Quad(list, {60, 300, 520, 500}, {0.9f, 0.85f, 0.7f, 1}, popup + 1);
  list.backdropBlur = {strength, 2, popup};
  list.Sort();
  return list;
}

void BM_FrameBlurred(benchmark::State& state) {
  auto device = RenderDevice::CreateHeadless(kW, kH);
  // Arguments are whole numbers, so they count quarters: 0 gives the sharp frame, 1 gives 0.25 and
  // 4 gives full strength.
  const DrawList list = Scene(static_cast<float>(state.range(0)) / 4);
  for (auto _ : state) device->Present(list, Color::black());
}
BENCHMARK(BM_FrameBlurred)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_BlurOnly(benchmark::State& state) {
  std::vector<uint8_t> pixels(static_cast<size_t>(kW) * kH * 4, 128);
  // Varies one byte in each pixel and leaves the rest at 128, so the picture is not flat. The cast
  // wraps: i = 36 gives 252, i = 40 gives 24.
  for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = static_cast<uint8_t>(i * 7);
  const PixelRect frame{pixels.data(), kW, kH, kW * 4};
  SoftwareBlur blur;
  // The buffer is not refilled, so each pass starts from what the last one left in it.
  for (auto _ : state) {
    blur.Apply(frame, 1, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_BlurOnly)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
