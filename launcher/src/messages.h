// The launcher's messages, each written once and available in both character widths
// (message boxes on Windows take wide text; standard error elsewhere takes bytes).
#pragma once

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

}  // namespace quelta
