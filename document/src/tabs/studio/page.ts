// Studio tab: five Settings rows shown large (theme, brightness, screen when idle,
// start-up sound, SK2 key) and the start-up picture, fitted to the radio's
// 240 x 320 screen and shown as the radio will show it.
import { BOOT, bootFromPixels, pixelsFromBoot } from '../../boot';
import { type EditorState, fromBase64, toBase64, with_ } from '../../core';
import { rowsTable } from '../../state';
import {
  type Page, type RowView, actionButton, card, changed, commit, cur, el, fill, has, onProvide, onRadioBlock, radioBlock, removals, rowView, run,
  toast,
} from '../../ui';
import { type FitMode, bootInfo, fitRect } from './fit';
import { removeBootDialog } from './remove-boot';

export const LOOK_KEYS = ['SET_THEME', 'SET_BRIGHT', 'SET_DIM', 'SET_BOOTSND', 'SET_SK2'] as const;

export const INTRO = 'Here you set, over the cable, the theme, brightness, screen when idle, start-up sound and SK2 key (Settings rows) and your own start-up picture. Nothing here changes the firmware. The picture is 240 x 320, shown at its real size in the radio\'s own colours.';
export const LOOK_NOTE = 'These are Settings rows (the same as in the Settings tab): they are written with the settings; then turn the radio off and on.';
export const FITTED = 'Picture fitted to 240 x 320. Write it from here or with Write to radio.';
export const CHOOSE_AGAIN = 'Choose the picture again to fit it another way.';

/** The picture as chosen, kept so it can be fitted again; lasts while the page is open. */
let held: { readonly image: ImageBitmap; readonly name: string } | null = null;

/** Fits a decoded picture to the screen: the radio's picture bytes, and the canvas drawn as it was fitted. */
export function fitPicture(image: ImageBitmap, mode: FitMode): Uint8Array {
  const c = el('canvas', { width: BOOT.W, height: BOOT.H });
  const g = c.getContext('2d');
  if (!g) throw new Error('no 2D canvas');
  g.fillStyle = '#000';
  g.fillRect(0, 0, BOOT.W, BOOT.H);
  g.imageSmoothingEnabled = true;
  g.imageSmoothingQuality = 'high';
  const r = fitRect(image.width, image.height, mode);
  g.drawImage(image, r.x, r.y, r.w, r.h);
  return bootFromPixels(g.getImageData(0, 0, BOOT.W, BOOT.H).data);
}

/** Draws the editor's picture as the radio shows it, or the radio's own screen without one. */
function drawPreview(canvas: HTMLCanvasElement, data: string | undefined): void {
  const g = canvas.getContext('2d');
  if (!g) return;
  const bytes = data !== undefined ? fromBase64(data) : undefined;
  const px = bytes ? pixelsFromBoot(bytes) : undefined;
  if (px) {
    g.putImageData(new ImageData(new Uint8ClampedArray(px), BOOT.W, BOOT.H), 0, 0);
    return;
  }
  g.fillStyle = '#000';
  g.fillRect(0, 0, BOOT.W, BOOT.H);
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  g.fillStyle = '#6cc4ff';
  g.font = 'bold 26px system-ui, sans-serif';
  g.fillText('Quelta', BOOT.W / 2, 150);
  g.fillStyle = '#7a8aa6';
  g.font = '14px system-ui, sans-serif';
  g.fillText('Choose a picture', BOOT.W / 2, 180);
}

const fitOf = (box: HTMLElement): FitMode =>
  (box.querySelector<HTMLInputElement>('input[name="boot-fit"]:checked')?.value as FitMode | undefined) ?? 'crop';

function fitHeld(mode: FitMode): void {
  if (!held) return;
  let bytes: Uint8Array;
  try {
    bytes = fitPicture(held.image, mode);
  } catch {
    toast("This browser can't open " + held.name + ' as a picture.', 'bad');
    return;
  }
  commit(with_(cur(), { boot: { data: toBase64(bytes), name: held.name } }), 'Start-up picture');
  toast(FITTED, 'ok');
}

