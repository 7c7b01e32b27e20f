#include "platform/program_place.h"

#include "platform/file_system.h"

#include <cstdio>
#include <string>
#include <system_error>

namespace tarvel::platform {

std::optional<PortablePlace> portablePlaceIn(const std::filesystem::path& folder) {
    if (folder.empty())
        return std::nullopt;
    std::error_code error;
    PortablePlace place{folder / kPortableSettingsName, folder / kPortableDataName};
    if (fileStatus(place.settings, error).type() != std::filesystem::file_type::regular)
        return std::nullopt;
    std::filesystem::create_directory(place.data, error);
    if (fileStatus(place.data, error).type() != std::filesystem::file_type::directory)
        return place;
    // A folder may let a file be made or not whatever its bits say (a share,
    // a medium written once): a file made and removed again tells.
    const std::filesystem::path probe = place.data / ".tarvel-write-probe";
    removeFile(probe); // one left by a copy that stopped in between
    if (std::FILE* file = createNewFile(probe)) {
        std::fclose(file);
        place.dataWritable = removeFile(probe);
    }
    return place;
}

const std::optional<PortablePlace>& portablePlace() {
    static const std::optional<PortablePlace> place = portablePlaceIn(programFolder());
    return place;
}

} // namespace tarvel::platform
