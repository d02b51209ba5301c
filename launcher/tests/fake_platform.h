// In-memory stand-ins for the Windows and POSIX systems. They keep a small file tree,
// can be told to fail in each of the ways the real calls fail, and record what the
// launcher did: folders created, files opened and written, what was started, the
// messages shown. Open handles and buffers are counted, so a test can check that
// everything opened was closed and everything allocated was freed.
#pragma once

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform.h"

namespace quelta::testing {

using Data = std::vector<unsigned char>;

inline Data dataOf(const std::string& text) { return Data(text.begin(), text.end()); }

template <typename Base, typename Base::CharType Separator>
class FakeFiles : public Base {
 public:
  using Char = typename Base::CharType;
  using String = std::basic_string<Char>;

  struct Entry {
    bool folder = false;
    Data bytes;
    bool program = true;     // POSIX: may be run
    bool readable = true;    // false: held open by someone who shares it with no reader
    bool writable = true;    // false: cannot be replaced
    int writes = 0;          // times it was created anew (its time stamp changed)
  };

  // ---- Setting up

  void addFolder(const String& path) { entries[path].folder = true; }
  Entry& addFile(const String& path, Data bytes) {
    Entry& entry = entries[path];
    entry = Entry();
    entry.bytes = std::move(bytes);
    return entry;
  }
  const Entry* find(const String& path) const {
    auto it = entries.find(path);
    return it == entries.end() ? nullptr : &it->second;
  }

  std::map<String, Entry> entries;
  std::set<String> refusedFolders;      // createFolder fails for these
  bool noMemory = false;
  bool readFails = false;
  std::uint32_t readShortBy = 0;
  bool writeFails = false;
  std::uint32_t writeShortBy = 0;

  // ---- What happened

  std::vector<String> foldersCreated;
  std::vector<String> opened;           // openRead calls
  std::vector<String> createCalls;      // create calls, refused ones included
  std::vector<std::string> steps;       // every file call in order, with the length asked for
  int bytesWritten = 0;
  int openHandles = 0;
  int liveBuffers = 0;

  // ---- Files

  void createFolder(const Char* path) override {
    foldersCreated.emplace_back(path);
    if (refusedFolders.count(path) || entries.count(path) || !parentExists(path)) return;
    entries[path].folder = true;
  }

  FileHandle openRead(const Char* path) override {
    opened.emplace_back(path);
    steps.emplace_back("open");
    auto it = entries.find(path);
    if (it == entries.end() || it->second.folder || !it->second.readable) return kNoFile;
    return openHandle(path);
  }

  std::uint32_t fileSize(FileHandle file) override {
    steps.emplace_back("size");
    return static_cast<std::uint32_t>(entries.at(handles.at(file).path).bytes.size());
  }

  void* allocate(std::uint32_t length) override {
    steps.push_back("allocate " + std::to_string(length));
    if (noMemory) return nullptr;
    ++liveBuffers;
    return ::operator new(length ? length : 1);
  }
  void release(void* buffer) override {
    steps.emplace_back("release");
    --liveBuffers;
    ::operator delete(buffer);
  }

  bool read(FileHandle file, void* buffer, std::uint32_t length, std::uint32_t& done) override {
    steps.push_back("read " + std::to_string(length));
    done = 0;
    if (readFails) return false;
    const Data& bytes = entries.at(handles.at(file).path).bytes;
    std::uint32_t count = std::min<std::uint32_t>(length, static_cast<std::uint32_t>(bytes.size()));
    count = count > readShortBy ? count - readShortBy : 0;
    std::memcpy(buffer, bytes.data(), count);
    done = count;
    return true;
  }

  FileHandle create(const Char* path) override {
    createCalls.emplace_back(path);
    steps.emplace_back("create");
    auto it = entries.find(path);
    if (it != entries.end() && (it->second.folder || !it->second.writable)) return kNoFile;
    if (!parentExists(path)) return kNoFile;
    Entry& entry = entries[path];
    entry.bytes.clear();
    ++entry.writes;
    return openHandle(path);
  }

