// The launcher on Linux and macOS: the same job as on Windows, with the places and
// conventions of those systems. Failures are one message on standard error, exit code 1;
// a started browser is told in one line on standard output.
#include "deploy.h"
#include "launcher.h"
#include "messages.h"

namespace quelta {
namespace {

// In order of preference: any Chrome, then Chromium, then Edge.
constexpr const char* kPathNames[] = {
    "google-chrome", "google-chrome-stable", "chromium", "chromium-browser", "microsoft-edge", "microsoft-edge-stable",
};
constexpr const char* kMacApplications[] = {"Google Chrome", "Chromium", "Microsoft Edge"};

int fail(PosixSystem& system, const std::string& text) {
  system.printError(text.c_str());
  return 1;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::optional<std::string> onPath(PosixSystem& system, const std::string& name) {
  const std::optional<std::string> path = system.environment("PATH");
  if (!path) return std::nullopt;
  std::size_t start = 0;
  while (start <= path->size()) {
    std::size_t end = path->find(':', start);
    if (end == std::string::npos) end = path->size();
    // An empty entry would mean the current folder; a browser is never looked for there.
    if (end > start) {
      const std::string candidate = path->substr(start, end - start) + "/" + name;
      if (system.isProgram(candidate)) return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

// Creates every missing folder on the way to `path`, the last one included; a fresh
// account may not have ~/.local/share yet.
void createFolders(PosixSystem& system, const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    system.createFolder(path.substr(0, slash).c_str());
  }
  system.createFolder(path.c_str());
}

}  // namespace

std::optional<std::string> posixDataHome(PosixSystem& system) {
  const std::optional<std::string> home = system.environment("HOME");
  const bool haveHome = home && isAbsolute(*home);
  if (system.isMac()) {
    if (!haveHome) return std::nullopt;
    return *home + "/Library/Application Support";
  }
  // A relative $XDG_DATA_HOME is invalid and is ignored.
  const std::optional<std::string> data = system.environment("XDG_DATA_HOME");
  if (data && isAbsolute(*data)) return *data;
  if (!haveHome) return std::nullopt;
  return *home + "/.local/share";
}

std::string posixFileUrl(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char c : path) {
    const unsigned char byte = static_cast<unsigned char>(c);
    const bool keep = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                      byte == '-' || byte == '.' || byte == '_' || byte == '~' || byte == '/';
    if (keep) {
      url += c;
    } else {
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 0x0f];
    }
  }
  return url;
}

std::optional<std::string> findPosixBrowser(PosixSystem& system) {
  if (const std::optional<std::string> chosen = system.environment("QUELTA_BROWSER"); chosen && !chosen->empty()) {
    if (chosen->find('/') == std::string::npos) {
      if (std::optional<std::string> found = onPath(system, *chosen)) return found;
    } else if (system.isProgram(*chosen)) {
      return chosen;
    }
  }
  for (const char* name : kPathNames) {
    if (std::optional<std::string> found = onPath(system, name)) return found;
  }
  if (system.isMac()) {
    const std::optional<std::string> home = system.environment("HOME");
    for (const char* application : kMacApplications) {
      const std::string inside = std::string("/Applications/") + application + ".app/Contents/MacOS/" + application;
      if (system.isProgram(inside)) return inside;
      if (home && isAbsolute(*home) && system.isProgram(*home + inside)) return *home + inside;
    }
  }
  return std::nullopt;
}

std::vector<std::string> posixArguments(PosixSystem& system, const std::string& browser, const std::string& url,
                                        const std::string& profile) {
  std::vector<std::string> argv = {
      browser, "--app=" + url, "--user-data-dir=" + profile, "--window-size=1400,900", "--no-first-run",
      "--no-default-browser-check",
  };
  // Chromium will not start its sandbox as root; only then is it turned off.
  if (system.isRoot()) argv.emplace_back("--no-sandbox");
  return argv;
}

bool hasDisplay(PosixSystem& system) {
  if (system.isMac()) return true;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const std::optional<std::string> value = system.environment(name);
    if (value && !value->empty()) return true;
  }
  return false;
}

int launchPosix(PosixSystem& system, Bytes document) {
  const std::optional<std::string> dataHome = posixDataHome(system);
  if (!dataHome) return fail(system, kNoHome);

  const std::string application = *dataHome + "/Quelta/ChannelManager";
  const std::string documentPath = application + "/quelta-dm32-channel-manager.html";
  const std::string profile = application + "/browser-profile";
  const std::string url = posixFileUrl(documentPath);
  createFolders(system, application);
  if (!deploy(system, documentPath.c_str(), document)) return fail(system, cannotWriteTo(application));

  // The document is on disk by now, so the message can point at it. Starting a browser
  // anyway would look like success while the browser dies unseen.
  if (!hasDisplay(system)) return fail(system, noDisplay(url));
  const std::optional<std::string> browser = findPosixBrowser(system);
  if (!browser) return fail(system, kNoBrowserPosix);
  if (!system.startDetached(posixArguments(system, *browser, url, profile))) return fail(system, kCannotStart);
  system.printLine(opening(documentPath, *browser).c_str());
  return 0;
}

}  // namespace quelta
