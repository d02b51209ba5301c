// The application document the launcher carries. Its bytes are put in at build time
// (embed-document.cmake turns the built HTML file into document.cpp).
#pragma once

#include <cstdint>

namespace quelta {

struct Bytes {
  const unsigned char* data;
  std::uint32_t length;
};

// The embedded document, byte for byte as it is written to disk.
Bytes embeddedDocument();

}  // namespace quelta
