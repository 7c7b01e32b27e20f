/*
 * Builds the window in a fixed sequence: the menu, the scrolled client with its form and buttons,
 * the place on the screen, and last the command groups, which are handed the earlier groups they
 * depend on. The groups share one context made from the window, menu, form and parts, so those are
 * filled in before it. After construction the window mostly forwards: a click, a dropped file or
 * an outside call goes to the group that does the work. Closing asks the document group first,
 * which can refuse.
 */
#include "ui/window/uHlavny.h"

#include "history/transfer_log.h"
#include "ui/form/form_binding.h"
#include "ui/form/form_look.h"
#include "ui/form/form_texts.h"
#include "ui/form/form_undo.h"
#include "ui/history_window.h"
#include "ui/sites_window.h"
#include "ui/window/batch_commands.h"
#include "ui/window/cable_commands.h"
#include "ui/window/compare_commands.h"
#include "ui/window/document_commands.h"
#include "ui/window/history_commands.h"
#include "ui/window/main_menu.h"
#include "ui/window/port_commands.h"
#include "ui/window/port_selector.h"
#include "ui/window/recovery_commands.h"
#include "ui/window/settings_commands.h"
#include "ui/window/sheet_commands.h"
#include "ui/window/site_commands.h"
#include "ui/window/support_commands.h"
#include "ui/window/transfer_commands.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

