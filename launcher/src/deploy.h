// Puts the document on disk, comparing first: a copy with the same bytes is left alone
// so its time stamp tells when the document last really changed.
#pragma once

#include <cstring>

#include "document.h"
#include "platform.h"

namespace quelta {

// True when the file at `path` holds exactly `document`. Every way of not knowing
// (cannot open, other size, no memory, failed or short read) answers false.
template <typename Char>
bool sameOnDisk(Files<Char>& files, const Char* path, Bytes document) {
  const FileHandle file = files.openRead(path);
  if (file == kNoFile) return false;
  bool same = false;
  if (files.fileSize(file) == document.length) {
    if (void* buffer = files.allocate(document.length)) {
      std::uint32_t done = 0;
      same = files.read(file, buffer, document.length, done) && done == document.length &&
             std::memcmp(buffer, document.data, document.length) == 0;
      files.release(buffer);
    }
  }
  files.close(file);
  return same;
}

// Writes the whole document in one request. False unless every byte went out.
template <typename Char>
bool writeWhole(Files<Char>& files, const Char* path, Bytes document) {
  const FileHandle file = files.create(path);
  if (file == kNoFile) return false;
  std::uint32_t done = 0;
  const bool written = files.write(file, document.data, document.length, done) && done == document.length;
  files.close(file);
  return written;
}

// True when the document is on disk afterwards, rewritten only if it differed.
template <typename Char>
bool deploy(Files<Char>& files, const Char* path, Bytes document) {
  return sameOnDisk(files, path, document) || writeWhole(files, path, document);
}

}  // namespace quelta
