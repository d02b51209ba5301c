// The one way screens build elements. Children given as strings become text
// nodes, so outside text never turns into markup.

/** A child: a node, text (shown literally), or nothing (skipped); arrays are flattened. */
export type Child = Node | string | number | null | undefined | false | readonly Child[];

/** Attributes and properties: `class`, `style` (text), `on<event>` handlers, `data-*`/`aria-*` and plain properties. */
export type Attrs = Record<string, unknown>;

function add(parent: Node, c: Child): void {
  if (c === null || c === undefined || c === false) return;
  if (Array.isArray(c)) {
    for (const k of c as readonly Child[]) add(parent, k);
    return;
  }
  parent.appendChild(c instanceof Node ? c : document.createTextNode(String(c)));
}

/**
 * Makes an element: `el('button', { class: 'primary', onclick: go }, 'Write')`.
 * Without attributes the second argument may already be a child.
 */
export function el<K extends keyof HTMLElementTagNameMap>(tag: K, attrs?: Attrs | Child, ...children: Child[]): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  if (attrs && typeof attrs === 'object' && !(attrs instanceof Node) && !Array.isArray(attrs)) {
    for (const [k, v] of Object.entries(attrs as Attrs)) {
      if (v === undefined || v === null || v === false) continue;
      if (k.startsWith('on') && typeof v === 'function') e.addEventListener(k.slice(2), v as EventListener);
      else if (k === 'class') e.className = String(v);
      else if (k === 'style') e.setAttribute('style', String(v));
      else if (k.startsWith('data-') || k.startsWith('aria-') || k === 'role' || k === 'for') e.setAttribute(k, String(v));
      else (e as unknown as Record<string, unknown>)[k] = v;
    }
  } else {
    add(e, attrs as Child);
  }
  for (const c of children) add(e, c);
  return e;
}

/** Replaces an element's children. */
export function fill(e: Element, ...children: Child[]): void {
  e.replaceChildren();
  for (const c of children) add(e, c);
}
