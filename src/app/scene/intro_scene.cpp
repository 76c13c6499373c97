/*
 * Runs the start-up sequence from splash to main scene. Start finds the widgets, begins loading
 * the tables and passes through the consent step to SplashAction, which launches SplashProc once.
 * SplashProc then works through a series of waits, most of them bounded by WaitLimited against the
 * real clock. Missing tables or a failed main scene end in DataLoadFail, while a slow social
 * service or title animation is passed over. The remaining routines handle an update prompt and
 * bundle downloads, and share the progress widgets and the list of new downloads.
 */
#include "app/scene/intro_scene.h"

#include <cstdio>

#include "app/app_manager.h"
#include "ui/ui_popup_push.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/data_manager.h"
#include "online/app_event_log.h"
#include "online/firebase_database_manager.h"
#include "online/gdpr.h"
#include "online/network_manager.h"
#include "online/social_manager.h"
#include "online/ui_popup_agree.h"
#include "ui/ui_popup_base.h"

namespace cardstead {
namespace {

// A missing text shows its own key, so a message box is never left blank for that reason.
std::string Text(const std::string& key) {
  return DataManager::exportTextDic().GetGameText(key).value_or(key);
}

// A null parent or an unknown path gives null, so lookups can be chained without checks in
// between.
engine::GameObject* Child(engine::GameObject* parent, const char* path) {
  if (!parent) return nullptr;
  engine::Transform* found = parent->transform().Find(path);
  return found ? found->gameObject() : nullptr;
}

void SetActive(engine::GameObject* parent, const char* path, bool active) {
  if (engine::GameObject* go = Child(parent, path)) go->SetActive(active);
}

bool PopupsClosed() { return UIPopupBase::PopupCount() == 0; }
// Awaited by name: a temporary inside a co_await expression is avoided.
const engine::Until kPopupsClosed(&PopupsClosed);

double RealNow() { return engine::Time::realtimeAsDouble(); }

}  // namespace

// The end is exclusive: a season from 100 to 200 includes 100 but not 200, and one from 0 to 0
// matches no time.
bool IntroScene::InSeason(int64_t startTime, int64_t endTime, int64_t now) { return startTime <= now && now < endTime; }

void IntroScene::Start() {
  appManager = AppManager::Instance();
  dataManager = DataManager::Instance();
  engine::GameObject* root = ui_root.get();
  if (engine::GameObject* bg = Child(root, "ui_bg")) ui_bg = bg->GetComponent<engine::UISprite>();
  if (engine::GameObject* title = Child(root, "ui_title")) ui_title = title->GetComponent<engine::UISprite>();
  loading_root = Child(root, "ui_loading");
  // Needs appManager and loading_root, so it runs after both are set and before the loading screen
  // is hidden.
  SeasonCheck();
  if (engine::GameObject* bar = Child(loading_root.get(), "progress_bar")) ui_progress = bar->GetComponent<engine::UISprite>();
  if (engine::GameObject* label = Child(loading_root.get(), "progress_bar/progress_text"))
    ui_progress_text = label->GetComponent<engine::UILabel>();
  if (engine::GameObject* loading = loading_root.get()) loading->SetActive(false);
  // The tables load at once; the flag they raise is what the splash waits for.
  if (DataManager* tables = dataManager.get()) tables->LoadData();
  engine::Ref<IntroScene> self(this);
  // The splash waits for the consent callback; without a consent component it starts directly, as
  // nothing else would start it.
  if (GDPR* consent = GDPR::Instance()) {
    consent->GDPRCheckStart([self] {
      if (IntroScene* me = self.get()) me->SplashAction();
    });
  } else {
    SplashAction();
  }
}

void IntroScene::SeasonCheck() {
  engine::GameObject* loading = loading_root.get();
  bool season = false;
  if (AppManager* app = appManager.get()) {
    const auto& system = app->UserSeasonEventSystemData();
    // Without an app manager the season stays false and the normal art is used.
    season = InSeason(system.startTime, system.endTime, AppManager::Now());
  }
  SetActive(loading, "BG_loading_season", season);
  SetActive(loading, "BG_loading", !season);
  // Only the titles of the unused set are hidden here. The chosen pair is stored below, and
  // AssetDownloadProc later shows one of the two by language.
  if (season) {
    SetActive(loading, "title", false);
    SetActive(loading, "title_jp", false);
  } else {
    SetActive(loading, "title_season", false);
    SetActive(loading, "title_jp_season", false);
  }
  loading_title = Child(loading, season ? "title_season" : "title");
  loading_title_jp = Child(loading, season ? "title_jp_season" : "title_jp");
}

void IntroScene::SplashAction() {
  // The consent step calls back once; a second call would start a second splash.
  if (splashStarted_) return;
  splashStarted_ = true;
  StartRoutine(SplashProc());
}

// The outcome travels through inTime, which must outlive the wait, as must the condition passed by
// reference. Because the limit counts from `since`, waits can share one start: if the tables took
// 4 s, the social wait has 1 s of its 5 left.
engine::Routine IntroScene::WaitLimited(const std::function<bool()>& ready, double since, float limit,
                                         const char* what, bool* inTime) {
  *inTime = true;
  // The condition is tested before the limit, so one that is already true succeeds even when its
  // time has run out.
  while (!ready()) {
    if (RealNow() - since >= limit) {
      engine::Log::Warning(std::string("start-up: ") + what);
      limitReached_ = true;
      *inTime = false;
      co_return;
    }
    co_await engine::NextFrame();
  }
}

// Once the box is up this routine never finishes, which holds the caller in place until the
// application quits. Only when no box can be created does it quit directly and return to the
// caller.
engine::Routine IntroScene::DataLoadFail() {
  UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::Ok);
  if (!box) {
    engine::Application::Quit();
    co_return;
  }
  box->SetPopupTitle("");
  box->SetPopupText(Text("data_load_fail"));
  // With the back key off, the box has to be answered through its button, whose handler quits.
  box->SetIsKeyBackUsed(false);
  // Nothing is saved: what the player owns stays as last stored.
  box->onPopupMessage = [](UIPopupBase* closed) {
    UIPopupBase::Pop(closed);
    engine::Application::Quit();
  };
  while (true) co_await engine::NextFrame();
}

