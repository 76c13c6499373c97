// The first-game guide on its shipped template over a HUD: the walk from the pause button to the
// settings' Help tab and back, and the ways it gives up without holding the deal.
#include <gtest/gtest.h>

#include <string>

#include "foundation/data_manager.h"
#include "hud_tree.h"
#include "ingame/ui_popup_help_guide.h"
#include "lobby/setting/ui_popup_setting.h"
#include "ui/ui_button_event.h"

using namespace cardstead;
using testing_hud::HudScene;

namespace {

// A key with no entry in the text table comes back as itself, so a comparison never runs against
// an empty optional.
std::string Text(const std::string& key) { return DataManager::Instance()->GetGameText(key).value_or(key); }

// Owns the guide's answer. The handler counts each answer, keeps its message and pops the guide,
// so a test can tell an answered guide from one that merely went quiet. The message starts at Ok
// because the walk ends in Cancel; a handler that never ran would be noticed.
struct GuideScene : HudScene {
  UIPopupHelpGuide* guide = nullptr;
  int answers = 0;
  UIPopupMsg msg = UIPopupMsg::Ok;
  GuideScene() {
    DataManager::exportTextDic().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
    UIPopupBase::Clear();
    guide = dynamic_cast<UIPopupHelpGuide*>(UIPopupBase::Push("ui_popup_helpguide"));
    // The constructor cannot use the fatal assertions, so a failed push or cast leaves the pointer
    // null and every test checks it before touching the guide.
    if (!guide) return;
    guide->onPopupMessage = [this](UIPopupBase* p) {
      ++answers;
      msg = p->popupParam.msg;
      UIPopupBase::Pop(p);
    };
    // Gives the pushed guide 0.6 s of scene time before the first tap.
    s.Run(0.6f);
  }
  // The handler captures this scene, so popups must go before it does. A derived destructor runs
  // ahead of the base's, which means the HUD is still there when the guide is cleared.
  ~GuideScene() { UIPopupBase::Clear(); }
  static void Tap(engine::GameObject* go) { go->GetComponent<UIButtonEvent>()->OnClick(); }
  void TapOk() { Tap(guide->_okBtn.get()); }
  // The parent of the pause group tells who holds it: the guide while it is lifted, the bottom bar
  // at all other times the tests look.
  engine::Transform* PauseParent() const { return hud->_pauseObj->transform().parent(); }
  engine::Transform* BotBar() const { return &hud->_botBtnsObj->transform(); }
  int GuidePanelDepth() const { return guide->gameObject()->GetComponent<engine::UIPanel>()->depth; }
};

TEST(HudHelpGuide, WalksFromThePauseButtonToTheHelpTabAndBack) {
  GuideScene g;
  ASSERT_NE(g.guide, nullptr);
  EXPECT_EQ(g.guide->_contents->text(), Text("helpguid1"));
  EXPECT_FALSE(g.guide->_fingerObj->activeSelf());
  EXPECT_TRUE(g.guide->OnKeyBack()) << "the back key is taken and does nothing";
  EXPECT_EQ(g.answers, 0);
  // Read before the walk starts, because the guide's panel is raised by kLiftDepth while the
  // settings are open and must come back to exactly this value.
  const int depth = g.GuidePanelDepth();

  g.TapOk();
  EXPECT_FALSE(g.guide->_back->activeSelf());
  EXPECT_TRUE(g.guide->_fingerObj->activeSelf());
  EXPECT_EQ(g.PauseParent(), &g.guide->transform()) << "the pause group is lifted above the guide";
  EXPECT_FLOAT_EQ(g.guide->_fingerSprTr->localEulerAngles().z, 180.0f);

  g.Tap(g.hud->_pauseIcon.get());  // the HUD opens the settings, then the guide follows
  auto* setting = dynamic_cast<UIPopupSetting*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(g.PauseParent(), g.BotBar());
  EXPECT_FALSE(g.guide->_fingerObj->activeSelf());
  EXPECT_FALSE(setting->isKeyBackUsed);
  EXPECT_EQ(g.GuidePanelDepth(), depth + UIPopupHelpGuide::kLiftDepth);
  EXPECT_TRUE(g.guide->waitingForSetting());

  // The tab's own parent has to be read now. Once the settings finish opening during the next run,
  // the guide takes the tab under itself, and this is the place it must be returned to.
  engine::Transform* tabHome = setting->_btn_helpObj->transform().parent();
  g.s.Run(1.0f);
  ASSERT_TRUE(setting->_isOpenComplete);
  EXPECT_EQ(setting->_btn_helpObj->transform().parent(), &g.guide->transform());
  EXPECT_EQ(g.guide->preHelpTabParent, tabHome);
  EXPECT_TRUE(g.guide->_fingerObj->activeSelf());
  EXPECT_FLOAT_EQ(g.guide->_fingerSprTr->localEulerAngles().z, 0.0f);

  g.Tap(setting->_btn_helpObj.get());
  EXPECT_EQ(setting->_btn_helpObj->transform().parent(), tabHome);
  EXPECT_TRUE(setting->isKeyBackUsed);
  EXPECT_EQ(g.GuidePanelDepth(), depth);
  EXPECT_EQ(g.guide->_contents->text(), Text("helpguid2"));
  EXPECT_FALSE(g.guide->_back->activeSelf()) << "the second page waits for the settings to close";

  // Closing the settings is what releases the second page: its back panel shows again, and the
  // next Ok ends the guide.
  setting->OnPopupCancel();
  g.s.Run(0.6f);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), g.guide);
  EXPECT_TRUE(g.guide->_back->activeSelf());
  g.TapOk();
  g.s.Run(0.6f);
  EXPECT_EQ(g.answers, 1);
  EXPECT_EQ(g.msg, UIPopupMsg::Cancel);
}

TEST(HudHelpGuide, GivesThePauseGroupBackAndClosesWhenItCannotGoOn) {
  {  // the pause tap opened no settings popup (the HUD did not accept the touch)
    GuideScene g;
    ASSERT_NE(g.guide, nullptr);
    g.TapOk();
    // Touch goes off only after the first Ok, so the guide already holds the pause group and has
    // to give it back when the tap leads nowhere.
    g.hud->IsCanTouch = false;
    g.Tap(g.hud->_pauseIcon.get());
    g.s.Run(0.6f);
    EXPECT_EQ(g.PauseParent(), g.BotBar());
    EXPECT_EQ(g.answers, 1);
  }
  {  // the settings popup closed before it finished opening
    GuideScene g;
    ASSERT_NE(g.guide, nullptr);
    g.TapOk();
    g.Tap(g.hud->_pauseIcon.get());
    UIPopupBase* setting = UIPopupBase::CurrentPopup();
    // Popped with no scene time in between, so the guide is still waiting for the opening to
    // complete when its popup disappears.
    UIPopupBase::Pop(setting);
    g.s.Run(0.6f);
    EXPECT_EQ(g.answers, 1);
    EXPECT_EQ(g.PauseParent(), g.BotBar());
  }
  {  // the guide taken away while it holds the pause group: the group is not lost with it
    GuideScene g;
    ASSERT_NE(g.guide, nullptr);
    g.TapOk();
    ASSERT_EQ(g.PauseParent(), &g.guide->transform());
    UIPopupBase::Clear();
    g.s.Run(0.1f);
    // The pause group was a child of the cleared guide, so it must first be shown to exist still;
    // reading the parent of a destroyed object would be meaningless.
    ASSERT_TRUE(g.hud->_pauseObj);
    EXPECT_EQ(g.PauseParent(), g.BotBar());
  }
}

}  // namespace
