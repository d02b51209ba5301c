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
 * The elements called `name` in `xml`, in document order, under any namespace prefix. One
 * without its end tag runs to the end of the text, which also ends the scan, and a tag
 * without its closing ">" ends it at once. Elements inside one found are not looked at.
 */
export function* elements(xml: string, name: string): Generator<XmlElement> {
  const open = new RegExp(`<(?:([\\w.-]+):)?${name}(?=[\\s/>])`, 'g');
  for (;;) {
    const m = open.exec(xml);
    if (!m) return;
    const gt = xml.indexOf('>', open.lastIndex);
    if (gt < 0) return;
    const at = m.index;
    if (xml.charCodeAt(gt - 1) === 0x2f) {
      open.lastIndex = gt + 1;
      yield { at, attrs: xml.slice(at + m[0].length, gt - 1), start: gt + 1, end: gt + 1, next: gt + 1 };
      continue;
    }
    const close = `</${m[1] ? m[1] + ':' : ''}${name}>`;
    const c = xml.indexOf(close, gt + 1);
    const end = c < 0 ? xml.length : c;
    const next = c < 0 ? xml.length : c + close.length;
    open.lastIndex = next;
    yield { at, attrs: xml.slice(at + m[0].length, gt), start: gt + 1, end, next };
  }
}

/** The first element called `name`, or undefined. */
export const firstElement = (xml: string, name: string): XmlElement | undefined => elements(xml, name).next().value;

/** The content of an element, as a slice of the text it was found in. */
export const content = (xml: string, e: XmlElement): string => xml.slice(e.start, e.end);

/** An attribute's value, unescaped; `name` is a pattern, such as "[\\w.-]+:id" for any prefix. */
export function attr(attrs: string, name: string): string | undefined {
  const m = new RegExp(`(?:^|\\s)${name}\\s*=\\s*(?:"([^"]*)"|'([^']*)')`).exec(attrs);
  return m ? xmlText(m[1] ?? m[2] ?? '') : undefined;
}
