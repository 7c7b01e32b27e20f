#include "ui/window/site_commands.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "history/qt/history_place.h"
#include "history/qt/technician.h"
#include "history/snapshot.h"
#include "history/transfer_log.h"
#include "sites/field_changes.h"
#include "sites/qt/site_transfers.h"
#include "sites/qt/sites_place.h"
#include "sites/site_file.h"
#include "sites/site_lock.h"
#include "ui/dialogs/apply_template_dialog.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/list_choice.h"
#include "ui/dialogs/local_path.h"
#include "ui/dialogs/new_site_dialog.h"
#include "ui/dialogs/template_fields_dialog.h"
#include "ui/form/form_document.h"
#include "ui/form/form_undo.h"
#include "ui/form/text_bytes.h"
#include "ui/last_changed.h"
#include "ui/sites_window.h"
#include "ui/window/compare_commands.h"
#include "ui/window/document_commands.h"
#include "ui/window/main_menu.h"
#include "ui/window/window_language.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

namespace tarvel::ui {
namespace {

namespace fs = std::filesystem;

// Goes through UTF-16, so the text does not depend on the system's narrow character encoding.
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
        names << QString::fromStdString(entry.name);
    const auto chosen = chooseFromList(parent, SiteCommands::tr("Apply template"),
                                       SiteCommands::tr("Template:"), names);
    if (!chosen)
        return std::nullopt;
    return templates[static_cast<std::size_t>(*chosen)].file;
}

std::optional<fs::path> chooseSiteInList(QWidget* parent, const std::vector<sites::SiteEntry>& list,
                                         int preselected) {
    QStringList names;
    for (const sites::SiteEntry& entry : list)
        names << QString::fromStdString(entry.info.name);
    const auto chosen = chooseFromList(parent, SiteCommands::tr("Compare with site"),
                                       SiteCommands::tr("Site:"), names, std::max(preselected, 0));
    if (!chosen)
        return std::nullopt;
    return list[static_cast<std::size_t>(*chosen)].file;
}

} // namespace

SiteCommands::SiteCommands(const CommandContext& context, DocumentCommands& document,
                           CompareCommands& compare)
    : QObject(&context.window), context_(context), document_(document), compare_(compare),
      library_(sites::sitesFolder(), TextCodePage::instance().page()), runDialog_(execDialog),
      chooseTemplate_(chooseInList), chooseSite_(chooseSiteInList) {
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
    compareWithSite_ = new QAction(tr("Compare with s&ite..."), this);
    compareWithSite_->setObjectName("actionCompareWithSite");
    m.editMenu()->insertAction(m.clearMarks, compareWithSite_);
    connect(compareWithSite_, &QAction::triggered, this, &SiteCommands::compareWithSite);

    connect(&document_, &DocumentCommands::opened, this, [this](const QString& path) {
        remember(path);
        markEdited(path);
    });
    connect(&document_, &DocumentCommands::saved, this, [this](const QString& path) {
        remember(path);
        if (window_)
            window_->refresh(); // the site's template state, say
    });
    document_.addSaveCheck([this](const QString& path) { return mayOverwrite(path); });
    // The check again under the file's lock: a change in the moment between
    // the question and the save is not overwritten either.
    document_.setSaveGuard([this](const QString& path, const std::optional<std::string>& before) {
        const auto known = seen_.find(path);
        const bool chosen = overwriteChosen_ == path;
        overwriteChosen_.clear();
        if (known != seen_.end() && before != known->second && !chosen)
            throw sites::SiteChanged(
                Message(TARVEL_MESSAGE("%1 was changed by another program since it was read; "
                                       "nothing was written to it"),
                        {displayPath(toPath(path))}));
    });
    library_.removeLeftovers();
    document_.setSaveStamp([this](ProfileDocument& file, const std::optional<std::string>& before) {
        if (!sites::holdsSiteSection(file))
            return;
        const auto now = history::currentMoment().utc;
        sites::stampSave(file, author(), now, library_.legacyCodePage());
        Configuration was;
        Configuration saved;
        readConfiguration(ProfileDocument::parse(before.value_or("")), was);
        readConfiguration(file, saved);
        // A file the form makes anew holds what the form changed from the start.
        sites::recordChanges(file, before ? was : Configuration(), saved,
                             {author(), history::utcText(now)});
    });
    // An earlier version's [Site] texts are in the code page of texts.
    connect(&TextCodePage::instance(), &TextCodePage::changed, this, [this](text::CodePage page) {
        library_.setLegacyCodePage(page);
        if (window_)
            window_->refresh();
    });
}

