// lupdate cannot see the texts of the field catalogue, which is plain C++:
// translations/catalogue_texts.cpp lists them for it. This test keeps that
// list equal to the catalogue; when it is stale it writes the current one
// beside the test to be copied over.
#include "model/field_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace tarvel {
namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string expectedFile() {
    std::string out = "// The field catalogue's texts, in catalogue order, for lupdate: it cannot\n"
                      "// see into model/. Not compiled. tests/translations keeps this list equal\n"
                      "// to the catalogue.\n"
                      "// clang-format off\n"
                      "static const char* const kCatalogueTexts[] = {\n";
    std::set<std::string> seen;
    for (const FieldSpec& f : catalogue::fields()) {
        for (const std::string* text :
             {&f.page, &f.innerPage, &f.label, &f.label2, &f.unit, &f.hint}) {
            if (text->empty() || !seen.insert(*text).second)
                continue;
            out += "    QT_TRANSLATE_NOOP(\"Catalogue\", " + quoted(*text) + "),\n";
        }
    }
    return out + "};\n// clang-format on\n";
}

TEST(CatalogueTexts, TheListForLupdateIsTheCatalogues) {
    std::ifstream in(TARVEL_SOURCE_DIR "/translations/catalogue_texts.cpp", std::ios::binary);
    std::stringstream file;
    file << in.rdbuf();
    const std::string expected = expectedFile();
    if (file.str() != expected) {
        std::ofstream out("catalogue_texts.cpp", std::ios::binary);
        out << expected;
    }
    EXPECT_EQ(file.str(), expected)
        << "copy catalogue_texts.cpp from the test's folder into translations/";
}

} // namespace
} // namespace tarvel
