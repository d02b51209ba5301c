// How each cell of the channel table shows its row: the text, the small text
// after it, the look (dimmed, hatched, underlined for a problem) and the tooltip.
import { applies, fmtFreq, fmtOffset, isAirband, modeInfo, tgnLookup, toneText } from '../../core';
import type { Rec } from '../../core';
import { type Cell, tickBox } from '../../grid';
import type { Problem } from '../../state';
import type { DrawContext } from './context';
import { POWER_WORDS, rxgLabel, sqLabel } from './choices';
import { type Row, rowProblems } from './view';

const YSF = 6;

/** Whether a field means something for the row in this view (Memories take only a few). */
export const fieldApplies = (key: string, r: Rec, mem: boolean): boolean => applies(key, r.mode, mem ? 'mem' : undefined);

/** A shared channel's note, for the # cell's tooltip. */
export const sharedNote = (zones: number): string =>
  `Shared: the same channel is in ${zones} zones; a change shows in all of them`;

function numCell(row: Row, index: number, c: DrawContext, problems: readonly Problem[]): Cell {
  const n = c.view.kind === 'all' ? index + 1 : row.pos + 1;
  const look = problems.some((p) => p.level === 'error') ? 'num err-dot' : problems.length ? 'num warn-dot' : 'num';
  const inZones = c.view.kind === 'mem' || c.view.kind === 'ro' ? 0 : (c.zonesOf.get(row.id)?.length ?? 0);
  const tips = problems.map((p) => p.msg);
  if (inZones > 1) tips.push(sharedNote(inZones));
  return { t: String(n), cls: inZones > 1 ? `${look} linked` : look, tip: tips.join('\n') || undefined };
}

function modeCell(r: Rec, c: DrawContext): Cell {
  if (c.view.kind === 'mem') return { t: 'FM', cls: 'mode m-0 dim' };
  if (r.mode === 0 && isAirband(r.rx)) {
    return { t: 'AM', cls: 'mode m-100', tip: 'Airband: the radio receives 108-136 MHz as AM by itself' };
  }
  const info = modeInfo(r.mode);
  return { t: info.label, cls: info.other ? 'mode m-other' : `mode m-${r.mode}` };
}

function tgCell(r: Rec, c: DrawContext): Cell {
  const t = r.tg ? String(r.tg) : '';
  if (!r.tg) return { t };
  if (r.mode === YSF) return { t, sub: 'DG-ID' };
  const name = r.group ? tgnLookup(c.st, 1, r.tg) : c.contact(r.tg);
  return name ? { t, sub: name } : { t };
}

/** How a cell shows its row, before the marks of the field's problems; `problems` are the row's. */
export type Show = (row: Row, index: number, c: DrawContext, problems: readonly Problem[]) => Cell;

const text = (t: string): Cell => ({ t });
const dim = (t: string): Cell => ({ t, cls: 'dim' });

/** How each column shows its row, by column key. */
export const SHOW: Readonly<Record<string, Show>> = {
  num: numCell,
  zones: (row, _i, c) => dim((c.zonesOf.get(row.id) ?? []).map((zi) => c.st.zones[zi]?.name || 'Zone').join(', ')),
  name: ({ rec: r }) => (r.name ? text(r.name) : dim('No name')),
  mode: ({ rec: r }, _i, c) => modeCell(r, c),
  rx: ({ rec: r }) => text(fmtFreq(r.rx)),
  tx: ({ rec: r }) => (!r.tx ? dim('RX only') : r.tx === r.rx ? dim(fmtFreq(r.tx)) : text(fmtFreq(r.tx))),
  offset: ({ rec: r }) => (!r.tx || r.tx === r.rx ? dim(fmtOffset(r.rx, r.tx)) : text(fmtOffset(r.rx, r.tx))),
  wide: ({ rec: r }) => text(r.wide ? 'Wide' : 'Narrow'),
  rxTone: ({ rec: r }) => text(toneText(r.rxTone)),
  txTone: ({ rec: r }) => text(toneText(r.txTone)),
  cc: ({ rec: r }) => text(String(r.cc)),
  ts: ({ rec: r }) => text(String(r.ts)),
  tg: ({ rec: r }, _i, c) => tgCell(r, c),
  group: ({ rec: r }) => text(r.group ? 'Group' : 'Private'),
  rxg: ({ rec: r }, _i, c) => {
    const t = rxgLabel(c.st, r.rxg);
    return r.rxg ? { t, tip: t } : { t, cls: 'dim', tip: t };
  },
  power: ({ rec: r }) => (r.power ? text(POWER_WORDS[r.power] ?? String(r.power)) : dim('Radio')),
  sq: ({ rec: r }) => (r.sq ? text(sqLabel(r.sq)) : dim('Radio')),
  skip: ({ rec: r }) => ({ rich: tickBox(document, r.skip) }),
};

/** The problems of the row that concern this column's field. */
const fieldProblems = (problems: readonly Problem[], key: string): readonly Problem[] => problems.filter((p) => p.field === key);

/** A cell as drawn by `show`: hatched where the field does not apply, underlined and explained where it has problems. */
export function cellFor(key: string, show: Show, row: Row, index: number, c: DrawContext): Cell {
  const mem = c.view.kind === 'mem';
  // Every channel has a mode; a Memory's shows as FM.
  if (key !== 'num' && key !== 'zones' && key !== 'mode' && !fieldApplies(key, row.rec, mem)) return { na: true };
  const problems = rowProblems(c.ix, c.view, row);
  const cell = show(row, index, c, problems);
  if (key === 'num' || !problems.length) return cell;
  const own = fieldProblems(problems, key);
  if (!own.length) return cell;
  const look = own.some((p) => p.level === 'error') ? 'err' : 'warn';
  const tip = own.map((p) => p.msg).join('\n');
  return { ...cell, cls: cell.cls ? `${cell.cls} ${look}` : look, tip: cell.tip ? `${tip}\n${cell.tip}` : tip };
}
