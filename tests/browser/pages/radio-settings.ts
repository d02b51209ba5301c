// A test page: the whole document as it ships (the jobs' dialogs switched on), with
// what a round trip through the simulated radio needs on the window: a picture put
// in the Studio tab's file box, and the preview's pixels.
import { start } from '../../../document/src/ui';
import { startImports, startJobs, startTools } from '../../../document/src/dialogs';
import { PAGES } from '../../../document/src/tabs';

start(document, PAGES);
startImports();
startTools();
startJobs();

/** Puts a 240 x 320 picture of four coloured quarters and a grey ramp in the Studio tab's file box, as if chosen. */
async function choosePattern(name: string): Promise<void> {
  const c = document.createElement('canvas');
  c.width = 240;
  c.height = 320;
  const g = c.getContext('2d')!;
  for (const [x, y, colour] of <const>[[0, 0, '#ff0000'], [120, 0, '#00ff00'], [0, 160, '#0000ff'], [120, 160, '#ffff00']]) {
    g.fillStyle = colour;
    g.fillRect(x, y, 120, 160);
  }
  for (let x = 0; x < 240; x++) {
    g.fillStyle = `rgb(${x},${x},${x})`;
    g.fillRect(x, 150, 1, 20);
  }
  const blob = await new Promise<Blob>((ok) => c.toBlob((b) => ok(b!), 'image/png'));
  const dt = new DataTransfer();
  dt.items.add(new File([blob], name, { type: 'image/png' }));
  const input = document.querySelector<HTMLInputElement>('input[type="file"][aria-label="Picture file"]')!;
  input.files = dt.files;
  input.dispatchEvent(new Event('change'));
}

/** The preview's pixels as one text of hex bytes: equal texts, equal pictures. */
function previewPixels(): string {
  const c = document.querySelector<HTMLCanvasElement>('canvas.boot-preview')!;
  const d = c.getContext('2d')!.getImageData(0, 0, c.width, c.height).data;
  let out = `${c.width}x${c.height}:`;
  for (const v of d) out += v.toString(16).padStart(2, '0');
  return out;
}

Object.assign(window, { t: { choosePattern, previewPixels } });
