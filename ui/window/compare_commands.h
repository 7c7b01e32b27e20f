#pragma once
// Compare with... and Clear marks: the fields where the form differs from a
// file (or from a snapshot the history hands over) are marked in the form and
// listed in the Differences window.

#include "ui/window/command_context.h"

#include <QObject>
#include <QString>

#include "model/configuration_diff.h"

#include <functional>
#include <map>
#include <vector>

namespace tarvel::ui {

class CompareMarks;
class DifferencesWindow;
class DocumentCommands;

class CompareCommands final : public QObject {
    Q_OBJECT

public:
    CompareCommands(const CommandContext& context, DocumentCommands& document);

    CompareMarks& marks() const { return *marks_; }
    // The list of the last Compare with...; none before the first.
    DifferencesWindow* differencesWindow() const { return differences_; }

    void compareWithFile();
    // Marks the fields where the form differs from `other` and lists them;
    // `changedBy` names who last changed each field on the other side (a
    // library's site), shown as a column of its own.
    using ChangedBy = std::function<QString(FieldId field)>;
    void compareWith(const Configuration& other, const QString& otherName,
                     ChangedBy changedBy = {});
    // Marks the fields a failed read left in doubt, in place of any other marks.
    void markNotConfirmed(const std::vector<FieldId>& fields);
    // The form no longer holds a failed read (a read confirmed every field,
    // another form was opened, the opening was undone): its marks go.
    void dropNotConfirmed();
    void clearMarks();
    // How many fields a failed read opened as far as confirmed left marked.
    std::size_t notConfirmedCount() const;

private:
    CommandContext context_;
    DocumentCommands& document_;
    CompareMarks* marks_ = nullptr;
    DifferencesWindow* differences_ = nullptr;
    // What the Differences window lists: the last comparison, less the
    // fields whose marks have gone since.
    std::vector<FieldDifference> compared_;
    QString otherName_;
    std::map<FieldId, QString> changedBy_;
    bool notConfirmed_ = false; // the marks are those of a failed read
};

} // namespace tarvel::ui
