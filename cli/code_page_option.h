#pragma once
// --codepage NAME: the code page in which the commands that show texts read
// the texts' bytes. Without it TARVEL_CODEPAGE names one, else the system's
// choice. Output is UTF-8; the bytes in files never change.

#include "text/code_page.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace tarvel::cli {

const QCommandLineOption& codePageOption();

// The code page the command line chose; a name that names none is a UsageError.
text::CodePage chosenCodePage(const QCommandLineParser& parser);

} // namespace tarvel::cli
