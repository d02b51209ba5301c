// The talk group names as a CSV file the talk group names import reads back.
import { TGN_KINDS, tgnKey } from '../core';
import type { TalkGroupName } from '../core';
import { csvText } from './write';

/** Header "Type,Number,Name"; DMR names first, then P25, then NXDN, each by number. */
export function exportTgn(names: readonly TalkGroupName[]): string {
  const sorted = names.slice().sort((a, b) => tgnKey(a) - tgnKey(b));
  return csvText([
    ['Type', 'Number', 'Name'],
    ...sorted.map((t) => [TGN_KINDS.find((k) => k.v === t.kind)?.label ?? String(t.kind), String(t.num), t.name]),
  ]);
}
