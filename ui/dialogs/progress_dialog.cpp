#include "ui/dialogs/progress_dialog.h"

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
} // namespace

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
    Label1->setGeometry(kMargin, 4, shape.clientSize.width() - 2 * kMargin,
                        fontMetrics().height() + 2);

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName("Gauge1");
    Gauge1->setRange(0, shape.maximum);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(true);
    Gauge1->setGeometry((shape.clientSize.width() - kBarWidth) / 2, Label1->geometry().bottom() + 3,
                        kBarWidth, kBarHeight);
    QPalette palette = Gauge1->palette();
    palette.setColor(QPalette::Highlight, QColor(kNavy));
    Gauge1->setPalette(palette);

    btnStorno = new QPushButton(QCoreApplication::translate("Dialogs", "Cancel"), this);
    btnStorno->setObjectName("btnStorno");
    btnStorno->setAutoDefault(false);
    btnStorno->setGeometry((shape.clientSize.width() - kButtonWidth) / 2,
                           shape.clientSize.height() - kButtonHeight - 4, kButtonWidth,
                           kButtonHeight);
    connect(btnStorno, &QPushButton::clicked, this, &ProgressDialog::reject);
}

void ProgressDialog::showView(const TransferView& view) {
    setStatus(QString::fromStdString(view.status));
    setProgress(view.progress, view.maximum);
    setCancelVisible(view.cancelVisible);
    setPasses(view.pass, view.mostPasses, view.unconfirmedFields);
}

void ProgressDialog::setPasses(int pass, int mostPasses, int unconfirmedFields) {
    if (pass <= 0) {
        Gauge1->resetFormat();
        return;
    }
    Gauge1->setFormat(unconfirmedFields == 1
                          ? QCoreApplication::translate(
                                "Dialogs", "Pass %1 of at most %2: 1 field not yet confirmed")
                                .arg(pass)
                                .arg(mostPasses)
                          : QCoreApplication::translate(
                                "Dialogs", "Pass %1 of at most %2: %3 fields not yet confirmed")
                                .arg(pass)
                                .arg(mostPasses)
                                .arg(unconfirmedFields));
}

void ProgressDialog::setStatus(const QString& text) {
    Label1->setText(messageText(text));
}

void ProgressDialog::setProgress(int value, int maximum) {
    if (maximum > 0)
        Gauge1->setMaximum(maximum);
    Gauge1->setValue(value);
}

void ProgressDialog::setCancelVisible(bool visible) {
    btnStorno->setVisible(visible);
}

void ProgressDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QWidget* owner = parentWidget()) {
        const QRect frame = owner->frameGeometry();
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
}

void ProgressDialog::reject() {
    emit cancelRequested();
    QDialog::reject();
}

} // namespace tarvel::ui
