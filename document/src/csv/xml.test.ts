import { describe, it, expect } from 'vitest';
import { attr, content, elements, xmlText } from './xml';

describe('xmlText', () => {
  it.each([
    ['&lt;a&gt; &amp; &quot;b&quot; &apos;c&apos;', '<a> & "b" \'c\''],
    ['&AMP; &Lt; &QUOT;', '& < "'],
    ['&amp;lt; stays one step', '&lt; stays one step'],
    ['&#233;t&#xE9; &#x263a; &#128512;', 'été \u263a \u{1F600}'],
    ['&nbsp; &#; &#xZZ; & alone &#1114112;', '&nbsp; &#; &#xZZ; & alone &#1114112;'],
    ['plain', 'plain'],
  ])('%j reads %j', (xml, want) => expect(xmlText(xml)).toBe(want));
});

describe('elements', () => {
  const summary = (xml: string, name: string): string[] =>
    [...elements(xml, name)].map((e) => `${e.attrs.trim()}|${content(xml, e)}`);

  it.each([
    ['<c r="A1"><v>1</v></c><cols/><c r="B1"/><col/>', 'c', ['r="A1"|<v>1</v>', 'r="B1"|']],
    ['<x:c r="A1"><x:v>1</x:v></x:c><c>2</c>', 'c', ['r="A1"|<x:v>1</x:v>', '|2']],
    ['<t>a</t><t xml:space="preserve"/><t>b</t>', 't', ['|a', 'xml:space="preserve"|', '|b']],
    // An element left open runs to the end; a tag never closed ends the scan.
    ['<row><c>1</c><row><c>2</c>', 'row', ['|<c>1</c><row><c>2</c>']],
    ['<t>a</t><t unclosed', 't', ['|a']],
    ['<rows/><rowBreaks/>', 'row', []],
  ])('%s: the %s elements', (xml, name, want) => expect(summary(xml, name)).toEqual(want));
});

describe('attr', () => {
  it.each([
    [' r="A1" t="s"', 't', 's'],
    [" t='inlineStr' r='B2'", 't', 'inlineStr'],
    [' sheetId="1" r:id="rId3"', ':id', 'rId3'],
    [' id="plain" ', ':id', undefined],
    [' a = "1" b=\'2\' ="x" junk c="3"', 'c', '3'],
    [' sheetId="1" name="a &amp; b"', 'name', 'a & b'],
    [' sheetId="1"', 'id', undefined],
    [' xml:t="x"', 't', undefined],
  ])('%s: %s is %j', (attrs, name, want) => expect(attr(attrs, name)).toBe(want));
});
