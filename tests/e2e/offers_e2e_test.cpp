/*
 * Plays the unlock notice, the limited offers and a coupon from start to finish in the headless
 * game. A test writes a player into OfferRun's folder, runs a script of waits, taps, shots and
 * dumps against it, then checks the dumped object trees and mostly the saved player as well.
 * Player() has to come before Run(), because the game starts from the save in that folder. Run()
 * pins the game's clock to kNow, which lets the tests work out offer end times beforehand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "dump_tree.h"
#include "engine/render/texture.h"
#include "foundation/crypt_util.h"
#include "foundation/date_time.h"
#include "foundation/test_settings.h"
#include "online/network_manager.h"
#include "player_folder.h"
#include "support/loopback_peer.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using testing_support::Dump;
using testing_support::Named;

// Has to name the same instant as NowTicks(): the game gets this string, while the offers' end
// times are computed from the ticks. Changing one alone would shift the time left on each offer.
constexpr const char* kNow = "2026-12-23T03:00:00";

int64_t NowTicks() { return cardstead::CivilToTicks(2026, 12, 23, 3); }

// Depth-first search that stops at the first node whose whole text equals `text`; a label that
// merely contains it does not count.
bool HasText(const nlohmann::json& node, const std::string& text) {
  if (node.is_object() && node.value("text", "") == text) return true;
  if (const nlohmann::json* kids = testing_support::ChildrenOf(node))
    for (const auto& child : *kids)
      if (HasText(child, text)) return true;
  return false;
}

// The ASSERT leaves this helper alone, so after an unreadable shot the calling test is marked
// failed but carries on with its other checks.
void LooksLikeAShot(const std::filesystem::path& path) {
  auto shot = engine::Texture::FromFile(path.string());
  ASSERT_TRUE(shot) << path;
  EXPECT_EQ(shot->width(), 1080);
}

// `end` is in ticks, like NowTicks(): a value below it makes an offer that is already over, a
// value above it one still running.
cardstead::UserLimitPackageData Offer(int id, int64_t end, bool opened) {
  cardstead::UserLimitPackageData offer;
  offer.itemID = id;
  offer.endTime = end;
  offer.isOpened = opened;
  return offer;
}

struct OfferRun {
  testing_support::TempDir dir;
  // Returns void because ASSERT_TRUE needs that. `more` runs after PastTheFirstTour, so whatever a
  // test sets there wins over the common starting state.
  void Player(const std::function<void(cardstead::UserInfoData&)>& more) {
    std::string why;
    ASSERT_TRUE(testing_support::WritePlayer(
        CARDSTEAD_EXE, dir.path(),
        [&more](cardstead::UserInfoData& player) {
          testing_support::PastTheFirstTour(player);
          more(player);
        },
        &why))
        << why;
  }
  std::filesystem::path Out(const std::string& name) const { return dir.path() / name; }
  // `settings` is taken by value, so the added clock entry does not reach the caller's object. A
  // second call replaces the script and the settings but leaves the save as the first run left it,
  // which the coupon test builds on.
  testing_support::ProgramRun Run(const std::string& script, nlohmann::json settings = nlohmann::json::object()) {
    settings["FixedUtcNow"] = kNow;
    // Both temporary streams close at the end of their statements, so the files are complete
    // before RunGame reads them.
    std::ofstream(Out("run.script")) << script;
    std::ofstream(Out("settings.json")) << settings.dump();
    auto run = testing_support::RunGame({"--headless", "--data-dir", dir.path().string(), "--script",
                                         Out("run.script").string(), "--settings", Out("settings.json").string()});
    // CARDSTEAD_KEEP_SHOTS=DIR keeps the shots to look at.
    if (const char* keep = std::getenv("CARDSTEAD_KEEP_SHOTS"))
      for (const auto& f : std::filesystem::directory_iterator(dir.path()))
        if (f.path().extension() == ".png")
          std::filesystem::copy_file(f.path(), std::filesystem::path(keep) / f.path().filename(),
                                     std::filesystem::copy_options::overwrite_existing);
    return run;
  }
};

// Ten wins in a row make three looks buyable (the player owns the fourth): the arrival's notice
// shows them, is dragged to the next, and Go opens the card shop at the centred one.
TEST(OffersE2E, TheArrivalAnnouncesNewlyBuyableLooksAndGoesToTheCardShop) {
  OfferRun r;
  r.Player([](cardstead::UserInfoData& player) {
    player.item.AddCardDeckOwnID(2003, false);
    player.playData.k_bestWinningStreak = 10;
  });
  // The drag moves 400 to the left, from x 700 to x 300, at a constant height. The shot is taken
  // straight after it, while the dump waits 1.5 more so that the row has come to rest before its
  // centred name is read.
  const auto run = r.Run("until **/ui_popup_unlocknoti/Back/Go 20\ndump " + r.Out("notice.json").string() +
                         "\ndrag 700,740 300,740 0.3\nshot " + r.Out("dragged.png").string() + "\nwait 1.5\ndump " +
                         r.Out("centred.json").string() + "\ntap **/ui_popup_unlocknoti/Back/Go\nwait 1.5\ndump " +
                         r.Out("shop.json").string() + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  LooksLikeAShot(r.Out("dragged.png"));
  const auto notice = Dump(r.Out("notice.json"));
  // A missing label reads as empty text here, which the check for a non-empty `before` turns into
  // a failure.
  const std::string before = Named(notice, "name") ? Named(notice, "name")->value("text", "") : "";
  const auto centred = Dump(r.Out("centred.json"));
  const std::string after = Named(centred, "name") ? Named(centred, "name")->value("text", "") : "";
  EXPECT_FALSE(before.empty());
  EXPECT_NE(before, after) << "the drag centred the next look";
  const auto shop = Dump(r.Out("shop.json"));
  EXPECT_NE(Named(shop, "ui_popup_cardshop"), nullptr);
  EXPECT_EQ(Named(shop, "ui_popup_unlocknoti"), nullptr);
}

