// Any bytes as a configuration file. Checks that parsing keeps every byte,
// reading stays within its limits, and writing one entry changes what reads
// back for that entry alone, in a document that parses back to the same bytes.

#include "files/configuration_file.h"
#include "files/profile_document.h"
#include "model/configuration.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tarvel;

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "profile_reader_fuzz: %s\n", what);
        std::abort();
    }
}

std::vector<std::optional<std::string>> readAll(const ProfileDocument& document) {
    std::vector<std::optional<std::string>> values;
    for (const FieldSpec& field : catalogue::fields())
        values.push_back(document.read(field.section, field.name));
    return values;
}

// What reading gives for `value` written alone.
std::optional<std::string> readBackAlone(std::string_view value) {
    ProfileDocument alone;
    alone.write("S", "k", value);
    return alone.read("S", "k");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ProfileDocument document = ProfileDocument::parse(bytes);
    require(document.bytes() == bytes, "parsing lost bytes");

    const auto before = readAll(document);
    for (const auto& value : before)
        require(!value || value->size() <= ProfileDocument::kMaxValueLength, "value too long");
    (void)profileBoolean(bytes);

    Configuration config;
    if (holdsConfigurationSection(document))
        readConfiguration(document, config);

    // One entry, chosen and filled from the input itself.
    const FieldId target = size % catalogue::kFieldCount;
    const FieldSpec& field = catalogue::spec(target);
    const std::string_view value = bytes.substr(0, 40);
    document.write(field.section, field.name, value);

    const ProfileDocument reparsed = ProfileDocument::parse(document.bytes());
    require(reparsed.bytes() == document.bytes(), "written document does not parse back");
    const auto after = readAll(reparsed);
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        if (id == target)
            require(after[id] == readBackAlone(value), "written entry reads back otherwise");
        else
            require(after[id] == before[id], "writing one entry changed another");
    }
    return 0;
}
