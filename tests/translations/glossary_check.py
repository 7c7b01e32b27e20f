#!/usr/bin/env python3
"""Every finished translation of a message that names one of the dialer's
terms uses that term's word from translations/glossary_<language>.tsv.
Prints each message that does not and fails when there is one."""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

folder = Path(sys.argv[1])
failures = 0
checked = 0
for glossary in sorted(folder.glob("glossary_*.tsv")):
    language = glossary.stem.split("_", 1)[1]
    terms = []
    for line in glossary.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        term, word, stems = line.split("\t")
        pattern = re.compile(r"\b" + re.escape(term) + r"(s|es)?\b", re.IGNORECASE)
        terms.append((term, word, [s.lower() for s in stems.split("|")], pattern))
    root = ET.parse(folder / f"tarvel_{language}.ts").getroot()
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
            continue
        forms = [f.text or "" for f in translation.findall("numerusform")] or [translation.text or ""]
        for term, word, stems, pattern in terms:
            if not pattern.search(source.replace("&", "")):
                continue
            for text in forms:
                checked += 1
                plain = text.replace("&", "").lower()
                if not any(stem in plain for stem in stems):
                    print(f"{language}: '{source}' names '{term}' but '{text}' has no '{word}'")
                    failures += 1
print(f"glossary_check: {checked} translations of the dialer's terms checked, {failures} off")
sys.exit(1 if failures else 0)
