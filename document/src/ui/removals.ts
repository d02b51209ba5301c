// Taking registrations back. Every registration (a command, a listener, a drawn
// button or box) gives back its removal, and a page gathers its own so that,
// once replaced, nothing of the shell keeps it alive or keeps drawing it.

/** Takes one registration back; running it twice does nothing more. */
export type Removal = () => void;

/** Removals gathered to run together: a page's, when the page is destroyed. */
export interface Removals {
  add(...r: Removal[]): void;
  /** Runs every removal once, the newest first; one added afterwards runs at once. */
  removeAll(): void;
}

export function removals(): Removals {
  let list: Removal[] | null = [];
  return {
    add(...r) {
      if (list) list.push(...r);
      else for (const f of r) f();
    },
    removeAll() {
      const l = list ?? [];
      list = null;
      for (let i = l.length - 1; i >= 0; i--) l[i]?.();
    },
  };
}
