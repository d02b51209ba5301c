// The radio pill in the header: no radio, the connected radio's name, or what a job is doing.
import { el, fill } from './el';
import type { Removal, Removals } from './removals';

/** What the pill shows. */
export type PillState =
  | { readonly kind: 'none' }
  | { readonly kind: 'on'; readonly name: string }
  | { readonly kind: 'busy'; readonly text: string };

/** The radio's own state, as last drawn: none or connected. */
let settled: PillState = { kind: 'none' };
/** A busy text drawn since, shown until the next drawing. */
let passing: PillState | null = null;
/** The running job's busy text, shown whenever nothing else is busy. */
let job: string | null = null;
const pills = new Set<HTMLElement>();
const connectButtons = new Set<HTMLButtonElement>();
const redraws = new Set<() => void>();

/** A radio's name as shown: "QUELTA DM-32" in it reads "Quelta DM-32". */
export const radioName = (name: string): string => name.replace(/QUELTA DM-32/g, 'Quelta DM-32');

/** The pill's text for a state. */
export function pillText(p: PillState): string {
  switch (p.kind) {
    case 'none': return 'No radio';
    case 'on': return radioName(p.name);
    case 'busy': return p.text;
  }
}

/** The pill state now shown. */
export const pillState = (): PillState => passing ?? (job !== null ? { kind: 'busy', text: job } : settled);

const connectLabel = (): string => (settled.kind === 'on' ? 'Disconnect' : 'Connect');

/** A pill element (tooltip "The radio on the cable"), drawn until `own` removes it. */
export function pill(own: Removals): HTMLElement {
  const p = el('div', { class: 'pill', title: 'The radio on the cable', role: 'status' });
  pills.add(p);
  own.add(() => {
    pills.delete(p);
  });
  drawOne(p);
  return p;
}

/** Registers a Connect button, relabelled "Disconnect" while a radio is connected, until `own` removes it. */
export function connectButton(b: HTMLButtonElement, own: Removals): HTMLButtonElement {
  connectButtons.add(b);
  own.add(() => {
    connectButtons.delete(b);
  });
  b.textContent = connectLabel();
  return b;
}

/** Runs `fn` whenever the pill is drawn (the Radio card follows it). */
export function onPill(fn: () => void): Removal {
  const own = (): void => fn();
  redraws.add(own);
  return () => {
    redraws.delete(own);
  };
}

function drawOne(p: HTMLElement): void {
  const state = pillState();
  p.className = `pill ${state.kind}`;
  fill(p, el('span', { class: 'dot', 'aria-hidden': 'true' }), el('span', { class: 'pill-text' }, pillText(state)));
}

function drawEvery(): void {
  for (const p of pills) drawOne(p);
  for (const b of connectButtons) b.textContent = connectLabel();
  for (const fn of [...redraws]) fn();
}

/**
 * Draws the pill (in a new state when one is given), relabels the Connect
 * buttons and redraws the Radio card. A busy state shows until the next drawing;
 * none or connected is the radio's own state, which a running job's text stands over.
 */
export function drawPill(next?: PillState): void {
  if (next?.kind === 'busy') passing = next;
  else if (next) {
    settled = next;
    passing = null;
  }
  drawEvery();
}

/** Shows a job's busy text until the removal, whatever the link draws meanwhile. */
export function busyPill(text: string): Removal {
  job = text;
  passing = null;
  drawEvery();
  let done = false;
  return () => {
    if (done) return;
    done = true;
    job = null;
    passing = null;
    drawEvery();
  };
}
