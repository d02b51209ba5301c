import { readFileSync } from 'node:fs';
import { defineConfig } from 'vitest/config';

export default defineConfig({
  define: { __TOOL_VERSION__: JSON.stringify(readFileSync('VERSION', 'utf8').trim()) },
  test: {
    include: ['document/src/**/*.test.ts', 'tools/**/*.test.ts', 'tests/support/**/*.test.ts'],
    environment: 'node',
    // The seeded property tests take seconds; on a loaded machine the default 5 s is too short.
    testTimeout: 30_000,
  },
});
