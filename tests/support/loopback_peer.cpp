#include "support/loopback_peer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/x509v3.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "support/test_engine.h"

namespace testing_support {
namespace {

using Json = nlohmann::ordered_json;
using Bytes = std::string;  // the peer keeps bytes in strings

// --- the peer's own primitives ---

std::string B64(const std::string& in) {
  // Each 3 bytes begun take 4 characters: 4 bytes give 4 * ((4 + 2) / 3) = 8. The zero byte that
  // EVP_EncodeBlock adds falls on the string's own terminator.
  std::string out(4 * ((in.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

bool UnB64(const std::string& in, std::string& out) {
  if (in.empty() || in.size() % 4 != 0) return false;
  out.assign(in.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
  if (n < 0) return false;
  // EVP_DecodeBlock counts padding as decoded bytes: "QQ==" reports 3, and taking off its two "="
  // leaves the one real byte.
  size_t pad = 0;
  if (in.back() == '=') ++pad;
  if (in.size() > 1 && in[in.size() - 2] == '=') ++pad;
  out.resize(static_cast<size_t>(n) - pad);
  return true;
}

// Runs AES-CBC with the standard block padding in either direction. Any failing step, such as bad
// padding when decrypting, answers false and leaves out empty.
bool Aes(const std::string& in, const std::string& key, const std::string& iv, bool encrypt, std::string& out) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // The key's length picks the cipher: 32 bytes for AES-256, 24 for AES-192, otherwise AES-128,
  // which reads 16. The IV must hold 16 bytes in each case.
  const EVP_CIPHER* cipher = key.size() == 32 ? EVP_aes_256_cbc() : key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_128_cbc();
  // Encrypting adds 1 to 16 bytes of padding, so 16 bytes in become 32 out; one spare block is
  // enough.
  out.assign(in.size() + 16, '\0');
  int a = 0, b = 0;
  bool ok = EVP_CipherInit_ex(ctx, cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                              reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0) == 1 &&
            EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &a,
                             reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) == 1 &&
            EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + a, &b) == 1;
  EVP_CIPHER_CTX_free(ctx);
  out.resize(ok ? static_cast<size_t>(a + b) : 0);
  return ok;
}

std::string Deflate(const std::string& in) {
  // compressBound gives the largest size the result can have; compress2 then puts the real length
  // into size, to which the string is cut.
  uLongf size = compressBound(static_cast<uLong>(in.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(in.data()),
            static_cast<uLong>(in.size()), 6);
  out.resize(size);
  return out;
}

bool Inflate(const std::string& in, std::string& out) {
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return false;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  zs.avail_in = static_cast<uInt>(in.size());
  out.clear();
  char buf[4096];
  int rc = Z_OK;
  // Unpacks in pieces of up to 4096 bytes, so 10000 bytes take 4096 + 4096 + 1808. Input cut short
  // makes no more progress, which returns Z_BUF_ERROR instead of Z_STREAM_END, and the result is
  // false.
  while (rc == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(buf);
    zs.avail_out = sizeof buf;
    rc = inflate(&zs, Z_NO_FLUSH);
    out.append(buf, sizeof buf - zs.avail_out);
    if (rc == Z_BUF_ERROR) break;
  }
  inflateEnd(&zs);
  return rc == Z_STREAM_END;
}

std::string Sha1Hex(const std::string& in) {
  unsigned char d[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(in.data()), in.size(), d);
  char hex[2 * SHA_DIGEST_LENGTH + 1];
  // Each call writes two digits and a zero byte, which the next call overwrites. The digits are
  // lower case, and OpenRequest compares signatures as plain text, so the case matters.
  for (int i = 0; i < SHA_DIGEST_LENGTH; ++i) std::snprintf(hex + 2 * i, 3, "%02x", d[i]);
  return hex;
}

// A fixed time for the replies keeps them independent of the machine's clock; a scripted record
// may bring its own "Now".
constexpr const char* kNow = "2026-12-26T12:00:00.0000000Z";

}  // namespace

TestCertificate TestCertificate::Make(const std::filesystem::path& dir, const std::string& name) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  // Version numbers count from zero, so 2 means X.509 v3, the version that allows the extensions
  // added below.
  X509_set_version(cert, 2);
  // The mask keeps the serial within 31 bits and so never negative.
  ASN1_INTEGER_set(X509_get_serialNumber(cert), static_cast<long>(std::hash<std::string>{}(name) & 0x7fffffff));
  // Valid from an hour ago to a day ahead, so a certificate made just now is not refused as not
  // yet valid.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
  X509_set_pubkey(cert, key);
  X509_NAME* subject = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // The issuer name is copied, so the subject must be complete by now; equal names fit a
  // certificate signed with its own key.
  X509_set_issuer_name(cert, subject);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  // Clients that connect by address check it against the subjectAltName entry, and CA:TRUE lets a
  // test hand over this same certificate as the trusted root.
  for (const char* ext : {"subjectAltName=IP:127.0.0.1", "basicConstraints=critical,CA:TRUE"}) {
    const std::string text = ext;
    const size_t eq = text.find('=');
    X509_EXTENSION* e = X509V3_EXT_conf(nullptr, &ctx, text.substr(0, eq).c_str(), text.substr(eq + 1).c_str());
    X509_add_ext(cert, e, -1);
    X509_EXTENSION_free(e);
  }
  // Signing comes last because the signature covers the fields and extensions set above.
  X509_sign(cert, key, EVP_sha256());
  TestCertificate out{dir / (name + "_cert.pem"), dir / (name + "_key.pem")};
  FILE* f = std::fopen(out.certFile.c_str(), "wb");
  PEM_write_X509(f, cert);
  std::fclose(f);
  f = std::fopen(out.keyFile.c_str(), "wb");
  // The key is stored without a passphrase, as the server is given only the two file names.
  PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(f);
  X509_free(cert);
  EVP_PKEY_free(key);
  return out;
}

struct LoopbackPeer::Server {
  httplib::SSLServer https;
  Server(const TestCertificate& c) : https(c.certFile.c_str(), c.keyFile.c_str()) {}
};

LoopbackPeer::LoopbackPeer(Keys keys, const std::filesystem::path& dir)
    : keys_(std::move(keys)), cert_(TestCertificate::Make(dir)) {
  server_ = std::make_unique<Server>(cert_);
  server_->https.Post("/Protocol.aspx", [this](const httplib::Request& req, httplib::Response& res) {
    Seen seen;
    seen.query = req.has_param("snr") ? req.get_param_value("snr") : "";
    const bool opened = OpenRequest(req.body, seen);
    {
      // Kept before the delay and the mode, and even when the request could not be opened, so a
      // test can see it while its reply is still held back.
      std::lock_guard lock(mutex_);
      received_.push_back(seen);
    }
    int wait = 0;
    {
      std::lock_guard lock(mutex_);
      // The delay function runs under the lock, so it must not call the peer's own locking
      // methods. The wait itself happens outside, which lets requests with other seeds overtake
      // this one.
      if (delay_) wait = delay_(seen.seed);
    }
    for (int waited = 0; waited < wait && !stopping_; waited += 10)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The mode is read after the wait, so a change made during the delay still applies to this
    // request.
    const Mode mode = mode_.load();
    std::string body;
    switch (mode) {
      case Mode::Status404: res.status = 404; return;
      case Mode::Status500: res.status = 500; return;
      case Mode::Redirect:
        res.status = 302;
        res.set_header("Location", url() + "/elsewhere");
        return;
      // Holds the request for up to 300 * 10 ms = 3 s, then returns without a body; stopping the
      // peer cuts the wait short.
      case Mode::Silent:
        for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return;
      case Mode::Garbage: res.set_content("@@ not a reply @@", "text/plain"); return;
      case Mode::Maintenance: body = Refuse(900, "maintenance"); break;
      // Builds a reply with the right layers, encrypted, deflated and base64, but under a
      // different key, so that a client fails at decrypting and not earlier.
      case Mode::WrongKey: {
        std::string cipher;
        const Json result = {{"success", true}, {"code", 0}, {"message", nullptr}, {"data", nullptr}};
        Aes(result.dump(), "0123456789abcdef", keys_.defaultIV, true, cipher);
        body = B64(Deflate(cipher));
        break;
      }
      // CutBody also comes through here, so its request takes full effect, a stored save for
      // example, though the reply is cut. The modes handled above never reach Answer: they change
      // no stored data and use up no scripted reply.
      default: body = opened ? Answer(seen) : Refuse(1002, "request not readable");
    }
    // The provider runs after this handler has returned, so it holds its own copy of the body.
    if (mode == Mode::CutBody) {
      // Promise the whole body, send half of it, then drop the connection.
      res.set_content_provider(body.size(), "text/plain", [body](size_t, size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
      });
      return;
    }
    res.set_content(body, "text/plain");
  });
  server_->https.Get(R"(/files/.*)", [this](const httplib::Request& req, httplib::Response& res) {
    // Counts requests for unknown files too.
    ++fileFetches_;
    std::lock_guard lock(mutex_);
    auto it = files_.find(req.path);
    if (it == files_.end()) {
      res.status = 404;
      return;
    }
    res.set_content(it->second, "application/octet-stream");
  });
  // One request per connection, so stopping never waits on an idle keep-alive.
  server_->https.set_keep_alive_max_count(1);
  // The port is known from here on, before the thread starts, so url() works once the constructor
  // is done. The loop below waits up to 500 * 2 ms = 1 s for the server to run.
  port_ = server_->https.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->https.listen_after_bind(); });
  for (int i = 0; i < 500 && !server_->https.is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

LoopbackPeer::~LoopbackPeer() {
  // Set first so that delayed and silent handlers leave their loops; the join then makes sure that
  // none still uses the members being destroyed.
  stopping_ = true;
  server_->https.stop();
  if (thread_.joinable()) thread_.join();
}

std::string LoopbackPeer::url() const { return "https://127.0.0.1:" + std::to_string(port_); }

void LoopbackPeer::SetDelay(std::function<int(int)> delay) {
  std::lock_guard lock(mutex_);
  delay_ = std::move(delay);
}

void LoopbackPeer::ServeFile(const std::string& path, std::string bytes) {
  std::lock_guard lock(mutex_);
  // Stored under the full request path, so "a/b.png" is served at "/files/a/b.png"; the name given
  // must not start with a slash.
  files_["/files/" + path] = std::move(bytes);
}

std::vector<LoopbackPeer::Seen> LoopbackPeer::Received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

void LoopbackPeer::SetRound(int64_t round, int64_t startTicks, int64_t endTicks) {
  std::lock_guard lock(mutex_);
  round_ = round;
  roundStart_ = startTicks;
  roundEnd_ = endTicks;
}

void LoopbackPeer::RollOver(int64_t startTicks, int64_t endTicks) {
  std::lock_guard lock(mutex_);
  // Boards are keyed by round, so the new round starts with fresh ones while the entries of the
  // old round stay readable.
  ++round_;
  roundStart_ = startTicks;
  roundEnd_ = endTicks;
}

int64_t LoopbackPeer::CurrentRound() const {
  std::lock_guard lock(mutex_);
  return round_;
}

void LoopbackPeer::AddBoardEntry(const std::string& bid, int round, const std::string& userId, int points) {
  std::lock_guard lock(mutex_);
  Json& entry = BoardEntry(bid, AbsoluteRound(round), userId);
  // Sets the first points instead of adding to them, but keeps the second: 300 on an entry with
  // Point2 at 50 gives a score of 350.
  entry["Point1"] = points;
  entry["Score"] = points + entry["Point2"].get<int64_t>();
}

// The caller must hold mutex_ for as long as it uses the returned reference. A user new to the
// board gets an entry with zero points, so even a lookup through here adds to the board's count.
Json& LoopbackPeer::BoardEntry(const std::string& bid, int64_t round, const std::string& userId) {
  Json& entry = boards_[bid + "/" + std::to_string(round)].entries[userId];
  if (entry.is_null())
    entry = {{"BID", bid}, {"No", 0}, {"UserID", userId}, {"PID", nullptr}, {"NickName", nullptr}, {"Score", 0},
             {"Point1", 0}, {"Point2", 0}, {"Count1", 0}, {"Count2", 0}, {"State", 0}, {"Complete", false}};
  return entry;
}

std::pair<int64_t, std::string> LoopbackPeer::Save(const std::string& uid) const {
  std::lock_guard lock(mutex_);
  auto it = saves_.find(uid);
  // A counter of -1 marks an id without a save, which tells it apart from a save whose counter is
  // 0.
  return it == saves_.end() ? std::pair<int64_t, std::string>{-1, ""} : it->second;
}

void LoopbackPeer::ScriptReply(const std::string& cmd, Json record) {
  if (!record.contains("Now")) record["Now"] = kNow;
  // The reply is sealed now and queued per command; Answer hands out each one once, in the order
  // scripted.
  std::string body = Ok(record);
  std::lock_guard lock(mutex_);
  scripted_[cmd].push_back(std::move(body));
}

void LoopbackPeer::ScriptRefusal(const std::string& cmd, int code, const std::string& message) {
  std::string body = Refuse(code, message);
  std::lock_guard lock(mutex_);
  scripted_[cmd].push_back(std::move(body));
}

int LoopbackPeer::Count(const std::string& cmd) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(received_.begin(), received_.end(), [&](const Seen& s) { return s.cmd == cmd; }));
}

// Undoes the client's layers from the outside in: base64 and the default key give the outer
// object, whose data text is checked against its signature, then decoded with the app key and
// inflated to the inner object. On failure, seen keeps what was read up to then.
bool LoopbackPeer::OpenRequest(const std::string& body, Seen& seen) const {
  std::string raw, plain;
  if (!UnB64(body, raw) || !Aes(raw, keys_.defaultKey, keys_.defaultIV, false, plain)) return false;
  // With exceptions turned off, unreadable text gives a discarded value, which the is_object test
  // refuses.
  seen.outer = Json::parse(plain, nullptr, false);
  if (!seen.outer.is_object() || !seen.outer["data"].is_string()) return false;
  const std::string payload = seen.outer["data"].get<std::string>();
  // The signature covers the base64 text as sent, not the decoded bytes; a missing one reads as
  // null and is refused as well.
  if (seen.outer["sig"] != Sha1Hex(payload)) return false;
  std::string sealed, packed, inner;
  if (!UnB64(payload, sealed) || !Aes(sealed, keys_.appKey, keys_.appIV, false, packed) || !Inflate(packed, inner))
    return false;
  seen.inner = Json::parse(inner, nullptr, false);
  if (!seen.inner.is_object()) return false;
  seen.cmd = seen.inner.value("cmd", "");
  seen.seed = seen.inner.value("seed", 0);
  seen.dataText = seen.inner.value("data", "");
  return true;
}

// The record is encrypted with the app key and set into the result as base64, without deflating.
// The whole is then encrypted with the default key and deflated, in that order, the reverse of a
// request's inner layer. A refusal passes no record, so its data stays null.
std::string LoopbackPeer::SealReply(const Json& result, const std::string* recordJson) const {
  Json top = result;
  if (recordJson) {
    std::string sealed;
    Aes(*recordJson, keys_.appKey, keys_.appIV, true, sealed);
    top["data"] = B64(sealed);
  }
  std::string cipher;
  Aes(top.dump(), keys_.defaultKey, keys_.defaultIV, true, cipher);
  return B64(Deflate(cipher));
}

std::string LoopbackPeer::Ok(const Json& record) const {
  const Json result = {{"success", true}, {"code", 0}, {"message", nullptr}, {"data", nullptr}};
  const std::string text = record.dump();
  return SealReply(result, &text);
}

std::string LoopbackPeer::Refuse(int code, const std::string& message) const {
  return SealReply({{"success", false}, {"code", code}, {"message", message}, {"data", nullptr}}, nullptr);
}

std::string LoopbackPeer::Answer(const Seen& seen) {
  const Json data = Json::parse(seen.dataText, nullptr, false);
  // Checked before the scripted queue, so a request without a proper record does not use up a
  // scripted reply.
  if (!data.is_object()) return Refuse(1105, "request record is not an object");
  std::lock_guard lock(mutex_);
  // Scripted replies go first; once the queue for a command is empty, the built-in answers below
  // take over again.
  if (auto it = scripted_.find(seen.cmd); it != scripted_.end() && !it->second.empty()) {
    std::string body = std::move(it->second.front());
    it->second.pop_front();
    return body;
  }
  // A field that is missing or of another type reads as empty text or 0, so the commands below
  // need no checks of their own.
  auto text = [&](const char* key) { return data.contains(key) && data[key].is_string() ? data[key].get<std::string>() : ""; };
  auto number = [&](const char* key) { return data.contains(key) && data[key].is_number() ? data[key].get<int64_t>() : 0; };
  if (seen.cmd == "GameDateTime" || seen.cmd == "SolitaireRecord" || seen.cmd == "UserDataDelete") {
    if (seen.cmd == "UserDataDelete") saves_.erase(text("uid"));
    return Ok({{"Now", kNow}});
  }
  if (seen.cmd == "UserDataUpdate") {
    // The rule for returning the held copy: an upload is taken when nothing is held for the sync
    // id or its counter is above the held one; otherwise the held copy comes back, not taken.
    const std::string uid = text("uid");
    const int64_t sid = number("sid");
    auto it = saves_.find(uid);
    // With counter 5 held, an upload with 6 replaces the copy, while 5 or 4 gets the held one
    // back.
    if (it == saves_.end() || sid > it->second.first) {
      saves_[uid] = {sid, text("base64")};
      return Ok({{"Now", kNow}, {"update", true}, {"sid", sid}, {"base64", nullptr}});
    }
    return Ok({{"Now", kNow}, {"update", false}, {"sid", it->second.first}, {"base64", it->second.second}});
  }
  if (seen.cmd == "CouponReward") {
    static const std::map<std::string, Json> table = {
        {"WELCOME", Json::array({{{"ItemType", 0}, {"ItemCount", 500}}, {{"ItemType", 3}, {"ItemCount", 2}}})},
        {"TABLE7", Json::array({{{"ItemType", 6}, {"ItemCount", 7}}})},
        {"LOOKS3", Json::array({{{"ItemType", 9}, {"ItemCount", 1005}}, {{"ItemType", 10}, {"ItemCount", 2003}},
                                {{"ItemType", 3}, {"ItemCount", 20}}})}};
    const std::string code = text("cpno");
    auto found = table.find(code);
    // An unknown code is refused before a user is noted for it. A known one pays out once per user
    // id, and other users can still redeem it.
    if (found == table.end()) return Refuse(2002, "no such coupon");
    auto& users = couponsUsed_[code];
    const std::string uid = text("uid");
    if (std::find(users.begin(), users.end(), uid) != users.end()) return Refuse(2003, "coupon already used");
    users.push_back(uid);
    return Ok({{"Now", kNow}, {"reward", found->second}});
  }
  const int64_t round = AbsoluteRound(number("Round"));
  const std::string boardKey = text("BID") + "/" + std::to_string(round);
  // A score for a round named outright that is not the running one: that round is over.
  if (seen.cmd == "BoardScoreUpdate" && number("Round") > 0 && round != round_) return Refuse(2005, "the round is over");
  if (seen.cmd == "BoardScoreUpdate" || seen.cmd == "BoardRankComplete") {
    Json& entry = BoardEntry(text("BID"), round, text("UserID"));
    // Completing only sets the flag. A user without an entry on this board gets one, with a score
    // of 0.
    if (seen.cmd == "BoardRankComplete") {
      entry["Complete"] = true;
      return Ok({{"Now", kNow}});
    }
    // Each update adds a won game's points to the entry and counts it by its kind.
    const int64_t p1 = number("Point1"), p2 = number("Point2");
    // With Point1 100 and Point2 50 held, an update of 30 and 0 gives 130 and 50, a score of 180
    // and one more in Count1; Count2 stays.
    entry["Point1"] = entry["Point1"].get<int64_t>() + p1;
    entry["Point2"] = entry["Point2"].get<int64_t>() + p2;
    if (p1 > 0) entry["Count1"] = entry["Count1"].get<int64_t>() + 1;
    if (p2 > 0) entry["Count2"] = entry["Count2"].get<int64_t>() + 1;
    entry["Score"] = entry["Point1"].get<int64_t>() + entry["Point2"].get<int64_t>();
    // The place is one more than the number of higher scores, so equals share it: with 500, 300
    // and 300, both of the 300s are second.
    int64_t no = 1;
    for (const auto& [uid, other] : boards_[boardKey].entries)
      if (uid != text("UserID") && other["Score"].get<int64_t>() > entry["Score"].get<int64_t>()) ++no;
    // The place goes into a copy, as it would be outdated in the stored entry after the next
    // score.
    Json reply = entry;
    reply["No"] = no;
    return Ok({{"Now", kNow}, {"TotalCount", boards_[boardKey].entries.size()}, {"UserRank", reply}});
  }
  if (seen.cmd == "BoardMyRank") {
    const Board& board = boards_[boardKey];
    std::vector<Json> ranked;
    for (const auto& [uid, entry] : board.entries) ranked.push_back(entry);
    // Here equal scores get places in a row, in the order the board holds them: 500, 300 and 300
    // become 1, 2 and 3.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Json& a, const Json& b) { return a["Score"] > b["Score"]; });
    Json top = Json::array();
    Json mine = nullptr;
    // Runs past TopCount to the end so that the asking user's place is found however low it is; a
    // user not on the board gets null. Without a TopCount the list stays empty.
    for (size_t i = 0; i < ranked.size(); ++i) {
      ranked[i]["No"] = i + 1;
      if (static_cast<int64_t>(i) < number("TopCount")) top.push_back(ranked[i]);
      if (ranked[i]["UserID"] == text("UserID")) mine = ranked[i];
    }
    // Start and end are kept for the running round alone, so other rounds answer 0 for both.
    const bool running = round == round_;
    return Ok({{"Now", kNow}, {"Round", round}, {"TotalCount", ranked.size()}, {"UserRank", mine},
               {"TopList", top}, {"StartDate", running ? roundStart_ : 0}, {"EndDate", running ? roundEnd_ : 0}});
  }
  if (seen.cmd == "BoardRankCount") {
    Json list = Json::array();
    if (data.contains("boardList") && data["boardList"].is_array())
      for (const Json& b : data["boardList"]) {
        const int64_t asked = AbsoluteRound(b.value("Round", int64_t{0}));
        const std::string key = b.value("BID", "") + "/" + std::to_string(asked);
        // Each board asked for gets a line, in the order asked, with 0 for an unknown one;
        // checking count first avoids creating a board by asking.
        list.push_back({{"BID", b.value("BID", "")}, {"Round", asked},
                        {"Count", boards_.count(key) ? boards_[key].entries.size() : 0}});
      }
    return Ok({{"Now", kNow}, {"boardList", list}});
  }
  return Refuse(1001, "command not served");
}

// The condition is tested before the clock, so one that already holds succeeds without a step,
// even with a limit of 0. The time is checked between steps only, so a long step can overrun the
// limit.
bool StepUntil(TestEngine& engine, const std::function<bool()>& done, int maxMillis) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMillis);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine.Step();
    // The short sleep leaves the server's threads time to work and keeps the loop from spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace testing_support
