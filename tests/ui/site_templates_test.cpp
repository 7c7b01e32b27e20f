// The main window's template commands: the preview of a template, its one undo
// step and its record in the site, Save as template, and a changed template
// applied to the chosen sites.

#include "sites/site_file.h"
#include "sites/site_library.h"
#include "tests/support/file_bytes.h"
#include "tests/support/site_samples.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/apply_template_dialog.h"
#include "ui/dialogs/template_fields_dialog.h"
#include "ui/form/form_document.h"
#include "ui/form/form_undo.h"
#include "ui/sites_window.h"
#include "ui/window/main_menu.h"
#include "ui/window/site_commands.h"
#include <QLineEdit>

#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

using namespace tarvel;
using namespace tarvel::testing;

namespace fs = std::filesystem;

class SiteTemplatesTest : public QObject {
    Q_OBJECT

private slots:
    void templatePreviewAppliesTheTickedRowsAsOneStep();
    void saveAsTemplateSetsTheTickedFields();
    void templateIsRecordedInTheFormAtOnceAndUndoTakesItBack();
    void changedTemplateIsAppliedToTheChosenSitesOneByOne();
    void aNumberLandsWhereItsListHoldsItAndIsRefusedWhereNot();
    void thePreviewSaysValuesAsTheDifferencesWindowDoes();
};

void SiteTemplatesTest::templatePreviewAppliesTheTickedRowsAsOneStep() {
    QTemporaryDir dir;
    WindowHarness h;
    ui::SiteCommands& commands = h.window->sites();
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    sites::SiteLibrary& library = commands.library();
    const fs::path templateFile = library.saveTemplate(company());
    Configuration site = withNumber("0911");
    site.setText("editPCO_3", "77");
    const fs::path file = library.create(site, named("Shop", "Jana"));
    QVERIFY(h.window->openFile(QString::fromStdString(file.string())));

    commands.setChooseTemplate([&](QWidget*, const std::vector<sites::TemplateEntry>& list) {
        return std::optional<fs::path>(list.front().file);
    });
    QStringList captions;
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
    const int steps = h.window->undoSteps().stack().count();
    commands.applyTemplateAction()->trigger();

    QCOMPARE(captions.size(), 2);
    QVERIFY(captions[1].contains("Objekt Code"));
    QCOMPARE(valueIn(h.config, "editPCO_1"), std::string(""));
    QCOMPARE(valueIn(h.config, "editPCO_3"), std::string("12AB"));
    QCOMPARE(h.window->undoSteps().stack().count(), steps + 1);
    QCOMPARE(h.window->menu().undo->text(), QString("&Undo Apply template Company"));
    QVERIFY(h.window->isWindowModified());

    // Undo takes the whole application back; redo puts it again.
    h.window->menu().undo->trigger();
    QCOMPARE(valueIn(h.config, "editPCO_3"), std::string("77"));
    QVERIFY(!h.window->isWindowModified());
    h.window->menu().redo->trigger();
    QCOMPARE(valueIn(h.config, "editPCO_3"), std::string("12AB"));

    // Saved, the site records the template and is in line with it.
    h.window->btnUlozitClick();
    const sites::SiteFile saved = sites::SiteFile::open(file);
    QCOMPARE(valueIn(saved.configuration(), "editPCO_3"), std::string("12AB"));
    QCOMPARE(saved.info().templateName, std::string("Company"));
    QCOMPARE(saved.info().templateDigest, company().digest());
    QCOMPARE(library.templateCurrent(saved.info(), library.templates()), std::optional<bool>(true));
    QVERIFY(!h.window->isWindowModified());
    QVERIFY(h.boxes.shown.empty());
    QVERIFY(fs::exists(templateFile));
}