engine::Routine IntroScene::SplashProc() {
  FirebaseDatabaseManager* database = FirebaseDatabaseManager::Instance();
  if (database && !database->IsInitFireBase) {
    engine::Ref<IntroScene> self(this);
    // Set before the request starts, so a quick answer is not missed. SplashProc does not wait for
    // it; the callback only raises is_version_check.
    database->onCompleteConfigData = [self] {
      if (IntroScene* me = self.get()) me->OnCompleteConfigData();
    };
    database->FirebaseDataInit();
  }
  co_await engine::NextFrame();

  FacebookManager* facebook = FacebookManager::Instance();
  if (facebook) facebook->FacebookManagerInit();
  if (AppEventLog* attribution = AppEventLog::Instance()) attribution->InitAppEvent();
  // The table, social and title waits and the minimum splash time are all measured from here.
  splashStart_ = RealNow();
  // Cleared before the tween starts, so its completion cannot be overwritten. With no title sprite
  // the flag is raised at once and the title wait passes.
  titleDone_ = false;
  if (engine::UISprite* title = ui_title.get()) {
    engine::Ref<IntroScene> self(this);
    engine::Tweens::DOScale(title->transform(), kTitleScale, kTitleSeconds).OnComplete([self] {
      if (IntroScene* me = self.get()) me->titleDone_ = true;
    });
  } else {
    titleDone_ = true;
  }

  // The waits' conditions are named: temporaries inside a co_await expression are avoided.
  bool inTime = true;
  engine::Ref<DataManager> tables = dataManager;
  // A missing data manager never becomes ready, so it ends in DataLoadFail after kTablesLimit like
  // a load that hangs.
  const std::function<bool()> tablesReady = [tables] { return tables && tables->IsLoadedData; };
  co_await WaitLimited(tablesReady, splashStart_, kTablesLimit, "the tables did not load within 10 s", &inTime);
  if (!inTime) {
    co_await DataLoadFail();
    co_return;
  }
  engine::Ref<FacebookManager> social(facebook);
  // No social component counts as ready, so start-up does not spend the limit on it.
  const std::function<bool()> socialReady = [social] { return !social || social->_isInit; };
  co_await WaitLimited(socialReady, splashStart_, kSocialLimit,
                       "the social SDK did not start within 5 s; going on without it", &inTime);
  const std::function<bool()> titleReady = [this] { return titleDone_; };
  // The limit is 2.5 + 1 = 3.5 s from the start of the splash, so a tween that never reports its
  // end cannot hold up start-up.
  co_await WaitLimited(titleReady, splashStart_, kTitleSeconds + kTitleGrace,
                       "the title animation did not report its end; going on", &inTime);

  if (FacebookManager* fb = social.get()) fb->SetFacebookLDU();
  if (SocialManager* signIn = SocialManager::Instance()) {
    signIn->InitSocialManager();
    signIn->SignIn(nullptr, true);
    signIn->AppleSignIn(nullptr, true);
  }
  if (NetworkManager* network = NetworkManager::Instance()) {
    network->LogMessageFlush(nullptr);
    network->SolitaireRecordFlush(nullptr);
  }

  AppManager* app = appManager.get();
  // Asked only when the language is Korean and no agreement is stored. The wait below ends when no
  // popup at all is open, so it passes straight through if the agreement could not be pushed.
  if (AppManager::Language() == AppLanguage::KOR && app && !app->Usertutorial()._agree) {
    co_await engine::Seconds(2.0f);
    UIPopupBase* agree = PushAppPopup<UIPopupAgree>(UIPopupAgree::kTemplate);
    if (agree) agree->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
    co_await kPopupsClosed;
  }

  _op = engine::SceneManager::LoadSceneAsync(static_cast<int>(AppScene::MainScene));
  if (!_op) {
    engine::Log::Error("start-up: the main scene is not registered");
    co_await DataLoadFail();
    co_return;
  }
  // Holds the loaded scene back so it cannot replace the splash before the minimum time below has
  // passed.
  _op->SetAllowSceneActivation(false);
  std::shared_ptr<engine::AsyncOperation> op = _op;
  // Progress of 0.9 is taken as loaded, because activation is still held back at this point.
  const std::function<bool()> loaded = [op] { return op->progress() >= 0.9f; };
  // This limit counts from now, not from the splash start, so time spent reading the agreement
  // does not use it up.
  co_await WaitLimited(loaded, RealNow(), kMainSceneLimit, "the main scene did not load within 20 s", &inTime);
  if (!inTime) {
    co_await DataLoadFail();
    co_return;
  }
  const double elapsed = RealNow() - splashStart_;
  // If 2.6 s have passed, the splash stays another 0.4 s; after 3 s or more there is no extra
  // wait.
  if (elapsed < kSplashMinimum) co_await engine::Seconds(static_cast<float>(kSplashMinimum - elapsed));
  // The database manager can still deliver its data later, so the callback is dropped before this
  // scene gives way.
  if (FirebaseDatabaseManager* db = FirebaseDatabaseManager::Instance()) db->onCompleteConfigData = nullptr;
  _op->SetAllowSceneActivation(true);
}

