#pragma once
// Sites and templates: File > Sites... (the site library), File > Save as
// template..., Edit > Apply template... with its preview, and the Sites
// window's requests. It also keeps Save from overwriting a file another
// program changed since the form was opened from it. A template applied to
// the form is recorded in the form's [Site] section, which its next save writes.

#include "history/author.h"
#include "sites/site_library.h"
#include "sites/site_template.h"
#include "ui/window/command_context.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

class QAction;
class QDialog;

namespace tarvel::history {
class HistoryStore;
class TransferLog;
} // namespace tarvel::history

namespace tarvel::ui {

class CompareCommands;
class DocumentCommands;
class SitesWindow;

class SiteCommands final : public QObject {
    Q_OBJECT

public:
    // Runs a dialog to its end; true when accepted. Tests answer in its place.
    using RunDialog = std::function<bool(QDialog& dialog)>;
    // Chooses one of the library's templates; nothing when cancelled.
    using ChooseTemplate = std::function<std::optional<std::filesystem::path>(
        QWidget* parent, const std::vector<sites::TemplateEntry>& templates)>;

    SiteCommands(const CommandContext& context, DocumentCommands& document,
                 CompareCommands& compare);
    ~SiteCommands() override;

    // The library's folder (by default the program's own, or TARVEL_SITES_DIR).
    void setLibraryFolder(std::filesystem::path folder);
    sites::SiteLibrary& library() { return library_; }
    // The history the Sites window takes each site's last transfer from; its
    // transfers of a site's file record the site.
    void setHistory(history::TransferLog* log);
    void setRunDialog(RunDialog run) { runDialog_ = std::move(run); }
    void setChooseTemplate(ChooseTemplate choose) { chooseTemplate_ = std::move(choose); }
    // Picks the site to compare with, `preselected` first (an index, or -1);
    // nothing when cancelled. Tests answer in its place.
    using ChooseSite = std::function<std::optional<std::filesystem::path>(
        QWidget* parent, const std::vector<sites::SiteEntry>& sites, int preselected)>;
    void setChooseSite(ChooseSite choose) { chooseSite_ = std::move(choose); }
    QAction* compareWithSiteAction() const { return compareWithSite_; }

    QAction* sitesAction() const { return sites_; }
    QAction* saveAsTemplateAction() const { return saveAsTemplate_; }
    QAction* applyTemplateAction() const { return applyTemplate_; }
    // The Sites window; none before it was first shown.
    SitesWindow* sitesWindow() const { return window_; }

    void showSites();
    void saveAsTemplate();
    // Chooses a template of the library and applies it to the form with its preview.
    void applyTemplate();
    // Edit > Compare with site...: how the form (a read's dialer, say)
    // differs from the library's copy of a site, marked as Compare marks it,
    // the caption naming who saved the site last.
    void compareWithSite();
    // Applies `chosen` to the form: the preview, then one undo step. False
    // when nothing was applied.
    bool applyToForm(const sites::Template& chosen);
    // A new site in the library from the form; the form belongs to it after.
    void newSiteFromForm();
    // Applies each site's template again, one site after the other, each
    // with its own preview and saved when it is accepted. The form's own
    // site is applied to the form and saved.
    void updateFromTemplates(const QStringList& paths);

private:
    // Who saves sites here now.
    history::Author author() const;
    // Save's check: true when the file is as it was opened or saved here, or
    // the installer chooses to overwrite it.
    bool mayOverwrite(const QString& path);
    void remember(const QString& path);
    // The form records `applied` in its [Site] section (for its next save).
    void recordInForm(const sites::Template& applied);
    // One site of updateFromTemplates() that is not the form's: its preview,
    // then its save.
    void updateSiteFile(const std::filesystem::path& file);
    QWidget* dialogParent() const;

    CommandContext context_;
    DocumentCommands& document_;
    CompareCommands& compare_;
    sites::SiteLibrary library_;
    const history::HistoryStore* history_ = nullptr;
    RunDialog runDialog_;
    ChooseTemplate chooseTemplate_;
    ChooseSite chooseSite_;
    QAction* sites_ = nullptr;
    QAction* saveAsTemplate_ = nullptr;
    QAction* applyTemplate_ = nullptr;
    QAction* compareWithSite_ = nullptr;
    SitesWindow* window_ = nullptr;
    // The bytes of each file as the form last opened or saved it.
    std::map<QString, std::optional<std::string>> seen_;
    // The library's site the form edits, whose mark (site_lock.h) it holds,
    // or which it opened read-only because another technician holds it.
    void markEdited(const QString& path);
    void releaseMark();
    std::optional<std::filesystem::path> marked_;
    std::optional<QString> readOnly_;
    QTimer* refresh_ = nullptr;
    // The file the installer chose to overwrite in spite of a change.
    QString overwriteChosen_;
};

} // namespace tarvel::ui
