// The cost of one look at the system's serial ports, which the window's port
// list takes every second on its event loop.
//
//   tarvel-port-listing-bench [--runs N]   prints "ports median_us max_us" of N looks

#include "ports/qt/serial_ports.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    int runs = 200;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));

    std::vector<qint64> micros;
    std::size_t ports = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        ports = tarvel::systemSerialPorts().size();
        micros.push_back(clock.nsecsElapsed() / 1000);
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%zu %lld %lld\n", ports, static_cast<long long>(micros[micros.size() / 2]),
                static_cast<long long>(micros.back()));
    return 0;
}