namespace tarvel::ui {

TfHlavny::TfHlavny(Parts parts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      parts_(std::move(parts)) {
    // parts has been moved from by now, so everything from here on reads parts_.
    setObjectName("fHlavny");
    setWindowTitle(lookText(look::kCaption));
    setFont(look::formFont());

    // The form keeps its size; a smaller window scrolls, a larger one shows more background.
    menu_ = new MainMenu(this);
    // Quit goes through close(), so closeEvent puts the same question as the window's own close
    // button.
    connect(menu_->quit, &QAction::triggered, this, &QWidget::close);
    auto* scroll = new QScrollArea(this);
    scroll_ = scroll;
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes from field to field; the scroll area follows the focus by itself.
    scroll->setFocusPolicy(Qt::NoFocus);
    // buildClient also fills form_, buttons_ and comboPort_, which the lines below use. The scroll
    // area takes ownership of the client.
    scroll->setWidget(buildClient());
    QPalette palette = scroll->palette();
    palette.setColor(QPalette::Window, QColor(look::kWindowColour));
    scroll->setPalette(palette);
    scroll->viewport()->setPalette(palette);
    setPalette(palette);
    setAutoFillBackground(true);
    // The menu bar sits above the form; the window is taller by its height.
    resize(look::kClientSize + QSize(0, menu_->bar()->sizeHint().height()));
    // The port label has no member of its own; it is found through the selector's parent by the
    // object name buildClient gave it, so the two names must stay equal.
    std::vector<QWidget*> commands(buttons_.begin(), buttons_.end());
    commands.push_back(comboPort_);
    commands.push_back(comboPort_->parentWidget()->findChild<QWidget*>("LabelPort"));
    commands_ = std::make_unique<CommandPanel>(scroll, std::move(commands));
    placeOnScreen();
    // Qt holds back a hidden window's resize event until it is shown, so the first layout is done
    // by hand.
    placeMenuAndForm();

    // The command groups connect their own actions. A new group is one more
    // line here, after the groups it needs.
    const CommandContext& c = context_.emplace(CommandContext{*this, *menu_, form_, parts_});
    // The code page first: the form shows its texts in it from the start.
    settings_ = new SettingsCommands(c);
    document_ = new DocumentCommands(c);
    compare_ = new CompareCommands(c, *document_);
    // Form edits are handed to the undo steps as an id and a write, instead of being written
    // directly. The lambda keeps a pointer to the undo object, so document_ has to be built first.
    binding_ = std::make_unique<FormBinding>(
        parts_.config, form_,
        [undo = &document_->undo()](FieldId id, const std::function<void()>& write) {
            undo->recordEdit(id, write);
        });
    // The cast holds because buildClient creates comboPort_ as a PortSelector; another type there
    // would make it undefined behaviour.
    ports_ = new PortCommands(c, *static_cast<PortSelector*>(comboPort_));
    FormCreate();
    cable_ = new CableCommands(c, *ports_);
    transfers_ = new TransferCommands(c, *document_, *compare_, *ports_);
    // The signal is joined to the cable group here, so the transfer group needs no reference to
    // it.
    connect(transfers_, &TransferCommands::cableCheckAsked, cable_, &CableCommands::check);
    sheet_ = new SheetCommands(c, *document_);
    history_ = new HistoryCommands(c, *document_, *compare_, *transfers_);
    batch_ = new BatchCommands(c, *history_);
    sites_ = new SiteCommands(c, *document_, *compare_);
    support_ = new SupportCommands(c, *document_);
    recovery_ = new RecoveryCommands(c, *document_, parts_.recoveryFolder);
    // A history folder chosen applies at once: the windows open on the history list the new one.
    connect(settings_, &SettingsCommands::historyMoved, this, [this] {
        // Asked for when the signal arrives, because the window may not have been shown yet; null
        // means there is nothing to refresh.
        if (HistoryWindow* window = history_->historyWindow())
            window->refresh();
        if (SitesWindow* window = sites_->sitesWindow())
            window->refresh();
    });
}

// The application object outlives the window, and the child widgets are deleted only after this
// body has run. The disconnection must therefore happen here, while document_ is still alive.
TfHlavny::~TfHlavny() {
    // Focus moves while the children go; a burst has nothing left to end then.
    if (document_)
        disconnect(qApp, nullptr, &document_->undo(), nullptr);
}

QWidget* TfHlavny::buildClient() {
    auto* client = new QWidget;
    client->setObjectName("client");
    client->setFixedSize(look::kClientSize);
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(look::kWindowColour));
    client->setPalette(palette);

    // Qt's default tab order is the order of creation, so moving this call below the buttons would
    // change how Tab travels.
    form_ = buildForm(client);

    auto* portLabel = new QLabel(tr("Port:"), client);
    portLabel->setObjectName("LabelPort");
    portLabel->move(look::kPortLabel);
    portLabel->adjustSize();

    const auto looks = look::buttons();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // Pass 0 creates the first button; pass 1 creates the selector and then the second button.
        // With fewer than two looks comboPort_ would stay null, and the constructor dereferences
        // it.
        if (i == 1) {
            // The port selector stands between Save and Open in the tab order.
            comboPort_ = new PortSelector(client);
            comboPort_->setObjectName("comboPort");
            comboPort_->setGeometry(look::kPortSelector);
            comboPort_->setToolTip(lookText(look::kPortHint));
            portLabel->setBuddy(comboPort_);
        }
        const ButtonLook& b = looks[i];
        auto* button = new QPushButton(lookText(b.caption), client);
        button->setObjectName(b.name);
        button->setGeometry(b.rect);
        button->setToolTip(lookText(b.hint));
        // Starts from the window's font, which the constructor sets before it calls buildClient.
        QFont font = this->font();
        font.setPixelSize(b.fontPixels);
        font.setBold(true);
        button->setFont(font);
        QPalette buttonPalette = button->palette();
        buttonPalette.setColor(QPalette::ButtonText, QColor(b.colour));
        button->setPalette(buttonPalette);
        button->setAutoDefault(false);
        buttons_.push_back(button);
    }
    // The names must match those in look::buttons(). For an unknown name button() returns null,
    // and Qt then only logs a warning and connects nothing.
    connect(button("btnOdoslat"), &QPushButton::clicked, this, &TfHlavny::btnOdoslatClick);
    connect(button("btnNacitat"), &QPushButton::clicked, this, &TfHlavny::btnNacitatClick);
    connect(button("btnUlozit"), &QPushButton::clicked, this, &TfHlavny::btnUlozitClick);
    connect(button("btnOtvorit"), &QPushButton::clicked, this, &TfHlavny::btnOtvoritClick);
    connect(button("btnVycistit"), &QPushButton::clicked, this, &TfHlavny::btnVycistitClick);
    // activated comes only from a choice by the user, so filling or restoring the list in code
    // does not reach comboPortChange.
    connect(comboPort_, &QComboBox::activated, this, &TfHlavny::comboPortChange);
    return client;
}

// Searches the push buttons only, not the port selector; null when no name matches.
QPushButton* TfHlavny::button(const char* name) const {
    for (QPushButton* b : buttons_)
        if (b->objectName() == QLatin1String(name))
            return b;
    return nullptr;
}

void TfHlavny::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeMenuAndForm();
}

// No layout manager is used: with a bar 22 pixels high in a window 600 high, the scroll area
// starts at 22 and gets 578. The command panel follows last, once the scroll area has its new
// geometry.
void TfHlavny::placeMenuAndForm() {
    const int barHeight = menu_->bar()->sizeHint().height();
    menu_->bar()->setGeometry(0, 0, width(), barHeight);
    scroll_->setGeometry(0, barHeight, width(), height() - barHeight);
    commands_->follow();
}

