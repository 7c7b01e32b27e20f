#include "ui/window/port_selector.h"

#include "ui/form/form_texts.h"

#include "ui/form/form_look.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace tarvel::ui {
namespace {

constexpr int kListLineRole = Qt::UserRole + 1;
// The box is as narrow as a button: a long name may be drawn narrower than
// the captions.
constexpr int kNarrowestName = 60;

// The opened list shows each port with its description.
class PortListDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString line = index.data(kListLineRole).toString();
        if (!line.isEmpty())
            option->text = line;
    }
};

using Reason = PortChoice::Reason;

} // namespace

PortSelector::PortSelector(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setItemDelegate(new PortListDelegate(this));
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!updating_)
            picked(index);
    });
}

namespace {

bool listedAs(const std::vector<PortEntry>& ports, const std::string& name) {
    return std::any_of(ports.begin(), ports.end(),
                       [&](const PortEntry& port) { return port.name == name; });
}

// A path the system's list never holds: its names carry no folder.
bool isTypedPath(const std::string& name) {
    return name.find('/') != std::string::npos;
}

} // namespace

void PortSelector::setPorts(const std::vector<PortEntry>& ports) {
    ports_ = ports;
    if (!typed_.empty() && !listedAs(ports_, typed_))
        ports_.push_back(PortEntry{typed_, {}, std::nullopt, {}, typed_});
    updating_ = true;
    clear();
    int widest = 0;
    for (const PortEntry& port : ports_) {
        // The program's own port is named in the window's language; the
        // entry keeps the name the line and the settings know it by.
        PortEntry shownPort = port;
        shownPort.name = portText(port.name).toStdString();
        shownPort.description = portText(port.description).toStdString();
        addItem(QString::fromStdString(shownPort.name));
        const int item = count() - 1;
        const QString line = QString::fromStdString(portListLine(shownPort));
        setItemData(item, line, kListLineRole);
        const std::string tip = portToolTip(shownPort);
        if (!tip.empty())
            setItemData(item, QString::fromStdString(tip), Qt::ToolTipRole);
        widest = std::max(widest, fontMetrics().horizontalAdvance(line));
    }
    updating_ = false;
    // The list opens wide enough for the longest line.
    view()->setMinimumWidth(widest + 24);
}

void PortSelector::restore(std::vector<PortEntry> ports, const RememberedPort& remembered) {
    const bool typedBefore =
        isTypedPath(remembered.name) && !remembered.usb && !listedAs(ports, remembered.name);
    if (typedBefore)
        typed_ = remembered.name;
    setPorts(ports);
    wanted_ = remembered;
    if (typedBefore) {
        show({static_cast<int>(ports_.size()) - 1, Reason::Remembered, {}});
        return;
    }
    show(restoredChoice(ports_, remembered));
}

int PortSelector::typed(const std::string& path) {
    if (!listedAs(ports_, path)) {
        typed_ = path;
        setPorts(std::vector<PortEntry>(ports_.begin(), ports_.end()));
    }
    const auto found = std::find_if(ports_.begin(), ports_.end(),
                                    [&](const PortEntry& port) { return port.name == path; });
    const int index = static_cast<int>(found - ports_.begin());
    show({index, Reason::StillThere, {}});
    return index;
}

void PortSelector::refresh(std::vector<PortEntry> ports) {
    const QString shown = currentIndex() >= 0 ? currentText() : QString();
    const bool fallback = choice_.reason == Reason::First;
    setPorts(ports);
    PortChoice choice = refreshedChoice(ports_, wanted_);
    // Item 0, taken at start for want of the wanted port, stays until that port comes.
    if (fallback && (choice.index < 0 || choice.reason == Reason::First))
        if (const int kept = findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive); kept >= 0)
            choice = {kept, Reason::First, {}};
    show(choice);
}

void PortSelector::picked(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= ports_.size())
        return;
    const PortEntry& entry = ports_[static_cast<std::size_t>(index)];
    wanted_ = {entry.name, index, entry.usb};
    choice_ = {index, Reason::StillThere, {}};
    // Another port picked: the typed path leaves the list with the next one.
    if (entry.name != typed_)
        typed_.clear();
}

void PortSelector::show(const PortChoice& choice) {
    choice_ = choice;
    updating_ = true;
    setCurrentIndex(choice.index);
    updating_ = false;
    if (choice.index >= 0) {
        // The port found is the one wanted until the user picks another; item 0
        // taken for want of anything better is not.
        if (choice.reason != Reason::First) {
            const PortEntry& entry = ports_[static_cast<std::size_t>(choice.index)];
            wanted_ = {entry.name, choice.index, entry.usb};
        }
        return;
    }
    switch (choice.reason) {
    case Reason::Unplugged:
        setPlaceholderText(tr("%1 (unplugged)").arg(portText(wanted_.name)));
        break;
    case Reason::Ambiguous:
        setPlaceholderText(tr("Choose the port"));
        break;
    default:
        setPlaceholderText({});
        break;
    }
}

const PortEntry* PortSelector::chosenEntry() const {
    const int index = currentIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= ports_.size())
        return nullptr;
    return &ports_[static_cast<std::size_t>(index)];
}

std::string PortSelector::portToOpen() const {
    if (const PortEntry* entry = chosenEntry())
        return entry->name;
    if (choice_.reason == Reason::Unplugged)
        return wanted_.name;
    if (choice_.reason == Reason::Ambiguous)
        throw LinkError(
            tr("No port is chosen: several ports could be the dialer's cable.").toStdString(),
            tr("Choose the port the cable is plugged into.").toStdString());
    return {};
}

QString PortSelector::shownText() const {
    // With nothing chosen the box shows why ("COM3 (unplugged)").
    return currentIndex() < 0 ? placeholderText() : currentText();
}

QRect PortSelector::textField() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // A pixel inside the field on either side, as the styles draw the label.
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .adjusted(1, 0, -1, 0);
}

int PortSelector::textRoom() const {
    return textField().width();
}

QFont PortSelector::shownFont() const {
    return fontFor(textRoom());
}

QFont PortSelector::fontFor(int room) const {
    return look::narrowedToFit(font(), shownText(), room, kNarrowestName);
}

QString PortSelector::closedToolTip() const {
    const QString name = shownText();
    if (QFontMetricsF(shownFont()).horizontalAdvance(name) <= textRoom())
        return toolTip();
    return toolTip().isEmpty() ? name : name + QLatin1Char('\n') + toolTip();
}

bool PortSelector::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const QString tip = closedToolTip();
        if (!tip.isEmpty())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        return true;
    }
    return QComboBox::event(event);
}

// QComboBox's own painting, with the text in the shown font.
void PortSelector::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = textField();
    const QFont shown = fontFor(field.width());
    // Past the narrowest stretch the end goes, as an ellipsis rather than a cut.
    const QString text = QFontMetrics(shown).elidedText(shownText(), Qt::ElideRight, field.width());
    QPalette colours = option.palette;
    if (currentIndex() < 0)
        colours.setBrush(QPalette::ButtonText, colours.placeholderText());
    painter.setFont(shown);
    style()->drawItemText(
        &painter, field,
        QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter), colours,
        isEnabled(), text, QPalette::ButtonText);
}

} // namespace tarvel::ui
