// Every file in tests/fixtures/damaged/ goes through its decoder: each gives a clear error or a
// safe default, nothing throws, and the player's files come out whole (unchanged, or kept aside).
#include <gtest/gtest.h>

#include "foundation/collect_book.h"
#include "foundation/records_challenge.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "cardgame/card/cg_number_style.h"
#include "cardgame/data/cg_game_play_data.h"
#include "cardgame/freecell/cg_freecell_records.h"
#include "cardgame/pyramid/pyramid_save_data.h"
#include "cardgame/klondike/klondike_save_state.h"
#include "cardgame/rules/deck_text.h"
#include "cardgame/spider/spider_save_data.h"
#include "cardgame/table/cg_object.h"
#include "engine/core/game_object.h"
#include "engine/net/bundle.h"
#include "foundation/data_manager.h"
#include "foundation/json_helper.h"
#include "foundation/records_farm.h"
#include "app/app_manager.h"
#include "online/firebase_database_manager.h"
#include "online/social_manager.h"
#include "online/protocol/api_records.h"
#include "online/protocol/api_message_handler.h"
#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/render/texture.h"
#include "engine/driver/script.h"
#include "foundation/crypt_util.h"
#include "foundation/encrypted_prefs.h"
#include "foundation/game_settings.h"
#include "foundation/test_settings.h"
#include "foundation/tutorial_table_rows.h"
#include "foundation/user_info_data.h"
#include "platform/consent.h"
#include "platform/notifications.h"
#include "platform/realtime_database.h"
#include "support/test_engine.h"

