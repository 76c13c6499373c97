#include <gtest/gtest.h>

#include "cardgame/cg_game_manager.h"
#include "engine/core/log.h"
#include "engine/ui/ui_sprite.h"
#include "lobby/lobby_fixture.h"
#include "ui/ui_button_event.h"

using namespace cardstead;
using lobby_test::LobbyScene;

namespace {

engine::UISprite* Sprite(LobbyScene& s, const std::string& path) {
  engine::GameObject* go = s.Find(path);
  return go ? go->GetComponent<engine::UISprite>() : nullptr;
}

const std::string kGrid = "Bottom/Bg/LobbyIcon/GameIconGrid/";
const char* kCards[] = {"GameStartKlondike", "GameStartSpider", "GameStartPyramid", "GameStartFreecell"};

}  // namespace

TEST(LobbyFrame, BindsTheWholeTreeAndShowsTheWallet) {
  testing_support::LogCapture log;
  LobbyScene s;
  ASSERT_NE(s.ui, nullptr);
  EXPECT_TRUE(s.ui->IsBound());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(s.Text("Top/MoneyWidget/CoinObj/Label"), "1,234");
  EXPECT_EQ(s.ui->_preCoin, 1234);
  EXPECT_EQ(s.ui->_coinIconTr.get(), s.Find("Top/MoneyWidget/CoinObj/icon"));
  // The event art is absent: its buttons stay unbound without failing the rest.
  EXPECT_EQ(s.ui->_newYearObj.get(), nullptr);
  EXPECT_EQ(s.ui->_holidayEventObj.get(), nullptr);
  EXPECT_FALSE(s.Find("Top/MoneyWidget/EventCoinObj")->activeSelf());
  EXPECT_EQ(s.ui->_topPanelControls.size(), 12u);
  EXPECT_EQ(s.ui->_startObjAni.size(), 4u);
}

TEST(LobbyFrame, AMissingRequiredChildIsLoggedByItsPath) {
  testing_support::LogCapture log;
  LobbyScene s(false);
  auto source = engine::Resources::current()->Load<engine::Template>("Lobby/UILobby");
  ASSERT_TRUE(source);
  engine::GameObject* lobby = engine::Instantiate(*source, s.root);
  // Rebinding a copy without its star counter: the service of that copy reports the gap.
  engine::GameObject* copy = engine::GameObject::Create("LobbyCopy", s.root);
  for (int i = lobby->transform().childCount() - 1; i >= 0; --i)
    lobby->transform().GetChild(i)->SetParent(&copy->transform(), false);
  engine::Destroy(copy->transform().Find("Top/MoneyWidget/StarObj")->gameObject());
  s.engine.Step();
  engine::Destroy(lobby);
  s.engine.Step();
  auto* ui = copy->AddComponent<UIManager>();
  EXPECT_FALSE(ui->IsBound());
  EXPECT_GE(log.Count(engine::LogLevel::Error, "Top/MoneyWidget/StarObj"), 1);
  EXPECT_NE(ui->_coinLabel.get(), nullptr) << "the rest is bound";
}

TEST(LobbyFrame, GameCardsFollowTheGrades) {
  LobbyScene s;
  // Level ids: 11 is GOLD, 26 KINGOFCARD, 35 ACE, 1 BRONZE.
  s.app().UserGrade()._klondikeLevelId = 26;
  s.app().UserGrade()._spiderLevelId = 11;
  s.app().UserGrade()._pyramidLevelId = 35;
  s.app().UserGrade()._freecellLevelId = 1;
  s.ui->CheckStartCardInfo();
  struct Case {
    int card;
    const char *bg, *level, *logo;
    bool effect;
  };
  for (const Case& c : {Case{0, "bg_6", "level_6", "k_6", true}, Case{1, "bg_3", "level_3", "s_3", false},
                        Case{2, "bg_7", "level_7", "p_7", true}, Case{3, "bg_1", "level_1", "f_1", false}}) {
    SCOPED_TRACE(kCards[c.card]);
    const std::string card = kGrid + kCards[c.card] + "/CardParent/Card";
    EXPECT_EQ(Sprite(s, card)->spriteName(), c.bg);
    EXPECT_EQ(Sprite(s, card + "/LevelBg")->spriteName(), c.level);
    EXPECT_EQ(Sprite(s, card + "/Logo")->spriteName(), c.logo);
    EXPECT_EQ(s.Find(card + "/effObj")->activeSelf(), c.effect);
  }
}

