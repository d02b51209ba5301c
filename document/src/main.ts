// The document's entry point: the shell, given the tabs' pages, and the job and tool screens switched on.
import { start } from './ui';
import { startImports, startJobs, startTools } from './dialogs';
import { PAGES } from './tabs';

start(document, PAGES);
startImports();
startTools();
startJobs();
