// Linux: the holders from the open files under /proc, the access from the
// device's owner, group and mode.
#include "ports/system/device_users.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace tarvel {
namespace {

// The file's bytes, as many as could be read. A process may end while its
// files under /proc are read: the read then fails (ESRCH), which counts as
// the end of the file, never as an error of the scan.
std::string fileText(const std::string& path) {
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

// The program's file name from its command line, else the kernel's name for it.
std::string programOf(const std::string& process) {
    const std::string commandLine = fileText("/proc/" + process + "/cmdline");
    std::string program = commandLine.substr(0, commandLine.find('\0'));
    if (const auto slash = program.rfind('/'); slash != std::string::npos)
        program.erase(0, slash + 1);
    if (!program.empty())
        return program;
    std::string comm = fileText("/proc/" + process + "/comm");
    while (!comm.empty() && comm.back() == '\n')
        comm.pop_back();
    return comm;
}

bool isProcess(std::string_view name) {
    return !name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

HolderReport deviceHolders(const std::string& path) {
    HolderReport report;
    struct stat device {};
    if (::stat(path.c_str(), &device) != 0 || !S_ISCHR(device.st_mode))
        return report;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return report;
    // This program only ever holds the port through the line that failed to open it.
    const std::string self = std::to_string(::getpid());
    bool everyProcessSeen = true;
    while (const dirent* entry = ::readdir(proc)) {
        const std::string process = entry->d_name;
        if (!isProcess(process) || process == self)
            continue;
        if (fileText("/proc/" + process + "/comm") == "ModemManager\n")
            report.modemManagerRunning = true;
        const std::string fdFolder = "/proc/" + process + "/fd";
        DIR* fds = ::opendir(fdFolder.c_str());
        if (!fds) {
            // Another user's process; one that ended since it was listed counts as seen.
            if (errno != ENOENT)
                everyProcessSeen = false;
            continue;
        }
        bool holds = false;
        while (const dirent* fd = ::readdir(fds)) {
            struct stat file {};
            if (!holds && isProcess(fd->d_name) &&
                ::stat((fdFolder + "/" + fd->d_name).c_str(), &file) == 0 &&
                S_ISCHR(file.st_mode) && file.st_rdev == device.st_rdev)
                holds = true;
        }
        ::closedir(fds);
        if (holds)
            report.holders.push_back({std::atoi(process.c_str()), programOf(process)});
    }
    ::closedir(proc);
    report.complete = everyProcessSeen;
    return report;
}

std::optional<DeviceAccess> deviceAccess(const std::string& path) {
    struct stat device {};
    if (::stat(path.c_str(), &device) != 0)
        return std::nullopt;
    const group* owningGroup = ::getgrgid(device.st_gid);
    const passwd* user = ::getpwuid(::getuid());
    if (!owningGroup || !user)
        return std::nullopt;
    DeviceAccess access;
    access.group = owningGroup->gr_name;
    access.userName = user->pw_name;
    const passwd* owner = ::getpwuid(device.st_uid);
    access.owner = owner ? owner->pw_name : std::to_string(device.st_uid);
    access.groupMayUse = (device.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    for (char** member = owningGroup->gr_mem; member && *member; ++member)
        if (access.userName == *member)
            access.userInGroup = true;
    // The group one logs in with counts as well.
    if (user->pw_gid == device.st_gid)
        access.userInGroup = true;
    return access;
}

} // namespace tarvel
