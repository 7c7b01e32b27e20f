#!/usr/bin/env python3
"""No two items of one menu, button row or window share an Alt key in any
translation, nor in the English sources. Each group below lists the items
shown together as context and English source. Prints every clash and fails
when there is one. An item missing from a .ts (renamed or gone) is passed
over; a group with fewer than two of its items left means this table is
stale, and fails."""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def items(context, *sources):
    return [(context, source) for source in sources]


GROUPS = {
    # The menu bar's titles and the form's buttons share the window's Alt keys.
    "main window": items("MainMenu", "&File", "Ed&it", "&Dialer")
    + items("SettingsCommands", "Se&ttings")
    + items("SupportCommands", "&Help")
    + items("FormLook", "&Save", "&Open", "&Read", "C&lear", "S&end"),
    "File menu": items("MainMenu", "&Open...", "Recent &files", "&Save", "Save &as...",
                       "&Export sheet...", "&Print...", "&Quit")
    + items("SiteCommands", "S&ites...", "Save as &template...")
    + items("BatchCommands", "Program &many dialers..."),
    "Edit menu": items("MainMenu", "&Undo", "&Redo", "&Compare with...", "Clear &marks",
                       "C&lear form")
    + items("SiteCommands", "Apply &template..."),
    "Dialer menu": items("MainMenu", "S&end to dialer", "&Read from dialer", "&Test connection", "&Port path...",
                         "&History...", "&Check the cable..."),
    "Settings menu": items("SettingsCommands", "&Code page of texts", "&Language"),
    "History window": items("HistoryWindow", "&Open in the form", "&Compare with the form",
                            "S&end again...", "Save &as...", "&Delete"),
    "Batch window": items("BatchWindow", "&Plan...", "&Start", "S&kip row", "&Retry row",
                          "S&top", "Sa&ve report...", "Write s&heets..."),
    # Delete turns into Restore while deleted sites are shown.
    "Sites window": items("SitesWindow", "Show &deleted sites", "&New site from the form...",
                          "&Open", "&Rename...", "D&uplicate...", "De&lete",
                          "Update from &template..."),
    "Sites window, deleted shown": items("SitesWindow", "Show &deleted sites",
                                         "&New site from the form...", "&Open", "&Rename...",
                                         "D&uplicate...", "Re&store", "Update from &template..."),
    "number field menu": items("NumberField", "&Step up", "Step &down"),
    "support report": items("SupportReportDialog",
                            "&What happened? Your words go into the report:",
                            "&Include phone numbers and SMS texts as they are", "&Save report..."),
}

ACCELERATOR = re.compile(r"&([^&\s])")


def accelerator(text):
    match = ACCELERATOR.search(text.replace("&&", ""))
    return match.group(1).lower() if match else None


def check(path, name, english=False):
    translations = {}
    for context in ET.parse(path).getroot().iter("context"):
        # lupdate names a context with its namespaces: tarvel::ui::MainMenu
        context_name = (context.findtext("name") or "").split("::")[-1]
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("vanished", "obsolete"):
                continue
            source = message.findtext("source") or ""
            text = translation.text or ""
            if english or translation.get("type") == "unfinished" or not text:
                text = source
            translations[(context_name, source)] = text
    problems = []
    for group, members in GROUPS.items():
        present = [m for m in members if m in translations]
        if len(present) < 2:
            problems.append(f"{name}: {group}: the table names items the window no longer has")
            continue
        keys = {}
        for member in present:
            text = translations[member]
            key = accelerator(text)
            if key is None:
                problems.append(f"{name}: {group}: '{text}' ({member[1]}) has no Alt key")
            else:
                keys.setdefault(key, []).append(text)
        for key, texts in keys.items():
            if len(texts) > 1:
                problems.append(f"{name}: {group}: Alt+{key.upper()} on " +
                                ", ".join(f"'{t}'" for t in texts))
    return problems


folder = Path(sys.argv[1])
# English holds few messages of its own: its texts are the sources.
files = sorted(f for f in folder.glob("tarvel_*.ts") if f.stem != "tarvel_en")
problems = [p for f in files for p in check(f, f.name)]
if files:
    problems += check(files[0], "English", english=True)
for problem in problems:
    print(problem)
print(f"accelerator_check: {len(files)} translations and English, {len(GROUPS)} groups each, "
      f"{len(problems)} problems")
sys.exit(1 if problems or not files else 0)