history::Author SiteCommands::author() const {
    return history::currentAuthor(context_.parts.settings);
}

SiteCommands::~SiteCommands() {
    releaseMark();
}

void SiteCommands::releaseMark() {
    if (marked_)
        sites::releaseLock(*marked_, author());
    marked_.reset();
    if (refresh_)
        refresh_->stop();
}

void SiteCommands::markEdited(const QString& path) {
    const fs::path file = toPath(path);
    if (marked_ && *marked_ == file)
        return;
    releaseMark();
    readOnly_.reset();
    std::error_code ec;
    if (!fs::equivalent(file.parent_path(), library_.folder(), ec))
        return; // a file outside the library is no one else's business
    try {
        const auto now = history::currentMoment().utc;
        sites::LockAttempt attempt = sites::takeLock(file, author(), now);
        if (!attempt.taken && attempt.other) {
            const sites::LockHolder& other = *attempt.other;
            // By this computer's clock, which may differ from the holder's.
            const auto refreshed = attempt.otherAge ? now - *attempt.otherAge : other.refreshed;
            const QString since =
                QDateTime::fromSecsSinceEpoch(refreshed.time_since_epoch().count())
                    .toString("yyyy-MM-dd HH:mm");
            if (!context_.parts.boxes.question(
                    &context_.window, applicationTitle(),
                    tr("%1 has %2 open on %3 (still there at %4).\n\nTake it over? No opens it "
                       "read-only: Save will not write it.")
                        .arg(QString::fromStdString(other.author.technician),
                             QFileInfo(path).fileName(),
                             QString::fromStdString(other.author.computer), since))) {
                readOnly_ = path;
                return;
            }
            attempt = sites::takeLock(file, author(), now, attempt.other);
        }
        if (!attempt.taken) {
            readOnly_ = path;
            return;
        }
        marked_ = file;
        if (!refresh_) {
            refresh_ = new QTimer(this);
            connect(refresh_, &QTimer::timeout, this, [this] {
                if (marked_ &&
                    !sites::refreshLock(*marked_, author(), history::currentMoment().utc))
                    marked_.reset(); // taken over: the next save asks as for any change
            });
        }
        refresh_->start(std::chrono::duration_cast<std::chrono::milliseconds>(sites::kLockRefresh));
    } catch (const FileError&) {
        // A folder that takes no mark (read-only for this user): edited as before.
    }
}

void SiteCommands::setLibraryFolder(fs::path folder) {
    library_ = sites::SiteLibrary(std::move(folder), TextCodePage::instance().page());
    library_.removeLeftovers();
    if (window_)
        window_->refresh();
}

// The store is handed to the Sites window only when showSites() creates it, so the log has to be
// set before that. The naming function asks for the code page at each call and so follows a later
// change of it.
void SiteCommands::setHistory(history::TransferLog* log) {
    history_ = log ? &log->store() : nullptr;
    if (log)
        log->nameSitesBy([](const std::string& file) {
            return sites::siteNameOf(toPath(QString::fromStdString(file)),
                                     TextCodePage::instance().page());
        });
}

void SiteCommands::remember(const QString& path) {
    // When the file gives no bytes, that is remembered too, and a file that appears there later
    // counts as changed.
    seen_[path] = readFileBytes(toPath(path));
}