// Both the delivery and the challenge offers over, nothing bought: the arrival creates the special
// pack, opens it, and the player buys it through the billing sheet.
TEST(OffersE2E, TheArrivalOpensTheSpecialPackAndBuyingItFliesTheRewards) {
  OfferRun r;
  r.Player([](cardstead::UserInfoData& player) {
    // Both offers ended one hour before the fixed clock, at 02:00 on the same day.
    player.item.limitPackageList = {Offer(125, NowTicks() - cardstead::kTicksPerHour, true),
                                    Offer(126, NowTicks() - cardstead::kTicksPerHour, true)};
    // With no purchases at the start, finding item 107 in the save afterwards proves that this run
    // bought it.
    player.item.purchaseList.clear();
  });
  // The order follows the purchase: wait for the price button, tap it, dump the billing sheet,
  // buy, then confirm with Ok. The shot 0.3 after Ok is meant to catch the rewards in flight, and
  // the wait of 4 lets them land before the last dump.
  const auto run = r.Run("until **/ui_popup_recommand_special/ui_anchor/ui_product/btn_price 20\nwait 1\nshot " +
                         r.Out("special.png").string() + "\ntap **/ui_popup_recommand_special/ui_anchor/ui_product/btn_price\nwait 0.5\n"
                         "dump " + r.Out("sheet.json").string() + "\ntap Billing Sheet/btn_buy\nwait 1\n"
                         "tap **/ui_popup_common/btn_ok\nwait 0.3\nshot " + r.Out("flying.png").string() +
                         "\nwait 4\ndump " + r.Out("after.json").string() + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  LooksLikeAShot(r.Out("special.png"));
  LooksLikeAShot(r.Out("flying.png"));
  EXPECT_NE(Named(Dump(r.Out("sheet.json")), "Billing Sheet"), nullptr);
  EXPECT_EQ(Named(Dump(r.Out("after.json")), "ui_popup_recommand_special"), nullptr) << "closed with Ok";
  const auto player = testing_support::ReadPlayer(r.dir.path());
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->item.hasPurchaseItem(107));
  // Points into player's own list, so it is valid as long as `player` is. It stays null when the
  // arrival created no offer 107.
  const cardstead::UserLimitPackageData* special = nullptr;
  for (const auto& offer : player->item.limitPackageList)
    if (offer.itemID == 107) special = &offer;
  ASSERT_NE(special, nullptr);
  EXPECT_TRUE(special->isOpened);
  // 168 hours are seven days, so the pack created at 03:00 on 23 December ends at 03:00 on 30
  // December. The match is exact to the tick, which works because the game is given a fixed time.
  EXPECT_EQ(special->endTime, NowTicks() + 168 * cardstead::kTicksPerHour);
  EXPECT_TRUE(player->item.IsCardDeckOwn(1030)) << "the pack's front";
}

