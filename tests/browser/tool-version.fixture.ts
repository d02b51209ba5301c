// The tool's version, which the build puts in, for product modules imported by a browser test's own side.
(globalThis as { __TOOL_VERSION__?: string }).__TOOL_VERSION__ ??= 'test';
