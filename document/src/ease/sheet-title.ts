// The printed sheet's title: the callsign's, or the plain one.
import type { Identity } from '../core';

export const SHEET_TITLE = 'DM-32 channels';
/** The longest title the print dialog takes. */
export const SHEET_TITLE_MAX = 60;

/** The title offered: the callsign, a space and "DM-32 channels" when a callsign is set. */
export const sheetTitlePreset = (ident: Identity): string => (ident.call ? `${ident.call} ${SHEET_TITLE}` : SHEET_TITLE);

/** The title printed: the text trimmed, "DM-32 channels" when nothing is left. */
export const sheetTitle = (text: string): string => text.trim().slice(0, SHEET_TITLE_MAX).trim() || SHEET_TITLE;
