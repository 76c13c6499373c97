// The challenge card's settlement window, its countdown bubble, the start gates and last round's
// reward.
#include <algorithm>
#include <cstdio>

#include "app/app_manager.h"
#include "ui/ui_popup_push.h"
#include "app/popup/counter_flight.h"
#include "challenge/popups/ui_popup_challenge_help.h"
#include "challenge/screen/ui_challenge.h"
#include "challenge/shop/ui_popup_challenge_shop.h"
#include "engine/core/log.h"
#include "farm/farm_manager.h"
#include "engine/core/time.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/challenge_calendar.h"
#include "foundation/date_time.h"
#include "foundation/foundation_tables.h"
#include "lobby/ui_manager.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "online/network_manager.h"
#include "ui/ui_popup_base.h"

namespace cardstead {
namespace {

// Runs the challenge card: it counts down the settlement window, decides whether a tap may enter,
// and brings the saved record in line with the server before the challenge screen opens.
// OnClickChallengeStart works through the gates and OnClickChallenge then asks for the player's
// board. The reply goes to GetFirstMyBoardId for a new board, or to WaitCheckChallengeReward,
// which may first fetch last round's standing through OnLastRoundAnswer. That last step parks a
// reward in _challengeRewardInfo, and GetFirstMyBoardId stores it, saves, and hands it to the
// screen.
void Notice(const char* key, std::function<void()> onOk = {}) {
  UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::Ok);
  if (!box) return;
  box->SetPopupTitle(FoundationTables::GameText().TextOrKey("notice"));
  box->SetPopupText(FoundationTables::GameText().TextOrKey(key));
  box->onPopupMessage = [onOk = std::move(onOk)](UIPopupBase* closed) {
    UIPopupBase::Pop(closed);
    if (onOk) onOk();
  };
}

// "fail_connection" with the reply's code on a second line; both buttons only close it.
void FailConnection(const ApiResult& result, UIPopupPrefab buttons) {
  UIPopupBase* box = UIPopupBase::Push(buttons);
  if (!box) return;
  box->SetPopupTitle(FoundationTables::GameText().TextOrKey("notice"));
  box->SetPopupText(FillArgs("{0}\n({1})", {FoundationTables::GameText().TextOrKey("fail_connection"),
                                             std::to_string(result.code)}));
  box->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
}

// An account without a sync id gives an empty string, so the record's account checks get a string
// in either case.
std::string AccountId(AppManager& app) { return app.UserSystem().syncID.value_or(""); }

void OpenChallengeScreen(std::optional<CChallengeRewardData> reward) {
  if (UIChallenge* screen = UIChallenge::Instance()) screen->OpenChallenge(true, false, std::move(reward));
}

// Null while the scene has no database manager, and each caller picks its own fallback:
// IsChallengeCalcTime answers false, while the countdown text and the reward use Defaults(). The
// pointer leads into that manager, so fetch it anew for each use rather than keeping it.
const CChallengeBaseData* Tuning() {
  const auto* db = engine::FindObjectOfType<FirebaseDatabaseManager>();
  return db ? &db->_challengeBaseData : nullptr;
}

}  // namespace

bool UIManager::IsCalcTime(const CChallengeBaseData& tuning, int64_t kstTicks) {
  return challenge_calendar::IsSettlementTime(tuning, kstTicks);
}

bool UIManager::IsChallengeCalcTime() const {
  const CChallengeBaseData* tuning = Tuning();
  return tuning && AppManager::Instance() && IsCalcTime(*tuning, AppManager::NowUTCtoKorea());
}

std::string UIManager::CalcCountdownText(int64_t kstTicks) {
  const CChallengeBaseData* tuning = Tuning();
  return CalcCountdownText(tuning ? *tuning : CChallengeBaseData::Defaults(), kstTicks);
}

std::string UIManager::CalcCountdownText(const CChallengeBaseData& tuning, int64_t kstTicks) {
  // The last second of the window, as the bubble has always counted.
  const int64_t end = challenge_calendar::SettlementEnd(tuning, kstTicks) - kTicksPerSecond;
  // A time past the end is held at 0, so the text never turns negative. With 1 hour 30 minutes to
  // the end of the window, the second taken off above leaves 1:29:59, which is shown as 01 and 29.
  const int64_t left = std::max<int64_t>(0, end - kstTicks);
  char hours[16], minutes[16];
  std::snprintf(hours, sizeof hours, "%02lld", static_cast<long long>(left / kTicksPerHour));
  // Read from left to right: first the remainder within the hour, then its whole minutes. Seconds
  // are dropped, not rounded.
  std::snprintf(minutes, sizeof minutes, "%02lld", static_cast<long long>(left % kTicksPerHour / kTicksPerMinute));
  return std::string(hours) + FoundationTables::GameText().TextOrKey("hour") + " " + minutes + FoundationTables::GameText().TextOrKey("min");
}

