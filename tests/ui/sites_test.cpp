// The Sites window over a library in a temporary folder, and the main
// window's site and template commands: the preview of a template, its one
// undo step and its record in the site, Save as template, and a Save that
// finds the file changed by another program.

#include "files/configuration_file.h"
#include "history/qt/history_place.h"
#include "history/qt/technician.h"
#include "sites/site_file.h"
#include "sites/site_library.h"
#include "sites/site_lock.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/apply_template_dialog.h"
#include "ui/dialogs/merge_versions_dialog.h"
#include "ui/dialogs/new_site_dialog.h"
#include "ui/dialogs/template_fields_dialog.h"
#include "ui/differences_window.h"
#include "ui/form/compare_marks.h"
#include "ui/form/form_document.h"
#include "ui/form/form_undo.h"
#include "ui/sites_window.h"
#include "ui/window/main_menu.h"
#include "ui/window/site_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include <fstream>

using namespace tarvel;
using namespace tarvel::testing;

using namespace std::chrono;

namespace {

namespace fs = std::filesystem;

// A configuration in which just the number field is set. The tests give each site or each version
// of a file its own number, so a later read of editTCV1_1 tells whose values are on disk or in the
// form.
Configuration withNumber(const std::string& number) {
    Configuration config;
    config.setText("editTCV1_1", number);
    return config;
}

// Fills the two texts and leaves the rest of the record empty. The template's name and digest come
// in later through recordTemplate, and the technician, computer and time through a save or
// stampSave.
sites::SiteInfo named(const char* name, const char* customer) {
    sites::SiteInfo info;
    info.name = name;
    info.customer = customer;
    return info;
}

// The filters hide rows instead of removing them, and rowCount counts hidden rows too, so a filter
// can be checked only by asking each row.
int visibleRows(const QTableWidget* table) {
    int n = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        n += table->isRowHidden(row) ? 0 : 1;
    return n;
}

// The name has to be one the catalogue knows: the result of find is dereferenced as it is.
std::string valueIn(const Configuration& config, const char* name) {
    return config.text(*catalogue::find(name));
}

// The company's template: the console's number and the object code.
sites::Template company() {
    Configuration values;
    values.setText("editPCO_1", "0905111222");
    values.setText("editPCO_3", "12AB");
    // The fields a template sets are listed apart from its values. A field in the list with no
    // value is still set by the template, to blank, as editPCO_2 shows in
    // saveAsTemplateSetsTheTickedFields.
    return sites::makeTemplate("Company", values,
                               {*catalogue::find("editPCO_1"), *catalogue::find("editPCO_3")});
}

// The company's template after the console's object code changed.
sites::Template changedCompany() {
    // Starting from company() keeps the template's name and its list of fields. Only one value
    // moves, from 12AB to 34CD, so a site that recorded company() finds a template of the same
    // name with another digest, and its preview has one row.
    sites::Template changed = company();
    changed.values.setText("editPCO_3", "34CD");
    return changed;
}

// A site's fields with company() applied.
Configuration withCompany(const std::string& number) {
    // These values must stay equal to those in company(). If the two drift apart, the sites built
    // from them show extra rows in a preview and no longer count as in line with the template.
    Configuration config = withNumber(number);
    config.setText("editPCO_1", "0905111222");
    config.setText("editPCO_3", "12AB");
    return config;
}

// A site that had company() applied when it was made.
sites::SiteInfo applied(const char* name) {
    // Writes the template's name and digest into the record and nothing into the fields; pair it
    // with withCompany, which holds the matching values.
    sites::SiteInfo info = named(name, "Jana");
    sites::recordTemplate(company(), info);
    return info;
}

// Binary mode keeps the line ends as they are on disk, which the check of the exported report and
// the comparisons before and after need. A file that can't be opened gives an empty string, not an
// error.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

// Qt Test runs the private slots one after another in the order declared. The class has no fields,
// so each test builds its own folder, library and windows; what outlives a test is the process
// environment, which the two tests that set the technician variable put back at their end.
class SitesTest : public QObject {
    Q_OBJECT

private slots:
    void windowListsSearchesAndKeepsTheLibrary();
    void templatePreviewAppliesTheTickedRowsAsOneStep();
    void saveAsTemplateSetsTheTickedFields();
    void saveOfAFileChangedElsewhereAsksFirst();
    void templateIsRecordedInTheFormAtOnceAndUndoTakesItBack();
    void newSiteDialogWaitsForAFreeName();
    void newSiteFromTheFormTakesTheDialogsTexts();
    void changedTemplateIsAppliedToTheChosenSitesOneByOne();
    void templateStateAndOrderTellTheTruth();
    void windowOpensWholeOnItsScreen();
    void siteSavesAreSignedAndTheWindowFiltersByWhoSavedThem();
    void compareWithSiteMarksWhatTheDialerHoldsOtherwise();
    void aSyncServicesCopyIsOneSiteOfTwoVersionsMergedThroughThePreview();
    void aSiteOpenElsewhereIsMarkedAndOpensReadOnlyUnlessTakenOver();
};

void SitesTest::windowListsSearchesAndKeepsTheLibrary() {
    // Declared first so that it is destroyed last: the window and the library are gone before the
    // folder is removed. The other tests keep the same order.
    QTemporaryDir dir;
    sites::SiteLibrary library(dir.filePath("sites").toStdString());
    library.create(withNumber("1"), named("Bakery", "Peter"));
    const fs::path farm = library.create(withNumber("2"), named("Farm", "Jana"));
    library.saveTemplate(company());
    sites::SiteInfo changed = named("Shop", "Jana");
    sites::recordTemplate(company(), changed);
    // A recorded digest that no longer matches the library's template has the same effect as a
    // template edited after it was applied, without saving the template twice.
    changed.templateDigest = "an older digest";
    library.create(withNumber("3"), changed);

    RecordedBoxes boxes;
    ui::SitesWindow window(library, nullptr, boxes);
    // The name prompt and the question before a delete are replaced by lambdas that read these
    // locals by reference. The test sets the next answer between two clicks, and no modal dialog
    // stops the run.
    std::optional<QString> answer;
    window.setAskName([&](QWidget*, const QString&, const QString&) { return answer; });
    bool confirm = false;
    window.setConfirm([&](QWidget*, const QString&) { return confirm; });
    window.show();

    QTableWidget* table = window.table();
    QCOMPARE(table->rowCount(), 3);
    // Rows are in order of name: Bakery is 0, Farm 1 and Shop 2. The checks by row number further
    // down rely on this.
    QCOMPARE(table->item(2, ui::SitesWindow::Name)->text(), QString("Shop"));
    QCOMPARE(table->item(2, ui::SitesWindow::Template)->text(), QString("Company"));
    QCOMPARE(table->item(2, ui::SitesWindow::InLine)->text(), QString("template changed"));
    QVERIFY(!window.search()->accessibleName().isEmpty());
    QVERIFY(!table->accessibleName().isEmpty());

    // Typed in lower case, the word finds the customer Jana of Farm and Shop. The next keys are
    // added to it, giving "jana farm": each word has to match, but one may match the customer and
    // the other the name, which leaves Farm.
    QTest::keyClicks(window.search(), "jana");
    QCOMPARE(visibleRows(table), 2);
    QTest::keyClicks(window.search(), " farm");
    QCOMPARE(visibleRows(table), 1);
    window.search()->clear();

    // The site whose template changed may be updated; the others not.
    QVERIFY(window.choose(farm));
    QVERIFY(!window.button("sitesUpdate")->isEnabled());
    answer = "Farm North";
    window.button("sitesRename")->click();
    QCOMPARE(table->item(1, ui::SitesWindow::Name)->text(), QString("Farm North"));
    // Renaming a site renames its file too, so the path kept in farm is no longer good and the new
    // one is built from the library's folder.
    const fs::path renamed = library.folder() / "Farm North.tvl";
    QVERIFY(fs::exists(renamed));
    answer = "Farm South";
    window.button("sitesDuplicate")->click();
    QCOMPARE(table->rowCount(), 4);

    // Delete asks; No keeps it, Yes moves it to deleted/, from where it is restored.
    QVERIFY(window.choose(renamed));
    window.button("sitesDelete")->click();
    QCOMPARE(table->rowCount(), 4);
    confirm = true;
    window.button("sitesDelete")->click();
    QCOMPARE(table->rowCount(), 3);
    window.showDeleted(true);
    QCOMPARE(table->rowCount(), 1);
    // One button serves both lists: its object name stays sitesDelete while its text and its
    // action change with showDeleted. The counts follow the one site through: 4 listed, 3 after
    // the delete with 1 among the deleted, then 0 deleted and 4 listed again.
    QCOMPARE(window.button("sitesDelete")->text(), QString("Re&store"));
    QVERIFY(window.choose(library.deletedFolder() / "Farm North.tvl"));
    window.button("sitesDelete")->click();
    QCOMPARE(table->rowCount(), 0);
    window.showDeleted(false);
    QCOMPARE(table->rowCount(), 4);
    QVERIFY(boxes.shown.empty());
}

void SitesTest::templatePreviewAppliesTheTickedRowsAsOneStep() {
    QTemporaryDir dir;
    WindowHarness h;
    ui::SiteCommands& commands = h.window->sites();
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    sites::SiteLibrary& library = commands.library();
    const fs::path templateFile = library.saveTemplate(company());
    // Both fields of the template differ from this site, as editPCO_1 is blank and editPCO_3 holds
    // 77, so the preview must offer two rows.
    Configuration site = withNumber("0911");
    site.setText("editPCO_3", "77");
    const fs::path file = library.create(site, named("Shop", "Jana"));
    QVERIFY(h.window->openFile(QString::fromStdString(file.string())));

    commands.setChooseTemplate([&](QWidget*, const std::vector<sites::TemplateEntry>& list) {
        return std::optional<fs::path>(list.front().file);
    });
    QStringList captions;
    // Takes the place of running the dialog: true accepts it, false cancels it. QVERIFY returns
    // without a value and so can't be used in a lambda that returns bool; an unexpected dialog or
    // an unticked row cancels instead, and the comparisons after the trigger then fail.
    commands.setRunDialog([&](QDialog& dialog) {
        auto* preview = qobject_cast<ui::ApplyTemplateDialog*>(&dialog);
        if (!preview)
            return false;
        QTableWidget* rows = preview->table();
        for (int row = 0; row < rows->rowCount(); ++row) {
            captions << rows->item(row, ui::ApplyTemplateDialog::Caption)->text();
            if (rows->item(row, 0)->checkState() != Qt::Checked)
                return false; // every row starts ticked
        }
        rows->item(0, 0)->setCheckState(Qt::Unchecked); // keep the form's console number
        return true;
    });
    // Counted after the file was opened, so the check below measures what the template adds and
    // doesn't depend on what opening leaves on the stack.
    const int steps = h.window->undoSteps().stack().count();
    commands.applyTemplateAction()->trigger();

    QCOMPARE(captions.size(), 2);
    QVERIFY(captions[1].contains("Objekt Code"));
    // The row unticked in the preview: the form keeps its blank number although the template sets
    // 0905111222.
    QCOMPARE(valueIn(h.config, "editPCO_1"), std::string(""));
    QCOMPARE(valueIn(h.config, "editPCO_3"), std::string("12AB"));
    QCOMPARE(h.window->undoSteps().stack().count(), steps + 1);
    QCOMPARE(h.window->menu().undo->text(), QString("&Undo Apply template Company"));
    QVERIFY(h.window->isWindowModified());

    // Undo takes the whole application back; redo puts it again.
    h.window->menu().undo->trigger();
    QCOMPARE(valueIn(h.config, "editPCO_3"), std::string("77"));
    // Undo returns the stack to the state the file was opened in, so the form counts as unmodified
    // again and not merely as changed back.
    QVERIFY(!h.window->isWindowModified());
    h.window->menu().redo->trigger();
    QCOMPARE(valueIn(h.config, "editPCO_3"), std::string("12AB"));

    // Saved, the site records the template and is in line with it.
    h.window->btnUlozitClick();
    const sites::SiteFile saved = sites::SiteFile::open(file);
    QCOMPARE(valueIn(saved.configuration(), "editPCO_3"), std::string("12AB"));
    QCOMPARE(saved.info().templateName, std::string("Company"));
    QCOMPARE(saved.info().templateDigest, company().digest());
    // templateCurrent is given the record and the library's templates, not the site's fields. It
    // answers true here although the console number was left out of the application; the
    // difference in the fields is what the Sites window reports as "site differs".
    QCOMPARE(library.templateCurrent(saved.info(), library.templates()), std::optional<bool>(true));
    QVERIFY(!h.window->isWindowModified());
    QVERIFY(h.boxes.shown.empty());
    QVERIFY(fs::exists(templateFile));
}

void SitesTest::saveAsTemplateSetsTheTickedFields() {
    QTemporaryDir dir;
    WindowHarness h;
    ui::SiteCommands& commands = h.window->sites();
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    h.config.setText("editPCO_1", "0905111222");
    h.config.setText("editServisVypadok", "3A");
    // A third value, which is not ticked below. It must not reach the template, or one site's
    // number would be carried to others.
    h.config.setText("editTCV1_1", "0911");
    commands.setRunDialog([&](QDialog& dialog) {
        auto* fields = qobject_cast<ui::TemplateFieldsDialog*>(&dialog);
        if (!fields)
            return false;
        fields->name()->setText("Servis");
        // A tick per group ticks its fields; a tick per field ticks one.
        QTreeWidget* tree = fields->tree();
        // The group is found by its shown text, so this loop depends on the wording of the
        // heading. With another wording nothing is ticked here, and the comparison of the keys
        // fails.
        for (int g = 0; g < tree->topLevelItemCount(); ++g)
            if (tree->topLevelItem(g)->text(0) == "Central security control console")
                tree->topLevelItem(g)->setCheckState(0, Qt::Checked);
        fields->tick({*catalogue::find("editServisVypadok")});
        return true;
    });
    commands.saveAsTemplateAction()->trigger();
    QVERIFY(h.boxes.shown.empty());
    const sites::Template saved = commands.library().findTemplate("Servis");
    std::vector<std::string> keys;
    for (const FieldId id : saved.sets)
        keys.push_back(catalogue::spec(id).name);
    // editPCO_2 was never filled in the form. It is in the list because the tick on the group
    // takes all of the group's fields, blank ones included. editServisVypadok was ticked alone,
    // and editTCV1_1 is absent.
    QCOMPARE(keys, (std::vector<std::string>{"editPCO_1", "editPCO_2", "editPCO_3",
                                             "editServisVypadok"}));
    QCOMPARE(valueIn(saved.values, "editPCO_1"), std::string("0905111222"));
}

void SitesTest::saveOfAFileChangedElsewhereAsksFirst() {
    QTemporaryDir dir;
    WindowHarness h;
    const QString path = dir.filePath("site.tvl");
    saveConfiguration(withNumber("0911"), path.toStdString());
    QVERIFY(h.window->openFile(path));
    // Written after the window opened the file, so the window still goes by the version with 0911.
    // This is the change that Save has to notice.
    saveConfiguration(withNumber("0922"), path.toStdString()); // another program
    h.config.setText("editTCV1_2", "0933");

    // No to the question: the file keeps the other program's 0922, the form keeps its own edits
    // and stays modified, and the differences between the two are marked.
    h.boxes.answerYes = false;
    h.window->btnUlozitClick();
    QCOMPARE(h.boxes.questions.size(), std::size_t(1));
    QVERIFY(h.boxes.questions[0].text.contains("site.tvl was changed by another program"));
    Configuration onDisk;
    openConfiguration(onDisk, path.toStdString());
    QCOMPARE(valueIn(onDisk, "editTCV1_1"), std::string("0922"));
    QVERIFY(h.window->marks().count() > 0); // compared with theirs instead
    QVERIFY(h.window->isWindowModified());

    h.boxes.answerYes = true;
    h.window->btnUlozitClick();
    openConfiguration(onDisk, path.toStdString());
    // Yes writes the form as a whole. The number goes back to 0911, which the form held from the
    // start, and nothing of the other program's version is merged in.
    QCOMPARE(valueIn(onDisk, "editTCV1_1"), std::string("0911"));
    QCOMPARE(valueIn(onDisk, "editTCV1_2"), std::string("0933"));
    // Saved here, the next save needs no question.
    h.window->btnUlozitClick();
    // One question for each of the first two saves and none for the third: a save made here
    // becomes the version that the next one is checked against.
    QCOMPARE(h.boxes.questions.size(), std::size_t(2));
}

// The record of the template belongs to the step that applies it: the title
// shows the form modified even when no value changed, Save writes it, and
// Undo takes it back with the values.
void SitesTest::templateIsRecordedInTheFormAtOnceAndUndoTakesItBack() {
    QTemporaryDir dir;
    WindowHarness h;
    ui::SiteCommands& commands = h.window->sites();
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    const fs::path file = commands.library().create(withNumber("0911"), named("Shop", "Jana"));
    QVERIFY(h.window->openFile(QString::fromStdString(file.string())));
    bool tickNone = false;
    commands.setRunDialog([&](QDialog& dialog) {
        auto* preview = qobject_cast<ui::ApplyTemplateDialog*>(&dialog);
        for (int row = 0; preview && tickNone && row < preview->table()->rowCount(); ++row)
            preview->table()->item(row, 0)->setCheckState(Qt::Unchecked);
        return preview != nullptr;
    });
    ui::FormDocument& form = h.window->document();
    QUndoStack& steps = h.window->undoSteps().stack();

    QVERIFY(commands.applyToForm(company()));
    QCOMPARE(form.unsaved().size(), std::size_t(2));
    QVERIFY(h.window->isWindowModified());
    h.window->menu().undo->trigger();
    // The pending record is part of the undo step. If it stayed after an undo, the next Save would
    // write that the site has a template whose values it doesn't hold.
    QVERIFY(form.unsaved().empty());
    QVERIFY(!h.window->isWindowModified());
    // Saved after the undo, the site records no template.
    h.window->btnUlozitClick();
    QCOMPARE(sites::SiteFile::open(file).info().templateName, std::string());

    // Every row unticked: no value changes, yet the record is a step of its own.
    tickNone = true;
    // The index is compared, not the count. The step undone above may still lie on the stack for
    // redo, and a push drops such steps first: the count can go from 1 to 1 while the index goes
    // from 0 to 1.
    const int before = steps.index();
    QVERIFY(commands.applyToForm(company()));
    QCOMPARE(steps.index(), before + 1);
    QCOMPARE(valueIn(h.config, "editPCO_3"), std::string(""));
    QVERIFY(h.window->isWindowModified());
    h.window->btnUlozitClick();
    QVERIFY(!h.window->isWindowModified());
    const sites::SiteFile saved = sites::SiteFile::open(file);
    QCOMPARE(saved.info().templateName, std::string("Company"));
    QCOMPARE(saved.info().templateDigest, company().digest());
    // Save adds the template to the record that the file already had and doesn't start a new one,
    // so the customer given when the site was created is still there.
    QCOMPARE(saved.info().customer, std::string("Jana"));
    // Once the file records it, applying it again with nothing to change is no step.
    QVERIFY(commands.applyToForm(company()));
    // The rows are still all unticked and the file already holds this name and digest, so there is
    // nothing to do or undo. An empty step here would show the form as modified for no reason.
    QCOMPARE(steps.index(), before + 1);
    QVERIFY(!h.window->isWindowModified());

    // A template applied to a form that is then replaced leaves no record behind.
    tickNone = false;
    // The changed template is used because company() is already recorded in the file; a new digest
    // gives the form something pending to lose.
    QVERIFY(commands.applyToForm(changedCompany()));
    // Answers the question about unsaved changes that comes before the form is cleared. With
    // Discard the values go, and the pending record has to go with them, or it would end up in the
    // next file saved.
    h.boxes.saveChoice = ui::SaveChoice::Discard;
    h.window->btnVycistitClick();
    QVERIFY(form.unsaved().empty());
    QVERIFY(h.boxes.shown.empty());
}

void SitesTest::newSiteDialogWaitsForAFreeName() {
    ui::NewSiteDialog dialog("site", {"Bakery", "Farm"});
    QVERIFY(dialog.okButton()->isEnabled());
    struct Case {
        const char* name;
        bool accepted;
    };
    // Names are compared without outer spaces and without regard to case, so "bakery" and " Farm "
    // are taken. "Farm 2" is free, since beginning with a taken name is not enough to clash.
    const Case cases[] = {{"", false},       {"   ", false},    {"Shop", true},
                          {"bakery", false}, {" Farm ", false}, {"Farm 2", true}};
    for (const Case& c : cases) {
        dialog.name()->setText(c.name);
        QVERIFY2(dialog.okButton()->isEnabled() == c.accepted, c.name);
        // A taken name says why; an empty one needs no words.
        const bool taken = !c.accepted && !QString(c.name).trimmed().isEmpty();
        // The dialog is never shown, so isVisible would be false for each case. isVisibleTo tells
        // whether the label would be seen once the dialog is. The case's name is passed as the
        // failure text.
        QVERIFY2(dialog.problem()->isVisibleTo(&dialog) == taken, c.name);
    }
    for (QLineEdit* field : {dialog.name(), dialog.customer(), dialog.address(), dialog.notes()})
        QVERIFY(!field->accessibleName().isEmpty());
}

void SitesTest::newSiteFromTheFormTakesTheDialogsTexts() {
    QTemporaryDir dir;
    WindowHarness h;
    ui::SiteCommands& commands = h.window->sites();
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    commands.library().create(withNumber("1"), named("Bakery", "Peter"));
    // A file beside the library's folder and not in it, so the form belongs to no site. Its name
    // without the ending is what the dialog should propose.
    const QString loose = dir.filePath("gate.tvl");
    saveConfiguration(withNumber("0911"), loose.toStdString());
    QVERIFY(h.window->openFile(loose));

    QString proposed;
    bool accept = false;
    commands.setRunDialog([&](QDialog& dialog) {
        if (qobject_cast<ui::ApplyTemplateDialog*>(&dialog))
            return true;
        auto* site = qobject_cast<ui::NewSiteDialog*>(&dialog);
        if (!site)
            return false;
        // Read before the next line replaces it; this is the one moment when the dialog's own
        // proposal can be seen.
        proposed = site->name()->text();
        site->name()->setText("Gate North");
        // keyClicks types at the end of what a field holds, where setText replaces it. The exact
        // comparisons below therefore also show that these three fields start empty.
        QTest::keyClicks(site->customer(), "Jana");
        QTest::keyClicks(site->address(), "Hlavna 1");
        QTest::keyClicks(site->notes(), "key at the neighbour");
        // On the first run accept is false, so a dialog completely filled in is cancelled and must
        // leave no site behind. On the second it is accepted only if its name is free.
        return accept && site->okButton()->isEnabled();
    });
    QVERIFY(commands.applyToForm(company())); // recorded in the new site too
    commands.showSites();
    ui::SitesWindow* window = commands.sitesWindow();
    window->button("sitesNew")->click();
    QCOMPARE(proposed, QString("gate"));
    QCOMPARE(commands.library().list().sites.size(), std::size_t(1)); // cancelled

    accept = true;
    window->button("sitesNew")->click();
    const auto site = commands.library().findSite("Gate North");
    QVERIFY(site);
    QCOMPARE(site->info.customer, std::string("Jana"));
    QCOMPARE(site->info.address, std::string("Hlavna 1"));
    QCOMPARE(site->info.notes, std::string("key at the neighbour"));
    // The template was applied while the form still belonged to gate.tvl and was never saved
    // there. Its pending record has to move into the new site together with the values.
    QCOMPARE(site->info.templateDigest, company().digest());
    QCOMPARE(valueIn(sites::SiteFile::open(site->file).configuration(), "editPCO_3"),
             std::string("12AB"));
    // The form belongs to the new site, as it is.
    QCOMPARE(h.window->document().path(), QString::fromStdU16String(site->file.u16string()));
    QVERIFY(!h.window->isWindowModified());
    QCOMPARE(window->chosen(), std::optional<fs::path>(site->file));
    QVERIFY(h.boxes.shown.empty());
}

// Four sites had the company's template applied, which then changed. The
// installer lists those, chooses them and goes through one preview per site:
// the form's own site goes through the form, one preview is cancelled, and
// another program saves one site while its preview is open.
void SitesTest::changedTemplateIsAppliedToTheChosenSitesOneByOne() {
    QTemporaryDir dir;
    WindowHarness h;
    ui::SiteCommands& commands = h.window->sites();
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    sites::SiteLibrary& library = commands.library();
    const fs::path bakery = library.create(withCompany("1"), applied("Bakery"));
    const fs::path farm = library.create(withCompany("2"), applied("Farm"));
    const fs::path garage = library.create(withCompany("3"), applied("Garage"));
    const fs::path shop = library.create(withCompany("4"), applied("Shop"));
    // Mill has to match in both respects, the recorded digest and the value 34CD. With either one
    // left at the old template it would count as waiting and get a preview of its own.
    sites::SiteInfo inLine = named("Mill", "Jana");
    sites::recordTemplate(changedCompany(), inLine);
    Configuration millValues = withCompany("5");
    millValues.setText("editPCO_3", "34CD"); // the changed template applied
    const fs::path mill = library.create(millValues, inLine);
    library.create(withNumber("6"), named("Loose", "Peter"));
    library.saveTemplate(changedCompany());
    QVERIFY(h.window->openFile(QString::fromStdU16String(bakery.u16string())));
    // Kept to show later that a cancelled preview doesn't rewrite the file, not even with equal
    // contents.
    const std::string farmBytes = bytesOf(farm);

    commands.showSites();
    ui::SitesWindow* window = commands.sitesWindow();
    window->showOnlyChangedTemplates(true);
    // Six sites, of which Bakery, Farm, Garage and Shop recorded the old digest. Mill is in line
    // and Loose has no template, so the filter hides these two.
    QCOMPARE(visibleRows(window->table()), 4);
    window->showOnlyChangedTemplates(false);
    QCOMPARE(visibleRows(window->table()), 6);
    // A site in line among the chosen is passed over.
    QVERIFY(window->choose({bakery, farm, garage, mill, shop}));
    QVERIFY(!window->button("sitesOpen")->isEnabled()); // one site at a time
    QVERIFY(window->button("sitesUpdate")->isEnabled());

    QStringList titles;
    QStringList firstColumn;
    commands.setRunDialog([&](QDialog& dialog) {
        auto* preview = qobject_cast<ui::ApplyTemplateDialog*>(&dialog);
        if (!preview)
            return false;
        titles << preview->windowTitle();
        QTableWidget* rows = preview->table();
        firstColumn << rows->horizontalHeaderItem(ui::ApplyTemplateDialog::SiteValue)->text();
        // editPCO_1 is the same in the sites and in the changed template, so 34CD for editPCO_3 is
        // the single row expected in each preview.
        if (rows->rowCount() != 1 ||
            rows->item(0, ui::ApplyTemplateDialog::TemplateValue)->text() != "34CD")
            return false;
        // The title was added above, so its count is the number of this preview: 1 Bakery, 2 Farm,
        // 3 Garage, 4 Shop. Mill opens none, and cancelling Farm must not end the round.
        if (titles.size() == 2)
            return false;       // Farm: cancelled
        // The file changes after the preview was built from it and before the preview is accepted.
        // The check for a change therefore has to come at the moment of saving; one made when the
        // preview opens would miss this.
        if (titles.size() == 4) // Shop: another program saves it meanwhile
            saveConfiguration(withNumber("0944"), shop);
        return true;
    });
    window->button("sitesUpdate")->click();

    // The first title names no site, because Bakery is open in the window and its preview works on
    // the form. The others are read from and saved to their files, and their titles say which.
    QCOMPARE(titles,
             (QStringList{"Apply template Company", "Apply template Company to Farm",
                          "Apply template Company to Garage", "Apply template Company to Shop"}));
    QCOMPARE(firstColumn[0], QString("In the form"));
    QCOMPARE(firstColumn[1], QString("In the site"));
    // The form's own site: applied in the form and saved, as one undo step.
    QCOMPARE(valueIn(h.config, "editPCO_3"), std::string("34CD"));
    QVERIFY(!h.window->isWindowModified());
    QCOMPARE(sites::SiteFile::open(bakery).info().templateDigest, changedCompany().digest());
    // Cancelled: not a byte changed.
    QCOMPARE(bytesOf(farm), farmBytes);
    // Accepted: saved with the new value and the record.
    const sites::SiteFile updated = sites::SiteFile::open(garage);
    QCOMPARE(valueIn(updated.configuration(), "editPCO_3"), std::string("34CD"));
    // The site's own number is untouched: the update writes the template's fields and leaves the
    // rest of the file's values alone.
    QCOMPARE(valueIn(updated.configuration(), "editTCV1_1"), std::string("3"));
    QCOMPARE(updated.info().templateDigest, changedCompany().digest());
    QCOMPARE(updated.info().customer, std::string("Jana"));
    // Changed meanwhile: noticed, and left as the other program saved it.
    QCOMPARE(h.boxes.warnings.size(), std::size_t(1));
    QVERIFY(h.boxes.warnings[0].text.contains("Shop was changed by another program"));
    QCOMPARE(valueIn(sites::SiteFile::open(shop).configuration(), "editTCV1_1"),
             std::string("0944"));
    // The warning above is counted in warnings and this list is still empty, so the two are
    // separate and both need a check.
    QVERIFY(h.boxes.shown.empty());

    // The list follows: only the cancelled and the changed sites still wait.
    window->showOnlyChangedTemplates(true);
    // Bakery and Garage now record the changed template's digest and have left the filter. Farm
    // and Shop can still be chosen for another round.
    QCOMPARE(visibleRows(window->table()), 2);
    QVERIFY(window->choose({farm, shop}));
}

// Each way a site can stand with its template has its own words, and the
// names follow the window's language's collation, not their bytes.
void SitesTest::templateStateAndOrderTellTheTruth() {
    QTemporaryDir dir;
    sites::SiteLibrary library(dir.filePath("sites").toStdString());
    library.saveTemplate(company());
    // Four sites, one for each state. This one has the template's digest and its values, so it is
    // in line.
    sites::SiteInfo current = named("Po\u0161ta", "");
    sites::recordTemplate(company(), current);
    library.create(withCompany("1"), current);
    sites::SiteInfo differs = named("\u013Dubica", "");
    sites::recordTemplate(company(), differs);
    // The digest in the record is current but one value isn't the template's, 77 against 12AB. The
    // record alone would call this site in line; it takes the fields to tell.
    Configuration unticked = withCompany("2");
    unticked.setText("editPCO_3", "77"); // a row left out when it was applied
    library.create(unticked, differs);
    sites::SiteInfo changed = named("Kov\u00E1\u010D", "");
    sites::recordTemplate(company(), changed);
    changed.templateDigest = "an older digest";
    library.create(withCompany("3"), changed);
    sites::SiteInfo elsewhere = named("Zvolen", "");
    sites::recordTemplate(company(), elsewhere);
    // The digest is still that of company(), but the library has no template of this name. The
    // template is looked up by name, so the equal digest doesn't help.
    elsewhere.templateName = "From a file";
    library.create(withCompany("4"), elsewhere);

    RecordedBoxes boxes;
    ui::SitesWindow window(library, nullptr, boxes);
    window.setSortLanguage(QLocale("sk"));
    window.show();
    QTableWidget* table = window.table();
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, ui::SitesWindow::Name)->text() + ": " +
                    table->item(row, ui::SitesWindow::InLine)->text();
    QCOMPARE(rows, (QStringList{QString::fromUtf8("Kov\u00E1\u010D: template changed"),
                                QString::fromUtf8("\u013Dubica: site differs"),
                                QString::fromUtf8("Po\u0161ta: yes"),
                                QString::fromUtf8("Zvolen: template not in the library")}));
    // An update from the template changes the first two; the filter shows them.
    window.showOnlyChangedTemplates(true);
    QCOMPARE(visibleRows(table), 2);
}

