#!/usr/bin/env python3
"""Compares `orvandel --check --engine fork` with zscheck on whole scripts:
the hand-written scripts in scripts/, damaged copies of each and variants
(CRLF, tabs, no final newline). For each file: the verdict, the parser's
words of the first error and its line:column must agree (zscheck gives no
column for an invalid character and no position for a parser crash).

    compare_scripts.py ZSCHECK_CLASSES ORVANDEL [--keep DIR]
ZSCHECK_CLASSES: zscheck's build/classes (with build/lib beside it)."""
import os
import random
import re
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))

def damaged(text, rng):
    out = []
    marks = [i for i, c in enumerate(text) if c in ';)]>"(,[{}<']
    for i in rng.sample(marks, min(60, len(marks))):
        out.append(text[:i] + text[i + 1:])            # a character missing
    for i in rng.sample(marks, min(20, len(marks))):
        out.append(text[:i] + text[i] + text[i:])      # a character twice
    lines = text.split('\n')
    for _ in range(6):
        k = rng.randrange(len(lines))
        out.append('\n'.join(lines[:k] + ['import late.Name;'] + lines[k:]))
        out.append('\n'.join(lines[:k] + [rng.choice(['/* open', ')', '}', 'val = 1;', 'x y;', '<a:b', '"open',
                                                     'f(1,);', '[1,,2];', '{a: 1 b: 2};', 'a.;', '1.;',
                                                     'val q = é;', 'if x', 'for in y {}'])] + lines[k:]))
    for _ in range(6):
        cut = rng.randrange(len(text))
        out.append(text[:cut])                             # the end cut off
    return out

def variants(text):
    return [text.replace('\n', '\r\n'), text.replace('    ', '\t'), text.rstrip('\n'),
            text.replace('\n', ' /* c */\n'), '\ufeff' + text]

def corpus():
    rng = random.Random(23)
    files = []
    for name in sorted(os.listdir(os.path.join(here, 'scripts'))):
        with open(os.path.join(here, 'scripts', name), encoding='utf-8', newline='') as f:
            text = f.read()
        files.append((name, text))
        files += [('%s.variant%d' % (name, i), t) for i, t in enumerate(variants(text))]
        files += [('%s.damaged%d' % (name, i), t) for i, t in enumerate(damaged(text, rng))]
    return files

def theirs(classes, paths):
    lib = os.path.join(os.path.dirname(classes), 'lib', '*')
    work = tempfile.mkdtemp()
    subprocess.run(['javac', '-nowarn', '-cp', classes, '-d', work, os.path.join(here, 'WholeFiles.java')], check=True)
    run = subprocess.run(['java', '-cp', work + ':' + classes + ':' + lib, 'zscheck.WholeFiles'] + paths,
                         capture_output=True, text=True, check=True)
    return dict(line.split('\t', 1) for line in run.stdout.splitlines())

def first_error(answer):
    """(words, line, column) of zscheck's first error; None for OK."""
    if answer == 'OK':
        return None
    first = answer[len('ERROR '):].split(' | ')[0]
    # Java 14 and later explain a NullPointerException; the game's Java 8 does not.
    first = re.sub(r'(java\.lang\.NullPointerException): .*', r'\1', first)
    m = re.fullmatch(r'Invalid character at [^:]*:(\d+) - (.*)', first)
    if m:
        return ('Invalid character - ' + m.group(2), int(m.group(1)), None)
    m = re.fullmatch(r'(.*) @(\d+):(\d+)', first)
    if m:
        return (m.group(1), int(m.group(2)), int(m.group(3)))
    return (first, None, None)

def ours(orvandel, paths):
    run = subprocess.run([orvandel, '--check', '--engine', 'fork'] + paths, capture_output=True)
    found = {}
    for line in run.stdout.decode('utf-8').splitlines():
        m = re.fullmatch(r'(.*):(\d+):(\d+): 错误：.*?（(.*)）', line)
        if m and m.group(1) not in found:
            words = m.group(4)
            found[m.group(1)] = (words, int(m.group(2)), int(m.group(3)))
    return {p: found.get(p) for p in paths}

def unicode_escaped(words):
    return ''.join(c if 0x20 <= ord(c) < 0x7f else '\\u%04X' % ord(c) for c in words)

def main():
    classes, orvandel = sys.argv[1], sys.argv[2]
    keep = sys.argv[4] if len(sys.argv) > 4 and sys.argv[3] == '--keep' else tempfile.mkdtemp()
    paths = []
    for name, text in corpus():
        path = os.path.join(keep, name)
        with open(path, 'w', encoding='utf-8', newline='') as f:
            f.write(text)
        paths.append(path)
    their = theirs(classes, paths)
    our = ours(orvandel, paths)
    same_verdict = same_words = same_place = 0
    for path in paths:
        t, o = first_error(their[path]), our[path]
        if (t is None) != (o is None):
            print('%s: verdict: zscheck %s, orvandel %s' % (path, their[path], o))
            continue
        same_verdict += 1
        if t is None:
            same_words += 1
            same_place += 1
            continue
        if unicode_escaped(o[0]) != t[0]:
            print('%s: words: zscheck %r, orvandel %r' % (path, t[0], o[0]))
        else:
            same_words += 1
        if (t[1] is None or t[1] == o[1]) and (t[2] is None or t[2] == o[2]):
            same_place += 1
        else:
            print('%s: place: zscheck %s:%s, orvandel %s:%s' % (path, t[1], t[2], o[1], o[2]))
    n = len(paths)
    print('%d of %d files load' % (sum(1 for p in paths if their[p] == 'OK'), n))
    print('%d files: verdict agrees on %d, first error words on %d, its line:column on %d'
          % (n, same_verdict, same_words, same_place))
    sys.exit(0 if same_verdict == same_words == same_place == n else 1)

main()
