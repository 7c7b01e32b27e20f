#include "ui/differences_window.h"

#include "ui/dialogs/screen_room.h"
#include "ui/form/compare_marks.h"
#include "ui/form/field_caption.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvel::ui {
namespace {

constexpr int kChangedBy = 3; // the column "Last changed by", when there is one

} // namespace

DifferencesWindow::DifferencesWindow(QWidget* parent)
    : QDialog(parent), summary_(new QLabel(this)), list_(new QTreeWidget(this)) {
    setObjectName("differencesWindow");
    setModal(false);
    resize(640, 360);
    list_->setObjectName("differencesList");
    list_->setRootIsDecorated(false);
    list_->setAlternatingRowColors(true);
    list_->setUniformRowHeights(true);
    summary_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    list_->viewport()->installEventFilter(this);
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        emit fieldChosen(item->data(0, Qt::UserRole).value<qulonglong>());
    });
}

void DifferencesWindow::showDifferences(const std::vector<FieldDifference>& differences,
                                        const QString& otherName,
                                        const std::map<FieldId, QString>& changedBy) {
    setWindowTitle(tr("Differences with %1").arg(otherName));
    summary_->setText(differences.empty() ? tr("The form holds the same as %1.").arg(otherName)
                      : differences.size() == 1
                          ? tr("1 field of the form differs from %1; it is marked in the form "
                               "with a frame and \u2260.")
                                .arg(otherName)
                          : tr("%n fields of the form differ from %1; they are marked in the form "
                               "with a frame and \u2260.",
                               nullptr, static_cast<int>(differences.size()))
                                .arg(otherName));
    list_->clear();
    QStringList headers{tr("Field"), tr("In the form"), otherName};
    if (!changedBy.empty())
        headers << tr("Last changed by");
    list_->setColumnCount(static_cast<int>(headers.size()));
    list_->setHeaderLabels(headers);
    for (const FieldDifference& d : differences) {
        QStringList cells{fieldCaption(d.field), shownValue(d.field, d.a),
                          shownValue(d.field, d.b)};
        if (!changedBy.empty()) {
            const auto found = changedBy.find(d.field);
            cells << (found == changedBy.end() ? QString() : found->second);
        }
        auto* item = new QTreeWidgetItem(list_, cells);
        item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(d.field));
        item->setToolTip(0, QString::fromStdString(catalogue::spec(d.field).name));
    }
    // The field column takes up to two fifths of the list: the window grows
    // until the longest caption fits whole, as far as its screen allows.
    int caption = 0;
    for (int row = 0; row < list_->topLevelItemCount(); ++row)
        caption = std::max(
            caption, list_->fontMetrics().horizontalAdvance(list_->topLevelItem(row)->text(0)));
    // Who changed each field is read whole: its column takes its texts' width
    // beside the others' share.
    int changer = 0;
    for (int row = 0; row < list_->topLevelItemCount() && !changedBy.empty(); ++row)
        changer = std::max(changer, list_->fontMetrics().horizontalAdvance(
                                        list_->topLevelItem(row)->text(kChangedBy)) +
                                        12);
    constexpr int kFrames = 48; // the window's and the list's margins and frame
    const int needed = (caption + 12) * 5 / 2 + changer + kFrames;
    if (needed > width())
        resize(std::min(needed, screen()->availableGeometry().width()), height());
    placeColumns();
}

void DifferencesWindow::placeColumns() {
    shareColumns(*list_);
    if (list_->columnCount() > kChangedBy)
        list_->header()->setSectionResizeMode(kChangedBy, QHeaderView::ResizeToContents);
}

void DifferencesWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeColumns();
}

bool DifferencesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::Resize)
        placeColumns();
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvel::ui
