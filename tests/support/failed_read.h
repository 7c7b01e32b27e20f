#pragma once
// The main window's read over the demo dialer when its passes do not confirm
// every field: what the dialer holds, which answers carry which fields, and
// Read pressed with the read dialog watched while it is open.

#include "model/configuration.h"
#include "model/field_catalogue.h"
#include "tests/support/demo_dialer.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/uNacitat.h"

#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QTimer>

#include <vector>

namespace tarvel::testing::failed_reads {

inline FieldId id(const char* name) {
    return *catalogue::find(name);
}

// What the dialer holds in these tests.
inline Configuration dialerHolds() {
    Configuration config;
    config.setText("editTCV1_1", "0911222333");
    config.setText("editTCV1_2", "0911444555");
    config.setText("editPZS1_1", "+421900123456");
    config.setText("editPCO_1", "0220123456");
    config.setText("editPCO_3", "12AB");
    config.setText("memoSMSV1", "Alarm: front door opened at the warehouse, call the guard");
    config.setText("memoSMSNV1", "Front door closed again");
    config.setText("spinINTERVAL", "30");
    return config;
}

// Answers are counted as the records: editTCV1_1 is answer 33, the second
// chunk of memoSMSV1 answer 115, editPCO_1 answer 291.
constexpr int kTCV1_1 = 33;
constexpr int kSecondChunk = 115;
constexpr int kPCO_1 = 291;

// What the read dialog showed while it was open.
struct Watched {
    bool timedOut = false;
    std::vector<QString> passLines; // the bar's texts, each once, in order
    bool cancelAlwaysVisible = true;
    bool linesFit = true; // each line of passes fits the bar and the dialog the screen
};

// Presses Read and waits for the command to end, watching the read dialog.
inline Watched pressRead(WindowHarness& h) {
    Watched watched;
    ui::ProgressDialog* dialog = h.window->readDialog();
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!dialog->isVisible())
            return;
        watched.cancelAlwaysVisible = watched.cancelAlwaysVisible && dialog->btnStorno->isVisible();
        const QString line = dialog->Gauge1->format();
        QProgressBar* bar = dialog->Gauge1;
        watched.linesFit = watched.linesFit &&
                           bar->fontMetrics().horizontalAdvance(line) <= bar->width() &&
                           bar->geometry().right() < dialog->width() &&
                           dialog->btnStorno->geometry().right() < dialog->width() &&
                           dialog->width() <= dialog->screen()->availableGeometry().width();
        if (line.startsWith("Pass ") &&
            (watched.passLines.empty() || watched.passLines.back() != line))
            watched.passLines.push_back(line);
    });
    look.start();
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] {
        watched.timedOut = true;
        dialog->btnStorno->click();
    });
    limit.start(kTransferLimitMs);
    h.window->findChild<QPushButton*>("btnNacitat")->click();
    return watched;
}

// How a field the read left in doubt describes itself.
inline constexpr const char* kNotConfirmed = "Not confirmed by the read";

} // namespace tarvel::testing::failed_reads
