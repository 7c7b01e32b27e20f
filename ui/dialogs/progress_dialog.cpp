/*
 * Shows the course of a transfer: a status line, a bar and a Cancel button. showView() passes one
 * TransferView on to the setters, which can also be called singly. The widgets are in no Qt
 * layout, so whatever changes the dialog's width must call layOut() afterwards. Cancelling emits a
 * signal and closes the dialog; stopping the transfer is up to the receiver.
 */
#include "ui/dialogs/progress_dialog.h"

#include "ui/dialogs/screen_room.h"
#include "ui/form/form_texts.h"

#include <QCoreApplication>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace tarvel::ui {
namespace {
constexpr QRgb kNavy = 0x000080;
constexpr int kMargin = 8;
constexpr int kBarWidth = 225;
constexpr int kBarHeight = 20;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 22;
constexpr int kTitleBarExtras = 60;
} // namespace

// CustomizeWindowHint drops the default title bar buttons, so only the title asked for here
// remains.
ProgressDialog::ProgressDialog(const DialogShape& shape, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      shape_(shape) {
    setObjectName(shape.objectName);
    setWindowTitle(QCoreApplication::translate("Dialogs", shape.caption));
    setModal(true);
    setFixedSize(shape.clientSize);

    Label1 = new QLabel(messageText(shape.label), this);
    Label1->setObjectName("Label1");

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName("Gauge1");
    Gauge1->setRange(0, shape.maximum);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(true);
    QPalette palette = Gauge1->palette();
    palette.setColor(QPalette::Highlight, QColor(kNavy));
    Gauge1->setPalette(palette);

    btnStorno = new QPushButton(QCoreApplication::translate("Dialogs", "Cancel"), this);
    btnStorno->setObjectName("btnStorno");
    // An auto-default button would be pressed by Enter and so cancel the transfer by accident.
    btnStorno->setAutoDefault(false);
    connect(btnStorno, &QPushButton::clicked, this, &ProgressDialog::reject);
    // Wide enough for its caption whole, which the title bar would cut
    // otherwise ("Odosiali... pre Tarvel"); the program's name after it may
    // be cut. The title bar's icon and margins take about 60.
    const int titled = titleTextWidth(*this, false) + kTitleBarExtras;
    if (titled > width())
        setFixedSize(titled, height());
    layOut();
}

void ProgressDialog::showView(const TransferView& view) {
    setStatus(QString::fromStdString(view.status));
    setProgress(view.progress, view.maximum);
    setCancelVisible(view.cancelVisible);
    setPasses(view.pass, view.mostPasses, view.unconfirmedFields);
}

void ProgressDialog::setPasses(int pass, int mostPasses, int unconfirmedFields) {
    // No pass is counted, so the bar goes back to its usual percentage text.
    if (pass <= 0) {
        Gauge1->resetFormat();
        return;
    }
    const QString line =
        unconfirmedFields == 1
            ? QCoreApplication::translate("Dialogs",
                                          "Pass %1 of at most %2: 1 field not yet confirmed")
                  .arg(pass)
                  .arg(mostPasses)
            : QCoreApplication::translate("Dialogs",
                                          "Pass %1 of at most %2: %n fields not yet confirmed",
                                          nullptr, unconfirmedFields)
                  .arg(pass)
                  .arg(mostPasses);
    Gauge1->setFormat(line);
    // The line is read on the bar whole: the dialog widens, never narrows,
    // as far as it needs, and stays centred where it was.
    const int needed = Gauge1->fontMetrics().horizontalAdvance(line) + 2 * kMargin;
    if (needed <= Gauge1->width())
        return;
    // A bar of 225 and a line of 260 need 276, so growth is 51: the dialog widens by that much and
    // moves 25 to the left. A hidden dialog is not moved, as showEvent() places it.
    const int growth = needed - Gauge1->width();
    setFixedSize(width() + growth, height());
    layOut();
    if (isVisible())
        move(x() - growth / 2, y());
}

// The bar takes up all the extra width. At a client width of 300 the space beside it is 75, so a
// dialog widened to 360 gets a bar of 285. Label and bar are placed from the top, the button from
// the bottom edge.
void ProgressDialog::layOut() {
    const int w = width();
    const int barWidth = w - (shape_.clientSize.width() - kBarWidth);
    Label1->setGeometry(kMargin, 4, w - 2 * kMargin, fontMetrics().height() + 2);
    Gauge1->setGeometry((w - barWidth) / 2, Label1->geometry().bottom() + 3, barWidth, kBarHeight);
    btnStorno->setGeometry((w - kButtonWidth) / 2, height() - kButtonHeight - 4, kButtonWidth,
                           kButtonHeight);
}

void ProgressDialog::setStatus(const QString& text) {
    Label1->setText(messageText(text));
}

void ProgressDialog::setProgress(int value, int maximum) {
    // The maximum goes first because QProgressBar ignores a value outside its range. A maximum of
    // 0 keeps the earlier one; set on the bar, it would turn it into a busy indicator.
    if (maximum > 0)
        Gauge1->setMaximum(maximum);
    Gauge1->setValue(value);
}

void ProgressDialog::setCancelVisible(bool visible) {
    btnStorno->setVisible(visible);
}

// Centres the dialog on its parent's frame at every show, by its width at that moment. Without a
// parent the position is left to Qt.
void ProgressDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QWidget* owner = parentWidget()) {
        const QRect frame = owner->frameGeometry();
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
}

// The Cancel button and Escape both end here. The signal goes out first, so directly connected
// receivers run while the dialog is still open.
void ProgressDialog::reject() {
    emit cancelRequested();
    QDialog::reject();
}

} // namespace tarvel::ui
