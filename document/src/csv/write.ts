// The one writing rule of every CSV file the product saves.

/** A field as written: inside double quotes, each doubled, when it holds a quote, a comma, CR or LF. */
export const csvField = (s: string): string => (/[",\r\n]/.test(s) ? `"${s.replace(/"/g, '""')}"` : s);

/** Lines of fields as CSV text; every line, the last one too, ends with CR LF. */
export const csvText = (lines: readonly (readonly string[])[]): string =>
  lines.map((l) => l.map(csvField).join(',') + '\r\n').join('');
