#!/usr/bin/env python3
"""Turns the placeholders of the program's first-frame part into functions of its own.

wasm-split leaves in the first-frame part one imported placeholder for every function of the
deferred part that its table holds, the import's name being the function's table slot; the page
would answer each with a JavaScript function, and the browser makes every one of those thousands
of imports ready before the program starts. Here each becomes a small function defined in the
module with the placeholder's signature, which costs nothing until it is first called: it calls
the one loader the page supplies (which fetches and installs the deferred part there and then,
web/deferred.js), then its own table slot, which the deferred part's elements have filled by then,
with its own arguments, and returns what that returns. The work is shared by the placeholders of
one signature (a forwarder given the slot), so each is a few bytes.

    placeholders.py WASM_DIS WASM_AS SPLIT_WASM OUTPUT_WASM
"""
import re
import subprocess
import sys

# wasm-split's namespace for the placeholders, and the loader's import, which the page supplies
# when it instantiates the program (web/deferred.js).
PLACEHOLDER_NAMESPACE = 'placeholder'
LOADER_NAMESPACE = 'zorvanta'
LOADER_NAME = 'loadDeferred'
# What the split program is built with.
FEATURES = ['--enable-mutable-globals', '--enable-sign-ext']

LOADER = '$zorvanta_load_deferred'
# As wasm-dis writes a placeholder: (import "placeholder" "SLOT" (func $NAME (param i32 i32) (result i32)))
PLACEHOLDER = re.compile(r' \(import "%s" "(\d+)" \(func (\$\S+?)((?: \((?:param|result)(?: \w+)+\))*)\)\)'
                         % PLACEHOLDER_NAMESPACE)
TYPES = re.compile(r'\((param|result)((?: \w+)+)\)')


def signature(params, results):
    text = ''
    if params:
        text += ' (param %s)' % ' '.join(params)
    if results:
        text += ' (result %s)' % ' '.join(results)
    return text


def local_gets(count):
    return ''.join(' (local.get %d)' % i for i in range(count))


def forwarder(name, params, results):
    """Fetches the deferred part for the slot it is given last, then calls that slot."""
    slot = len(params)
    return (' (func %s%s (call %s (local.get %d)) (call_indirect%s%s (local.get %d)))'
            % (name, signature(params + ['i32'], results), LOADER, slot, signature(params, results),
               local_gets(slot), slot))


def rewrite(text):
    """The module's text with its placeholders defined in it, and how many there were."""
    kept = []
    placeholders = []
    forwarders = {}  # signature: its forwarder's name
    definitions = []
    for line in text.split('\n'):
        match = PLACEHOLDER.fullmatch(line)
        if not match:
            kept.append(line)
            continue
        if not placeholders:
            kept.append(' (import "%s" "%s" (func %s (param i32)))' % (LOADER_NAMESPACE, LOADER_NAME, LOADER))
        slot, name, types = match.groups()
        params = [t for kind, names in TYPES.findall(types) if kind == 'param' for t in names.split()]
        results = [t for kind, names in TYPES.findall(types) if kind == 'result' for t in names.split()]
        key = (tuple(params), tuple(results))
        if key not in forwarders:
            forwarders[key] = '$zorvanta_forward_%d' % len(forwarders)
            definitions.append(forwarder(forwarders[key], params, results))
        forward = forwarders[key]
        placeholders.append(' (func %s%s (call %s%s (i32.const %s)))'
                            % (name, signature(params, results), forward, local_gets(len(params)), slot))
    if not placeholders:
        return text, 0
    end = max(i for i, line in enumerate(kept) if line == ')')
    return '\n'.join(kept[:end] + definitions + placeholders + kept[end:]), len(placeholders)


def main():
    if len(sys.argv) != 5:
        sys.exit('usage: placeholders.py WASM_DIS WASM_AS SPLIT_WASM OUTPUT_WASM')
    wasm_dis, wasm_as, split, output = sys.argv[1:]
    text = subprocess.run([wasm_dis, split], check=True, capture_output=True, text=True).stdout
    text, count = rewrite(text)
    if count == 0:
        sys.exit('%s: no "%s" imports: not the first-frame part of a split program' % (split, PLACEHOLDER_NAMESPACE))
    left = [line for line in text.split('\n') if line.startswith(' (import "%s" ' % PLACEHOLDER_NAMESPACE)]
    if left:
        sys.exit('%s: a placeholder not as wasm-dis was expected to write it: %s' % (split, left[0].strip()))
    subprocess.run([wasm_as, *FEATURES, '-', '-o', output], check=True, input=text, text=True)


if __name__ == '__main__':
    main()
