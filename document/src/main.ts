// The document's entry point: the shell, given the tabs' pages.
import { start } from './ui';
import { PAGES } from './tabs';

start(document, PAGES);
