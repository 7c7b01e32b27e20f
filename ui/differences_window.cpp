/*
 * Builds a modeless dialog once and refills it on each call of showDifferences(), which replaces
 * title, summary, headers and rows. Each row carries its field's id as data in column 0, and
 * activating the row sends that id out as fieldChosen; the form itself is not touched here.
 * Whether the form carries marks only alters the wording of the next summary, so it has to be set
 * before the filling.
 */
#include "ui/differences_window.h"

#include "ui/dialogs/screen_room.h"
#include "ui/form/compare_marks.h"
#include "ui/form/field_caption.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tarvel::ui {

// columns_ is built from list_, so list_ must stay declared before it: members are initialised in
// the order of the class.
DifferencesWindow::DifferencesWindow(QWidget* parent)
    : QDialog(parent), summary_(new QLabel(this)), list_(new QTreeWidget(this)),
      columns_(new SharedColumns(*list_, *list_->header())) {
    setObjectName("differencesWindow");
    setModal(false);
    resize(640, 360);
    list_->setObjectName("differencesList");
    list_->setRootIsDecorated(false);
    list_->setAlternatingRowColors(true);
    list_->setUniformRowHeights(true);
    summary_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // The type read here must be the one stored with setData() when the row is made.
        emit fieldChosen(item->data(0, Qt::UserRole).value<qulonglong>());
    });
}

void DifferencesWindow::showDifferences(const std::vector<FieldDifference>& differences,
                                        const QString& otherName,
                                        const std::map<FieldId, QString>& changedBy) {
    setWindowTitle(tr("Differences with %1").arg(otherName));
    const int count = static_cast<int>(differences.size());
    // The marks are asked about before the count, so a single difference without marks takes the
    // %n text as well.
    if (differences.empty())
        summary_->setText(tr("The form holds the same as %1.").arg(otherName));
    else if (!marksInForm_)
        summary_->setText(
            tr("%n fields of the form differ from %1.", nullptr, count).arg(otherName));
    else if (count == 1)
        summary_->setText(tr("1 field of the form differs from %1; it is marked in the form "
                             "with a frame and \u2260.")
                              .arg(otherName));
    else
        summary_->setText(tr("%n fields of the form differ from %1; they are marked in the form "
                             "with a frame and \u2260.",
                             nullptr, count)
                              .arg(otherName));
    // This deletes the rows but not the header, so the columns are set anew below: 3, or 4 when
    // changedBy has entries.
    list_->clear();
    QStringList headers{tr("Field"), tr("In the form"), otherName};
    if (!changedBy.empty())
        headers << tr("Last changed by");
    list_->setColumnCount(static_cast<int>(headers.size()));
    list_->setHeaderLabels(headers);
    for (int column = 0; column < headers.size(); ++column)
        list_->headerItem()->setToolTip(column, headers.at(column));
    for (const FieldDifference& d : differences) {
        QStringList cells{fieldCaption(d.field), shownValue(d.field, d.a),
                          shownValue(d.field, d.b)};
        if (!changedBy.empty()) {
            const auto found = changedBy.find(d.field);
            // A field without an entry still gets an empty cell.
            cells << (found == changedBy.end() ? QString() : found->second);
        }
        auto* item = new QTreeWidgetItem(list_, cells);
        item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(d.field));
        item->setToolTip(0, QString::fromStdString(catalogue::spec(d.field).name));
        // Starts at 1 to leave column 0 the catalogue's name as its tooltip.
        for (int column = 1; column < cells.size(); ++column)
            item->setToolTip(column, cells.at(column));
    }
    // The window grows until every text fits whole, as far as its screen allows.
    columns_->measure();
    const QMargins margins = layout()->contentsMargins();
    const int needed = columns_->wantedWidth() + margins.left() + margins.right();
    // Only ever widens: 700 needed in a window of 640 asks for 700, while one already 800 wide
    // stays.
    if (needed > width())
        resize(sizeWithinScreen(*this, QSize(needed, height())).width(), height());
}

} // namespace tarvel::ui
