/*
 * Lays captions out in wrapped rows of tabs above a stack of pages and keeps both on the same
 * index. Index i means the same page in the strip's captions and marks and in the stack, so
 * addPage extends all three together. Clicks and keys in the strip do not change its state
 * directly: they call PageControl::setCurrentIndex, which updates strip and stack and then reports
 * the change. Tab geometry is never stored; painting, hit testing and the fit check each work it
 * out again from the current width and font.
 */
#include "ui/form/page_control.h"

#include "ui/form/accessible_widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvel::ui {

// The tab strip: lays the captions out in rows and draws them with the style.
// It takes focus by Tab; the arrow keys, Home and End then choose the page.
class TabRows : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPadding = 6;    // each side of a caption
    static constexpr int kMinPadding = 2; // what a caption must keep to count as fitting

    explicit TabRows(PageControl* owner) : QWidget(owner), owner_(owner) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The layout must ask heightForWidth for the strip's height, since the number of rows
        // follows from the width.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        // Tab focus alone: a click on a tab does not itself give the strip the keyboard focus.
        setFocusPolicy(Qt::TabFocus);
    }

    // Runs parallel to `marked`; painting reads both with one index, so they must stay the same
    // length.
    std::vector<QString> captions;
    std::vector<PageControl::Mark> marked; // pages holding compare marks
    // -1 until the first page is added; addPage relies on this to choose that page.
    int current = -1;

    int rowHeight() const { return fontMetrics().height() + 6; }
    int naturalWidth(int i) const {
        return fontMetrics().horizontalAdvance(captions[i]) + 2 * kPadding;
    }

    // Tabs of each row, greedily filled, at the given width.
    std::vector<std::vector<int>> rows(int width) const {
        std::vector<std::vector<int>> result;
        int used = 0;
        for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
            const int w = naturalWidth(i);
            // The first test opens the first row, before back() may be called. At width 100, tabs
            // of 40, 50 and 30 give two rows: 40 + 50 = 90 fits, 90 + 30 = 120 does not. A tab
            // wider than the whole width still gets a row of its own.
            if (result.empty() || (used + w > width && !result.back().empty())) {
                result.emplace_back();
                used = 0;
            }
            result.back().push_back(i);
            used += w;
        }
        return result;
    }

    // Each row stretched over the whole width; the first row on top.
    std::vector<QRect> tabRects() const {
        // Indexed by page, not by row; rows() places each index exactly once, so no rectangle
        // stays unset.
        std::vector<QRect> rects(captions.size());
        const auto all = rows(width());
        for (std::size_t r = 0; r < all.size(); ++r) {
            const auto& row = all[r];
            int natural = 0;
            for (int i : row)
                natural += naturalWidth(i);
            // Negative only when a lone tab is wider than the strip; that tab is then cut to the
            // strip's width below.
            const int extra = std::max(0, width() - natural);
            int x = 0;
            for (std::size_t k = 0; k < row.size(); ++k) {
                int w = naturalWidth(row[k]) + extra / static_cast<int>(row.size());
                // The last tab takes what the integer division leaves over, so the row ends
                // exactly at the edge. At width 200, natural widths 50, 60 and 70 leave 20 extra,
                // 6 for each: the tabs become 56, 66 and 200 - 122 = 78.
                if (k + 1 == row.size())
                    w = width() - x;
                rects[row[k]] = QRect(x, static_cast<int>(r) * rowHeight(), w, rowHeight());
                x += w;
            }
        }
        return rects;
    }

    // Looser than the layout: outer blanks and most of the padding may be lost before a caption
    // counts as cut. A caption 100 pixels wide without outer blanks asks for 112 but fits down to
    // 104. Only a tab alone on its row can be narrower than it asked.
    bool captionsFit() const {
        const auto rects = tabRects();
        for (std::size_t i = 0; i < captions.size(); ++i) {
            const int needed =
                fontMetrics().horizontalAdvance(captions[i].trimmed()) + 2 * kMinPadding;
            if (rects[i].width() < needed)
                return false;
        }
        return true;
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        // An empty strip still keeps the height of one row.
        return std::max<int>(1, static_cast<int>(rows(width).size())) * rowHeight();
    }
    // The ideal is all tabs on one row; at a smaller width heightForWidth gives the real height.
    QSize sizeHint() const override {
        int total = 0;
        for (int i = 0; i < static_cast<int>(captions.size()); ++i)
            total += naturalWidth(i);
        return {total, rowHeight()};
    }
    // At the width of the widest tab no tab has to be narrowed; the height is that of the rows
    // this width needs.
    QSize minimumSizeHint() const override {
        int widest = 0;
        for (int i = 0; i < static_cast<int>(captions.size()); ++i)
            widest = std::max(widest, naturalWidth(i));
        return {widest, heightForWidth(widest)};
    }

