// The launcher's messages, each written once and available in both character widths
// (message boxes on Windows take wide text; standard error elsewhere takes bytes).
#pragma once

#include <string>

namespace quelta {

#define QUELTA_TEXT(name, text) \
  inline constexpr char name[] = text; \
  inline constexpr wchar_t name##Wide[] = L"" text

QUELTA_TEXT(kCaption, "Quelta Channel Manager");
QUELTA_TEXT(kNoAppData, "Couldn't find your AppData folder.");
QUELTA_TEXT(kCannotWrite, "Couldn't write the Channel Manager to your AppData folder.");
QUELTA_TEXT(kNoBrowser,
            "The Channel Manager needs Google Chrome or Microsoft Edge (they can use the programming cable)."
            "\n\nInstall one of them and start the Channel Manager again.");
// Linux and macOS users are as likely to have Chromium.
QUELTA_TEXT(kNoBrowserPosix,
            "The Channel Manager needs Google Chrome, Chromium or Microsoft Edge (they can use the programming "
            "cable).\n\nInstall one of them and start the Channel Manager again.");
QUELTA_TEXT(kCannotStart, "Couldn't start the browser.");

#undef QUELTA_TEXT

// Linux and macOS have no AppData: these name the folder or file they are about, so the
// user can look there or open the document by hand.
inline constexpr char kNoHome[] = "Couldn't find your home folder (HOME is not set to a full path).";

inline std::string cannotWriteTo(const std::string& folder) {
  return "Couldn't write the Channel Manager to " + folder + ".";
}

inline std::string noDisplay(const std::string& url) {
  return "There is no display to open a browser on (neither DISPLAY nor WAYLAND_DISPLAY is set), so open " + url +
         " in Chrome, Chromium or Edge by hand.";
}

inline std::string opening(const std::string& documentPath, const std::string& browser) {
  return "Opening " + documentPath + " in " + browser + ".";
}

}  // namespace quelta
