// Last week's reward popup: the payment, the pager, the claim and the flight home.
#include "challenge/popups/ui_popup_challenge_reward.h"

#include <cmath>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "challenge/popups/ui_popup_challenge_share.h"
#include "challenge/screen/ui_challenge.h"
#include "engine/core/template.h"
#include "engine/ui/ui_root.h"
#include "foundation/resource_helper.h"
#include "engine/core/animation.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "foundation/challenge_calendar.h"
#include "foundation/foundation_tables.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "online/network_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "ui/widget_extension.h"

namespace cardstead {
namespace {

// Searches the scene on each call, so the pointer is only good for the step that asked for it.
// Callers look it up again after a wait and test it for null.
UIChallenge* Screen() { return engine::FindObjectOfType<UIChallenge>(); }

// Through the service's held instance: a search of the whole scene for it took most of `Init`.
CChallengeBaseData Tuning() {
  const auto* db = FirebaseDatabaseManager::Instance();
  return db ? db->_challengeBaseData : CChallengeBaseData::Defaults();
}

// A week is known by board and round together. Rank and points are left out, so the same week with
// different figures still counts as the one already paid.
bool SameWeek(const CChallengeRewardData& a, const CChallengeRewardData& b) {
  return a.boardId == b.boardId && a.round == b.round;
}

// Tells the board that a week is finished and reports the outcome through done. Without a network
// manager done runs before this returns, so callers must set their own state before calling.
void SendClaim(const CChallengeRewardData& week, std::function<void(bool)> done) {
  NetworkManager* net = NetworkManager::Instance();
  if (!net) {
    if (done) done(false);
    return;
  }
  ApiBoardRankCompleteRequest req;
  req.BID = week.boardId;
  req.Round = week.round;
  req.Complete = true;
  if (AppManager* app = AppManager::Instance()) req.UserID = app->UserSystem().syncID.value_or("");
  // The answer arrives later, when the referenced week may have changed or gone, so the callback
  // works on a copy.
  const CChallengeRewardData held = week;
  net->ApiBoardRankComplete(req, [held, done](const ApiResult& r, const std::optional<BaseNotify>&) {
    AppManager* app = AppManager::Instance();
    // The record is read again when the answer comes. If it holds another week by then, that week
    // must not be marked as claimed.
    if (app && app->UserChallenge().weekResult && SameWeek(app->UserChallenge().weekResult->data, held)) {
      if (r.success) {
        app->UserChallenge().weekResult->claimed = true;
        app->UserInfoSave();
      } else {
        engine::Log::Warning("challenge reward: the board refused the claim (" + r.ToString() + "); it is sent again later");
      }
    }
    // Runs for a refusal as well, so the waiting caller can go on in either case.
    if (done) done(r.success);
  });
}

}  // namespace

// Retries the claim for a week that was paid but not yet acknowledged. The static flag allows one
// resend at a time, and either outcome clears it, so a later call can try again after a failure.
void ResendWeekClaim() {
  static bool sending = false;
  AppManager* app = AppManager::Instance();
  if (!app || sending) return;
  const auto& week = app->UserChallenge().weekResult;
  if (!week || !week->paid || week->claimed) return;
  // Set before the send: with no network manager the callback clears the flag inside SendClaim,
  // and setting it afterwards would leave it stuck at true.
  sending = true;
  SendClaim(week->data, [](bool) { sending = false; });
}

// The fixed rank tiers are tested first, so rank 150 gives 3 whatever the number of players.
// Beyond 200 the share decides: 300 of 5000 is 6% and gives 4, 300 of 1000 is 30% and gives 6.
int UIPopupChallengeReward::TierIndex(int rank, int totalUser) {
  if (rank <= 0) return 7;
  if (rank <= 10) return 0;
  if (rank <= 50) return 1;
  if (rank <= 100) return 2;
  if (rank <= 200) return 3;
  // Guards the division below; only ranks above 200 get this far.
  if (totalUser <= 0) return 7;
  const float percent = static_cast<float>(rank) / static_cast<float>(totalUser) * 100.0f;
  if (percent <= 10) return 4;
  if (percent <= 25) return 5;
  if (percent <= 50) return 6;
  return 7;
}

std::string UIPopupChallengeReward::MarkerText(int rank, int totalUser) {
  if (rank <= 0) return "-";
  if (IsRankForm(rank)) return "Rank " + std::to_string(rank);
  return "Top " + std::to_string(challenge_calendar::ChallengeRankPercent(rank, totalUser)) + "%";
}

// A missing object or one without an Animation counts as not playing, so waiting on it would end
// at once.
bool UIPopupChallengeReward::Playing(engine::GameObject* go) {
  auto* ani = go ? go->GetComponent<engine::Animation>() : nullptr;
  return ani && ani->isPlaying();
}

// Binds the parts by their path in the prefab, so the strings must match its node names. It also
// wires the buttons and the pager, and leaves the popup on page 0 with the button locked.
void UIPopupChallengeReward::OnAwake() {
  engine::Transform& root = transform();
  titleLabel = Child<engine::UILabel>(root, "Bg/Title/TitleLabel");
  logo = Node(root, "Bg/Title/Logo");
  if (engine::GameObject* view = Node(root, "Bg/Scroll/Scroll View")) {
    pager = view->GetComponent<engine::UIScrollView>();
    for (int i = 0; i < 3; ++i) pages[size_t(i)] = Node(view->transform(), std::to_string(i).c_str());
  }
  if (engine::GameObject* p0 = pages[0].get()) {
    stageClear = Child<engine::UILabel>(p0->transform(), "StageClear/value");
    specialClear = Child<engine::UILabel>(p0->transform(), "SpecialStageClear/value");
    earnedPoint = Child<engine::UILabel>(p0->transform(), "EarndPoint/AniRoot/value");
    earnedAni = Node(p0->transform(), "EarndPoint/AniRoot");
  }
  if (engine::GameObject* p1 = pages[1].get()) {
    myRanking = Child<engine::UILabel>(p1->transform(), "MyRanking/AniRoot/value");
    myRankingCaption = Child<engine::UILabel>(p1->transform(), "MyRanking/AniRoot/icon");
    rankingAni = Node(p1->transform(), "MyRanking/AniRoot");
    myPoint = Child<engine::UILabel>(p1->transform(), "myPoint/value");
    marker = Node(p1->transform(), "Graph/MyPosition");
    markerLabel = Child<engine::UILabel>(p1->transform(), "Graph/MyPosition/Label");
    // The bar names run from 0 to 7 in the order of TierIndex, whose result is used directly as
    // the index.
    for (int i = 0; i < kTiers; ++i) bars[size_t(i)] = Node(root, ("Bg/Scroll/Scroll View/1/Graph/" + std::to_string(i)).c_str());
  }
  if (engine::GameObject* p2 = pages[2].get()) {
    // Row names count from 1 while tiers count from 0: tier 3 is the node "rank4".
    for (int i = 0; i < kTiers; ++i) rows[size_t(i)] = Node(p2->transform(), ("rank" + std::to_string(i + 1)).c_str());
    select = Node(p2->transform(), "SelectObj");
    rewardValue = Child<engine::UILabel>(p2->transform(), "RankReward/AniRoot/value");
    rewardIcon = Node(p2->transform(), "RankReward/AniRoot/icon");
    rewardAni = Node(p2->transform(), "RankReward/AniRoot");
  }
  for (int i = 0; i < 3; ++i) dots[size_t(i)] = Node(root, ("Bg/dot/" + std::to_string(i) + "/fore").c_str());
  btn = Node(root, "Bg/btnGetReward");
  btnLabel = Child<engine::UILabel>(root, "Bg/btnGetReward/Label");
  screenshotLogo = Node(root, "ScreenshotLogo");
  engine::Ref<UIPopupChallengeReward> self(this);
  if (btn) UIButtonEvent::Get(btn.get())->AddClickEvent([self] {
      if (!self) return;
      self->PlaySoundBtnClick();
      self->OnClickReward();
    });
  // One loop wires the three share buttons. The init-capture gives each lambda its own copy of the
  // member pointer, since the binding ends with the loop pass.
  for (auto [path, handler] : {std::pair{"ShareBtns/btn_twitter", &UIPopupChallengeReward::OnClickTwitter},
                               {"ShareBtns/btn_facebook", &UIPopupChallengeReward::OnClickFacebook},
                               {"ShareBtns/btn_instagram", &UIPopupChallengeReward::OnClickInstagram}})
    if (engine::GameObject* share = Node(root, path))
      UIButtonEvent::Get(share)->AddClickEvent([self, handler = handler] {
        if (self) (self.get()->*handler)();
      });
  for (engine::GameObject* go : {marker.get(), select.get(), screenshotLogo.get()})
    if (go) go->SetActive(false);
  currentPage = 0;
  SetDots();
  SetButtonLook(false);
  if (pager) {
    pager->onDragFinished = [self] {
      if (!self || !self->pager) return;
      // The page nearest the view's centre is centred, as a pager that centres on its children.
      engine::GameObject* nearest = nullptr;
      // Larger than any offset expected here, so the first page found is taken. The strict
      // comparison below keeps the lower page on a tie.
      float best = 1e9f;
      for (auto& p : self->pages) {
        if (!p) continue;
        const float d = std::fabs(WidgetExtension::ScrollCenterOffset(self->pager.get(), &p->transform()).x);
        if (d < best) best = d, nearest = p.get();
      }
      if (!nearest) return;
      // Locks the button and switches the page state before the spring starts; the spring's end
      // unlocks it through OnFinished. In the other order an early finish could be overwritten by
      // the lock.
      self->OnCenterChildStart(nearest);
      WidgetExtension::ScrollOnCenterSpring(self->pager.get(), &nearest->transform(), 20);
      if (auto* spring = self->pager->gameObject()->GetComponent<engine::SpringPanel>())
        spring->onFinished = [self] {
          if (self) self->OnFinished();
        };
    };
  }
  StartRoutine(TrophyRoutine());
  StartRoutine(WatchPager());
}

// The pager centres page 0 as it opens; its rest lets the button act the first time.
engine::Routine UIPopupChallengeReward::WatchPager() {
  co_await engine::NextFrame();
  if (pager && pages[0]) WidgetExtension::ScrollOnCenter(pager.get(), &pages[0]->transform());
  // isCanClickNext starts as false, so presses before this point do nothing.
  OnFinished();
}

// Releases TrophyRoutine, which waits for this flag.
void UIPopupChallengeReward::OnOpenComplete() { isOpenComplete = true; }

// Plays the first trophy clip half a second after the popup has opened, then the second once the
// first stops. It ends early if the logo has no animation or the first clip does not start.
engine::Routine UIPopupChallengeReward::TrophyRoutine() {
  co_await engine::Until([this] { return isOpenComplete; });
  co_await engine::Seconds(0.5f);
  auto* ani = logo ? logo->GetComponent<engine::Animation>() : nullptr;
  if (!ani || !ani->Play(_decoAniName[0])) co_return;
  engine::GameObject* held = logo.get();
  co_await engine::Until([held, ani] { return !held || !ani->isPlaying(); });
  if (held) ani->Play(_decoAniName[1]);
}

// Fills the pages and pays the week. The payment belongs here and not to the claim button: the
// claim only informs the board, so a player who leaves halfway already has the points. The labels
// must have been bound by OnAwake.
void UIPopupChallengeReward::Init(const CChallengeRewardData& data) {
  _rewardData = data;
  AppManager* app = AppManager::Instance();
  const auto& text = FoundationTables::GameText();
  const CChallengeBaseData tuning = Tuning();
  // 1.
  if (UIChallenge* screen = Screen()) screen->TopBtnParentChange(&transform(), false);
  // 2.
  if (titleLabel) titleLabel->SetText(text.TextOrKey("challenge_result"));
  const bool rankForm = IsRankForm(data.rank);
  // A week without a rank keeps the "Rank" caption, beside a "-" as its value.
  if (myRankingCaption) myRankingCaption->SetText(rankForm || data.rank <= 0 ? "Rank" : "Top");
  if (myRanking) {
    const engine::Vector3 p = myRanking->transform().localPosition();
    myRanking->transform().SetLocalPosition({rankForm ? 43.0f : 31.0f, p.y, p.z});
    myRanking->SetText(data.rank <= 0 ? "-" : rankForm ? std::to_string(data.rank)
                                                       : std::to_string(challenge_calendar::ChallengeRankPercent(data.rank, data.totalUser)) + "%");
  }
  if (myPoint) myPoint->SetText(FormatN0(data.totalGetPoint));
  for (int i = 0; i < kTiers; ++i) {
    const auto& list = i < 4 ? tuning.rankTypeReward : tuning.percentTypeReward;
    // Eight tiers are read from two lists of four: row 2 takes rankTypeReward[2], row 5 takes
    // percentTypeReward[1]. A list that is too short shows 0.
    const size_t at = size_t(i % 4);
    auto* value = rows[size_t(i)] ? Child<engine::UILabel>(rows[size_t(i)]->transform(), "value") : nullptr;
    if (value) value->SetText(FormatN0(at < list.size() ? list[at] : 0));
  }
  if (rewardValue) rewardValue->SetText(FormatN0(data.challengeReward));
  if (btnLabel) btnLabel->SetText(text.TextOrKey("next"));
  // 3. Paid once: the record's copy of the week says whether it was.
  if (app) {
    UserChallenge& record = app->UserChallenge();
    // Opening the popup again for the same week must not pay twice, so board, round and the paid
    // mark all have to match.
    const bool paidBefore = record.weekResult && SameWeek(record.weekResult->data, data) && record.weekResult->paid;
    if (paidBefore) {
      engine::Log::Warning("challenge reward: week " + std::to_string(data.round) + " was paid before; not paid again");
    } else {
      paidNow = true;
      app->AddChallengePoint(data.challengeReward, CHALLENGE_POINT_EARN::WEEK_REWARD, false);
      if (auto* analytics = FirebaseAnalyticsManager::Instance())
        analytics->SendEarnVirtualCurrencyPoint(data.challengeReward, VIRTUALCURRENCY_PLACEMENT::challenge_reward,
                                                VIRTUALCURRENCY_SOURCE::free);
      // A rank of 0 or less means no rank and must not be stored as a best one.
      if (data.rank > 0) record.SetBestRanking(data.rank);
      record.SetJoinComplete();
      record.SetBestEarnPoint(data.totalGetPoint);
      record.SetLastChallengeInfo(data.totalGetPoint, data.rank, data.totalUser);
      // Stored as paid but not claimed, the state ResendWeekClaim looks for until the board
      // accepts the claim.
      record.weekResult = ChallengeWeekResult{data, true, false};
      // Saved after the paid mark is set; a saved record without it would let a later opening pay
      // this week again.
      app->UserInfoSave();
    }
  }
  // 4.
  const int tier = TierIndex(data.rank, data.totalUser);
  // World heights of the player's row and bar, not local ones, because the two sit under different
  // parents. TierIndex stays within 0 to 7, so both lookups fit kTiers.
  if (rows[size_t(tier)]) yPos = rows[size_t(tier)]->transform().position().y;
  if (bars[size_t(tier)]) myPosYPos = bars[size_t(tier)]->transform().position().y;
  if (markerLabel) markerLabel->SetText(MarkerText(data.rank, data.totalUser));
  // 5.
  StartPageCount(0);
}

// One index picks sprite, colour and text together: 1 for the claim on the last page, 0 for
// "next".
void UIPopupChallengeReward::SetButtonLook(bool claim) {
  auto* sprite = btn ? btn->GetComponent<engine::UISprite>() : nullptr;
  if (sprite) {
    sprite->SetSprite(_btnSprName[claim ? 1 : 0]);
    sprite->color = _btnColor[claim ? 1 : 0];
  }
  if (btnLabel) btnLabel->SetText(FoundationTables::GameText().TextOrKey(claim ? "getreward" : "next"));
}

// Reads currentPage, so callers change the page first.
void UIPopupChallengeReward::SetDots() {
  for (int i = 0; i < 3; ++i)
    if (dots[size_t(i)]) dots[size_t(i)]->SetActive(i == currentPage);
}

// Runs a page's count once per popup; coming back to a page does not replay it. The reference
// picks the page's own flag, and any page other than 0 or 1 is taken as the last.
void UIPopupChallengeReward::StartPageCount(int page) {
  bool& ran = page == 0 ? _proc1 : page == 1 ? _proc2 : _proc3;
  if (ran) return;
  ran = true;
  StartRoutine(page == 0 ? NumProc1() : page == 1 ? NumProc2() : NumProc3());
}

// The single button does two jobs: it moves on from pages 0 and 1, and on page 2 it claims once
// canRewardBtnClick is set.
void UIPopupChallengeReward::OnClickReward() {
  if (!isCanClickNext || closing) return;
  if (currentPage < 2) {
    currentPage += 1;
    if (pager && pages[size_t(currentPage)]) {
      // Locked until the spring comes to rest, so quick presses cannot skip a page. If there is no
      // spring to report its end, the lock is lifted at once, otherwise the button would stay
      // dead.
      isCanClickNext = false;
      WidgetExtension::ScrollOnCenterSpring(pager.get(), &pages[size_t(currentPage)]->transform(), 20);
      engine::Ref<UIPopupChallengeReward> self(this);
      if (auto* spring = pager->gameObject()->GetComponent<engine::SpringPanel>())
        spring->onFinished = [self] {
          if (self) self->OnFinished();
        };
      else
        isCanClickNext = true;
    }
    // currentPage has already moved on: a press on page 1 arrives here with 2 and turns the button
    // into the claim.
    SetButtonLook(currentPage == 2);
    StartPageCount(currentPage);
    SetDots();
    return;
  }
  if (canRewardBtnClick) Claim();
}

// Brings the page state in line with a drag. The page number is the object's own name, so the
// nodes must stay named "0" to "2". The button remains locked on every return from here until
// OnFinished.
void UIPopupChallengeReward::OnCenterChildStart(engine::GameObject* pageObject) {
  isCanClickNext = false;
  if (!pageObject) return;
  int page = 0;
  // std::stoi throws for a name that is not a number; such an object changes no page.
  try {
    page = std::stoi(pageObject->name());
  } catch (const std::exception&) {
    return;
  }
  if (page < 0 || page > 2) return;
  // A drag that falls back to the same page leaves the button's look and the count alone.
  if (page == currentPage) {
    SetDots();
    return;
  }
  SetButtonLook(page == 2);
  currentPage = page;
  StartPageCount(page);
  SetDots();
}

void UIPopupChallengeReward::OnFinished() { isCanClickNext = true; }

// The back key acts as the button, so it advances or claims and does not dismiss the popup.
bool UIPopupChallengeReward::OnKeyBack() {
  OnClickReward();
  return true;
}

// Sends one claim per popup, since claimSent is not reset here. The progress display goes up
// before the send because the answer may come within the call.
void UIPopupChallengeReward::Claim() {
  if (claimSent) return;
  claimSent = true;
  AppManager* app = AppManager::Instance();
  if (app) app->SetShowProgress(true);
  engine::Ref<UIPopupChallengeReward> self(this);
  // The result is ignored on purpose: Init has already paid the points, and a refused claim stays
  // unclaimed in the record for ResendWeekClaim.
  SendClaim(_rewardData, [self](bool) {
    if (AppManager* a = AppManager::Instance()) a->SetShowProgress(false);
    if (self) self->FlyAndClose();
  });
}

// Stops further input, flies the points from the reward icon to the screen and closes with Ok when
// they land.
void UIPopupChallengeReward::FlyAndClose() {
  for (auto& p : pages)
    if (p)
      if (auto* w = p->GetComponent<engine::UIWidget>()) w->hasCollider = false;
  isCanClickNext = false;
  // A spring still moving may set isCanClickNext again through OnFinished; OnClickReward tests
  // this flag too, so the button stays off.
  closing = true;
  UIChallenge* screen = Screen();
  engine::Ref<UIPopupChallengeReward> self(this);
  // Looks the screen up again, as it may be gone after the flight. The top buttons leave this
  // popup before the Ok message can close it, or they could go down with it.
  auto done = [self] {
    if (UIChallenge* s = Screen()) s->TopBtnParentChange(nullptr, false);
    if (self) self->OnMessageParam(UIPopupMsg::Ok, 0, {});
  };
  // With no screen there is nothing to fly to, so the popup closes straight away.
  if (!screen) {
    done();
    return;
  }
  const engine::Vector3 from = rewardIcon ? rewardIcon->transform().position() : transform().position();
  screen->FlyingPointTween(from, transform().parent() ? transform().parent() : &transform(), done);
}

// Makes a share card for this week, but not while a page is moving. The card is not kept here,
// because it destroys itself after the share.
void UIPopupChallengeReward::ScreenCapture(ShareType type) {
  if (!isCanClickNext) return;
  auto source = ResourceHelper::LoadAssetPrefab("UIPopup/ui_popup_challenge_share");
  if (!source) {
    engine::Log::Error("share card: no template UIPopup/ui_popup_challenge_share");
    return;
  }
  engine::UIRoot* root = UIPopupBase::cacheUIRoot();
  engine::GameObject* go = engine::Instantiate(*source, root ? root->gameObject() : nullptr);
  auto* card = go ? go->GetComponent<UIPopupChallengeShare>() : nullptr;
  if (!card) {
    // A clone without the card component would never remove itself.
    if (go) engine::Destroy(go);
    return;
  }
  // Out of every view: only its own camera sees it.
  go->transform().SetPosition({-999, -999, -999});
  ++shareCards;
  card->ScreenCapture(_rewardData, type);
}

CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeReward>("UIPopupChallengeReward").Inherits<UIPopupBase>());

}  // namespace cardstead
