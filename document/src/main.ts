// The document's entry point: the shell, given the tabs' pages, and the dialogs' commands.
import { start } from './ui';
import { PAGES } from './tabs';
import { startTools } from './dialogs';

start(document, PAGES);
startTools();