  bool write(FileHandle file, const void* bytes, std::uint32_t length, std::uint32_t& done) override {
    steps.push_back("write " + std::to_string(length));
    done = 0;
    if (writeFails) return false;
    const std::uint32_t count = length > writeShortBy ? length - writeShortBy : 0;
    Data& into = entries.at(handles.at(file).path).bytes;
    const auto* from = static_cast<const unsigned char*>(bytes);
    into.insert(into.end(), from, from + count);
    bytesWritten += static_cast<int>(count);
    done = count;
    return true;
  }

  void close(FileHandle file) override {
    steps.emplace_back("close");
    handles.erase(file);
    --openHandles;
  }

 protected:
  // The folder a path is in must be there (or be a known folder) for anything to go in it.
  bool parentExists(const String& path) const {
    const auto cut = path.rfind(Separator);
    if (cut == String::npos) return false;
    const auto it = entries.find(path.substr(0, cut));
    return it != entries.end() && it->second.folder;
  }

 private:
  struct Open {
    String path;
  };
  FileHandle openHandle(const String& path) {
    const FileHandle handle = nextHandle++;
    handles[handle] = Open{path};
    ++openHandles;
    return handle;
  }
  std::map<FileHandle, Open> handles;
  FileHandle nextHandle = 3;
};

class FakeWindows final : public FakeFiles<WindowsSystem, L'\\'> {
 public:
  struct Started {
    std::wstring application;
    std::wstring commandLine;
  };
  struct Message {
    std::wstring text;
    std::wstring caption;
    unsigned style;
  };

  // Known folders; one that is not here is not available. Each is made a folder.
  void setFolder(int csidl, const std::wstring& path) {
    folders[csidl] = path;
    addFolder(path);
  }

  std::map<int, std::wstring> folders;
  bool startFails = false;

  std::vector<int> foldersAsked;
  std::vector<std::wstring> attributesAsked;
  std::vector<Started> started;
  std::vector<Message> messages;

  bool folder(int csidl, wchar_t (&path)[kPathChars]) override {
    foldersAsked.push_back(csidl);
    auto it = folders.find(csidl);
    if (it == folders.end() || it->second.size() >= kPathChars) return false;
    std::wmemcpy(path, it->second.c_str(), it->second.size() + 1);
    return true;
  }

  std::uint32_t attributes(const wchar_t* path) override {
    attributesAsked.emplace_back(path);
    const Entry* entry = find(path);
    if (!entry) return kNoAttributes;
    return entry->folder ? kAttributeFolder : 0x20;  // FILE_ATTRIBUTE_ARCHIVE
  }

  bool start(const wchar_t* application, wchar_t* commandLine) override {
    started.push_back({application, commandLine});
    return !startFails;
  }

  void messageBox(const wchar_t* text, const wchar_t* caption, unsigned style) override {
    messages.push_back({text, caption, style});
  }
};

class FakePosix final : public FakeFiles<PosixSystem, '/'> {
 public:
  FakePosix() { addFolder(""); }  // the root, as the folder "/home" is in

  std::map<std::string, std::string> environ;
  bool mac = false;
  bool root = false;
  bool startFails = false;

  std::vector<std::vector<std::string>> started;
  std::vector<std::string> errors;
  std::vector<std::string> lines;  // standard output

  std::optional<std::string> environment(const char* name) override {
    auto it = environ.find(name);
    if (it == environ.end()) return std::nullopt;
    return it->second;
  }
  bool isMac() override { return mac; }
  bool isRoot() override { return root; }
  bool isProgram(const std::string& path) override {
    const Entry* entry = find(path);
    return entry && !entry->folder && entry->program;
  }
  bool startDetached(const std::vector<std::string>& argv) override {
    started.push_back(argv);
    return !startFails;
  }
  void printError(const char* text) override { errors.emplace_back(text); }
  void printLine(const char* text) override { lines.emplace_back(text); }
};

}  // namespace quelta::testing
