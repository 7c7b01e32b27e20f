/*
 * Marks the editors of chosen fields and takes the marks away again. Each entry of marks_ keeps
 * the frame and the editor's own tooltip and description, saved before they are overwritten and
 * put back on removal. Both ways of showing marks remove the old ones first, since marking an
 * editor twice would save a mark's note as the editor's own text. An observer drops a mark when
 * its field's value changes, and the page tabs are worked out afresh from marks_. The
 * configuration and the form are held by reference, so they must outlive the marks.
 */
#include "ui/form/compare_marks.h"

#include "ui/form/page_control.h"
#include "ui/form/text_bytes.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace tarvel::ui {
namespace {

constexpr int kFrameWidth = 3;
constexpr int kBadgeSize = 11;
const QColor kMarkColour(0xC0, 0x00, 0x60);

// Drawn over an editor, with a margin around it; mouse and keys pass through.
class MarkFrame final : public QWidget {
public:
    // The frame is the editor's sibling, not its child: it reaches 2 pixels beyond the editor, and
    // a child would be clipped there.
    MarkFrame(QWidget* editor, QChar badge)
        : QWidget(editor->parentWidget()), editor_(editor), badge_(badge) {
        setObjectName(QStringLiteral("mark_") + editor->objectName());
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        follow();
        raise();
        // A child added to a parent already on screen stays hidden until it is shown.
        show();
        // An editor on a page not shown yet gets its place when the page is
        // laid out: the frame follows it there.
        editor->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == editor_ &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
             event->type() == QEvent::Show))
            follow();
        // The frame only watches; false lets the editor handle the event itself.
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QPen pen(kMarkColour, kFrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // Half the pen's width of 3 is 1.5: moved in that far, the line's outer edge meets the
        // widget's edge instead of being cut off.
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
        // The badge: a filled square with "≠" (or "?") in the top right corner.
        const QRect badge(width() - kBadgeSize, 0, kBadgeSize, kBadgeSize);
        painter.fillRect(badge, kMarkColour);
        painter.setPen(Qt::white);
        QFont font = this->font();
        font.setPixelSize(kBadgeSize - 1);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(badge, Qt::AlignCenter, QString(badge_));
    }

private:
    // An editor at (10, 20) of 100 by 24 gets a frame at (8, 18) of 104 by 28.
    void follow() { setGeometry(editor_->geometry().adjusted(-2, -2, 2, 2)); }

    QWidget* editor_;
    QChar badge_;
};

} // namespace

QString shownValue(FieldId field, const std::string& value) {
    // Asked before emptiness, so an empty value of a radio member reads "not chosen" and not
    // "(empty)".
    if (catalogue::spec(field).kind == FieldKind::RadioMember)
        return value == "1" ? QObject::tr("chosen") : QObject::tr("not chosen");
    if (value.empty())
        return QObject::tr("(empty)");
    return fromBytes(value);
}

CompareMarks::CompareMarks(Configuration& config, const FormWidgets& form, QObject* parent)
    : QObject(parent), config_(config), form_(form) {
    observer_ = config_.addObserver([this](FieldId id, Configuration::Change change) {
        // Other kinds of change leave the marks alone, and an unmarked field causes no signal.
        if (change == Configuration::Change::Value && isMarked(id)) {
            unmark(id);
            emit changed();
        }
    });
}

CompareMarks::~CompareMarks() {
    config_.removeObserver(observer_);
}

void CompareMarks::show(const std::vector<FieldDifference>& differences, const QString& otherName) {
    removeAll();
    // Set before markPages(), which chooses the tabs' sign by it.
    notConfirmed_ = false;
    for (const FieldDifference& d : differences)
        mark(d.field,
             tr("Differs from %1, which holds: %2").arg(otherName, shownValue(d.field, d.b)),
             QChar(0x2260));
    markPages();
    emit changed();
}

void CompareMarks::showNotConfirmed(const std::vector<FieldId>& fields, const QString& note) {
    removeAll();
    notConfirmed_ = true;
    for (FieldId field : fields)
        mark(field, note, QLatin1Char('?'));
    markPages();
    emit changed();
}

std::vector<FieldId> CompareMarks::marked() const {
    std::vector<FieldId> fields;
    for (const auto& [field, mark] : marks_)
        fields.push_back(field);
    return fields;
}

void CompareMarks::removeAll() {
    // The tabs and the signal are left to the callers, which see to both once the new marks stand.
    for (auto& [field, mark] : marks_) {
        QWidget* editor = form_.fields[field];
        editor->setToolTip(mark.toolTip);
        editor->setAccessibleDescription(mark.description);
        delete mark.frame;
    }
    marks_.clear();
}

void CompareMarks::mark(FieldId field, const QString& note, QChar badge) {
    QWidget* editor = form_.fields[field];
    Mark mark{nullptr, editor->toolTip(), editor->accessibleDescription()};
    // A hidden field has no frame but still counts as marked.
    if (!catalogue::spec(field).hidden)
        mark.frame = new MarkFrame(editor, badge);
    editor->setToolTip(mark.toolTip.isEmpty() ? note : mark.toolTip + QLatin1Char('\n') + note);
    editor->setAccessibleDescription(note);
    marks_.emplace(field, mark);
}

void CompareMarks::markPages() {
    // Each page is set on every call, None included, so a tab loses its sign with its last mark.
    // isAncestorOf() looks through all levels, so a page also answers for fields on pages nested
    // within it.
    for (PageControl* control : form_.pageControls)
        for (int i = 0; i < control->count(); ++i)
            control->setPageMark(i, !std::ranges::any_of(marks_,
                                                         [&](const auto& entry) {
                                                             return control->page(i)->isAncestorOf(
                                                                 form_.fields[entry.first]);
                                                         })
                                        ? PageControl::Mark::None
                                    : notConfirmed_ ? PageControl::Mark::NotConfirmed
                                                    : PageControl::Mark::Differences);
}

void CompareMarks::clear() {
    if (marks_.empty())
        return;
    // unmark() erases the entry, so the loop takes the first one afresh each time instead of
    // stepping an iterator. The signal follows once, at the end.
    while (!marks_.empty())
        unmark(marks_.begin()->first);
    emit changed();
}

QWidget* CompareMarks::frame(FieldId field) const {
    const auto found = marks_.find(field);
    return found == marks_.end() ? nullptr : found->second.frame;
}

void CompareMarks::showField(FieldId field) const {
    QWidget* editor = form_.fields[field];
    // The search does not stop at the first hit: with nested page controls, the outer and the
    // inner one both have to turn to the editor.
    for (PageControl* control : form_.pageControls)
        for (int i = 0; i < control->count(); ++i)
            if (control->page(i)->isAncestorOf(editor))
                control->setCurrentIndex(i);
    // Asks whether the editor would show if its window did, so the focus can be set before the
    // window is on screen; a hidden editor gets none.
    if (editor->isVisibleTo(editor->window()))
        editor->setFocus(Qt::OtherFocusReason);
}

void CompareMarks::unmark(FieldId field) {
    const auto found = marks_.find(field);
    if (found == marks_.end())
        return;
    QWidget* editor = form_.fields[field];
    editor->setToolTip(found->second.toolTip);
    editor->setAccessibleDescription(found->second.description);
    // For a hidden field this is null, and the delete does nothing. A deleted frame leaves the
    // editor's event filters by itself.
    delete found->second.frame;
    marks_.erase(found);
    markPages();
}

} // namespace tarvel::ui
