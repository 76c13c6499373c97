#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/app_manager.h"
#include "engine/core/world.h"
#include "foundation/game_settings.h"
#include "online/ads_manager.h"
#include "online/gdpr.h"
#include "online/ui_popup_consent.h"
#include "platform/consent.h"
#include "support/test_engine.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_base.h"

using cardstead::AdsManager;
using cardstead::GDPR;
using platform::ConsentChoice;
using platform::ConsentStatus;
using platform::FakeConsent;

namespace {

// A fresh engine per case, so that no ads service exists until the step makes one.
struct ConsentFixture {
  testing_support::TestEngine engine;
  std::shared_ptr<FakeConsent> consent = std::make_shared<FakeConsent>();
  ConsentFixture() { GDPR::Instance()->SetConsent(consent); }
  GDPR& gdpr() { return *GDPR::Instance(); }
  static bool AdsExist() { return engine::FindObjectOfType<AdsManager>() != nullptr; }
};

TEST(Consent, TheStepAlwaysEndsOnceAndMakesTheAdsServiceOnlyWithoutAnError) {
  struct Case {
    const char* name;
    ConsentStatus status;
    std::optional<std::string> updateError, formError;
    ConsentChoice choice;
    int forms;
    bool ads;
    ConsentStatus after;
    bool privacyButton;
  };
  const Case cases[] = {
      {"not required: no form", ConsentStatus::NotRequired, {}, {}, ConsentChoice::Consented, 0, true,
       ConsentStatus::NotRequired, false},
      {"required and answered", ConsentStatus::Required, {}, {}, ConsentChoice::Declined, 1, true,
       ConsentStatus::Obtained, true},
      {"required and left unanswered", ConsentStatus::Required, {}, {}, ConsentChoice::Dismissed, 1, true,
       ConsentStatus::Required, true},
      {"already obtained: no form", ConsentStatus::Obtained, {}, {}, ConsentChoice::Consented, 0, true,
       ConsentStatus::Obtained, true},
      {"the update errs", ConsentStatus::Required, std::string("offline"), {}, ConsentChoice::Consented, 0, false,
       ConsentStatus::Required, true},
      {"the form errs", ConsentStatus::Required, {}, std::string("form failed"), ConsentChoice::Consented, 1, false,
       ConsentStatus::Required, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConsentFixture f;
    f.consent->status = c.status;
    f.consent->updateError = c.updateError;
    f.consent->formError = c.formError;
    f.consent->formChoice = c.choice;
    int ended = 0;
    f.gdpr().GDPRCheckStart([&] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(f.gdpr().LoadCallBack) << "the callback is forgotten once run";
    EXPECT_EQ(f.consent->formsShown, c.forms);
    EXPECT_EQ(ConsentFixture::AdsExist(), c.ads);
    EXPECT_EQ(f.consent->status, c.after);
    EXPECT_EQ(f.gdpr().RecheckActiveGDPR(), c.privacyButton);
    // A second step has its own callback; the first one is not run again.
    int second = 0;
    f.gdpr().GDPRCheckStart([&] { ++second; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(second, 1);
  }
}

TEST(Consent, ALaterPrivacyOptionsAnswerStartsAdsOnlyWhenItAllowsThem) {
  struct Case {
    const char* name;
    ConsentStatus status;
    std::optional<std::string> formError;
    ConsentChoice choice;
    int initAds;
  };
  const Case cases[] = {
      {"consent given later", ConsentStatus::Required, {}, ConsentChoice::Consented, 1},
      {"declined later: an answer all the same", ConsentStatus::Required, {}, ConsentChoice::Declined, 1},
      {"left unanswered again", ConsentStatus::Required, {}, ConsentChoice::Dismissed, 0},
      {"the form errs", ConsentStatus::Required, std::string("form failed"), ConsentChoice::Consented, 0},
      {"not required: no form to show", ConsentStatus::NotRequired, {}, ConsentChoice::Consented, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConsentFixture f;
    f.consent->status = c.status;
    f.consent->formError = c.formError;
    f.consent->formChoice = c.choice;
    f.gdpr().ShowPrivacyOptionsForm();
    EXPECT_EQ(f.consent->calls.back(), "privacy_options");
    EXPECT_EQ(f.AdsExist() && AdsManager::Instance()->IsInitAds(), c.initAds == 1);
  }
}

TEST(Consent, StatusQuestionsAndResetFollowTheService) {
  struct Case {
    ConsentStatus status;
    bool recheck, check, ads;
  };
  const Case cases[] = {{ConsentStatus::Unknown, true, false, false},
                        {ConsentStatus::NotRequired, false, false, true},
                        {ConsentStatus::Required, true, true, false},
                        {ConsentStatus::Obtained, true, true, true}};
  for (const Case& c : cases) {
    ConsentFixture f;
    f.consent->status = c.status;
    EXPECT_EQ(f.gdpr().RecheckActiveGDPR(), c.recheck) << static_cast<int>(c.status);
    EXPECT_EQ(f.gdpr().CheckActiveGDPR(), c.check) << static_cast<int>(c.status);
    EXPECT_EQ(f.gdpr().CanRequestAds(), c.ads) << static_cast<int>(c.status);
  }
  ConsentFixture f;
  f.consent->status = ConsentStatus::Obtained;
  f.gdpr().GDPRReset();
  EXPECT_EQ(f.consent->status, ConsentStatus::Required);
}

TEST(DesktopConsent, TheSettingDecidesAndAnAnswerIsKeptUntilReset) {
  using platform::DesktopConsent;
  testing_support::LogCapture log;
  EXPECT_EQ(DesktopConsent::StatusOfSetting("not required"), ConsentStatus::NotRequired);
  EXPECT_EQ(DesktopConsent::StatusOfSetting("required"), ConsentStatus::Required);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  for (const char* odd : {"", "Required", "yes"}) {
    EXPECT_EQ(DesktopConsent::StatusOfSetting(odd), ConsentStatus::NotRequired) << odd;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "unknown status setting"), 3);

  testing_support::TempDir dir;
  const std::filesystem::path file = dir.path() / "consent.json";
  int asked = 0;
  ConsentChoice next = ConsentChoice::Dismissed;
  auto form = [&](bool, std::function<void(ConsentChoice)> answer) {
    ++asked;
    answer(next);
  };
  {
    DesktopConsent consent({"required", file, ""});
    consent.SetForm(form);
    int done = 0;
    consent.LoadAndShowFormIfRequired([&](const platform::ConsentError& e) { done += e ? 100 : 1; });
    EXPECT_EQ(done, 1) << "a dismissed form is no error";
    EXPECT_EQ(consent.Status(), ConsentStatus::Required);
    EXPECT_FALSE(std::filesystem::exists(file));
    next = ConsentChoice::Declined;
    consent.LoadAndShowFormIfRequired(nullptr);
    EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
    EXPECT_EQ(consent.Answer(), false);
  }
  {
    DesktopConsent consent({"required", file, ""});
    consent.SetForm(form);
    EXPECT_EQ(consent.Status(), ConsentStatus::Obtained) << "the answer outlives the run";
    consent.LoadAndShowFormIfRequired(nullptr);
    EXPECT_EQ(asked, 2) << "no form once answered";
    next = ConsentChoice::Consented;
    consent.ShowPrivacyOptionsForm(nullptr);
    EXPECT_EQ(consent.Answer(), true) << "the options form changes the answer";
    consent.Reset();
    EXPECT_EQ(consent.Status(), ConsentStatus::Required);
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  {
    DesktopConsent consent({"not required", file, ""});
    std::optional<std::string> error;
    consent.ShowPrivacyOptionsForm([&](const platform::ConsentError& e) { error = e; });
    EXPECT_TRUE(error) << "nothing to change when consent is not required";
    DesktopConsent noForm({"required", {}, ""});
    noForm.LoadAndShowFormIfRequired([&](const platform::ConsentError& e) { error = e; });
    EXPECT_EQ(error, "no consent form to show");
  }
}

// The shipped desktop form, through the whole consent step.
TEST(DesktopConsent, RequiredShowsOurFormAndItsButtonsAnswer) {
  struct Case {
    const char* button;  // empty: the back key
    ConsentStatus after;
    bool ads;
  };
  const Case cases[] = {{"btn_ok", ConsentStatus::Obtained, true},
                        {"btn_cancel", ConsentStatus::Obtained, true},
                        {"", ConsentStatus::Required, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.button ? c.button : "back key");
    testing_support::InstantTweens instant;
    testing_support::TestEngine engine;
    cardstead::UIPopupBase::Clear();
    const cardstead::GameSettings saved = cardstead::GameSettings::Current();
    cardstead::GameSettings settings = saved;
    settings.ConsentStatus = "required";
    cardstead::GameSettings::SetCurrent(settings);
    GDPR& gdpr = *GDPR::Instance();
    int ended = 0;
    gdpr.GDPRCheckStart([&] { ++ended; });
    engine.Step(3);
    auto* form = dynamic_cast<cardstead::UIPopupConsent*>(cardstead::UIPopupBase::CurrentPopup());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->gameObject()->name(), "ui_popup_consent");
    EXPECT_EQ(ended, 0) << "the step waits for the player";
    if (*c.button) {
      cardstead::UIButtonEvent::Get(form->transform().Find(c.button)->gameObject())->OnClick();
    } else {
      EXPECT_TRUE(form->OnKeyBack());
    }
    engine.Step(3);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(cardstead::UIPopupBase::PopupCount(), 0);
    EXPECT_EQ(gdpr.Consent().Status(), c.after);
    EXPECT_EQ(ConsentFixture::AdsExist(), c.ads);
    cardstead::UIPopupBase::Clear();
    cardstead::GameSettings::SetCurrent(saved);
  }
}

}  // namespace
