// One writer of a shared folder standing in for a computer of its own: adds 1
// to the number in FOLDER/counter ROUNDS times, each under the folder lock.
//     folder_lock_writer FOLDER COMPUTER ROUNDS
// Exits 0 when done, 3 when it found another writer inside with it, 4 when
// the lock was not had, 2 on wrong arguments. It first leaves
// FOLDER/began-COMPUTER, so that a start the system failed can be told.
#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "platform/process.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using tarvel::platform::FolderLock;

long readNumber(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    long number = 0;
    in >> number;
    return number;
}

void writeNumber(const fs::path& file, long number) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << number;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4)
        return 2;
    const fs::path folder = argv[1];
    const std::string computer = argv[2];
    const int rounds = std::stoi(argv[3]);
    writeNumber(folder / ("began-" + computer), 1);
    // No holder here stands long: the lock's waits are left out of the test.
    const FolderLock::Times times{std::chrono::minutes(10), std::chrono::minutes(10)};
    FolderLock lock({computer, tarvel::platform::processId(), "Technician " + computer});
    const fs::path counter = folder / "counter";
    const fs::path inside = folder / "inside";
    for (int round = 0; round < rounds; ++round) {
        if (lock.lock(counter, times) != FolderLock::Outcome::Locked)
            return 4;
        std::FILE* mark = tarvel::platform::createNewFile(inside);
        if (!mark)
            return 3;
        std::fclose(mark);
        const long number = readNumber(counter);
        std::this_thread::yield(); // another writer without the lock would come in here
        writeNumber(counter, number + 1);
        tarvel::platform::removeFile(inside);
        lock.release();
    }
    return 0;
}
