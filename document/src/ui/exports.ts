// The File menu's exports and the Auto offset setting: each export builds its
// file from the current state and hands it to the browser's download; nothing
// here changes the state.
import { messageOf } from '../core';
import type { EditorState, Rec } from '../core';
import { exportChirp, exportContacts, exportMemQuelta, exportQuelta, exportTgn } from '../csv';
import { buildImage, layout } from '../image';
import { exportRpt } from '../rpt';
import { autoOffsetOn, setAutoOffset } from '../ease';
import { provide } from './command-registry';
import { useAutoOffset } from './auto-offset';
import { download } from './download';
import { plural, safeName, stamp } from './format';
import { cur } from './session';
import { toast } from './toast';

const CSV = 'text/csv';

/** What the Channels tab has on show: a zone by its index, the Memories, or neither. */
export type OnShow = number | 'mem' | undefined;

let onShow: () => OnShow = () => undefined;

/** The Channels tab hands over how to ask what it has on show. */
export function useOnShow(get: () => OnShow): void {
  onShow = get;
}

/** Every channel once, in the order the channel area stores them. */
function areaOrder(st: EditorState): Rec[] {
  return layout(st).ids.flatMap((id) => {
    const r = st.recs[id];
    return r ? [r] : [];
  });
}

function zoneRecs(st: EditorState, zi: number): Rec[] {
  return (st.zones[zi]?.members ?? []).flatMap((id) => {
    const r = st.recs[id];
    return r ? [r] : [];
  });
}

/** The zone on show, when it is still there. */
export function zoneOnShow(st: EditorState): number | 'mem' | undefined {
  const at = onShow();
  if (at === 'mem') return at;
  return at !== undefined && st.zones[at] ? at : undefined;
}

export function exportAll(): void {
  download(`quelta-dm32-channels-${stamp()}.csv`, exportQuelta(cur()), CSV);
}

export function exportZone(): void {
  const st = cur();
  const at = zoneOnShow(st);
  if (at === 'mem') download('memories.csv', exportMemQuelta(st), CSV);
  else if (at === undefined) toast('Pick a zone first.', 'bad');
  else download(`${safeName(st.zones[at]?.name ?? '')}.csv`, exportQuelta(st, at), CSV);
}

export function exportChirpZone(): void {
  const st = cur();
  const at = zoneOnShow(st);
  if (at === 'mem') download('mem-chirp.csv', exportChirp(st.mem), CSV);
  else if (at === undefined) exportChirpAll();
  else download(`${safeName(st.zones[at]?.name ?? '')}-chirp.csv`, exportChirp(zoneRecs(st, at)), CSV);
}

export function exportChirpAll(): void {
  download(`quelta-dm32-chirp-${stamp()}.csv`, exportChirp(areaOrder(cur())), CSV);
}

export function exportImage(): void {
  const built = buildImage(cur());
  download(`quelta-dm32-channels-${stamp()}.bin`, built.img);
  toast(`The channel area as it would be written: ${plural(built.recs, 'channel')} in ${plural(built.zones, 'zone')}.`, 'ok');
}

export function exportOwnContacts(): void {
  const own = cur().own;
  if (!own.length) toast('No contacts of your own yet.', 'bad');
  else download('quelta-dm32-contacts.csv', exportContacts(own), CSV);
}

/** The talk group names view's Export. */
export function exportTalkGroupNames(): void {
  const names = cur().tgn;
  if (!names.length) toast('No talk group names yet.', 'bad');
  else download('quelta-talkgroup-names.csv', exportTgn(names), CSV);
}

/** The Repeaters tab's export. */
export function exportRepeaters(): void {
  const list = cur().rpt;
  if (!list.length) toast('No repeaters yet.', 'bad');
  else download(`quelta-dm32-repeaters-${stamp()}.csv`, exportRpt(list), CSV);
}

/** A failed export says why in a red toast; the state is not touched either way. */
const told = (fn: () => void) => (): void => {
  try {
    fn();
  } catch (e) {
    toast(messageOf(e), 'bad');
  }
};

/** Puts the exports in the File menu and switches the Auto offset item on. */
export function startExports(): void {
  provide('exportAll', told(exportAll));
  provide('exportZone', told(exportZone));
  provide('exportChirpZone', told(exportChirpZone));
  provide('exportChirpAll', told(exportChirpAll));
  provide('exportImage', told(exportImage));
  provide('exportContacts', told(exportOwnContacts));
  useAutoOffset(() => autoOffsetOn(), (on) => setAutoOffset(on));
}
