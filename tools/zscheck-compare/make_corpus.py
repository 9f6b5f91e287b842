#!/usr/bin/env python3
"""Writes the comparison corpus to stdout, one line each:
the hand-written lines of corpus.txt, every statement the page tests expect,
damaged copies of each, and generated awkward lines (controls, non-ASCII,
very long lines)."""
import os
import re
import sys

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(os.path.dirname(here))

def hand_written():
    with open(os.path.join(here, 'corpus.txt'), encoding='utf-8') as f:
        return f.read().split('\n')

def row_statements():
    pattern = re.compile(r'"((?:recipes|mods)\.(?:[^"\\]|\\.)*)"')
    found = []
    tests = os.path.join(root, 'tests')
    for name in sorted(os.listdir(tests)):
        if name.startswith('test_') and name.endswith('.cpp'):
            with open(os.path.join(tests, name), encoding='utf-8') as f:
                for match in pattern.finditer(f.read()):
                    found.append(match.group(1).replace('\\"', '"').replace('\\\\', '\\'))
    return found

def damaged(line):
    out = []
    def at(i, new):  # replace character i
        out.append(line[:i] + new + line[i + 1:])
    for ch in '><)(;,"[]':
        if ch in line:
            at(line.index(ch), '')
            at(line.rindex(ch), '')
    if ',' in line:
        at(line.index(','), ',,')
        at(line.rindex(','), ', ,')
    for opener in '([':
        if opener in line:
            at(line.index(opener), opener + ',')
    if ']' in line:
        at(line.index(']'), ',]')
    if '"' in line:
        i = line.index('"')
        out.append(line[:i + 2] + '"' + line[i + 2:])
        out.append(line[:i + 2] + '\\"' + line[i + 2:])
        out.append(line[:i + 2] + '\\q' + line[i + 2:])
    if '<' in line:
        i = line.index('<')
        for insert in ['#', '//', ' ', '-1', '1.', '0x', '@', 'é', '中', '😀', '\x01', '\t',
                       '\u3000', '\u00a0', '，', '“', '\\', '.', ':*', '>', '<', '*', '"']:
            out.append(line[:i + 2] + insert + line[i + 2:])
    for number in re.finditer(r'\d+', line):
        i, j = number.span()
        for new in ['-' + number.group(), number.group() + '-1', number.group() + ' - 1',
                    '0' + number.group(), number.group() + '.', number.group() + '.5',
                    number.group() + 'L', number.group() + 'e5', '- ' + number.group()]:
            out.append(line[:i] + new + line[j:])
        break
    out.append(line + line)
    out.append(line + ' ' + line)
    out.append(line + ' // note')
    out.append(line + ' # note')
    out.append(line[:-1])
    out.append(' ' + line + '\t')
    return out

def generated():
    long_name = 'a' * 100000
    return [
        '', ' ', '\t', ' ' * 100000, 'recipes.remove(<minecraft:' + long_name + '>);',
        'recipes.remove(<minecraft:' + long_name + ');',
        'mods.x.Y.z("' + '字' * 100000 + '");', 'mods.x.Y.z("' + '字' * 100000 + ');',
        'mods.x.Y.z([' + 'null,' * 20000 + ']);', 'mods.x.Y.z([' + ',' * 100000 + ']);',
        '(' * 100000 + 'a' + ')' * 100000 + ';', '-' * 100000 + 'a;',
        '(' * 100 + 'a' + ')' * 100 + ';', '[' * 100 + ']' * 100 + ';',
        '(' * 5000 + 'a' + ')' * 5000 + ';', 'a' + '=a' * 500 + ';',
        '1' * 100000 + ';', 'a' * 100000 + ';', '# ' + 'x' * 100000, '"' * 100001 + ';',
        'recipes.remove(<minecraft:stone>);' * 3000,
        'a' + '[a' * 50000 + ']' * 50000 + ';', 'a' + ' .. a' * 20000 + ';',
        'a' + '=a' * 50000 + ';', 'a' + '?b:a' * 20000 + ';', '{' * 50000 + '}' * 50000,
        'a' + '(a' * 50000 + ')' * 50000 + ';', 'a=function(){' * 2000 + '}' * 2000 + ';',
        'a' + '[a' * 200 + ']' * 200 + ';', 'a' + '=a' * 1000 + ';', '!' * 1000 + 'a;',
    ] + ['a;' + chr(c) for c in list(range(0, 32)) + [127, 0x85, 0xa0, 0x2028, 0x3000, 0xfeff]
         if c not in (10, 13)] \
      + ['"' + chr(c) + '";' for c in list(range(0, 32)) + [127, 0x85, 0x2028] if c not in (10, 13)] \
      + ['<a:' + chr(c) + '>;' for c in list(range(0, 32)) + [127] if c not in (10, 13)]

lines = hand_written()
rows = row_statements()
lines += rows
for row in rows:
    lines += damaged(row)
lines += generated()
seen = set()
out = sys.stdout.buffer
for line in lines:
    if line in seen or '\n' in line or '\r' in line:
        continue
    seen.add(line)
    out.write(line.encode('utf-8', 'surrogatepass') + b'\n')
