#!/usr/bin/env python3
"""The desktop entry's texts in every language of the window: Name, GenericName,
Comment and Keywords each in Slovak, Czech, German, Polish and Hungarian, none
left in English, the program's Name as the window's translation has it, the
dialer's terms as each glossary has them.
Arguments: the .desktop file, translations/."""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

desktop, translations = Path(sys.argv[1]), Path(sys.argv[2])
codes = ["sk", "cs", "de", "pl", "hu"]
keys = ["Name", "GenericName", "Comment", "Keywords"]
failures = []

entries = {}
for line in desktop.read_text(encoding="utf-8").splitlines():
    match = re.match(r"^(\w+)(?:\[(\w+)\])?=(.*)$", line)
    if match:
        entries[(match.group(1), match.group(2))] = match.group(3)


def window_name(code):
    """The window's translation of the program's name."""
    root = ET.parse(translations / f"tarvel_{code}.ts").getroot()
    for message in root.iter("message"):
        if message.findtext("source") == "Programmer for Tarvel":
            return message.findtext("translation")
    return None


def glossary(code):
    terms = []
    for line in (translations / f"glossary_{code}.tsv").read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            term, word, stems = line.split("\t")
            terms.append((re.compile(r"\b" + re.escape(term) + r"(s|es)?\b", re.IGNORECASE), word,
                          [s.lower() for s in stems.split("|")]))
    return terms


for key in keys:
    english = entries.get((key, None))
    if not english:
        failures.append(f"{key}: no English text")
        continue
    for code in codes:
        text = entries.get((key, code))
        if not text:
            failures.append(f"{key}[{code}]: missing")
            continue
        if text == english:
            failures.append(f"{key}[{code}]: the English text")
        if key == "Name" and text != window_name(code):
            failures.append(f"Name[{code}]: '{text}', the window calls itself '{window_name(code)}'")
        for pattern, word, stems in glossary(code):
            if pattern.search(english) and not any(s in text.lower() for s in stems):
                failures.append(f"{key}[{code}]: names '{pattern.pattern}' but has no '{word}'")

for failure in failures:
    print(failure)
print(f"desktop_entry_texts_check: {len(keys)} texts in {len(codes)} languages, "
      f"{len(failures)} faults")
sys.exit(1 if failures else 0)
