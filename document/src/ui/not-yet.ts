// The one wording for a command that is there to see but not built in yet.

/** The tool tip of a greyed-out command: `what` it will do, as a phrase ("save the zone on view as a CSV file"). */
export const notYet = (what: string): string => `Not built in yet in this beta: ${what}`;

/** The tool tip of the same command once it is there: what it does, as a sentence's start. */
export const whatItDoes = (what: string): string => what.charAt(0).toUpperCase() + what.slice(1);
