#include "cli/history_hook.h"

#include "cli/cli_support.h"

#include "files/configuration_file.h"
#include "history/history_store.h"
#include "history/qt/history_place.h"
#include "history/qt/technician.h"
#include "history/transfer_log.h"
#include "sites/site_file.h"

#include <QFileInfo>

namespace tarvel::cli {
namespace {

using history::TransferLog;

std::string absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath().toStdString();
}

template <typename Keep> void keep(Keep&& keepIt) {
    try {
        history::HistoryStore store(history::historyFolder());
        TransferLog log(store, history::currentMoment);
        nameSitesByTheirFiles(log);
        recordTheTechnician(log);
        keepIt(log);
    } catch (const std::exception& e) { // FileError, or the folder's own trouble
        report(std::string("Warning: not kept in the history: ") + e.what() + ".", {});
    }
}

} // namespace

void nameSitesByTheirFiles(TransferLog& log) {
    log.nameSitesBy([](const std::string& file) {
        return sites::siteNameOf(std::filesystem::path(std::u8string(file.begin(), file.end())),
                                 text::defaultCodePage().page);
    });
}

void recordTheTechnician(TransferLog& log) {
    log.recordAuthorsBy([] { return history::currentAuthor(); });
}

void keepRead(const Configuration& read, const std::string& port, const QString& savedTo,
              bool verified) {
    keep([&](TransferLog& log) {
        log.readCompleted(read, {.port = port,
                                 .sourceFile = absolute(savedTo),
                                 .verified = verified,
                                 .verifyResult = verified ? "passed" : ""});
    });
}

SentSnapshot::SentSnapshot(const Configuration& sent, std::string port, const QString& file)
    : sent_(sent), port_(std::move(port)), file_(absolute(file)) {}

SentSnapshot::~SentSnapshot() {
    keep([&](TransferLog& log) {
        log.sendCompleted(sent_, {.port = port_,
                                  .sourceFile = file_,
                                  .verified = checked_,
                                  .verifyResult = checked_ ? historyWord(outcome_) : ""});
    });
}

} // namespace tarvel::cli
