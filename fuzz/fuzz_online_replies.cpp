// The online services' small decoders: the kept consent answer and the social network's
// profile reply. The first byte picks the decoder; the rest is its input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "online/social_manager.h"
#include "platform/consent.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    (void)platform::DesktopConsent::DecodeAnswer(input);
    return 0;
  }
  std::string id = "id", name = "name", picture = "picture";
  if (!cardstead::FacebookManager::ApplyProfile(input, id, name, picture))
    FUZZ_CHECK(id == "id" && name == "name" && picture == "picture");  // a refused reply changes nothing
  return 0;
}
