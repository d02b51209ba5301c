// The Linux and macOS launcher's steps, driven through the in-memory fake.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "fake_platform.h"
#include "launcher.h"

namespace quelta::testing {
namespace {

using Strings = std::vector<std::string>;

// The tests need these exact bytes only to compare what ends up on the fake disk with what was
// handed to the launcher, so the text may change as long as it stays longer than the index flipped
// further down.
const Data kDocument = dataOf("<!doctype html><title>Quelta Channel Manager: DM-32</title>");
// Passes the address and length of kDocument, which lives at namespace scope and so outlasts every
// launch.
Bytes document() { return {kDocument.data(), static_cast<std::uint32_t>(kDocument.size())}; }

// The space in the user name is deliberate. It must turn into %20 in the URL but stay a plain
// space in file paths and program arguments, so a mix-up of the two forms fails a test.
const std::string kHome = "/home/ann lee";
const std::string kApplication = kHome + "/.local/share/Quelta/ChannelManager";
const std::string kDocumentPath = kApplication + "/quelta-dm32-channel-manager.html";
// Written out by hand rather than built with posixFileUrl, so that a mistake in the escaping
// cannot cancel itself out in the comparison.
const std::string kDocumentUrl =
    "file:///home/ann%20lee/.local/share/Quelta/ChannelManager/quelta-dm32-channel-manager.html";

// A Linux user on an X11 desktop with a home folder, a usual PATH and nothing installed.
FakePosix machine() {
  // Folders have to be entered for the home path because the fake refuses to create a folder or
  // file whose parent is not an existing folder. Tests change this machine after getting it, for
  // example by erasing DISPLAY.
  FakePosix posix;
  posix.addFolder("/home");
  posix.addFolder(kHome);
  posix.environ["HOME"] = kHome;
  posix.environ["DISPLAY"] = ":0";
  posix.environ["PATH"] = "/usr/local/bin:/usr/bin:/bin";
  for (const char* folder : {"/usr", "/usr/local", "/usr/local/bin", "/usr/bin", "/bin"}) posix.addFolder(folder);
  return posix;
}

// Runs one launch and checks the fake's counters, which rise on open and allocate and fall on
// close and release. Going through this helper gives the failure paths the same leak check as the
// successful ones. It uses EXPECT because gtest's ASSERT macros cannot be used in a function that
// returns a value.
int launch(FakePosix& posix) {
  const int code = launchPosix(posix, document());
  EXPECT_EQ(posix.openHandles, 0) << "a file was left open";
  EXPECT_EQ(posix.liveBuffers, 0) << "a buffer was not freed";
  return code;
}

TEST(PosixLauncher, DeploysAndStartsTheBrowserInAppMode) {
  FakePosix posix = machine();
  posix.addFile("/usr/bin/chromium", {});

  EXPECT_EQ(launch(posix), 0);

  EXPECT_TRUE(posix.errors.empty());
  ASSERT_EQ(posix.started.size(), 1u);
  // The whole argument list is compared, order included. Each argument is its own element, so the
  // profile path with its space needs no quotes, while the same space in the --app URL is escaped.
  EXPECT_EQ(posix.started[0], (Strings{
                                  "/usr/bin/chromium",
                                  "--app=" + kDocumentUrl,
                                  "--user-data-dir=/home/ann lee/.local/share/Quelta/ChannelManager/browser-profile",
                                  "--window-size=1400,900",
                                  "--no-first-run",
                                  "--no-default-browser-check",
                              }));
  // Fatal on purpose: the next line dereferences the pointer.
  ASSERT_NE(posix.find(kDocumentPath), nullptr);
  EXPECT_EQ(posix.find(kDocumentPath)->bytes, kDocument);
  // The fake would hold an entry for this folder had the launcher created it, so a null result
  // shows that only its name was passed on.
  EXPECT_EQ(posix.find(kApplication + "/browser-profile"), nullptr) << "the browser makes its profile";
}

// The machine has nothing below the home folder, so four levels are missing. The fake ignores a
// request for a folder whose parent is absent, which means this passes only if they are made from
// the outermost inwards.
TEST(PosixLauncher, MakesTheMissingDataFoldersOnAFreshAccount) {
  FakePosix posix = machine();
  posix.addFile("/usr/bin/chromium", {});
  launch(posix);
  for (const std::string& folder : {kHome + "/.local", kHome + "/.local/share", kHome + "/.local/share/Quelta",
                                    kApplication}) {
    ASSERT_NE(posix.find(folder), nullptr) << folder;
    EXPECT_TRUE(posix.find(folder)->folder) << folder;
  }
}

TEST(PosixLauncher, TurnsTheSandboxOffOnlyForRoot) {
  for (const bool root : {false, true}) {
    SCOPED_TRACE(root);
    FakePosix posix = machine();
    posix.addFile("/usr/bin/chromium", {});
    posix.root = root;
    launch(posix);
    ASSERT_EQ(posix.started.size(), 1u);
    const Strings& argv = posix.started[0];
    // Counting, rather than searching, also catches the switch being added twice.
    EXPECT_EQ(std::count(argv.begin(), argv.end(), "--no-sandbox"), root ? 1 : 0);
  }
}

// Both runs end with the right bytes on disk, so the contents alone cannot show whether the file
// was rewritten. The number of create calls does.
TEST(PosixLauncher, LeavesAnUnchangedDocumentAloneAndReplacesAChangedOne) {
  for (const bool same : {true, false}) {
    SCOPED_TRACE(same);
    FakePosix posix = machine();
    posix.addFile("/usr/bin/chromium", {});
    for (const std::string& folder : {kHome + "/.local", kHome + "/.local/share", kHome + "/.local/share/Quelta",
                                      kApplication}) {
      posix.addFolder(folder);
    }
    Data old = kDocument;
    // Flips one bit and keeps the length: index 5 is the 't' of "doctype", 0x74, which becomes
    // 0x75. Only a comparison of the bytes themselves can notice this, not one of the sizes.
    if (!same) old[5] ^= 1;
    posix.addFile(kDocumentPath, old);

    EXPECT_EQ(launch(posix), 0);

    EXPECT_EQ(posix.find(kDocumentPath)->bytes, kDocument);
    // An unchanged document must not even be opened for writing, and a changed one is replaced in
    // a single attempt.
    EXPECT_EQ(posix.createCalls.size(), same ? 0u : 1u);
  }
}

TEST(PosixLauncher, PrintsEachFailureAsOneMessage) {
  struct Case {
    const char* name;
    // Runs after the machine is complete and the browser installed, so a case can take something
    // away again.
    std::function<void(FakePosix&)> setUp;
    std::string error;
  };
  // Each case breaks one step of an otherwise working launch. Refusing ".local" makes the folders
  // below it fail too, since their parents are missing, and the file cannot be created. In the
  // short write the call itself reports success but one byte too few, so the launcher has to check
  // the count as well as the result.
  const Case cases[] = {
      {"no home folder", [](FakePosix& p) { p.environ.erase("HOME"); },
       "Couldn't find your home folder (HOME is not set to a full path)."},
      {"the data folder cannot be made", [](FakePosix& p) { p.refusedFolders.insert(kHome + "/.local"); },
       "Couldn't write the Channel Manager to /home/ann lee/.local/share/Quelta/ChannelManager."},
      {"the write stops short", [](FakePosix& p) { p.writeShortBy = 1; },
       "Couldn't write the Channel Manager to /home/ann lee/.local/share/Quelta/ChannelManager."},
      {"no browser", [](FakePosix& p) { p.entries.erase("/usr/bin/chromium"); },
       "The Channel Manager needs Google Chrome, Chromium or Microsoft Edge (they can use the programming cable).\n\n"
       "Install one of them and start the Channel Manager again."},
      {"the browser does not start", [](FakePosix& p) { p.startFails = true; }, "Couldn't start the browser."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePosix posix = machine();
    posix.addFile("/usr/bin/chromium", {});
    c.setUp(posix);

    EXPECT_EQ(launch(posix), 1);

    // Comparing the whole list makes a second message a failure, for instance a later step
    // reporting again after the first one gave up.
    EXPECT_EQ(posix.errors, Strings{c.error});
    EXPECT_TRUE(posix.lines.empty());
  }
}

TEST(PosixLauncher, SaysInOneLineWhichBrowserOpensWhichFile) {
  FakePosix posix = machine();
  posix.addFile("/usr/bin/chromium", {});

  EXPECT_EQ(launch(posix), 0);

  // The line shows the plain path, with its space, not the escaped URL. It goes to standard
  // output, and the error output stays empty.
  EXPECT_EQ(posix.lines, Strings{"Opening " + kDocumentPath + " in /usr/bin/chromium."});
  EXPECT_TRUE(posix.errors.empty());
}

// Without a display the browser would die at once, unseen, and the run would look fine.
TEST(PosixLauncher, WithoutADisplayGivesTheDocumentsAddressAndStartsNothing) {
  const std::pair<const char*, std::map<std::string, std::string>> cases[] = {
      {"neither is set", {}},
      {"both are empty", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}},
  };
  for (const auto& [name, display] : cases) {
    SCOPED_TRACE(name);
    FakePosix posix = machine();
    posix.addFile("/usr/bin/chromium", {});
    // The machine sets DISPLAY to ":0", so it is removed before the case's own values go in. The
    // browser stays installed, which leaves the missing display as the only reason to fail.
    posix.environ.erase("DISPLAY");
    for (const auto& [k, v] : display) posix.environ[k] = v;

    EXPECT_EQ(launch(posix), 1);

    // The address is given in its escaped form so that it can be pasted into a browser as it
    // stands.
    EXPECT_EQ(posix.errors, Strings{"There is no display to open a browser on (neither DISPLAY nor WAYLAND_DISPLAY is "
                                    "set), so open " + kDocumentUrl + " in Chrome, Chromium or Edge by hand."});
    EXPECT_TRUE(posix.started.empty());
    EXPECT_TRUE(posix.lines.empty());
    ASSERT_NE(posix.find(kDocumentPath), nullptr) << "the address must lead somewhere";
    EXPECT_EQ(posix.find(kDocumentPath)->bytes, kDocument);
  }
}

TEST(PosixDisplay, IsX11OrWaylandExceptOnMac) {
  struct Case {
    bool mac;
    // An absent value means the variable is not set at all; an empty string means it is set to
    // nothing. The two must give the same answer.
    std::optional<std::string> x11, wayland;
    bool expected;
  };
  // An empty DISPLAY must not end the check, because WAYLAND_DISPLAY may still name a display, as
  // in the third case. On a Mac the answer is yes with neither variable set.
  const Case cases[] = {
      {false, ":0", std::nullopt, true},
      {false, std::nullopt, "wayland-0", true},
      {false, "", "wayland-0", true},
      {false, ":1", "", true},
      {false, std::nullopt, std::nullopt, false},
      {false, "", "", false},
      {true, std::nullopt, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mac ? "mac " : "linux ") + c.x11.value_or("(no DISPLAY)") + " " +
                 c.wayland.value_or("(no WAYLAND_DISPLAY)"));
    // Starts from a bare fake, not from machine(), whose DISPLAY would hide the cases where it is
    // missing.
    FakePosix posix;
    posix.mac = c.mac;
    if (c.x11) posix.environ["DISPLAY"] = *c.x11;
    if (c.wayland) posix.environ["WAYLAND_DISPLAY"] = *c.wayland;
    EXPECT_EQ(hasDisplay(posix), c.expected);
  }
}

// The document is written before the lack of a browser is reported, so the exit code is 1 although
// the file is complete on disk.
TEST(PosixLauncher, DeploysEvenWhenThereIsNoBrowser) {
  FakePosix posix = machine();
  EXPECT_EQ(launch(posix), 1);
  ASSERT_NE(posix.find(kDocumentPath), nullptr);
  EXPECT_EQ(posix.find(kDocumentPath)->bytes, kDocument);
  EXPECT_TRUE(posix.started.empty());
}

// ---- Where the data goes

TEST(PosixDataHome, FollowsTheSystemsConventions) {
  struct Case {
    bool mac;
    std::optional<std::string> home, xdg;
    // Empty when there is no usable place, which is not the same as an empty path.
    std::optional<std::string> expected;
  };
  // XDG_DATA_HOME counts only off the Mac and only as a full path: "" and "relative/data" both
  // fall back to HOME plus "/.local/share". A full one is enough by itself, even with HOME
  // missing. On a Mac it is ignored, so there a missing HOME leaves nothing.
  const Case cases[] = {
      {false, "/home/ann", std::nullopt, "/home/ann/.local/share"},
      {false, "/home/ann", "/data/ann", "/data/ann"},
      {false, "/home/ann", "", "/home/ann/.local/share"},
      {false, "/home/ann", "relative/data", "/home/ann/.local/share"},
      {false, std::nullopt, "/data/ann", "/data/ann"},
      {false, std::nullopt, std::nullopt, std::nullopt},
      {false, "", std::nullopt, std::nullopt},
      {true, "/Users/ann", std::nullopt, "/Users/ann/Library/Application Support"},
      {true, "/Users/ann", "/data/ann", "/Users/ann/Library/Application Support"},
      {true, std::nullopt, "/data/ann", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mac ? "mac " : "linux ") + c.home.value_or("(no HOME)") + " " +
                 c.xdg.value_or("(no XDG_DATA_HOME)"));
    FakePosix posix;
    posix.mac = c.mac;
    if (c.home) posix.environ["HOME"] = *c.home;
    if (c.xdg) posix.environ["XDG_DATA_HOME"] = *c.xdg;
    EXPECT_EQ(posixDataHome(posix), c.expected);
  }
}

