// Going from a problem in the list to the place it names.
import type { Problem } from '../state';
import { type TabName, pageOf, showTab } from './tabs';

/** The tab that shows the place a problem names. */
export function problemTab(p: Problem): TabName {
  if (p.rxg !== undefined) return 'lists';
  if (p.tgn !== undefined) return 'tgnames';
  if (p.ident !== undefined) return 'settings';
  if (p.rpt !== undefined) return 'repeaters';
  if (p.sat !== undefined) return 'satellites';
  return 'channels';
}

/** Shows the problem's tab; the tab's own page puts the cursor on the entry. */
export function jumpTo(p: Problem): void {
  const tab = problemTab(p);
  showTab(tab);
  if (tab !== 'lists' && tab !== 'settings') pageOf(tab)?.jump?.(p);
}