void UIManager::CheckChallengeCalc(bool isVisible) {
  auto hideBubble = [this] {
    _challengeCalcProc.Stop();
    _challengeCalcProc = {};
    if (_challengeBubble) _challengeBubble->SetActive(false);
    if (_challengeCalculate) _challengeCalculate->SetActive(false);
  };
  if (!isVisible) hideBubble();
  if (!IsChallengeCalcTime()) {
    hideBubble();
    return;
  }
  // The running countdown is stopped first, so two routines never write the same label and
  // sprites.
  _challengeCalcProc.Stop();
  if (gameObject()->activeInHierarchy()) _challengeCalcProc = StartRoutine(ChallengeCalcTimeProc());
}

// Tests the window every frame but rewrites the label only about once a second. When the window
// closes, the routine itself restores the card and hides the countdown, so no other call is needed
// at that moment.
engine::Routine UIManager::ChallengeCalcTimeProc() {
  if (_challengeCardSpr) _challengeCardSpr->SetSprite(_challengeCardName[1]);
  if (_challengeBubble) _challengeBubble->SetActive(false);
  if (_challengeCalculate) _challengeCalculate->SetActive(true);
  float sinceWrite = 0;
  while (IsChallengeCalcTime()) {
    // Starting from 0 fills the label on the first pass, before any frame is waited for.
    if (sinceWrite <= 0) {
      if (_challengeTimeLabel) _challengeTimeLabel->SetText(CalcCountdownText(AppManager::NowUTCtoKorea()));
      sinceWrite = 1;
    }
    co_await engine::NextFrame();
    sinceWrite -= engine::Time::deltaTime();
  }
  // The window has just closed, so the grades alone decide the look here, without the settlement
  // test that SwitchChallenge makes.
  if (_challengeCardSpr) _challengeCardSpr->SetSprite(_challengeCardName[IsGradeAllSilver() ? 0 : 1]);
  if (_challengeBubble) _challengeBubble->SetActive(false);
  if (_challengeCalculate) _challengeCalculate->SetActive(false);
  _challengeCalcProc = {};
}

void UIManager::BubbleOn() {
  // The flag stays set for the whole show, about 2.5 seconds (0.25 to open, 2 to rest, 0.25 to
  // close), so further taps do not stack a second animation on the same transform.
  if (isBubbleProc || !_challengeBubble) return;
  _challengeBubble->SetActive(true);
  if (_challengeCalculate) _challengeCalculate->SetActive(true);
  isBubbleProc = true;
  // The lambda captures nothing and takes self as an argument. Arguments are copied into the
  // coroutine frame, while captures would die with the temporary lambda at the end of this
  // statement, long before the first wait is over.
  StartRoutine([](UIManager* self) -> engine::Routine {
    engine::Transform& t = self->_challengeBubble->transform();
    auto scaleX = [&t](float x) {
      engine::Vector3 s = t.localScale();
      s.x = x;
      t.SetLocalScale(s);
    };
    for (float e = 0; e < 0.25f; e += engine::Time::deltaTime()) {
      // Width grows linearly with time: 0.1 seconds in, the scale is 0.4.
      scaleX(e / 0.25f);
      co_await engine::NextFrame();
    }
    scaleX(1);
    co_await engine::Seconds(2);
    for (float e = 0; e < 0.25f; e += engine::Time::deltaTime()) {
      scaleX(1 - e / 0.25f);
      co_await engine::NextFrame();
    }
    // The shrink ends near 0, so full width is put back for the next showing. No frame is waited
    // for between this and the hiding, so the bubble does not flash at full size.
    scaleX(1);
    self->isBubbleProc = false;
    self->_challengeBubble->SetActive(false);
  }(this));
}

