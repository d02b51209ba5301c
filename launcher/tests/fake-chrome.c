/* Stands in for chrome.exe in the wine test. It records the whole command line it was
   started with (GetCommandLineW, UTF-16LE) in command-line.txt beside itself, written
   under another name and renamed so it appears complete or not at all. Then it stays
   running until a file named "release" appears (at most a minute), and leaves "ended"
   on its way out: a launcher that waited for its browser would be caught by that. */
#include <windows.h>

static void besideMe(wchar_t* path, const wchar_t* name) {
  DWORD length = GetModuleFileNameW(NULL, path, MAX_PATH);
  if (length >= MAX_PATH) length = 0;
  while (length > 0 && path[length - 1] != L'\\') --length;
  path[length] = L'\0';
  lstrcatW(path, name);
}

static BOOL writeAll(const wchar_t* path, const void* bytes, DWORD length) {
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  DWORD written = 0;
  const BOOL ok = WriteFile(file, bytes, length, &written, NULL) && written == length;
  CloseHandle(file);
  return ok;
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR arguments, int show) {
  (void)instance, (void)previous, (void)arguments, (void)show;
  wchar_t partial[MAX_PATH + 32], record[MAX_PATH + 32], release[MAX_PATH + 32], ended[MAX_PATH + 32];
  besideMe(partial, L"command-line.tmp");
  besideMe(record, L"command-line.txt");
  besideMe(release, L"release");
  besideMe(ended, L"ended");

  const wchar_t* line = GetCommandLineW();
  if (!writeAll(partial, line, (DWORD)(lstrlenW(line) * sizeof(wchar_t)))) return 3;
  if (!MoveFileExW(partial, record, MOVEFILE_REPLACE_EXISTING)) return 4;

  for (int i = 0; i < 1200 && GetFileAttributesW(release) == INVALID_FILE_ATTRIBUTES; ++i) Sleep(50);
  writeAll(ended, "", 0);
  return 0;
}
