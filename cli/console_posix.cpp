#include "cli/console.h"

namespace tarvel::cli {

void prepareStandardStreams() {}

} // namespace tarvel::cli
