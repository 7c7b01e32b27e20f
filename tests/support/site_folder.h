#pragma once
// A fresh folder of its own for each test, removed afterwards, and small file helpers.

#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"

namespace tarvel::testing {

using SiteFolder = TemporaryFolder;

} // namespace tarvel::testing
