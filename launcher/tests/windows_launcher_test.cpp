// The Windows launcher's steps, driven through the in-memory fake.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fake_platform.h"
#include "launcher.h"

namespace quelta::testing {
namespace {

// The space in the user name makes the tests notice missing quotes on the command line and missing
// escapes in the URL.
const std::wstring kLocal = L"C:\\Users\\Ann Lee\\AppData\\Local";
const std::wstring kPrograms = L"C:\\Program Files";
const std::wstring kPrograms86 = L"C:\\Program Files (x86)";
// The tails begin with a backslash, so they can be appended to any of the base folders, which end
// without one.
const std::wstring kChrome = L"\\Google\\Chrome\\Application\\chrome.exe";
const std::wstring kEdge = L"\\Microsoft\\Edge\\Application\\msedge.exe";

const std::wstring kCaption = L"Quelta Channel Manager";
const std::wstring kNoAppData = L"Couldn't find your AppData folder.";
const std::wstring kCannotWrite = L"Couldn't write the Channel Manager to your AppData folder.";
const std::wstring kNoBrowser =
    L"The Channel Manager needs Google Chrome or Microsoft Edge (they can use the programming cable).\n\n"
    L"Install one of them and start the Channel Manager again.";
const std::wstring kCannotStart = L"Couldn't start the browser.";
// Message box styles: kWarning goes with the missing browser, kError with the other failures.
constexpr unsigned kError = 0x10, kWarning = 0x30;

const Data kDocument = dataOf("<!doctype html><html lang=\"en\"><title>Quelta Channel Manager: DM-32</title></html>");
Bytes document() { return {kDocument.data(), static_cast<std::uint32_t>(kDocument.size())}; }

std::wstring applicationFolder(const std::wstring& local) { return local + L"\\Quelta\\ChannelManager"; }
// Adds 55 characters to the local folder, 22 for the two folders and 33 for the file name. The
// length tests below rely on that sum, so renaming any part means working out their numbers again.
std::wstring documentPath(const std::wstring& local = kLocal) {
  return applicationFolder(local) + L"\\quelta-dm32-channel-manager.html";
}

// A machine with the three known folders and nothing installed.
FakeWindows machine() {
  // Registers the path as a known folder and also as a folder on the fake disk. Without the
  // second, nothing could be created below it.
  FakeWindows windows;
  windows.setFolder(kLocalAppData, kLocal);
  windows.setFolder(kProgramFiles, kPrograms);
  windows.setFolder(kProgramFilesX86, kPrograms86);
  return windows;
}

// Runs the launcher and checks that whatever it opened it closed and whatever it took it gave back.
int launch(FakeWindows& windows) {
  const int code = launchWindows(windows, document());
  EXPECT_EQ(windows.openHandles, 0) << "a file handle was left open";
  EXPECT_EQ(windows.liveBuffers, 0) << "a buffer was not freed";
  return code;
}

// Builds the launcher's fixed-size text from a plain string. N cannot be deduced from the
// argument, so callers name it, and it has to match the parameter the text is passed to.
template <std::size_t N>
BoundedText<N> text(const std::wstring& value) {
  BoundedText<N> result;
  result.add(value.c_str());
  return result;
}

// Checks that exactly one message was shown. A failed ASSERT leaves only this helper, not the test
// that called it, so the checks after the call still run.
void expectOnlyMessage(const FakeWindows& windows, const std::wstring& text, unsigned style) {
  ASSERT_EQ(windows.messages.size(), 1u);
  EXPECT_EQ(windows.messages[0].text, text);
  EXPECT_EQ(windows.messages[0].caption, kCaption);
  EXPECT_EQ(windows.messages[0].style, style);
}

TEST(WindowsLauncher, DeploysAndStartsChromeWithTheWholeCommandLine) {
  FakeWindows windows = machine();
  windows.addFile(kPrograms + kChrome, {});

  EXPECT_EQ(launch(windows), 0);

  EXPECT_TRUE(windows.messages.empty());
  ASSERT_EQ(windows.started.size(), 1u);
  EXPECT_EQ(windows.started[0].application, L"C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe");
  // Windows takes a single string instead of a list, so the browser and profile paths, which
  // contain spaces, must be in quotes. The URL has forward slashes and %20, while the profile
  // keeps its backslashes and its space.
  EXPECT_EQ(windows.started[0].commandLine,
            L"\"C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe\" "
            L"--app=\"file:///C:/Users/Ann%20Lee/AppData/Local/Quelta/ChannelManager/quelta-dm32-channel-manager.html\" "
            L"--user-data-dir=\"C:\\Users\\Ann Lee\\AppData\\Local\\Quelta\\ChannelManager\\browser-profile\" "
            L"--window-size=1400,900 --no-first-run --no-default-browser-check");
  ASSERT_NE(windows.find(documentPath()), nullptr);
  EXPECT_EQ(windows.find(documentPath())->bytes, kDocument);
}

TEST(WindowsLauncher, CreatesTheProductAndApplicationFoldersButNotTheProfile) {
  FakeWindows windows = machine();
  windows.addFile(kPrograms + kChrome, {});
  launch(windows);
  // The fake records each request in order, so this one comparison shows that the outer folder
  // comes first and that no profile folder was asked for.
  EXPECT_EQ(windows.foldersCreated,
            (std::vector<std::wstring>{kLocal + L"\\Quelta", kLocal + L"\\Quelta\\ChannelManager"}));
}

// ---- Compare, then rewrite

Data changed(Data bytes, std::size_t at) {
  // Flips the lowest bit, so the length stays the same and the byte is sure to differ. The index
  // must lie inside the data.
  bytes[at] ^= 0x01;
  return bytes;
}
Data longer(Data bytes) {
  // The original is still a complete prefix of the result, so comparing only the document's own
  // length would wrongly find them equal.
  bytes.push_back('\n');
  return bytes;
}
Data shorter(Data bytes) {
  // Needs data that is not empty, which kDocument is.
  bytes.pop_back();
  return bytes;
}

struct DeployCase {
  const char* name;
  std::function<void(FakeWindows&)> setUp;
  bool rewritten;
};

TEST(WindowsLauncher, RewritesTheDocumentOnlyWhenItDiffers) {
  const std::wstring path = documentPath();
  // Makes a set-up step that puts the given bytes on disk. The inner function captures by value
  // because the parameter is gone by the time the step runs.
  const auto copy = [&](Data bytes) { return [=](FakeWindows& w) { w.addFile(path, bytes); }; };
  // The file may be left alone only when it is proven equal. If the comparison itself cannot be
  // finished, because the file does not open, memory runs out or the read fails or stops short,
  // the document is rewritten even though the bytes on disk are in fact the same.
  const DeployCase cases[] = {
      {"no copy yet", [](FakeWindows&) {}, true},
      {"the same bytes", copy(kDocument), false},
      {"the first byte differs", copy(changed(kDocument, 0)), true},
      {"the last byte differs", copy(changed(kDocument, kDocument.size() - 1)), true},
      {"one byte longer", copy(longer(kDocument)), true},
      {"one byte shorter", copy(shorter(kDocument)), true},
      {"an empty file", copy({}), true},
      {"held open without read sharing", [&](FakeWindows& w) { w.addFile(path, kDocument).readable = false; }, true},
      {"no memory for the comparison", [&](FakeWindows& w) { w.addFile(path, kDocument); w.noMemory = true; }, true},
      {"the read fails", [&](FakeWindows& w) { w.addFile(path, kDocument); w.readFails = true; }, true},
      {"the read stops short", [&](FakeWindows& w) { w.addFile(path, kDocument); w.readShortBy = 1; }, true},
  };
  for (const DeployCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWindows windows = machine();
    windows.addFile(kPrograms + kChrome, {});
    // The folders are there already, as after an earlier run, so the cases differ only in the
    // document and in what fails.
    windows.addFolder(kLocal + L"\\Quelta");
    windows.addFolder(applicationFolder(kLocal));
    c.setUp(windows);

    EXPECT_EQ(launch(windows), 0);

    const auto* onDisk = windows.find(path);
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(onDisk->bytes, kDocument);
    if (c.rewritten) {
      // Exactly one create call, and for the document itself: no temporary file and no second
      // attempt.
      EXPECT_EQ(windows.createCalls, std::vector<std::wstring>{path});
      EXPECT_EQ(windows.bytesWritten, static_cast<int>(kDocument.size())) << "written whole";
    } else {
      EXPECT_TRUE(windows.createCalls.empty()) << "not even opened for writing";
      EXPECT_EQ(windows.bytesWritten, 0);
      // Adding the file sets this counter to zero and each create raises it, so zero means the
      // file was not touched.
      EXPECT_EQ(onDisk->writes, 0) << "its time stamp stays";
    }
    EXPECT_EQ(windows.started.size(), 1u);
  }
}

// Open, size, allocate, one read, free and close; then create, one write, close.
TEST(WindowsLauncher, ComparesThenRewritesInOneReadAndOneWrite) {
  using Steps = std::vector<std::string>;
  const std::string length = std::to_string(kDocument.size());
  // The buffer is released before the file is closed, and its size is that of the document.
  const Steps compare = {"open", "size", "allocate " + length, "read " + length, "release", "close"};
  const Steps rewrite = {"create", "write " + length, "close"};
  // Takes the first list by value, so compare and rewrite stay unchanged for the other cases.
  const auto then = [](Steps first, const Steps& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
  };
  const std::wstring path = documentPath();
  struct Case {
    const char* name;
    std::function<void(FakeWindows&)> setUp;
    Steps steps;
  };
  // A different length settles the matter, so nothing is allocated or read. Without memory there
  // is no release step, since there is no buffer, but the file must still be closed. In the cases
  // that rewrite, the reading handle is closed before create is called.
  const Case cases[] = {
      {"no copy yet", [](FakeWindows&) {}, then({"open"}, rewrite)},
      {"the same bytes", [&](FakeWindows& w) { w.addFile(path, kDocument); }, compare},
      {"one byte differs", [&](FakeWindows& w) { w.addFile(path, changed(kDocument, 7)); }, then(compare, rewrite)},
      {"another length", [&](FakeWindows& w) { w.addFile(path, longer(kDocument)); },
       then({"open", "size", "close"}, rewrite)},
      {"no memory", [&](FakeWindows& w) { w.addFile(path, kDocument); w.noMemory = true; },
       then({"open", "size", "allocate " + length, "close"}, rewrite)},
      {"the read stops short", [&](FakeWindows& w) { w.addFile(path, kDocument); w.readShortBy = 1; },
       then(compare, rewrite)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWindows windows = machine();
    windows.addFile(kPrograms + kChrome, {});
    c.setUp(windows);
    EXPECT_EQ(launch(windows), 0);
    // Only file and buffer calls are listed here. The requests for folders and attributes are
    // recorded elsewhere in the fake, so they do not show up between the steps.
    EXPECT_EQ(windows.steps, c.steps);
  }
}

struct FailureCase {
  const char* name;
  std::function<void(FakeWindows&)> setUp;
};

TEST(WindowsLauncher, ReportsADocumentThatCouldNotBeWritten) {
  const std::wstring path = documentPath();
  // In these cases the document cannot be completed, each for a different reason. The short write
  // returns success with one byte missing, so only the count gives it away. With the application
  // folder refused, its parent is made but the file has no folder to go in, so create fails.
  const FailureCase cases[] = {
      {"held open by another program, neither readable nor replaceable",
       [&](FakeWindows& w) {
         // The old content differs from the document, so leaving it in place could not pass for a
         // successful deployment.
         Data old = changed(kDocument, 3);
         auto& entry = w.addFile(path, old);
         entry.readable = false;
         entry.writable = false;
       }},
      {"the write fails", [](FakeWindows& w) { w.writeFails = true; }},
      {"the write stops short", [](FakeWindows& w) { w.writeShortBy = 1; }},
      {"the application folder could not be made",
       [](FakeWindows& w) { w.refusedFolders.insert(applicationFolder(kLocal)); }},
      {"a folder has the document's name", [&](FakeWindows& w) {
         w.addFolder(kLocal + L"\\Quelta");
         w.addFolder(applicationFolder(kLocal));
         w.addFolder(path);
       }},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWindows windows = machine();
    windows.addFile(kPrograms + kChrome, {});
    c.setUp(windows);

    EXPECT_EQ(launch(windows), 1);

    // Refused create calls are recorded too, so this counts attempts, not successes.
    EXPECT_EQ(windows.createCalls, std::vector<std::wstring>{path}) << "one attempt, no retry";
    expectOnlyMessage(windows, kCannotWrite, kError);
    // Deployment comes before the search for a browser. Although Chrome is installed here, a
    // failure to write must end the run before any candidate is looked at.
    EXPECT_TRUE(windows.attributesAsked.empty()) << "no browser is looked for";
    EXPECT_TRUE(windows.started.empty());
  }
}

TEST(WindowsLauncher, ReportsAMissingAppDataFolder) {
  FakeWindows windows = machine();
  // Only the lookup of the known folder fails; the folder itself is still on the fake disk.
  windows.folders.erase(kLocalAppData);
  windows.addFile(kPrograms + kChrome, {});

  EXPECT_EQ(launch(windows), 1);

  expectOnlyMessage(windows, kNoAppData, kError);
  // With no base folder there is no path to build, so the disk must not be touched at all.
  EXPECT_TRUE(windows.foldersCreated.empty());
  EXPECT_TRUE(windows.opened.empty());
  EXPECT_TRUE(windows.started.empty());
}

// ---- Finding the browser

struct BrowserCase {
  const char* name;
  std::vector<std::wstring> programs;
  std::vector<std::wstring> folders;  // entries that are folders, whatever they are called
  // Each case has a browser to find; the runs without one are tested separately.
  std::wstring expected;
};

TEST(WindowsLauncher, TakesTheFirstBrowserInTheFixedOrder) {
  // The product decides before the folder: Chrome in the last place, LocalAppData, still beats
  // Edge in the first. A folder called chrome.exe has attributes like any existing path, so the
  // launcher has to look at the folder flag and not just at whether the path exists.
  const BrowserCase cases[] = {
      {"Chrome under Program Files", {kPrograms + kChrome}, {}, kPrograms + kChrome},
      {"Chrome under Program Files (x86)", {kPrograms86 + kChrome}, {}, kPrograms86 + kChrome},
      {"Chrome under Program Files before LocalAppData", {kLocal + kChrome, kPrograms + kChrome}, {},
       kPrograms + kChrome},
      {"any Chrome before any Edge", {kPrograms + kEdge, kPrograms86 + kEdge, kLocal + kChrome}, {}, kLocal + kChrome},
      {"Edge under Program Files", {kPrograms + kEdge, kLocal + kEdge}, {}, kPrograms + kEdge},
      {"Edge under Program Files (x86)", {kPrograms86 + kEdge, kLocal + kEdge}, {}, kPrograms86 + kEdge},
      {"Edge under LocalAppData", {kLocal + kEdge}, {}, kLocal + kEdge},
      {"a folder named chrome.exe is skipped", {kLocal + kChrome}, {kPrograms + kChrome}, kLocal + kChrome},
      {"folders named chrome.exe everywhere", {kPrograms86 + kEdge},
       {kPrograms + kChrome, kPrograms86 + kChrome, kLocal + kChrome, kPrograms + kEdge}, kPrograms86 + kEdge},
  };
  for (const BrowserCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWindows windows = machine();
    for (const auto& path : c.programs) windows.addFile(path, {});
    // Comes after the files because adding a file resets its entry, which would undo the folder
    // flag if a path were in both lists.
    for (const auto& path : c.folders) windows.addFolder(path);

    EXPECT_EQ(launch(windows), 0);

    ASSERT_EQ(windows.started.size(), 1u);
    EXPECT_EQ(windows.started[0].application, c.expected);
    // Looking backwards from position 0 can only match at the very start, so this tests for a
    // prefix: the quoted browser path followed by the --app switch.
    EXPECT_EQ(windows.started[0].commandLine.rfind(L"\"" + c.expected + L"\" --app=", 0), 0u);
  }
}

TEST(WindowsLauncher, SkipsABaseFolderTheSystemDoesNotHave) {
  FakeWindows windows = machine();
  // A missing base folder only drops its own candidates; the search has to go on with the others.
  windows.folders.erase(kProgramFiles);
  windows.addFile(kPrograms + kChrome, {});  // there, but not where the system says Program Files is
  windows.addFile(kPrograms86 + kChrome, {});

  EXPECT_EQ(launch(windows), 0);

  ASSERT_EQ(windows.started.size(), 1u);
  EXPECT_EQ(windows.started[0].application, kPrograms86 + kChrome);
}

TEST(WindowsLauncher, SkipsACandidateWhosePathWasCut) {
  // With the Chrome tail this makes 259 characters: the Chrome path just fits, and the
  // longer Edge path is cut.
  const std::wstring programs = L"C:\\" + std::wstring(kPathChars - 1 - kChrome.size() - 3, L'p');
  FakeWindows windows = machine();
  windows.setFolder(kProgramFiles, programs);
  // The base is 222 characters long. With Chrome's 37 that gives 259, with Edge's 38 it gives 260,
  // one too many, so the cut path ends in "msedge.ex".
  const std::wstring cutEdge = (programs + kEdge).substr(0, kPathChars - 1);
  windows.addFile(cutEdge, {});  // whatever the cut path names is not the browser
  windows.addFile(kPrograms86 + kEdge, {});

  EXPECT_EQ(launch(windows), 0);

  ASSERT_EQ(windows.started.size(), 1u);
  EXPECT_EQ(windows.started[0].application, kPrograms86 + kEdge);
  // The cut path must not even be asked about: a file exists there, and it would be taken for the
  // browser.
  for (const auto& asked : windows.attributesAsked) EXPECT_NE(asked, cutEdge);

  // The same base folder again, now with Chrome in it, shows that a path of exactly 259 characters
  // is still used.
  FakeWindows fits = machine();
  fits.setFolder(kProgramFiles, programs);
  fits.addFile(programs + kChrome, {});
  EXPECT_EQ(launch(fits), 0);
  ASSERT_EQ(fits.started.size(), 1u);
  EXPECT_EQ(fits.started[0].application, programs + kChrome);
}

TEST(WindowsLauncher, AsksForEachCandidateInOrder) {
  FakeWindows windows = machine();
  // Nothing is installed, so the search runs through to the end and every candidate shows up in
  // the records.
  launch(windows);
  // The first request is for the place to put the document. Then the three base folders are asked
  // for again for Chrome and once more for Edge.
  EXPECT_EQ(windows.foldersAsked, (std::vector<int>{kLocalAppData, kProgramFiles, kProgramFilesX86, kLocalAppData,
                                                    kProgramFiles, kProgramFilesX86, kLocalAppData}));
  EXPECT_EQ(windows.attributesAsked, (std::vector<std::wstring>{kPrograms + kChrome, kPrograms86 + kChrome,
                                                                kLocal + kChrome, kPrograms + kEdge,
                                                                kPrograms86 + kEdge, kLocal + kEdge}));
}

TEST(WindowsLauncher, WarnsWhenThereIsNoBrowserAfterDeploying) {
  FakeWindows windows = machine();

  EXPECT_EQ(launch(windows), 1);

  // This is the one outcome shown as a warning. The document is already in place, and the user
  // only has to install a browser.
  expectOnlyMessage(windows, kNoBrowser, kWarning);
  EXPECT_TRUE(windows.started.empty());
  ASSERT_NE(windows.find(documentPath()), nullptr);
  EXPECT_EQ(windows.find(documentPath())->bytes, kDocument);
}

TEST(WindowsLauncher, ReportsABrowserThatDidNotStart) {
  FakeWindows windows = machine();
  windows.addFile(kPrograms + kChrome, {});
  // The fake records the attempt before it reports failure, so the list of started programs holds
  // one entry even though nothing ran.
  windows.startFails = true;

  EXPECT_EQ(launch(windows), 1);

  EXPECT_EQ(windows.started.size(), 1u);
  expectOnlyMessage(windows, kCannotStart, kError);
}

// ---- The URL and the command line

TEST(WindowsFileUrl, EscapesSpacesPercentAndHashOnly) {
  // Unlike the POSIX URL, this one keeps letters such as "ë" and "日" as they are and escapes three
  // characters only. Backslashes become slashes, so the two in front of a server name follow the
  // three of the prefix and make five. An empty path gives just the prefix.
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"", L"file:///"},
      {L"C:\\x.html", L"file:///C:/x.html"},
      {L"C:\\Users\\Ann Lee\\a b.html", L"file:///C:/Users/Ann%20Lee/a%20b.html"},
      {L"C:\\Users\\Ann#2\\100%\\x", L"file:///C:/Users/Ann%232/100%25/x"},
      {L"C:\\Users\\Zoë Ørsted\\日本", L"file:///C:/Users/Zoë%20Ørsted/日本"},
      {L"C:\\a&b=c;d'e(f)+g,h~i!j@k$l^m`n{o}[p]-q_r.s", L"file:///C:/a&b=c;d'e(f)+g,h~i!j@k$l^m`n{o}[p]-q_r.s"},
      {L"\\\\server\\share\\x", L"file://///server/share/x"},
  };
  for (const auto& [path, url] : cases) {
    // Narrows the path just to label the case; wide characters may come out garbled there, which
    // does not affect the checks.
    SCOPED_TRACE(std::string(path.begin(), path.end()));
    const UrlText built = windowsFileUrl(path.c_str());
    EXPECT_EQ(built.c_str(), url);
    EXPECT_FALSE(built.cut());
  }
}

TEST(WindowsFileUrl, DropsThePathPastTheLimitAndSaysSo) {
  struct Case {
    std::wstring path;
    std::wstring url;
    bool cut;
  };
  const std::wstring prefix = L"file:///";
  // A further character is taken as long as the text is shorter than 516, and an escape goes in
  // whole or not at all.
  const Case cases[] = {
      // 8 + 508 = 516: the whole path, nothing left to drop.
      {std::wstring(508, L'a'), prefix + std::wstring(508, L'a'), false},
      {std::wstring(509, L'a'), prefix + std::wstring(508, L'a'), true},
      // At 515 one more escape still goes in (518 characters), then the rest is dropped.
      {std::wstring(507, L'a') + L" b", prefix + std::wstring(507, L'a') + L"%20", true},
      {std::wstring(600, L'#'), prefix + [] {
         // Repeats the limit in steps of three: after 169 escapes the URL has 8 + 507 = 515
         // characters, so one more goes in and it ends at 518.
         std::wstring escapes;
         while (escapes.size() + 8 < 516) escapes += L"%23";
         return escapes;
       }(), true},
  };
  for (const Case& c : cases) {
    const UrlText built = windowsFileUrl(c.path.c_str());
    EXPECT_EQ(built.c_str(), c.url);
    EXPECT_EQ(built.cut(), c.cut);
    // A cut text must still be terminated exactly where its size says it ends.
    EXPECT_EQ(built.c_str()[built.size()], L'\0');
    // The longest result is 515 + 3 = 518 characters, which leaves room for the terminator.
    EXPECT_LT(built.size(), 520u);
  }
}

TEST(WindowsCommandLine, QuotesThePathsAndEndsWithTheFixedSwitches) {
  // The arguments are the browser, the URL and the profile folder, in that order. All three are
  // put in quotes, whether they contain a space or not.
  const CommandText command = windowsCommandLine(text<kPathChars>(L"C:\\b r\\chrome.exe"), text<520>(L"file:///C:/d.html"),
                                                 text<kPathChars>(L"C:\\p f"));
  EXPECT_EQ(std::wstring(command.c_str()),
            L"\"C:\\b r\\chrome.exe\" --app=\"file:///C:/d.html\" --user-data-dir=\"C:\\p f\" "
            L"--window-size=1400,900 --no-first-run --no-default-browser-check");
  EXPECT_FALSE(command.cut());
}

TEST(WindowsCommandLine, IsCutAndTerminatedWithin1040Characters) {
  // With three empty parts only the quotes, spaces and switches remain, 95 characters. Measuring
  // this keeps the test right when a switch is added or removed.
  const std::size_t fixed = windowsCommandLine({}, {}, {}).size();
  const std::wstring url(500, L'u'), profile(250, L'p');
  for (const std::size_t total : {std::size_t{1038}, std::size_t{1039}, std::size_t{1040}, std::size_t{1100}}) {
    SCOPED_TRACE(total);
    // The browser path fills up what is missing to the wanted total: for 1039 it is 1039 - 95 -
    // 500 - 250 = 194 characters. Even for 1100 it is 255, which still fits its own buffer, so
    // only the command line as a whole can be cut.
    const std::wstring browser(total - fixed - url.size() - profile.size(), L'b');
    const CommandText command =
        windowsCommandLine(text<kPathChars>(browser), text<520>(url), text<kPathChars>(profile));
    // With the terminator, 1039 characters fill the 1040 exactly, so that length is whole and 1040
    // is the first to be cut.
    EXPECT_EQ(command.cut(), total > 1039);
    EXPECT_EQ(command.size(), std::min<std::size_t>(total, 1039));
    EXPECT_EQ(command.c_str()[command.size()], L'\0');
  }
}

TEST(WindowsCommandLine, CarriesACutPartAsCut) {
  // The cut URL has 516 characters and the whole command only 613, far below its own limit. The
  // flag can therefore only come from the URL, and losing it would start the browser on a wrong
  // address.
  UrlText url = windowsFileUrl(std::wstring(600, L'a').c_str());
  ASSERT_TRUE(url.cut());
  EXPECT_TRUE(windowsCommandLine(text<kPathChars>(L"b"), url, text<kPathChars>(L"p")).cut());
}

// ---- Paths and command lines that do not fit are not used

TEST(WindowsLauncher, UsesADocumentPathThatJustFits) {
  const std::wstring local = L"C:\\" + std::wstring(201, L'l');  // 204 + 55 = 259 characters
  FakeWindows windows = machine();
  windows.setFolder(kLocalAppData, local);
  windows.addFile(kPrograms + kChrome, {});

  EXPECT_EQ(launch(windows), 0);

  // Guards the sum above: if a folder or file name changes length, this fails instead of letting
  // the test miss the limit unnoticed.
  ASSERT_EQ(documentPath(local).size(), kPathChars - 1);
  ASSERT_NE(windows.find(documentPath(local)), nullptr);
  EXPECT_EQ(windows.find(documentPath(local))->bytes, kDocument);
}

TEST(WindowsLauncher, RefusesADocumentPathThatWasCut) {
  // At 205 the document path is 260 characters, one too many. At 230 the application folder still
  // fits with 252 and only the file name is cut. At 259 the application folder no longer fits
  // either.
  for (const std::size_t length : {std::size_t{205}, std::size_t{230}, std::size_t{259}}) {
    SCOPED_TRACE(length);
    const std::wstring local = L"C:\\" + std::wstring(length - 3, L'l');
    FakeWindows windows = machine();
    windows.setFolder(kLocalAppData, local);
    windows.addFile(kPrograms + kChrome, {});

    EXPECT_EQ(launch(windows), 1);

    // The AppData folder was found, so the message is about writing and not about a missing
    // folder.
    expectOnlyMessage(windows, kCannotWrite, kError);
    EXPECT_TRUE(windows.foldersCreated.empty()) << "no folder is made under a cut name";
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_TRUE(windows.createCalls.empty());
    EXPECT_TRUE(windows.started.empty());
  }
}

TEST(WindowsLauncher, RefusesACutUrl) {
  // A user folder of spaces: the path fits (259) but its URL would need 667 characters.
  const std::wstring local = L"C:\\" + std::wstring(200, L' ') + L"x";
  FakeWindows windows = machine();
  windows.setFolder(kLocalAppData, local);
  windows.addFile(kPrograms + kChrome, {});
  // Makes sure the case is what it claims to be, since with a URL that fits the launch would
  // succeed.
  ASSERT_TRUE(windowsFileUrl(documentPath(local).c_str()).cut());

  EXPECT_EQ(launch(windows), 1);

  // The path itself is whole, so the document is deployed first and only the start is refused.
  expectOnlyMessage(windows, kCannotStart, kError);
  EXPECT_TRUE(windows.started.empty());
  EXPECT_EQ(windows.find(documentPath(local))->bytes, kDocument);
}

TEST(WindowsLauncher, RefusesACutCommandLine) {
  // Every part fits its own buffer; together they pass 1039 characters.
  const std::wstring programs = L"C:\\" + std::wstring(kPathChars - 1 - kChrome.size() - 3, L'P');
  const std::wstring local = L"C:\\" + std::wstring(100, L' ') + std::wstring(101, L'L');
  FakeWindows windows = machine();
  windows.setFolder(kProgramFiles, programs);
  windows.setFolder(kLocalAppData, local);
  windows.addFile(programs + kChrome, {});
  // The parts are 259 characters for the browser, 467 for the URL and 242 for the profile. With
  // the 95 fixed ones that makes 1063, so the limit of the command line is the only one passed.
  ASSERT_FALSE(windowsFileUrl(documentPath(local).c_str()).cut());

  EXPECT_EQ(launch(windows), 1);

  expectOnlyMessage(windows, kCannotStart, kError);
  // A cut command line would lose its last switches or part of a path, so nothing may be started
  // with it.
  EXPECT_TRUE(windows.started.empty());
}

}  // namespace
}  // namespace quelta::testing
