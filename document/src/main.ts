// The document's entry point: the shell, given the tabs' pages, and the job screens switched on.
import { start } from './ui';
import { startImports, startJobs } from './dialogs';
import { PAGES } from './tabs';

start(document, PAGES);
startImports();
startJobs();
