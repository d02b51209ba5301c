// The document's entry point: everything starts from the shell.
import { start } from './ui';

start(document);
