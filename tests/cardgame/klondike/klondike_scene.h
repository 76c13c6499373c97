#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/klondike/cg_game_klondike.h"
#include "cardgame/klondike/klondike_save_state.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "foundation/secure_int_prefs.h"
#include "foundation/test_settings.h"
#include "ingame/ui_game_control.h"
#include "support/test_engine.h"

namespace cardstead::testing_klondike {

using POS = CGCardKlondike::KLONDIKE_CARD_POSITION;

// "S13" is the King of spades, "H1" the Ace of hearts; a leading '-' lays it face down.
struct Face {
  CGCARD_SHAPE shape;
  int number;
  bool front;
};
inline Face ParseFace(const std::string& t) {
  const bool down = !t.empty() && t[0] == '-';
  const std::string s = down ? t.substr(1) : t;
  const std::string suits = "CDHS";
  return {CGCARD_SHAPE(suits.find(s[0])), std::stoi(s.substr(1)), !down};
}

// A table laid by hand: the cards not named wait face down at the end of the stock.
struct TableSpec {
  std::array<std::vector<std::string>, 7> columns;
  std::array<std::vector<std::string>, 4> foundations;
  std::vector<std::string> waste;  // drawn cards first (face up), then stock cards
  int currentWasteIndex = 0;
  bool fillStock = true;
  std::vector<KLONDIKE_UNDO_INFO> undo;
  int refresh = 0;
};

// The real card screen: the manager takes the game from its shipped template.
struct KlondikeScene {
  testing_support::TestEngine engine;
  engine::GameObject* root = nullptr;
  CGGameManager* manager = nullptr;
  UIGameControl* hud = nullptr;
  CGGameKlondike* game = nullptr;