void SitesTest::siteSavesAreSignedAndTheWindowFiltersByWhoSavedThem() {
    // A value set on the computer that runs the test could take the place of the name in the
    // settings, so it is put aside here and put back at the end.
    const QByteArray given = qgetenv(history::kTechnicianVariable);
    qunsetenv(history::kTechnicianVariable);
    QTemporaryDir dir;
    // An ini file in the temporary folder, so the test neither reads nor changes the settings of
    // whoever runs it.
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    settings.setValue(history::kTechnicianKey, QString::fromUtf8("Jana Nováková"));
    WindowHarness h(nullptr, kTwoPorts, &settings);
    ui::SiteCommands& commands = h.window->sites();
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    sites::SiteLibrary& library = commands.library();
    const fs::path shop = library.create(withNumber("0911"), named("Shop", "Jana"));
    const fs::path farm = library.create(withNumber("0922"), named("Farm", "Peter"));
    library.create(withNumber("0933"), named("Mill", "Eva")); // never saved here
    const QString plain = dir.filePath("plain.tvl");
    saveConfiguration(withNumber("0944"), plain.toStdString());

    // Opens the file, changes the number and saves. QVERIFY inside leaves just this lambda, not
    // the test, though the failure is still recorded.
    const auto saveFrom = [&](const QString& file, const char* number) {
        QVERIFY(h.window->openFile(file));
        h.config.setText("editTCV1_1", number);
        h.window->btnUlozitClick();
    };
    // A second of margin on either side allows for a stamp cut to whole seconds: a save at
    // 12:00:05.7 stamped 12:00:05 would otherwise seem to come before this moment.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    saveFrom(QString::fromStdU16String(shop.u16string()), "0912");
    // Changed while the same window stays open: the name is taken when a file is saved and not
    // kept from the start, so the next save is signed by Peter.
    settings.setValue(history::kTechnicianKey, "Peter");
    saveFrom(QString::fromStdU16String(farm.u16string()), "0923");
    saveFrom(plain, "0945");
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);
    QVERIFY(h.boxes.shown.empty());

    const sites::SiteInfo shopInfo = sites::SiteFile::open(shop).info();
    QCOMPARE(shopInfo.technician, std::string("Jana Nováková"));
    QCOMPARE(shopInfo.computer, history::computerName());
    const QDateTime saved =
        QDateTime::fromString(QString::fromStdString(shopInfo.saved), Qt::ISODate);
    QVERIFY2(saved >= before && saved <= after, shopInfo.saved.c_str());
    QCOMPARE(shopInfo.customer, std::string("Jana")); // the rest of the record stays
    QCOMPARE(sites::SiteFile::open(farm).info().technician, std::string("Peter"));
    // A file of no site gains no site section.
    QVERIFY(bytesOf(plain.toStdString()).find("[Site]") == std::string::npos);

    commands.showSites();
    ui::SitesWindow* window = commands.sitesWindow();
    QComboBox* technicians = window->technicianFilter();
    QVERIFY(!technicians->accessibleName().isEmpty());
    // An entry for everyone comes first, then one for each technician who saved a site. Mill was
    // never saved here and adds none, and the save of the plain file doesn't add Peter a second
    // time.
    QCOMPARE(technicians->count(), 3);
    QCOMPARE(technicians->itemText(1), QString::fromUtf8("Jana Nováková"));
    QCOMPARE(technicians->itemText(2), QString("Peter"));
    QTableWidget* table = window->table();
    // Gives the visible rows as name/technician. A site that nobody signed shows as "Mill/", with
    // nothing after the stroke.
    const auto shown = [table] {
        QStringList names;
        for (int row = 0; row < table->rowCount(); ++row)
            if (!table->isRowHidden(row))
                names << table->item(row, ui::SitesWindow::Name)->text() + "/" +
                             table->item(row, ui::SitesWindow::SavedBy)->text();
        return names;
    };
    QCOMPARE(shown(), (QStringList{"Farm/Peter", "Mill/", "Shop/Jana Nováková"}));
    technicians->setCurrentIndex(2);
    QCOMPARE(shown(), QStringList{"Farm/Peter"});
    // With the search, both must match.
    window->search()->setText("Shop");
    QCOMPARE(shown(), QStringList());
    technicians->setCurrentIndex(1);
    QCOMPARE(shown(), QStringList{"Shop/Jana Nováková"});
    // Hiding rows doesn't renumber them, so Shop is still row 2 although it is the single row to
    // be seen.
    QVERIFY(table->item(2, ui::SitesWindow::SavedBy)
                ->toolTip()
                .contains(QString::fromStdString(history::computerName())));
    // Export writes the sites shown.
    const QString report = dir.filePath("sites.csv");
    window->setAskExportPath([&](QWidget*, const QString&) { return std::optional(report); });
    window->findChild<QPushButton*>("sitesExport")->click();
    QVERIFY(h.boxes.shown.empty());
    const std::string written = bytesOf(report.toStdString());
    // The line ends are part of the text searched for, so the match covers a complete row: the
    // name, the customer, three empty columns and the technician. Farm is hidden by the filters
    // and must not be exported.
    QVERIFY2(written.find("\r\nShop,Jana,,,,Jana Nováková\r\n") != std::string::npos,
             written.c_str());
    QVERIFY(written.find("Farm") == std::string::npos);
    // qgetenv gives an empty array for a variable that isn't set, so an empty one is removed again
    // and not left behind as an empty value.
    qputenv(history::kTechnicianVariable, given);
    if (given.isEmpty())
        qunsetenv(history::kTechnicianVariable);
}

