/*
 * On POSIX systems marking the program as running does nothing.
 */
#include "platform/running_mark.h"

namespace tarvel::platform {

void markRunning() {}

} // namespace tarvel::platform