TEST(PosixLauncher, PutsTheDocumentInApplicationSupportOnMac) {
  FakePosix posix;
  posix.mac = true;
  posix.addFolder("/Users");
  posix.addFolder("/Users/ann");
  // Library exists but "Application Support" does not, so the launcher has to make that level as
  // well as its own two.
  posix.addFolder("/Users/ann/Library");
  posix.environ["HOME"] = "/Users/ann";
  posix.addFile("/Applications/Google Chrome.app/Contents/MacOS/Google Chrome", {});

  EXPECT_EQ(launch(posix), 0);

  const std::string application = "/Users/ann/Library/Application Support/Quelta/ChannelManager";
  ASSERT_NE(posix.find(application + "/quelta-dm32-channel-manager.html"), nullptr);
  ASSERT_EQ(posix.started.size(), 1u);
  // Element 0 is the program, so the URL is element 1 and the profile element 2. The space in
  // "Application Support" is escaped in the first and kept in the second.
  EXPECT_EQ(posix.started[0][1],
            "--app=file:///Users/ann/Library/Application%20Support/Quelta/ChannelManager/"
            "quelta-dm32-channel-manager.html");
  EXPECT_EQ(posix.started[0][2], "--user-data-dir=" + application + "/browser-profile");
}

// ---- The URL

