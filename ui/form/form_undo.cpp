/*
 * Makes changes to the form undoable by keeping whole copies of the configuration from before and
 * after each change. record() wraps a change of the whole form and also keeps the document's
 * state; recordEdit() keeps one field's edit and lets a run of them merge into one step. Both make
 * the change first and push the step afterwards, so the step's first redo has nothing to do. Undo
 * and redo write a kept copy back through writeValues(), then restore the document's state if the
 * step has one, then the marks.
 */
#include "ui/form/form_undo.h"

#include "ui/form/field_caption.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUndoCommand>
#include <QUndoStack>

#include <optional>

namespace tarvel::ui {

void writeValues(Configuration& config, const Configuration& target) {
    const auto fields = catalogue::fields();
    // Radio members first set false, then true, so that the partner rule
    // leaves each pair as the target holds it.
    for (FieldId id = 0; id < fields.size(); ++id)
        if (fields[id].kind == FieldKind::RadioMember && !target.isChecked(id))
            config.setChecked(id, false);
    for (FieldId id = 0; id < fields.size(); ++id) {
        if (fields[id].kind == FieldKind::RadioMember) {
            if (target.isChecked(id))
                config.setChecked(id, true);
        } else {
            // Every kind of field other than a radio member is carried over by its text.
            config.setText(id, target.text(id));
        }
    }
}

namespace {

// QUndoStack offers two steps for merging only when their ids are equal and not -1. A plain
// FormStep keeps the default -1, so steps of record() stay separate.
constexpr int kFieldEditId = 1;

// A step that is already done when it is pushed: the first redo does nothing.
// The marks a step keeps: none when the window keeps none.
std::vector<FieldId> taken(const FormUndo::Marks& marks) {
    return marks.take ? marks.take() : std::vector<FieldId>{};
}

class FormStep : public QUndoCommand {
public:
    // Must run after the change: after_, marksAfter_ and documentAfter_ are read here from the
    // current state, while the earlier state is handed in.
    FormStep(Configuration& config, FormDocument& document, const QString& name,
             Configuration before, std::optional<FormDocument::State> documentBefore,
             const FormUndo::Marks& marks, std::vector<FieldId> marksBefore,
             FormUndo::Aside aside = {})
        : QUndoCommand(name), config_(config), document_(document), before_(std::move(before)),
          after_(config), marks_(marks), marksBefore_(std::move(marksBefore)),
          marksAfter_(taken(marks)), documentBefore_(std::move(documentBefore)),
          aside_(std::move(aside)) {
        if (documentBefore_)
            documentAfter_ = document.state();
    }

    void undo() override {
        put(before_, documentBefore_, marksBefore_);
        if (aside_.undone)
            aside_.undone();
    }
    // QUndoStack::push() calls redo() at once. That first call only clears done_, so neither the
    // values nor aside_.redone are touched until a real redo.
    void redo() override {
        if (done_) {
            done_ = false;
            return;
        }
        put(after_, documentAfter_, marksAfter_);
        if (aside_.redone)
            aside_.redone();
    }

    // documentBefore_ and documentAfter_ are either both set or both empty, so testing the first
    // is enough before reading the second.
    bool changesNothing() const {
        return before_ == after_ && marksBefore_ == marksAfter_ &&
               (!documentBefore_ || (documentBefore_->path == documentAfter_->path &&
                                     documentBefore_->unsaved == documentAfter_->unsaved));
    }

protected:
    Configuration& config_;
    FormDocument& document_;
    Configuration before_;
    Configuration after_;
    // Held by reference, so a step uses the callbacks set at the time of the undo; the FormUndo
    // that owns them has to outlive its steps' use.
    const FormUndo::Marks& marks_;
    std::vector<FieldId> marksBefore_;
    std::vector<FieldId> marksAfter_;

private:
    // The values first: writing them takes the marks of the fields they change.
    void put(const Configuration& values, const std::optional<FormDocument::State>& document,
             const std::vector<FieldId>& marks) {
        writeValues(config_, values);
        if (document)
            document_.restore(*document);
        if (marks_.put)
            marks_.put(marks);
    }

    std::optional<FormDocument::State> documentBefore_;
    std::optional<FormDocument::State> documentAfter_;
    FormUndo::Aside aside_;
    bool done_ = true;
};

class FieldEdit final : public FormStep {
public:
    FieldEdit(Configuration& config, FormDocument& document, FieldId field, Configuration before,
              const FormUndo::Marks& marks, std::vector<FieldId> marksBefore, bool continuesBurst)
        : FormStep(config, document, editName(field), std::move(before), std::nullopt, marks,
                   std::move(marksBefore)),
          field_(field), continuesBurst_(continuesBurst) {}