// Over a main window near a corner of the screen, or on a screen smaller
// than itself, the Sites window opens whole, with room for its frame.
void SitesTest::windowOpensWholeOnItsScreen() {
    QTemporaryDir dir;
    sites::SiteLibrary library(dir.filePath("sites").toStdString());
    // The part of the screen left free by task bars and the like, which is smaller than the screen
    // itself where there are any.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // The first parent starts 150 pixels left of and 100 above the bottom-right corner. At 400 by
    // 300 it runs about 250 and 200 pixels off the screen, so a window simply centred over it
    // would not fit.
    const struct {
        const char* name;
        QPoint parentAt;
    } cases[] = {
        {"bottom-right", room.bottomRight() - QPoint(150, 100)},
        {"top-left", room.topLeft()},
        {"middle", room.center() - QPoint(200, 150)},
    };
    for (const auto& c : cases) {
        QWidget parent;
        parent.resize(400, 300);
        parent.move(c.parentAt);
        parent.show();
        RecordedBoxes boxes;
        ui::SitesWindow window(library, nullptr, boxes, &parent);
        window.show();
        // The window with its frame; a window that its buttons keep wider
        // than the screen starts at its left edge.
        const QRect at = window.frameGeometry();
        // Built before the checks, so that a failure on some other screen reports the case, the
        // place and size of the window and the room there was.
        const QString said = QString("%1: %2,%3 %4x%5 on %6x%7")
                                 .arg(c.name)
                                 .arg(at.x())
                                 .arg(at.y())
                                 .arg(at.width())
                                 .arg(at.height())
                                 .arg(room.width())
                                 .arg(room.height());
        QVERIFY2(at.left() >= room.left() && at.top() >= room.top(), qPrintable(said));
        // 16 pixels are allowed beyond the narrowest the window can be: with 1000 pixels of room,
        // a minimum of 984 has to fit, and one of 985 only has to start at the left edge.
        const bool fitsAcross = window.minimumSizeHint().width() + 16 <= room.width();
        // QRect's right and bottom are the last pixels inside, not the first ones outside, so
        // equality still means that the window fits.
        QVERIFY2(fitsAcross ? at.right() <= room.right() : at.left() == room.left(),
                 qPrintable(said));
        QVERIFY2(at.bottom() <= room.bottom(), qPrintable(said));
    }
}