engine::Routine IntroScene::CheckAppUpdateRoutine() {
  float waited = 0;
  // Adds up frame times and gives up after about 7 s, so the check goes on even if the
  // configuration never arrives.
  while (!is_version_check && waited <= 7.0f) {
    waited += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  FirebaseDatabaseManager* database = FirebaseDatabaseManager::Instance();
  // The version is dereferenced only after the fetch has succeeded and the pointer has been found
  // non-null; otherwise no update is asked for.
  if (database && database->_successGetFirebaseData && database->AppVersion() &&
      AppManager::IsAppUpdateCheck(AppManager::AppBuildVersion(), *database->AppVersion()))
    is_app_update = true;
  if (!is_app_update) co_return;
  if (UIPopupBase* popup = UIPopupBase::Push("ui_popup_appupdate")) {
    popup->SetIsKeyBackUsed(false);
    popup->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
  }
  co_await kPopupsClosed;
}

bool IntroScene::IsNewDownloadAssetbundle() {
  // Rebuilds the list from scratch, so repeated calls add no duplicates. AssetBundleDownload walks
  // this list and has nothing to do until it is filled.
  newDownloadInfoList.clear();
  const engine::BundleCache cache = engine::BundleCache::App();
  for (const AssetBundleInfo& info : bundleInfoListAll)
    if (!cache.Has(info.CachedBundle().name, info.CachedBundle().hash)) newDownloadInfoList.push_back(info);
  return !newDownloadInfoList.empty();
}

engine::Routine IntroScene::LoadAssetBundleAllProc() {
  AssetBundleManager* bundles = AssetBundleManager::Instance();
  if (!bundles) co_return;
  for (const AssetBundleInfo& info : bundleInfoListAll) {
    const std::optional<std::string> url = info.Url();
    // A bundle without an address is skipped. The others are fetched one after another, with no
    // callbacks for result or progress.
    if (!url) continue;
    co_await bundles->DownloadAssetBundle(info.Name(), *url, info.CachedBundle().hash, nullptr, nullptr);
  }
}

engine::Routine IntroScene::AssetDownloadProc() {
  SetProgressEnable(false);
  if (ui_progress_text) ui_progress_text->gameObject()->SetActive(false);
  if (engine::GameObject* loading = loading_root.get()) loading->SetActive(true);
  const bool japanese = AppManager::Language() == AppLanguage::JPN;
  if (engine::GameObject* t = loading_title.get()) t->SetActive(!japanese);
  if (engine::GameObject* t = loading_title_jp.get()) t->SetActive(japanese);
  for (engine::UISprite* splash : {ui_title.get(), ui_bg.get()})
    if (splash) engine::TweenAlpha::Begin(splash->gameObject(), 0.5f, 0.0f);
  // Matches the fade's 0.5 s, so the splash sprites are switched off only once they are
  // transparent.
  co_await engine::Seconds(0.5f);
  for (engine::UISprite* splash : {ui_title.get(), ui_bg.get()})
    if (splash) splash->SetEnabled(false);
  if (UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::Ok)) {
    box->SetPopupTitle("");
    box->SetPopupText(Text("download_alert"));
    box->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
  }
  // The download starts only after the player has closed the notice.
  co_await kPopupsClosed;
  co_await AssetBundleDownload();
}

