/*
 * Reads the app's own files, decides where and whether they may be written, and keeps one process
 * at a time on a data folder. Reading opens first and then inspects the open descriptor, so the
 * file that was checked is the file that is read. The folder lock combines a system lock between
 * processes with a table of holder counts inside this one, guarded by a mutex.
 */
#include "engine/core/own_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

namespace engine {
namespace fs = std::filesystem;

namespace {
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}
}  // namespace

OwnFileRead ReadOwnFile(const fs::path& file) {
  OwnFileRead result;
  // Not blocking: a FIFO would otherwise hold the open until a writer comes.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // A file that does not exist is no error: the status stays Absent and no reason is given.
    if (errno == ENOENT) return result;
    result.status = OwnFileRead::Unreadable;
    result.reason = std::strerror(errno);
    return result;
  }
  struct stat st {};
  const bool known = ::fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    result.status = OwnFileRead::Unreadable;
    result.reason = known ? "it is " + KindOf(st.st_mode) : std::string(std::strerror(errno));
    ::close(fd);
    return result;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      result.text.append(buffer, static_cast<size_t>(n));
    } else if (n == 0) {
      // Zero bytes is the end of the file. A read interrupted by a signal is simply tried again.
      break;
    } else if (errno != EINTR) {
      result.status = OwnFileRead::Unreadable;
      result.reason = std::strerror(errno);
      // Drops what was read so far, so that a caller cannot take part of a file for the whole.
      result.text.clear();
      ::close(fd);
      return result;
    }
  }
  ::close(fd);
  result.status = OwnFileRead::Read;
  return result;
}

bool OwnFileWritable(const fs::path& file, std::string* reason) {
  struct stat st {};
  // Follows links, so a link to a regular file passes. A failing stat also answers true, and the
  // later open then reports the real trouble.
  if (::stat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return true;
  if (reason) *reason = "it is " + KindOf(st.st_mode);
  return false;
}

fs::path WriteTarget(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(file, ec))) return file;
  // Resolves the whole chain of links, but needs the final file to exist.
  fs::path target = fs::canonical(file, ec);
  if (!ec) return target;
  // A link to a file not made yet: the file it names.
  target = fs::read_symlink(file, ec);
  if (ec) return file;
  // A relative link counts from the folder it stands in: /data/a.json linking to "b.json" gives
  // /data/b.json.
  return target.is_absolute() ? target : file.parent_path() / target;
}

namespace {
// One open lock file of this process and the number of FolderLock objects relying on it.
struct SharedLock {
  int fd = -1;
  int holders = 0;
};
std::mutex& LocksMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, SharedLock>& Locks() {
  static std::map<std::string, SharedLock> locks;
  return locks;
}
}  // namespace

FolderLock::FolderLock(const fs::path& folder) {
  std::error_code ec;
  // The absolute, normalised path is the table key, so "data" and "./data" share an entry.
  file_ = fs::absolute(folder, ec).lexically_normal() / kFileName;
  if (ec) file_ = folder / kFileName;
  std::lock_guard guard(LocksMutex());
  // flock conflicts between two opens in one process too; a nested engine shares the lock.
  auto& shared = Locks()[file_.string()];
  if (shared.holders > 0) {
    ++shared.holders;
    status_ = Held;
    return;
  }
  // A failure here is not examined, because the open below then fails and gives the reason.
  fs::create_directories(folder, ec);
  const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd < 0) {
    reason_ = std::string("cannot open ") + file_.string() + ": " + std::strerror(errno);
    // The lookup above created an empty entry; each failing path removes it again.
    Locks().erase(file_.string());
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved before the close, which may change errno.
    const int err = errno;
    ::close(fd);
    Locks().erase(file_.string());
    if (err == EWOULDBLOCK) {
      status_ = HeldElsewhere;
      reason_ = "another copy of the game is running on this data folder (it holds " + file_.string() + ")";
    } else {
      reason_ = std::string("cannot lock ") + file_.string() + ": " + std::strerror(err);
    }
    return;
  }
  shared.fd = fd;
  shared.holders = 1;
  status_ = Held;
}

FolderLock::~FolderLock() {
  // Only an object that got the lock was counted, so only such a one may count down.
  if (status_ != Held) return;
  std::lock_guard guard(LocksMutex());
  auto it = Locks().find(file_.string());
  // The last holder closes the descriptor, which releases the lock. The lock file itself stays in
  // the folder.
  if (it == Locks().end() || --it->second.holders > 0) return;
  ::close(it->second.fd);
  Locks().erase(it);
}

}  // namespace engine
