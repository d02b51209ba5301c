// Just enough XML for the parts of a workbook: elements found by name, their attributes,
// and text unescaped. No parser: every scan moves forward only, so the time stays linear
// in the text even when elements are left open or tags never close.

/** An element found: its attribute text, its content span, and where the scan goes on. */
export interface XmlElement {
  readonly at: number;
  readonly attrs: string;
  readonly start: number;
  readonly end: number;
  readonly next: number;
}

const NAMES = /&(?:#x([0-9a-f]+)|#(\d+)|(amp|lt|gt|quot|apos));/gi;
const NAMED: Record<string, string> = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

const isSpace = (c: number): boolean => c === 0x20 || c === 0x09 || c === 0x0a || c === 0x0d;
// Letters, digits, "_", "." and "-": what a namespace prefix is made of.
const isNameChar = (c: number): boolean =>
  (c >= 0x61 && c <= 0x7a) || (c >= 0x41 && c <= 0x5a) || (c >= 0x30 && c <= 0x39) || c === 0x5f || c === 0x2e || c === 0x2d;
// What may follow an element's name in its tag.
const endsName = (c: number): boolean => isSpace(c) || c === 0x2f || c === 0x3e;

/** The text with character references and the five predefined entities replaced; anything else stays. */
export function xmlText(text: string): string {
  if (!text.includes('&')) return text;
  return text.replace(NAMES, (all, hex?: string, dec?: string, name?: string) => {
    if (name) return NAMED[name.toLowerCase()] ?? all;
    const code = hex ? parseInt(hex, 16) : Number(dec);
    return code <= 0x10ffff ? String.fromCodePoint(code) : all;
  });
}

/**
 * The first element called `name` at or after `from`, under any namespace prefix. One without
 * its end tag runs to the end of the text, and a tag without its closing ">" is none, so a
 * scan that goes on from `next` ends there. Elements inside the one found are not looked at.
 */
export function elementAt(xml: string, name: string, from: number): XmlElement | undefined {
  for (let lt = xml.indexOf('<', from); lt >= 0; lt = xml.indexOf('<', lt + 1)) {
    let at = lt + 1;
    if (!xml.startsWith(name, at) || !endsName(xml.charCodeAt(at + name.length))) {
      let k = at;
      while (isNameChar(xml.charCodeAt(k))) k++;
      if (k === at || xml.charCodeAt(k) !== 0x3a) continue;
      at = k + 1;
      if (!xml.startsWith(name, at) || !endsName(xml.charCodeAt(at + name.length))) continue;
    }
    const prefix = xml.slice(lt + 1, at);
    const tagEnd = at + name.length;
    const gt = xml.indexOf('>', tagEnd);
    if (gt < 0) return undefined;
    if (xml.charCodeAt(gt - 1) === 0x2f) return { at: lt, attrs: xml.slice(tagEnd, gt - 1), start: gt + 1, end: gt + 1, next: gt + 1 };
    const close = `</${prefix}${name}>`;
    const c = xml.indexOf(close, gt + 1);
    const end = c < 0 ? xml.length : c;
    return { at: lt, attrs: xml.slice(tagEnd, gt), start: gt + 1, end, next: c < 0 ? xml.length : c + close.length };
  }
  return undefined;
}

/** The elements called `name`, in document order (see `elementAt`). */
export function* elements(xml: string, name: string): Generator<XmlElement> {
  for (let e = elementAt(xml, name, 0); e; e = elementAt(xml, name, e.next)) yield e;
}

/** The first element called `name`, or undefined. */
export const firstElement = (xml: string, name: string): XmlElement | undefined => elementAt(xml, name, 0);

/** The content of an element, as a slice of the text it was found in. */
export const content = (xml: string, e: XmlElement): string => xml.slice(e.start, e.end);

/**
 * An attribute's value, unescaped; undefined when the tag has none of that name. A name
 * beginning with ":" stands for that name under any prefix, as ":id" for "r:id".
 */
export function attr(text: string, name: string): string | undefined {
  const anyPrefix = name.startsWith(':');
  const n = text.length;
  let i = 0;
  while (i < n) {
    while (i < n && isSpace(text.charCodeAt(i))) i++;
    const from = i;
    while (i < n && !isSpace(text.charCodeAt(i)) && text.charCodeAt(i) !== 0x3d) i++;
    const key = text.slice(from, i);
    while (i < n && isSpace(text.charCodeAt(i))) i++;
    if (text.charCodeAt(i) !== 0x3d) {
      if (i === from) i++; // a stray character: step over it
      continue;
    }
    i++;
    while (i < n && isSpace(text.charCodeAt(i))) i++;
    const q = text.charCodeAt(i);
    if (q !== 0x22 && q !== 0x27) continue;
    const close = text.indexOf(q === 0x22 ? '"' : "'", i + 1);
    if (close < 0) return undefined;
    if (anyPrefix ? key.endsWith(name) && key.length > name.length : key === name) return xmlText(text.slice(i + 1, close));
    i = close + 1;
  }
  return undefined;
}
