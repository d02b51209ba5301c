// What the import dialog says about the talk group names it brings, and the message after an
// import: worked out here from the preview and the result, so the dialog only shows them.
import { LIM, TGN_KINDS, type TalkGroupName } from '../core';
import type { ImportOptions, ImportResult } from './import';
import type { Preview } from './preview';

const counted = (n: number, word: string, words = word + 's'): string => `${n.toLocaleString()} ${n === 1 ? word : words}`;
const keyOf = (t: TalkGroupName): string => `${t.kind}:${t.num}`;

/**
 * The talk group names of an import against those the editor holds: their number and numbers
 * per kind, how many replace names the editor has, and whether all of them fit in 511.
 */
export function namesNote(have: readonly TalkGroupName[], incoming: readonly TalkGroupName[]): string {
  const perKind = TGN_KINDS.flatMap((k) => {
    const n = incoming.filter((t) => t.kind === k.v).length;
    return n ? [`${k.label} ${n.toLocaleString()}`] : [];
  });
  const held = new Set(have.map(keyOf));
  const replaced = new Set<string>();
  const added = new Set<string>();
  for (const t of incoming) (held.has(keyOf(t)) ? replaced : added).add(keyOf(t));
  const some = replaced.size ? `${replaced.size.toLocaleString()} replace names you have; ` : '';
  const fit = have.length + added.size > LIM.tgnN ? `more than ${LIM.tgnN} in all: the rest are left out.` : 'the others are added.';
  return `${counted(incoming.length, 'name')} (${perKind.join(', ')}): ${some}${fit}`;
}

/** The message after an import, and whether it is shown as a failure (something was left out or had no room). */
export function importMessage(p: Preview, opt: ImportOptions, r: ImportResult): { text: string; bad: boolean } {
  const bad = r.notes.some((n) => n.includes('left out') || n.includes('no room'));
  if (p.project) return { text: 'Project opened.', bad };
  if (p.image && r.whole) return { text: 'Radio image opened.', bad };
  const parts: string[] = [];
  if (p.channels.length) parts.push(`${counted(r.put, 'channel')} imported`);
  if (opt.lists && p.lists.length) parts.push(counted(Math.min(p.lists.length, LIM.rxgLists), 'receive list'));
  if (opt.contacts && p.contacts.length) parts.push(counted(p.contacts.length, 'contact'));
  if (p.tgnames.length) parts.push(`${counted(p.tgnames.length, 'talk group name')} imported`);
  if (p.radioid) parts.push(`${counted(p.radioid.length, 'RadioID entry', 'RadioID entries')} loaded`);
  const head = parts.length ? parts.join(', ') : 'Nothing imported';
  return { text: r.notes.length ? `${head}: ${r.notes.join('; ')}` : `${head}.`, bad };
}
