// A test page: the whole editor, with the hand-over of what the Channels tab has on show,
// so a test can export the zone or the Memories on view.
import { start } from '../../../document/src/ui';
import { useOnShow } from '../../../document/src/ui/exports';
import { PAGES } from '../../../document/src/tabs';

start(document, PAGES);
Object.assign(window, { ui: { useOnShow } });
