#include "ui/window/settings_commands.h"

#include "history/history_store.h"
#include "history/qt/history_place.h"
#include "history/qt/technician.h"
#include "history/transfer_log.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/technician_dialog.h"
#include "ui/form/text_bytes.h"
#include "ui/window/main_menu.h"
#include "ui/window/window_language.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>

namespace tarvel::ui {

SettingsCommands::SettingsCommands(const CommandContext& context)
    : QObject(&context.window), context_(context) {
    restoreCodePage();
    menu_ = context_.menu.bar()->addMenu(tr("Se&ttings"));
    menu_->setObjectName("menuSettings");
    addCodePageMenu();
    addLanguageMenu();
    addTechnicianAndHistoryFolder();
}

void SettingsCommands::restoreCodePage() {
    QSettings* settings = context_.parts.settings;
    if (!settings)
        return;
    const std::string remembered =
        settings->value(QLatin1String(kCodePageKey)).toString().toStdString();
    if (const auto page = text::codePageNamed(remembered))
        TextCodePage::instance().setPage(*page);
}

void SettingsCommands::addCodePageMenu() {
    QMenu* codePage = menu_->addMenu(tr("&Code page of texts"));
    codePage->setObjectName("menuCodePage");
    codePages_ = new QActionGroup(this);
    for (text::CodePage page : text::kCodePages) {
        QAction* action = codePage->addAction(codePageTitle(page));
        action->setObjectName(QStringLiteral("actionCodePage") +
                              QString::fromUtf8(text::codePageName(page).substr(8).data()));
        action->setCheckable(true);
        action->setChecked(page == TextCodePage::instance().page());
        codePages_->addAction(action);
        connect(action, &QAction::triggered, this, [this, page] {
            TextCodePage::instance().setPage(page);
            if (QSettings* s = context_.parts.settings)
                s->setValue(QLatin1String(kCodePageKey),
                            QString::fromUtf8(text::codePageName(page).data()));
        });
    }
    connect(&TextCodePage::instance(), &TextCodePage::changed, this, [this](text::CodePage page) {
        const auto actions = codePages_->actions();
        for (std::size_t i = 0; i < text::kCodePages.size(); ++i)
            actions[static_cast<qsizetype>(i)]->setChecked(text::kCodePages[i] == page);
    });
}

void SettingsCommands::addLanguageMenu() {
    QMenu* language = menu_->addMenu(tr("&Language"));
    language->setObjectName("menuLanguage");
    auto* languages = new QActionGroup(this);
    const QString chosen = chosenLanguage(context_.parts.settings);
    auto addLanguage = [&](const QString& text, const QString& code) {
        QAction* action = language->addAction(text);
        action->setObjectName(QStringLiteral("actionLanguage_") +
                              (code.isEmpty() ? QStringLiteral("system") : code));
        action->setCheckable(true);
        action->setChecked(code == chosen);
        languages->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
    };
    addLanguage(tr("System language"), {});
    language->addSeparator();
    for (const WindowLanguage& l : windowLanguages())
        addLanguage(QString::fromUtf8(l.name), QString::fromLatin1(l.code));
}

void SettingsCommands::addTechnicianAndHistoryFolder() {
    QAction* technician = menu_->addAction(tr("&Technician..."));
    technician->setObjectName("actionTechnician");
    connect(technician, &QAction::triggered, this, &SettingsCommands::chooseTechnician);
    QAction* historyFolder = menu_->addAction(tr("&History folder..."));
    historyFolder->setObjectName("actionHistoryFolder");
    connect(historyFolder, &QAction::triggered, this, &SettingsCommands::chooseHistoryFolder);
    chooseFolder_ = [](QWidget* parent, const QString& start) {
        return QFileDialog::getExistingDirectory(parent, tr("History folder"), start);
    };
}

void SettingsCommands::chooseHistoryFolder() {
    QSettings* settings = context_.parts.settings;
    if (!settings)
        return;
    const QString now = QDir::toNativeSeparators(
        QString::fromStdU16String(history::historyFolder(*settings).u16string()));
    const QString chosen = chooseFolder_(&context_.window, now);
    if (chosen.isEmpty())
        return;
    settings->setValue(QLatin1String(history::kHistoryFolderKey), chosen);
    settings->sync(); // the command line reads the file
    const QString shown = QDir::toNativeSeparators(chosen);
    if (!qEnvironmentVariable(history::kHistoryFolderVariable).isEmpty()) {
        context_.parts.boxes.information(
            &context_.window, applicationTitle(),
            tr("TARVEL_HISTORY_DIR is set, so the history stays in %1 while it is; %2 is kept "
               "for the starts without it.")
                .arg(now, shown));
        return;
    }
    if (log_) {
        log_->store() = history::HistoryStore(history::historyFolder(*settings));
        emit historyMoved();
    }
    context_.parts.boxes.information(
        &context_.window, applicationTitle(),
        tr("The history is kept in %1 from now on; the snapshots kept so far stay in %2.")
            .arg(shown, now));
}

void SettingsCommands::setHistory(history::TransferLog* log) {
    log_ = log;
    if (log)
        log->recordAuthorsBy(
            [settings = context_.parts.settings] { return history::currentAuthor(settings); });
}

void SettingsCommands::chooseTechnician() {
    askTechnician(false);
}

void SettingsCommands::askTechnicianAtFirstStart() {
    QSettings* settings = context_.parts.settings;
    if (!settings || history::technicianGiven(settings) ||
        settings->value(QLatin1String(kTechnicianAskedKey)).toBool())
        return;
    settings->setValue(QLatin1String(kTechnicianAskedKey), true);
    askTechnician(true);
}

void SettingsCommands::askTechnician(bool firstStart) {
    const QString current =
        QString::fromStdString(history::technicianName(context_.parts.settings));
    auto* dialog = new TechnicianDialog(current, firstStart, &context_.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (QSettings* settings = context_.parts.settings)
            settings->setValue(QLatin1String(history::kTechnicianKey),
                               dialog->name()->text().trimmed());
    });
    dialog->open();
}

void SettingsCommands::chooseLanguage(const QString& code) {
    if (QSettings* settings = context_.parts.settings)
        settings->setValue(QLatin1String(kLanguageKey), code);
    // Said in the window's language and again in the chosen one, for an
    // installer who chose a language because the window's is foreign to them.
    static const char* const kAtNextStart =
        QT_TR_NOOP("The language changes when the program starts again.");
    const QString now = tr(kAtNextStart);
    const QString next =
        translatedInto(resolvedLanguage(code), staticMetaObject.className(), kAtNextStart);
    context_.parts.boxes.information(&context_.window, applicationTitle(),
                                     now == next ? now : now + QStringLiteral("\n\n") + next);
}

} // namespace tarvel::ui
