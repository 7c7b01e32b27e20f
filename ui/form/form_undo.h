#pragma once
// The window's undo stack over the form. Each step keeps the values before
// and after it, and for Open, Read, Clear and the like also which file the
// form belonged to; undo and redo write the kept values back through the
// configuration's write operation, so the list rule and the radio rule run
// as they do for typing. The editors' own undo is not used: Ctrl+Z always
// means this stack.

#include "model/configuration.h"
#include "ui/form/form_document.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QUndoStack;
class QWidget;

namespace tarvel::ui {

class FormUndo final : public QObject {
    Q_OBJECT

public:
    FormUndo(Configuration& config, FormDocument& document, QObject* parent = nullptr);
    ~FormUndo() override;

    QUndoStack& stack() const { return *stack_; }

    // What a step does besides the values and the file, after each undo and
    // each redo of it (not when it is first done).
    struct Aside {
        std::function<void()> undone;
        std::function<void()> redone;
    };

    // Runs `change` as one step named `name` ("Read from dialer"), which also
    // puts back the form's file on undo. Nothing is kept when the values and
    // the file stay as they were. A change that throws is kept up to the
    // error, and the error passes on.
    void record(const QString& name, const std::function<void()>& change, const Aside& aside = {});

    // What the window keeps beside the values: the fields marked as not
    // confirmed by a read. Every step takes them as they were before and
    // after it, and undo and redo put them back after the values, so that a
    // mark comes back with the value it belongs to.
    struct Marks {
        std::function<std::vector<FieldId>()> take;
        std::function<void(const std::vector<FieldId>&)> put;
    };
    void keepWithValues(Marks marks) { marks_ = std::move(marks); }

    // The user's edit of one field. Edits of the same field in a row make one
    // step until the burst ends: another field, another step, undo or redo, or
    // endBurst().
    void recordEdit(FieldId field, const std::function<void()>& write);
    void endBurst() { burstOpen_ = false; }

    void undo();
    void redo();

signals:
    // A step of record() was kept: the form was written as a whole.
    void formWritten();

private:
    Configuration& config_;
    FormDocument& document_;
    QUndoStack* stack_;
    bool burstOpen_ = false;
    Marks marks_;
};

// Writes `target`'s values into `config` field by field in catalogue order
// (list entries in ascending order), so that after it every value and enabled
// flag is the target's.
void writeValues(Configuration& config, const Configuration& target);

// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y in `editor` reach the window's Undo and
// Redo instead of the editor's own undo; a memo keeps no undo of its own.
void leaveUndoKeysToTheWindow(QWidget* editor);

} // namespace tarvel::ui