// Placing and remembering the window both take their screens from here, so a list supplied in
// parts_ governs both.
std::vector<ScreenArea> TfHlavny::screens() const {
    return parts_.screens ? parts_.screens() : desktopScreens();
}

// At its own size and place when the screen has room for it, else as large as
// the screen's available area allows, with a maximise button.
void TfHlavny::placeOnScreen() {
    const auto [screen, remembered] = WindowMemory(parts_.settings).recall(screens());
    // Without a usable screen area the window keeps the size the constructor gave it.
    if (screen.available.isEmpty()) {
        move(look::kPosition);
        return;
    }
    // The frame's size is known once the system has the window.
    create();
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize whole = size() + frame;
    // Either direction is enough: 800 by 900 on an available 1280 by 860 gets the button because
    // of its height. The flag is set before the window is shown, since changing flags hides a
    // visible one.
    if (whole.width() > screen.available.width() || whole.height() > screen.available.height())
        setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    const QSize wanted = fittedWindowSize(whole, scroll_->verticalScrollBar()->sizeHint().width(),
                                          screen.available.size());
    const QRect placed = placeWindow(wanted, screen, remembered, look::kPosition);
    // placed includes the frame, while resize() counts only the inside: 806 by 829 with a frame of
    // 6 by 29 becomes 800 by 800. move() does position the frame, so the corner needs no
    // correction.
    resize(placed.size() - frame);
    move(placed.topLeft());
}

void TfHlavny::rememberPlace() {
    // In these states the geometry is not the window's own place, so what was remembered before is
    // left alone.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    // pos() includes the frame, matching the move() in placeOnScreen.
    WindowMemory(parts_.settings).keep(screenHolding(frameGeometry(), screens()), pos());
}

// Fills the port list and restores the remembered port; no port is opened.
// The list follows the ports the system has, except during a transfer.
void TfHlavny::FormCreate() {
    // transfers_ is still null when this runs; the lambda reads it at each call, so it may be
    // called only once the constructor has built the transfer group.
    ports_->restore([this] { return transfers_->running(); });
}

void TfHlavny::btnOdoslatClick() {
    transfers_->send();
}

void TfHlavny::btnNacitatClick() {
    transfers_->read();
}

void TfHlavny::btnUlozitClick() {
    document_->save();
}

void TfHlavny::btnOtvoritClick() {
    document_->open();
}

void TfHlavny::btnVycistitClick() {
    document_->clear();
}

void TfHlavny::comboPortChange(int index) {
    ports_->portChange(index);
}

void TfHlavny::Initialize() {
    ports_->initialize();
}

void TfHlavny::setHistory(history::TransferLog* log) {
    history_->setHistory(log);
    sites_->setHistory(log);
    settings_->setHistory(log);
}

void TfHlavny::askTechnicianAtFirstStart() {
    settings_->askTechnicianAtFirstStart();
}

bool TfHlavny::openFile(const QString& path) {
    return document_->openFile(path);
}

void TfHlavny::closeEvent(QCloseEvent* event) {
    // The place is kept only when the window really closes; a refusal leaves the window open and
    // nothing stored.
    if (document_->maySetFormAside()) {
        rememberPlace();
        event->accept();
    } else {
        event->ignore();
    }
}

void TfHlavny::dragEnterEvent(QDragEnterEvent* event) {
    // A drag left unaccepted here shows as refused, and Qt delivers no drop for it.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfHlavny::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    // Accepted before opening, because openFile may stop to ask about unsaved changes.
    event->acceptProposedAction();
    document_->openFile(path);
}

// This and the accessors below pass on what the groups hold. Those returning a pointer ask anew on
// each call, so a null now may be a window later.
FormDocument& TfHlavny::document() const {
    return document_->document();
}

FormUndo& TfHlavny::undoSteps() const {
    return document_->undo();
}

RecentFiles& TfHlavny::recentFiles() const {
    return document_->recentFiles();
}

CompareMarks& TfHlavny::marks() const {
    return compare_->marks();
}

DifferencesWindow* TfHlavny::differencesWindow() const {
    return compare_->differencesWindow();
}

HistoryWindow* TfHlavny::historyWindow() const {
    return history_->historyWindow();
}

TfOdoslat* TfHlavny::sendDialog() const {
    return transfers_->sendDialog();
}

TfNacitat* TfHlavny::readDialog() const {
    return transfers_->readDialog();
}

ReadBackOption& TfHlavny::readBackOption() const {
    return transfers_->readBackOption();
}

VerifyReport* TfHlavny::verifyReport() const {
    return transfers_->verifyReport();
}

} // namespace tarvel::ui
