#pragma once
// The editor of a number field: digits only (anything else beeps), at most the
// field's digits, Up/Down keys and buttons step within 0..maximum, and the text
// is held as typed, empty or above the maximum, until the field is left, when a
// value above the maximum becomes the maximum.

#include <QAbstractSpinBox>

namespace tarvel::ui {

class NumberField : public QAbstractSpinBox {
    Q_OBJECT

public:
    NumberField(int maximum, int digits, QWidget* parent = nullptr);

    QString text() const;
    void showText(const QString& text);
    int maximum() const { return maximum_; }

    // Replaces the selection by the digits of `text`, as many as the field takes.
    void insertAdmitted(const QString& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString&) const override {}
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user changed the text: typing, stepping, or the clamp on leaving.
    void edited(const QString& text);
    // A typed character was refused; the field has beeped.
    void refused();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void change(const QString& text);

    int maximum_;
    int digits_;
};

} // namespace tarvel::ui
