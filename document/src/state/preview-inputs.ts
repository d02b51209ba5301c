// The bytes of chosen files as the preview takes them: a workbook's first sheet as CSV text in
// UTF-8, and a workbook that cannot be opened as an input carrying its sentence, so the other
// files of the same import still come through.
import { messageOf } from '../core';
import { MATCHABLE, isWorkbook, xlsxToCsv, type ChColMap } from '../csv';
import type { ImportInput, Preview, PreviewOptions } from './preview';

/** A chosen file: its name and its bytes. */
export interface NamedBytes {
  readonly name: string;
  readonly bytes: Uint8Array;
}

const utf8 = new TextEncoder();

/** The preview's inputs for files already read, workbooks turned into CSV text one after the other. */
export async function previewInputs(files: readonly NamedBytes[]): Promise<ImportInput[]> {
  const out: ImportInput[] = [];
  for (const f of files) {
    if (!isWorkbook(f.name, f.bytes)) {
      out.push(f);
      continue;
    }
    try {
      out.push({ name: f.name, bytes: utf8.encode(await xlsxToCsv(f.bytes)) });
    } catch (e) {
      out.push({ name: f.name, error: `an Excel file this tool couldn't open (${messageOf(e)}): save it as CSV` });
    }
  }
  return out;
}

/**
 * The maps to read the files again with, when the column layout of some file that can be
 * matched (and has no map yet) was matched before; undefined when none was.
 */
export function rememberedMaps(p: Preview, opt: PreviewOptions, lookup: (header: readonly string[]) => ChColMap | undefined):
  ReadonlyMap<string, Partial<ChColMap>> | undefined {
  const maps = new Map(opt.maps ?? []);
  let found = false;
  for (const f of p.files) {
    if (!f.csv || !MATCHABLE.has(f.kind) || !f.header?.length || maps.has(f.name)) continue;
    const map = lookup(f.header);
    if (!map) continue;
    maps.set(f.name, map);
    found = true;
  }
  return found ? maps : undefined;
}
