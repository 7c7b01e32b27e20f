#include "ui/window/site_commands.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "history/transfer_log.h"
#include "sites/qt/sites_place.h"
#include "sites/site_file.h"
#include "ui/dialogs/apply_template_dialog.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/local_path.h"
#include "ui/dialogs/template_fields_dialog.h"
#include "ui/form/form_document.h"
#include "ui/form/form_undo.h"
#include "ui/form/text_bytes.h"
#include "ui/sites_window.h"
#include "ui/window/compare_commands.h"
#include "ui/window/document_commands.h"
#include "ui/window/main_menu.h"

#include <QAction>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>

namespace tarvel::ui {
namespace {

namespace fs = std::filesystem;

QString shownPath(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

bool execDialog(QDialog& dialog) {
    return dialog.exec() == QDialog::Accepted;
}

std::optional<fs::path> chooseInList(QWidget* parent,
                                     const std::vector<sites::TemplateEntry>& templates) {
    if (templates.size() == 1)
        return templates.front().file;
    QStringList names;
    for (const sites::TemplateEntry& entry : templates)
        names << fromBytes(entry.name);
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(parent, SiteCommands::tr("Apply template"),
                              SiteCommands::tr("Template:"), names, 0, false, &ok);
    if (!ok)
        return std::nullopt;
    return templates[static_cast<std::size_t>(names.indexOf(chosen))].file;
}

} // namespace

SiteCommands::SiteCommands(const CommandContext& context, DocumentCommands& document,
                           CompareCommands& compare)
    : QObject(&context.window), context_(context), document_(document), compare_(compare),
      library_(sites::sitesFolder()), runDialog_(execDialog), chooseTemplate_(chooseInList) {
    MainMenu& m = context_.menu;
    sites_ = new QAction(tr("S&ites..."), this);
    sites_->setObjectName("actionSites");
    saveAsTemplate_ = new QAction(tr("Save as &template..."), this);
    saveAsTemplate_->setObjectName("actionSaveAsTemplate");
    m.fileMenu()->insertActions(m.exportSheet, {sites_, saveAsTemplate_});
    m.fileMenu()->insertSeparator(m.exportSheet);
    applyTemplate_ = new QAction(tr("Apply &template..."), this);
    applyTemplate_->setObjectName("actionApplyTemplate");
    m.editMenu()->insertAction(m.clearMarks, applyTemplate_);
    connect(sites_, &QAction::triggered, this, &SiteCommands::showSites);
    connect(saveAsTemplate_, &QAction::triggered, this, &SiteCommands::saveAsTemplate);
    connect(applyTemplate_, &QAction::triggered, this, &SiteCommands::applyTemplate);

    connect(&document_, &DocumentCommands::opened, this, [this](const QString& path) {
        pending_.reset(); // a template applied to another form
        remember(path);
    });
    connect(&document_, &DocumentCommands::saved, this, [this](const QString& path) {
        recordPendingTemplate(path);
        remember(path);
    });
    document_.setSaveCheck([this](const QString& path) { return mayOverwrite(path); });
}

SiteCommands::~SiteCommands() = default;

void SiteCommands::setLibraryFolder(fs::path folder) {
    library_ = sites::SiteLibrary(std::move(folder));
    if (window_)
        window_->refresh();
}

void SiteCommands::setHistory(history::TransferLog* log) {
    history_ = log ? &log->store() : nullptr;
    if (log)
        log->nameSitesBy([](const std::string& file) {
            return sites::siteNameOf(toPath(QString::fromStdString(file)),
                                     TextCodePage::instance().page());
        });
}

void SiteCommands::remember(const QString& path) {
    seen_[path] = readFileBytes(toPath(path));
}

bool SiteCommands::mayOverwrite(const QString& path) {
    const auto known = seen_.find(path);
    if (known == seen_.end() || readFileBytes(toPath(path)) == known->second)
        return true;
    const QString name = QFileInfo(path).fileName();
    if (context_.parts.boxes.question(
            &context_.window, applicationTitle(),
            tr("%1 was changed by another program since it was opened here.\n\nOverwrite it with "
               "the form? No leaves it and compares the form with it.")
                .arg(name)))
        return true;
    context_.guarded([&] {
        Configuration theirs;
        openConfiguration(theirs, toPath(path));
        compare_.compareWith(theirs, name);
    });
    return false;
}

void SiteCommands::recordPendingTemplate(const QString& path) {
    if (!pending_)
        return;
    const sites::Template applied = *pending_;
    pending_.reset();
    context_.guarded([&] {
        rewriteProfileFile(
            toPath(path), [&](ProfileDocument& document, const std::optional<std::string>&) {
                sites::SiteInfo info = sites::readSiteInfo(document);
                sites::recordTemplate(applied, info);
                document.write(sites::kSiteSection, "Template", exactValue(info.templateName));
                document.write(sites::kSiteSection, "TemplateDigest", info.templateDigest);
            });
    });
    if (window_)
        window_->refresh();
}

void SiteCommands::showSites() {
    if (!window_) {
        window_ = new SitesWindow(library_, history_, context_.parts.boxes, &context_.window);
        connect(window_, &SitesWindow::openRequested, this,
                [this](const QString& path) { document_.openFile(path); });
        connect(window_, &SitesWindow::newSiteRequested, this, &SiteCommands::newSiteFromForm);
        connect(window_, &SitesWindow::templateUpdateRequested, this, [this](const QString& path) {
            if (!document_.openFile(path))
                return;
            context_.guarded([&] {
                const sites::SiteFile site = sites::SiteFile::open(toPath(path));
                if (applyToForm(library_.findTemplate(site.info().templateName)))
                    document_.save();
            });
        });
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void SiteCommands::newSiteFromForm() {
    QWidget* parent = window_ ? static_cast<QWidget*>(window_) : &context_.window;
    bool ok = false;
    const QString name =
        QInputDialog::getText(parent, tr("New site"), tr("Name of the site:"), QLineEdit::Normal,
                              QFileInfo(document_.document().path()).completeBaseName(), &ok)
            .trimmed();
    if (!ok || name.isEmpty())
        return;
    context_.guarded([&] {
        sites::SiteInfo info;
        info.name = toBytes(name);
        const QString path = shownPath(library_.create(context_.parts.config, info));
        document_.document().markKept(path);
        remember(path);
        if (window_) {
            window_->refresh();
            window_->choose(toPath(path));
        }
    });
}

void SiteCommands::saveAsTemplate() {
    TemplateFieldsDialog dialog(&context_.window);
    if (!runDialog_(dialog))
        return;
    context_.guarded([&] {
        const sites::Template made = sites::makeTemplate(toBytes(dialog.name()->text().trimmed()),
                                                         context_.parts.config, dialog.chosen());
        library_.saveTemplate(made);
    });
}

void SiteCommands::applyTemplate() {
    context_.guarded([&] {
        std::vector<std::string> warnings;
        const auto templates = library_.templates(&warnings);
        if (templates.empty()) {
            context_.parts.boxes.information(
                &context_.window, applicationTitle(),
                tr("The site library holds no template yet: File > Save as template... makes "
                   "one from the form. Templates are kept in %1.")
                    .arg(shownPath(library_.templatesFolder())));
            return;
        }
        const auto chosen = chooseTemplate_(&context_.window, templates);
        if (chosen)
            applyToForm(sites::loadTemplate(*chosen));
    });
}

bool SiteCommands::applyToForm(const sites::Template& chosen) {
    Configuration& config = context_.parts.config;
    ApplyTemplateDialog preview(fromBytes(chosen.name), sites::templateChanges(chosen, config),
                                &context_.window);
    if (!runDialog_(preview))
        return false;
    const std::vector<FieldDifference> rows = preview.chosen();
    document_.undo().record(tr("Apply template %1").arg(fromBytes(chosen.name)),
                            [&] { sites::applyChanges(rows, config); });
    pending_ = chosen;
    return true;
}

} // namespace tarvel::ui
