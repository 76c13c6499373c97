/*
 * Checks the agreement, information and data privacy popups by tapping their buttons and reading
 * the results. AgreeScene sets up a fake device, a data folder of its own and the engine, opens
 * popups and notes each answer they give. Tests tap by button path, step the engine past delays,
 * then look at the popup stack, the answers, the save count and the addresses the device was asked
 * to open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/device/native_manager.h"
#include "ui/ui_popup_push.h"
#include "foundation/foundation_tables.h"
#include "foundation/game_settings.h"
#include "foundation/resource_helper.h"
#include "online/gdpr.h"
#include "online/ui_popup_agree.h"
#include "online/ui_popup_agree_kor.h"
#include "online/ui_popup_data_privacy.h"
#include "platform/consent.h"
#include "platform/device_platform.h"
#include "support/test_engine.h"
#include "ui/ui_button_event.h"

using cardstead::AppManager;
using cardstead::UIPopupAgree;
using cardstead::UIPopupAgree_kor;
using cardstead::UIPopupBase;
using cardstead::UIPopupDataPrivacy;

namespace {

// The hub on its own data folder and a fake device, the shipped popups, instant tweens.
struct AgreeScene {
  // Shared with the device platform, so tests can read the opened addresses from here.
  std::shared_ptr<platform::FakeDeviceControl> control = std::make_shared<platform::FakeDeviceControl>();
  testing_support::InstantTweens instant;
  testing_support::TempDir dir;
  // Built in the constructor body, since the fake device must be in place first. It stands after
  // the folder, so it is destroyed before it.
  std::unique_ptr<testing_support::TestEngine> engine;
  std::vector<cardstead::UIPopupMsg> answers;
  // Copied before the constructor body runs, so the destructor can undo the addresses set there.
  cardstead::GameSettings saved = cardstead::GameSettings::Current();

  AgreeScene() {
    auto devices = platform::DevicePlatform::Desktop({});
    devices.control = control;
    cardstead::NativeManager::UsePlatform(devices);
    engine = std::make_unique<testing_support::TestEngine>(dir.path());
    UIPopupBase::Clear();
    AppManager::Instance();
    // After the hub's start, which reads the shipped settings.
    cardstead::GameSettings settings = cardstead::GameSettings::Current();
    settings.UrlPrivacyKR = "https://example.org/kr/privacy";
    settings.UrlTermsKR = "https://example.org/kr/terms";
    cardstead::GameSettings::SetCurrent(settings);
  }
  // The body runs before the members are destroyed, so the popups, whose callbacks point at this
  // scene, are cleared while the engine and the answer list still exist.
  ~AgreeScene() {
    UIPopupBase::Clear();
    cardstead::NativeManager::UsePlatform(std::nullopt);
    cardstead::GameSettings::SetCurrent(saved);
  }
  // Opens a popup as its opener does: the answer is noted and the popup closed.
  template <class T>
  T* Open(const char* name) {
    T* popup = cardstead::PushAppPopup<T>(name);
    popup->onPopupMessage = [this](UIPopupBase* closed) {
      // The message is read before the pop, while the popup is certainly still there.
      answers.push_back(closed->popupParam.msg);
      UIPopupBase::Pop(closed);
    };
    // A few frames let the popup finish opening, so taps reach it.
    Run(0.1f);
    return popup;
  }
  void Click(UIPopupBase* popup, const char* path) {
    engine::Transform* button = popup->transform().Find(path);
    ASSERT_NE(button, nullptr) << path;
    cardstead::UIButtonEvent::Get(button->gameObject())->OnClick();
  }
  // The division is cut to whole steps and two are added, so a run ends slightly after the time
  // asked for.
  void Run(float seconds) { engine->Step(static_cast<int>(seconds / testing_support::TestEngine::kDelta) + 2); }
  // Grows with each save, so the difference of two readings gives the number of saves.
  int64_t Saves() { return AppManager::Instance()->UserInfo().sid; }
};

// Each tap switches one tick, and the second tick completes the agreement: it is stored and saved
// at once, and the next popup follows after a delay. Once both are ticked, further taps are
// ignored, so the three-tap case still ends with one save.
TEST(AgreePopup, BothAgreementsSaveOnceAndOpenTheInformationASecondLater) {
  struct Case {
    const char* name;
    std::vector<const char*> taps;
    bool privacyTicked, termsTicked, agreed;
  };
  const Case cases[] = {
      {"privacy only", {"ui_privacy/btn_ok"}, true, false, false},
      {"terms only", {"ui_terms/btn_ok"}, false, true, false},
      {"privacy ticked and unticked", {"ui_privacy/btn_ok", "ui_privacy/btn_ok"}, false, false, false},
      {"privacy then terms", {"ui_privacy/btn_ok", "ui_terms/btn_ok"}, true, true, true},
      {"a tap after both changes nothing", {"ui_terms/btn_ok", "ui_privacy/btn_ok", "ui_terms/btn_ok"}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AgreeScene s;
    UIPopupAgree* agree = s.Open<UIPopupAgree>(UIPopupAgree::kTemplate);
    ASSERT_TRUE(agree->IsCanTouch());
    EXPECT_EQ(agree->ui_privacy_check->color, UIPopupAgree::kUnticked);
    EXPECT_EQ(agree->ui_terms_check->color, UIPopupAgree::kUnticked);
    // Read after opening, so a save made by the start or by the popup itself is not counted.
    const int64_t before = s.Saves();
    for (const char* tap : c.taps) s.Click(agree, tap);
    EXPECT_EQ(agree->ui_privacy_check->color, c.privacyTicked ? UIPopupAgree::kTicked : UIPopupAgree::kUnticked);
    EXPECT_EQ(agree->ui_terms_check->color, c.termsTicked ? UIPopupAgree::kTicked : UIPopupAgree::kUnticked);
    EXPECT_EQ(AppManager::Instance()->Usertutorial()._agree, c.agreed);
    EXPECT_EQ(s.Saves() - before, c.agreed ? 1 : 0);
    // About 0.8 s and then 1.2 s in total, one look on each side of the one-second delay.
    s.Run(0.8f);
    EXPECT_EQ(UIPopupBase::PopupCount(), 1) << "nothing opens within the second";
    s.Run(0.4f);
    if (!c.agreed) {
      EXPECT_EQ(UIPopupBase::CurrentPopup(), agree);
      EXPECT_TRUE(s.answers.empty());
      continue;
    }
    ASSERT_EQ(UIPopupBase::PopupCount(), 1) << "the agreement popup answered and closed";
    // The count is 1 before and after the change, so only the type shows that the agreement popup
    // gave way to the information popup.
    EXPECT_NE(dynamic_cast<UIPopupAgree_kor*>(UIPopupBase::CurrentPopup()), nullptr);
    EXPECT_EQ(s.answers, std::vector<cardstead::UIPopupMsg>{cardstead::UIPopupMsg::Ok});
  }
}

TEST(AgreePopup, TextsLinksAndTheBackKey) {
  AgreeScene s;
  UIPopupAgree* agree = s.Open<UIPopupAgree>(UIPopupAgree::kTemplate);
  // Pairs each label with the asset its text must come from. The check for empty text matters,
  // because two failed loads could otherwise compare equal.
  for (auto [label, path] : {std::pair{agree->ui_privacy_text.get(), UIPopupAgree::kPrivacyText},
                             std::pair{agree->ui_terms_text.get(), UIPopupAgree::kTermsText}}) {
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->text().empty()) << path;
    EXPECT_EQ(label->text(), cardstead::ResourceHelper::LoadAssetText(path));
  }
  s.Click(agree, "ui_privacy/btn_detail");
  s.Click(agree, "ui_terms/btn_detail");
  EXPECT_EQ(s.control->opened, (std::vector<std::string>{"https://example.org/kr/privacy", "https://example.org/kr/terms"}));
  // True means the key was taken by the popup, although nothing closes.
  EXPECT_TRUE(agree->OnKeyBack());
  s.Run(0.5f);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), agree) << "the back key leaves it open";

  // Opened on top of the agreement popup, which becomes the current one again when this one
  // closes.
  UIPopupAgree_kor* info = s.Open<UIPopupAgree_kor>(UIPopupAgree_kor::kTemplate);
  EXPECT_NE(info->ui_privacy_scroll.get(), nullptr);
  EXPECT_TRUE(info->OnKeyBack());
  s.Run(0.5f);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), info) << "the back key leaves it open";
  s.Click(info, "ui_privacy/btn_ok");
  s.Run(0.5f);
  // One answer in all: the detail buttons and the back key must not have added any.
  EXPECT_EQ(s.answers, std::vector<cardstead::UIPopupMsg>{cardstead::UIPopupMsg::Ok});
  EXPECT_EQ(UIPopupBase::CurrentPopup(), agree);
}

TEST(AgreePopup, AKoreanPlayerGetsKoreanTextsFromTheFirstStart) {
  AgreeScene s;
  // The state of a fresh start: the hub says Korean, the text table still English.
  AppManager::SetLanguage(cardstead::AppLanguage::KOR);
  cardstead::FoundationTables::GameText().SetLanguageCode(static_cast<int>(cardstead::AppLanguage::ENG));
  // The hub already has this language, so the call must reach the text table even when nothing
  // changes for the hub. Returning early here would leave the texts English.
  AppManager::SetLanguage(cardstead::AppLanguage::KOR);
  EXPECT_EQ(cardstead::FoundationTables::GameText().GetGameText("agree_title"), "약관 동의");
  // Puts English back, so the language does not carry over to later tests.
  AppManager::SetLanguage(cardstead::AppLanguage::ENG);
}

TEST(DataPrivacyPopup, ThePageAddressIsAskedOnceAndOpened) {
  AgreeScene s;
  auto consent = std::make_shared<platform::FakeConsent>();
  // Makes the fake keep the request in pendingUrl instead of answering, so the test decides when
  // the address arrives.
  consent->holdPrivacyUrl = true;
  cardstead::GDPR::Instance()->SetConsent(consent);
  UIPopupDataPrivacy* popup = s.Open<UIPopupDataPrivacy>(UIPopupDataPrivacy::kTemplate);
  s.Click(popup, "btn_ok");
  EXPECT_TRUE(s.control->opened.empty()) << "no answer yet, nothing opens";
  ASSERT_EQ(consent->pendingUrl.size(), 1u);
  // The late answer does two things: the popup keeps the address and opens it, without another
  // tap.
  consent->pendingUrl[0]("https://example.org/my-data");
  EXPECT_EQ(popup->privacy_url, "https://example.org/my-data");
  s.Click(popup, "btn_ok");
  EXPECT_EQ(consent->pendingUrl.size(), 1u) << "the kept address is used";
  // Opened twice: once by the answer and once by the second tap, which sends no new request.
  EXPECT_EQ(s.control->opened, (std::vector<std::string>{"https://example.org/my-data", "https://example.org/my-data"}));
  s.Click(popup, "btn_close");
  s.Run(0.5f);
  EXPECT_EQ(s.answers, std::vector<cardstead::UIPopupMsg>{cardstead::UIPopupMsg::Cancel});
}

}  // namespace
