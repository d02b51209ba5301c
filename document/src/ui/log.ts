// The link log: what the radio link did, each line stamped with the local time.
import { clock } from './format';
import { download } from './download';
import { el } from './el';
import type { Removals } from './removals';

const lines: string[] = [];
const boxes = new Set<HTMLElement>();

export const LOG_FILE = 'quelta-channel-manager-log.txt';

/** The log's text, one line each. */
export const logText = (): string => lines.join('\n');

function show(): void {
  const text = logText();
  for (const b of boxes) {
    if (!b.isConnected) continue;
    b.textContent = text;
    b.scrollTop = b.scrollHeight;
  }
}

/** Appends a line: the local time as HH:MM:SS, two spaces, the text. */
export function log(text: string): void {
  lines.push(`${clock()}  ${text}`);
  show();
}

/** Empties the log. */
export function clearLog(): void {
  lines.length = 0;
  show();
}

/** Saves the log as a text file. */
export function saveLog(): void {
  download(LOG_FILE, lines.length ? logText() + '\n' : '', 'text/plain');
}

/** A box that shows the log and follows its end, until `own` removes it. */
export function logBox(own: Removals): HTMLElement {
  const b = el('pre', { class: 'log', 'aria-label': 'Link log', tabIndex: 0 });
  boxes.add(b);
  b.textContent = logText();
  // A hidden box cannot scroll: follow the end again each time it comes into view.
  let seen = false;
  const watch = new ResizeObserver(() => {
    const now = b.clientHeight > 0;
    if (now && !seen) b.scrollTop = b.scrollHeight;
    seen = now;
  });
  watch.observe(b);
  own.add(() => {
    boxes.delete(b);
    watch.disconnect();
  });
  return b;
}
