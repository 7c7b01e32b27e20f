/*
 * Lets the user name a template and tick the fields it holds, in a tree of groups with their
 * fields. The constructor builds the tree from the form's groups and the field catalogue and
 * stores each field's id on its row. tick() and chosen() work through those stored ids, so they
 * depend neither on captions nor on the order of rows. Save is enabled by the name alone; an empty
 * choice is possible.
 */
#include "ui/dialogs/template_fields_dialog.h"

#include "ui/form/field_caption.h"
#include "ui/form/form_look.h"
#include "ui/form/form_texts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tarvel::ui {
namespace {

// Set on field rows, in column 0; group rows carry no id, so the loops below read it from child
// rows.
constexpr int kFieldRole = Qt::UserRole;

// A field's label within its group: its caption without the group's.
QString labelInGroup(FieldId id, const QString& group) {
    // The 2 skips the comma and the space: in a group "Line", the caption "Line, Number" becomes
    // "Number". A caption without that prefix stays whole.
    const QString caption = fieldCaption(id);
    return caption.startsWith(group + QStringLiteral(", ")) ? caption.mid(group.size() + 2)
                                                            : caption;
}

} // namespace

TemplateFieldsDialog::TemplateFieldsDialog(QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(this)), tree_(new QTreeWidget(this)) {
    setObjectName("templateFieldsDialog");
    setWindowTitle(tr("Save as template"));
    resize(560, 560);

    name_->setObjectName("templateName");
    name_->setAccessibleName(tr("Name of the template"));
    name_->setPlaceholderText(tr("For example: Company defaults"));

    tree_->setObjectName("templateFields");
    tree_->setAccessibleName(tr("Fields the template sets"));
    tree_->setHeaderLabels({tr("Field"), tr("Key")});
    for (const GroupLook& group : look::groups()) {
        // In the window's language, as the form and fieldCaption() show it.
        const QString caption = lookText(group.caption).simplified();
        // The group's row is made at its first visible field, so a group whose fields are all
        // hidden gets no empty row.
        QTreeWidgetItem* groupItem = nullptr;
        for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
            const FieldSpec& field = catalogue::spec(id);
            if (field.group != group.name || field.hidden)
                continue;
            if (!groupItem) {
                groupItem = new QTreeWidgetItem(tree_, {caption});
                // With the automatic third state, ticking a group ticks all its fields, and a
                // group with some of its fields ticked shows as partly ticked.
                groupItem->setFlags(groupItem->flags() | Qt::ItemIsUserCheckable |
                                    Qt::ItemIsAutoTristate);
                groupItem->setCheckState(0, Qt::Unchecked);
            }
            auto* item = new QTreeWidgetItem(
                groupItem, {labelInGroup(id, caption), QString::fromStdString(field.name)});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
            item->setData(0, kFieldRole, static_cast<int>(id));
        }
    }
    tree_->resizeColumnToContents(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    QPushButton* save = buttons->button(QDialogButtonBox::Save);
    save->setObjectName("templateSave");
    const auto ready = [this, save] { save->setEnabled(!name_->text().trimmed().isEmpty()); };
    connect(name_, &QLineEdit::textChanged, this, ready);
    // The name starts empty, so this first call disables Save until something other than spaces is
    // typed.
    ready();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("&Name:"), name_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(tree_);
    layout->addWidget(buttons);
}

// Adds ticks and clears none, so fields ticked before stay so. An id without a row, such as a
// hidden field's, is passed over, and the group's box follows its fields.
void TemplateFieldsDialog::tick(const std::vector<FieldId>& fields) {
    for (int g = 0; g < tree_->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree_->topLevelItem(g);
        for (int f = 0; f < group->childCount(); ++f) {
            QTreeWidgetItem* item = group->child(f);
            const auto id = static_cast<FieldId>(item->data(0, kFieldRole).toInt());
            if (std::ranges::find(fields, id) != fields.end())
                item->setCheckState(0, Qt::Checked);
        }
    }
}

std::vector<FieldId> TemplateFieldsDialog::chosen() const {
    std::vector<FieldId> ids;
    for (int g = 0; g < tree_->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = tree_->topLevelItem(g);
        for (int f = 0; f < group->childCount(); ++f)
            if (group->child(f)->checkState(0) == Qt::Checked)
                ids.push_back(static_cast<FieldId>(group->child(f)->data(0, kFieldRole).toInt()));
    }
    // Rows stand in the order of the groups, which need not be that of the ids: rows with ids 5, 9
    // and then 2 come back as 2, 5, 9.
    std::ranges::sort(ids);
    return ids;
}

} // namespace tarvel::ui
