// Wide text in a fixed buffer, as the Windows launcher keeps its paths (260 characters),
// its URL (520) and its command line (1040), the terminator included. Text that does
// not fit is dropped, the buffer stays terminated, and the text remembers it was cut:
// a cut path names some other file, so callers refuse to use it.
#pragma once

#include <cstddef>

namespace quelta {

template <std::size_t Capacity>
class BoundedText {
  static_assert(Capacity > 0, "room for the terminator");

 public:
  BoundedText() = default;
  BoundedText(const BoundedText&) = default;
  BoundedText& operator=(const BoundedText&) = default;

  BoundedText& add(wchar_t c) {
    if (length_ + 1 < Capacity) {
      text_[length_++] = c;
      text_[length_] = L'\0';
    } else {
      cut_ = true;
    }
    return *this;
  }
  BoundedText& add(const wchar_t* text) {
    for (; *text; ++text) add(*text);
    return *this;
  }
  // Text that was already cut stays cut in whatever it is copied into.
  template <std::size_t Other>
  BoundedText& add(const BoundedText<Other>& text) {
    add(text.c_str());
    cut_ = cut_ || text.cut();
    return *this;
  }
  // Marks text dropped on purpose (the URL's length limit).
  void markCut() { cut_ = true; }

  const wchar_t* c_str() const { return text_; }
  wchar_t* data() { return text_; }
  std::size_t size() const { return length_; }
  bool cut() const { return cut_; }

 private:
  wchar_t text_[Capacity] = {};
  std::size_t length_ = 0;
  bool cut_ = false;
};

}  // namespace quelta
