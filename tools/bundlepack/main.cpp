/*
 * Reads every input into memory, then packs, writes and hashes one bundle, so an unreadable input
 * ends the run with OUT untouched.
 */
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/bundle.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: bundlepack OUT ROOT PATH...\n  packs ROOT/PATH under PATH; prints the SHA-256\n", stderr);
    return 2;
  }
  std::vector<std::pair<std::string, std::string>> entries;
  for (int i = 3; i < argc; ++i) {
    // ROOT `out` with PATH `a/b.js` opens out/a/b.js, but the entry is named a/b.js.
    const std::string file = std::string(argv[2]) + "/" + argv[i];
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "bundlepack: cannot read %s\n", file.c_str());
      return 1;
    }
    std::stringstream bytes;
    // An empty file sets failbit on `bytes`; str() still returns an empty string, so the entry is
    // kept.
    bytes << in.rdbuf();
    entries.emplace_back(argv[i], bytes.str());
  }
  const std::string bundle = engine::Bundle::Pack(entries);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  if (!out || !out.write(bundle.data(), static_cast<std::streamsize>(bundle.size()))) {
    std::fprintf(stderr, "bundlepack: cannot write %s\n", argv[1]);
    return 1;
  }
  // Hashes the bytes in memory, not OUT read back.
  std::printf("%s\n", engine::Sha256Hex(bundle).c_str());
  return 0;
}