// A delivery offer with 1 d 2 h 3 m left: its lobby button reads "D-1" and its popup counts down.
TEST(OffersE2E, TheDeliveryButtonAndPopupCountDown) {
  OfferRun r;
  // The extra 30 seconds keep the value away from a minute boundary: the popup can lose up to half
  // a minute and still read "1d 2h 3m".
  const int64_t left = cardstead::kTicksPerDay + 2 * cardstead::kTicksPerHour + 3 * cardstead::kTicksPerMinute +
                       30 * cardstead::kTicksPerSecond;
  r.Player([left](cardstead::UserInfoData& player) {
    player.item.limitPackageList = {Offer(125, NowTicks() + left, true)};
  });
  const auto run = r.Run("wait 4\ndump " + r.Out("lobby.json").string() +
                         "\ntap **/Top/DeliveryPackage/Package_btn/Root/back\nwait 1.5\nshot " + r.Out("delivery.png").string() +
                         "\ndump " + r.Out("delivery.json").string() + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  LooksLikeAShot(r.Out("delivery.png"));
  EXPECT_TRUE(HasText(Dump(r.Out("lobby.json")), "D-1"));
  const auto popup = Dump(r.Out("delivery.json"));
  ASSERT_NE(Named(popup, "ui_popup_delivery_package"), nullptr);
  // On failure the message shows just the first 400 characters of the dump, enough to recognise
  // the screen without flooding the log.
  EXPECT_TRUE(HasText(popup, "1d 2h 3m")) << popup.dump().substr(0, 400);
}

// A linked player redeems the added code at the peer: a front, a back and moons; a used code is refused.
TEST(OffersE2E, ACouponFromTheSettingsGrantsAFrontABackAndMoons) {
  OfferRun r;
  // Filled from the player as it is written, so the later checks compare against the real starting
  // balance rather than a fixed number.
  int moons = 0;
  r.Player([&moons](cardstead::UserInfoData& player) {
    player.pid = "coupon-player";
    moons = player.item.moon;
  });
  // The same id stands in the save's pid, in this link and in TestAccountId below; the three have
  // to agree for the game to act as the linked player.
  testing_support::LinkAccount(r.dir.path(), "coupon-player");
  const cardstead::GameSettings shipped = ShippedSettings();
  // The peer is built from the same shipped keys the game uses, so that both ends can read each
  // other's messages. Its second value is the first 16 characters of the MD5 text of AppID. It
  // stays in scope for both runs, so the second redemption meets the same peer as the first.
  testing_support::LoopbackPeer peer(
      {shipped.AppKey, cardstead::CryptUtil::GetMD5HashString(cardstead::NetworkManager::AppID).substr(0, 16),
       shipped.ApiDefaultKey, shipped.ApiDefaultIV},
      r.dir.path());
  // Points the game at the local peer and names the peer's certificate as the trusted one, so the
  // encrypted connection can be made without a public certificate.
  const nlohmann::json settings = {{"GameServerUrl", peer.url()},
                                   {"TrustedCaFile", peer.certificate().certFile.string()},
                                   {"TestAccountId", "coupon-player"},
                                   {"NetworkAlwaysReachable", true}};
  // Kept in one string so that both runs make exactly the same taps and type the same code; what
  // differs between them is the outcome and the file names.
  const std::string redeem = "tap **/Bottom/MenuIcon/Config/back\nwait 1\ntap **/ui_home/btn_coupon\nwait 1\n"
                             "tap **/ui_popup_coupon/coupon/value\ntype LOOKS3\nwait 0.2\ntap **/ui_popup_coupon/btn_ok\n"
                             "network\nwait 1.5\n";
  const auto run = r.Run("wait 3\n" + redeem + "shot " + r.Out("gift.png").string() + "\ndump " + r.Out("gift.json").string() + "\n",
                         settings);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  LooksLikeAShot(r.Out("gift.png"));
  const nlohmann::json gift = Dump(r.Out("gift.json"));
  ASSERT_NE(Named(gift, "ui_popup_reward_item"), nullptr);
  EXPECT_TRUE(testing_support::Active(gift, "ui_moon")) << "the moons show in their slot";
  auto player = testing_support::ReadPlayer(r.dir.path());
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->item.IsCardDeckOwn(1005));
  EXPECT_TRUE(player->item.IsCardDeckOwn(2003));
  // The coupon's moons are checked as a difference: a player who started with 5 has to end with
  // 25.
  EXPECT_EQ(player->item.moon, moons + 20);

  // Neither the save nor the peer is reset, so this run repeats the code for a player who has
  // already redeemed it.
  const auto again = r.Run("wait 3\n" + redeem + "shot " + r.Out("refused.png").string() + "\ndump " +
                               r.Out("refused.json").string() + "\n",
                           settings);
  ASSERT_EQ(again.exitCode, 0) << again.output;
  LooksLikeAShot(r.Out("refused.png"));
  const auto refused = Dump(r.Out("refused.json"));
  EXPECT_NE(Named(refused, "ui_popup_coupon"), nullptr) << "the popup stays";
  // Still the total after the first run; a second grant would make it moons + 40.
  EXPECT_EQ(testing_support::ReadPlayer(r.dir.path())->item.moon, moons + 20) << "granted once";
}

}  // namespace
