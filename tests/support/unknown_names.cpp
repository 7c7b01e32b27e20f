// Built into every test: a by-name write that names no field fails the test
// that made it (in a debug build the model's assert stops it first).

#include "model/configuration.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const bool failOnUnknownNames = [] {
    tarvel::reportUnknownNamesTo([](std::string_view name) {
        ADD_FAILURE() << "a by-name write names no field: \"" << std::string(name) << "\"";
    });
    return true;
}();

} // namespace
