// The radio pill in the header: no radio, the connected radio's name, or what a job is doing.
import { el, fill } from './el';

/** What the pill shows. */
export type PillState =
  | { readonly kind: 'none' }
  | { readonly kind: 'on'; readonly name: string }
  | { readonly kind: 'busy'; readonly text: string };

let state: PillState = { kind: 'none' };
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
export const pillState = (): PillState => state;

/** A pill element (tooltip "The radio on the cable"). */
export function pill(): HTMLElement {
  const p = el('div', { class: 'pill', title: 'The radio on the cable', role: 'status' });
  pills.add(p);
  drawOne(p);
  return p;
}

/** Registers a Connect button, relabelled "Disconnect" while a radio is connected. */
export function connectButton(b: HTMLButtonElement): HTMLButtonElement {
  connectButtons.add(b);
  b.textContent = state.kind === 'on' ? 'Disconnect' : 'Connect';
  return b;
}

/** Runs `fn` whenever the pill is drawn (the Radio card follows it). */
export function onPill(fn: () => void): void {
  redraws.add(fn);
}

function drawOne(p: HTMLElement): void {
  p.className = `pill ${state.kind}`;
  fill(p, el('span', { class: 'dot', 'aria-hidden': 'true' }), el('span', { class: 'pill-text' }, pillText(state)));
}

/** Draws the pill (in a new state when one is given), relabels the Connect buttons and redraws the Radio card. */
export function drawPill(next?: PillState): void {
  if (next) state = next;
  for (const p of pills) drawOne(p);
  for (const b of connectButtons) b.textContent = state.kind === 'on' ? 'Disconnect' : 'Connect';
  for (const fn of redraws) fn();
}
