// The rasteriser's shortcuts (opaque and clear runs, enlarged rows gathered once, copies of
// shrunk images, bands of rows drawn on several threads) against its plain per-pixel loop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/software_raster.h"

namespace {
using engine::BlendMode;
using engine::Color;
using engine::PixelRect;
using engine::SoftwareRasterizer;
using engine::TexturePixels;
using engine::Vertex;

// The cases below depend on this size: a quad reaching x = 120 or y = 290 is meant to run past the
// edge, and the row count decides which quads cross a band.
constexpr int kW = 96, kH = 256;  // four bands of rows

// 24 x 20 texels in runs of four: opaque, clear, half, faint, each colour its own.
std::vector<uint8_t> PathsTexels(int w, int h) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  const uint8_t alphas[4] = {255, 0, 128, 37};
  // A fixed seed gives each call the same texels, so two draws can be compared byte for byte. The
  // unsigned multiply wraps by definition.
  uint32_t seed = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      for (int k = 0; k < 3; ++k) {
        seed = seed * 1103515245u + 12345u;
        // Takes bits 16 to 23, because the low bits of such a generator repeat after a few steps.
        p[k] = static_cast<uint8_t>(seed >> 16);
      }
      // The pattern moves on one step every five rows: texels 0 to 3 have alpha 255 in row 0 but 0
      // in row 5, so rows start with different runs.
      p[3] = alphas[((x / 4) + (y / 5)) % 4];
    }
  return px;
}

// Filled by position, so the field order is part of each case; the defaults let a case stop after
// its last unusual value.
struct PathsQuad {
  float x0, y0, x1, y1;   // on screen
  float u0, v0, u1, v1;   // in the texture
  Color tint = Color::white();
  BlendMode blend = BlendMode::Alpha;
  float turn = 0;         // radians about the quad's centre
  bool textured = true;
  bool gradient = false;  // corners of their own colours
};

// Corners top-left, top-right, bottom-right, bottom-left as the draw list lays a quad.
std::vector<Vertex> PathsTriangles(const PathsQuad& q) {
  // Each corner is turned about the centre. With y pointing down, a positive turn goes clockwise
  // on screen.
  const float cx = (q.x0 + q.x1) / 2, cy = (q.y0 + q.y1) / 2, c = std::cos(q.turn), s = std::sin(q.turn);
  auto at = [&](float x, float y, float u, float v, Color col) {
    const float dx = x - cx, dy = y - cy;
    return Vertex{cx + dx * c - dy * s, cy + dx * s + dy * c, u, v, col};
  };
  const Color other = q.gradient ? Color{0.2f, 0.9f, 0.4f, 0.6f} : q.tint;
  const Vertex v[4] = {at(q.x0, q.y0, q.u0, q.v0, q.tint), at(q.x1, q.y0, q.u1, q.v0, other),
                       at(q.x1, q.y1, q.u1, q.v1, q.tint), at(q.x0, q.y1, q.u0, q.v1, other)};
  // Both triangles share the diagonal from top left to bottom right, whose ends keep the tint even
  // when the other two corners have their own colour.
  return {v[0], v[1], v[2], v[0], v[2], v[3]};
}

std::vector<uint8_t> PathsDraw(const std::vector<PathsQuad>& quads, bool plain, int threads, int frames = 1) {
  const int tw = 24, th = 20;
  const std::vector<uint8_t> texels = PathsTexels(tw, th);
  const TexturePixels texture{texels.data(), tw, th, tw * 4, &texels, 1};
  std::vector<uint8_t> frame(static_cast<size_t>(kW) * kH * 4);
  const PixelRect target{frame.data(), kW, kH, kW * 4};
  SoftwareRasterizer raster;
  raster.SetPlainPathOnly(plain);
  raster.SetThreads(threads);
  // The triangle lists are complete before commands are made from them, and they live until the
  // last frame is drawn.
  std::vector<std::vector<Vertex>> triangles;
  for (const PathsQuad& q : quads) triangles.push_back(PathsTriangles(q));
  std::vector<SoftwareRasterizer::Command> commands;
  // Below everything a checked backdrop, so every blend meets something to blend with.
  const std::vector<Vertex> backdrop = PathsTriangles({0, 0, kW, kH, 0, 0, 0.2f, 0.2f, {0.3f, 0.5f, 0.7f, 0.9f}});
  commands.push_back({texture, true, backdrop, BlendMode::Alpha});
  for (size_t i = 0; i < quads.size(); ++i)
    commands.push_back({texture, quads[i].textured, triangles[i], quads[i].blend});
  const Color clear{0.1f, 0.2f, 0.3f, 1};
  for (int f = 0; f < frames; ++f) {
    if (plain) {
      // The reference: one whole-frame draw after another.
      raster.Clear(target, clear);
      for (const auto& c : commands) raster.Draw(target, c.textured ? &c.texture : nullptr, c.triangles, c.blend);
    } else {
      // Hands over the clear and the whole list at once, which is what lets the rasteriser split
      // the work into bands.
      raster.DrawAll(target, &clear, commands);
    }
    // One rasteriser serves all the frames, so whatever it keeps past this call can show up in the
    // next frame.
    raster.EndFrame();
  }
  return frame;
}

