#pragma once
#include "engine/core/prefs.h"

// A fresh in-memory preferences store bound for one test.
class ScopedMemoryPrefs {
 public:
  ScopedMemoryPrefs() { engine::Prefs::Bind(&store_); }
  ~ScopedMemoryPrefs() { engine::Prefs::Bind(nullptr); }
  engine::PrefsStore& store() { return store_; }

 private:
  engine::PrefsStore store_;
};
