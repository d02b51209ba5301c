// The one writing rule of every CSV file the product saves.

/** A field as written: inside double quotes, each doubled, when it holds a quote, a comma, CR or LF. */
export const csvField = (s: string): string => (/[",\r\n]/.test(s) ? `"${s.replace(/"/g, '""')}"` : s);

/** Lines of fields as CSV text; every line, the last one too, ends with CR LF. */
export const csvText = (lines: readonly (readonly string[])[]): string =>
  lines.map((l) => l.map(csvField).join(',') + '\r\n').join('');

/** A field of tab-separated text: inside double quotes, each doubled, when it holds a quote, a tab, CR or LF. */
export const tsvField = (s: string): string => (/["\t\r\n]/.test(s) ? `"${s.replace(/"/g, '""')}"` : s);

/** Lines of fields as tab-separated text, as spreadsheets put rows on the clipboard; every line ends with CR LF. */
export const tsvText = (lines: readonly (readonly string[])[]): string =>
  lines.map((l) => l.map(tsvField).join('\t') + '\r\n').join('');
