#pragma once
#include <string>
#include <vector>

#include "platform/process_runner.h"

namespace engine {
class Texture;
}

namespace platform {

enum class ShareTarget { Facebook, Instagram, Twitter };

// The native share facility.
class IShare {
 public:
  virtual ~IShare() = default;
  // Opens the e-mail composer; `image` (may be null) is attached.
  virtual void ComposeEmail(const std::string& to, const std::string& subject, const std::string& body,
                            const engine::Texture* image) = 0;
  virtual bool IsInstalled(ShareTarget target) const = 0;
  // Opens the target's share sheet; answers false when it could not.
  virtual bool ShareTo(ShareTarget target, const std::string& message, const engine::Texture* image) = 0;
};

// RFC 3986 percent-encoding: every byte but the unreserved ones becomes %XX.
std::string PercentEncode(const std::string& text);
// "mailto:<to>?subject=...&body=..." with every field encoded.
std::string MailtoUrl(const std::string& to, const std::string& subject, const std::string& body);

// Desktop: the mail composer through xdg-open; no social app exists here. A mailto address
// cannot carry an attachment, so the image is left out.
class DesktopShare : public IShare {
 public:
  explicit DesktopShare(ProcessRunner runner = SpawnDetached) : runner_(std::move(runner)) {}
  void ComposeEmail(const std::string& to, const std::string& subject, const std::string& body,
                    const engine::Texture* image) override;
  bool IsInstalled(ShareTarget) const override { return false; }
  bool ShareTo(ShareTarget, const std::string&, const engine::Texture*) override { return false; }

 private:
  ProcessRunner runner_;
};

class FakeShare : public IShare {
 public:
  struct Email {
    std::string to, subject, body;
    bool withImage = false;
  };
  void ComposeEmail(const std::string& to, const std::string& subject, const std::string& body,
                    const engine::Texture* image) override {
    emails.push_back({to, subject, body, image != nullptr});
  }
  bool IsInstalled(ShareTarget) const override { return installed; }
  bool ShareTo(ShareTarget target, const std::string&, const engine::Texture*) override {
    shared.push_back(target);
    return installed;
  }

  bool installed = false;
  std::vector<Email> emails;
  std::vector<ShareTarget> shared;
};

}  // namespace platform