void SitesTest::compareWithSiteMarksWhatTheDialerHoldsOtherwise() {
    QTemporaryDir dir;
    WindowHarness h;
    ui::SiteCommands& commands = h.window->sites();
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    sites::SiteLibrary& library = commands.library();

    // An empty library: said so, nothing compared.
    commands.compareWithSiteAction()->trigger();
    QCOMPARE(h.boxes.informed.size(), std::size_t(1));
    QCOMPARE(h.window->marks().count(), std::size_t(0));

    sites::SiteInfo signedInfo = named("Shop", "Jana");
    sites::stampSave(signedInfo, {"Jana Nováková", "van-2"}, sys_days(year(2026) / 12 / 20));
    library.create(withNumber("0911"), named("Bakery", "Eva"));
    const fs::path shop = library.create(withCompany("0922"), signedInfo);
    // The form as a read found the dialer: another number, the same console.
    Configuration read = withCompany("0999");
    // The values are put straight into the form and no file is opened, so the form belongs to no
    // site.
    h.config = read;
    std::vector<std::string> offered;
    // -1 is an answer the chooser can be given, meaning no site, so the start value has to be
    // another one; -2 left here would mean the chooser never ran.
    int preselected = -2;
    commands.setChooseSite([&](QWidget*, const std::vector<sites::SiteEntry>& list, int first) {
        for (const sites::SiteEntry& site : list)
            offered.push_back(site.info.name);
        preselected = first;
        return std::optional<fs::path>(shop);
    });
    commands.compareWithSiteAction()->trigger();
    QCOMPARE(offered, (std::vector<std::string>{"Bakery", "Shop"}));
    QCOMPARE(preselected, -1); // the form belongs to no site
    // 0999 against 0922 is the one difference. The console's fields are equal on both sides, as
    // both were made by withCompany.
    QCOMPARE(h.window->marks().count(), std::size_t(1));
    QVERIFY(h.window->marks().isMarked(*catalogue::find("editTCV1_1")));
    ui::DifferencesWindow* list = h.window->differencesWindow();
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->list()->topLevelItemCount(), 1);
    // Column 1 holds the form's value and column 2 the site's, so this also catches the two sides
    // being swapped.
    QCOMPARE(list->list()->topLevelItem(0)->text(1), QString("0999"));
    QCOMPARE(list->list()->topLevelItem(0)->text(2), QString("0922"));
    QVERIFY2(list->windowTitle().contains(QString::fromUtf8("saved by Jana Nováková on van-2")) ||
                 list->findChild<QLabel*>() && list->findChild<QLabel*>()->text().contains(
                                                   QString::fromUtf8("Jana Nováková")),
             qPrintable(list->windowTitle()));

    // The form's own site comes first.
    QVERIFY(h.window->openFile(QString::fromStdU16String(shop.u16string())));
    commands.compareWithSiteAction()->trigger();
    // The index of Shop in the list offered, after Bakery at 0. It is a suggestion to the chooser,
    // which still decides by the path it returns.
    QCOMPARE(preselected, 1);
    // The form was just loaded from this file, so nothing differs, and the mark from the
    // comparison before must be gone.
    QCOMPARE(h.window->marks().count(), std::size_t(0));
    QVERIFY(h.boxes.shown.empty());
}