    int id() const override { return kFieldEditId; }

    // The stack calls this on the previous step with the newly pushed one, and drops the new one
    // on true. Typing "12", "123", "1234" into a field that held "1" leaves one step from "1" to
    // "1234", because before_ stays and only the later state is taken over.
    bool mergeWith(const QUndoCommand* other) override {
        // The cast holds because FieldEdit alone returns kFieldEditId.
        const auto* next = static_cast<const FieldEdit*>(other);
        if (next->field_ != field_ || !next->continuesBurst_)
            return false;
        after_ = next->after_;
        marksAfter_ = next->marksAfter_;
        // Typed back to what it was: the burst leaves no step.
        setObsolete(before_ == after_ && marksBefore_ == marksAfter_);
        return true;
    }

private:
    // "Edit Ph. num. for SMS, 1st input, 2. Num.": the field as the form captions it.
    static QString editName(FieldId field) {
        return QObject::tr("Edit %1").arg(fieldCaption(field));
    }

    FieldId field_;
    // Whether the burst was open when this step was made; a merge asks the newer step, not the
    // older one.
    bool continuesBurst_;
};

// The three fixed combinations count on every platform, in addition to whatever the platform
// itself defines for undo and redo.
bool isUndoKey(const QKeyEvent& event) {
    const QKeyCombination key = event.keyCombination();
    return key == QKeyCombination(Qt::ControlModifier, Qt::Key_Z) ||
           key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
           key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo);
}

// Leaves the shortcut unclaimed, so that the window's action takes it, and
// drops the key press should it arrive all the same.
class UndoKeysFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        // Both event types that get here are QKeyEvents. An editor that accepted the
        // ShortcutOverride would get the key itself and the window's action would not run, so the
        // event is stopped before the editor sees it.
        return isUndoKey(*static_cast<QKeyEvent*>(event));
    }
};

} // namespace

void leaveUndoKeysToTheWindow(QWidget* editor) {
    // Owned by the editor and gone with it. The inner line edits, such as a spin box's, are looked
    // up once, so the editor must be fully built before this call.
    auto* filter = new UndoKeysFilter(editor);
    editor->installEventFilter(filter);
    for (auto* inner : editor->findChildren<QLineEdit*>())
        inner->installEventFilter(filter);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(editor))
        memo->setUndoRedoEnabled(false);
}

FormUndo::FormUndo(Configuration& config, FormDocument& document, QObject* parent)
    : QObject(parent), config_(config), document_(document), stack_(new QUndoStack(this)) {
    // QUndoStack accepts a limit only while it is empty; past 1000 steps the oldest are dropped.
    stack_->setUndoLimit(1000);
}

FormUndo::~FormUndo() = default;

void FormUndo::record(const QString& name, const std::function<void()>& change,
                      const Aside& aside) {
    endBurst();
    const Configuration before = config_;
    const FormDocument::State documentBefore = document_.state();
    const std::vector<FieldId> marksBefore = taken(marks_);
    auto keep = [&] {
        auto step = std::make_unique<FormStep>(config_, document_, name, before, documentBefore,
                                               marks_, marksBefore, aside);
        // Leaving before the push also spares the steps that can still be redone, which a push
        // would discard.
        if (step->changesNothing())
            return;
        stack_->push(step.release());
        emit formWritten();
    };
    try {
        change();
    } catch (...) {
        keep(); // what was written before the error can be undone too
        throw;
    }
    keep();
}

// The first edit is pushed with the burst closed and starts a step; the next ones find it open and
// merge. An edit of another field is refused by mergeWith() and starts a step of its own. A write
// that changes no value pushes nothing.
void FormUndo::recordEdit(FieldId field, const std::function<void()>& write) {
    const Configuration before = config_;
    const std::vector<FieldId> marksBefore = taken(marks_);
    write();
    if (before == config_)
        return;
    stack_->push(new FieldEdit(config_, document_, field, before, marks_, marksBefore, burstOpen_));
    burstOpen_ = true;
}

void FormUndo::undo() {
    // Otherwise the next typed character could merge into the step that the undo brought to the
    // top.
    endBurst();
    stack_->undo();
}

void FormUndo::redo() {
    endBurst();
    stack_->redo();
}

} // namespace tarvel::ui
