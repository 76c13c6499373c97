#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json_helper.h"
#include "foundation/result.h"

namespace cardstead {

// Keys the build ships with, read at start-up from the settings resource
// "Settings/GameSettings" (data/Settings/GameSettings.json), their only source: the program holds
// no key of its own, and start-up stops when the resource is missing or unusable.
// Nothing logs these values.
struct GameSettings {
  // Cipher key of the encrypted record entries and of the cloud copy; 16, 24 or 32 characters.
  std::string CryptDataKey;
  // Keys of the tamper check of integer preferences. The first signs new values; a value signed with
  // any of them is accepted, so a key can be rotated without losing stored values.
  std::vector<std::string> IntPrefsCheckKeys;

  // Game server: the endpoint (empty: nothing is sent and every request fails at once), the
  // per-application key and the protocol library's default key and IV.
  std::string GameServerUrl;
  std::string AppKey;
  std::string ApiDefaultKey;
  std::string ApiDefaultIV;
  // A PEM file of extra trusted roots for HTTPS (tests trust their own certificate); empty: none.
  std::string TrustedCaFile;
  // The desktop test account that stands in for a platform sign-in; empty: signed out.
  std::string TestAccountId;
  // Content bundles: the server's base address, the bundle file extension, the bundle-file key and
  // the expected SHA-256 (lower-case hex) of each bundle by name.
  std::string ContentServerUrl;
  std::string BundleExtension;
  std::string FileCryptKey;
  OrderedMap<std::string, std::string> BundleDigests;
  // The online realtime database's REST address; empty: no database, the built-in tuning applies.
  std::string RealtimeDatabaseUrl;
  // Install attribution: the account's app token, the environment it is started in, and the
  // account's token of each event name the app tracks (a name missing here is tracked with none).
  std::string AttributionAppToken;
  std::string AttributionEnvironment;
  OrderedMap<std::string, std::string> AttributionEventTokens;
  // Ads: the service key, the unit ids of the banner, the interstitial and the rewarded ad, and
  // (desktop placeholders) whether every load fails.
  std::string AdsSdkKey;
  std::string AdsBannerUnitId;
  std::string AdsInterstitialUnitId;
  std::string AdsRewardedUnitId;
  bool AdsLoadFails = false;
  // Desktop billing: the key its receipts are signed and checked with, and whether every payment
  // is declined, every receipt fails its check, or every answer is held to the next start.
  std::string BillingReceiptKey;
  bool BillingDeclines = false;
  bool BillingFailsVerification = false;
  bool BillingHoldsVerification = false;
  // Whether the desktop consent service asks the player: "not required" or "required".
  std::string ConsentStatus = "not required";
  // The player's data-privacy page, and the Korean privacy policy and terms; empty: none.
  std::string DataPrivacyUrl;
  std::string UrlPrivacyKR;
  std::string UrlTermsKR;
  // The app's store page, and the attribution link to the store page of our other game.
  std::string UrlAppMarket;
  std::string UrlAppCross;
  // The desktop test account's display name and picture address on the social network (its id
  // is TestAccountId).
  std::string TestAccountName;
  std::string TestAccountPictureUrl;
  // The games service's leaderboard of each game mode, by the mode's number; missing: none.
  std::vector<std::string> LeaderboardIds;
  // The settings popup's links and the support address its mails go to.
  std::string UrlFanPage;
  std::string UrlTerms;
  std::string UrlPrivacy;
  std::string SupportEmail;
  // Scripted runs on machines with no network but the loopback: the device reads as reachable
  // (unless the run is --offline), and the clock is held at this UTC instant ("yyyy-MM-ddTHH:mm:ss";
  // empty: the system clock).
  bool NetworkAlwaysReachable = false;
  std::string FixedUtcNow;
  // The clock starts at this UTC instant and runs with the game's time (same form; empty: not
  // used). FixedUtcNow wins when both are set.
  std::string StartUtcNow;

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("CryptDataKey", &GameSettings::CryptDataKey),
                           Field("IntPrefsCheckKeys", &GameSettings::IntPrefsCheckKeys),
                           Field("GameServerUrl", &GameSettings::GameServerUrl),
                           Field("AppKey", &GameSettings::AppKey),
                           Field("ApiDefaultKey", &GameSettings::ApiDefaultKey),
                           Field("ApiDefaultIV", &GameSettings::ApiDefaultIV),
                           Field("TrustedCaFile", &GameSettings::TrustedCaFile),
                           Field("TestAccountId", &GameSettings::TestAccountId),
                           Field("ContentServerUrl", &GameSettings::ContentServerUrl),
                           Field("BundleExtension", &GameSettings::BundleExtension),
                           Field("FileCryptKey", &GameSettings::FileCryptKey),
                           Field("BundleDigests", &GameSettings::BundleDigests),
                           Field("RealtimeDatabaseUrl", &GameSettings::RealtimeDatabaseUrl),
                           Field("AttributionAppToken", &GameSettings::AttributionAppToken),
                           Field("AttributionEnvironment", &GameSettings::AttributionEnvironment),
                           Field("AttributionEventTokens", &GameSettings::AttributionEventTokens),
                           Field("AdsSdkKey", &GameSettings::AdsSdkKey),
                           Field("AdsBannerUnitId", &GameSettings::AdsBannerUnitId),
                           Field("AdsInterstitialUnitId", &GameSettings::AdsInterstitialUnitId),
                           Field("AdsRewardedUnitId", &GameSettings::AdsRewardedUnitId),
                           Field("AdsLoadFails", &GameSettings::AdsLoadFails),
                           Field("BillingReceiptKey", &GameSettings::BillingReceiptKey),
                           Field("BillingDeclines", &GameSettings::BillingDeclines),
                           Field("BillingFailsVerification", &GameSettings::BillingFailsVerification),
                           Field("BillingHoldsVerification", &GameSettings::BillingHoldsVerification),
                           Field("ConsentStatus", &GameSettings::ConsentStatus),
                           Field("DataPrivacyUrl", &GameSettings::DataPrivacyUrl),
                           Field("UrlPrivacyKR", &GameSettings::UrlPrivacyKR),
                           Field("UrlTermsKR", &GameSettings::UrlTermsKR),
                           Field("UrlAppMarket", &GameSettings::UrlAppMarket),
                           Field("UrlAppCross", &GameSettings::UrlAppCross),
                           Field("TestAccountName", &GameSettings::TestAccountName),
                           Field("TestAccountPictureUrl", &GameSettings::TestAccountPictureUrl),
                           Field("LeaderboardIds", &GameSettings::LeaderboardIds),
                           Field("UrlFanPage", &GameSettings::UrlFanPage), Field("UrlTerms", &GameSettings::UrlTerms),
                           Field("UrlPrivacy", &GameSettings::UrlPrivacy),
                           Field("SupportEmail", &GameSettings::SupportEmail),
                           Field("NetworkAlwaysReachable", &GameSettings::NetworkAlwaysReachable),
                           Field("FixedUtcNow", &GameSettings::FixedUtcNow),
                           Field("StartUtcNow", &GameSettings::StartUtcNow));
  }

  static constexpr std::string_view kResourcePath = "Settings/GameSettings";

  // An error value, naming the field but never a value, for text that is not JSON, a cipher key
  // that is missing or not 16, 24 or 32 bytes, or no check key that is not empty. Empty check keys
  // are dropped; unknown fields are ignored.
  // Values of the wrong type keep their defaults and are logged by field name.
  static Result<GameSettings> LoadFromText(std::string_view text);
  // The shipped text with the keys of `overrideText` laid over it (a JSON object; its keys win).
  // `overrideAtFault` tells whether an error lies in the override: the shipped text alone reads.
  static Result<GameSettings> LoadLayered(std::string_view text, std::string_view overrideText,
                                          bool* overrideAtFault = nullptr);
  // A run's own settings file (--settings FILE), laid over the resource when it is read. Answers
  // an error when the file does not read, is empty or is not a JSON object.
  static Result<bool> SetOverrideFile(const std::string& path);
  static const std::string& OverrideText();
  static const std::string& OverrideFile();

  // The settings in force. Empty, and so unusable, until start-up reads the resource.
  static const GameSettings& Current();
  static void SetCurrent(GameSettings settings);
};

}  // namespace cardstead
