/*
 * Packs named resources into one byte string, reads them back through a checked index, and keeps
 * bundle files on disk under a name and hash. FromBytes validates every entry before handing out a
 * Bundle, so Read can cut its slice without further checks. Unload empties a Bundle for good,
 * while BundleCache holds nothing but its directory and asks the file system on each call.
 */
#include "engine/net/bundle.h"

#include <openssl/evp.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/engine.h"

namespace engine {
namespace {
// Writes the lowest byte first whatever the machine's byte order: 300 in two bytes becomes 0x2C,
// 0x01.
void PutLE(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// Advances the cursor only on success. The cast through unsigned char stops bytes of 0x80 and
// above from sign-extending over the higher bits.
bool GetLE(const std::string& in, size_t& at, int bytes, uint64_t& v) {
  if (at + static_cast<size_t>(bytes) > in.size()) return false;
  v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  at += static_cast<size_t>(bytes);
  return true;
}
}  // namespace

std::string Bundle::Pack(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string index, data;
  PutLE(index, entries.size(), 4);
  for (const auto& [path, bytes] : entries) {
    PutLE(index, path.size(), 2);
    index += path;
    // The data gathered so far gives the offset, so it must be read before this entry's bytes are
    // appended. Packing "a" with "xy" and "b" with "z" gives offsets 0 and 2.
    PutLE(index, data.size(), 8);
    PutLE(index, bytes.size(), 8);
    data += bytes;
  }
  return std::string(kMagic) + index + data;
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes) {
  if (bytes.size() <= kMagic.size() || bytes.compare(0, kMagic.size(), kMagic) != 0) return nullptr;
  auto bundle = std::make_shared<Bundle>();
  size_t at = kMagic.size();
  uint64_t count = 0;
  if (!GetLE(bytes, at, 4, count)) return nullptr;
  std::vector<std::tuple<std::string, uint64_t, uint64_t>> entries;
  for (uint64_t i = 0; i < count; ++i) {
    uint64_t len = 0, offset = 0, size = 0;
    if (!GetLE(bytes, at, 2, len) || at + len > bytes.size()) return nullptr;
    std::string path = bytes.substr(at, len);
    at += len;
    if (!GetLE(bytes, at, 8, offset) || !GetLE(bytes, at, 8, size)) return nullptr;
    entries.emplace_back(std::move(path), offset, size);
  }
  // The cursor now stands just past the index, where the data starts; only from here can offsets
  // be checked.
  const uint64_t dataSize = bytes.size() - at;
  for (auto& [path, offset, size] : entries) {
    // Comparing against the remainder avoids offset + size, which could wrap around for huge
    // values and pass the test.
    if (offset > dataSize || size > dataSize - offset) return nullptr;
    // Stored positions are absolute within the whole file's bytes, so bytes_ must keep the header
    // and index too. With the "a" and "b" example the data starts at 47, and "b" is stored as
    // position 49, size 1. A repeated path keeps its last entry.
    bundle->index_[path] = {at + offset, size};
  }
  bundle->bytes_ = std::move(bytes);
  return bundle;
}

std::shared_ptr<Bundle> Bundle::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::stringstream text;
  text << in.rdbuf();
  return FromBytes(text.str());
}

bool Bundle::Contains(std::string_view path) const { return loaded_ && index_.find(path) != index_.end(); }

std::optional<std::string> Bundle::Read(std::string_view path) const {
  if (!loaded_) return std::nullopt;
  auto it = index_.find(path);
  if (it == index_.end()) return std::nullopt;
  return bytes_.substr(it->second.first, it->second.second);
}

std::vector<std::string> Bundle::Paths() const {
  std::vector<std::string> out;
  for (const auto& [path, where] : index_) out.push_back(path);
  return out;
}

void Bundle::Unload() {
  loaded_ = false;
  // Swapping with a temporary releases the buffer; clear() may keep the capacity allocated.
  std::string().swap(bytes_);
  index_.clear();
}

std::string BundleHash::Hex() const {
  // Two zero-padded groups of 16 digits plus the terminator. The padding keeps the length fixed,
  // so different high and low pairs cannot give the same text.
  char buf[33];
  std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(high),
                static_cast<unsigned long long>(low));
  return buf;
}

BundleCache BundleCache::App() { return BundleCache(std::filesystem::path(Application::persistentDataPath()) / "bundles"); }

std::filesystem::path BundleCache::PathOf(const std::string& name, const BundleHash& hash) const {
  return dir_ / (name + "_" + hash.Hex());
}

bool BundleCache::Has(const std::string& name, const BundleHash& hash) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(name, hash), ec);
}

void BundleCache::Touch(const std::string& name, const BundleHash& hash) const {
  std::error_code ec;
  // Errors are dropped, so touching a version that is not held does nothing and does not create a
  // file.
  std::filesystem::last_write_time(PathOf(name, hash), std::filesystem::file_time_type::clock::now(), ec);
}

bool BundleCache::Store(const std::string& name, const BundleHash& hash, const std::string& bytes) const {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  const auto target = PathOf(name, hash);
  const auto temp = target.string() + ".part";
  {
    // The enclosing block closes the stream before the rename. Flushing inside the test brings out
    // write errors that buffering would otherwise hide until the close.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

void BundleCache::Remove(const std::string& name, const BundleHash& hash) const {
  std::error_code ec;
  std::filesystem::remove(PathOf(name, hash), ec);
}

std::string Sha256Hex(std::string_view bytes) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), out, &len, EVP_sha256(), nullptr);
  static const char* digits = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < len; ++i) {
    // High half first, so the byte 0xAF gives "af"; the 32-byte digest becomes 64 characters.
    hex += digits[out[i] >> 4];
    hex += digits[out[i] & 15];
  }
  return hex;
}

}  // namespace engine
