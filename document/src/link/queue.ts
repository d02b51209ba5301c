// The receive queue: bytes in arrival order, consumed from the front.

export class ByteQueue {
  private buf = new Uint8Array(4096);
  private start = 0;
  private end = 0;

  /** Bytes waiting. */
  get length(): number {
    return this.end - this.start;
  }

  /** The waiting bytes (a view, valid until the next change). */
  bytes(): Uint8Array {
    return this.buf.subarray(this.start, this.end);
  }

  /** Appends received bytes. */
  push(chunk: Uint8Array): void {
    if (this.end + chunk.length > this.buf.length) {
      const keep = this.end - this.start;
      const room = keep + chunk.length;
      if (room > this.buf.length) {
        const next = new Uint8Array(Math.max(room, this.buf.length * 2));
        next.set(this.buf.subarray(this.start, this.end));
        this.buf = next;
      } else {
        this.buf.copyWithin(0, this.start, this.end);
      }
      this.start = 0;
      this.end = keep;
    }
    this.buf.set(chunk, this.end);
    this.end += chunk.length;
  }

  /** Removes the first `n` bytes, or all of them. */
  drop(n = this.length): void {
    this.start = Math.min(this.end, this.start + Math.max(0, n));
    if (this.start === this.end) this.start = this.end = 0;
  }

  /** The last `n` bytes waiting. */
  last(n: number): Uint8Array {
    return this.buf.slice(Math.max(this.start, this.end - n), this.end);
  }
}
