declare const __TOOL_VERSION__: string;

/** The tool's version text, the same one the launcher's version resource carries. */
export const VERSION: string = __TOOL_VERSION__;
