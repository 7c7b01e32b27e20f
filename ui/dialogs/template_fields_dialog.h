#pragma once
// File > Save as template...: a name, and a tick per group and per field
// (groups and captions as on the form) for the fields the template sets.

#include "model/field_catalogue.h"

#include <QDialog>

#include <vector>

class QLineEdit;
class QTreeWidget;

namespace tarvel::ui {

class TemplateFieldsDialog final : public QDialog {
    Q_OBJECT

public:
    explicit TemplateFieldsDialog(QWidget* parent = nullptr);

    QLineEdit* name() const { return name_; }
    QTreeWidget* tree() const { return tree_; }
    // Ticks the fields named; the groups follow their fields.
    void tick(const std::vector<FieldId>& fields);
    // The ticked fields, in catalogue order.
    std::vector<FieldId> chosen() const;

private:
    QLineEdit* name_;
    QTreeWidget* tree_;
};

} // namespace tarvel::ui
