/*
 * Shows the outcome of comparing the form with what was read back. showDifferences can be called
 * repeatedly on one window, which switches between a lone summary line and a summary with a list.
 * Whenever the rows or the window's size change, the columns are shared out again.
 */
#include "ui/dialogs/verify_report.h"

#include "ui/dialogs/screen_room.h"
#include "ui/form/field_caption.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tarvel::ui {
namespace {

// Values are single-byte texts; line breaks shown as such would break the row.
QString shown(const std::string& value) {
    // Latin-1 maps each byte to one character, and the explicit length keeps any null bytes in the
    // value.
    return QString::fromLatin1(value.data(), static_cast<qsizetype>(value.size()))
        .replace(QLatin1String("\r\n"), QStringLiteral(" \u21B5 "));
}

} // namespace

VerifyReport::VerifyReport(QWidget* parent)
    : QDialog(parent), summary_(new QLabel(this)), list_(new QTreeWidget(this)) {
    setObjectName("verifyReport");
    setWindowTitle(tr("Read back after sending"));
    // Needs the title set just above, since it measures that text.
    makeRoomForTitle(*this);
    summary_->setWordWrap(true);
    list_->setColumnCount(3);
    list_->setHeaderLabels({tr("Field"), tr("Form"), tr("Dialer")});
    list_->setRootIsDecorated(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(640, 360);
}

void VerifyReport::showDifferences(const std::vector<FieldDifference>& differences) {
    list_->clear();
    if (differences.empty()) {
        summary_->setText(tr("All fields match: the dialer holds what the form shows."));
        list_->hide();
        // With the list hidden, the window shrinks to the summary and the button.
        adjustSize();
        return;
    }
    const QString count = differences.size() == 1
                              ? tr("1 field in the dialer differs from the form.")
                              : tr("%n fields in the dialer differ from the form.", nullptr,
                                   static_cast<int>(differences.size()));
    summary_->setText(count +
                      tr(" Send again; a field that differs again does not fit the dialer."));
    for (const FieldDifference& d : differences) {
        auto* row = new QTreeWidgetItem(list_, {fieldCaption(d.field), shown(d.a), shown(d.b)});
        row->setToolTip(0, QString::fromStdString(catalogue::spec(d.field).name));
    }
    // Undoes the hiding and shrinking that an earlier call without differences may have left.
    list_->show();
    resize(640, 360);
    // The resize sends no event when the size is already 640 by 360, so the new captions are
    // measured here as well.
    shareColumns(*list_);
}

void VerifyReport::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    shareColumns(*list_);
}

} // namespace tarvel::ui
