#pragma once
// The standard streams as the commands expect them on every system.

namespace tarvel::cli {

// Output goes out byte for byte (no CR added before LF on Windows) and the
// console shows it as UTF-8, so that output is the same on every system; the
// console's own code page comes back when the program ends.
void prepareStandardStreams();

// The system's own reasons (strerror) in English whatever the user's
// language, as the rest of the command line: scripts read them. Called after
// the application object, which takes the user's locale.
void keepSystemMessagesEnglish();

} // namespace tarvel::cli
