/**
 * A copy of the plain record `o` with the fields of `p` put over it (for a list,
 * `p` gives entries by position: `with_(zones, { 2: zone })`);
 * `o` itself is never changed. When every field of `p` is already identical
 * (===) in `o`, `o` itself comes back, so "nothing changed" keeps the very same
 * object and callers can test `next === prev`. Untouched fields are shared, not
 * copied. Fields given as undefined are set to undefined (that is how an
 * optional field such as `x` is cleared).
 */
export function with_<T>(o: readonly T[], p: { readonly [index: number]: T }): readonly T[];
export function with_<T extends object>(o: T, p: Partial<T>): T;
export function with_<T extends object>(o: T, p: Partial<T>): T {
  const src = o as Record<PropertyKey, unknown>;
  const changes = p as Record<PropertyKey, unknown>;
  let same = true;
  for (const k of Object.keys(changes)) {
    if (src[k] !== changes[k]) { same = false; break; }
  }
  if (same) return o;
  if (Array.isArray(o)) {
    // A spread would turn a list into an object with numbered keys.
    const out: unknown[] = o.slice();
    for (const k of Object.keys(changes)) (out as unknown as Record<string, unknown>)[k] = changes[k];
    return out as T;
  }
  return { ...o, ...p };
}
