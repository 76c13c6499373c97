/*
 * Works out from a setting and a kept answer whether the player must be asked for consent, and
 * keeps the answer in memory and, when a path is given, in a small JSON file. The constructor
 * loads the earlier answer; both ways of showing the form meet in one helper, which stores a
 * choice other than dismissal before it tells the caller. The app has to set a form first, or
 * asking ends in an error. The test double at the end records its calls and moves its status at
 * once instead of showing anything.
 */
#include "platform/consent.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/json_util.h"
#include "engine/core/log.h"
#include "engine/core/own_file.h"

namespace platform {

DesktopConsent::DesktopConsent(Options options)
    : required_(StatusOfSetting(options.status) == ConsentStatus::Required),
      file_(std::move(options.file)),
      privacyUrl_(std::move(options.privacyUrl)) {
  if (file_.empty()) return;
  const engine::OwnFileRead read = engine::ReadOwnFile(file_);
  // No file means no answer was kept, which is normal on a first run, so nothing is logged.
  if (read.status == engine::OwnFileRead::Absent) return;
  if (read.status == engine::OwnFileRead::Unreadable) {
    // The file may still hold a good answer, so this flag keeps Keep and Reset away from it for
    // the life of the object.
    fileUntouchable_ = true;
    engine::Log::Warning("consent: " + file_.string() + " cannot be read (" + read.reason +
                         "); it is left as it is and the player is asked again");
    return;
  }
  answer_ = DecodeAnswer(read.text);
  if (!answer_) engine::Log::Warning("consent: " + file_.string() + " is unreadable; the player is asked again");
}

ConsentStatus DesktopConsent::StatusOfSetting(const std::string& text) {
  if (text == "required") return ConsentStatus::Required;
  if (text != "not required")
    engine::Log::Warning("consent: unknown status setting \"" + text + "\"; consent is not required");
  return ConsentStatus::NotRequired;
}

std::optional<bool> DesktopConsent::DecodeAnswer(const std::string& text) {
  const nlohmann::json j = engine::ParseJson(text);
  if (!j.is_object()) return std::nullopt;
  auto consented = j.find("consented");
  // Only a JSON boolean counts: {"consented": false} gives an optional that holds false, a kept
  // refusal, while {"consented": 1} gives none and the player is asked again.
  if (consented == j.end() || !consented->is_boolean()) return std::nullopt;
  return consented->get<bool>();
}

void DesktopConsent::RequestInfoUpdate(ConsentDone done) {
  if (done) done(std::nullopt);
}

ConsentStatus DesktopConsent::Status() const {
  if (!required_) return ConsentStatus::NotRequired;
  // Tests whether there is an answer, not what it says: a refusal also gives Obtained, so
  // CanRequestAds is true after it.
  return answer_ ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void DesktopConsent::LoadAndShowFormIfRequired(ConsentDone done) {
  if (Status() != ConsentStatus::Required) {
    if (done) done(std::nullopt);
    return;
  }
  Ask(false, std::move(done));
}

void DesktopConsent::ShowPrivacyOptionsForm(ConsentDone done) {
  if (!required_) {
    if (done) done(std::string("privacy options are not required"));
    return;
  }
  Ask(true, std::move(done));
}

void DesktopConsent::Ask(bool privacyOptions, ConsentDone done) {
  if (!form_) {
    if (done) done(std::string("no consent form to show"));
    return;
  }
  // The form may close after this object is gone. The weak pointer has expired by then, so the
  // callback returns before it touches `this`, and `done` is not run.
  std::weak_ptr<bool> alive = alive_;
  form_(privacyOptions, [this, alive, done = std::move(done)](ConsentChoice choice) {
    if (alive.expired()) return;
    if (choice != ConsentChoice::Dismissed) Keep(choice == ConsentChoice::Consented);
    if (done) done(std::nullopt);
  });
}

void DesktopConsent::Keep(bool consented) {
  // Set before any file work, so the answer holds for this run even when a step below gives up.
  answer_ = consented;
  if (file_.empty()) return;
  if (fileUntouchable_) {
    engine::Log::Warning("consent: " + file_.string() + " could not be read, so it is not replaced; the answer lasts for this run");
    return;
  }
  std::error_code ec;
  // The error is not read here: if the folder is still missing, the stream below fails to open and
  // that is reported.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  // The text goes to a file beside the target, which is then renamed over it, so a stop midway
  // does not leave half an answer under the real name.
  const std::filesystem::path tmp = file_.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << nlohmann::json{{"consented", consented}}.dump();
    // Buffered text may fail only when it is flushed, so the flush has to come before the stream
    // is tested.
    out.flush();
    if (!out) {
      engine::Log::Warning("consent: cannot write " + tmp.string() + "; the answer lasts for this run");
      out.close();
      std::filesystem::remove(tmp, ec);
      return;
    }
  }
  // The stream was closed at the end of its block, and rename sets `ec` afresh, so an earlier
  // folder error is not reported here.
  std::filesystem::rename(tmp, file_, ec);
  if (ec) engine::Log::Warning("consent: cannot replace " + file_.string() + ": " + ec.message());
}

void DesktopConsent::Reset() {
  answer_.reset();
  std::error_code ec;
  if (!file_.empty() && !fileUntouchable_) std::filesystem::remove(file_, ec);
}

void DesktopConsent::FetchPrivacyUrl(std::function<void(const std::string&)> done) {
  if (!privacyUrl_.empty() && done) done(privacyUrl_);
}

void FakeConsent::RequestInfoUpdate(ConsentDone done) {
  calls.push_back("update");
  if (done) done(updateError);
}

void FakeConsent::LoadAndShowFormIfRequired(ConsentDone done) {
  calls.push_back("form_if_required");
  const bool shown = status == ConsentStatus::Required;
  if (shown) {
    ++formsShown;
    // With formError set the form still counts as shown, but the status stays Required, as it does
    // after a dismissal.
    if (!formError && formChoice != ConsentChoice::Dismissed) status = ConsentStatus::Obtained;
  }
  if (done) done(shown ? formError : std::nullopt);
}

void FakeConsent::ShowPrivacyOptionsForm(ConsentDone done) {
  calls.push_back("privacy_options");
  if (status == ConsentStatus::NotRequired) {
    if (done) done(std::string("privacy options are not required"));
    return;
  }
  ++formsShown;
  if (!formError && formChoice != ConsentChoice::Dismissed) status = ConsentStatus::Obtained;
  if (done) done(formError);
}

void FakeConsent::Reset() {
  calls.push_back("reset");
  // NotRequired is left alone, since there is no answer to forget.
  if (status == ConsentStatus::Obtained) status = ConsentStatus::Required;
}

void FakeConsent::FetchPrivacyUrl(std::function<void(const std::string&)> done) {
  calls.push_back("privacy_url");
  if (holdPrivacyUrl) {
    pendingUrl.push_back(std::move(done));
    return;
  }
  if (privacyUrl && done) done(*privacyUrl);
}

}  // namespace platform
