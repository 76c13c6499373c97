// One save of the player's root record: JSON text, then the enciphered preference entry
// (no disk flush), as the app hub does after every change.
#include <benchmark/benchmark.h>

#include "engine/core/prefs.h"
#include "foundation/encrypted_prefs.h"
#include "foundation/user_info_data.h"
#include "record_save_loop.h"

using namespace cardstead;

namespace {

UserInfoData NewPlayerRecord() {
  UserInfoData info = UserInfoData::NewPlayer({"1.12.72", "bench-device", "Linux", AppLanguage::ENG});
  info.VersionCheck();
  return info;
}

void BM_SaveNewPlayerRecord(benchmark::State& state) {
  UserInfoData info = NewPlayerRecord();
  bench::SaveRecordEachIteration(state, info);
}
BENCHMARK(BM_SaveNewPlayerRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadNewPlayerRecord(benchmark::State& state) {
  engine::PrefsStore store;
  engine::Prefs::Bind(&store);
  EncryptedPrefs::SaveRecord(PrefsDefine::UserInfo, NewPlayerRecord());
  for (auto _ : state) {
    auto record = EncryptedPrefs::LoadRecord<UserInfoData>(PrefsDefine::UserInfo);
    benchmark::DoNotOptimize(record);
  }
  engine::Prefs::Bind(nullptr);
}
BENCHMARK(BM_LoadNewPlayerRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
