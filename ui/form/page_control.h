#pragma once
// A page control whose tabs wrap onto as many rows as the width needs, each
// row stretched to the full width, as a multi-line tab control does. Captions
// are drawn whole, trailing blanks included. The tabs are reachable by keyboard
// and exposed to assistive technology as a page tab list.

#include <QRect>
#include <QStackedWidget>
#include <QString>
#include <QWidget>

#include <vector>

namespace tarvel::ui {

class TabRows;

class PageControl : public QWidget {
    Q_OBJECT

public:
    explicit PageControl(QWidget* parent = nullptr);

    // Adds a page with its tab caption; returns its index.
    int addPage(QWidget* page, const QString& caption);
    int count() const;
    QWidget* page(int index) const;
    QString caption(int index) const;
    // A page holding fields that Compare with... marked: its tab shows a "≠"
    // badge and its accessible name says so; one holding fields a failed
    // read left in doubt shows "?" instead.
    enum class Mark { None, Differences, NotConfirmed };
    void setPageMark(int index, Mark mark);
    Mark pageMark(int index) const;
    void setPageMarked(int index, bool marked) {
        setPageMark(index, marked ? Mark::Differences : Mark::None);
    }
    bool isPageMarked(int index) const { return pageMark(index) != Mark::None; }
    int currentIndex() const;
    void setCurrentIndex(int index);

    // Rows the tabs take at the current width, and whether every caption fits its tab.
    int rowCount() const;
    bool captionsFit() const;

    // Where tab `index` is drawn, in this control's coordinates; empty for no tab.
    QRect tabRect(int index) const;
    // The strip that draws the tabs and takes their keys.
    QWidget* tabStrip() const;

signals:
    void currentChanged(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TabRows* tabs_;
    QStackedWidget* stack_;
};

} // namespace tarvel::ui
