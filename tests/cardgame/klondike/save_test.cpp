/*
 * Saves Klondike tables, loads them into a new scene and checks that the table comes back. Data
 * flows from Deal or SaveOf through a CGGamePlayData, which some tests damage as JSON, into Resume
 * or the same calls made by hand, and then into comparisons of piles, indexes and state. Two kinds
 * of damage are kept apart: a card list that cannot be rebuilt costs the whole table, while a lost
 * undo list or count costs just itself. The last test skips the scene and round-trips the save
 * state's text alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "klondike_scene.h"

namespace cardstead::testing_klondike {
namespace {

// The defaulted equality compares each field, so a field added here joins the round-trip check
// without further code, provided Take fills it.
struct Snapshot {
  std::vector<std::string> columns;
  std::vector<float> columnY;  // world heights of the cards: the fan spacing at the table's scale
  std::vector<int> waste;
  // One character per waste entry: the fan slot as a digit if face up, "-" if still in the stock.
  // The digit is '0' plus the slot, so the string stays readable just for slots 0 to 9.
  std::string slots;
  int wasteIndex = 0;
  int moves = 0;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Take(KlondikeScene& s) {
  Snapshot out;
  for (int i = 0; i < 7; ++i) {
    // Heights are rounded to two decimals, so float noise between two scenes cannot break the
    // exact vector comparison: 1.234 and 1.2341 both become 1.23.
    out.columns.push_back(s.Column(i));
    for (auto& c : s.game->tableauCards(i)) out.columnY.push_back(std::round(c->position().y * 100) / 100);
  }
  for (auto& c : s.game->wasteCards()) {
    out.waste.push_back(c->cardId());
    out.slots += c->isCardFront() ? char('0' + c->wasteIndex()) : '-';
  }
  out.wasteIndex = s.game->currentWasteIndex();
  out.moves = s.game->playRecordData().moveCount;
  return out;
}

// What the manager keeps of a deal saved in progress.
CGGamePlayData Saved(CGGameKlondike* g) {
  // The save must run first, as it fills the play data read below. The result is returned by value
  // because the caller lets the scene go before using it.
  g->SaveUserGamePlayData();
  EXPECT_TRUE(g->playSave().gamePlayData);
  return *g->playSave().gamePlayData;
}

// Order matters: the scene is loaded, the game is given the data, and then the LOAD state builds
// the table from it. The half second lets the cards arrive before anyone reads positions. The
// pointer returned is the scene's own game, so callers keep the scene in scope.
CGGameKlondike* Resume(KlondikeScene& s, const CGGamePlayData& data) {
  s.Load();
  EXPECT_TRUE(s.game->LoadUserGamePlayData(data));
  s.game->SetState(CONTROL_STATE::LOAD);
  s.Settle(0.5f);
  return s.game;
}

// HARD draws three at a time, so two taps turn up six cards. The first scene ends with its block,
// leaving data, before and nextToDraw as the only things the second scene is judged by.
TEST(KlondikeSave, AMidDrawThreeRoundTripReproducesTheFan) {
  CGGamePlayData data;
  Snapshot before;
  int nextToDraw = 0;
  {
    KlondikeScene s;
    CGGameKlondike* g = s.Deal(GAME_LEVEL::HARD);
    for (int i = 0; i < 2; ++i) {
      g->OnClickObject(g->wastePanel());
      s.Settle();
    }
    before = Take(s);
    // The waste list holds drawn and undrawn cards together, and the current index counts the
    // drawn ones. It is therefore also the position of the next card to draw, here 6.
    nextToDraw = g->wasteCards()[size_t(g->currentWasteIndex())]->cardId();
    data = Saved(g);
  }
  KlondikeScene s;
  CGGameKlondike* g = Resume(s, data);
  EXPECT_EQ(Take(s), before);
  // The newest card sits in slot 0, the one before in 1, and all older ones share slot 2. Checking
  // the literal string guards against two equal but wrong snapshots.
  EXPECT_EQ(before.slots.substr(0, 6), "222210");
  EXPECT_EQ(g->currentState(), CONTROL_STATE::PLAY);
  for (auto& c : g->wasteCards()) {
    if (c->isCardFront()) {
      EXPECT_NEAR(c->position().x, g->GetWasteChildWorldPos(c->wasteIndex()).x, 1e-3);
    }
  }
  // One more draw shows that the resumed stock is playable and in order: entries 6, 7 and 8 turn
  // up, entry 6 is the card noted before the save, and entry 8, drawn last, takes slot 0.
  g->OnClickObject(g->wastePanel());
  s.Settle();
  EXPECT_EQ(g->wasteCards()[6]->cardId(), nextToDraw);
  EXPECT_EQ(g->wasteCards()[8]->wasteIndex(), 0);
}

// The save is made at MASTER, a level that neither key value stands for, so the EASY or HARD seen
// afterwards can only come from the added key. It is stored as text: "0" gives draw one and "1"
// gives draw three.
TEST(KlondikeSave, TheLegacyDrawModeKeySetsTheLevel) {
  for (int mode : {0, 1}) {
    TableSpec t;
    // A leading "-" lays the card face down; the last name in a column is its top card.
    t.columns = {{{"-D9", "C4"}, {}, {}, {}, {}, {}, {}}};
    CGGamePlayData data = KlondikeScene::SaveOf(t, GAME_LEVEL::MASTER);
    Json j = Json::parse(*data.playData);
    j["8000"] = std::to_string(mode);
    data.playData = j.dump();
    KlondikeScene s;
    CGGameKlondike* g = Resume(s, data);
    EXPECT_EQ(g->gameLevel(), mode == 1 ? GAME_LEVEL::HARD : GAME_LEVEL::EASY);
    EXPECT_EQ(g->drawMode(), mode == 1 ? CGGameKlondike::KLONDIKE_DRAW_MODE::Three : CGGameKlondike::KLONDIKE_DRAW_MODE::One);
    // Never written back.
    EXPECT_FALSE(Json::parse(*g->GetCustomPlayData()).contains("8000"));
  }
}

TEST(KlondikeSave, KeysInOrderAndMasterWithNoRecycleLeftShowsTheMarkAtOnce) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"-D9", "C4"}, {}, {}, {}, {}, {}, {}}};
  // Two recycles are the whole MASTER allowance. With the stock empty as well, the mark has to
  // show from the laid table alone, before any tap.
  t.refresh = 2;
  // Every other card drawn: the stock is empty.
  for (int k = 0; k < 52; ++k) {
    // Suit comes from k / 13 and number from k % 13 + 1: k = 0 is C1, k = 13 is D1, k = 51 is S13.
    const std::string name = std::string(1, "CDHS"[k / 13]) + std::to_string(k % 13 + 1);
    if (name != "D9" && name != "C4") t.waste.push_back(name);
  }
  // An index equal to the list's size means that no card is left to draw, here 52 - 2 = 50.
  t.currentWasteIndex = int(t.waste.size());
  CGGameKlondike* g = s.Lay(t, GAME_LEVEL::MASTER);
  EXPECT_TRUE(g->IsMasterLimitShown());
  std::vector<std::string> keys;
  // This compares order, not just presence. The Json type has to keep insertion order for it to
  // hold, since sorted keys would put "-100" ahead of "-300".
  const Json saved = Json::parse(*g->GetCustomPlayData());
  for (auto& [k, v] : saved.items()) keys.push_back(k);
  const std::vector<std::string> order = {"-300", "-100", "-101", "-102", "-103", "-200", "-201", "-202", "-203",
                                          "-204", "-205", "-206", "9000", "9998", "9999", "8001", "9100"};
  EXPECT_EQ(keys, order);
}

// Both states must accept touches; a fresh table waits in READY, and one already played goes
// straight to PLAY.
TEST(KlondikeSave, ReadyOrPlayByPlayTime) {
  for (bool fresh : {true, false}) {
    KlondikeScene s;
    TableSpec t;
    t.columns = {{{"-D9", "C4"}, {}, {}, {}, {}, {}, {}}};
    CGGameKlondike* g = s.Lay(t, GAME_LEVEL::HARD, fresh);
    EXPECT_EQ(g->currentState(), fresh ? CONTROL_STATE::READY : CONTROL_STATE::PLAY);
    EXPECT_TRUE(g->isCanTouch());
  }
}

// Each case damages its own copy of one good save. The laid table has an empty last column, so
// seven cards there afterwards prove a new deal, not a partly restored one.
TEST(KlondikeSave, AStateThatCannotBeRebuiltFallsBackToANewDealOfTheSameLevel) {
  TableSpec t;
  t.columns = {{{"-D9", "C4"}, {}, {}, {}, {}, {}, {}}};
  const CGGamePlayData good = KlondikeScene::SaveOf(t, GAME_LEVEL::MASTER);
  auto edit = [&](auto change) {
    CGGamePlayData d = good;
    change(d);
    return d;
  };
  // Unpacks the play data, lets f change the parsed keys and packs it again, so a case can break a
  // single pile and leave the rest well formed.
  auto playData = [&](std::function<void(Json&)> f) {
    return edit([f](CGGamePlayData& d) {
      Json j = Json::parse(*d.playData);
      f(j);
      d.playData = j.dump();
    });
  };
  const std::pair<const char*, CGGamePlayData> cases[] = {
      {"no playData", edit([](CGGamePlayData& d) { d.playData.reset(); })},
      {"playData not JSON", edit([](CGGamePlayData& d) { d.playData = "{\"-300\": [1, 2"; })},
      {"a pile list unreadable", playData([](Json& j) { j["-201"] = "[1, \"x\"]"; })},
      {"a card twice", playData([](Json& j) { j["-201"] = "[1]"; })},
      {"a card missing", playData([](Json& j) { j["-200"] = "[]"; })},
  };
  for (const auto& [name, data] : cases) {
    KlondikeScene s;
    testing_support::LogCapture log;
    s.Load();
    // The load call accepts even damaged data; the damage comes to light when the LOAD state tries
    // to build the table.
    ASSERT_TRUE(s.game->LoadUserGamePlayData(data));
    s.game->SetState(CONTROL_STATE::LOAD);
    // Stops as soon as READY is reached. The bound of 600 steps turns a game that never gets there
    // into a failed check instead of a hang.
    for (int i = 0; i < 600 && s.game->currentState() != CONTROL_STATE::READY; ++i) s.engine.Step(1);
    EXPECT_EQ(s.game->currentState(), CONTROL_STATE::READY) << name;
    // The level survives even in the case with no playData at all, so it must be carried outside
    // that text.
    EXPECT_EQ(s.game->gameLevel(), GAME_LEVEL::MASTER) << name;
    EXPECT_EQ(s.game->CardListAllforDirection().size(), 52u) << name;
    EXPECT_EQ(s.game->tableauCards(6).size(), 7u) << name << ": a fresh deal";
    // Exactly one warning: silence would hide the lost game, and repeats would mean that the
    // rebuild was tried or reported again.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "cannot be rebuilt"), 1) << name;
  }
}

// Counterpart of the fallback test: the piles are intact, so the table stays and the lost parts
// start from empty or zero. The save has refresh at 1, so the 0 read back must come from the
// missing key.
TEST(KlondikeSave, AnUnreadableUndoListOrMissingCountsKeepTheTable) {
  TableSpec t;
  t.columns = {{{"-D9", "C4"}, {"H5"}, {}, {}, {}, {}, {}}};
  t.waste = {"S1", "S2"};
  t.currentWasteIndex = 2;
  t.refresh = 1;
  CGGamePlayData data = KlondikeScene::SaveOf(t, GAME_LEVEL::HARD);
  Json j = Json::parse(*data.playData);
  j["9000"] = "{not a list";
  j.erase("9998");
  j.erase("8001");
  j.erase("9100");
  data.playData = j.dump();
  {
    KlondikeScene s;
    CGGameKlondike* g = Resume(s, data);
    EXPECT_EQ(g->currentState(), CONTROL_STATE::PLAY);
    EXPECT_EQ(s.Column(0), "-D9 C4");
    EXPECT_TRUE(g->undoList().empty());
    EXPECT_EQ(g->refreshWasteCount(), 0);
    EXPECT_EQ(g->chanceCount(), 0);
    EXPECT_EQ(g->currentWasteIndex(), 2);
    EXPECT_EQ(g->_weekendEvent.upToFoundationCount, 0);
  }
  // A waste index past the waste list draws nothing.
  j["9999"] = "999";
  data.playData = j.dump();
  KlondikeScene s;
  EXPECT_EQ(Resume(s, data)->currentWasteIndex(), 0);
}

}  // namespace
}  // namespace cardstead::testing_klondike

namespace cardstead::testing_klondike {
namespace {

// Works on the save state directly, with no game running, so a failure here points at writing or
// reading rather than at rebuilding a table.
TEST(KlondikeSaveState, TheUndoListIsWrittenAsItsRecordMappingAndReadsBack) {
  KlondikeSaveState s;
  for (int k = 0; k < 52; ++k) s.waste.push_back(k + 1);
  CGRecordData record;
  record.score = 120;
  record.star = 7;
  // The two records differ on purpose: one moves a card between piles, the other has -1 for the
  // card and NONE for both columns, so negative markers pass through the text as well.
  s.undo.emplace_back(POS::TABLEAU, 3, POS::FOUNDATION, 2, 17, -203, true, 1, 4, record, 9, true, 2);
  s.undo.emplace_back(POS::WASTE, CGCardKlondike::NONE, POS::WASTE, CGCardKlondike::NONE, -1, -300, false, 6, 3, record,
                      -1, false, 0);
  const Json written = Json::parse(s.Write());
  // The value under "9000" is a string that itself contains JSON, not a nested array; hence the
  // get as text before comparing.
  EXPECT_EQ(written["9000"].get<std::string>(), JsonHelper::SerializeObject(s.undo));
  auto back = KlondikeSaveState::Read(s.Write());
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back.value().undo, s.undo);
  EXPECT_EQ(back.value().waste, s.waste);
}

}  // namespace
}  // namespace cardstead::testing_klondike
