#pragma once
// The marks of Compare with...: each field where the form differs from another
// configuration gets a thick frame with a "≠" badge over its editor, a tooltip
// and an accessible description naming the other value, so that the mark
// does not rest on colour alone. The fields a failed read left in doubt are
// marked alike, with a "?" badge and their own note. A mark goes when its
// field's value changes or on clear().

#include "model/configuration.h"
#include "model/configuration_diff.h"
#include "ui/form/form_builder.h"

#include <QObject>
#include <QString>

#include <map>
#include <vector>

class QWidget;

namespace tarvel::ui {

class CompareMarks final : public QObject {
    Q_OBJECT

public:
    CompareMarks(Configuration& config, const FormWidgets& form, QObject* parent = nullptr);
    ~CompareMarks() override;

    // Replaces the marks by one per difference; `otherName` names the other side.
    void show(const std::vector<FieldDifference>& differences, const QString& otherName);
    // Replaces the marks by one per field a failed read left in doubt, each
    // with `note` and a "?" badge.
    void showNotConfirmed(const std::vector<FieldId>& fields, const QString& note);
    void clear();

    bool isMarked(FieldId field) const { return marks_.count(field) > 0; }
    std::size_t count() const { return marks_.size(); }
    // The marked fields, in catalogue order.
    std::vector<FieldId> marked() const;
    // The frame drawn over the field's editor; none for a hidden field.
    QWidget* frame(FieldId field) const;

    // Brings the field's page to the front and puts the focus in its editor.
    void showField(FieldId field) const;

signals:
    void changed();

private:
    struct Mark {
        QWidget* frame = nullptr;
        QString toolTip;     // the editor's own, put back with the mark
        QString description; // likewise
    };
    void unmark(FieldId field);
    void removeAll();
    void mark(FieldId field, const QString& note, QChar badge);
    // Each page's tab shows whether the page holds a mark.
    void markPages();

    Configuration& config_;
    const FormWidgets& form_;
    std::map<FieldId, Mark> marks_;
    bool notConfirmed_ = false; // the marks are a failed read's
    Configuration::ObserverId observer_;
};

// A field's value as the compare list shows it.
QString shownValue(FieldId field, const std::string& value);

} // namespace tarvel::ui
