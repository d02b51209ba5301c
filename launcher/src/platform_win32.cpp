// The launcher on Windows: exactly these calls of the Windows API, and the GUI entry point.
#include <windows.h>
#include <shlobj.h>

#include "launcher.h"

namespace quelta {
namespace {

// platform.h spells these values out without windows.h, so the checks here stop the build if one
// differs from the Windows headers. The first also guards memory: SHGetFolderPathW expects room
// for MAX_PATH characters.
static_assert(kPathChars == MAX_PATH);
static_assert(kLocalAppData == CSIDL_LOCAL_APPDATA && kProgramFiles == CSIDL_PROGRAM_FILES &&
              kProgramFilesX86 == CSIDL_PROGRAM_FILESX86);
static_assert(kAttributeFolder == FILE_ATTRIBUTE_DIRECTORY && kNoAttributes == INVALID_FILE_ATTRIBUTES);
static_assert(kMessageOk == MB_OK && kIconError == MB_ICONERROR && kIconWarning == MB_ICONWARNING);

HANDLE handleOf(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

// Callers test for kNoFile alone, so CreateFileW's failure value, which is not null, has to be
// turned into it here.
FileHandle fileOf(HANDLE handle) {
  return handle == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<FileHandle>(handle);
}

class Win32 final : public WindowsSystem {
 public:
  bool folder(int csidl, wchar_t (&path)[kPathChars]) override {
    // S_FALSE is a success code too, meaning a valid folder id whose folder does not exist, so
    // SUCCEEDED would be too loose a test.
    return SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path) == S_OK;
  }

  void createFolder(const wchar_t* path) override { CreateDirectoryW(path, nullptr); }

  FileHandle openRead(const wchar_t* path) override {
    return fileOf(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  }

  // A failed call gives 0xffffffff, which does not match a shorter document, so sameOnDisk answers
  // false and the file is rewritten.
  std::uint32_t fileSize(FileHandle file) override { return GetFileSize(handleOf(file), nullptr); }

  void* allocate(std::uint32_t length) override { return HeapAlloc(GetProcessHeap(), 0, length); }
  void release(void* buffer) override { HeapFree(GetProcessHeap(), 0, buffer); }

  bool read(FileHandle file, void* buffer, std::uint32_t length, std::uint32_t& done) override {
    DWORD got = 0;
    // Reaching the end of the file early still counts as success: asking for 100 bytes of a
    // 60-byte file gives true with 60 in `done`, so callers must compare the count as well.
    const bool ok = ReadFile(handleOf(file), buffer, length, &got, nullptr) != 0;
    done = got;
    return ok;
  }

  FileHandle create(const wchar_t* path) override {
    // Share mode 0 keeps others from opening the file until it is closed.
    return fileOf(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  }

  bool write(FileHandle file, const void* bytes, std::uint32_t length, std::uint32_t& done) override {
    DWORD put = 0;
    const bool ok = WriteFile(handleOf(file), bytes, length, &put, nullptr) != 0;
    done = put;
    return ok;
  }

  void close(FileHandle file) override { CloseHandle(handleOf(file)); }

  std::uint32_t attributes(const wchar_t* path) override { return GetFileAttributesW(path); }

  bool start(const wchar_t* application, wchar_t* commandLine) override {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // The application is passed separately, so Windows need not work out from the command line
    // where a path with spaces ends. FALSE keeps this process's handles from being inherited.
    if (!CreateProcessW(application, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
      return false;
    }
    // Closing these handles does not end the browser; it only gives up this process's references
    // to it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
  }

  void messageBox(const wchar_t* text, const wchar_t* caption, unsigned style) override {
    MessageBoxW(nullptr, text, caption, style);
  }
};

}  // namespace
}  // namespace quelta

// The launcher takes no arguments and has no window of its own.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  quelta::Win32 system;
  return quelta::launchWindows(system, quelta::embeddedDocument());
}
