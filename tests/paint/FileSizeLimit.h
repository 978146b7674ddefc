#pragma once
// A full disk, for one scope of a test: files this process writes cannot grow past `bytes`,
// so a write beyond fails (EFBIG) the way a write to a full disk does (ENOSPC). SIGXFSZ,
// which would end the process, is ignored meanwhile. Works for root too, unlike a read-only
// folder.
#include <sys/resource.h>

#include <csignal>

namespace painttest {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*previous_)(int) = SIG_DFL;
};

}  // namespace painttest