void SiteTemplatesTest::saveAsTemplateSetsTheTickedFields() {
    QTemporaryDir dir;
    WindowHarness h;
    ui::SiteCommands& commands = h.window->sites();
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    h.config.setText("editPCO_1", "0905111222");
    h.config.setText("editServisVypadok", "3A");
    h.config.setText("editTCV1_1", "0911");
    commands.setRunDialog([&](QDialog& dialog) {
        auto* fields = qobject_cast<ui::TemplateFieldsDialog*>(&dialog);
        if (!fields)
            return false;
        fields->name()->setText("Servis");
        // A tick per group ticks its fields; a tick per field ticks one.
        QTreeWidget* tree = fields->tree();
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
    for (const FieldId id : saved.sets())
        keys.push_back(catalogue::spec(id).name);
    QCOMPARE(keys, (std::vector<std::string>{"editPCO_1", "editPCO_2", "editPCO_3",
                                             "editServisVypadok"}));
    QCOMPARE(*saved.value(*catalogue::find("editPCO_1")), std::string("0905111222"));
}

// The record of the template belongs to the step that applies it: the title
// shows the form modified even when no value changed, Save writes it, and
// Undo takes it back with the values.
void SiteTemplatesTest::templateIsRecordedInTheFormAtOnceAndUndoTakesItBack() {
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
    QVERIFY(form.unsaved().empty());
    QVERIFY(!h.window->isWindowModified());
    // Saved after the undo, the site records no template.
    h.window->btnUlozitClick();
    QCOMPARE(sites::SiteFile::open(file).info().templateName, std::string());

    // Every row unticked: no value changes, yet the record is a step of its own.
    tickNone = true;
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
    QCOMPARE(saved.info().customer, std::string("Jana"));
    // Once the file records it, applying it again with nothing to change is no step.
    QVERIFY(commands.applyToForm(company()));
    QCOMPARE(steps.index(), before + 1);
    QVERIFY(!h.window->isWindowModified());

    // A template applied to a form that is then replaced leaves no record behind.
    tickNone = false;
    QVERIFY(commands.applyToForm(changedCompany()));
    h.boxes.saveChoice = ui::SaveChoice::Discard;
    h.window->btnVycistitClick();
    QVERIFY(form.unsaved().empty());
    QVERIFY(h.boxes.shown.empty());
}

// Four sites had the company's template applied, which then changed. The
// installer lists those, chooses them and goes through one preview per site:
// the form's own site goes through the form, one preview is cancelled, and
// another program saves one site while its preview is open.
void SiteTemplatesTest::changedTemplateIsAppliedToTheChosenSitesOneByOne() {
    QTemporaryDir dir;
    WindowHarness h;
    ui::SiteCommands& commands = h.window->sites();
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    sites::SiteLibrary& library = commands.library();
    const fs::path bakery = library.create(withCompany("1"), applied("Bakery"));
    const fs::path farm = library.create(withCompany("2"), applied("Farm"));
    const fs::path garage = library.create(withCompany("3"), applied("Garage"));
    const fs::path shop = library.create(withCompany("4"), applied("Shop"));
    sites::SiteInfo inLine = named("Mill", "Jana");
    sites::recordTemplate(changedCompany(), inLine);
    Configuration millValues = withCompany("5");
    millValues.setText("editPCO_3", "34CD"); // the changed template applied
    const fs::path mill = library.create(millValues, inLine);
    library.create(withNumber("6"), named("Loose", "Peter"));
    library.saveTemplate(changedCompany());
    QVERIFY(h.window->openFile(QString::fromStdU16String(bakery.u16string())));
    const std::string farmBytes = readBytes(farm);

    commands.showSites();
    ui::SitesWindow* window = commands.sitesWindow();
    window->showOnlyChangedTemplates(true);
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
        if (rows->rowCount() != 1 ||
            rows->item(0, ui::ApplyTemplateDialog::TemplateValue)->text() != "34CD")
            return false;
        if (titles.size() == 2)
            return false;       // Farm: cancelled
        if (titles.size() == 4) // Shop: another program saves it meanwhile
            saveConfiguration(withNumber("0944"), shop);
        return true;
    });
    window->button("sitesUpdate")->click();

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
    QCOMPARE(readBytes(farm), farmBytes);
    // Accepted: saved with the new value and the record.
    const sites::SiteFile updated = sites::SiteFile::open(garage);
    QCOMPARE(valueIn(updated.configuration(), "editPCO_3"), std::string("34CD"));
    QCOMPARE(valueIn(updated.configuration(), "editTCV1_1"), std::string("3"));
    QCOMPARE(updated.info().templateDigest, changedCompany().digest());
    QCOMPARE(updated.info().customer, std::string("Jana"));
    // Changed meanwhile: noticed, and left as the other program saved it.
    QCOMPARE(h.boxes.warnings.size(), std::size_t(1));
    QVERIFY(h.boxes.warnings[0].text.contains("Shop was changed by another program"));
    QCOMPARE(valueIn(sites::SiteFile::open(shop).configuration(), "editTCV1_1"),
             std::string("0944"));
    QVERIFY(h.boxes.shown.empty());

    // The list follows: only the cancelled and the changed sites still wait.
    window->showOnlyChangedTemplates(true);
    QCOMPARE(visibleRows(window->table()), 2);
    QVERIFY(window->choose({farm, shop}));
}

// Each way a site can stand with its template has its own words, and the
// names follow the window's language's collation, not their bytes.