TEST(LobbyFrame, OnlyTheFirstUnplayedGameIsRecommended) {
  LobbyScene s;
  struct Case {
    bool k, sp, p, f;
    int recommended;  // -1: none
  };
  for (const Case& c : {Case{false, false, false, false, 0}, Case{true, false, false, false, 1},
                        Case{true, true, false, true, 2}, Case{true, true, true, false, 3},
                        Case{true, true, true, true, -1}, Case{false, true, true, true, 0}}) {
    UserTutorialInfo& t = s.app().Usertutorial();
    t._kGamePlay = c.k, t._sGamePlay = c.sp, t._pGamePlay = c.p, t._fGamePlay = c.f;
    s.ui->CheckRecommendGame();
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(s.Find(kGrid + kCards[i] + "/Recommend")->activeSelf(), i == c.recommended)
          << "case " << c.recommended << ", card " << i;
  }
}

TEST(LobbyFrame, PetCollectionIconIsTintedAndUntouchableBeforeItsTutorial) {
  LobbyScene s;
  engine::UISprite* icon = Sprite(s, "Bottom/MenuIcon/Collection/back");
  s.ui->CheckPetCollectionState(false);
  EXPECT_FLOAT_EQ(icon->color.g, 0.7725491f);
  EXPECT_FLOAT_EQ(icon->color.r, 0.627451f);
  EXPECT_FALSE(icon->hasCollider);
  s.ui->CheckPetCollectionState(true);
  EXPECT_TRUE(icon->hasCollider);
  s.app().Usertutorial()._petCollection = true;
  s.ui->CheckPetCollectionState(false);
  EXPECT_FLOAT_EQ(icon->color.g, 1.f);
  EXPECT_TRUE(icon->hasCollider);
}

TEST(LobbyFrame, AGameTapStartsOnceAndHidesTheLobbyAfterTheSwitch) {
  LobbyScene s;
  s.app().Usertutorial()._pGamePlay = true;  // past the first-deal question
  s.ui->isCanTouch = true;
  s.ui->OnClickGameStartPyramid();
  CGGameManager* games = CGGameManager::Instance();
  ASSERT_NE(games, nullptr);
  ASSERT_TRUE(games->currentGame);
  EXPECT_EQ(CGGameManager::gameMode, GAME_MODE::PYRAMID);
  EXPECT_TRUE(s.ui->_isClickGameStart);
  EXPECT_FALSE(s.ui->isCanTouch) << "touches wait for the switch";
  EXPECT_TRUE(s.Find("Top")->activeSelf());

  s.Run(0.4f);
  EXPECT_FALSE(s.Find("Top")->activeSelf());
  EXPECT_FALSE(s.Find("Bottom/MenuIcon")->activeSelf());
  EXPECT_TRUE(s.ui->isCanTouch);
  const int switches = s.ui->switchUICount;
  s.ui->OnClickGameStartKlondike();
  EXPECT_EQ(CGGameManager::gameMode, GAME_MODE::PYRAMID) << "a second tap while a start holds does nothing";
  EXPECT_EQ(s.ui->switchUICount, switches);

  s.ui->SwitchUI(true, false, UIManager::kSwitchDuration);
  EXPECT_FALSE(s.ui->_isClickGameStart);
  EXPECT_TRUE(s.Find("Top")->activeSelf());
  EXPECT_FALSE(s.Find("Bottom/MenuIcon/Achieve/noti")->activeSelf());
}

TEST(LobbyFrame, GameTapsAreIgnoredWhileTouchesAreBlocked) {
  LobbyScene s;
  for (bool lobbyFlow : {false, true}) {
    s.ui->isCanTouch = lobbyFlow;  // blocked touches, or the arrival chain's last steps
    s.ui->IsPlayLobbyFlow = lobbyFlow;
    s.ui->OnClickGameStartSpider();
    EXPECT_FALSE(s.ui->_isClickGameStart) << lobbyFlow;
    EXPECT_EQ(engine::FindObjectOfType<CGGameManager>(), nullptr);
  }
}

TEST(LobbyFrame, TheChallengeCardShowsFromTheFirstSilver) {
  LobbyScene s;
  engine::GameObject* card = s.Find(kGrid + "GameStartChallenge");
  s.ui->SwitchChallenge();
  EXPECT_FALSE(card->activeSelf()) << "every game at BRONZE";
  EXPECT_FLOAT_EQ(s.Find("Bottom/Bg/LobbyIcon/GameIconGrid")->transform().localPosition().x, 0);
  s.app().UserGrade()._klondikeLevelId = 6;  // SILVER
  s.ui->SwitchChallenge();
  EXPECT_TRUE(card->activeSelf());
  EXPECT_FLOAT_EQ(s.Find("Bottom/Bg/LobbyIcon/GameIconGrid")->transform().localPosition().x, -60);
  EXPECT_EQ(Sprite(s, kGrid + "GameStartChallenge/Card")->spriteName(), "grade_challenge_d");
  s.app().UserGrade()._spiderLevelId = s.app().UserGrade()._pyramidLevelId = s.app().UserGrade()._freecellLevelId = 6;
  s.ui->SwitchChallenge();
  EXPECT_EQ(Sprite(s, kGrid + "GameStartChallenge/Card")->spriteName(), "grade_challenge");
}