async function choose(file: File, mode: FitMode): Promise<void> {
  let image: ImageBitmap;
  try {
    image = await createImageBitmap(file);
  } catch {
    toast("This browser can't open " + file.name + ' as a picture.', 'bad');
    return;
  }
  held = { image, name: file.name.slice(0, 80) };
  fitHeld(mode);
}

export function studioPage(): Page {
  const own = removals();
  let rows: RowView[] = [];
  let rowsFor = '';
  const lookRows = el('div', { class: 'set-rows' });
  const look = card('Look and sound', lookRows, el('p', { class: 'hint' }, LOOK_NOTE),
    el('div', { class: 'row-line' },
      actionButton('Write look and sound', 'write', 'check the settings, show what changes, and write them to the radio', 'primary', own, () => run('write', { set: true }))));

  const preview = el('canvas', { class: 'boot-preview', width: BOOT.W, height: BOOT.H, 'aria-label': 'Start-up picture preview' });
  const file = el('input', { type: 'file', accept: 'image/*', hidden: true, 'aria-label': 'Picture file' });
  const fit = el('fieldset', { class: 'boot-fit' }, el('legend', {}, 'Fit'),
    ...([['crop', 'Fill the screen (crop)'], ['whole', 'Whole picture (black bars)']] as const).map(([v, label], i) =>
      el('label', {}, el('input', { type: 'radio', name: 'boot-fit', value: v, checked: i === 0 }), ' ', label)));
  fit.addEventListener('change', () => {
    if (held) fitHeld(fitOf(fit));
    else if (cur().boot) toast(CHOOSE_AGAIN);
  });
  file.addEventListener('change', () => {
    const f = file.files?.[0];
    file.value = '';
    if (f) void choose(f, fitOf(fit));
  });
  const info = el('p', { class: 'hint boot-info' });
  const writeBoot = actionButton('Write picture', 'write', 'write the start-up picture to the radio', 'primary', own, () => run('write', { boot: true }));
  const forget = el('button', {
    class: 'btn', type: 'button',
    onclick: () => {
      const st = cur();
      held = null;
      if (st.boot) commit(with_(st, { boot: undefined }), 'Remove the picture from the editor');
    },
  }, 'Remove from the editor');
  const fromRadio = el('button', { class: 'btn danger', type: 'button', onclick: () => removeBootDialog() }, 'Remove from the radio');
  const pic = card('Start-up picture', el('div', { class: 'studio' }, preview,
    el('div', { class: 'boot-side' },
      el('div', { class: 'row-line' }, el('button', { class: 'btn', type: 'button', onclick: () => file.click() }, 'Choose a picture'), file),
      fit, info, el('div', { class: 'row-line' }, writeBoot, forget, fromRadio))));

  const drawRows = (st: EditorState): void => {
    const t = rowsTable(st.setVer);
    if (rowsFor !== t.label) {
      rowsFor = t.label;
      rows = LOOK_KEYS.map((k) => t.rows.find((r) => r.key === k)).filter((r) => r !== undefined && r.n > 0)
        .map((r) => rowView(r!, radioBlock, true));
      fill(lookRows, rows.map((v) => v.el));
    }
    const read = radioBlock();
    for (const v of rows) v.draw(st, read);
  };
  // The write button is the command's; without a picture there is nothing to write.
  const drawBoot = (st: EditorState): void => {
    drawPreview(preview, st.boot?.data);
    info.textContent = bootInfo(st.boot?.name, st.boot ? (fromBase64(st.boot.data)?.length ?? 0) : 0);
    forget.disabled = !st.boot;
    writeBoot.disabled = !st.boot || !has('write');
  };
  own.add(onProvide(() => {
    if (!cur().boot) writeBoot.disabled = true;
  }));
  let last: EditorState | null = null;
  own.add(onRadioBlock(() => {
    if (last) drawRows(last);
  }));
  return {
    el: el('section', {}, el('div', { class: 'work-head' }, el('h2', { class: 'work-title' }, 'Studio')),
      el('p', { class: 'set-intro hint' }, INTRO), el('div', { class: 'page-inner' }, look, pic)),
    update(st, prev) {
      last = st;
      if (changed(st, prev, 'setVer', 'setEdits')) drawRows(st);
      if (changed(st, prev, 'boot')) drawBoot(st);
    },
    destroy: () => own.removeAll(),
  };
}
