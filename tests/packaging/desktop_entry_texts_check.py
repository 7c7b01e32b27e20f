#!/usr/bin/env python3
"""The desktop's texts in every language of the window: the desktop entry's
Name, GenericName, Comment and Keywords, or the AppStream data's name,
summary, description paragraphs and items and screenshot captions, each in
Slovak, Czech, German, Polish and Hungarian, none left in English, the
program's name as the window's translation has it, the dialer's terms as each
glossary has them.
Arguments: the .desktop or .metainfo.xml file, translations/."""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

from window_terms import missing_terms, window_name

source, translations = Path(sys.argv[1]), Path(sys.argv[2])
codes = ["sk", "cs", "de", "pl", "hu"]
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
failures = []


def desktop_texts(path):
    """(label, is the program's name, English, {code: text}) of each key."""
    entries = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        match = re.match(r"^(\w+)(?:\[(\w+)\])?=(.*)$", line)
        if match:
            entries[(match.group(1), match.group(2))] = match.group(3)
    texts = []
    for key in ["Name", "GenericName", "Comment", "Keywords"]:
        translated = {code: entries[(key, code)] for code in codes if (key, code) in entries}
        texts.append((key, key == "Name", entries.get((key, None)), translated))
    return texts


def flat(element):
    return " ".join("".join(element.itertext()).split())


def metainfo_texts(path):
    """The same of each translatable element: an element without xml:lang
    and the ones of its tag with xml:lang that follow it."""
    root = ET.parse(path).getroot()
    places = [(root, ["name", "summary"]), (root.find("description"), ["p", "li"])]
    places += [(ul, ["li"]) for ul in root.find("description").iter("ul")]
    places += [(s, ["caption"]) for s in root.iter("screenshot")]
    texts = []
    for parent, tags in places:
        current = None
        for child in parent:
            if child.tag not in tags:
                continue
            if child.get(XML_LANG) is None:
                current = (f"{child.tag} '{flat(child)[:30]}...'", child.tag == "name", flat(child), {})
                texts.append(current)
            elif current is not None and current[0].startswith(child.tag + " "):
                current[3][child.get(XML_LANG)] = flat(child)
    return texts


texts = metainfo_texts(source) if source.name.endswith(".xml") else desktop_texts(source)
for label, is_name, english, translated in texts:
    if not english:
        failures.append(f"{label}: no English text")
        continue
    for code in codes:
        text = translated.get(code)
        if not text:
            failures.append(f"{label}[{code}]: missing")
            continue
        if text == english:
            failures.append(f"{label}[{code}]: the English text")
        own = window_name(translations, code)
        if is_name and text != own:
            failures.append(f"{label}[{code}]: '{text}', the window calls itself '{own}'")
        for pattern, word in missing_terms(translations, code, english, text):
            failures.append(f"{label}[{code}]: names '{pattern.pattern}' but has no '{word}'")

for failure in failures:
    print(failure)
print(f"desktop_entry_texts_check: {len(texts)} texts of {source.name} in {len(codes)} languages, "
      f"{len(failures)} faults")
sys.exit(1 if failures else 0)
