// The launcher on Linux and macOS: the POSIX calls behind PosixSystem, and main.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

#include "launcher.h"

namespace quelta {
namespace {

class Posix final : public PosixSystem {
 public:
  void createFolder(const char* path) override { ::mkdir(path, 0700); }

  FileHandle openRead(const char* path) override {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    return fd < 0 ? kNoFile : fd;
  }

  std::uint32_t fileSize(FileHandle file) override {
    struct stat about;
    if (::fstat(static_cast<int>(file), &about) != 0) return 0;
    // Larger than any document: it cannot match, whatever its low bits are.
    if (about.st_size > static_cast<off_t>(UINT32_MAX)) return UINT32_MAX;
    return static_cast<std::uint32_t>(about.st_size);
  }

  void* allocate(std::uint32_t length) override { return ::malloc(length ? length : 1); }
  void release(void* buffer) override { ::free(buffer); }

  // A single read(2) may stop early without anything being wrong; keep going until
  // the length, the end of the file or an error.
  bool read(FileHandle file, void* buffer, std::uint32_t length, std::uint32_t& done) override {
    done = 0;
    while (done < length) {
      const ssize_t got = ::read(static_cast<int>(file), static_cast<char*>(buffer) + done, length - done);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return false;
      if (got == 0) break;
      done += static_cast<std::uint32_t>(got);
    }
    return true;
  }

  FileHandle create(const char* path) override {
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return fd < 0 ? kNoFile : fd;
  }

  bool write(FileHandle file, const void* bytes, std::uint32_t length, std::uint32_t& done) override {
    done = 0;
    while (done < length) {
      const ssize_t put = ::write(static_cast<int>(file), static_cast<const char*>(bytes) + done, length - done);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return false;
      done += static_cast<std::uint32_t>(put);
    }
    return true;
  }

  void close(FileHandle file) override { ::close(static_cast<int>(file)); }

  std::optional<std::string> environment(const char* name) override {
    const char* value = ::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
  }

  bool isMac() override {
#ifdef __APPLE__
    return true;
#else
    return false;
#endif
  }

  bool isRoot() override { return ::geteuid() == 0; }

  bool isProgram(const std::string& path) override {
    struct stat about;
    return ::stat(path.c_str(), &about) == 0 && !S_ISDIR(about.st_mode) && ::access(path.c_str(), X_OK) == 0;
  }

  // Two forks: the browser's parent ends at once, so the browser belongs to no one
  // here and this program can end without waiting for it. A pipe closed on exec tells
  // whether the exec itself worked.
  bool startDetached(const std::vector<std::string>& argv) override {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    int report[2];
    if (::pipe(report) != 0) return false;
    ::fcntl(report[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(report[1], F_SETFD, FD_CLOEXEC);

    const pid_t child = ::fork();
    if (child < 0) {
      ::close(report[0]);
      ::close(report[1]);
      return false;
    }
    if (child == 0) {
      ::close(report[0]);
      ::setsid();
      const pid_t browser = ::fork();
      if (browser != 0) _exit(browser < 0 ? 127 : 0);
      // The browser's chatter does not belong on this terminal.
      const int quiet = ::open("/dev/null", O_RDWR);
      if (quiet >= 0) {
        ::dup2(quiet, 0);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        if (quiet > 2) ::close(quiet);
      }
      ::execv(args[0], args.data());
      const int why = errno;
      (void)!::write(report[1], &why, sizeof why);
      _exit(127);
    }

    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int why = 0;
    ssize_t got;
    while ((got = ::read(report[0], &why, sizeof why)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
  }

  void printError(const char* text) override {
    ::fputs(text, stderr);
    ::fputc('\n', stderr);
  }

  void printLine(const char* text) override {
    ::fputs(text, stdout);
    ::fputc('\n', stdout);
  }
};

}  // namespace
}  // namespace quelta

// The launcher takes no arguments.
int main() {
  quelta::Posix system;
  return quelta::launchPosix(system, quelta::embeddedDocument());
}
