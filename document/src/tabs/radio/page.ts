// The Radio check tab: what is known of the radio on the cable, the link log,
// the read-only radio check with its report, the GPS track saved as GPX, and
// the keys. Nothing on this tab changes the radio.
import { VERSION, messageOf } from '../../core';
import { type Fact, outside, radioCheck, trackGpx } from '../../jobs';
import { ensureRadio, theRadio } from '../../link';
import {
  type Page, el, fill, card, removals, logBox, saveLog, clearLog, log, toast, download, stamp, grouped, busyPill, drawPill,
  actionButton, connectButton, onPill, pillState, pillText, CONNECT_TIP, READ_TIP, WRITE_TIP,
} from '../../ui';
import { keyList } from './keyboard';

const TOOL = `Quelta Channel Manager ${VERSION}`;
export const CHECK_START = 'Connect, then Check now: what the radio says about itself (its version, settings block, battery, GPS, signal and what it holds). Only read; nothing is changed.';
export const REPORT_NOTE = 'For a bug report. It holds no position, no callsign or ID and no channel names: only what is listed above.';
export const TRACK_NOTE = "With Settings > Scan & more > GPS track on, the radio logs where it went. Read here and saved as a GPX file on this computer; the radio's track stays as it is.";

/** The last report, kept while the page is open. */
let lastReport = '';

const factRow = (f: Fact): HTMLElement[] => [el('dt', {}, f.label), el('dd', { class: f.look }, f.value)];

/** The Radio card's list, from the greeting and what this page knows. */
function radioFacts(): Fact[] {
  const radio = theRadio();
  const info = radio?.info;
  const browser: Fact = { label: 'Browser', value: 'serial' in navigator ? 'Web Serial available' : 'no Web Serial: use Chrome or Edge on a computer', look: '' };
  if (!radio || !info) return [{ label: 'Cable', value: 'not connected', look: '' }, browser];
  const layoutKnown = radio.settingsOk();
  const rows = radio.setVer();
  const set = `layout ${info.layout}, ${info.settingsSize} bytes` + (!layoutKnown
    ? ' (not a layout this tool knows: settings are not written)'
    : rows ? ` (Settings rows of ${rows})` : ' (Settings rows: not known for this version, read only)');
  return [
    { label: 'Firmware', value: info.name, look: '' },
    { label: 'Zones and channels', value: info.channels ? `${info.zones} of your own` : 'needs Quelta 1.1 or newer', look: '' },
    { label: 'Settings block', value: set, look: '' },
    { label: 'DMR IDs', value: info.ids ? grouped(info.ids) : 'none loaded', look: '' },
    { label: 'Read this session', value: outside.readThisSession ? 'yes' : 'not yet', look: '' },
    browser,
  ];
}

