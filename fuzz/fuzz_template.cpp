// The template reader: the input parsed as a template and instantiated into a headless engine whose
// resources are the shipped data and the test fixtures, so that nested templates resolve.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "fuzz_support.h"

namespace {
std::unique_ptr<engine::Engine> running;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::QuietLog();
  engine::EngineOptions options;
  options.headless = true;
  options.resourceRoots = {CARDSTEAD_FUZZ_DATA, CARDSTEAD_FUZZ_FIXTURES, CARDSTEAD_FUZZ_FIXTURES "/damaged"};
  running = std::make_unique<engine::Engine>(std::move(options));
  std::atexit([] { running.reset(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto t = engine::Template::Parse(text, "fuzzed");
  if (!t) return 0;
  engine::Ref<engine::GameObject> made = engine::Instantiate(*t);
  // One frame starts and updates what was built; then it goes, so that runs do not pile up.
  running->Step(1.0f / 60.0f);
  if (made) engine::DestroyImmediate(made.get());
  return 0;
}
