// What the link needs of the browser's serial access, whatever provides it:
// Web Serial in the browser, a fake in the tests.

/** A port's USB identifiers, when the port reports them. */
export interface PortInfo {
  readonly usbVendorId?: number | undefined;
  readonly usbProductId?: number | undefined;
}

export interface SerialPortLike {
  readonly readable: ReadableStream<Uint8Array> | null;
  readonly writable: WritableStream<Uint8Array> | null;
  open(options: { baudRate: number }): Promise<void>;
  close(): Promise<void>;
  getInfo(): PortInfo;
}

export interface SerialLike {
  /** The ports this page is already allowed to use. */
  getPorts(): Promise<SerialPortLike[]>;
  /** The browser's port picker. */
  requestPort(options?: object): Promise<SerialPortLike>;
  addEventListener(type: 'disconnect', fn: (e: Event) => void): void;
  removeEventListener(type: 'disconnect', fn: (e: Event) => void): void;
}

/** The same-origin channel two pages of the application hand the cable over on. */
export interface ChannelLike {
  postMessage(message: unknown): void;
  addEventListener(type: 'message', fn: (e: MessageEvent) => void): void;
  removeEventListener(type: 'message', fn: (e: MessageEvent) => void): void;
}

/** Small text entries kept by the browser. */
export interface StoreLike {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
}

/** An error's name (DOMException and Error alike), or "". */
export function errName(e: unknown): string {
  return typeof e === 'object' && e !== null && typeof (e as { name?: unknown }).name === 'string' ? (e as { name: string }).name : '';
}

/** An error's own message, or the error as text. */
export function errText(e: unknown): string {
  const m = typeof e === 'object' && e !== null ? (e as { message?: unknown }).message : undefined;
  return typeof m === 'string' && m ? m : String(e);
}
