#pragma once
// The common shape of the two progress dialogs: a status line, a navy progress
// bar, a Cancel button, a fixed dialog frame without title-bar buttons, centred
// on the main window. The dialog shows the transfer's view and asks for Cancel;
// the transfer itself runs in the link's driver.

#include "link/transfer.h"

#include <QDialog>

#include <chrono>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tarvel::ui {

struct DialogShape {
    const char* objectName;
    const char* caption;
    QSize clientSize;
    const char* label;                        // the status line before the first view
    int maximum;                              // set at creation
    std::chrono::milliseconds wakeUpInterval; // the transfer's timer
};

class ProgressDialog : public QDialog {
    Q_OBJECT

public:
    ProgressDialog(const DialogShape& shape, QWidget* parent);

    const DialogShape& shape() const { return shape_; }
    QLabel* Label1 = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QPushButton* btnStorno = nullptr;

    // The status line, progress and Cancel as the transfer reports them, and
    // a read's passes.
    void showView(const TransferView& view);

public slots:
    void setStatus(const QString& text);
    void setProgress(int value, int maximum);
    void setCancelVisible(bool visible);
    // The bar tells how far a read's passes came ("Pass 4 of at most 12: 3
    // fields not yet confirmed"); pass 0 (a send) shows the percentage.
    void setPasses(int pass, int mostPasses, int unconfirmedFields);

signals:
    // Cancel was pressed (or Escape): the transfer is to end.
    void cancelRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    // The status line, the bar and Cancel across the dialog's width.
    void layOut();

    DialogShape shape_;
};

} // namespace tarvel::ui
