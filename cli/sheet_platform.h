#pragma once
// The Qt platform a sheet is laid out on: one that needs no display and
// finds the system's fonts, so that a PDF carries its text.

namespace tarvel::cli {

// Chooses that platform; called before the QGuiApplication is made.
void chooseSheetPlatform();

} // namespace tarvel::cli
