// The Windows launcher's steps. The first failure shows its message and ends the run
// with exit code 1; nothing is retried or cleaned up (a partly written document differs,
// so the next start replaces it).
#include "deploy.h"
#include "launcher.h"
#include "messages.h"

namespace quelta {
namespace {

constexpr wchar_t kChromeTail[] = L"\\Google\\Chrome\\Application\\chrome.exe";
constexpr wchar_t kEdgeTail[] = L"\\Microsoft\\Edge\\Application\\msedge.exe";

struct Candidate {
  int folder;
  const wchar_t* tail;
};

// Any Chrome before any Edge; for each, the machine-wide installs before the user's own.
constexpr Candidate kBrowsers[] = {
    {kProgramFiles, kChromeTail}, {kProgramFilesX86, kChromeTail}, {kLocalAppData, kChromeTail},
    {kProgramFiles, kEdgeTail},   {kProgramFilesX86, kEdgeTail},   {kLocalAppData, kEdgeTail},
};

int fail(WindowsSystem& system, const wchar_t* text, unsigned icon) {
  system.messageBox(text, kCaptionWide, kMessageOk | icon);
  return 1;
}

// The system fills the buffer; the terminator is forced in case it did not.
bool knownFolder(WindowsSystem& system, int csidl, PathText& path) {
  wchar_t found[kPathChars];
  if (!system.folder(csidl, found)) return false;
  found[kPathChars - 1] = L'\0';
  path = PathText();
  path.add(found);
  return true;
}

}  // namespace

UrlText windowsFileUrl(const wchar_t* path) {
  UrlText url;
  url.add(L"file:///");
  for (; *path; ++path) {
    if (url.size() >= kUrlPathLimit) {
      url.markCut();
      break;
    }
    switch (*path) {
      case L' ': url.add(L"%20"); break;
      case L'\\': url.add(L'/'); break;
      // Both are legal in folder names but would end the path: "#" starts a fragment
      // and "%" starts an escape.
      case L'%': url.add(L"%25"); break;
      case L'#': url.add(L"%23"); break;
      default: url.add(*path); break;
    }
  }
  return url;
}

CommandText windowsCommandLine(const PathText& browser, const UrlText& url, const PathText& profile) {
  CommandText command;
  command.add(L'"').add(browser).add(L"\" --app=\"").add(url).add(L"\" --user-data-dir=\"").add(profile);
  command.add(L"\" --window-size=1400,900 --no-first-run --no-default-browser-check");
  return command;
}

bool findWindowsBrowser(WindowsSystem& system, PathText& browser) {
  for (const Candidate& candidate : kBrowsers) {
    PathText path;
    if (!knownFolder(system, candidate.folder, path)) continue;
    path.add(candidate.tail);
    // A cut path names some other file.
    if (path.cut()) continue;
    // A missing path reads as all ones, which includes the folder bit.
    if ((system.attributes(path.c_str()) & kAttributeFolder) == 0) {
      browser = path;
      return true;
    }
  }
  return false;
}

int launchWindows(WindowsSystem& system, Bytes document) {
  PathText localAppData;
  if (!knownFolder(system, kLocalAppData, localAppData)) return fail(system, kNoAppDataWide, kIconError);

  PathText product, application, documentPath, profile;
  product.add(localAppData).add(L"\\Quelta");
  application.add(localAppData).add(L"\\Quelta\\ChannelManager");
  documentPath.add(application).add(L"\\quelta-dm32-channel-manager.html");
  profile.add(application).add(L"\\browser-profile");
  // The document path is the longest of the three, so it is cut whenever one of them is.
  if (documentPath.cut()) return fail(system, kCannotWriteWide, kIconError);

  // Results ignored: the folders may exist already. The browser creates the profile.
  system.createFolder(product.c_str());
  system.createFolder(application.c_str());
  if (!deploy(system, documentPath.c_str(), document)) return fail(system, kCannotWriteWide, kIconError);

  PathText browser;
  if (!findWindowsBrowser(system, browser)) return fail(system, kNoBrowserWide, kIconWarning);

  const UrlText url = windowsFileUrl(documentPath.c_str());
  CommandText command = windowsCommandLine(browser, url, profile);
  // The URL and profile are inside the command line, so any cut shows there.
  if (command.cut()) return fail(system, kCannotStartWide, kIconError);
  if (!system.start(browser.c_str(), command.data())) return fail(system, kCannotStartWide, kIconError);
  return 0;
}

}  // namespace quelta