namespace {
namespace fs = std::filesystem;
using cardstead::EncryptedPrefs;
using testing_support::LogCapture;
using testing_support::TempDir;

const fs::path kFolder = fs::path(CARDSTEAD_TEST_FIXTURES) / "damaged";

// Refused means that the decoder gave back nothing to use. Defaulted means that it gave a usable
// value, with defaults standing in for what it could not read.
enum class Verdict { Refused, Defaulted };
// The message must not be empty, as the test checks that for each file. Several decoders below use
// this: they leave it empty when no damage was noticed, which fails the test.
struct Outcome {
  Verdict verdict;
  std::string message;  // the error, or what the decoder fell back to
};

// One damaged file as its decoder meets it: `stem` is its name without the extension.
struct Input {
  // Some decoders use the stem as a resource or table name, so that errors can name the damaged
  // file.
  std::string stem;
  std::string bytes;
};

// Reads in binary mode, so line ends and zero bytes come through unchanged. A file that cannot be
// opened reads as an empty string.
std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Joins the captured lines from the given level up, one to a line. Warnings and errors are the
// default; pass a lower level where a decoder reports a failure as plain information.
std::string Logged(const LogCapture& log, engine::LogLevel least = engine::LogLevel::Warning) {
  std::string text;
  for (const auto& [level, line] : log.lines())
    if (level >= least) text += line + "\n";
  return text;
}

// A decoder under test: `setup` lays the player's files out in a fresh folder around the damaged
// input, `decode` reads the input there as the game would.
struct Decoder {
  // Both are plain function pointers, so the lambdas below cannot capture and get all they need as
  // parameters. The player's files are recorded between the two calls: what setup writes must
  // survive, while what decode adds is not compared.
  void (*setup)(const fs::path& dir, const Input& in);
  Outcome (*decode)(const fs::path& dir, const Input& in, const LogCapture& log);
};

// For decoders that take the bytes from memory. The folder stays empty, so the later comparison of
// files has nothing to check.
void NoSetup(const fs::path&, const Input&) {}

// The preferences file itself is damaged.
const Decoder kPrefsFile{
    [](const fs::path& dir, const Input& in) { std::ofstream(dir / "prefs.json", std::ios::binary) << in.bytes; },
    [](const fs::path& dir, const Input&, const LogCapture& log) {
      // The store reads the file as it is built. Setting a value and flushing then writes a new
      // file to the same path, the moment at which the damaged one would be lost if it had not
      // been set aside.
      engine::PrefsStore store(dir / "prefs.json");
      store.SetInt("after", 1);
      EXPECT_TRUE(store.Flush());
      // Refused needs both signs: no old value was read, and the store tells where it put the
      // damaged file.
      const bool empty = !store.HasKey("coins") && store.setAsideFile().has_value();
      return Outcome{empty ? Verdict::Refused : Verdict::Defaulted, Logged(log)};
    }};

// A stored record entry, written as the store writes it, then read back and saved again.
void StoreEntry(const fs::path& dir, const std::string& value, const char* entry = "UserInfo") {
  // Writes the value directly under the entry's stored key, past the code that normally enciphers
  // records, so damaged text can be placed there. The second key makes sure that the file holds
  // more than the damaged entry.
  engine::PrefsStore store(dir / "prefs.json");
  store.SetString(EncryptedPrefs::StoredKey(entry), value);
  store.SetString("other", "kept");
  ASSERT_TRUE(store.Flush());
}
Outcome LoadUserInfo(const fs::path& dir) {
  engine::PrefsStore store(dir / "prefs.json");
  // Prefs is global and the store is a local, so the binding must be undone before each return.
  // Otherwise later code would use a store that no longer exists.
  engine::Prefs::Bind(&store);
  auto loaded = EncryptedPrefs::LoadRecord<cardstead::UserInfoData>("UserInfo");
  // Saves after the load whether it worked or not. A failed load must not make this save drop the
  // entry, which the comparison of files would show.
  EXPECT_TRUE(store.Flush());
  engine::Prefs::Bind(nullptr);
  if (!loaded) return {Verdict::Refused, loaded.error()};
  // Two layers: the outer one tells whether the read worked, the inner one whether there was an
  // entry at all. Setup stored one, so an empty inner value would mean that the wrong key was
  // read.
  EXPECT_TRUE(loaded.value().has_value());
  return {Verdict::Defaulted, "read, fields of the wrong type keep their defaults"};
}
// A record whose fields do not fit their types: it reads, and the reader names each field that
// kept its default, so that the hub can log them and keep the entry aside before it saves.
const Decoder kRecordFields{
    [](const fs::path& dir, const Input& in) {
      // The damage is in the JSON and not in the cipher text, so the bytes are enciphered properly
      // first. The key is that of the current settings, so the fixture must have set them before
      // this runs.
      StoreEntry(dir, *cardstead::CryptUtil::AesEncryptBase64(in.bytes, cardstead::GameSettings::Current().CryptDataKey));
    },
    [](const fs::path& dir, const Input&, const LogCapture&) {
      engine::PrefsStore store(dir / "prefs.json");
      engine::Prefs::Bind(&store);
      std::vector<std::string> defaulted;
      // The second argument collects the names of the fields that did not fit. Without it the load
      // looks like any other, as it does not fail over a single field.
      auto loaded = EncryptedPrefs::LoadRecord<cardstead::UserInfoData>("UserInfo", &defaulted);
      engine::Prefs::Bind(nullptr);
      if (!loaded) return Outcome{Verdict::Refused, loaded.error()};
      EXPECT_TRUE(loaded.value().has_value());
      EXPECT_FALSE(defaulted.empty()) << "each field read as its default is named";
      // The names go into the message so that the table can ask for one of them, such as "U1.I0"
      // for the two files with damaged coins. For an empty object the same list has to say that
      // none of the record's fields were found.
      std::string fields;
      for (const auto& f : defaulted) fields += f + " ";
      return Outcome{Verdict::Defaulted, "read as defaults: " + fields};
    }};
// The entry's stored text (Base64 of the cipher text) is damaged.
const Decoder kRecordEntry{[](const fs::path& dir, const Input& in) { StoreEntry(dir, in.bytes); },
                           [](const fs::path& dir, const Input&, const LogCapture&) { return LoadUserInfo(dir); }};
// The record's JSON, enciphered whole with the key, is damaged.
const Decoder kRecordJson{
    [](const fs::path& dir, const Input& in) {
      // As above, enciphered properly, so that the failure comes from the JSON reader and not from
      // the cipher.
      StoreEntry(dir, *cardstead::CryptUtil::AesEncryptBase64(in.bytes, cardstead::GameSettings::Current().CryptDataKey));
    },
    [](const fs::path& dir, const Input&, const LogCapture&) { return LoadUserInfo(dir); }};

// The delivery part of the record: read, then repaired by its load check.
const Decoder kDeliveryRecord{NoSetup, [](const fs::path&, const Input& in, const LogCapture&) {
                                // Reading alone does not repair anything: values of the right type
                                // but out of range get through, and VersionCheck below has to put
                                // them right.
                                auto read = cardstead::JsonHelper::DeserializeObject<cardstead::UserFarmDelivery>(in.bytes);
                                if (!read) return Outcome{Verdict::Refused, read.error()};
                                // The engine and the loaded tables come before the check, which
                                // repairs the record against them.
                                testing_support::TestEngine engine;
                                cardstead::DataManager::Instance()->LoadData();
                                cardstead::UserFarmDelivery d = read.value();
                                d.VersionCheck();
                                // The order list has eight places whatever the file held, so code
                                // that goes through it by index stays in range.
                                EXPECT_EQ(d.rewardList.size(), 8u) << "the order list is made whole";
                                // Negative stock is not allowed to remain, as it could not be told
                                // from a debt when crops are added or taken.
                                for (const auto& [kind, count] : d.cropsInventory) EXPECT_GE(count, 0);
                                EXPECT_EQ(d.quinnDeliveryIndex, -1) << "the bike is not out with that order";
                                return Outcome{Verdict::Defaulted, "repaired at load"};
                              }};

// The animal farms' record: read, then repaired by its load step; the herd stays.
const Decoder kZooRecord{NoSetup, [](const fs::path&, const Input& in, const LogCapture&) {
                           auto read = cardstead::JsonHelper::DeserializeObject<cardstead::UserFarmZoo>(in.bytes);
                           if (!read) return Outcome{Verdict::Refused, read.error()};
                           testing_support::TestEngine engine;
                           cardstead::DataManager::Instance()->LoadData();
                           // Init works on a copy of what was read and is the step that repairs
                           // it. The checks below describe what the farm code may rely on
                           // afterwards.
                           cardstead::UserFarmZoo zoo = read.value();
                           zoo.Init();
                           for (const cardstead::ZooData& farm : zoo.zooDataList) {
                             // Each farm ends with four slots, where -1 marks an empty one, and
                             // with a positive expMax, so that progress can be divided by it.
                             EXPECT_EQ(farm.outSlot.size(), 4u);
                             EXPECT_GE(farm.expMax, 1);
                             for (int id : farm.outSlot) {
                               if (id != -1) {
                                 EXPECT_GE(farm.GetHomeAdultAnimal(id), 0) << "a slot shows an owned adult";
                               }
                             }
                             if (farm.babyType != -1) {
                               // A baby's type is either -1 for none or an animal that the table
                               // knows. An unknown type would leave later code with a null row.
                               EXPECT_NE(cardstead::DataManager::Instance()->GetZooAnimalData(farm.babyType), nullptr);
                             }
                           }
                           if (!zoo.zooDataList.empty()) {
                             // The fixture's first farm holds two adults of animal 104. The repair
                             // must mend slots and numbers without taking animals from the player.
                             EXPECT_EQ(zoo.zooDataList[0].GetAdultAnimalCount(104), 2) << "the herd is kept";
                           }
                           return Outcome{Verdict::Defaulted, "repaired at load"};
                         }};

// The challenge record's held score update and last week's result: a damaged one reads as defaults,
// and the wallet stays.
const Decoder kChallengeRecord{NoSetup, [](const fs::path&, const Input& in, const LogCapture&) {
                                 auto read = cardstead::JsonHelper::DeserializeObject<cardstead::UserChallenge>(in.bytes);
                                 if (!read) return Outcome{Verdict::Refused, read.error()};
                                 const cardstead::UserChallenge& c = read.value();
                                 // The fixture's wallet is 40. Damage to the held records beside
                                 // it must not reset the rest of the record.
                                 EXPECT_EQ(c.challengePoint, 40) << "the wallet is kept";
                                 if (c.weekResult) {
                                   // A result without a board id cannot be claimed, so it must not
                                   // be kept as one that was already paid.
                                   EXPECT_FALSE(c.weekResult->paid && c.weekResult->data.boardId.empty());
                                 }
                                 return Outcome{Verdict::Defaulted, "defaults for the damaged parts"};
                               }};

const Decoder kKlondikeDeal{NoSetup, [](const fs::path&, const Input& in, const LogCapture&) {
                              int refused = 0;
                              // Each entry is parsed alone, so one bad card does not hide the
                              // others. If none is refused, the message stays empty and the test
                              // fails.
                              for (auto entry : cardrules::SplitKlondikeDeckEntries(in.bytes))
                                if (!cardrules::ParseKlondikeDeckEntry(entry)) ++refused;
                              return Outcome{refused ? Verdict::Refused : Verdict::Defaulted,
                                             refused ? std::to_string(refused) + " entries refused" : ""};
                            }};

// The Klondike part of a saved deal: piles that cannot be rebuilt are refused (the game deals
// anew); an unreadable undo list or count reads empty or 0.
const Decoder kKlondikeSave{NoSetup, [](const fs::path&, const Input& in, const LogCapture&) {
                              // Read gives an error for piles that cannot be rebuilt. Smaller
                              // losses come back as a good result, and the message shows what was
                              // lost: whether the undo list could be read, and the two counts.
                              auto read = cardstead::KlondikeSaveState::Read(in.bytes);
                              if (!read.ok()) return Outcome{Verdict::Refused, read.error()};
                              const auto& s = read.value();
                              return Outcome{Verdict::Defaulted,
                                             std::string(s.undoReadable ? "" : "undo list dropped; ") + "recycles " +
                                                 std::to_string(s.refreshWasteCount) + ", waste index " +
                                                 std::to_string(s.currentWasteIndex)};
                            }};

// The easy-deal list reads an unknown suit as CLOVER and a bad number as 0, a card no deck holds.
const Decoder kEasyDeal{NoSetup, [](const fs::path&, const Input& in, const LogCapture&) {
                          int zeros = 0;
                          // The parser gives back every card and marks a bad number with 0, so 0
                          // is allowed here beside 1 to 13. At least one 0 is needed, or the
                          // message stays empty.
                          for (const auto& line : cardrules::GetParseCardDeckList(in.bytes))
                            for (const auto& card : line) {
                              EXPECT_TRUE(card.number == 0 || (card.number >= 1 && card.number <= 13)) << card.number;
                              zeros += card.number == 0;
                            }
                          return Outcome{Verdict::Defaulted, zeros ? std::to_string(zeros) + " cards read as 0" : ""};
                        }};

const Decoder kNotifications{
    [](const fs::path& dir, const Input& in) { std::ofstream(dir / "notifications.json", std::ios::binary) << in.bytes; },
    [](const fs::path& dir, const Input&, const LogCapture& log) {
      // The verdict is the same whatever happens, as a damaged list simply loads without the bad
      // parts. What is really checked is that something was logged, since a silent loss would
      // leave the message empty.
      platform::DesktopNotifications store(dir / "notifications.json", nullptr, false);
      store.Pending();
      return Outcome{Verdict::Defaulted, Logged(log)};
    }};

// A kept consent answer that does not read: the player is asked again.
const Decoder kConsent{
    [](const fs::path& dir, const Input& in) { std::ofstream(dir / "consent.json", std::ios::binary) << in.bytes; },
    [](const fs::path& dir, const Input&, const LogCapture& log) {
      platform::DesktopConsent consent({"required", dir / "consent.json", ""});
      // The sense is turned round here: asking again is the good default. Refused would mean that
      // the damaged answer was taken as an answer, and that fails the table's expectation.
      const bool asksAgain = consent.Status() == platform::ConsentStatus::Required;
      return Outcome{asksAgain ? Verdict::Defaulted : Verdict::Refused, Logged(log)};
    }};

// The template is found by its own name, so that it can name itself.
const Decoder kTemplate{
    [](const fs::path& dir, const Input& in) { std::ofstream(dir / (in.stem + ".json"), std::ios::binary) << in.bytes; },
    [](const fs::path& dir, const Input& in, const LogCapture& log) {
      testing_support::TestEngine engine;
      // The damaged template's folder is the only resource folder, so the name below can find no
      // other file. The object has to stay alive until the template has been made.
      engine::Resources resources({dir});
      engine::GameObject* made = engine::Instantiate(in.stem);
      return Outcome{made ? Verdict::Defaulted : Verdict::Refused, Logged(log)};
    }};

const Decoder kScript{NoSetup, [](const fs::path&, const Input& in, const LogCapture&) {
                        // The parser reports through this string and an empty result, not by
                        // throwing. The string is the whole message, so a refusal without a reason
                        // would fail the test.
                        std::string error;
                        auto script = engine::Script::Parse(in.bytes, &error);
                        return Outcome{script ? Verdict::Defaulted : Verdict::Refused, error};
                      }};

// An animator controller resource, as an animator names it.
const Decoder kAnimatorController{
    [](const fs::path& dir, const Input& in) {
      // Controllers are looked up in an Animators folder under the resource root, so the file has
      // to be placed there and be named without its extension later.
      fs::create_directories(dir / "Animators");
      std::ofstream(dir / "Animators" / (in.stem + ".json"), std::ios::binary) << in.bytes;
    },
    [](const fs::path& dir, const Input& in, const LogCapture& log) {
      testing_support::TestEngine engine;
      engine::Resources resources({dir});
      auto* animator = engine::GameObject::Create("pig")->AddComponent<engine::Animator>();
      const bool read = animator->SetController(in.stem);
      // Runs one frame even after a refusal, to show that an animator without a controller, or
      // with a partly read one, can still be updated.
      engine.Step();
      return Outcome{read ? Verdict::Defaulted : Verdict::Refused, Logged(log)};
    }};

// Settings that do not read are refused; values of the wrong type keep their defaults, logged.
const Decoder kSettings{NoSetup, [](const fs::path&, const Input& in, const LogCapture& log) {
                          // The message has two sources: the log when the settings were read with
                          // some defaults, and the returned error when they were refused.
                          auto settings = cardstead::GameSettings::LoadFromText(in.bytes);
                          return Outcome{settings ? Verdict::Defaulted : Verdict::Refused,
                                         settings ? Logged(log) : settings.error()};
                        }};

// One server-sent event of the live-change stream: first line its name, the rest its data. One
// that cannot be applied is ignored and the mirror stays as it was.
const Decoder kStreamEvent{NoSetup, [](const fs::path&, const Input& in, const LogCapture& log) {
                             platform::DesktopRealtimeDatabase db({});
                             // The first line is the event's name and everything after it the
                             // data.
                             const size_t newline = in.bytes.find('\n');
                             // Without a line break the whole text is the name and the data is
                             // empty. The check is needed because npos + 1 wraps round to 0 and
                             // would hand over the whole text a second time as data.
                             const bool applied = db.ApplyEvent(in.bytes.substr(0, newline),
                                                                newline == std::string::npos ? "" : in.bytes.substr(newline + 1));
                             // The added words keep the message from being empty, so for these
                             // files the table's own text is what makes sure that the reason was
                             // logged.
                             return Outcome{applied ? Verdict::Defaulted : Verdict::Refused,
                                            Logged(log) + (applied ? "applied" : "event ignored")};
                           }};

// A "Config" reply body: one that does not decode is a faulted read (the defaults stay); one
// that decodes but does not fit ends its group with the values before it kept.
const Decoder kRemoteConfig{NoSetup, [](const fs::path& dir, const Input& in, const LogCapture& log) {
                              // The managers live in the scene, so the engine has to exist before
                              // they are first asked for.
                              testing_support::TestEngine engine(dir);
                              cardstead::AppManager::Instance();
                              auto* remote = cardstead::FirebaseDatabaseManager::Instance();
                              // The body goes through the same two steps as a real reply: decoding
                              // first, then the handler, which gets a failed read as well as a
                              // good one.
                              remote->OnConfigData(platform::DesktopRealtimeDatabase::DecodeRead(in.bytes));
                              // Two values are compared with their defaults just to be named in
                              // the message. The verdict depends on the manager's own success
                              // flag.
                              const bool defaults = remote->_TreasureStarPrice == 5 && remote->WinExp() == 100;
                              // A reply that fails to read is told as any failed read is, not as a warning.
                              return Outcome{remote->_successGetFirebaseData ? Verdict::Defaulted : Verdict::Refused,
                                             Logged(log, engine::LogLevel::Info) + (defaults ? " (defaults kept)" : "")};
                            }};

// A social-network profile reply: one that is not a JSON object fails the request, fields of the
// wrong type keep the values the player had.
const Decoder kSocialProfile{NoSetup, [](const fs::path&, const Input& in, const LogCapture& log) {
                               // The three values start as "kept", so any field that a damaged
                               // reply overwrites can be seen in the message.
                               std::string id = "kept", name = "kept", url = "kept";
                               // The result tells whether the reply was an object at all. Fields
                               // of the wrong type do not make it false; they leave their value as
                               // it was.
                               const bool read = cardstead::FacebookManager::ApplyProfile(in.bytes, id, name, url);
                               const bool kept = id == "kept" && name == "kept" && url == "kept";
                               return Outcome{read ? Verdict::Defaulted : Verdict::Refused,
                                              Logged(log) + (kept ? "values kept" : id + "/" + name + "/" + url)};
                             }};

// A cached profile picture: bytes that do not decode give no picture (and are fetched again).
const Decoder kProfilePicture{NoSetup, [](const fs::path& dir, const Input& in, const LogCapture& log) {
                                testing_support::TestEngine engine(dir);
                                // The size is passed beside the pointer, so the decoder works
                                // within the bytes given and a file cut short must end in a
                                // failure, not in a read past the end.
                                auto picture = engine::Texture::FromBytes(in.bytes.data(), in.bytes.size());
                                return Outcome{picture ? Verdict::Defaulted : Verdict::Refused, Logged(log)};
                              }};

// An atlas page read when first drawn: a bad header refuses the page, a bad body leaves it
// without pixels (nothing drawn).
const Decoder kAtlasPage{
    [](const fs::path& dir, const Input& in) { std::ofstream(dir / "page.png", std::ios::binary) << in.bytes; },
    [](const fs::path& dir, const Input&, const LogCapture& log) {
      testing_support::TestEngine engine(dir);
      // Only the header is read here, so a damaged body is not noticed yet and the page is
      // returned. A damaged header gives null at once.
      auto page = engine::Texture::FromFileWhenDrawn(dir / "page.png");
      if (!page) return Outcome{Verdict::Refused, Logged(log)};
      // Asking for the surface is what decodes the body. The failure leaves it empty, and the
      // second request must neither decode again nor log again, which the count of exactly one
      // warning proves.
      EXPECT_FALSE(page->surface());
      EXPECT_FALSE(page->surface());  // not tried twice
      EXPECT_EQ(log.Count(engine::LogLevel::Warning, "page.png"), 1);
      return Outcome{Verdict::Defaulted, Logged(log)};
    }};

// The saved game in progress; a damaged one is refused and stays where it was.
Outcome LoadGameInProgress(const fs::path& dir, const LogCapture& log) {
  // The store and its binding last for this call alone, and the order is load, save, unbind. The
  // save comes after a refused load on purpose, to show that the entry is still in the file.
  engine::PrefsStore store(dir / "prefs.json");
  engine::Prefs::Bind(&store);
  // All cases share one process, so what the class remembers of earlier reports is cleared. Each
  // case needs its own line in the log, as that is its message.
  cardstead::CGGamePlaySave::ResetReportForTests();
  const bool loaded = cardstead::CGGamePlaySave::LoadGamePlayData().has_value();
  EXPECT_TRUE(store.Flush());
  engine::Prefs::Bind(nullptr);
  return {loaded ? Verdict::Defaulted : Verdict::Refused, Logged(log)};
}
// Text fixtures may end with a line break that is not part of the value. Only breaks at the end
// are removed, so spaces and breaks inside stay as part of the damage.
std::string TrimmedLine(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}
const Decoder kGameInProgress{
    [](const fs::path& dir, const Input& in) {
      // The JSON is enciphered properly, so that the refusal comes from checking the cards, level
      // and mode and not from the cipher.
      StoreEntry(dir, *cardstead::CryptUtil::AesEncryptBase64(in.bytes, cardstead::GameSettings::Current().CryptDataKey),
                 "GameControl");
    },
    [](const fs::path& dir, const Input&, const LogCapture& log) { return LoadGameInProgress(dir, log); }};
// Here the stored text itself is damaged, so it goes in as it is, without enciphering. The line
// break is trimmed first, or it would be a second fault beside the intended one.
const Decoder kGameInProgressStored{
    [](const fs::path& dir, const Input& in) { StoreEntry(dir, TrimmedLine(in.bytes), "GameControl"); },
    [](const fs::path& dir, const Input&, const LogCapture& log) { return LoadGameInProgress(dir, log); }};

// Card look tables: rows that do not read are skipped (logged), the rest keep their defaults.
const Decoder kNumberStyles{NoSetup, [](const fs::path&, const Input& in, const LogCapture& log) {
                              // The parsed table is not looked at. The verdict is fixed, and the
                              // test depends on the log naming the rows, or the file, that could
                              // not be read.
                              cardstead::CGNumberStyleTable::Parse(in.bytes);
                              return Outcome{Verdict::Defaulted, Logged(log)};
                            }};
const Decoder kScaleUpProperty{NoSetup, [](const fs::path&, const Input& in, const LogCapture& log) {
                                 const auto p = cardstead::CardScaleUpProperty::Parse(in.bytes);
                                 // Compared with a property built without any file, so the test
                                 // does not repeat the default number.
                                 EXPECT_FLOAT_EQ(p.Scale(), cardstead::CardScaleUpProperty{}.Scale());
                                 return Outcome{Verdict::Defaulted, Logged(log)};
                               }};
const Decoder kTableColour{NoSetup, [](const fs::path&, const Input& in, const LogCapture&) {
                             // The trailing line break is trimmed so that it cannot be the reason
                             // for the refusal. The parser returns no colour and no reason, so the
                             // message is written here.
                             const bool read = cardstead::DataManager::ParseTableColor(TrimmedLine(in.bytes)).has_value();
                             return Outcome{read ? Verdict::Defaulted : Verdict::Refused, read ? "" : "the row shows white"};
                           }};
// The tutorial's speaker texts: a table that does not read holds no text (the box shows empty);
// a short row reads English for the languages it lacks.
const Decoder kTutorialText{NoSetup, [](const fs::path&, const Input& in, const LogCapture& log) {
                              cardstead::TutorialTextTable table;
                              // Load returns false when the table could not be read. A row that is
                              // only short still counts as read, and the missing languages must
                              // then show up in the log.
                              const bool rows = table.Load(in.bytes);
                              return Outcome{rows ? Verdict::Defaulted : Verdict::Refused, Logged(log)};
                            }};

// The farm's step and text tables: a table that does not read is empty (the farm shows no objects
// and has no next step), said once.
template <class Row>
Outcome DecodeFarmTable(const Input& in, const LogCapture& log) {
  // The table's name is passed in so that the error can name it; here it is the file's stem, which
  // the count below searches for.
  const auto rows = cardstead::ParseTableRows<Row>(in.stem, in.bytes);
  // A damaged table must come back as an empty list and not as null, so that code going through
  // the rows needs no check of its own. Null would give Defaulted here and fail the case.
  const bool empty = rows && rows->empty();
  EXPECT_EQ(log.Count(engine::LogLevel::Error, in.stem), 1) << "said once";
  return Outcome{empty ? Verdict::Refused : Verdict::Defaulted, Logged(log)};
}
// The wrapper does nothing but choose the row type. A Decoder holds a plain function pointer of a
// fixed form, so each row type needs one of its own.
const Decoder kFarmStepTable{NoSetup, [](const fs::path&, const Input& in, const LogCapture& log) {
                               return DecodeFarmTable<cardstead::ExportFarmStep>(in, log);
                             }};
const Decoder kFarmTextTable{NoSetup, [](const fs::path&, const Input& in, const LogCapture& log) {
                               return DecodeFarmTable<cardstead::ExportFarmText>(in, log);
                             }};
const Decoder kPetMissionTable{NoSetup, [](const fs::path&, const Input& in, const LogCapture& log) {
                                 return DecodeFarmTable<cardstead::ExportPetMissionData>(in, log);
                               }};

// The pet unlock record after its load repair: records named by no pet id, or by an id the pet
// table does not hold, are dropped; a queued id is kept once; the rest stays.
const Decoder kPetRecord{NoSetup, [](const fs::path&, const Input& in, const LogCapture&) {
                           testing_support::TestEngine engine;
                           // Reading keeps whatever ids the file has. It is DataCheck below that
                           // drops the unknown ones, as that needs the pet table.
                           auto read = cardstead::JsonHelper::DeserializeObject<cardstead::UserPetCollectionData>(in.bytes);
                           if (!read) return Outcome{Verdict::Refused, read.error()};
                           cardstead::UserPetCollectionData pets = read.value();
                           // An empty farm is enough, as the damage lies in the ids and not in the
                           // farm's progress.
                           cardstead::UserFarmData farm;
                           pets.DataCheck(farm);
                           // Two records are left, with pet 4 still complete and the queue holding
                           // 4 and 5 once each. The repair must take out the bad ids without
                           // touching what the player has unlocked.
                           EXPECT_EQ(pets.detailData.size(), 2u);
                           EXPECT_TRUE(pets.detailData.Get(4) && pets.detailData.Get(4)->isComplete) << "kept";
                           EXPECT_EQ(pets.latestCompletedPets, (std::vector<int32_t>{4, 5}));
                           return Outcome{Verdict::Defaulted, "unknown pets dropped"};
                         }};

const Decoder kCollectFarmTable{NoSetup, [](const fs::path&, const Input& in, const LogCapture& log) {
                                  return DecodeFarmTable<cardstead::ExportCollectFarm>(in, log);
                                }};

// Content bundles: a damaged file is no bundle.
const Decoder kBundle{NoSetup, [](const fs::path&, const Input& in, const LogCapture&) {
                        // The bundle gives no reason for a refusal, just null, so the message is
                        // written here. A damaged file that was accepted leaves it empty and
                        // fails.
                        const bool read = engine::Bundle::FromBytes(in.bytes) != nullptr;
                        return Outcome{read ? Verdict::Defaulted : Verdict::Refused, read ? "" : "not a bundle"};
                      }};

// A game-server reply body: code -1 and no record.
const Decoder kServerReply{NoSetup, [](const fs::path&, const Input& in, const LogCapture&) {
                             testing_support::TestEngine engine;
                             // The settings are global. They are swapped for the shipped ones,
                             // whose keys the client needs, and put back before the results are
                             // checked.
                             const auto saved = cardstead::GameSettings::Current();
                             cardstead::GameSettings::SetCurrent(ShippedSettings());
                             auto* client = engine::GameObject::Create("client")->AddComponent<cardstead::ApiMessageHandler>();
                             // Must come after the swap, as it takes the app key from the settings
                             // that are current at this moment.
                             client->SetAppKey(cardstead::STORE_TYPE::GOOGLE, "Cloverdale",
                                               cardstead::GameSettings::Current().AppKey);
                             // The text is trimmed so that the line break is not the fault being
                             // tested. The call returns two things: a result with code and
                             // message, and the record, which must be missing whenever the code is
                             // -1.
                             auto [result, reply] =
                                 client->GetNotifyResult<cardstead::ApiBoardMyRankNotify>(TrimmedLine(in.bytes));
                             cardstead::GameSettings::SetCurrent(saved);
                             EXPECT_EQ(result.code, -1);
                             EXPECT_FALSE(reply);
                             return Outcome{reply ? Verdict::Defaulted : Verdict::Refused, result.message.value_or("")};
                           }};

// FreeCell's own part of a saved deal: every damaged text is refused (the resume then deals anew).
const Decoder kFreeCellSave{NoSetup, [](const fs::path&, const Input& in, const LogCapture&) {
                              std::vector<int> piles;
                              // The reader is told which piles a deal has: 3001 to 3004, 2001 to
                              // 2004 and, below, 1001 to 1008. These sixteen and the 52 cards are
                              // what the saved text is checked against, so a missing pile, a
                              // missing card or a card on two piles can be noticed.
                              for (int base : {3000, 2000}) for (int i = 1; i <= 4; ++i) piles.push_back(base + i);
                              for (int i = 1; i <= 8; ++i) piles.push_back(1000 + i);
                              auto read = cardstead::ReadFreeCellPlayData(in.bytes, piles, 52);
                              return Outcome{read ? Verdict::Defaulted : Verdict::Refused, read ? "" : read.error()};
                            }};
// The Pyramid's play data inside a saved deal: refused as a whole, so the deal starts anew.
const Decoder kPyramidSave{NoSetup, [](const fs::path&, const Input& in, const LogCapture&) {
                             std::string why;
                             // The seven pile ids and the 52 cards describe a whole deal. A reason
                             // for refusing comes back through the last argument; it is also the
                             // message, so a refusal without one fails.
                             const auto data = cardstead::ReadPyramidSaveData(
                                 in.bytes, {2001, 2002, 2003, 2004, 3001, 3002, 3003}, 52, &why);
                             return Outcome{data ? Verdict::Defaulted : Verdict::Refused, why};
                           }};
// Spider's own part of the saved game: piles that cannot be rebuilt are refused (the game deals
// anew); a damaged undo list or suit pair only loses itself.
const Decoder kSpiderSave{NoSetup, [](const fs::path&, const Input& in, const LogCapture&) {
                            // Piles come first: if they cannot be rebuilt there is no state at
                            // all. With a state, the message names the part that was lost, the
                            // undo list before the suits, and stays empty if nothing was.
                            auto state = cardstead::DecodeSpiderPlayData(TrimmedLine(in.bytes));
                            if (!state) return Outcome{Verdict::Refused, state.error()};
                            return Outcome{Verdict::Defaulted, !state->undoReadable ? "the undo list is left empty"
                                                                : !state->shapes  ? "the suits come from the cards"
                                                                                  : ""};
                          }};

// The rows below are filled in this order. Without the last value the text is not compared, and
// then any message that is not empty will do.
struct Case {
  const char* file;
  const Decoder* decoder;
  Verdict expected;
  const char* says = nullptr;  // what the message must hold, where it matters
};

// One line per damaged file.
const Case kCases[] = {
    {"prefs_truncated.json", &kPrefsFile, Verdict::Refused},
    {"prefs_nested_too_deep.json", &kPrefsFile, Verdict::Refused, "JSON nested deeper than 1024 levels"},
    {"record_entry_not_base64.txt", &kRecordEntry, Verdict::Refused},
    {"record_entry_wrong_length.txt", &kRecordEntry, Verdict::Refused},
    {"record_json_wrong_types.json", &kRecordJson, Verdict::Defaulted},
    {"record_json_nested_too_deep.json", &kRecordJson, Verdict::Refused, "JSON nested deeper than 1024 levels"},
    {"record_json_coins_as_text.json", &kRecordFields, Verdict::Defaulted, "U1.I0"},
    {"record_json_coins_past_int32.json", &kRecordFields, Verdict::Defaulted, "U1.I0"},
    {"record_json_empty_object.json", &kRecordFields, Verdict::Defaulted, "none of the record's fields"},
    {"delivery_record_bad_stock_and_orders.json", &kDeliveryRecord, Verdict::Defaulted},
    {"zoo_record_broken_farms.json", &kZooRecord, Verdict::Defaulted},
    {"challenge_record_bad_held_records.json", &kChallengeRecord, Verdict::Defaulted},
    {"klondike_deal_bad_cards.txt", &kKlondikeDeal, Verdict::Refused},
    {"easy_deal_bad_cards.txt", &kEasyDeal, Verdict::Defaulted},
    {"notifications_wrong_types.json", &kNotifications, Verdict::Defaulted},
    {"consent_not_json.json", &kConsent, Verdict::Defaulted},
    {"consent_wrong_type.json", &kConsent, Verdict::Defaulted},
    {"template_self_include.json", &kTemplate, Verdict::Refused},
    {"template_nested_too_deep.json", &kTemplate, Verdict::Refused},
    {"template_number_out_of_range.json", &kTemplate, Verdict::Defaulted},
    {"script_wait_inf.txt", &kScript, Verdict::Refused},
    {"script_frames_out_of_range.txt", &kScript, Verdict::Refused},
    {"animator_controller_cut_short.json", &kAnimatorController, Verdict::Refused},
    {"animator_controller_no_state.json", &kAnimatorController, Verdict::Refused},
    {"animator_controller_wrong_parts.json", &kAnimatorController, Verdict::Defaulted},
    {"animator_controller_nested_too_deep.json", &kAnimatorController, Verdict::Refused,
     "JSON nested deeper than 1024 levels"},
    {"settings_short_key.json", &kSettings, Verdict::Refused},
    {"settings_nested_too_deep.json", &kSettings, Verdict::Refused, "JSON nested deeper than 1024 levels"},
    {"settings_wrong_types.json", &kSettings, Verdict::Defaulted, "is not of its type"},
    {"stream_event_put_nested_too_deep.txt", &kStreamEvent, Verdict::Refused, "JSON nested deeper than 1024 levels"},
    {"stream_event_put_path_too_deep.txt", &kStreamEvent, Verdict::Refused, "path nests deeper than 1024"},
    {"remote_config_not_json.json", &kRemoteConfig, Verdict::Refused},
    {"remote_config_cut_short.json", &kRemoteConfig, Verdict::Refused},
    {"remote_config_bad_send_play_info.json", &kRemoteConfig, Verdict::Defaulted},
    {"remote_config_wrong_types.json", &kRemoteConfig, Verdict::Defaulted},
    {"remote_config_gift_bad_dates.json", &kRemoteConfig, Verdict::Defaulted},
    {"remote_config_challenge_wrong_kind.json", &kRemoteConfig, Verdict::Defaulted,
     "CHALLENGE/BASEDATA has a value of the wrong kind; the tuning stays"},
    {"remote_config_nested_too_deep.json", &kRemoteConfig, Verdict::Refused, "JSON nested deeper than 1024 levels"},
    {"social_profile_not_json.json", &kSocialProfile, Verdict::Refused},
    {"social_profile_not_an_object.json", &kSocialProfile, Verdict::Refused},
    {"social_profile_wrong_types.json", &kSocialProfile, Verdict::Defaulted},
    {"profile_picture_not_an_image.dat", &kProfilePicture, Verdict::Refused},
    {"profile_picture_truncated.dat", &kProfilePicture, Verdict::Refused},
    {"atlas_page_header_cut_short.png", &kAtlasPage, Verdict::Refused},
    {"atlas_page_header_too_large.png", &kAtlasPage, Verdict::Refused},
    {"atlas_page_body_cut_short.png", &kAtlasPage, Verdict::Defaulted},
    {"gamecontrol_card_id_out_of_range.json", &kGameInProgress, Verdict::Refused},
    {"gamecontrol_level_out_of_range.json", &kGameInProgress, Verdict::Refused},
    {"gamecontrol_mode_none.json", &kGameInProgress, Verdict::Refused},
    {"gamecontrol_mode_out_of_range.json", &kGameInProgress, Verdict::Refused},
    {"gamecontrol_no_card_list.json", &kGameInProgress, Verdict::Refused},
    {"gamecontrol_not_an_object.json", &kGameInProgress, Verdict::Refused},
    {"gamecontrol_not_json.json", &kGameInProgress, Verdict::Refused},
    {"gamecontrol_number_out_of_range.json", &kGameInProgress, Verdict::Refused},
    {"gamecontrol_number_zero.json", &kGameInProgress, Verdict::Refused},
    {"gamecontrol_repeated_card_id.json", &kGameInProgress, Verdict::Refused},
    {"gamecontrol_short_card_list.json", &kGameInProgress, Verdict::Refused},
    {"gamecontrol_spider_52_cards.json", &kGameInProgress, Verdict::Refused},
    {"gamecontrol_suit_out_of_range.json", &kGameInProgress, Verdict::Refused},
    {"gamecontrol_type_out_of_range.json", &kGameInProgress, Verdict::Refused},
    {"gamecontrol_stored_not_base64.txt", &kGameInProgressStored, Verdict::Refused},
    {"gamecontrol_stored_not_cipher.txt", &kGameInProgressStored, Verdict::Refused},
    {"freecell_save_not_json.json", &kFreeCellSave, Verdict::Refused},
    {"freecell_save_no_undo_key.json", &kFreeCellSave, Verdict::Refused},
    {"freecell_save_no_weekend_key.json", &kFreeCellSave, Verdict::Refused},
    {"freecell_save_no_pile_key.json", &kFreeCellSave, Verdict::Refused},
    {"freecell_save_unknown_card_id.json", &kFreeCellSave, Verdict::Refused},
    {"freecell_save_card_on_two_piles.json", &kFreeCellSave, Verdict::Refused},
    {"freecell_save_cards_missing.json", &kFreeCellSave, Verdict::Refused},
    {"freecell_save_undo_not_a_list.json", &kFreeCellSave, Verdict::Refused},
    {"freecell_save_pile_not_a_list.json", &kFreeCellSave, Verdict::Refused},
    {"freecell_save_hide_index_not_a_number.json", &kFreeCellSave, Verdict::Refused},
    {"freecell_save_not_an_object.json", &kFreeCellSave, Verdict::Refused},
    {"card_number_style_bad_rows.json", &kNumberStyles, Verdict::Defaulted},
    {"pyramid_save_no_undo_key.json", &kPyramidSave, Verdict::Refused},
    {"pyramid_save_no_weekend_key.json", &kPyramidSave, Verdict::Refused},
    {"pyramid_save_unknown_card_id.json", &kPyramidSave, Verdict::Refused},
    {"pyramid_save_short_row.json", &kPyramidSave, Verdict::Refused},
    {"pyramid_save_card_placed_twice.json", &kPyramidSave, Verdict::Refused},
    {"pyramid_save_undo_wrong_types.json", &kPyramidSave, Verdict::Refused},
    {"pyramid_save_row_not_text.json", &kPyramidSave, Verdict::Refused},
    {"pyramid_save_not_json.json", &kPyramidSave, Verdict::Refused},
    {"pyramid_save_no_recycle_count.json", &kPyramidSave, Verdict::Defaulted},
    {"card_number_style_binary.json", &kNumberStyles, Verdict::Defaulted},
    {"card_number_style_not_a_list.json", &kNumberStyles, Verdict::Defaulted},
    {"card_number_style_truncated.json", &kNumberStyles, Verdict::Defaulted},
    {"card_scale_up_property_not_an_object.json", &kScaleUpProperty, Verdict::Defaulted},
    {"card_scale_up_property_truncated.json", &kScaleUpProperty, Verdict::Defaulted},
    {"card_scale_up_property_wrong_types.json", &kScaleUpProperty, Verdict::Defaulted},
    {"table_property_color_empty_part.txt", &kTableColour, Verdict::Refused},
    {"table_property_color_five_parts.txt", &kTableColour, Verdict::Refused},
    {"table_property_color_nan.txt", &kTableColour, Verdict::Refused},
    {"table_property_color_three_parts.txt", &kTableColour, Verdict::Refused},
    {"table_property_color_word.txt", &kTableColour, Verdict::Refused},
    {"bundle_bad_magic.csbundle", &kBundle, Verdict::Refused},
    {"bundle_count_past_end.csbundle", &kBundle, Verdict::Refused},
    {"bundle_offset_overflow.csbundle", &kBundle, Verdict::Refused},
    {"bundle_truncated_data.csbundle", &kBundle, Verdict::Refused},
    {"net_reply_bad_zlib.txt", &kServerReply, Verdict::Refused},
    {"net_reply_cut_zlib.txt", &kServerReply, Verdict::Refused},
    {"net_reply_not_base64.txt", &kServerReply, Verdict::Refused},
    {"net_reply_plain_json.txt", &kServerReply, Verdict::Refused},
    {"spider_save_not_json.json", &kSpiderSave, Verdict::Refused},
    {"spider_save_not_an_object.json", &kSpiderSave, Verdict::Refused},
    {"spider_save_pile_not_a_list.json", &kSpiderSave, Verdict::Refused},
    {"spider_save_card_twice.json", &kSpiderSave, Verdict::Refused},
    {"spider_save_card_missing.json", &kSpiderSave, Verdict::Refused},
    {"spider_save_card_id_out_of_range.json", &kSpiderSave, Verdict::Refused},
    {"spider_save_undo_unreadable.json", &kSpiderSave, Verdict::Defaulted},
    {"spider_save_suits_same_colour.json", &kSpiderSave, Verdict::Defaulted},
    {"klondike_save_card_missing.json", &kKlondikeSave, Verdict::Refused},
    {"klondike_save_card_twice.json", &kKlondikeSave, Verdict::Refused},
    {"klondike_save_counts_wrong_types.json", &kKlondikeSave, Verdict::Defaulted},
    {"klondike_save_not_an_object.json", &kKlondikeSave, Verdict::Refused},
    {"klondike_save_pile_id_out_of_range.json", &kKlondikeSave, Verdict::Refused},
    {"klondike_save_pile_not_a_list.json", &kKlondikeSave, Verdict::Refused},
    {"klondike_save_truncated.json", &kKlondikeSave, Verdict::Refused},
    {"klondike_save_undo_not_a_list.json", &kKlondikeSave, Verdict::Defaulted},
    {"tutorial_text_not_a_list.json", &kTutorialText, Verdict::Refused},
    {"farm_step_not_a_list.json", &kFarmStepTable, Verdict::Refused},
    {"farm_step_truncated.json", &kFarmStepTable, Verdict::Refused},
    {"farm_step_wrong_types.json", &kFarmStepTable, Verdict::Refused},
    {"farm_text_wrong_types.json", &kFarmTextTable, Verdict::Refused},
    {"tutorial_text_wrong_types.json", &kTutorialText, Verdict::Refused},
    {"tutorial_text_short_row.json", &kTutorialText, Verdict::Defaulted},
    {"pet_mission_data_wrong_types.json", &kPetMissionTable, Verdict::Refused},
    {"pet_mission_data_truncated.json", &kPetMissionTable, Verdict::Refused},
    {"pet_record_bad_ids.json", &kPetRecord, Verdict::Defaulted},
    {"collect_farm_not_a_list.json", &kCollectFarmTable, Verdict::Refused},
    {"collect_farm_truncated.json", &kCollectFarmTable, Verdict::Refused},
    {"collect_farm_wrong_types.json", &kCollectFarmTable, Verdict::Refused},
};

// GoogleTest finds this function through the type's namespace and prints the file name for a
// failing case. Without it the raw bytes of the struct would be printed.
void PrintTo(const Case& c, std::ostream* os) { *os << c.file; }

// Takes the contents of all files below the folder, subfolders included, as some decoders place
// their input in one. The full path is the key, so two such maps of the same folder can be
// compared entry by entry.
std::map<fs::path, std::string> Files(const fs::path& dir) {
  std::map<fs::path, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) files[e.path()] = Slurp(e.path());
  return files;
}

