// What the page keeps of the radio beside the editor state and outside its undo
// history: whether this page has read a radio, the RadioID list the ID database
// is merged from (some 300,000 rows, far too many for the history), and the
// radio's settings block as last read or written, which the Settings tab shows
// as the radio's present values.
import type { IdKeep, RadioIdRow } from '../image';

/** The RadioID list: its rows, the file name shown for them, and the country filter. */
export interface RadioIdList {
  readonly rows: readonly RadioIdRow[];
  readonly name: string;
  readonly keep: IdKeep;
}

/** The radio's settings block and the rows table version it was read with. */
export interface RadioValues {
  readonly block: Uint8Array;
  readonly ver: string | undefined;
}

export const NO_RADIO_IDS: RadioIdList = Object.freeze({ rows: [], name: '', keep: 'all' });

export class Outside {
  /** Set after the first successful read; stays set for the page's life. */
  readThisSession = false;
  radioIds: RadioIdList = NO_RADIO_IDS;
  radioValues: RadioValues | undefined = undefined;
  private readonly listeners = new Set<() => void>();

  /** Calls `fn` after each change here; the removal stops it. */
  listen(fn: () => void): () => void {
    const own = (): void => fn();
    this.listeners.add(own);
    return () => {
      this.listeners.delete(own);
    };
  }

  setRadioIds(list: RadioIdList): void {
    this.radioIds = list;
    this.changed();
  }

  setRadioValues(v: RadioValues | undefined): void {
    this.radioValues = v;
    this.changed();
  }

  markRead(): void {
    this.readThisSession = true;
    this.changed();
  }

  private changed(): void {
    for (const fn of [...this.listeners]) fn();
  }
}

/** The page's one record of these. */
export const outside = new Outside();