void SitesTest::aSyncServicesCopyIsOneSiteOfTwoVersionsMergedThroughThePreview() {
    QTemporaryDir dir;
    sites::SiteLibrary library(dir.filePath("sites").toStdString());
    sites::SiteInfo mine = named("Shop", "Jana");
    sites::stampSave(mine, {"Jana Nováková", "van-2"}, sys_days(year(2026) / 12 / 20));
    const fs::path site = library.create(withCompany("0911"), mine);
    // Copied from the first version, so both have the same name and customer and differ only in
    // who saved them and when.
    sites::SiteInfo theirs = mine;
    sites::stampSave(theirs, {"Peter", "laptop-7"}, sys_days(year(2026) / 12 / 21));
    Configuration copied = withCompany("0922");
    copied.setText("editPCO_3", "99EE");
    // The file lies beside the original and its name begins with the original's, followed by the
    // kind of note a sync service adds. It is created directly, because library.create takes no
    // file name and this test depends on it.
    const fs::path copy = site.parent_path() / "Shop (Peter's conflicted copy 2026-12-21).tvl";
    QVERIFY(sites::createSiteFile(copy, copied, theirs));
    RecordedBoxes boxes;
    ui::SitesWindow window(library, nullptr, boxes);
    window.show();

    QTableWidget* table = window.table();
    QCOMPARE(table->rowCount(), 1);
    // "Shop (2 versions)" where the English plural forms are loaded.
    QVERIFY(table->item(0, ui::SitesWindow::Name)->text().startsWith("Shop (2 version"));
    QVERIFY(!window.button("sitesMerge")->isEnabled());
    QVERIFY(window.choose(site));
    QVERIFY(window.button("sitesMerge")->isEnabled());

    QStringList headers;
    int rows = 0;
    // The dialog's answer, read by reference: the same ticks are made in both runs, and first
    // cancelled, then accepted.
    bool merge = false;
    window.setRunMerge([&](ui::MergeVersionsDialog& preview) {
        QTableWidget* fields = preview.table();
        rows = fields->rowCount();
        for (int column = 0; column < fields->columnCount(); ++column)
            headers << fields->horizontalHeaderItem(column)->text();
        // Nothing ticked at first; the console's code is taken from the copy.
        for (int row = 0; row < rows; ++row) {
            if (fields->item(row, 0)->checkState() != Qt::Unchecked)
                return false;
            if (fields->item(row, ui::MergeVersionsDialog::ThatVersion)->text() == "99EE")
                fields->item(row, 0)->setCheckState(Qt::Checked);
        }
        return merge;
    });
    // Cancelled: both versions stay.
    window.button("sitesMerge")->click();
    // The number, 0911 against 0922, and the object code, 12AB against 99EE. editPCO_1 is equal in
    // both versions and needs no decision.
    QCOMPARE(rows, 2);
    QVERIFY2(headers.join('|').contains(QString::fromUtf8("Jana Nováková")),
             qPrintable(headers.join('|')));
    QVERIFY(headers.join('|').contains("Peter on laptop-7"));
    QVERIFY(fs::exists(copy));

    merge = true;
    window.button("sitesMerge")->click();
    QVERIFY(boxes.shown.empty());
    const sites::SiteFile merged = sites::SiteFile::open(site);
    QCOMPARE(valueIn(merged.configuration(), "editPCO_3"), std::string("99EE"));
    // Its row stayed unticked, so the merged site keeps the value of its own file and not the one
    // from the copy.
    QCOMPARE(valueIn(merged.configuration(), "editTCV1_1"), std::string("0911"));
    QVERIFY(!fs::exists(copy));
    // The copy is moved among the deleted sites and not erased, so the values that were not taken
    // can still be had.
    QCOMPARE(library.listDeleted().sites.size(), std::size_t(1));
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, ui::SitesWindow::Name)->text(), QString("Shop"));
    QVERIFY(!window.button("sitesMerge")->isEnabled());
}