bool SiteCommands::mayOverwrite(const QString& path) {
    if (readOnly_ && *readOnly_ == path) {
        context_.parts.boxes.warning(
            &context_.window, applicationTitle(),
            tr("%1 is open read-only: another technician edits it. Save as... keeps the form in "
               "another file.")
                .arg(QFileInfo(path).fileName()));
        return false;
    }
    const auto known = seen_.find(path);
    if (known == seen_.end() || readFileBytes(toPath(path)) == known->second)
        return true;
    const QString name = QFileInfo(path).fileName();
    if (context_.parts.boxes.question(
            &context_.window, applicationTitle(),
            tr("%1 was changed by another program since it was opened here.\n\nOverwrite it with "
               "the form? No leaves it and compares the form with it.")
                .arg(name))) {
        overwriteChosen_ = path;
        return true;
    }
    context_.guarded([&] {
        Configuration theirs;
        openConfiguration(theirs, toPath(path));
        // A site's file names who changed each field since.
        const ProfileDocument document = ProfileDocument::load(toPath(path));
        if (!sites::holdsSiteSection(document)) {
            compare_.compareWith(theirs, name);
            return;
        }
        const sites::SiteInfo info = sites::readSiteInfo(document, library_.legacyCodePage());
        const sites::ChangeRecord changes =
            sites::readChangeRecord(document, library_.legacyCodePage());
        compare_.compareWith(theirs, name,
                             [&](FieldId field) { return LastChanged::of(changes, info, field); });
    });
    return false;
}

void SiteCommands::recordInForm(const sites::Template& applied) {
    FormDocument& form = document_.document();
    // What the form's file and the form's entries record now.
    ProfileDocument recorded;
    if (!form.path().isEmpty())
        if (const auto bytes = readFileBytes(toPath(form.path())))
            recorded = ProfileDocument::parse(*bytes);
    for (const FormDocument::FileEntry& entry : form.unsaved())
        recorded.write(entry.section, entry.key, entry.value);
    const sites::SiteInfo now = sites::readSiteInfo(recorded, library_.legacyCodePage());
    sites::SiteInfo wanted = now;
    sites::recordTemplate(applied, wanted);
    // An earlier version's section is written whole, so that its texts and
    // its UTF-8 mark go together; a marked one only where it changes.
    const bool marked = recorded.read(sites::kSiteSection, sites::kTextEntry).has_value();
    const auto was = sites::siteEntries(now);
    const auto entries = sites::siteEntries(wanted);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [key, value] = entries[i];
        if (marked ? value != was[i].second
                   : !value.empty() || recorded.read(sites::kSiteSection, key))
            form.setUnsaved({sites::kSiteSection, key, value});
    }
}

