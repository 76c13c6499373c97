#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "foundation/asset_bundle_manager.h"

namespace engine {
class AsyncOperation;
class UILabel;
class UISprite;
}  // namespace engine

namespace cardstead {

class AppManager;
class DataManager;

// Build indices of the scenes; the loading scene is declared and never loaded.
enum class AppScene : int32_t { IntroScene = 0, MainScene = 1, LoadingScene = 2 };

// The intro scene's controller: shows the splash, starts the tables, the consent step and the
// online services, signs in silently, asks Korean players for the terms agreement, then loads
// the main scene in the background and lets it in once ready and at least 3 seconds in.
class IntroScene : public engine::Component {
 public:
  // The splash's waits for outside services end after these real-time limits (see SplashProc).
  static constexpr float kSocialLimit = 5.0f;
  static constexpr float kTitleGrace = 1.0f;
  static constexpr float kTablesLimit = 10.0f;
  static constexpr float kMainSceneLimit = 20.0f;
  static constexpr float kTitleScale = 1.1f;
  static constexpr float kTitleSeconds = 2.5f;
  static constexpr float kSplashMinimum = 3.0f;

  engine::Ref<engine::GameObject> ui_root;
  engine::Ref<engine::UISprite> ui_bg;
  engine::Ref<engine::UISprite> ui_title;
  engine::Ref<engine::GameObject> loading_root;
  engine::Ref<engine::GameObject> loading_title;
  engine::Ref<engine::GameObject> loading_title_jp;
  engine::Ref<engine::UISprite> ui_progress;
  engine::Ref<engine::UILabel> ui_progress_text;
  bool is_version_check = false;
  bool is_app_update = false;
  engine::Ref<AppManager> appManager;
  engine::Ref<DataManager> dataManager;
  std::vector<AssetBundleInfo> bundleInfoListAll;
  std::vector<AssetBundleInfo> newDownloadInfoList;
  std::shared_ptr<engine::AsyncOperation> _op;

  // Whether the seasonal loading art applies at `now` (ticks): startTime <= now < endTime.
  static bool InSeason(int64_t startTime, int64_t endTime, int64_t now);
  // Shows the seasonal or the normal loading background and picks the loading titles.
  void SeasonCheck();

  void SplashAction();
  void OnCompleteConfigData() { is_version_check = true; }

  // The routines start-up does not run.
  engine::Routine CheckAppUpdateRoutine();
  bool IsNewDownloadAssetbundle();
  engine::Routine LoadAssetBundleAllProc();
  engine::Routine AssetDownloadProc();
  engine::Routine AssetBundleDownload();
  void SetProgressEnable(bool is_enable);
  void SetProgressValue(float value);
  void SetProgressMessage(bool is_enable, int now_cnt, int total_cnt);

  // The real time the splash began, and whether the title tween has ended.
  double splashStartTime() const { return splashStart_; }
  bool titleDone() const { return titleDone_; }
  // Whether a limit has ended a wait: the log says which, once.
  bool limitReached() const { return limitReached_; }

 protected:
  void Start() override;

 private:
  engine::Routine SplashProc();
  // Waits frame by frame until `ready`, at most `limit` real seconds from `since`; false when the
  // limit ended it (logged once with `what`).
  engine::Routine WaitLimited(const std::function<bool()>& ready, double since, float limit, const char* what,
                              bool* inTime);
  // The message box "data_load_fail": its OK quits without saving.
  engine::Routine DataLoadFail();

  double splashStart_ = 0;
  bool titleDone_ = false;
  bool limitReached_ = false;
  bool splashStarted_ = false;
};

}  // namespace cardstead
