"""What the window's translations settle for every other text of the program
in a language: the program's own name, and the dialer's terms as the
language's glossary (translations/glossary_CODE.tsv) has them."""
import re
import xml.etree.ElementTree as ET


def window_name(translations, code):
    """The window's translation of the program's name."""
    if code == "en":
        return "Programmer for Tarvel"
    root = ET.parse(translations / f"tarvel_{code}.ts").getroot()
    for message in root.iter("message"):
        if message.findtext("source") == "Programmer for Tarvel":
            return message.findtext("translation")
    return None


def glossary(translations, code):
    """(pattern of the English term, the language's word, its stems) of each term."""
    terms = []
    path = translations / f"glossary_{code}.tsv"
    if not path.exists():
        return terms
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            term, word, stems = line.split("\t")
            terms.append((re.compile(r"\b" + re.escape(term) + r"(s|es)?\b", re.IGNORECASE), word,
                          [s.lower() for s in stems.split("|")]))
    return terms


def missing_terms(translations, code, english, text):
    """(pattern, word) of each term `english` names that `text` says in none of its stems."""
    return [(pattern, word) for pattern, word, stems in glossary(translations, code)
            if pattern.search(english) and not any(s in text.lower() for s in stems)]