class DamagedInput : public ::testing::TestWithParam<Case> {
 protected:
  // Runs before each case, and so before any setup that enciphers with the current key.
  void SetUp() override { UseFixtureSettings(); }
  // Puts empty settings back, so that the fixture's keys do not reach tests that run later in the
  // same process.
  void TearDown() override { cardstead::GameSettings::SetCurrent({}); }
};

TEST_P(DamagedInput, GivesAClearErrorOrASafeDefaultAndKeepsThePlayersFiles) {
  const Case& c = GetParam();
  const fs::path file = kFolder / c.file;
  // Catches a table row whose file was renamed or removed. Without it the bytes would read as
  // empty, and many decoders would refuse that and seem to pass.
  ASSERT_TRUE(fs::is_regular_file(file)) << file;
  const Input in{file.stem().string(), Slurp(file)};
  TempDir dir;
  // Lays out the folder first and records it afterwards, so the record is what the player had
  // before the game read anything.
  c.decoder->setup(dir.path(), in);
  const auto before = Files(dir.path());

  Outcome outcome{};
  {
    // Capturing starts after setup, so the messages come from decoding alone. The outcome is
    // declared outside this block and holds its own text, and so can be used after the capture has
    // ended.
    LogCapture log;
    try {
      outcome = c.decoder->decode(dir.path(), in, log);
    } catch (const std::exception& e) {
      // An exception is a failure in itself, even where a refusal is expected. Catching it here
      // ends this case with its reason and lets the remaining files run.
      FAIL() << "threw: " << e.what();
    } catch (...) {
      FAIL() << "threw";
    }
  }
  // A file may fail in both directions: taken although it should be refused, or refused although
  // the good parts should have been kept.
  EXPECT_EQ(outcome.verdict, c.expected) << outcome.message;
  EXPECT_FALSE(outcome.message.empty()) << "the outcome says what happened";
  // The wording is checked for those files where the reason matters, such as a nesting limit that
  // must be told apart from any other syntax error.
  if (c.says) {
    EXPECT_NE(outcome.message.find(c.says), std::string::npos) << outcome.message;
  }

  // Every file the player had is still there as it was, or kept whole under another name.
  const auto after = Files(dir.path());
  for (const auto& [path, bytes] : before) {
    auto same = after.find(path);
    // The same path with the same bytes is enough, even if the file was written again in between.
    if (same != after.end() && same->second == bytes) continue;
    // Looks for the old contents under any name, so the test does not depend on how the copy is
    // called. A copy that was cut short or altered does not count.
    const bool kept = std::any_of(after.begin(), after.end(), [&](const auto& f) { return f.second == bytes; });
    EXPECT_TRUE(kept) << path << " was changed and no copy was kept";
  }
}

// GoogleTest allows only letters, digits and underscores in these names, so "prefs_truncated.json"
// becomes "prefs_truncated_json". Two files that differ in nothing but such signs would get the
// same name, which is not allowed either.
INSTANTIATE_TEST_SUITE_P(Folder, DamagedInput, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.file;
  // The cast is needed, as isalnum is undefined for a negative char, which a file name outside
  // ASCII can contain.
  std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
  return name;
});

// The other direction of the check above: each row needs its file, and each file needs its row. A
// new damaged file without a decoder would otherwise lie in the folder untested.
TEST(DamagedInputs, EveryFileInTheFolderHasATableEntry) {
  for (const auto& e : fs::directory_iterator(kFolder)) {
    const std::string name = e.path().filename().string();
    // The folder's own description is no damaged input and is the one name left out.
    if (name == "README.md") continue;
    const bool listed = std::any_of(std::begin(kCases), std::end(kCases), [&](const Case& c) { return name == c.file; });
    EXPECT_TRUE(listed) << name << " has no entry in kCases";
  }
}

}  // namespace