TEST(PosixFileUrl, PercentEncodesEveryByteButTheUnreservedOnes) {
  // Escaping works on bytes, not characters: "ë" is C3 AB in UTF-8 and becomes %C3%AB. Bytes that
  // form no valid UTF-8, such as FF 80, are escaped in the same way instead of being rejected. The
  // slash stays as it is because it separates the parts of the path.
  const std::pair<std::string, std::string> cases[] = {
      {"/x.html", "file:///x.html"},
      {"/home/ann lee/a.html", "file:///home/ann%20lee/a.html"},
      {"/home/ann#2/100%/x", "file:///home/ann%232/100%25/x"},
      {"/a?b&c=d;e+f,g'h(i)j*k!l$m@n:o", "file:///a%3Fb%26c%3Dd%3Be%2Bf%2Cg%27h%28i%29j%2Ak%21l%24m%40n%3Ao"},
      {"/keep/AZaz09-._~", "file:///keep/AZaz09-._~"},
      {"/home/zo\xC3\xAB/\xE6\x97\xA5", "file:///home/zo%C3%AB/%E6%97%A5"},
      {"/tab\there\nand\\back", "file:///tab%09here%0Aand%5Cback"},
      {"/\xFF\x80", "file:///%FF%80"},
  };
  for (const auto& [path, url] : cases) EXPECT_EQ(posixFileUrl(path), url) << path;
}

