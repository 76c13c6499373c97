#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/driver/cg_script_commands.h"
#include "cardgame/spider/cg_game_spider.h"
#include "cardgame/spider/spider_save_data.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "foundation/secure_int_prefs.h"
#include "foundation/test_settings.h"
#include "engine/core/template.h"
#include "support/cg_recorders.h"
#include "support/test_engine.h"

namespace cardstead::testing_spider {

// A card of a laid-out table: "KS" face up, "#KS" face down.
struct Code {
  CGCARD_SHAPE shape = CGCARD_SHAPE::SPADE;
  int number = 0;
  bool front = true;
};
inline Code ParseCode(const std::string& text) {
  Code c;
  std::string s = text;
  if (!s.empty() && s[0] == '#') {
    c.front = false;
    s = s.substr(1);
  }
  const char suit = s.back();
  s.pop_back();
  c.shape = suit == 'C' ? CGCARD_SHAPE::CLOVER : suit == 'D' ? CGCARD_SHAPE::DIAMOND : suit == 'H' ? CGCARD_SHAPE::HEART
                                                                                                  : CGCARD_SHAPE::SPADE;
  c.number = s == "A" ? 1 : s == "J" ? 11 : s == "Q" ? 12 : s == "K" ? 13 : std::stoi(s);
  return c;
}

// A run bottom up, from number `from` down to `to` ("KS", "QS", ...).
inline std::vector<std::string> RunCol(int from, int to, char suit = 'S') {
  static const char* n[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  std::vector<std::string> col;
  for (int i = from; i >= to; --i) col.push_back(std::string(n[i]) + suit);
  return col;
}

// A table to start from: columns bottom up, full foundations, and the rest of the deck in the stock.
struct Table {
  GAME_LEVEL level = GAME_LEVEL::HARD;
  std::vector<std::vector<std::string>> columns;
  int fullFoundations = 0;
  int stockPiles = 5;  // piles the leftover cards fill, eight each (the last may be short)
  float playTime = 1;
  std::optional<CGGameWinInfo> winInfo;
  std::vector<std::string> lastStockPile;  // the cards of stock pile 4, entry 0 first (entry k goes to column 7 - k)
  std::vector<SPIDER_UNDO_INFO> undo;
  bool saveShapes = true;
};

// What the game told the in-game screen, by operation.
struct HudLog : IGameUIEventHandler {
  HudLog() { EventBroadcast::RegisterEvent<IGameUIEventHandler>(this); }
  ~HudLog() override { EventBroadcast::UnregisterEvent<IGameUIEventHandler>(this); }
  std::vector<std::string> calls;
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  void SetMasterWarringMsg(const std::string& m) override { calls.push_back("Master:" + m); }
  void PopupMessage(const std::string& m, Transform*) override { calls.push_back("Popup:" + m); }
  void StopCombo(bool) override { calls.push_back("StopCombo"); }
  void SwitchMessage(bool on, const std::string& m, bool) override { calls.push_back(std::string(on ? "Msg:" : "MsgOff") + m); }
  void OnCheckTreasureBox(Vector3) override { calls.push_back("Treasure"); }
};

// The card screen with the Spider game made from its template by the manager.
struct SpiderScene {
  testing_support::TestEngine engine;
  engine::GameObject* root = nullptr;
  CGGameManager* manager = nullptr;
  CGGameSpider* game = nullptr;

  SpiderScene() {
    engine::Input::Reset();
    UseFixtureSettings();
    SecureIntPrefs::SetCheckKeys(GameSettings::Current().IntPrefsCheckKeys);
    engine->onInput = [] { engine::Input::BeginFrame(); };
    CGGameManager::gameMode = GAME_MODE::NONE;
    CGGameControl::AUTO_CARD_MARGIN = true;
    // The shipped card screen: the manager with its table objects and item background.
    root = engine::Instantiate("CardGame/CGGameManager");
    EXPECT_NE(root, nullptr);
    manager = CGGameManager::Instance();
    AppManager::Instance()->UserSeasonEventSystemData();
    // Past the first deals of each draw mode, which are the easy decks.
    app().Usertutorial()._sDeckOne = 3;
    app().Usertutorial()._sDeckThree = 3;
    app().Usertutorial()._sGamePlay = true;
    app().Usertutorial()._sIngame = {true, true, true};  // the combo and item helps seen
  }
  ~SpiderScene() {
    engine::Input::Reset();
    GameSettings::SetCurrent({});
    CGGameManager::gameMode = GAME_MODE::NONE;
  }
  AppManager& app() { return *AppManager::Instance(); }

  // A new deal of `level`, run until the deal animation has ended.
  void Deal(GAME_LEVEL level, bool tutorial = false) {
    ASSERT_TRUE(manager->PlayGame(GAME_TYPE::GENERAL, GAME_MODE::SPIDER, CONTROL_STATE::NONE, tutorial, false));
    game = static_cast<CGGameSpider*>(manager->currentGame.get());
    ASSERT_NE(game, nullptr);
    game->SetGameLevel(level);
    game->SetState(CONTROL_STATE::CHANCE_MODE);
    RunUntilDealt();
  }
  void RunUntilDealt(int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      const CONTROL_STATE s = game->currentState();
      if ((s == CONTROL_STATE::READY || s == CONTROL_STATE::PLAY) && Quiet()) return;
      engine.Step();
    }
    ADD_FAILURE() << "the deal did not end";
  }
  bool Quiet() const {
    return game->isCanTouch() && game->cardMoveComplete && !game->MoveFoundationComplete();
  }
  // Steps until no move, transfer or undo runs (a few frames at least).
  void Settle(int maxFrames = 3000) {
    engine.Step(3);
    for (int i = 0; i < maxFrames; ++i) {
      if (Quiet() || game->currentState() == CONTROL_STATE::FINISH) {
        engine.Step(2);
        if (Quiet() || game->currentState() == CONTROL_STATE::FINISH) return;
      }
      engine.Step();
    }
    ADD_FAILURE() << "the table did not settle";
  }

  // Lays `t` out through the saved-state path and resumes it.
  void Lay(const Table& t) {
    ASSERT_TRUE(manager->PlayGame(GAME_TYPE::GENERAL, GAME_MODE::SPIDER, CONTROL_STATE::NONE, false, false));
    game = static_cast<CGGameSpider*>(manager->currentGame.get());
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->LoadUserGamePlayData(Saved(t)));
    game->SetState(CONTROL_STATE::LOAD);
    engine.Step(2);
  }

