// The Identity card: callsign and digital IDs, written with the settings and the
// Memories. A box is checked when it is left (or Enter is pressed); a value that
// breaks its rule is marked and said, and changes nothing.
import type { EditorState } from '../../core';
import { IDENT_FORM, P25_OFF_HINT, type IdentKey, identText, setIdent } from '../../state';
import { type Removals, card, commit, cur, el, toast } from '../../ui';
import { focusGuard } from './focus-guard';

export const KNOWN_NOTE = 'From the radio or a project file. Change a field and Write to radio (Memories and identity).';
export const UNKNOWN_NOTE = 'Not read yet: Read from radio fills these in. Fields left as they are are not written.';

const P25: readonly IdentKey[] = ['p25Nac', 'p25Tg'];

export function identityCard(_own: Removals): { el: HTMLElement; draw(st: EditorState): void } {
  const boxes = new Map<IdentKey, { input: HTMLInputElement; hint: HTMLElement; own: string }>();
  const form = el('div', { class: 'set-ident' });
  for (const f of IDENT_FORM) {
    const input = el('input', {
      class: 'set-box', type: 'text', 'aria-label': f.label, 'data-ident': f.key, spellcheck: false,
      maxLength: f.key === 'call' ? 9 : f.key === 'p25Nac' ? 3 : 8,
      inputMode: f.key === 'call' || f.key === 'p25Nac' ? 'text' : 'numeric',
    });
    const hint = el('span', { class: 'hint' }, f.hint);
    input.addEventListener('change', () => {
      const st = cur();
      const e = setIdent(st, f.key, input.value);
      if ('error' in e) {
        input.classList.add('bad');
        toast(e.error, 'bad');
        return;
      }
      input.classList.remove('bad');
      if (e.next !== st) commit(e.next, e.label);
      // The box shows what is kept (a callsign cleaned, a NAC in three digits).
      input.value = identText(f.key, cur().ident);
    });
    boxes.set(f.key, { input, hint, own: f.hint });
    form.append(el('label', { class: 'set-field' }, el('span', { class: 'set-name' }, f.label), input, hint));
  }
  const note = el('p', { class: 'hint set-note' });
  const draw = focusGuard(form, (st) => {
    const id = st.ident;
    for (const [key, b] of boxes) {
      b.input.classList.remove('bad');
      b.input.value = id.known ? identText(key, id) : '';
      b.input.placeholder = id.known ? '' : 'read the radio';
      const off = id.p25Off && P25.includes(key);
      b.input.disabled = off;
      b.hint.textContent = off ? P25_OFF_HINT : b.own;
    }
    note.textContent = id.known ? KNOWN_NOTE : UNKNOWN_NOTE;
  });
  return {
    el: card('Identity', el('p', { class: 'hint' }, 'Written with the settings and the Memories.'), form, note),
    draw,
  };
}