engine::Routine IntroScene::AssetBundleDownload() {
  AssetBundleManager* bundles = AssetBundleManager::Instance();
  if (!bundles) co_return;
  size_t index = 0;
  // The index moves on only after a success, so a failed bundle is tried again with its next
  // address and the loop ends when every bundle is in.
  while (index < newDownloadInfoList.size()) {
    AssetBundleInfo& info = newDownloadInfoList[index];
    SetProgressValue(0);
    SetProgressEnable(true);
    SetProgressMessage(true, static_cast<int>(index) + 1, static_cast<int>(newDownloadInfoList.size()));
    // Each attempt gets its own shared flags, which the callback also owns, so they stay valid for
    // as long as either side needs them.
    auto finished = std::make_shared<bool>(false);
    auto success = std::make_shared<bool>(false);
    auto code = std::make_shared<int>(0);
    engine::Ref<IntroScene> self(this);
    const std::string url = info.Url().value_or(std::string());
    // Started as a separate routine while this one waits on the finished flag, which the result
    // callback sets last, after success and code.
    StartRoutine(bundles->DownloadAssetBundle(
        info.Name(), url, info.CachedBundle().hash,
        [finished, success, code](bool ok, int c, std::optional<std::string>) {
          *success = ok;
          *code = c;
          *finished = true;
        },
        [self](float progress) {
          if (IntroScene* me = self.get()) me->SetProgressValue(progress);
        }));
    const engine::Until done([finished] { return *finished; });
    co_await done;
    if (*success) {
      SetProgressValue(1);
      ++index;
      continue;
    }
    info.AddUrlIndexCount();
    // An index back at 0 means the addresses have wrapped round. With three of them, failures lead
    // to 1, 2 and 0, so only the third opens the box.
    if (info.UrlIndex() == 0) {
      // Every address failed once: the player hears why before the round starts again.
      char text[512];
      // snprintf cuts the message to fit the buffer, so long translations are shortened rather
      // than written past its end.
      std::snprintf(text, sizeof text, "%s (%d)\n\n%s", Text("download_fail").c_str(), *code,
                    Text("checknetworkconnect").c_str());
      auto closed = std::make_shared<bool>(false);
      if (UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::Ok)) {
        box->SetPopupTitle("");
        box->SetPopupText(text);
        box->onPopupMessage = [closed](UIPopupBase* b) {
          UIPopupBase::Pop(b);
          *closed = true;
        };
        const engine::Until shut([closed] { return *closed; });
        co_await shut;
      }
    }
  }
}

void IntroScene::SetProgressEnable(bool is_enable) {
  if (ui_progress) ui_progress->gameObject()->SetActive(is_enable);
}

void IntroScene::SetProgressValue(float value) {
  if (ui_progress) ui_progress->fillAmount = value;
}

void IntroScene::SetProgressMessage(bool is_enable, int now_cnt, int total_cnt) {
  engine::UILabel* label = ui_progress_text.get();
  if (!label) return;
  label->gameObject()->SetActive(is_enable);
  // Hiding stops here and leaves the old text in the label.
  if (!is_enable) return;
  const int pick = engine::Random::Range(1, 6);
  // The counter is appended to a randomly picked line, so the second of five bundles ends in
  // "(2/5)".
  label->SetText(Text("contentsdownload" + std::to_string(pick)) + "  (" + std::to_string(now_cnt) + "/" +
                 std::to_string(total_cnt) + ")");
}

// Only ui_root is registered as a field; Start finds the other widgets by path beneath it, so
// renaming those objects breaks the lookups.
CARDSTEAD_REGISTER(engine::Register<IntroScene>("IntroScene").Field("ui_root", &IntroScene::ui_root));

}  // namespace cardstead
