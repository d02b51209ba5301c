// Text put into HTML: the four characters that could start markup or end an attribute become entities.
const ENTITIES: Readonly<Record<string, string>> = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };

/** `s` with &, <, > and " as character entities. */
export const escapeHtml = (s: string): string => s.replace(/[&<>"]/g, (c) => ENTITIES[c] ?? c);
