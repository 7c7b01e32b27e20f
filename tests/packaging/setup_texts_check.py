#!/usr/bin/env python3
"""The Windows setup program's texts are checked as the window's are: every
text in English, Slovak, Czech, German, Polish and Hungarian, none left in
English, the same $ variables in each translation, the program's name as the
window's translation has it, the dialer's terms as each glossary has them;
every text the script uses is defined and every one defined is used, and no
message box of the script carries a text of its own.
Arguments: packaging/windows translations/."""
import re
import sys
from pathlib import Path

from window_terms import missing_terms, window_name

windows, translations = Path(sys.argv[1]), Path(sys.argv[2])
languages = {"ENGLISH": "en", "SLOVAK": "sk", "CZECH": "cs", "GERMAN": "de", "POLISH": "pl",
             "HUNGARIAN": "hu"}
failures = []

texts = {}
line_pattern = re.compile(r'^LangString\s+(\w+)\s+\$\{LANG_(\w+)\}\s+"(.*)"\s*$')
for number, line in enumerate((windows / "setup_texts.nsh").read_text(encoding="utf-8").splitlines(), 1):
    if not line.strip() or line.startswith(";"):
        continue
    match = line_pattern.match(line)
    if not match:
        failures.append(f"setup_texts.nsh:{number}: not a LangString line: {line}")
        continue
    name, language, text = match.groups()
    if language not in languages:
        failures.append(f"setup_texts.nsh:{number}: language {language} is not one of the setup's")
    if (name, language) in texts:
        failures.append(f"setup_texts.nsh:{number}: {name} twice in {language}")
    texts[(name, language)] = text

variables = re.compile(r"\$(?:\\[rnt]|R?\d|\w+|\(\w+\)|\{\w+\})")


names = sorted({name for name, _ in texts})
for name in names:
    english = texts.get((name, "ENGLISH"))
    if not english:
        failures.append(f"{name}: no English text")
        continue
    for language, code in languages.items():
        text = texts.get((name, language))
        if not text:
            failures.append(f"{name}: no {language.title()} text")
            continue
        if language == "ENGLISH":
            continue
        if text == english:
            failures.append(f"{name}: the {language.title()} text is the English one")
        if sorted(variables.findall(text)) != sorted(variables.findall(english)):
            failures.append(f"{name} ({language.title()}): variables {variables.findall(text)}, "
                            f"in English {variables.findall(english)}")
        if "Programmer for Tarvel" in english:
            own = window_name(translations, code)
            if not own or own not in text:
                failures.append(f"{name} ({language.title()}): the program is called '{own}' "
                                f"in the window, not found in '{text}'")
        for pattern, word in missing_terms(translations, code, english, text):
            failures.append(f"{name} ({language.title()}): names '{pattern.pattern}' but "
                            f"has no '{word}'")

script = (windows / "tarvel-programmer.nsi").read_text(encoding="utf-8")
used = set(re.findall(r"\$\((\w+)\)", script))
for name in sorted(used - set(names)):
    failures.append(f"tarvel-programmer.nsi uses $({name}), which setup_texts.nsh does not define")
for name in sorted(set(names) - used):
    failures.append(f"setup_texts.nsh defines {name}, which tarvel-programmer.nsi never uses")
for language in languages:
    if not re.search(r'^!insertmacro MUI_LANGUAGE "' + language.title() + '"', script, re.MULTILINE):
        failures.append(f"tarvel-programmer.nsi has no MUI_LANGUAGE {language.title()}")
for number, line in enumerate(script.splitlines(), 1):
    stripped = line.strip()
    if stripped.startswith('Section "Uninstall"'):
        continue
    if stripped.startswith(("MessageBox", "Section ", "Section /o")) and '"' in stripped:
        quoted = re.findall(r'"([^"]*)"', stripped)
        if not any(q.startswith("$(") for q in quoted):
            failures.append(f"tarvel-programmer.nsi:{number}: a text of its own: {stripped}")

for failure in failures:
    print(failure)
print(f"setup_texts_check: {len(names)} texts in {len(languages)} languages, {len(failures)} faults")
sys.exit(1 if failures else 0)
