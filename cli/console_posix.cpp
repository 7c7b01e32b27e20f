/*
 * Leaves the streams as they are and sets only the message locale, to the C locale's English.
 */
#include "cli/console.h"

#include <clocale>

namespace tarvel::cli {

void prepareStandardStreams() {}

void keepSystemMessagesEnglish() {
    std::setlocale(LC_MESSAGES, "C");
}

} // namespace tarvel::cli
