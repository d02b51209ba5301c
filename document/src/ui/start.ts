import { VERSION } from '../core';

/** Draws the start-up screen: the window's title and the tool's version. */
export function start(doc: Document): void {
  const app = doc.getElementById('app');
  if (!app) return;
  const box = doc.createElement('div');
  box.className = 'startup';
  const title = doc.createElement('h1');
  title.textContent = doc.title;
  const version = doc.createElement('div');
  version.className = 'version';
  version.textContent = VERSION;
  box.append(title, version);
  app.replaceChildren(box);
}