// Returns an empty string for equal frames, so a failure prints the first place that differs.
// Index 1000 is byte 0 of pixel 250, which is 58,2 at a width of 96. Both buffers must have the
// same size.
std::string PathsFirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) {
      const size_t p = i / 4;
      return "pixel " + std::to_string(p % kW) + "," + std::to_string(p / kW) + " byte " + std::to_string(i % 4) +
             ": " + std::to_string(a[i]) + " vs " + std::to_string(b[i]);
    }
  return "";
}

struct PathsCase {
  const char* name;
  std::vector<PathsQuad> quads;
};

TEST(RasterPaths, ShortcutsAndBandsDrawThePlainLoopsPixels) {
  const Color tint{0.9f, 0.5f, 0.25f, 0.7f};
  const std::vector<PathsCase> cases = {
      {"opaque texels one to one", {{10, 10, 14, 30, 0, 0, 4.f / 24, 1}}},
      {"alpha runs one to one", {{5, 7, 29, 27, 0, 0, 1, 1}}},
      {"additive", {{5, 7, 29, 27, 0, 0, 1, 1, Color::white(), BlendMode::Additive}}},
      {"tinted", {{5, 7, 29, 27, 0, 0, 1, 1, tint}}},
      {"tinted and enlarged", {{3, 2, 75, 62, 0, 0, 1, 1, tint}}},
      {"enlarged twice", {{4, 9, 52, 49, 0, 0, 1, 1}}},
      {"enlarged unevenly", {{1, 5, 90, 122, 0.1f, 0.05f, 0.9f, 0.95f}}},
      {"shrunk", {{10, 10, 22, 20, 0, 0, 1, 1}}},
      {"shrunk and tinted", {{40, 60, 47, 73, 0, 0, 1, 1, tint}}},
      {"tiled past the texture's edge", {{0, 0, 96, 40, -0.5f, 0, 1.5f, 1}}},
      {"flat colour", {{8, 8, 60, 90, 0, 0, 1, 1, tint, BlendMode::Alpha, 0, false}}},
      {"corner colours", {{8, 8, 60, 90, 0, 0, 1, 1, tint, BlendMode::Alpha, 0, true, true}}},
      {"clipped left", {{-13, 20, 30, 60, 0, 0, 1, 1}}},
      {"clipped right", {{70, 20, 120, 60, 0, 0, 1, 1}}},
      {"clipped top", {{20, -17, 44, 23, 0, 0, 1, 1}}},
      {"clipped bottom", {{20, 230, 44, 290, 0, 0, 1, 1}}},
      {"across the bands", {{3, 40, 90, 230, 0, 0, 1, 1, tint}}},
      {"clipped at every edge", {{-30, -30, 130, 290, 0, 0, 1, 1, tint}}},
      {"turned", {{20, 30, 70, 90, 0, 0, 1, 1, Color::white(), BlendMode::Alpha, 0.4f}}},
      {"turned, tinted, clipped", {{-10, 200, 60, 270, 0, 0, 1, 1, tint, BlendMode::Alpha, 2.2f}}},
      {"turned across the bands", {{10, 50, 80, 200, 0, 0, 1, 1, Color::white(), BlendMode::Alpha, 0.3f}}},
      {"turned additive", {{20, 30, 70, 90, 0, 0, 1, 1, tint, BlendMode::Additive, 1.1f}}},
      {"a stack of everything",
       {{0, 0, 96, 128, 0, 0, 1, 1},
        {10, 10, 22, 20, 0, 0, 1, 1},
        {5, 40, 77, 100, 0, 0, 1, 1, tint},
        {30, 50, 60, 80, 0, 0, 1, 1, Color::white(), BlendMode::Additive, 0.7f},
        {50, 90, 74, 110, 0, 0, 1, 1}}},
  };
  for (const PathsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The plain draw is the reference, compared with no tolerance. Three threads cannot share four
    // bands evenly, so that split is exercised too.
    const std::vector<uint8_t> plain = PathsDraw(c.quads, true, 1);
    EXPECT_EQ(PathsFirstDifference(plain, PathsDraw(c.quads, false, 1)), "") << "shortcuts, bands in turn";
    EXPECT_EQ(PathsFirstDifference(plain, PathsDraw(c.quads, false, 3)), "") << "bands on three threads";
  }
}

TEST(RasterPaths, FramesDrawnAgainOnThreadsStayTheSame) {
  // Kept copies and gathered rows must not leak from one frame, or one band, into another.
  const std::vector<PathsQuad> quads = {{10, 10, 22, 20, 0, 0, 1, 1}, {4, 9, 52, 49, 0, 0, 1, 1},
                                        {3, 60, 90, 120, 0, 0, 1, 1, {1, 1, 1, 0.5f}}};
  // One plain frame is enough as reference: each of the 40 frames starts with a clear, so the last
  // must equal the first. The quads are one shrunk, one doubled and one half transparent that
  // crosses from the first band into the second.
  const std::vector<uint8_t> once = PathsDraw(quads, true, 1);
  EXPECT_EQ(PathsFirstDifference(once, PathsDraw(quads, false, 4, 40)), "");
}

}  // namespace
