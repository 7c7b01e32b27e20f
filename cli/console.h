#pragma once
// The standard streams as the commands expect them on every system.

namespace tarvel::cli {

// Output goes out byte for byte (no CR added before LF on Windows) and the
// console shows it as UTF-8, so that output is the same on every system.
void prepareStandardStreams();

} // namespace tarvel::cli
