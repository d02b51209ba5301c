import type { EditorState, Zone } from '../core';
import { newId, with_ } from '../core';
import type { ImageRead } from '../image';

/**
 * The state with a read channel area's zones, records, receive lists, kept
 * bytes and talk group names in place of its own (an image without zones gives
 * one empty zone "Channels"); memories, identity, contacts, repeaters,
 * satellites, position, settings, picture and the radio's own zones stay. An
 * area without the "QLC1" header holds no zones to take: the state comes back
 * as it was.
 */
export function withImage(st: EditorState, img: ImageRead): EditorState {
  if (!img.found) return st;
  const zones: readonly Zone[] = img.zones.length ? img.zones : [{ id: newId(), name: 'Channels', members: [] }];
  return with_(st, { zones, recs: img.recs, rxg: img.rxg, base: img.base, tgn: img.tgn });
}