// The gates run in a fixed order: touch, connection, settlement, scenario, help, linked account,
// grades. After the touch and app checks, a gate that holds the player back answers with its own
// notice, bubble or popup and returns. Only a tap that passes them all reaches
// OnClickChallenge(false) at the end.
void UIManager::OnClickChallengeStart() {
  if (!isCanTouch) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  if (!AppManager::CheckNetowrkConnect()) return Notice("checknetworkconnect");
  if (IsChallengeCalcTime()) return BubbleOn();
  UserChallenge& record = app->UserChallenge();
  if (IsGradeAllSilver() && !record.isShowScenario) {
    FarmManager* farm = FarmManager::Instance();
    // Sets and saves the flag before calling OnClickChallengeStart again, so the second pass skips
    // this block and moves on to the help. Were the flag set later, the two would call each other
    // without end when there is no farm manager. The app manager is looked up again because the
    // scenario may call back much later.
    auto seen = [this] {
      AppManager* a = AppManager::Instance();
      if (!a) return;
      a->UserChallenge().isShowScenario = true;
      a->UserInfoSave();
      OnClickChallengeStart();
    };
    if (farm) return farm->ShowScenarioPopupView(20101, false, false, seen);
    return seen();
  }
  if (!record.isShowHelpPopup) {
    auto* help = PushAppPopup<UIPopupChallengeHelp>("ui_popup_challenge_help");
    if (!help) return;
    help->Init(false);
    // The join closes the help with Cancel; the answer is its param (close and back answer 1, as
    // does a bare stand-in that was never joined).
    help->popupParam.param = 1;
    help->onPopupMessage = [this](UIPopupBase* closed) {
      // Read before Pop, so the popup is not touched once it has been taken off.
      const int param = closed->popupParam.param;
      UIPopupBase::Pop(closed);
      // An answer of -1 sends the player to link an account, 0 goes on to the grade check, and
      // anything else, such as the preset 1, just closes the help.
      if (param == -1)
        return Notice("challenge_need_connect", [] { UIPopupBase::Push(std::string("ui_popup_setting")); });
      if (param != 0) return;
      if (!IsGradeAllSilver()) return Notice("require_all_silver");
      OnClickChallenge(true);
    };
    return;
  }
  if (app->UserSystem().syncPlatform == PLATFORM_KIND::NONE)
    return Notice("challenge_need_connect", [] { UIPopupBase::Push(std::string("ui_popup_setting")); });
  if (!IsGradeAllSilver()) return Notice("require_all_silver");
  OnClickChallenge(false);
}

void UIManager::OnClickChallenge(bool isHelp) {
  ++challengeStarts;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog("ingame_c");
  UserChallenge& record = app->UserChallenge();
  if (isHelp) record.ShowHelpPopup();
  if (record.ShowCompleteRewardFx(AppManager::NowUTCtoKorea())) app->UserInfoSave();
  _challengeRewardFxProc.Stop();
  // The card rests on the reward clip's first frame (Play poses it at once).
  if (_challengeAni && _challengeAni->GetClip(_challengeCardAniNames[2])) {
    _challengeAni->Play(_challengeCardAniNames[2]);
    _challengeAni->Stop();
  }
  if (isHelp) app->UserInfoSave();
  NetworkManager* net = NetworkManager::Instance();
  if (!net) return;
  // A new board is needed when no board id is stored or the record belongs to another account.
  // After the help popup the account is not compared here; the reply handlers still compare it
  // before the record is reused.
  const bool newBoard = !record.myBoardId || record.myBoardId->empty() || (!isHelp && record.IsDifferentId(AccountId(*app)));
  if (newBoard) {
    net->GetMyBoardId4Init([this](const ApiResult& r, const std::optional<ApiBoardMyRankNotify>& n,
                                  const std::string& bid) { GetFirstMyBoardId(r, n, bid); });
  } else {
    // The final 0 asks for the current round; WaitCheckChallengeReward passes 1 there to get the
    // round before it.
    net->GetMyBoardId([this](const ApiResult& r, const std::optional<ApiBoardMyRankNotify>& n) {
      WaitCheckChallengeReward(r, n);
    }, true, 0);
  }
}

void UIManager::GetFirstMyBoardId(const ApiResult& result, const std::optional<ApiBoardMyRankNotify>& notify,
                                  const std::string& bid) {
  AppManager* app = AppManager::Instance();
  // A failed reply returns before the parked reward is touched, so a later attempt that succeeds
  // can still deliver it.
  if (!result.success || !notify || !app) return FailConnection(result, UIPopupPrefab::OkCancel);
  UserChallenge& record = app->UserChallenge();
  record.SetChallengeOpenTime(notify->StartDate, notify->EndDate);
  // A new round or another account starts the record afresh. For the same round and account only
  // the player's standing is refreshed, and a reply without an entry for the player leaves the
  // stored standing alone.
  if (record.gameRound != notify->Round || record.IsDifferentId(AccountId(*app)))
    record.Init(*notify, bid, AccountId(*app), AppManager::Now());
  else if (const UserRankBoard* entry = UserChallenge::PlayerEntry(*notify))
    record.SetServerRound(*entry, notify->TotalCount);
  // Last week's result goes into the same save, so it is neither lost nor paid twice.
  if (_challengeRewardInfo) {
    const auto& held = record.weekResult;
    // The stored result is replaced only when its board or round differs. The same result coming
    // in again keeps its entry, so flags already set there do not fall back to false.
    if (!held || held->data.boardId != _challengeRewardInfo->boardId || held->data.round != _challengeRewardInfo->round)
      record.weekResult = ChallengeWeekResult{*_challengeRewardInfo, false, false};
  }
  app->UserInfoSave();
  OpenChallengeScreen(std::move(_challengeRewardInfo));
  // A moved-from std::optional still reports a value, so without this reset the next reply would
  // store the emptied reward as a result.
  _challengeRewardInfo.reset();
}

