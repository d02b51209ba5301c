// Backup tab: what it is for, until its editor comes.
import { type Page, factsPage } from '../../ui';

const HOLDS = 'Everything the radio holds saved to one backup file, chosen parts put back, and the copies kept on this computer before each write.';

export const backupPage = (): Page => factsPage('Backup', HOLDS, [], () => []);
