// What a tab shows, and how the shell drives it.
import type { EditorState } from '../core';
import type { Problem } from '../state';
import type { TabName } from './tabs';

/**
 * A tab's page. The shell calls `update` after every change while the page is on
 * view (or always, for the Channels tab), with the state it drew last, so a page
 * skips each part whose piece of the state is the very same object
 * (`st.rpt === prev.rpt`); `prev` is null when the page must draw everything: its
 * first drawing and each time its tab comes into view.
 */
export interface Page {
  readonly el: HTMLElement;
  update(st: EditorState, prev: EditorState | null): void;
  /** Updated after every change even while hidden (the Channels tab). */
  readonly always?: boolean;
  /** Ctrl+F: puts the focus in the page's search box; true when it did. */
  search?(): boolean;
  /** Puts the cursor on the place a problem names (the tab is already showing). */
  jump?(p: Problem): void;
  /** True for the page of a tab whose editor is still to come, so nothing sends the user there. */
  readonly soon?: boolean;
  /** Takes back everything the page registered (its grid, its commands, its buttons); the shell calls it when the page is replaced. */
  destroy(): void;
}

/** How each tab's page is made; `main.ts` hands these to `start`. */
export type PageMakers = Readonly<Record<TabName, () => Page>>;

/** Whether any of the state's `parts` is another object than in `prev` (always, without `prev`). */
export function changed(st: EditorState, prev: EditorState | null, ...parts: readonly (keyof EditorState)[]): boolean {
  return prev === null || parts.some((k) => st[k] !== prev[k]);
}
