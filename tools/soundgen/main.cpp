// soundgen OUTDIR: synthesises every sound of the game into OUTDIR/EFFECT, OUTDIR/BGM and
// OUTDIR/SHORTBGM as 16-bit mono WAV files named after their enumerated values.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "effects.hpp"
#include "music.hpp"
#include "wav.hpp"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

struct Job {
  fs::path path;
  std::function<Buffer()> render;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTDIR\n");
    return 2;
  }
  const fs::path out = argv[1];
  std::error_code ec;
  for (const char* dir : {"EFFECT", "BGM", "SHORTBGM"}) {
    fs::create_directories(out / dir, ec);
    if (ec) {
      std::fprintf(stderr, "soundgen: cannot create %s: %s\n", (out / dir).c_str(),
                   ec.message().c_str());
      return 1;
    }
  }

  // Each clip has its own fixed seed, so the result does not depend on the thread it ran on.
  std::vector<Job> jobs;
  for (const Style& s : musicStyles())
    jobs.push_back({out / "BGM" / (s.name + ".wav"), [&s] { return composeTrack(s); }});
  uint64_t seed = 1000;
  for (const Clip& c : jingleClips())
    jobs.push_back({out / "SHORTBGM" / (c.name + ".wav"),
                    [&c, seed = seed++] { return renderJingle(c, seed); }});
  for (const Clip& c : effectClips())
    jobs.push_back({out / "EFFECT" / (c.name + ".wav"),
                    [&c, seed = seed++] { return renderEffect(c, seed); }});

  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto worker = [&] {
    for (size_t i; (i = next++) < jobs.size();) {
      if (!writeWav(jobs[i].path, jobs[i].render())) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", jobs[i].path.c_str());
        failed = true;
      }
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  if (failed) return 1;
  std::printf("soundgen: wrote %zu clips to %s\n", jobs.size(), out.c_str());
  return 0;
}
