#pragma once

#include <benchmark/benchmark.h>

#include "engine/core/prefs.h"
#include "foundation/encrypted_prefs.h"
#include "foundation/user_info_data.h"

namespace cardstead::bench {

// One save of the root record per iteration: JSON text, then the enciphered preference entry (no
// disk flush), as the app hub does after every change. Shared so record sizes compare like for like.
inline void SaveRecordEachIteration(benchmark::State& state, UserInfoData& info) {
  engine::PrefsStore store;
  engine::Prefs::Bind(&store);
  size_t bytes = 0;
  for (auto _ : state) {
    ++info.sid;
    const std::string json = JsonHelper::SerializeObject(info);
    bytes = json.size();
    benchmark::DoNotOptimize(EncryptedPrefs::StorePrefsDataBytes(PrefsDefine::UserInfo, ToBytes(json)));
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
  engine::Prefs::Bind(nullptr);
}

}  // namespace cardstead::bench
