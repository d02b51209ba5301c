/** The Chromium to test with: $CHROMIUM, else the first chromium on PATH. */
export function chromiumPath(): string;
