// What the launcher asks of the system it runs on. The steps (windows_launcher.cpp,
// posix_launcher.cpp) are written against these classes only, so tests can drive them
// with an in-memory fake; platform_win32.cpp and platform_posix.cpp are the real ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quelta {

// An open file, or kNoFile when a file could not be opened or created.
using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

// Reading and writing the deployed document. Char is the system's path character:
// wchar_t on Windows, char (bytes, usually UTF-8) elsewhere. Paths are terminated.
template <typename Char>
class Files {
 public:
  using CharType = Char;
  virtual ~Files() = default;

  // Creates one folder. Nothing is reported: it may exist already, and a folder that
  // is really missing shows up when the file in it cannot be created.
  virtual void createFolder(const Char* path) = 0;
  // Opens an existing file for reading while others may read it too.
  virtual FileHandle openRead(const Char* path) = 0;
  // The open file's size in bytes (the low 32 bits).
  virtual std::uint32_t fileSize(FileHandle file) = 0;
  // A buffer of exactly `length` bytes, or nullptr when there is no memory for it.
  virtual void* allocate(std::uint32_t length) = 0;
  virtual void release(void* buffer) = 0;
  // Reads `length` bytes in one request. False when the read failed; `done` is what arrived.
  virtual bool read(FileHandle file, void* buffer, std::uint32_t length, std::uint32_t& done) = 0;
  // Creates the file anew, dropping any old content; kNoFile when that is refused.
  virtual FileHandle create(const Char* path) = 0;
  // Writes `length` bytes in one request. False when the write failed; `done` is what went out.
  virtual bool write(FileHandle file, const void* bytes, std::uint32_t length, std::uint32_t& done) = 0;
  virtual void close(FileHandle file) = 0;
};

// Windows: the shell's known folders, file attributes, starting a process, message boxes.
// The numbers are the Windows API's own, so the real platform passes them straight through.
inline constexpr std::size_t kPathChars = 260;  // MAX_PATH, terminator included
inline constexpr int kLocalAppData = 0x001c;    // CSIDL_LOCAL_APPDATA
inline constexpr int kProgramFiles = 0x0026;    // CSIDL_PROGRAM_FILES
inline constexpr int kProgramFilesX86 = 0x002a; // CSIDL_PROGRAM_FILESX86
inline constexpr std::uint32_t kAttributeFolder = 0x10;         // FILE_ATTRIBUTE_DIRECTORY
inline constexpr std::uint32_t kNoAttributes = 0xffffffffu;     // INVALID_FILE_ATTRIBUTES
inline constexpr unsigned kMessageOk = 0x00;                    // MB_OK
inline constexpr unsigned kIconError = 0x10;                    // MB_ICONERROR
inline constexpr unsigned kIconWarning = 0x30;                  // MB_ICONWARNING

class WindowsSystem : public Files<wchar_t> {
 public:
  // Fills `path` with the folder and returns true; false when the system has no such
  // folder for this user (then `path` means nothing).
  virtual bool folder(int csidl, wchar_t (&path)[kPathChars]) = 0;
  // The entry's attribute bits; kNoAttributes (which includes kAttributeFolder) when
  // nothing is there.
  virtual std::uint32_t attributes(const wchar_t* path) = 0;
  // Starts `application` with the whole `commandLine` (which Windows may change in place)
  // and does not wait for it. False when the process could not be started.
  virtual bool start(const wchar_t* application, wchar_t* commandLine) = 0;
  // Shows a message box without an owner window; returns when the user has closed it.
  virtual void messageBox(const wchar_t* text, const wchar_t* caption, unsigned style) = 0;
};

// Linux and macOS: the environment, what kind of entry a path is, starting a program
// detached from this one, and standard output and error.
class PosixSystem : public Files<char> {
 public:
  // The environment variable's value, or nothing when it is not set.
  virtual std::optional<std::string> environment(const char* name) = 0;
  // True on macOS, where user data and applications live in their own places.
  virtual bool isMac() = 0;
  // True when running as root, where Chromium's sandbox refuses to start.
  virtual bool isRoot() = 0;
  // True when `path` is something other than a folder that this user may run.
  virtual bool isProgram(const std::string& path) = 0;
  // Starts argv[0] with these arguments in a session of its own and does not wait for
  // it to end. False when the program could not be started.
  virtual bool startDetached(const std::vector<std::string>& argv) = 0;
  // Prints one message, ended by a line feed, on standard error.
  virtual void printError(const char* text) = 0;
  // Prints one line, ended by a line feed, on standard output.
  virtual void printLine(const char* text) = 0;
};

}  // namespace quelta
