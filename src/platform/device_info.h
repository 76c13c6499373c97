#pragma once
#include <string>

namespace platform {

// Two-letter country of a POSIX locale name: "ko_KR.UTF-8" gives "KR", "en_US@euro" gives "US";
// empty when the name carries none ("C", "POSIX", "en").
std::string CountryFromLocale(const std::string& locale);

// Questions about the device itself.
class IDeviceInfo {
 public:
  virtual ~IDeviceInfo() = default;
  virtual std::string Country() const = 0;
  virtual std::string OsVersion() const = 0;
  virtual std::string Model() const = 0;
  virtual bool IsOtherMusicPlaying() const = 0;
  virtual bool IsAppInstalled(const std::string& packageName) const = 0;
};

// Desktop: the locale from LC_ALL, LC_MESSAGES, LANG (the first that is set and not empty), the
// system and machine from uname.
class DesktopDeviceInfo : public IDeviceInfo {
 public:
  std::string Country() const override;
  std::string OsVersion() const override;
  std::string Model() const override;
  bool IsOtherMusicPlaying() const override { return false; }
  bool IsAppInstalled(const std::string&) const override { return false; }
};

class FakeDeviceInfo : public IDeviceInfo {
 public:
  std::string Country() const override { return country; }
  std::string OsVersion() const override { return osVersion; }
  std::string Model() const override { return model; }
  bool IsOtherMusicPlaying() const override { return otherMusic; }
  bool IsAppInstalled(const std::string&) const override { return false; }

  std::string country = "US";
  std::string osVersion = "TestOS 1.0";
  std::string model = "test-device";
  bool otherMusic = false;
};

}  // namespace platform
