/**
 * Cleans text to what the radio shows: accents dropped, typographic quotes and
 * dashes made plain, "?" for every other UTF-16 code unit outside printable
 * ASCII (so a character beyond the Basic Multilingual Plane gives two), and cut
 * to `max` characters when `max` is given and not 0.
 */
export function ascii(s: string | null | undefined, max?: number): string {
  const out = String(s ?? '')
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .replace(/[\u2018\u2019]/g, "'")
    .replace(/[\u201c\u201d]/g, '"')
    .replace(/[\u2013\u2014]/g, '-')
    .replace(/[^\x20-\x7e]/g, '?');
  return max && max > 0 ? out.slice(0, max) : out;
}