protected:
    // A new width may need another number of rows, so the layout has to ask for the height again.
    void resizeEvent(QResizeEvent*) override { updateGeometry(); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const auto rects = tabRects();
        const int n = static_cast<int>(captions.size());
        for (int i = 0; i < n; ++i) {
            QStyleOptionTab option;
            option.initFrom(this);
            option.rect = rects[i];
            option.shape = QTabBar::RoundedNorth;
            option.position = QStyleOptionTab::Middle;
            // initFrom gives every tab the strip's focus state; it is taken off the others so that
            // just the current one looks focused.
            if (i == current)
                option.state |= QStyle::State_Selected;
            else
                option.state &= ~QStyle::State_HasFocus;
            style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, this);
            style()->drawItemText(&painter, rects[i], Qt::AlignCenter | Qt::TextShowMnemonic,
                                  palette(), isEnabled(), captions[i], QPalette::WindowText);
            if (const PageControl::Mark mark = marked[static_cast<std::size_t>(i)];
                mark != PageControl::Mark::None) {
                // The marks' badge in the tab's corner: the page holds differences,
                // or fields not confirmed.
                painter.save();
                // The bold font and the pen must not carry over to the next tab, hence the save
                // and restore around them.
                QFont badge = font();
                badge.setBold(true);
                painter.setFont(badge);
                painter.setPen(QColor(0xC0, 0x00, 0x40));
                painter.drawText(rects[i].adjusted(0, 1, -3, 0), Qt::AlignRight | Qt::AlignTop,
                                 mark == PageControl::Mark::NotConfirmed
                                     ? QStringLiteral("?")
                                     : QStringLiteral("\u2260"));
                painter.restore();
            }
            if (i == current && hasFocus()) {
                QStyleOptionFocusRect focus;
                focus.initFrom(this);
                focus.rect = rects[i].adjusted(3, 3, -3, -3);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
            }
        }
    }

    // The arrows stop at the first and last tab, while the Ctrl keys of PageControl go round.
    // Other keys go to QWidget, which ignores them, so they travel up to
    // PageControl::keyPressEvent.
    void keyPressEvent(QKeyEvent* event) override {
        const int last = static_cast<int>(captions.size()) - 1;
        int target = current;
        switch (event->key()) {
        case Qt::Key_Left:
            target = current - 1;
            break;
        case Qt::Key_Right:
            target = current + 1;
            break;
        case Qt::Key_Home:
            target = 0;
            break;
        case Qt::Key_End:
            target = last;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
        }
        // Without pages `last` is -1, and std::clamp needs its lower bound not above the upper
        // one.
        if (last >= 0)
            owner_->setCurrentIndex(std::clamp(target, 0, last));
    }

    void focusInEvent(QFocusEvent* event) override {
        QWidget::focusInEvent(event);
        update();
        // Arriving at the strip is reported like a change of page; without pages the index passed
        // is -1.
        notifyCurrentTab(this, current);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QWidget::focusOutEvent(event);
        update();
    }

    // Hit testing uses the same rectangles as painting, so a click chooses the tab seen there. The
    // mouse button is not looked at, and a click on the current tab changes nothing.
    void mousePressEvent(QMouseEvent* event) override {
        const auto rects = tabRects();
        for (int i = 0; i < static_cast<int>(rects.size()); ++i)
            if (rects[i].contains(event->position().toPoint()))
                owner_->setCurrentIndex(i);
    }

