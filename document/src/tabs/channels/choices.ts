// The choices of the list editors, shared by the channel table and the details panel.
import { LIM, MODES, modeInfo } from '../../core';
import type { EditorState, Rec } from '../../core';
import type { Choice } from '../../grid';

export const POWER_WORDS: readonly string[] = ['Radio', 'Low', 'Mid', 'High'];

/** The mode labels in the table's order, the receive-only ones marked, and the channel's own kept mode. */
export function modeChoices(r?: Rec): Choice[] {
  const out: Choice[] = MODES.map((m) => ({ v: m.v, label: m.rxOnly ? `${m.label} (receive)` : m.label }));
  if (r && modeInfo(r.mode).other) out.push({ v: r.mode, label: modeInfo(r.mode).label });
  return out;
}

export const WIDTH_CHOICES: readonly Choice[] = [{ v: 1, label: 'Wide (25 kHz)' }, { v: 0, label: 'Narrow (12.5 kHz)' }];
export const CC_CHOICES: readonly Choice[] = Array.from({ length: 16 }, (_, i) => ({ v: i, label: String(i) }));
export const TS_CHOICES: readonly Choice[] = [{ v: 1, label: '1' }, { v: 2, label: '2' }];
export const CALL_CHOICES: readonly Choice[] = [{ v: 1, label: 'Group' }, { v: 0, label: 'Private' }];
export const POWER_CHOICES: readonly Choice[] = POWER_WORDS.map((label, v) => ({ v, label }));
export const SQ_CHOICES: readonly Choice[] = [{ v: 0, label: 'Radio' }, ...Array.from({ length: 10 }, (_, i) => ({ v: i + 1, label: String(i) }))];

/** A receive list as a cell shows it: "None", or its number and its name when it has one. */
export function rxgLabel(st: EditorState, n: number): string {
  if (!n) return 'None';
  const name = st.rxg[n - 1]?.name ?? '';
  return name ? `${n} ${name}` : String(n);
}

export function rxgChoices(st: EditorState): Choice[] {
  return Array.from({ length: LIM.rxgLists + 1 }, (_, n) => ({ v: n, label: rxgLabel(st, n) }));
}

/** The squelch as shown: "Radio" or the digit. */
export const sqLabel = (sq: number): string => (sq ? String(sq - 1) : 'Radio');