// A radio member is said as chosen or not and an empty value as empty, not
// as the file's "1", "0" and nothing.
void SiteTemplatesTest::thePreviewSaysValuesAsTheDifferencesWindowDoes() {
    QTemporaryDir dir;
    WindowHarness h;
    ui::SiteCommands& commands = h.window->sites();
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    sites::SiteLibrary& library = commands.library();
    Configuration values;
    values.setText("editPCO_1", "0800111222");
    values.setChecked(*catalogue::find("rbVST1_2"), true);
    library.saveTemplate(sites::makeTemplate(
        "Radio", values, {*catalogue::find("editPCO_1"), *catalogue::find("rbVST1_2")}));
    commands.setChooseTemplate([&](QWidget*, const std::vector<sites::TemplateEntry>& list) {
        return std::optional<fs::path>(list.front().file);
    });
    QStringList cells;
    commands.setRunDialog([&](QDialog& dialog) {
        auto* preview = qobject_cast<ui::ApplyTemplateDialog*>(&dialog);
        if (!preview)
            return false;
        QTableWidget* rows = preview->table();
        for (int row = 0; row < rows->rowCount(); ++row)
            cells << rows->item(row, ui::ApplyTemplateDialog::SiteValue)->text() + " > " +
                         rows->item(row, ui::ApplyTemplateDialog::TemplateValue)->text();
        return false;
    });
    commands.applyTemplateAction()->trigger();
    QCOMPARE(cells,
             (QStringList{"(empty) > 0800111222", "chosen > not chosen", "not chosen > chosen"}));
}

QTEST_MAIN(SiteTemplatesTest)
// A template that sets the first two numbers: applied with both rows ticked
// they land; with the first left unticked on a form and a site whose first
// number is empty, the second is refused by name and nothing changes. A
// template that sets only a third number lands on a form that has two.
void SiteTemplatesTest::aNumberLandsWhereItsListHoldsItAndIsRefusedWhereNot() {
    QTemporaryDir dir;
    WindowHarness h;
    ui::SiteCommands& commands = h.window->sites();
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    sites::SiteLibrary& library = commands.library();
    Configuration values;
    values.setText("editTCV1_1", "0911");
    values.setText("editTCV1_2", "0922");
    values.setText("editTCV1_3", "0933");
    const sites::Template numbers = sites::makeTemplate(
        "Numbers", values, {*catalogue::find("editTCV1_1"), *catalogue::find("editTCV1_2")});
    const sites::Template third =
        sites::makeTemplate("Third", values, {*catalogue::find("editTCV1_3")});
    library.saveTemplate(numbers);
    sites::SiteInfo info = named("Shop", "Jana");
    sites::recordTemplate(third, info);
    const fs::path shop = library.create(Configuration(), info);
    const std::string shopBytes = readBytes(shop);
    bool untickFirst = true;
    commands.setRunDialog([&](QDialog& dialog) {
        auto* preview = qobject_cast<ui::ApplyTemplateDialog*>(&dialog);
        if (preview && untickFirst)
            preview->table()->item(0, 0)->setCheckState(Qt::Unchecked);
        return preview != nullptr;
    });
    ui::FormDocument& form = h.window->document();
    const int steps = h.window->undoSteps().stack().count();
    const std::string refused =
        "'editTCV1_2' is not kept: the number before it in the list is empty.";

    commands.setChooseTemplate([&](QWidget*, const std::vector<sites::TemplateEntry>& list) {
        return std::optional<fs::path>(list.front().file);
    });
    commands.applyTemplateAction()->trigger();
    QCOMPARE(h.boxes.shown.size(), std::size_t(1));
    QCOMPARE(h.boxes.shown[0].text.toStdString(), refused);
    QCOMPARE(valueIn(h.config, "editTCV1_2"), std::string(""));
    QCOMPARE(h.window->undoSteps().stack().count(), steps);
    QVERIFY(form.unsaved().empty()); // no record of a template not applied

    // The Sites window's update of a site: the same refusal, naming the site.
    library.saveTemplate(sites::makeTemplate(
        "Third", values, {*catalogue::find("editTCV1_1"), *catalogue::find("editTCV1_2")}));
    commands.updateFromTemplates({QString::fromStdU16String(shop.u16string())});
    QCOMPARE(h.boxes.shown.size(), std::size_t(2));
    QCOMPARE(h.boxes.shown[1].text.toStdString(), "Shop: " + refused);
    QCOMPARE(readBytes(shop), shopBytes);

    untickFirst = false;
    QVERIFY(commands.applyToForm(numbers));
    QCOMPARE(valueIn(h.config, "editTCV1_2"), std::string("0922"));
    QVERIFY(commands.applyToForm(third));
    QCOMPARE(valueIn(h.config, "editTCV1_3"), std::string("0933"));
    QCOMPARE(h.boxes.shown.size(), std::size_t(2));
}

#include "site_templates_test.moc"
