// What a typed or chosen value does to one record: the accepted inputs of each
// field and the sentence a refused one gets. A refusal is a `fail`, so the
// table's editor opens again with the text and the panel marks its field.
import { LIM, MODE, TG_BUILTIN, ascii, fail, parseFreq, parseTone, parseTx } from '../../core';
import type { EditorState, Position, Rec } from '../../core';
import type { EditValue } from '../../grid';
import { typedOffset, typedRx } from '../../ease';

/** What a field's value is read with. */
export interface EditContext {
  readonly st: Pick<EditorState, 'own'> & { readonly where: Position | undefined };
  /** the record is a Memory */
  readonly mem: boolean;
  /** the Auto offset setting */
  readonly auto: boolean;
}

/** The change of one record, and the auto offset note when the usual offset was added. */
export interface Change {
  readonly patch: Partial<Rec>;
  readonly note?: string;
}

const YSF = 6;
const inRange = (hz: number): boolean => hz >= LIM.rxMin && hz <= LIM.rxMax;
const text = (v: EditValue): string => String(v ?? '').trim();
const whole = (v: EditValue): number => {
  const n = typeof v === 'number' ? v : Math.trunc(Number(text(v)));
  return Number.isFinite(n) ? n : 0;
};
const clamp = (v: EditValue, lo: number, hi: number): number => Math.max(lo, Math.min(hi, whole(v)));
const flag = (v: EditValue): boolean => v === true || v === 1 || v === '1' || v === 'true';

const BUILTIN_BY_NAME = new Map(Object.entries(TG_BUILTIN).map(([n, name]) => [name.toLowerCase(), Number(n)]));

function rx(v: EditValue, r: Rec, c: EditContext): Change {
  const hz = parseFreq(text(v));
  if (!(hz > 0)) fail('RX: a frequency in MHz, like 146.52');
  if (!c.mem && !inRange(hz)) fail('RX: the radio receives 16-1300 MHz');
  const t = typedRx(r, hz, { where: c.st.where, auto: c.auto, mem: c.mem });
  return t.note ? { patch: { rx: hz, tx: t.tx }, note: t.note } : { patch: { rx: hz, tx: t.tx } };
}

function tx(v: EditValue, r: Rec): Change {
  const hz = parseTx(text(v), r.rx);
  if (Number.isNaN(hz)) fail('TX: a frequency, +0.6 / -5 for an offset, blank for simplex, off for receive only');
  if (hz !== 0 && !inRange(hz)) fail('TX: 16-1300 MHz');
  return { patch: { tx: hz } };
}

/** Switching into or out of YSF clears the talk group: a talk group is not a DG-ID, and a DG-ID is not a talk group. */
function mode(v: EditValue, r: Rec): Change {
  const m = whole(v);
  const ysf = (x: number): boolean => x === YSF;
  return { patch: ysf(m) !== ysf(r.mode) ? { mode: m, tg: 0 } : { mode: m } };
}

function tg(v: EditValue, r: Rec, c: EditContext): Change {
  const t = text(v);
  if (!t) return { patch: { tg: 0 } };
  const digits = /^\d+$/.test(t);
  if (r.mode === YSF) {
    const n = digits ? Number(t) : NaN;
    if (!(n >= 1 && n <= 99)) fail('DG-ID: 1-99, or empty for the radio\'s');
    return { patch: { tg: n } };
  }
  if (digits) {
    const n = Number(t);
    if (n > LIM.tgMax) fail(`TG / ID: 1-${LIM.tgMax}`);
    return { patch: { tg: n } };
  }
  const key = t.toLowerCase();
  const builtin = BUILTIN_BY_NAME.get(key);
  if (builtin !== undefined) return { patch: { tg: builtin, group: true } };
  const contact = c.st.own.find((k) => k.id > 0 && k.call.toLowerCase() === key);
  if (contact) return { patch: { tg: contact.id, group: false } };
  return fail('TG / ID: a number, like 91');
}

/** How a value is read into a change of one record. */
export type Read = (v: EditValue, r: Rec, c: EditContext) => Change;

/** The reader of each field, by key. */
export const READ: Readonly<Record<string, Read>> = {
  name: (v, _r, c) => ({ patch: { name: ascii(text(v), c.mem ? LIM.memName : LIM.chName) } }),
  rx,
  tx: (v, r) => tx(v, r),
  offset: (v, r) => ({ patch: { tx: typedOffset(text(v), r.rx, r.tx) } }),
  mode: (v, r) => mode(v, r),
  wide: (v) => ({ patch: { wide: flag(v) } }),
  rxTone: (v) => ({ patch: { rxTone: parseTone(text(v)) } }),
  txTone: (v) => ({ patch: { txTone: parseTone(text(v)) } }),
  cc: (v) => ({ patch: { cc: clamp(v, 0, 15) } }),
  ts: (v) => ({ patch: { ts: whole(v) === 2 ? 2 : 1 } }),
  tg,
  group: (v) => ({ patch: { group: flag(v) } }),
  rxg: (v) => ({ patch: { rxg: clamp(v, 0, LIM.rxgLists) } }),
  power: (v) => ({ patch: { power: clamp(v, 0, 3) } }),
  sq: (v) => ({ patch: { sq: clamp(v, 0, 10) } }),
  skip: (v) => ({ patch: { skip: flag(v) } }),
};

/** The change a value makes to record `r` in field `key`; fails with the field's sentence when it is refused. */
export function patchFor(key: string, value: EditValue, r: Rec, c: EditContext): Change {
  const read = READ[key];
  if (!read) return fail('That field can\'t be changed here.');
  return read(value, r, c);
}

/** A mode kept from a newer firmware, or FM: the modes a Memory can be made from. */
export const isFmLike = (r: Rec): boolean => r.mode === 0 || r.mode >= MODE.OTHER;
