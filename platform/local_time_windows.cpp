/*
 * Fills a zeroed std::tm through Microsoft's localtime_s, which takes the result first.
 */
#include "platform/local_time.h"

namespace tarvel::platform {

std::tm localTime(std::time_t moment) {
    std::tm local{};
    localtime_s(&local, &moment);
    return local;
}

} // namespace tarvel::platform
