#pragma once
// The port selector: a drop-down list of port names. The closed box shows the
// short name; the opened list adds the device's description, and each item's
// tooltip says what the system knows of it. The user picks; a port the
// system does not list (a /dev/serial/by-id name, a pseudo-terminal) can be
// typed in, and stays at the list's end until another port is picked.
//
// It also keeps the port the installer wants, so that a new list (a cable
// plugged in or pulled) chooses that port wherever it is now, and says so
// when it is gone. A name too long for the narrow box is drawn narrower,
// and past the narrowest its end gives way to an ellipsis, with the whole
// name in the tooltip.

#include "ports/port_matching.h"
#include "ports/port_selection.h"

#include <QComboBox>

#include <vector>

namespace tarvel::ui {

class PortSelector : public QComboBox {
    Q_OBJECT

public:
    explicit PortSelector(QWidget* parent = nullptr);

    // Start-up: the list and the remembered port.
    void restore(std::vector<PortEntry> ports, const RememberedPort& remembered);
    // A new list: the wanted port where it is now.
    void refresh(std::vector<PortEntry> ports);
    // The user picked item `index`: it is the wanted port from now on. A
    // choice made through setCurrentIndex() counts as picked, too.
    void picked(int index);

    const std::vector<PortEntry>& ports() const { return ports_; }
    const PortChoice& choice() const { return choice_; }
    // The entry of the chosen item; none when nothing is chosen.
    const PortEntry* chosenEntry() const;
    // The name Send, Read and Test connection open: the chosen item's, or the
    // wanted port's when it is unplugged. Throws LinkError when several ports
    // could be the cable and the user has not chosen one.
    std::string portToOpen() const;

    // A typed port path: chosen, listed after the system's ports until another
    // is picked. Returns its index. A listed name is simply picked.
    int typed(const std::string& path);

    // Fills the list without choosing.
    void setPorts(const std::vector<PortEntry>& ports);

    // The font the closed box shows its text in: the box's own, narrowed when
    // a long name ("Demo dialer", ttyUSB10) would not fit otherwise.
    QFont shownFont() const;
    // The width the closed box has for its text.
    int textRoom() const;
    // The closed box's tooltip: the hint, and before it the chosen name whole
    // when the box can show only its start.
    QString closedToolTip() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void show(const PortChoice& choice);
    QString shownText() const;
    QRect textField() const;
    QFont fontFor(int room) const; // the box's font, narrowed to fit the text in `room`

    bool updating_ = false; // the selector changes its own items or choice
    std::vector<PortEntry> ports_;
    RememberedPort wanted_;
    std::string typed_; // a typed path kept at the list's end; empty for none
    PortChoice choice_;
};

} // namespace tarvel::ui
