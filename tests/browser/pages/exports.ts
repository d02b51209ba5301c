// A test page: the whole editor, with the hand-over of what the Channels tab has on show,
// so a test can export the zone or the Memories on view.
import { start } from '../../../document/src/ui';
import { useOnShow } from '../../../document/src/ui/exports';

start(document);
Object.assign(window, { ui: { useOnShow } });
