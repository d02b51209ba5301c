# Turns the built document into a C++ source holding its bytes as a constant array.
#   cmake -DDOCUMENT=<html> -DOUTPUT=<document.cpp> -P embed-document.cmake
if(NOT EXISTS "${DOCUMENT}")
  message(FATAL_ERROR "The document ${DOCUMENT} is missing; build it first (node tools/build-document.mjs).")
endif()
file(SIZE "${DOCUMENT}" length)
if(length EQUAL 0)
  message(FATAL_ERROR "The document ${DOCUMENT} is empty.")
endif()

file(READ "${DOCUMENT}" hex HEX)
# Sixteen bytes a line keeps the generated file readable in a diff tool.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x..," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")

file(WRITE "${OUTPUT}.new"
  "// Generated from ${DOCUMENT} by embed-document.cmake at build time; do not edit.\n"
  "#include \"document.h\"\n\n"
  "namespace quelta {\n"
  "namespace {\n"
  "const unsigned char kDocument[${length}] = {\n${bytes}\n};\n"
  "}  // namespace\n\n"
  "Bytes embeddedDocument() { return {kDocument, ${length}u}; }\n\n"
  "}  // namespace quelta\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
