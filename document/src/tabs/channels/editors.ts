// The editor each cell opens: none in a radio zone, none where the field does
// not apply (Mode has one everywhere but in the Memories).
import { LIM, fmtFreq, fmtOffset, toneText } from '../../core';
import type { Rec } from '../../core';
import type { CellEditor } from '../../grid';
import { toneList } from '../../ui';
import type { DrawContext } from './context';
import { CALL_CHOICES, CC_CHOICES, POWER_CHOICES, SQ_CHOICES, TS_CHOICES, WIDTH_CHOICES, modeChoices, rxgChoices } from './choices';
import { fieldApplies } from './cells';
import type { Row } from './view';

const YSF = 6;

/** The offset as typed back: "off", "simplex", or a signed offset with a plain hyphen (a split in MHz, with its unit). */
export function offsetText(r: Pick<Rec, 'rx' | 'tx'>): string {
  if (!r.tx) return 'off';
  if (r.tx === r.rx) return 'simplex';
  const shown = fmtOffset(r.rx, r.tx);
  if (shown !== 'split') return shown.replace('\u2212', '-');
  const d = r.tx - r.rx;
  return `${d > 0 ? '+' : '-'}${fmtFreq(Math.abs(d)).replace(/\.?0+$/, '')} MHz`;
}

/** The frequency text of the TX editor: the frequency, or "off" for receive only. */
export const txText = (r: Rec): string => (r.tx ? fmtFreq(r.tx) : 'off');

/** How a cell's editor starts, for a row where its field applies. */
export type Edit = (r: Rec, c: DrawContext) => CellEditor | null;

const list = (value: number, options: CellEditor['options']): CellEditor => ({ value, options });

/** The editor of each column, by column key. */
export const EDIT: Readonly<Record<string, Edit>> = {
  name: (r, c) => ({ value: r.name, max: c.view.kind === 'mem' ? LIM.memName : LIM.chName }),
  rx: (r) => ({ value: fmtFreq(r.rx), hint: 'MHz' }),
  tx: (r) => ({ value: txText(r), hint: 'MHz, +0.6, off' }),
  offset: (r) => ({ value: offsetText(r), hint: '+600, -5, simplex, off' }),
  mode: (r) => list(r.mode, modeChoices(r)),
  wide: (r) => list(r.wide ? 1 : 0, WIDTH_CHOICES),
  rxTone: (r) => ({ value: toneText(r.rxTone), list: toneList, hint: 'none' }),
  txTone: (r) => ({ value: toneText(r.txTone), list: toneList, hint: 'none' }),
  cc: (r) => list(r.cc, CC_CHOICES),
  ts: (r) => list(r.ts, TS_CHOICES),
  tg: (r) => ({ value: r.tg ? String(r.tg) : '', hint: r.mode === YSF ? 'DG-ID 1-99' : '91' }),
  group: (r) => list(r.group ? 1 : 0, CALL_CHOICES),
  rxg: (r, c) => list(r.rxg, rxgChoices(c.st)),
  power: (r) => list(r.power, POWER_CHOICES),
  sq: (r) => list(r.sq, SQ_CHOICES),
  skip: (r) => ({ value: r.skip }),
};

/** The editor of a cell by `edit`: none in a radio zone, none where the field does not apply but Mode's outside the Memories. */
export function editorFor(key: string, edit: Edit | undefined, row: Row, c: DrawContext): CellEditor | null {
  if (!edit || c.view.kind === 'ro') return null;
  const mem = c.view.kind === 'mem';
  if (key === 'mode' ? mem : !fieldApplies(key, row.rec, mem)) return null;
  return edit(row.rec, c);
}
