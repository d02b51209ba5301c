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

// Compiled once for each element or attribute name: they are asked for once a cell.
const opens = new Map<string, RegExp>();
const attrs = new Map<string, RegExp>();

const openOf = (name: string): RegExp => {
  let p = opens.get(name);
  if (!p) opens.set(name, (p = new RegExp(`<(?:([\\w.-]+):)?${name}(?=[\\s/>])`, 'g')));
  return p;
};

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
  const open = openOf(name);
  open.lastIndex = from;
  const m = open.exec(xml);
  if (!m) return undefined;
  const at = m.index;
  const gt = xml.indexOf('>', at + m[0].length);
  if (gt < 0) return undefined;
  if (xml.charCodeAt(gt - 1) === 0x2f) {
    return { at, attrs: xml.slice(at + m[0].length, gt - 1), start: gt + 1, end: gt + 1, next: gt + 1 };
  }
  const close = `</${m[1] ? m[1] + ':' : ''}${name}>`;
  const c = xml.indexOf(close, gt + 1);
  const end = c < 0 ? xml.length : c;
  return { at, attrs: xml.slice(at + m[0].length, gt), start: gt + 1, end, next: c < 0 ? xml.length : c + close.length };
}

/** The elements called `name`, in document order (see `elementAt`). */
export function* elements(xml: string, name: string): Generator<XmlElement> {
  for (let e = elementAt(xml, name, 0); e; e = elementAt(xml, name, e.next)) yield e;
}

/** The first element called `name`, or undefined. */
export const firstElement = (xml: string, name: string): XmlElement | undefined => elementAt(xml, name, 0);

/** The content of an element, as a slice of the text it was found in. */
export const content = (xml: string, e: XmlElement): string => xml.slice(e.start, e.end);

/** An attribute's value, unescaped; `name` is a pattern, such as "[\\w.-]+:id" for any prefix. */
export function attr(text: string, name: string): string | undefined {
  let p = attrs.get(name);
  if (!p) attrs.set(name, (p = new RegExp(`(?:^|\\s)${name}\\s*=\\s*(?:"([^"]*)"|'([^']*)')`)));
  const m = p.exec(text);
  return m ? xmlText(m[1] ?? m[2] ?? '') : undefined;
}