void SitesTest::aSiteOpenElsewhereIsMarkedAndOpensReadOnlyUnlessTakenOver() {
    const QByteArray given = qgetenv(history::kTechnicianVariable);
    QTemporaryDir dir;
    const fs::path folder = dir.filePath("sites").toStdString();
    sites::SiteLibrary library(folder);
    const fs::path site = library.create(withNumber("0911"), named("Shop", "Jana"));
    const QString path = QString::fromStdU16String(site.u16string());
    // Another technician's window has the site open.
    const history::Author peter{"Peter", "laptop-7"};
    QVERIFY(sites::takeLock(site, peter, history::currentMoment().utc).taken);

    // The window has to work under another name than Peter, whose lock is on the site. This also
    // settles the name for both windows below, whatever the computer has set.
    qputenv(history::kTechnicianVariable, "Jana");
    {
        // The braces end the harness, and with it the window, before the next one opens the same
        // site.
        WindowHarness h;
        h.window->sites().setLibraryFolder(folder);
        // No to taking the site over: openFile still succeeds, but the form is read-only.
        h.boxes.answerYes = false;
        QVERIFY(h.window->openFile(path));
        QCOMPARE(h.boxes.questions.size(), std::size_t(1));
        QVERIFY(h.boxes.questions[0].text.contains("Peter"));
        QVERIFY(h.boxes.questions[0].text.contains("laptop-7"));
        // Read-only: Save says why and writes nothing.
        const std::string before = bytesOf(site);
        h.config.setText("editTCV1_1", "0999");
        h.window->btnUlozitClick();
        QCOMPARE(bytesOf(site), before);
        QCOMPARE(h.boxes.warnings.size(), std::size_t(1));
        QVERIFY(h.boxes.warnings[0].text.contains("read-only"));
        // Neither the opening nor the refused save touched Peter's lock. The next block needs it
        // in place to be asked again.
        QCOMPARE(sites::lockHolder(site)->author, peter);
    }
    {
        // Taken over: the mark is this window's until it closes.
        WindowHarness h;
        h.window->sites().setLibraryFolder(folder);
        h.boxes.answerYes = true;
        QVERIFY(h.window->openFile(path));
        // Taking over replaces the holder and doesn't add a second one, and from then on Save
        // writes the file as usual.
        QCOMPARE(sites::lockHolder(site)->author.technician, std::string("Jana"));
        h.config.setText("editTCV1_1", "0988");
        h.window->btnUlozitClick();
        QCOMPARE(valueIn(sites::SiteFile::open(site).configuration(), "editTCV1_1"),
                 std::string("0988"));
    }
    // The second window has been destroyed with its block and released the lock it took. A lock
    // left behind would make the next person to open the site be asked about a window that is
    // closed.
    QVERIFY(!sites::lockHolder(site));
    // The library lists the site once whatever marks lie beside it.
    QCOMPARE(library.list().sites.size(), std::size_t(1));
    qputenv(history::kTechnicianVariable, given);
    if (given.isEmpty())
        qunsetenv(history::kTechnicianVariable);
}

// Makes the main function, with the application object that the widgets need. The moc file is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(SitesTest)
#include "sites_test.moc"
