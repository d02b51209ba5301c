// The launcher's steps: put the document in the user's data folder, find a browser,
// and open the document there in app mode with a profile of its own. The Windows
// steps follow the product's fixed rules (fixed buffers, six browser places, message
// boxes); the POSIX steps do the same job the way Linux and macOS expect.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bounded_text.h"
#include "document.h"
#include "platform.h"

namespace quelta {

// ---- Windows

using PathText = BoundedText<kPathChars>;
using UrlText = BoundedText<520>;
using CommandText = BoundedText<1040>;

// The URL stops growing once this much is written (room is left for one "%20").
inline constexpr std::size_t kUrlPathLimit = 516;

// "file:///" and the path, backslashes turned to slashes and " ", "%" and "#" escaped;
// everything else as it is. Cut (and marked so) when the path runs past the limit.
UrlText windowsFileUrl(const wchar_t* path);
// The browser's command line: its path, the app URL, the profile and fixed switches.
CommandText windowsCommandLine(const PathText& browser, const UrlText& url, const PathText& profile);
// The first of Chrome then Edge under Program Files, Program Files (x86) and
// LocalAppData that is not a folder; false when there is none.
bool findWindowsBrowser(WindowsSystem& system, PathText& browser);
// The whole run; the process's exit code (0: browser started, 1: a message was shown).
int launchWindows(WindowsSystem& system, Bytes document);

// ---- Linux and macOS

// Where user data goes: macOS ~/Library/Application Support; elsewhere $XDG_DATA_HOME
// when it is an absolute path, else ~/.local/share. Nothing when there is no home.
std::optional<std::string> posixDataHome(PosixSystem& system);
// "file://" and the path with every byte but letters, digits, "-._~" and "/" percent-encoded.
std::string posixFileUrl(const std::string& path);
// $QUELTA_BROWSER first (a path, or a name looked up on PATH), then the usual Chrome,
// Chromium and Edge names on PATH, then on macOS the application folders.
std::optional<std::string> findPosixBrowser(PosixSystem& system);
// The browser's arguments, argv[0] included.
std::vector<std::string> posixArguments(PosixSystem& system, const std::string& browser,
                                        const std::string& url, const std::string& profile);
// Whether a browser window can open here: always on macOS; elsewhere only when DISPLAY
// (X11) or WAYLAND_DISPLAY is set to something. Without one Chromium dies at once.
bool hasDisplay(PosixSystem& system);
// The whole run; the process's exit code (0: browser started, after one line on standard
// output saying which browser opens which file; 1: one message on standard error).
int launchPosix(PosixSystem& system, Bytes document);

}  // namespace quelta