void SiteCommands::showSites() {
    if (!window_) {
        window_ = new SitesWindow(library_, history_, context_.parts.boxes, &context_.window);
        window_->setSortLanguage(QLocale(installedLanguage()));
        connect(window_, &SitesWindow::openRequested, this,
                [this](const QString& path) { document_.openFile(path); });
        connect(window_, &SitesWindow::newSiteRequested, this, &SiteCommands::newSiteFromForm);
        connect(window_, &SitesWindow::templateUpdateRequested, this,
                &SiteCommands::updateFromTemplates);
    }
    // Asked for again while open: the installer looks again, also where
    // the folder tells no changes (some network shares).
    if (window_->isVisible())
        window_->refresh();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

QWidget* SiteCommands::dialogParent() const {
    // A dialog belongs to the Sites window while that is visible, and otherwise to the main
    // window.
    return window_ && window_->isVisible() ? static_cast<QWidget*>(window_) : &context_.window;
}

void SiteCommands::newSiteFromForm() {
    QStringList taken;
    for (const sites::SiteEntry& site : library_.list().sites)
        taken << QString::fromStdString(site.info.name);
    NewSiteDialog dialog(QFileInfo(document_.document().path()).completeBaseName(), taken,
                         dialogParent());
    if (!runDialog_(dialog))
        return;
    context_.guarded([&] {
        // A template applied to the form goes into the new site's record.
        ProfileDocument entries;
        for (const FormDocument::FileEntry& entry : document_.document().unsaved())
            entries.write(entry.section, entry.key, entry.value);
        sites::SiteInfo info = sites::readSiteInfo(entries, library_.legacyCodePage());
        info.name = dialog.name()->text().trimmed().toStdString();
        info.customer = dialog.customer()->text().trimmed().toStdString();
        info.address = dialog.address()->text().trimmed().toStdString();
        info.notes = dialog.notes()->text().trimmed().toStdString();
        sites::stampSave(info, author(), history::currentMoment().utc);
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
        const sites::Template made = sites::makeTemplate(
            dialog.name()->text().trimmed().toStdString(), context_.parts.config, dialog.chosen());
        library_.saveTemplate(made);
    });
}

void SiteCommands::applyTemplate() {
    context_.guarded([&] {
        std::vector<Message> warnings;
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
            applyToForm(sites::loadTemplate(*chosen, library_.legacyCodePage()));
    });
}

bool SiteCommands::applyToForm(const sites::Template& chosen) {
    Configuration& config = context_.parts.config;
    ApplyTemplateDialog preview(QString::fromStdString(chosen.name),
                                sites::templateChanges(chosen, config), &context_.window);
    if (!runDialog_(preview))
        return false;
    const std::vector<FieldDifference> rows = preview.chosen();
    // The values and the record of the template: one step, which Save writes;
    // a number the form's list would empty is refused with nothing written.
    document_.undo().record(tr("Apply template %1").arg(QString::fromStdString(chosen.name)), [&] {
        sites::applyTemplateRows(rows, config);
        recordInForm(chosen);
    });
    return true;
}

void SiteCommands::updateFromTemplates(const QStringList& paths) {
    const QString formFile = document_.document().path().isEmpty()
                                 ? QString()
                                 : sites::comparablePath(document_.document().path());
    for (const QString& path : paths) {
        if (!formFile.isEmpty() && sites::comparablePath(path) == formFile) {
            // The form's own site: through the form, so that the form stays its file.
            if (!document_.openFile(path))
                continue;
            context_.guarded([&] {
                const sites::SiteFile site =
                    sites::SiteFile::open(toPath(path), library_.legacyCodePage());
                if (applyToForm(library_.findTemplate(site.info().templateName)))
                    document_.save();
            });
            continue;
        }
        context_.guarded([&] { updateSiteFile(toPath(path)); });
    }
    if (window_)
        window_->refresh();
}

void SiteCommands::updateSiteFile(const fs::path& file) {
    sites::SiteFile site = sites::SiteFile::open(file, library_.legacyCodePage());
    const sites::Template applied = library_.findTemplate(site.info().templateName);
    const QString siteName = site.info().name.empty() ? shownPath(file.stem())
                                                      : QString::fromStdString(site.info().name);
    ApplyTemplateDialog preview(QString::fromStdString(applied.name),
                                sites::templateChanges(applied, site.configuration()),
                                dialogParent(), siteName);
    if (!runDialog_(preview))
        return; // the site stays as it was
    Configuration config = site.configuration();
    sites::applyTemplateRows(preview.chosen(), config, siteName.toStdString());
    sites::SiteInfo info = site.info();
    sites::recordTemplate(applied, info);
    sites::stampSave(info, author(), history::currentMoment().utc);
    try {
        site.save(config, info);
    } catch (const sites::SiteChanged&) {
        context_.parts.boxes.warning(
            dialogParent(), applicationTitle(),
            tr("The site %1 was changed by another program while its preview was open, so the "
               "template was not applied to it. Its file is as that program saved it; update it "
               "again to see the template's changes over it.")
                .arg(siteName));
    }
}

} // namespace tarvel::ui

namespace tarvel::ui {

void SiteCommands::compareWithSite() {
    context_.guarded([&] {
        const auto listing = library_.list();
        if (listing.sites.empty()) {
            context_.parts.boxes.information(
                &context_.window, applicationTitle(),
                tr("The site library holds no site yet: File > Sites... makes one from the form."));
            return;
        }
        // The form's own site first, when it is one of the library's.
        int preselected = -1;
        const QString formFile = document_.document().path();
        for (std::size_t n = 0; n < listing.sites.size() && !formFile.isEmpty(); ++n)
            if (sites::comparablePath(listing.sites[n].file) == sites::comparablePath(formFile))
                preselected = static_cast<int>(n);
        const auto chosen = chooseSite_(&context_.window, listing.sites, preselected);
        if (!chosen)
            return;
        const sites::SiteFile site = sites::SiteFile::open(*chosen, library_.legacyCodePage());
        const sites::SiteInfo& info = site.info();
        const QString name =
            info.name.empty() ? shownPath(chosen->stem()) : QString::fromStdString(info.name);
        QString caption = tr("site %1").arg(name);
        if (!info.technician.empty())
            caption = tr("site %1, saved by %2 on %3")
                          .arg(name, QString::fromStdString(info.technician),
                               QString::fromStdString(info.computer));
        compare_.compareWith(site.configuration(), caption, [&site](FieldId field) {
            return LastChanged::of(site.changes(), site.info(), field);
        });
    });
}

} // namespace tarvel::ui