  static CGGamePlayData Saved(const Table& t) {
    const bool two = t.level == GAME_LEVEL::MASTER;
    // The deck the table is cut from: six sets, one suit or spades and hearts alternating.
    std::vector<Code> pool;
    for (int set = 0; set < 6; ++set)
      for (int n = 1; n <= 13; ++n) pool.push_back({two && (set & 1) ? CGCARD_SHAPE::HEART : CGCARD_SHAPE::SPADE, n, false});
    std::vector<bool> used(pool.size(), false);
    CGGamePlayData data;
    data.type = GAME_TYPE::GENERAL;
    data.mode = GAME_MODE::SPIDER;
    data.level = t.level;
    data.recordData = CGRecordData{};
    data.recordData->playTime = t.playTime;
    data.recordData->winInfo = t.winInfo;
    std::vector<CGCardInfo> deal;
    SpiderSavedState state;
    state.shapes = std::array<CGCARD_SHAPE, 2>{CGCARD_SHAPE::SPADE, CGCARD_SHAPE::HEART};
    auto take = [&](CGCARD_SHAPE shape, int number, bool front, int pos) {
      size_t i = 0;
      while (i < pool.size() && (used[i] || pool[i].shape != shape || pool[i].number != number)) ++i;
      if (i == pool.size()) {
        // More of a card than the deck holds: any free card becomes it.
        i = 0;
        while (used[i]) ++i;
      }
      used[i] = true;
      const int id = static_cast<int>(deal.size()) + 1;
      deal.push_back({id, shape, number, front, pos, 0, false, false});
      return id;
    };
    for (size_t c = 0; c < t.columns.size(); ++c)
      for (const std::string& s : t.columns[c]) {
        const Code code = ParseCode(s);
        state.tableau[c].push_back(take(code.shape, code.number, code.front, 1));
      }
    for (const std::string& code : t.lastStockPile) {
      const Code c = ParseCode(code);
      state.waste[4].push_back(take(c.shape, c.number, false, 0));
    }
    for (int f = 0; f < t.fullFoundations; ++f) {
      // A whole free set, Ace at the bottom.
      size_t start = 0;
      while (start < pool.size()) {
        bool free = true;
        for (int k = 0; k < 13; ++k) free = free && !used[start + size_t(k)];
        if (free) break;
        start += 13;
      }
      for (int k = 0; k < 13 && start < pool.size(); ++k)
        state.foundation[size_t(f)].push_back(take(pool[start + size_t(k)].shape, k + 1, true, 2));
    }
    // The rest fills the asked stock piles, then foundations from the last one down.
    int pile = 5 - t.stockPiles, extra = 5;
    for (size_t i = 0; i < pool.size(); ++i) {
      if (used[i]) continue;
      while (pile < 5 && state.waste[size_t(pile)].size() >= 8) ++pile;
      if (pile < 5) {
        state.waste[size_t(pile)].push_back(take(pool[i].shape, pool[i].number, false, 0));
        continue;
      }
      while (extra > 0 && state.foundation[size_t(extra)].size() >= 13) --extra;
      state.foundation[size_t(extra)].push_back(take(pool[i].shape, pool[i].number, true, 2));
    }
    state.undo = t.undo;
    if (!t.saveShapes) state.shapes.reset();
    data.dealList = deal;
    data.playData = EncodeSpiderPlayData(state);
    return data;
  }

  // Column `c`'s cards, bottom up, as codes ("#" for face down).
  std::vector<std::string> Column(int c) const {
    std::vector<std::string> out;
    for (const auto& ref : game->tableauCardList()[size_t(c)]) out.push_back(Name(ref.get()));
    return out;
  }
  static std::string Name(const CGCardBase* card) {
    static const char* numbers[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char suits[] = {'C', 'D', 'H', 'S'};
    std::string s = card->isCardFront() ? "" : "#";
    return s + numbers[card->cardNumber()] + suits[static_cast<int>(card->cardShape())];
  }
  CGCardSpider* Card(int column, int index) const {
    const auto& list = game->tableauCardList()[size_t(column)];
    const int i = index < 0 ? static_cast<int>(list.size()) + index : index;
    return list[size_t(i)].get();
  }
  // A tap on a card or pile, as the touch handler sends it.
  void Tap(CGGameObject* go) { game->OnClickObject(go); }
  // Press, drag onto `over` (or to `at`) and release.
  void Drag(CGCardSpider* card, CGGameObject* over) { Drag(card, over->position()); }
  void Drag(CGCardSpider* card, engine::Vector3 to) { DragTo(*game, card, to); }
};

}  // namespace cardstead::testing_spider
