// The user's own contacts as a CSV file the contacts import reads back.
import type { Contact } from '../core';
import { csvText } from './write';

/** Header "ID,Callsign,Name"; the contacts in their order. */
export function exportContacts(contacts: readonly Contact[]): string {
  return csvText([['ID', 'Callsign', 'Name'], ...contacts.map((c) => [String(c.id), c.call, c.name])]);
}
