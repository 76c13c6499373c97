/*
 * Builds a tree of named objects and components under a HUD object, so that code which looks its
 * children up by path finds them without a prefab. BuildHud creates the tree through Make, which
 * adds whatever part of a path is not there yet, and hands the bottom area to BuildBottomFeatures.
 * HudScene puts this together in a fixed order: it fills the tree while the HUD is not yet shown,
 * activates it so that it binds, then sets the current game. Its helpers read score, flying
 * effects and gauge colours back for the tests.
 */
#pragma once
#include <string>

#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "cardgame/control/control_scene.h"
#include "ingame/c_flying_score.h"
#include "ingame/ui_game_control.h"
#include "ui/ui_locale_text.h"

// The HUD children the in-game screen binds, made in code under a bare HUD object so a test can
// leave one out.
namespace cardstead::testing_hud {

// Ends in a slash because it is used as a prefix: a child's path is appended to it directly.
inline constexpr const char* kNormal = "Anchor/TopButtons/NormalObj/";

// The object at `path` under `hud`, made when missing, with its component T.
template <class T>
T* Make(engine::GameObject* hud, const std::string& path) {
  // Walks down one path segment at a time, with `at` as the object reached so far. For "A/B" the
  // first pass finds or creates A under the HUD, and the second does the same for B under A.
  // Parents therefore never need a call of their own.
  engine::GameObject* at = hud;
  size_t from = 0;
  while (from <= path.size()) {
    const size_t slash = path.find('/', from);
    const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    engine::Transform* child = at->transform().Find(name);
    at = child ? child->gameObject() : engine::GameObject::Create(name, at);
    // The last segment has no slash after it, and this break is what ends the walk.
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  // Asking twice for the same path and type returns the component already there, so builders may
  // overlap. Asking with another type adds a second component to the same object.
  if (T* c = at->GetComponent<T>()) return c;
  return at->AddComponent<T>();
}

// The item buttons, the message bar, pause and menu.
inline void BuildBottomFeatures(engine::GameObject* hud) {
  // Each of the three items gets the same set of children, so a test can treat them alike.
  const std::string bot = "Anchor/BotButtons/";
  for (const char* item : {"HintObj", "UndoObj", "MagicObj"}) {
    const std::string at = bot + "ItemGrid/" + item + "/";
    Make<engine::UIWidget>(hud, at + "icon");
    Make<engine::UIWidget>(hud, at + "TimeObjBg");
    Make<engine::UILabel>(hud, at + "TimeObjBg/TimeObj/Label");
    // Switched off while the tree is still being built, since HudScene activates the HUD only
    // after BuildHud returns.
    Make<engine::ParticleSystem>(hud, at + "fx_getitem")->playOnAwake = false;
  }
  Make<engine::ParticleSystem>(hud, bot + "ItemGrid/MagicObj/fx_usingitem/fx_loop")->playOnAwake = false;
  Make<engine::UIWidget>(hud, bot + "Message");
  Make<engine::UILabel>(hud, bot + "Message/Label");
  Make<engine::UIWidget>(hud, bot + "Message/Cancel");
  Make<engine::UIWidget>(hud, bot + "PauseObj/icon");
  Make<engine::UIWidget>(hud, bot + "NewGameObj/icon");
  for (const char* face : {"Front", "Back"}) Make<engine::UIWidget>(hud, bot + "WinningStreak/" + face);
  for (const char* l : {"Front/winningstreak", "Back/Next", "Back/value"}) Make<engine::UILabel>(hud, bot + "WinningStreak/" + l);
  const std::string lucky = bot + "LuckyBonus/";
  Make<engine::Animation>(hud, lucky + "Lucky_ingame");
  Make<engine::UISprite>(hud, lucky + "Lucky_ingame/icon");
  Make<engine::UILabel>(hud, lucky + "Lucky_ingame/Label");
  Make<engine::Animation>(hud, lucky + "Lucky_super_ingame");
  // These names count from 1, icon_1 to icon_4, unlike the card slots below, which run from 0_bg
  // to 4_bg.
  for (int i = 1; i <= 4; ++i) {
    Make<engine::UISprite>(hud, lucky + "Lucky_super_ingame/icon_" + std::to_string(i));
    Make<engine::UILabel>(hud, lucky + "Lucky_super_ingame/Label_" + std::to_string(i));
  }
  const std::string slot = bot + "GoldCardSlot/Bg/";
  Make<engine::UISprite>(hud, slot + "Line");
  Make<engine::UISprite>(hud, slot + "back/fore");
  Make<engine::UILabel>(hud, slot + "Label");
  for (int i = 0; i < 5; ++i) {
    // The _bg object is the parent of its own label and of the card, and the card carries a second
    // label one level deeper.
    const std::string at = slot + "CardObj/" + std::to_string(i) + "_bg";
    Make<engine::UISprite>(hud, at);
    Make<engine::UILabel>(hud, at + "/Label");
    Make<engine::UISprite>(hud, at + "/card");
    Make<engine::UILabel>(hud, at + "/card/Label");
  }
  Make<engine::Animation>(hud, "Anchor/TopButtons/ui_treasurebox");
  Make<engine::UILabel>(hud, "Anchor/TopButtons/TreasureBox/time");
  Make<engine::Animation>(hud, "Taptostart/Mission");
  for (int i = 0; i < 3; ++i) {
    // The name Mission occurs twice on purpose in the path: the rows hang under a child that has
    // the same name as its animated parent.
    const std::string row = "Taptostart/Mission/Mission/" + std::to_string(i) + "/";
    Make<engine::UISprite>(hud, row + "bg");
    Make<engine::UILabel>(hud, row + "Label");
    Make<engine::UISprite>(hud, row + "check");
  }
}

// Every child the HUD binds, except `leaveOut`.
inline void BuildHud(engine::GameObject* hud, const std::string& leaveOut = "") {
  const std::string n = kNormal;
  // The match is against the whole path, prefix included, so a test passes for example
  // "Anchor/TopButtons/NormalObj/CoinObj/Label". Paths given straight to Make do not consult
  // leaveOut.
  auto label = [&](const std::string& p) { if (p != leaveOut) Make<engine::UILabel>(hud, p); };
  Make<engine::UIWidget>(hud, "Anchor");
  label(n + "CoinObj/Label");
  label("Anchor/TopButtons/ChallengeObj/ChallengeScoreObj/Value");
  label(n + "StarObj/Label");
  label("Anchor/TopButtons/TimeObj/Label");
  label(n + "EventCoinObj/Label");
  Make<engine::Animation>(hud, "Anchor/TopButtons/TimeObj/IngameTimer");
  Make<engine::Animation>(hud, n + "CoinObj/icon");
  Make<engine::Animation>(hud, n + "StarObj/icon");
  // The one object here that is given a size; the others keep what their component starts with.
  Make<engine::UISprite>(hud, n + "StarObj/back")->SetDimensions(130, 34);
  for (int i = 1; i <= 5; ++i) {
    Make<engine::UISprite>(hud, n + "StarObj/Gauge/" + std::to_string(i));
    // Same path as the sprite above, so each of the five gauge steps is one object carrying both
    // components.
    Make<engine::Animation>(hud, n + "StarObj/Gauge/" + std::to_string(i));
  }
  const std::string choice = "Taptostart/Other/";
  Make<engine::UIWidget>(hud, "Anchor/BotButtons");
  Make<engine::UIWidget>(hud, choice + "title");
  Make<engine::UIWidget>(hud, choice + "Btn/BtnIcon");
  for (const char* level : {"One", "Three", "Master"}) {
    const std::string at = choice + "Only_Klondike/" + level + "/";
    Make<UILocaleText>(hud, at + "info");
    // One gets its info text and nothing more, while Three and Master also get a button, a level
    // label and a lock. The std::string makes this compare characters; two const char* would
    // compare addresses.
    if (std::string(level) == "One") continue;
    Make<engine::UISprite>(hud, at + "Btn");
    Make<engine::UILabel>(hud, at + "level");
    Make<engine::UIWidget>(hud, at + "Lock");
  }
  for (const char* item : {"MagicObj", "UndoObj", "HintObj"})
    label(std::string("Anchor/BotButtons/ItemGrid/") + item + "/countBg/count");
  // The frame: bars, skip, groups, message bar, help bubble and the bottom buttons.
  const std::string top = "Anchor/TopButtons/", bot = "Anchor/BotButtons/";
  // Together with `label` above, these two are the gates that leaveOut passes through. A child
  // that a test should be able to drop has to be made by one of the three.
  auto widget = [&](const std::string& p) { if (p != leaveOut) Make<engine::UIWidget>(hud, p); };
  auto sprite = [&](const std::string& p) { if (p != leaveOut) Make<engine::UISprite>(hud, p); };
  widget("Anchor/TopButtons");
  sprite(top + "Bg");
  widget(top + "Bg/Line");
  sprite(bot + "Back");
  for (const char* p : {"TutorialSkip", "ChallengeObj", "NormalObj/CoinObj", "NormalObj/StarObj"}) widget(top + p);
  sprite(top + "NormalObj/EventCoinObj/icon");
  widget(bot + "Message");
  label(bot + "Message/Label");
  widget(bot + "Message/Cancel");
  widget(bot + "HelpObj");
  for (const char* face : {"winningStreak", "item", "close"}) widget(bot + "HelpObj/" + face);
  label(bot + "HelpObj/guide_label");
  widget("Taptostart/CenterMessage");
  label("Taptostart/CenterMessage/message");
  widget(top + "MasterCountObj");
  label(top + "MasterCountObj/Value");
  for (const char* group : {"PauseObj", "NewGameObj", "ItemGrid/MagicObj", "ItemGrid/UndoObj", "ItemGrid/HintObj"}) {
    const std::string at = bot + group;
    widget(at + "/icon");
    label(at + "/name");
    // PauseObj and NewGameObj stop after icon and name; the three ItemGrid groups go on to a
    // background and a count badge.
    if (at.find("ItemGrid") == std::string::npos) continue;
    sprite(at + "/Bg");
    widget(at + "/countBg");
  }
  widget(bot + "ItemGrid/UndoObj/infinity");
  widget(bot + "AlphabetSupport");
  // Takes no leaveOut. Some of its paths, such as the message bar and the item icons, were already
  // built above, and Make returns those instead of doubling them.
  BuildBottomFeatures(hud);
  // The challenge texts and the mission panel (optional children).
  const std::string clg = top + "ChallengeObj/ChallengeTitle/";
  Make<engine::UILabel>(hud, clg + "Title");
  Make<engine::UILabel>(hud, clg + "Mission");
  Make<engine::ParticleSystem>(hud, clg + "Glow")->playOnAwake = false;
  // Shares the Glow object with the particle system made one line earlier.
  Make<engine::Animation>(hud, clg + "Glow");
  Make<engine::UILabel>(hud, bot + "ChallengeWinrate/Front/winrate");
  Make<engine::Animation>(hud, "Taptostart/ChallengeMission");
  for (const char* l : {"ChallengeMission", "DrawTitle/Draw", "WinrateTitle/Winrate", "RewardTitle/Reward"})
    Make<engine::UILabel>(hud, std::string("Taptostart/ChallengeMission/") + l);
}

// A card screen whose HUD has every child and is shown, over the test game as the current deal.
struct HudScene {
  // Holds the scene that the other members reach into, so it must live as long as the HudScene
  // does.
  testing_control::ControlScene s;
  // A plain pointer to the scene's own HUD, filled in by the constructor and not owned here.
  UIGameControl* hud = nullptr;
  HudScene() {
    // Has to come before SetActive, because the HUD binds its children at that moment and would
    // not find any made later.
    BuildHud(s.hud->gameObject());
    hud = s.hud;
    hud->gameObject()->SetActive(true);  // shown with the table: binds and registers
    s.manager->currentGame = s.game;
  }
  std::string Score() const { return hud->_scoreLabel->text(); }
  // Counts the effects in flight under the scene root. Components that exist but are not flying
  // add nothing, so the result is not the number of objects.
  int FlyingPlus() const {
    int n = 0;
    for (auto* f : s.root->GetComponentsInChildren<CFlyingScorePlus>()) n += f->flying() ? 1 : 0;
    return n;
  }
  int FlyingMinus() const {
    int n = 0;
    for (auto* f : s.root->GetComponentsInChildren<CFlyingScoreMinus>()) n += f->flying() ? 1 : 0;
    return n;
  }
  // Advances the whole engine by n steps, for tests that need animations or flights to progress.
  void Frames(int n) { s.engine.Step(n); }
  // `step` counts from 1, as the gauge objects are named, so step 1 reads index 0; 0 is not a
  // valid argument. A step is lit when its green channel equals that of the first gauge colour
  // exactly, and red, blue and alpha are not looked at.
  bool Lit(int step) const {
    const engine::Color c = hud->_guageSpr[static_cast<size_t>(step - 1)]->color;
    return c.g == hud->_comboGuageColor[0].g;
  }
};

}  // namespace cardstead::testing_hud