export function radioPage(): Page {
  const own = removals();
  const state = el('div', { class: 'radio-state' });
  const facts = el('dl', { class: 'facts radio-facts' });
  const connect = connectButton(actionButton('Connect', 'connect', CONNECT_TIP, 'ghost', own), own);
  const read = actionButton('Read from radio', 'read', READ_TIP, 'ghost', own);
  const write = actionButton('Write to radio', 'write', WRITE_TIP, 'ghost', own);
  const drawRadio = (): void => {
    fill(state, el('span', { class: `pill ${pillState().kind}` },
      el('span', { class: 'dot', 'aria-hidden': 'true' }), el('span', { class: 'pill-text' }, pillText(pillState()))));
    fill(facts, radioFacts().flatMap(factRow));
  };
  own.add(onPill(drawRadio), outside.listen(drawRadio));

  const checkList = el('dl', { class: 'facts check-facts' }, el('dt', {}, 'Status'), el('dd', {}, CHECK_START));
  const report = el('pre', { class: 'check-report', hidden: true, tabindex: '0', 'aria-label': 'Report' });
  const copy = el('button', { class: 'btn ghost', type: 'button', disabled: true, onclick: () => void copyReport() }, 'Copy the report');
  const save = el('button', {
    class: 'btn ghost', type: 'button', disabled: true,
    onclick: () => download(`quelta-dm32-radio-check-${stamp()}.txt`, lastReport + '\n', 'text/plain'),
  }, 'Save it as text');
  const showReport = (): void => {
    report.textContent = lastReport;
    report.hidden = false;
    copy.disabled = false;
    save.disabled = false;
  };

  const copyReport = async (): Promise<void> => {
    try {
      await navigator.clipboard.writeText(lastReport);
      toast('Report copied: paste it into your bug report.', 'ok');
    } catch {
      const sel = getSelection();
      const range = document.createRange();
      range.selectNodeContents(report);
      sel?.removeAllRanges();
      sel?.addRange(range);
      toast("Couldn't copy: the text is selected, press Ctrl+C.", 'bad');
    }
  };

  const checkNow = async (): Promise<void> => {
    if (!(await ensureRadio())) return;
    const radio = theRadio();
    if (!radio || radio.busy) return;
    radio.busy = true;
    const pill = busyPill('Checking...');
    const shown: Fact[] = [];
    try {
      fill(checkList);
      const out = await radioCheck(radio, new Date(), TOOL, (f) => {
        shown.push(f);
        checkList.append(...factRow(f));
      });
      lastReport = out.report;
      if (out.failed) {
        log('check: ' + out.failed);
        toast(out.failed, 'bad');
      } else toast('Radio checked.', 'ok');
    } catch (e) {
      log('check: ' + messageOf(e));
      toast(messageOf(e), 'bad');
    } finally {
      radio.busy = false;
      pill();
      drawPill();
      fill(checkList, shown.flatMap(factRow));
      showReport();
    }
  };

  const saveTrack = async (): Promise<void> => {
    if (!(await ensureRadio())) return;
    const radio = theRadio();
    if (!radio || radio.busy) return;
    radio.busy = true;
    const pill = busyPill('Reading the track...');
    try {
      const { text, points } = trackGpx(await radio.track());
      if (!points) toast("The radio's track is empty.");
      else {
        download(`quelta-dm32-track-${stamp()}.gpx`, text, 'application/gpx+xml');
        toast(`${grouped(points)} ${points === 1 ? 'point' : 'points'} saved.`, 'ok');
      }
    } catch (e) {
      log('track: ' + messageOf(e));
      toast(messageOf(e), 'bad');
    } finally {
      radio.busy = false;
      pill();
      drawPill();
    }
  };
  if (lastReport) showReport();

  const page = el('section', {}, el('div', { class: 'page-inner cols' },
    el('div', { class: 'col' },
      card('Radio', facts,
        el('p', { class: 'hint' }, 'Turn the radio on normally, plug in the programming cable and set Settings > Scan & more > Cable to ', el('b', {}, 'PC link'), '. Chrome or Edge on a computer.'),
        el('div', { class: 'radio-row' }, state, connect, read, write)),
      card('Link log', logBox(own), el('div', { class: 'row-btns' },
        el('button', { class: 'btn ghost', type: 'button', onclick: saveLog }, 'Save log'),
        el('button', { class: 'btn ghost', type: 'button', onclick: clearLog }, 'Clear')))),
    el('div', { class: 'col' },
      card('Radio check',
        el('div', { class: 'row-btns' }, el('button', { class: 'btn primary', type: 'button', onclick: () => void checkNow() }, 'Check now')),
        checkList, report, el('div', { class: 'row-btns' }, copy, save), el('p', { class: 'hint' }, REPORT_NOTE),
        el('h4', {}, 'GPS track'), el('p', { class: 'hint' }, TRACK_NOTE),
        el('div', { class: 'row-btns' }, el('button', { class: 'btn ghost', type: 'button', onclick: () => void saveTrack() }, 'Save the track as GPX')))),
    el('div', { class: 'col wide-card' }, card('Keyboard', keyList(),
      el('p', { class: 'hint' }, `Quelta Channel Manager ${VERSION} for Quelta 1.2 and later on the Baofeng DM-32. Not affiliated with Baofeng.`)))));
  return {
    el: page,
    // Nothing here comes from the editor state; the Radio card follows the pill.
    update(_st, prev) {
      if (prev === null) drawRadio();
    },
    destroy: () => own.removeAll(),
  };
}
