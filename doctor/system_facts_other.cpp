// Systems whose adapters the doctor cannot see.
#include "doctor/system_facts.h"

namespace tarvel::doctor {

SystemFacts systemFacts(const std::string&) {
    return {};
}

} // namespace tarvel::doctor
