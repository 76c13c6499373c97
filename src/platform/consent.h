#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The player's consent status as the consent service knows it.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// One answer of the consent service: none when it went well, else the error's text.
using ConsentError = std::optional<std::string>;
using ConsentDone = std::function<void(const ConsentError&)>;

// The consent service: it decides whether the player must be asked, asks with its own form and
// keeps the answer; the app stores nothing of it.
class IConsent {
 public:
  virtual ~IConsent() = default;
  virtual void RequestInfoUpdate(ConsentDone done) = 0;
  // Shows the consent form when the status is Required; `done` runs when it is dismissed, or at
  // once when no form was needed.
  virtual void LoadAndShowFormIfRequired(ConsentDone done) = 0;
  virtual ConsentStatus Status() const = 0;
  // Ads may be requested: the player answered, or no answer is needed.
  bool CanRequestAds() const {
    const ConsentStatus s = Status();
    return s == ConsentStatus::Obtained || s == ConsentStatus::NotRequired;
  }
  // The form again, from the settings screen; it errs when no consent is required.
  virtual void ShowPrivacyOptionsForm(ConsentDone done) = 0;
  // Forgets the answer, so the player is asked again.
  virtual void Reset() = 0;
  // The address of the player's data-privacy page; `done` never runs when none is known.
  virtual void FetchPrivacyUrl(std::function<void(const std::string&)> done) = 0;
};

// What the player did with the form.
enum class ConsentChoice { Dismissed, Consented, Declined };
// The screen that asks: shows the form (`privacyOptions`: opened from the settings) and calls
// `answer` once when it closes.
using ConsentForm = std::function<void(bool privacyOptions, std::function<void(ConsentChoice)> answer)>;

// Desktop: whether consent is required is a setting ("not required" or "required"). The form is
// the screen the app sets; an answer (consent or not) obtains the status and is kept in a JSON
// file, so the player is asked once. With no file the answer lasts for the run only.
class DesktopConsent : public IConsent {
 public:
  struct Options {
    std::string status = "not required";
    std::filesystem::path file;
    std::string privacyUrl;
  };
  explicit DesktopConsent(Options options);

  void SetForm(ConsentForm form) { form_ = std::move(form); }
  void RequestInfoUpdate(ConsentDone done) override;
  void LoadAndShowFormIfRequired(ConsentDone done) override;
  ConsentStatus Status() const override;
  void ShowPrivacyOptionsForm(ConsentDone done) override;
  void Reset() override;
  void FetchPrivacyUrl(std::function<void(const std::string&)> done) override;
  // The kept answer: true consented, false declined, none not asked yet.
  std::optional<bool> Answer() const { return answer_; }

  // A setting's text as a status; other text is reported and counts as not required.
  static ConsentStatus StatusOfSetting(const std::string& text);
  // The kept answer read from the file's text; none for text of the wrong shape.
  static std::optional<bool> DecodeAnswer(const std::string& text);

 private:
  void Ask(bool privacyOptions, ConsentDone done);
  void Keep(bool consented);

  bool required_;
  std::filesystem::path file_;
  // The kept answer's file is there but could not be read: it is never replaced or removed.
  bool fileUntouchable_ = false;
  std::string privacyUrl_;
  std::optional<bool> answer_;
  ConsentForm form_;
  // A form still open when this object goes answers nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Tests: the status and the errors are set by the test; forms answer at once with `formChoice`
// (Consented or Declined obtain the status).
class FakeConsent : public IConsent {
 public:
  void RequestInfoUpdate(ConsentDone done) override;
  void LoadAndShowFormIfRequired(ConsentDone done) override;
  ConsentStatus Status() const override { return status; }
  void ShowPrivacyOptionsForm(ConsentDone done) override;
  void Reset() override;
  void FetchPrivacyUrl(std::function<void(const std::string&)> done) override;

  ConsentStatus status = ConsentStatus::NotRequired;
  ConsentError updateError;
  ConsentError formError;
  ConsentChoice formChoice = ConsentChoice::Consented;
  std::optional<std::string> privacyUrl;
  // When set, privacy-page requests wait in `pendingUrl` until the test answers them.
  bool holdPrivacyUrl = false;
  std::vector<std::function<void(const std::string&)>> pendingUrl;
  std::vector<std::string> calls;
  int formsShown = 0;
};

}  // namespace platform
