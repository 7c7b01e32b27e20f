#pragma once
// What every scenario family of the line bench shares: the options, the work
// folder with the configuration sent (the rich one, or a typical one), the emulator, one run of the
// real `tarvel` program over a fresh modelled line, what the clean runs left to compare against,
// and the outcomes the targets are judged on.

#include "bench/line/line_model.h"
#include "emulator/dialer_emulator.h"
#include "emulator/memory_image.h"
#include "model/configuration.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::bench {

struct Options {
    std::string tarvel;
    std::filesystem::path work;
    int runs = 3;
    int cleanRuns = 0;    // runs of each clean transfer; 0 for `runs`
    bool trace = false;   // the program's --trace goes to its .err file
    std::string only;     // runs whose transfer and fault contain this, when set
    bool typical = false; // the typical configuration in place of the rich one
};

enum class Program {
    Tarvel,          // tarvel send FILE, or tarvel read --output FILE (the verified read)
    TarvelSingle,    // tarvel read --single: one pass, unverified
    TarvelVerify,    // tarvel send FILE --verify
    ReferenceReader, // this bench as the least reader there is
};

// One run's outcome, as the targets weigh it.
struct Outcome {
    Exchange exchange = Exchange::Send;
    Fault fault;
    bool completed = false;
    bool asExpected = false;
    bool hung = false;
    bool doneWrong = false; // ended done with a field or record that differs from the clean run
    double vsClean = 0;     // elapsed over the median clean run
    int passes = 0;
    std::optional<double> faultToExit;
};

// What the clean runs measured; the fault runs are set against it.
struct CleanFigures {
    double send = 1;        // median elapsed of a clean send
    double read = 1;        // of a clean verified read
    double sendRatio = 0;   // worst elapsed over line-rate bound
    double singleRatio = 0; // of a one-pass read
    double readOnePass = 0; // worst verified read over the line-rate bound of one pass
    int readPassesMost = 0; // most passes a clean verified read took
    double sendP99 = 0;     // turnaround's 99th percentile
    double readP99 = 0;
    bool allDone = true;
};

// What a failed read left: the file, and the fields it named on stderr.
struct ReadAftermath {
    bool fileWritten = false;
    std::optional<int> differing; // fields that differ from the clean read, when written
    int namedFields = 0;          // field keys named after the reason
    int unknownNames = 0;         // lines after the reason that are no field key
};

class Runner {
public:
    explicit Runner(Options options);

    const Options& options() const { return options_; }
    int runs() const { return options_.runs; }
    // Whether --only lets this run through.
    bool selected(Exchange exchange, const Fault& fault) const;
    // A fresh name for the files of one run.
    std::string nameFor(Exchange exchange, const char* what);

    // Runs the program over a fresh modelled line with the fault.
    Measured transfer(Exchange exchange, const Fault& fault, const std::string& name,
                      Program program = Program::Tarvel);

    // The dialer's memory after the first clean send, and the file of the first
    // clean read: what every later run is compared with.
    void keepCleanSend();
    void keepCleanRead(const std::string& name);
    // Records the dialer now holds otherwise than after the clean send.
    int recordsDifferingFromClean() const;
    // What a read under this name left behind.
    ReadAftermath readAftermath(const std::string& name, const Measured& m) const;

    CleanFigures clean;
    std::vector<double> lateness; // of every clean run's hand-overs
    std::vector<Outcome> outcomes;

private:
    std::filesystem::path fileOf(const std::string& name, const char* extension) const;
    int resends(const Measured& m) const;

    Options options_;
    std::filesystem::path sent_;
    DialerEmulator dialer_;
    MemoryImage cleanMemory_;
    Configuration cleanRead_;
    int names_ = 0;
};

// Markdown helpers for the tables.
std::string formatted(const char* format, double value);
const char* verdict(bool met);
// A chance in per cent, with a floor below which it shows as nil.
std::string chanceText(double percent);

} // namespace tarvel::bench
