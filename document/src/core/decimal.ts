/**
 * Reads a non-negative decimal text (digits, optionally a point and digits)
 * times 10^exp, to the nearest whole number with halves up. Works on the digits
 * themselves, so 146.52 MHz is exactly 146520000 Hz and 88.55 Hz exactly 886
 * tenths, with none of the binary rounding of `Number(s) * 10 ** exp`.
 */
export function scaled(text: string, exp: number): number {
  const [whole = '', frac = ''] = text.split('.');
  const digits = whole + frac.padEnd(exp + 1, '0');
  const cut = whole.length + exp;
  const kept = Number(digits.slice(0, cut) || '0');
  return (digits[cut] ?? '0') >= '5' ? kept + 1 : kept;
}