  KlondikeScene() {
    engine::Input::Reset();
    UseFixtureSettings();
    SecureIntPrefs::SetCheckKeys(GameSettings::Current().IntPrefsCheckKeys);
    engine->onInput = [] { engine::Input::BeginFrame(); };
    CGGameManager::gameMode = GAME_MODE::NONE;
    CGGameControl::AUTO_CARD_MARGIN = true;
    root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    root->AddComponent<engine::UIEventSystem>();
    auto* go = engine::GameObject::Create("CGGameManager", root);
    go->AddComponent<engine::UIPanel>();
    auto* objs = engine::GameObject::Create("TableObjs", go);
    engine::GameObject::Create("Bg", objs)->AddComponent<engine::UIWidget>();
    engine::GameObject::Create("Pattern", objs)->AddComponent<engine::UISprite>();
    engine::GameObject::Create("Logo", objs)->AddComponent<engine::UISprite>();
    engine::GameObject::Create("DecoObj", go);
    hud = engine::GameObject::Create("UIGameControl", go)->AddComponent<UIGameControl>();
    manager = go->AddComponent<CGGameManager>();
    AppManager::Instance()->UserSeasonEventSystemData();
    auto& tutorial = app().Usertutorial();
    tutorial._kGamePlay = true;
    tutorial._kDeckOne = tutorial._kDeckThree = 3;  // past the easy deals unless a test says so
    tutorial._kIngame = {true, true, true};
  }
  ~KlondikeScene() {
    engine::Input::Reset();
    GameSettings::SetCurrent({});
    CGGameManager::gameMode = GAME_MODE::NONE;
  }
  AppManager& app() { return *AppManager::Instance(); }
  void Run(float seconds) { engine.Step(static_cast<int>(seconds / testing_support::TestEngine::kDelta) + 1); }
  // Runs until touch is back (a move, draw or undo has landed), at most `seconds`.
  void Settle(float seconds = 3) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      engine.Step(1);
      if (game->isCanTouch() && !game->IsMagic()) {
        engine.Step(2);
        return;
      }
    }
  }

  // Takes the game from its template without dealing.
  CGGameKlondike* Load(GAME_TYPE type = GAME_TYPE::GENERAL) {
    EXPECT_TRUE(manager->PlayGame(type, GAME_MODE::KLONDIKE, CONTROL_STATE::NONE, false, false));
    game = dynamic_cast<CGGameKlondike*>(manager->currentGame.get());
    EXPECT_NE(game, nullptr);
    return game;
  }
  // A full new deal at `level`, run until READY.
  CGGameKlondike* Deal(GAME_LEVEL level, GAME_TYPE type = GAME_TYPE::GENERAL) {
    if (!game) Load(type);
    game->SetGameLevel(level);
    game->SetState(CONTROL_STATE::CHANCE_MODE);
    for (int i = 0; i < 600 && game->currentState() != CONTROL_STATE::READY; ++i) engine.Step(1);
    EXPECT_EQ(game->currentState(), CONTROL_STATE::READY);
    return game;
  }

  // The saved deal that lays `spec`; ids follow the order the cards are named in.
  static CGGamePlayData SaveOf(const TableSpec& spec, GAME_LEVEL level) {
    CGGamePlayData data;
    data.mode = GAME_MODE::KLONDIKE;
    data.level = level;
    data.recordData = CGRecordData{};
    data.recordData->playTime = 5;
    std::vector<CGCardInfo> cards;
    KlondikeSaveState s;
    std::array<bool, 52> used{};
    auto add = [&](const std::string& token, std::vector<int>& pile) {
      Face f = ParseFace(token);
      CGCardInfo info;
      info.id = int(cards.size()) + 1;
      info.shape = f.shape;
      info.number = f.number;
      info.front = f.front;
      used[size_t(int(f.shape) * 13 + f.number - 1)] = true;
      cards.push_back(info);
      pile.push_back(info.id);
    };
    for (int i = 0; i < 7; ++i)
      for (auto& t : spec.columns[size_t(i)]) add(t, s.tableaus[size_t(i)]);
    for (int i = 0; i < 4; ++i)
      for (auto& t : spec.foundations[size_t(i)]) add(t, s.foundations[size_t(i)]);
    for (auto& t : spec.waste) add(t, s.waste);
    if (spec.fillStock)
      for (int k = 0; k < 52; ++k)
        if (!used[size_t(k)]) add("-" + std::string(1, "CDHS"[k / 13]) + std::to_string(k % 13 + 1), s.waste);
    s.currentWasteIndex = spec.currentWasteIndex;
    s.undo = spec.undo;
    s.refreshWasteCount = spec.refresh;
    data.dealList = cards;
    data.playData = s.Write();
    return data;
  }
  // Resumes the hand-laid table in PLAY (READY when `ready`).
  CGGameKlondike* Lay(const TableSpec& spec, GAME_LEVEL level = GAME_LEVEL::HARD, bool ready = false) {
    if (!game) Load();
    CGGamePlayData data = SaveOf(spec, level);
    if (ready) data.recordData->playTime = 0;
    EXPECT_TRUE(game->LoadUserGamePlayData(data));
    game->SetState(CONTROL_STATE::LOAD);
    return game;
  }

  // Drags `card` by its own centre to `to` and lets go.
  void DragDrop(CGCardKlondike* card, engine::Vector3 to) {
    const engine::Vector3 from = card->position();
    game->touch.curPos = {from.x, from.y};
    game->touch.drag = false;
    game->OnPressObject(card, true);
    game->touch.drag = true;
    game->touch.curPos = {to.x, to.y};
    game->OnDragObject(card, {to.x - from.x, to.y - from.y});
    game->OnPressObject(card, false);
    game->touch.drag = false;
    Settle();
  }

  CGCardKlondike* Card(const std::string& token) {
    Face f = ParseFace(token);
    return static_cast<CGCardKlondike*>(game->FindCard(f.shape, f.number));
  }
  // A column as "S13 -H2 ..." tokens, bottom first.
  std::string Column(int i) {
    std::string out;
    for (auto& c : game->tableauCards(i)) out += Name(c.get()) + " ";
    if (!out.empty()) out.pop_back();
    return out;
  }
  static std::string Name(const CGCardBase* c) {
    return std::string(c->isCardFront() ? "" : "-") + "CDHS"[int(c->cardShape())] + std::to_string(c->cardNumber());
  }
};

}  // namespace cardstead::testing_klondike
