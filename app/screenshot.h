#pragma once
// The scenes of the screenshot program: each draws a window (or two) over
// sample data to the PNG files named in `out`, and gives the program's exit
// code. The program has made the offscreen application and installed the
// user's preferred language before a scene runs.

#include <QStringList>

namespace tarvel::screenshot {

int mainWindow(const QStringList& out);
int historyWindow(const QStringList& out);
int batchWindow(const QStringList& out);
int sitesWindow(const QStringList& out);
int supportDialogs(const QStringList& out);
int mergePreview(const QStringList& out);

} // namespace tarvel::screenshot
