#include "ui/window/compare_commands.h"

#include "files/configuration_file.h"
#include "model/configuration_diff.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/local_path.h"
#include "ui/dialogs/screen_room.h"
#include "ui/differences_window.h"
#include "ui/form/compare_marks.h"
#include "ui/form/form_undo.h"
#include "ui/window/document_commands.h"
#include "ui/window/main_menu.h"

#include <QAction>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace tarvel::ui {

CompareCommands::CompareCommands(const CommandContext& context, DocumentCommands& document)
    : QObject(&context.window), context_(context), document_(document) {
    marks_ = new CompareMarks(context_.parts.config, context_.form, this);
    MainMenu& m = context_.menu;
    connect(m.compare, &QAction::triggered, this, &CompareCommands::compareWithFile);
    connect(m.clearMarks, &QAction::triggered, this, &CompareCommands::clearMarks);
    auto showMarks = [menu = &m, marks = marks_] {
        menu->clearMarks->setEnabled(marks->count() > 0);
    };
    connect(marks_, &CompareMarks::changed, &m, showMarks);
    showMarks();
    // A whole form written over a failed read's leaves nothing its marks
    // could speak of, even where a value stayed as it was.
    connect(&document_.undo(), &FormUndo::formWritten, this, &CompareCommands::dropNotConfirmed);
    // Undo and redo bring a failed read's marks back with their values, and
    // the title and Save count them until the last one has gone.
    document_.undo().keepWithValues(
        {[this] { return notConfirmed_ ? marks_->marked() : std::vector<FieldId>{}; },
         [this](const std::vector<FieldId>& fields) {
             if (!fields.empty())
                 markNotConfirmed(fields);
             else
                 dropNotConfirmed();
         }});
    document_.countNotConfirmed([this] { return notConfirmedCount(); });
    connect(marks_, &CompareMarks::changed, &document_, &DocumentCommands::showTitle);
    // The list follows the form: a field edited, opened or read over loses
    // its row with its mark, and the window closes with the last one.
    connect(marks_, &CompareMarks::changed, this, [this] {
        if (!differences_ || !differences_->isVisible())
            return;
        std::erase_if(compared_,
                      [this](const FieldDifference& d) { return !marks_->isMarked(d.field); });
        if (compared_.empty())
            differences_->hide();
        else
            differences_->showDifferences(compared_, otherName_, changedBy_);
    });
}

void CompareCommands::compareWith(const Configuration& other, const QString& otherName,
                                  ChangedBy changedBy) {
    const auto found = differences(context_.parts.config, other);
    compared_ = found;
    otherName_ = otherName;
    changedBy_.clear();
    if (changedBy)
        for (const FieldDifference& d : found)
            changedBy_[d.field] = changedBy(d.field);
    notConfirmed_ = false;
    marks_->show(found, otherName);
    const bool first = !differences_;
    if (first) {
        differences_ = new DifferencesWindow(&context_.window);
        connect(differences_, &DifferencesWindow::fieldChosen, this,
                [this](FieldId field) { marks_->showField(field); });
    }
    // Filled first: the list widens the window to its captions.
    differences_->showDifferences(found, otherName, changedBy_);
    if (first) {
        QWidget& window = context_.window;
        // Beside the form, so that the marks stay in sight, as far as the
        // screen allows; no larger than the screen. Its frame is taken to be
        // as the window's.
        const QRect frame = window.frameGeometry();
        const QSize margins = frame.size() - window.size();
        const auto screens = context_.parts.screens ? context_.parts.screens() : desktopScreens();
        const QRect placed =
            keptInside(QRect(frame.topRight() + QPoint(8, 0), differences_->size() + margins),
                       screenHolding(frame, screens).available);
        differences_->resize(placed.size() - margins);
        differences_->move(placed.topLeft());
    }
    differences_->show();
    differences_->raise();
}

void CompareCommands::compareWithFile() {
    context_.parts.paths.setStart(document_.dialogStart());
    const auto path = context_.parts.paths.comparePath(&context_.window);
    if (!path)
        return;
    context_.guarded([&] {
        if (!QFileInfo(*path).isFile())
            throw std::runtime_error(tr("No such file: %1").arg(*path).toStdString());
        Configuration other;
        openConfiguration(other, toPath(*path));
        compareWith(other, QFileInfo(*path).fileName());
    });
}

void CompareCommands::markNotConfirmed(const std::vector<FieldId>& fields) {
    // The Differences window listed the comparison these marks replace.
    compared_.clear();
    if (differences_)
        differences_->hide();
    notConfirmed_ = true; // before the marks tell they changed
    marks_->showNotConfirmed(fields, tr("Not confirmed by the read"));
}

std::size_t CompareCommands::notConfirmedCount() const {
    return notConfirmed_ ? marks_->count() : 0;
}

void CompareCommands::dropNotConfirmed() {
    if (notConfirmed_)
        clearMarks();
}

void CompareCommands::clearMarks() {
    notConfirmed_ = false;
    marks_->clear();
    if (differences_)
        differences_->hide(); // its list is what the marks were
}

} // namespace tarvel::ui
