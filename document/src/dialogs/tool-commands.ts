// The Tools menu's channel packs, duplicates and printing, switched on in the command registry.
import { provide, type Removal } from '../ui';
import { packsDialog } from './packs';
import { dupsDialog } from './duplicates';
import { printDialog } from './print';

/** Provides the three Tools commands; the removal takes them back. */
export function startTools(): Removal {
  const gone = [
    provide('packs', () => { packsDialog(); }),
    provide('duplicates', () => { dupsDialog(); }),
    provide('print', () => { printDialog(); }),
  ];
  return () => {
    for (const r of gone) r();
  };
}
