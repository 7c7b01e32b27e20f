// Built into every QTest program: a by-name write that names no field fails
// the test function that made it (in a debug build the model's assert stops
// it first).

#include "model/configuration.h"

#include <QTest>

#include <string>

namespace {

const bool failOnUnknownNames = [] {
    tarvel::reportUnknownNamesTo([](std::string_view name) {
        const std::string what = "a by-name write names no field: \"" + std::string(name) + "\"";
        QTest::qFail(what.c_str(), __FILE__, __LINE__);
    });
    return true;
}();

} // namespace
