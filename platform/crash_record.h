#pragma once
// Crash records: when the program crashes (a bad memory access, an abort, a
// bus or arithmetic fault, an illegal instruction, std::terminate) it leaves
// one file in a folder of its own and nothing else happens: nothing is sent
// anywhere. Linux and the other POSIX systems write the signal, the time and
// a backtrace as text; Windows writes a minidump.

#include <filesystem>
#include <string>

namespace tarvel::platform {

// Every record's name starts so: "crash-YYYYMMDD-HHMMSS-PID" in UTC, then
// ".txt" (a backtrace) or ".dmp" (a minidump).
inline constexpr const char* kCrashRecordPrefix = "crash-";

// From now on a crash of this process writes its record into `folder`
// (created then when missing), naming `program` ("Programmer for Tarvel
// 1.0.0"). Arming again replaces the folder and the name.
void recordCrashes(const std::filesystem::path& folder, const std::string& program);

} // namespace tarvel::platform