private:
    PageControl* owner_;
};

PageControl::PageControl(QWidget* parent)
    : QWidget(parent), tabs_(new TabRows(this)), stack_(new QStackedWidget(this)) {
    installAccessibleWidgets();
    stack_->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabs_);
    // The stretch gives all spare height to the pages; the strip takes just its rows.
    layout->addWidget(stack_, 1);
}

// The stack must hold the page before setCurrentIndex runs, as that checks against count(). The
// first page becomes current at once and emits currentChanged(0). The stack becomes the page's
// parent. Geometry is updated because one more tab may start another row.
int PageControl::addPage(QWidget* page, const QString& caption) {
    tabs_->captions.push_back(caption);
    tabs_->marked.push_back(Mark::None);
    const int index = stack_->addWidget(page);
    if (tabs_->current < 0)
        setCurrentIndex(index);
    tabs_->updateGeometry();
    tabs_->update();
    return index;
}

int PageControl::count() const {
    return stack_->count();
}
// Gives null for an index out of range, where caption and pageMark throw std::out_of_range.
QWidget* PageControl::page(int index) const {
    return stack_->widget(index);
}
// at() throws for a bad index, a negative one included since the cast makes it huge; the plain
// access further down relies on that check.
void PageControl::setPageMark(int index, Mark mark) {
    if (tabs_->marked.at(static_cast<std::size_t>(index)) == mark)
        return;
    tabs_->marked[static_cast<std::size_t>(index)] = mark;
    tabs_->update();
}

PageControl::Mark PageControl::pageMark(int index) const {
    return tabs_->marked.at(static_cast<std::size_t>(index));
}

QString PageControl::caption(int index) const {
    return tabs_->captions.at(index);
}
int PageControl::currentIndex() const {
    return tabs_->current;
}

// An index out of range or already current is ignored without a signal. Strip and stack are both
// switched before the signal, so a slot that asks for currentIndex sees the new page.
void PageControl::setCurrentIndex(int index) {
    if (index < 0 || index >= count() || index == tabs_->current)
        return;
    tabs_->current = index;
    stack_->setCurrentIndex(index);
    tabs_->update();
    notifyCurrentTab(tabs_, index);
    emit currentChanged(index);
}

// The strip's rectangles are in its own coordinates; adding its position turns them into this
// control's.
QRect PageControl::tabRect(int index) const {
    const auto rects = tabs_->tabRects();
    if (index < 0 || index >= static_cast<int>(rects.size()))
        return {};
    return rects[index].translated(tabs_->pos());
}

QWidget* PageControl::tabStrip() const {
    return tabs_;
}

// Ctrl+Tab and Ctrl+Page Down go to the next page, Ctrl+Shift+Tab and Ctrl+Page
// Up to the previous one, round the end, from anywhere inside the control.
void PageControl::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    int step = 0;
    // Qt usually reports Shift+Tab as Key_Backtab, so both forms are taken as a step back.
    if (control && event->key() == Qt::Key_Tab)
        step = event->modifiers() & Qt::ShiftModifier ? -1 : 1;
    else if (control && event->key() == Qt::Key_Backtab)
        step = -1;
    else if (control && event->key() == Qt::Key_PageDown)
        step = 1;
    else if (control && event->key() == Qt::Key_PageUp)
        step = -1;
    if (step == 0 || count() < 2) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Adding count() keeps the remainder from going negative: with 5 pages, back from 0 gives (0 -
    // 1 + 5) % 5 = 4, and on from 4 gives 10 % 5 = 0.
    setCurrentIndex((currentIndex() + step + count()) % count());
}

// Gives 0 without pages, although the strip then still takes one row's height.
int PageControl::rowCount() const {
    return static_cast<int>(tabs_->rows(tabs_->width()).size());
}
bool PageControl::captionsFit() const {
    return tabs_->captionsFit();
}

} // namespace tarvel::ui

#include "page_control.moc"
