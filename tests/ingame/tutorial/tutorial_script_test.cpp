/*
 * Tests the scripted game tutorial: the letter-by-letter typing, the text table, the single script
 * commands and the shipped scripts as a whole. GuideScene attaches a guide to a dealt table and
 * feeds it rows. For a text the guide shows pages that wait for OK; for a tap or drag it sets
 * sourceObj, and targetObj for a drag, and installs filters on the game that let only the wanted
 * input through. Tests ask those filters first and then drive the game directly. When the rows run
 * out or the player skips, control of the table goes back to the player.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "cardgame/driver/cg_script_commands.h"
#include "cardgame/klondike/klondike_scene.h"
#include "engine/core/template.h"
#include "engine/ui/ui_label.h"
#include "foundation/data_manager.h"
#include "ingame/cg_game_tutorial.h"
#include "cardgame/popup/ui_popup_tutorial_ask.h"
#include "ui/ui_popup_base.h"

namespace cardstead::testing_tutorial {
namespace {

using Cmd = SCRIPT_COMMAND;

// Fills the leading field with 0 and takes the rest in struct order: the source key and value come
// first, then the target key and value, which only a drag uses here.
ExportTutorialScript Row(Cmd cmd, std::string skey = {}, int sval = 0, std::string tkey = {}, int tval = 0) {
  return {0, cmd, std::move(skey), sval, std::move(tkey), tval};
}

// A text row in every language.
std::string TextRow(const std::string& id, const std::string& text) {
  // The text goes into the JSON unescaped, so it must not hold a bare quote, and a backslash
  // sequence in it is read as a JSON escape.
  std::string row = R"({"id": ")" + id + R"(", "text": [)";
  for (int i = 0; i < kLanguageCount; ++i) row += (i ? ", \"" : "\"") + text + "\"";
  return row + "]}";
}

// The Klondike screen with the guide made from its shipped template over a dealt table.
struct GuideScene : testing_klondike::KlondikeScene {
  CGGameTutorial* guide = nullptr;
  int ended = 0;

  // The text table is shared by the whole test program. Clearing it before and after keeps one
  // test's rows from reaching the next.
  GuideScene() { DataManager::Instance()->tutorialTextTable().Clear(); }
  ~GuideScene() { DataManager::Instance()->tutorialTextTable().Clear(); }

  static void Texts(const std::vector<std::string>& rows) {
    std::string json = "[";
    for (size_t i = 0; i < rows.size(); ++i) json += (i ? ", " : "") + rows[i];
    DataManager::Instance()->tutorialTextTable().Load(json + "]");
  }
  // Pass false for deal when the table has already been laid by hand; a new deal would replace it.
  void Start(std::vector<ExportTutorialScript> rows, bool deal = true) {
    if (deal) Deal(GAME_LEVEL::EASY);
    engine::GameObject* go = engine::Instantiate("CardGame/GameTutorial", manager->gameObject());
    ASSERT_NE(go, nullptr);
    guide = go->GetComponent<CGGameTutorial>();
    ASSERT_NE(guide, nullptr);
    manager->gameTutorialGuide = guide;
    // Registered before the rows are handed over, so the end is counted even for a script that
    // finishes at once.
    guide->EndTutoEvent.push_back([this] { ++ended; });
    guide->SetGameManager(manager, std::move(rows));
  }
  // Counts 60 frames to the second and tests the condition before each step, then once more after
  // the last.
  bool RunUntil(const std::function<bool()>& done, float seconds = 5) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      if (done()) return true;
      engine.Step(1);
    }
    return done();
  }
  bool OkShown() const { return guide->btnOkObj && guide->btnOkObj->activeSelf(); }
  std::string Label() const { return guide->descriptLabel->text(); }
  // Pages shown until the script moves past row `row`, each answered with OK.
  std::vector<std::string> Pages(int row) {
    std::vector<std::string> pages;
    while (guide->scriptRow <= row && !guide->scriptEnded && pages.size() < 20) {
      if (!RunUntil([this, row] { return OkShown() || guide->scriptRow > row || guide->scriptEnded; })) break;
      if (!OkShown()) break;
      pages.push_back(Label());
      guide->OnClickOk();
      engine.Step(1);
    }
    return pages;
  }
};

// Each step adds dt times 60 to a running count and reveals at most one character: two steps of
// 1/120 add up to one, while a step of a whole second still gives one. "[00]" stands before the
// part still hidden and is gone once the page is complete. Markup costs no character and is
// carried along with the letter after it, so "a[b]c" is complete after two.
TEST(TutorialTyping, RevealsSixtyASecondOneAFrameWithMarkupCarried) {
  struct Case {
    const char* page;
    float dt;
    int frames;
    const char* shown;
  } cases[] = {
      {"abc", 1.0f / 60, 1, "a[00]bc"},
      {"abc", 1.0f / 120, 1, ""},  // half a character: nothing yet
      {"abc", 1.0f / 120, 2, "a[00]bc"},
      {"abc", 1.0f, 1, "a[00]bc"},  // a long frame still reveals one
      {"[ff0000]ab[-]c", 1.0f / 60, 1, "[ff0000]a[00]b[-]c"},
      {"a[b]c", 1.0f / 60, 2, "a[b]c"},
      {"[zz]", 1.0f / 60, 1, "[[00]zz]"},  // no markup: a plain bracket
      {"\xEC\x95\x88\xEB\x85\x95", 1.0f / 60, 1, "\xEC\x95\x88[00]\xEB\x85\x95"},  // whole code points
      {"ab", 1.0f / 60, 2, "ab"},
  };
  for (const auto& c : cases) {
    TutorialTyping typing;
    typing.Begin(c.page);
    std::string shown;
    for (int i = 0; i < c.frames; ++i) typing.Step(c.dt, shown);
    EXPECT_EQ(shown, c.shown) << c.page << " dt " << c.dt << " frames " << c.frames;
  }
}

// Index 0 is Korean and 1 English, so a two-text row read in French gives "en2". A row with no
// texts gives an empty string, whereas an unknown ID or a language index out of range gives
// nullopt.
TEST(TutorialText, LaterRowsWinAndShortRowsReadEnglish) {
  TutorialTextTable table;
  table.Load(R"([{"id": "a", "text": ["ko1", "en1"]}, {"id": "a", "text": ["ko2", "en2"]}, {"id": "b", "text": []}])");
  EXPECT_EQ(table.Get("a", 0), "ko2");
  EXPECT_EQ(table.Get("a", static_cast<int>(AppLanguage::FRA)), "en2");
  EXPECT_EQ(table.Get("b", 3), "");
  EXPECT_EQ(table.Get("c", 1), std::nullopt);
  EXPECT_EQ(table.Get("a", kLanguageCount), std::nullopt);
  EXPECT_FALSE(TutorialTextTable().Load(std::nullopt));
}

TEST(TutorialText, EveryShippedRowHasAllLanguagesAndEveryScriptTextExists) {
  testing_support::TestEngine engine;
  DataManager::Instance()->tutorialTextTable().Clear();
  DataManager& data = *DataManager::Instance();
  for (GAME_MODE mode : {GAME_MODE::KLONDIKE, GAME_MODE::SPIDER, GAME_MODE::PYRAMID, GAME_MODE::FREECELL}) {
    auto rows = DataManager::GetTutorialScriptList(mode);
    ASSERT_TRUE(rows && !rows->empty()) << int(mode);
    // A missing text is read as empty, so one check catches both an absent row and a blank
    // translation.
    for (const auto& row : *rows) {
      if (row.cmd != Cmd::TEXT_OPEN) continue;
      for (int lang = 0; lang < kLanguageCount; ++lang)
        EXPECT_FALSE(data.GetTutorialText(row.skey, lang).value_or("").empty()) << row.skey << " " << lang;
    }
  }
  EXPECT_EQ(DataManager::GetTutorialScriptList(GAME_MODE::NONE), std::nullopt);
  EXPECT_EQ(DataManager::GetTutorialScriptList(GAME_MODE::MAX), std::nullopt);
}

TEST(TutorialScript, TextPagesEndWithOkAndEmptyTextsShowNoPage) {
  const std::string longText =
      "The first line of a long speech that goes on. The second part of it keeps going for a while. "
      "A third sentence fills the box further. A fourth one is here to run past the bottom edge. "
      "And a fifth closes the speech at last, on a page of its own.";
  struct Case {
    const char* id;
    size_t minPages, maxPages;
  } cases[] = {{"long", 2, 6}, {"short", 1, 1}, {"blank", 0, 0}, {"missing", 0, 0}};
  // The closing WAIT of 0 gives the script a second row to move to, which is how Pages sees that
  // the text row is over. "blank" holds only spaces, a line break and a tab after JSON decoding,
  // and counts as empty, just as an ID without a row does.
  for (const auto& c : cases) {
    GuideScene s;
    GuideScene::Texts({TextRow("long", longText), TextRow("short", "Hello there."), TextRow("blank", "  \\n\\t ")});
    s.Start({Row(Cmd::TEXT_OPEN, c.id), Row(Cmd::WAIT, {}, 0)});
    const std::vector<std::string> pages = s.Pages(0);
    EXPECT_GE(pages.size(), c.minPages) << c.id;
    EXPECT_LE(pages.size(), c.maxPages) << c.id;
    EXPECT_TRUE(s.RunUntil([&] { return s.guide->scriptEnded; }, 1)) << c.id;
    EXPECT_EQ(s.ended, 1) << c.id;
    if (c.maxPages == 0) {
      EXPECT_EQ(s.Label(), "") << c.id << ": the box stays empty";
    }
    std::string joined;
    for (const auto& p : pages) {
      EXPECT_EQ(p.find("[00]"), std::string::npos) << "each page is typed out before OK";
      joined += p + " ";
    }
    if (std::string(c.id) == "long") {
      // Spaces and line breaks may change where the text is split into pages, so both sides are
      // compared without them.
      auto squash = [](std::string t) {
        std::erase_if(t, [](char ch) { return ch == ' ' || ch == '\n'; });
        return t;
      };
      EXPECT_EQ(squash(joined), squash(longText)) << "the pages hold the whole text in order";
    }
  }
}

TEST(TutorialScript, TheBackgroundCountsAsOkAndFurtherTapsAreSilent) {
  GuideScene s;
  GuideScene::Texts({TextRow("t", "One page only.")});
  s.Start({Row(Cmd::TEXT_OPEN, "t")});
  ASSERT_TRUE(s.RunUntil([&] { return s.OkShown(); }));
  EXPECT_TRUE(s.guide->IsTouchBlock());
  s.guide->OnClickBackground();
  // The second tap comes when the only page is already answered. It must neither fail nor end the
  // script twice.
  s.guide->OnClickBackground();
  EXPECT_TRUE(s.RunUntil([&] { return s.guide->scriptEnded; }, 1));
  EXPECT_FALSE(s.guide->IsTouchBlock()) << "the table is the player's again";
  EXPECT_TRUE(s.hud->IsCanTouch);
  EXPECT_EQ(s.ended, 1);
}

// WAIT counts in milliseconds: 500 is still running after 0.4 seconds and over by 0.6, while 0 and
// -40 take no time. The last rows hold an unknown command and cards or piles that are not found,
// which are passed over instead of stopping the script. An empty script ends as well and reports
// its end once.
TEST(TutorialScript, WaitsOnlyForPositiveTimesAndSkipsUnknownOrUnfoundRows) {
  struct Case {
    std::vector<ExportTutorialScript> rows;
    float notYet, done;  // seconds after READY
  } cases[] = {
      {{Row(Cmd::WAIT, {}, 0), Row(Cmd::WAIT, {}, -40)}, -1, 0.05f},
      {{Row(Cmd::WAIT, {}, 500)}, 0.4f, 0.6f},
      {{Row(static_cast<Cmd>(5)), Row(Cmd::CLICK, "X", 3), Row(Cmd::DRAG, "S", 13, "t9:Q", 1)}, -1, 0.05f},
      {{}, -1, 0.05f},
  };
  for (const auto& c : cases) {
    GuideScene s;
    s.Start(c.rows);
    if (c.notYet > 0) {
      s.Run(c.notYet);
      EXPECT_FALSE(s.guide->scriptEnded) << c.rows.size();
    }
    // Only the rest is run here: for the 500 row that is 0.6 - 0.4 = 0.2 seconds. A notYet of -1
    // counts as 0.
    s.Run(c.done - std::max(c.notYet, 0.0f));
    EXPECT_TRUE(s.guide->scriptEnded) << c.rows.size();
    EXPECT_EQ(s.ended, 1);
    EXPECT_TRUE(s.guide->EndTutoEvent.empty()) << "called once and cleared";
  }
}

// A face-down stock on the waste pile, a king with a free queen beside it, a second king.
testing_klondike::TableSpec SmallTable() {
  // A leading "-" lays the card face down. The black queen S12 fits on either red king, so the
  // drag test has one target the script names and one other legal move.
  testing_klondike::TableSpec t;
  t.columns[0] = {"-D5", "H13"};
  t.columns[1] = {"-C4", "S12"};
  t.columns[2] = {"D13"};
  t.columns[3] = {"C2"};
  return t;
}

TEST(TutorialScript, AClickOnAPileTakesAFaceDownCardOnItAndNothingElse) {
  GuideScene s;
  s.Lay(SmallTable(), GAME_LEVEL::EASY, true);
  s.Settle();
  s.Start({Row(Cmd::CLICK, "w", 0)}, false);
  ASSERT_TRUE(s.RunUntil([&] { return s.guide->sourceObj.get() != nullptr; }));
  CGGameObject* waste = s.game->FindGameObject("w", 0);
  // The row names the pile, not a card, so the card to tap is the pile's first child.
  auto* stock = dynamic_cast<CGCardBase*>(waste->GetChildFirst());
  ASSERT_NE(stock, nullptr);
  ASSERT_TRUE(stock->isCardBack());
  EXPECT_TRUE(s.guide->ShowFinger());
  EXPECT_FALSE(s.guide->IsTouchBlock());
  EXPECT_FALSE(s.game->onPressForce(s.Card("S12"), true)) << "a press elsewhere";
  EXPECT_FALSE(s.game->onDragForce(waste, {1, 1})) << "no drags";
  EXPECT_FALSE(s.game->onClickForce(s.Card("H13")));
  EXPECT_FALSE(s.guide->scriptEnded);
  // The filter's yes also completes the command. Finger and filters go at once, then the table
  // stays blocked for a rest of about half a second before the script moves on.
  EXPECT_TRUE(s.game->onClickForce(stock));
  s.engine.Step(2);
  EXPECT_FALSE(s.guide->ShowFinger());
  EXPECT_TRUE(s.guide->IsTouchBlock()) << "blocked during the rest after the command";
  EXPECT_FALSE(s.game->onClickForce) << "filters removed";
  s.Run(0.55f);
  EXPECT_TRUE(s.guide->scriptEnded);
}

// A drag to D13 is legal but not the move the script asked for. It has to end the command too,
// otherwise the script would wait for a move that the table may no longer allow.
TEST(TutorialScript, ADragEndsOnTheTargetAndOnAnyOtherMove) {
  for (const char* to : {"H13", "D13"}) {
    GuideScene s;
    s.Lay(SmallTable(), GAME_LEVEL::EASY, true);
    s.Settle();
    s.Start({Row(Cmd::DRAG, "S", 12, "H", 13)}, false);
    ASSERT_TRUE(s.RunUntil([&] { return s.guide->targetObj.get() != nullptr; }));
    EXPECT_FALSE(s.game->onPressForce(s.Card("D13"), true));
    EXPECT_TRUE(s.game->onPressForce(s.Card("S12"), true));
    EXPECT_FALSE(s.game->onClickForce(s.Card("S12"))) << "no taps during a drag";
    s.Run(0.5f);
    // Half a second in, the finger must have left the source card, which shows that it moves
    // towards the target instead of resting.
    EXPECT_TRUE(s.guide->ShowFinger());
    const engine::Vector3 mid = s.guide->fingerTrans->position();
    EXPECT_NE(mid.x, s.Card("S12")->position().x) << "the finger travels";
    s.game->onPressForce = nullptr;  // the helper presses directly
    s.game->onDragForce = nullptr;
    s.DragDrop(s.Card("S12"), s.Card(to)->position());
    EXPECT_EQ(s.Card("S12")->parent(), s.Card(to)) << to;
    s.engine.Step(2);
    EXPECT_EQ(s.guide->targetObj.get(), nullptr) << to;
    EXPECT_FALSE(s.guide->ShowFinger()) << to;
    s.Run(0.55f);
    EXPECT_TRUE(s.guide->scriptEnded) << to;
  }
}

TEST(TutorialScript, SkippingMidCommandLeavesTheTableUnfilteredAndTheSkipButtonHome) {
  GuideScene s;
  s.Lay(SmallTable(), GAME_LEVEL::EASY, true);
  s.Settle();
  auto* skip = engine::GameObject::Create("TutorialSkip", s.hud->gameObject());
  s.Start({Row(Cmd::CLICK, "S", 12)}, false);
  // The guide takes the skip button under its own background while it runs. It has to go back to
  // the HUD before the guide is gone, or it would be destroyed along with it.
  s.guide->ChangeSkipBtnParent(&skip->transform());
  EXPECT_EQ(skip->transform().parent(), s.guide->transform().Find("ui_background"));
  ASSERT_TRUE(s.RunUntil([&] { return static_cast<bool>(s.game->onClickForce); }));
  // The filter being set shows that the command is under way, so the skip has to undo the filters
  // as well as the touch block.
  EXPECT_FALSE(s.hud->IsCanTouch);
  s.manager->SkipTutorial();
  s.engine.Step(2);
  EXPECT_EQ(skip->transform().parent(), &s.hud->transform());
  EXPECT_TRUE(s.hud->IsCanTouch);
  EXPECT_FALSE(s.game->onPressForce || s.game->onClickForce || s.game->onDragForce);
  EXPECT_FALSE(s.manager->gameTutorialGuide);
}

// The first Klondike deal of a new player through its question, guided by the shipped script to
// its end, each command answered as the player would.
TEST(TutorialScript, TheKlondikeTutorialPlaysToItsEnd) {
  GuideScene s;
  s.app().Usertutorial()._kGamePlay = false;
  s.app().Usertutorial()._kDeckOne = 0;
  ASSERT_TRUE(s.manager->PlayGame(GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false));
  // PlayGame has created a new game, so the scene's pointer is renewed for the card helpers used
  // below.
  s.game = dynamic_cast<CGGameKlondike*>(s.manager->currentGame.get());
  s.Run(1.5f);
  auto* ask = dynamic_cast<UIPopupTutorialAsk*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(ask, nullptr);
  ask->OnClickBtnDetail();
  s.Run(1.0f);
  s.guide = s.manager->gameTutorialGuide.As<CGGameTutorial>().get();
  ASSERT_NE(s.guide, nullptr) << "DETAIL starts the guide";
  // The guide was made by the manager, not by Start, so the counter is added here, beside whatever
  // the manager registered for its own follow-up.
  s.guide->EndTutoEvent.push_back([&s] { ++s.ended; });
  EXPECT_FALSE(s.hud->IsCanTouch) << "the HUD waits for the script";
  ASSERT_TRUE(s.RunUntil([&] { return s.game->currentState() == CONTROL_STATE::READY; }, 10))
      << "the first deal starts at the draw-one level by itself";
  EXPECT_EQ(s.game->gameLevel(), GAME_LEVEL::EASY);
  EXPECT_EQ(s.Column(1), "-D13 C7") << "the tutorial deal";
  int pages = 0, clicks = 0, drags = 0;
  // Each turn answers one request. The target is looked at before the source, because a drag sets
  // both and would otherwise be taken for a tap. The limit of 60 turns ends the loop if the script
  // stalls.
  for (int guard = 0; guard < 60 && !s.guide->scriptEnded; ++guard) {
    s.RunUntil([&] { return s.OkShown() || s.guide->sourceObj || s.guide->scriptEnded; }, 8);
    if (s.OkShown()) {
      ++pages;
      s.guide->OnClickOk();
    } else if (CGGameObject* target = s.guide->targetObj.get()) {
      ++drags;
      auto* card = static_cast<CGCardKlondike*>(s.guide->sourceObj.get());
      ASSERT_TRUE(s.game->onPressForce(card, true));
      s.DragDrop(card, target->transform().position());
    } else if (CGGameObject* source = s.guide->sourceObj.get()) {
      ++clicks;
      // A tap row may name a pile instead of a card; the tap then goes to the pile's first child,
      // here the stock card.
      CGGameObject* tap = dynamic_cast<CGCardBase*>(source) ? source : source->GetChildFirst();
      ASSERT_TRUE(s.game->onClickForce(tap));
      s.game->OnClickObject(tap);
    }
    s.engine.Step(2);
  }
  ASSERT_TRUE(s.guide->scriptEnded);
  // The exact counts matter because a row that finds no card is passed over: the script would
  // still end, only with fewer taps or drags.
  EXPECT_EQ(pages, 6);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(s.Card("C7")->parent(), s.Card("D8"));
  EXPECT_EQ(s.Card("C9")->parent(), s.Card("D10"));
  EXPECT_EQ(s.game->currentWasteIndex(), 1) << "one card drawn";
  EXPECT_EQ(s.ended, 1);
  EXPECT_EQ(s.guide->unfoundRows, 0);
  EXPECT_TRUE(s.hud->IsCanTouch);
  EXPECT_TRUE(s.hud->supportBtnShown) << "the manager's follow-up ran";
  EXPECT_FALSE(s.guide->IsTouchBlock());
  UIPopupBase::Clear();
}

// Every tap and drag row of the other shipped tutorials finds its card on the game's tutorial
// deal: played to the end as the finger shows, no row ends unfound.
TEST(TutorialScript, TheOtherShippedTutorialsFindEveryCardTheyPointAt) {
  struct Case {
    GAME_MODE mode;
    int clicks, drags;
  };
  for (const Case c : {Case{GAME_MODE::SPIDER, 0, 1}, Case{GAME_MODE::PYRAMID, 4, 0}, Case{GAME_MODE::FREECELL, 2, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    GuideScene s;
    *CGGameManager::TutorialPlayMark(s.app().Usertutorial(), c.mode) = false;
    // The spider deal draws its suits; seeded here, the rows do not depend on what drew before.
    engine::Random::InitState(12345);
    ASSERT_TRUE(s.manager->PlayGame(c.mode, CONTROL_STATE::TAPTOPLAY, false));
    CGGameControl* game = s.manager->currentGame.get();
    ASSERT_NE(game, nullptr);
    s.Run(1.5f);
    auto* ask = dynamic_cast<UIPopupTutorialAsk*>(UIPopupBase::CurrentPopup());
    ASSERT_NE(ask, nullptr);
    ask->OnClickBtnDetail();
    s.Run(1.0f);
    CGGameTutorial* guide = s.manager->gameTutorialGuide.As<CGGameTutorial>().get();
    ASSERT_NE(guide, nullptr);
    s.guide = guide;
    int clicks = 0, drags = 0;
    for (int guard = 0; guard < 80 && !guide->scriptEnded; ++guard) {
      s.RunUntil([&] { return s.OkShown() || guide->sourceObj || guide->scriptEnded; }, 8);
      if (s.OkShown()) {
        guide->OnClickOk();
      } else if (CGGameObject* target = guide->targetObj.get()) {
        ++drags;
        auto* card = static_cast<CGCardBase*>(guide->sourceObj.get());
        ASSERT_TRUE(game->onPressForce(card, true));
        DragTo(*game, card, target->position());
      } else if (CGGameObject* source = guide->sourceObj.get()) {
        ++clicks;
        // In these games the card to tap is the pile's last child, and an empty pile is tapped
        // itself.
        CGGameObject* tap = dynamic_cast<CGCardBase*>(source) ? source : source->GetChildLast();
        if (!tap) tap = source;
        ASSERT_TRUE(game->onClickForce(tap));
        // FreeCell gets a press and a release before the click, as a real tap would give.
        if (c.mode == GAME_MODE::FREECELL) {
          game->OnPressObject(tap, true);
          game->OnPressObject(tap, false);
        }
        game->OnClickObject(tap);
      }
      s.engine.Step(2);
    }
    EXPECT_TRUE(guide->scriptEnded);
    // Reaching the end proves little by itself, since unfound rows are skipped; this count and the
    // two below show that each pointer row was played.
    EXPECT_EQ(guide->unfoundRows, 0);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(drags, c.drags);
    UIPopupBase::Clear();
  }
}

}  // namespace
}  // namespace cardstead::testing_tutorial
