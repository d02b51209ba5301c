// Files dragged over the window: a full-window overlay, and the dropped files to the import preview.
import { el } from './el';
import { importFiles } from './file-commands';

const hasFiles = (e: DragEvent): boolean => !!e.dataTransfer && [...e.dataTransfer.types].includes('Files');

/** Shows the overlay while files are dragged over the window. */
export function listenDrops(doc: Document): HTMLElement {
  const overlay = el('div', { class: 'drop' }, el('div', { class: 'drop-box' }, 'Drop CSV, Excel, project or image files to import them'));
  overlay.hidden = true;
  let depth = 0;
  doc.addEventListener('dragenter', (e) => {
    if (!hasFiles(e)) return;
    depth++;
    overlay.hidden = false;
  });
  doc.addEventListener('dragleave', (e) => {
    if (!hasFiles(e)) return;
    depth = Math.max(0, depth - 1);
    if (!depth) overlay.hidden = true;
  });
  doc.addEventListener('dragover', (e) => {
    if (!hasFiles(e)) return;
    e.preventDefault();
    if (e.dataTransfer) e.dataTransfer.dropEffect = 'copy';
  });
  doc.addEventListener('drop', (e) => {
    if (!hasFiles(e)) return;
    e.preventDefault();
    depth = 0;
    overlay.hidden = true;
    importFiles([...(e.dataTransfer?.files ?? [])]);
  });
  return overlay;
}