// Sorts the reply by two questions: does it list the player, and is it for the round on record?
// Round 8 against a stored 7 with no entry fetches last round first; round 8 with an entry asks
// for a new board; round 7 with an entry refreshes the standing and opens the screen.
void UIManager::WaitCheckChallengeReward(const ApiResult& result, const std::optional<ApiBoardMyRankNotify>& notify) {
  AppManager* app = AppManager::Instance();
  if (!result.success || !notify || !app) return FailConnection(result, UIPopupPrefab::Ok);
  UserChallenge& record = app->UserChallenge();
  record.SetChallengeOpenTime(notify->StartDate, notify->EndDate);
  const UserRankBoard* entry = UserChallenge::PlayerEntry(*notify);
  const bool otherRound = record.gameRound != notify->Round;
  NetworkManager* net = NetworkManager::Instance();
  // This test must come before the general one for another round below. That one asks for a new
  // board at once, and last round's reward would never be looked up.
  if (!entry && otherRound) {
    // Not joined this round yet: last round's standing first, then a board for this one.
    if (net)
      net->GetMyBoardId([this](const ApiResult& r, const std::optional<ApiBoardMyRankNotify>& n) {
        OnLastRoundAnswer(r, n);
      }, false, 1);
    return;
  }
  if (otherRound || record.IsDifferentId(AccountId(*app))) {
    if (net)
      net->GetMyBoardId4Init([this](const ApiResult& r, const std::optional<ApiBoardMyRankNotify>& n,
                                    const std::string& bid) { GetFirstMyBoardId(r, n, bid); });
    return;
  }
  if (!entry) {
    // The server lists this round without the player's rank: the stored round data stands.
    if (!noRankReplyLogged_) engine::Log::Warning("challenge board reply for this round has no rank entry");
    noRankReplyLogged_ = true;
    OpenChallengeScreen(std::nullopt);
    return;
  }
  record.SetServerRound(*entry, notify->TotalCount);
  app->UserInfoSave();
  OpenChallengeScreen(std::nullopt);
}

void UIManager::OnLastRoundAnswer(const ApiResult& result, const std::optional<ApiBoardMyRankNotify>& notify) {
  AppManager* app = AppManager::Instance();
  if (!result.success || !notify || !app) return FailConnection(result, UIPopupPrefab::Ok);
  const UserChallenge& record = app->UserChallenge();
  const UserRankBoard* entry = UserChallenge::PlayerEntry(*notify);
  // Only an entry not yet marked Complete yields a reward; otherwise the parked value is left as
  // it was.
  if (entry && !entry->Complete) {
    // A missing or empty top list gives a champion score of 0.
    const int champion = notify->TopList && !notify->TopList->empty() ? notify->TopList->front().Score : 0;
    // The record still holds the finished round and its board id, because Init runs only later in
    // GetFirstMyBoardId. Building the reward after that call would tag it with the new round.
    _challengeRewardInfo = CChallengeRewardData(entry->Count1, entry->Count2, entry->Score, entry->No,
                                                GetChallengeReward(entry->No, notify->TotalCount),
                                                notify->TotalCount, champion, record.myBoardId.value_or(""),
                                                record.gameRound);
  }
  // The new board is requested with or without a reward, so the player still gets into the current
  // round.
  if (NetworkManager* net = NetworkManager::Instance())
    net->GetMyBoardId4Init([this](const ApiResult& r, const std::optional<ApiBoardMyRankNotify>& n,
                                  const std::string& bid) { GetFirstMyBoardId(r, n, bid); });
}

int UIManager::GetChallengeReward(int myRank, int total) const {
  const CChallengeBaseData* tuning = Tuning();
  return GetChallengeReward(tuning ? *tuning : CChallengeBaseData::Defaults(), myRank, total);
}

int UIManager::GetChallengeReward(const CChallengeBaseData& tuning, int myRank, int total) {
  return challenge_calendar::GetChallengeReward(tuning, myRank, total);
}

// Looks through the open popups first, so a shop that is already open only changes its tab. The
// challenge screen is asked to open one when none is found.
void UIManager::OpenChallengeShopPetTab() {
  for (int i = 0; i < UIPopupBase::PopupCount(); ++i)
    if (auto* shop = dynamic_cast<UIPopupChallengeShop*>(UIPopupBase::CurrentPopupIndex(i))) {
      shop->SetTabMenuChange(ChallengeShopTabMenu::Pet, false, 100);
      return;
    }
  if (UIChallenge* screen = UIChallenge::Instance()) screen->OnClickDirectShop();
}

}  // namespace cardstead