// ---- Finding the browser

struct SearchCase {
  const char* name;
  // The complete environment for the case; nothing is added to it.
  std::map<std::string, std::string> environ;
  Strings programs;
  Strings notPrograms;  // files that may not be run
  Strings folders;
  bool mac;
  // Empty when no browser should be found.
  std::optional<std::string> expected;
};

TEST(PosixBrowser, TakesTheFirstBrowserInOrder) {
  // HOME is there for the macOS cases, which also look in the user's own Applications folder.
  const std::map<std::string, std::string> path = {{"PATH", "/usr/local/bin:/usr/bin"}, {"HOME", "/Users/ann"}};
  // Returns the usual environment with some values added or replaced. It works on a copy, so one
  // case cannot affect the next.
  auto with = [&](std::map<std::string, std::string> more) {
    auto all = path;
    for (auto& [k, v] : more) all[k] = v;
    return all;
  };
  // The browser's name decides before its place does: google-chrome-stable in /usr/bin beats
  // chromium in /usr/local/bin, though that folder comes first on PATH. In the case with empty
  // PATH entries, "/chromium" is what an empty entry joined with "/chromium" would give, so using
  // such an entry would find the wrong file.
  const SearchCase cases[] = {
      {"google-chrome on PATH", path, {"/usr/bin/google-chrome"}, {}, {}, false, "/usr/bin/google-chrome"},
      {"the earlier PATH entry wins for one name", path,
       {"/usr/bin/chromium", "/usr/local/bin/chromium"}, {}, {}, false, "/usr/local/bin/chromium"},
      {"any Chrome before Chromium, wherever it is on PATH", path,
       {"/usr/local/bin/chromium", "/usr/bin/google-chrome-stable"}, {}, {}, false,
       "/usr/bin/google-chrome-stable"},
      {"Chromium before Edge", path, {"/usr/local/bin/microsoft-edge", "/usr/bin/chromium-browser"}, {}, {}, false,
       "/usr/bin/chromium-browser"},
      {"Edge last", path, {"/usr/bin/microsoft-edge-stable"}, {}, {}, false, "/usr/bin/microsoft-edge-stable"},
      {"a folder named google-chrome is skipped", path, {"/usr/bin/chromium"}, {}, {"/usr/local/bin/google-chrome"},
       false, "/usr/bin/chromium"},
      {"a file that may not be run is skipped", path, {"/usr/bin/chromium"}, {"/usr/local/bin/google-chrome"}, {},
       false, "/usr/bin/chromium"},
      {"QUELTA_BROWSER first", with({{"QUELTA_BROWSER", "/opt/brave/brave"}}),
       {"/opt/brave/brave", "/usr/bin/google-chrome"}, {}, {}, false, "/opt/brave/brave"},
      {"QUELTA_BROWSER as a name on PATH", with({{"QUELTA_BROWSER", "vivaldi"}}),
       {"/usr/bin/vivaldi", "/usr/bin/google-chrome"}, {}, {}, false, "/usr/bin/vivaldi"},
      {"QUELTA_BROWSER that is not there falls back", with({{"QUELTA_BROWSER", "/opt/gone"}}),
       {"/usr/bin/chromium"}, {}, {}, false, "/usr/bin/chromium"},
      {"an empty QUELTA_BROWSER is no choice", with({{"QUELTA_BROWSER", ""}}), {"/usr/bin/chromium"}, {}, {}, false,
       "/usr/bin/chromium"},
      {"empty PATH entries are not the current folder", {{"PATH", "::/usr/bin:"}}, {"/chromium", "/usr/bin/chromium"},
       {}, {}, false, "/usr/bin/chromium"},
      {"no PATH at all", {}, {"/usr/bin/chromium"}, {}, {}, false, std::nullopt},
      {"Linux does not look in /Applications", path, {"/Applications/Chromium.app/Contents/MacOS/Chromium"}, {}, {},
       false, std::nullopt},
      {"macOS: PATH before the application folders", path,
       {"/usr/bin/chromium", "/Applications/Google Chrome.app/Contents/MacOS/Google Chrome"}, {}, {}, true,
       "/usr/bin/chromium"},
      {"macOS: Chrome before Chromium before Edge", path,
       {"/Applications/Microsoft Edge.app/Contents/MacOS/Microsoft Edge",
        "/Applications/Chromium.app/Contents/MacOS/Chromium"},
       {}, {}, true, "/Applications/Chromium.app/Contents/MacOS/Chromium"},
      {"macOS: the system's Applications folder before the user's", path,
       {"/Users/ann/Applications/Chromium.app/Contents/MacOS/Chromium",
        "/Applications/Chromium.app/Contents/MacOS/Chromium"},
       {}, {}, true, "/Applications/Chromium.app/Contents/MacOS/Chromium"},
      {"macOS: Chrome in the user's Applications folder before any Edge", path,
       {"/Users/ann/Applications/Google Chrome.app/Contents/MacOS/Google Chrome",
        "/Applications/Microsoft Edge.app/Contents/MacOS/Microsoft Edge"},
       {}, {}, true, "/Users/ann/Applications/Google Chrome.app/Contents/MacOS/Google Chrome"},
      {"nothing anywhere", path, {}, {}, {}, true, std::nullopt},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakePosix posix;
    posix.environ = c.environ;
    posix.mac = c.mac;
    for (const auto& p : c.programs) posix.addFile(p, {});
    // The file is there but marked as not runnable, so a search that only asked whether it exists
    // would wrongly stop at it.
    for (const auto& p : c.notPrograms) posix.addFile(p, {}).program = false;
    for (const auto& p : c.folders) posix.addFolder(p);
    // The search is called directly, so neither a display nor a deployed document is needed here.
    EXPECT_EQ(findPosixBrowser(posix), c.expected);
  }
}

}  // namespace
}  // namespace quelta::testing
