#pragma once
#include <filesystem>
#include <string>

namespace engine {

// One of the app's own files (preferences, logs, kept answers) read whole. Only a regular file is
// read: a FIFO, a device or a folder at that name would block or mislead, so it is Unreadable
// with its reason, and never opened for reading.
struct OwnFileRead {
  enum Status { Absent, Read, Unreadable } status = Absent;
  std::string text;    // when Read
  std::string reason;  // when Unreadable: why, for a message naming the file
};
OwnFileRead ReadOwnFile(const std::filesystem::path& file);

// Whether `file` may be written as the app's own file: absent, or a regular file (through a
// symbolic link). Otherwise the reason.
bool OwnFileWritable(const std::filesystem::path& file, std::string* reason);

// Where a write to `file` lands: the final target when `file` is a symbolic link (so that the
// link survives a replace by rename), else `file`.
std::filesystem::path WriteTarget(const std::filesystem::path& file);

// An advisory lock on `folder`/data.lock, held by this process until the last holder in it ends,
// and dropped by the system when the process dies. Several holders in one process share it.
class FolderLock {
 public:
  enum Status { Held, HeldElsewhere, Unavailable };
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Status status() const { return status_; }
  const std::filesystem::path& file() const { return file_; }
  // Why the lock is not held (HeldElsewhere or Unavailable).
  const std::string& reason() const { return reason_; }

  static constexpr const char* kFileName = "data.lock";

 private:
  std::filesystem::path file_;
  Status status_ = Unavailable;
  std::string reason_;
};

}  // namespace engine
