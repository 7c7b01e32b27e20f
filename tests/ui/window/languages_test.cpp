// The window in each of its languages: no text left untranslated (a marker
// stands in for every text the language's file lacks), the messages of the
// rooms below the window included, and no caption, label or button text cut
// by the form's fixed geometry.

#include "app/demo_dialer.h"
#include "history/history_store.h"
#include "link/answer_fields.h"
#include "link/failure.h"
#include "link/number_fields.h"
#include "link/read_back.h"
#include "link/transfer_end.h"
#include "link/unreadable_values.h"
#include "ports/port_problems.h"
#include "ports/qt/open_errors.h"
#include "sites/site_library.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/number_mend.h"
#include "ui/dialogs/template_fields_dialog.h"
#include "ui/dialogs/uNacitat.h"
#include "ui/dialogs/uOdoslat.h"
#include "ui/differences_window.h"
#include "ui/form/form_look.h"
#include "ui/form/form_texts.h"
#include "ui/form/page_control.h"
#include "ui/history_window.h"
#include "ui/sheet.h"
#include "ui/sites_window.h"
#include "ui/window/port_selector.h"

#include "ui/differences_window.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <QTranslator>
#include <QTreeWidget>

using namespace tarvel;
using namespace tarvel::testing;

namespace {

// Checks the window's texts in each language, once for being translated and once for fitting their
// places. For the first, a marking translator sits beneath the real one, so whatever the
// language's file lacks comes out with this marker and can be searched for in widgets, the sheet
// and error messages. For the second, the form's pages are shown in turn and each text's width is
// measured against its widget, tab or page. Translators are installed before the windows are built
// and removed after they are gone.
constexpr const char* kMarker = "\u2039untranslated\u203a";

// Answers every text no other translator has: installed first, asked last.
class MarkingTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        // An empty source stays empty; marked, it would make widgets without text look
        // untranslated.
        if (!source || !*source)
            return {};
        Q_UNUSED(context);
        return QString::fromUtf8(kMarker) + QString::fromUtf8(source);
    }
    // A QTranslator with no file loaded counts as empty, so one that answers from code has to say
    // otherwise.
    bool isEmpty() const override { return false; }
};

QStringList textsOf(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        texts << w->toolTip() << w->windowTitle() << w->accessibleName();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        if (auto* box = qobject_cast<QGroupBox*>(w))
            texts << box->title();
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
    }
    for (QAction* action : window->findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    for (QTreeWidget* tree : window->findChildren<QTreeWidget*>())
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = tree->topLevelItem(i);
            texts << item->text(0);
            for (int c = 0; c < item->childCount(); ++c)
                texts << item->child(c)->text(0);
        }
    return texts;
}

// Shows page `index` of `pages`, and every page it sits on.
void showPage(ui::PageControl* pages, int index) {
    pages->setCurrentIndex(index);
    // Climbs from `pages` to the top. Wherever the parent is another page control, it looks for
    // the index whose page is the widget just left and selects it. With a control sitting on page
    // 2 of an outer one, the climb reaches that page, finds it at i = 2 and turns the outer
    // control to it.
    for (QWidget* w = pages; w; w = w->parentWidget())
        if (auto* outer = qobject_cast<ui::PageControl*>(w->parentWidget()))
            for (int i = 0; i < outer->count(); ++i)
                if (outer->page(i) == w)
                    outer->setCurrentIndex(i);
    // Delivers pending layout requests at once, so the sizes measured next belong to the page now
    // shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

// The text of a label or button, without its mnemonic marks; empty for other widgets.
QString shownText(QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = button->text();
    // The mark takes no room of its own on screen: "&Save" has to be measured as "Save".
    return text.remove(QLatin1Char('&'));
}

// The width a label's or button's text needs, from the widget's left edge.
int neededWidth(QWidget* w) {
    // A radio button draws its indicator beside the text, so 20 pixels are added. Text of 80
    // pixels then needs 80 + 20 + 4 = 104.
    const int indicator = w->inherits("QRadioButton") ? 20 : 0;
    // Buttons get a fixed 4 pixels; for other widgets the margin is what the contents rectangle
    // leaves over. A label 100 wide with contents of 96 has 4 to add, so text of 97 needs 101 and
    // is reported as cut.
    const int frame =
        qobject_cast<QAbstractButton*>(w) ? 4 : w->width() - w->contentsRect().width();
    return w->fontMetrics().horizontalAdvance(shownText(w)) + indicator + frame;
}

// Labels and buttons of `client` whose text is wider than their room.
QStringList cutTexts(QWidget* client) {
    QStringList cut;
    for (QWidget* w : client->findChildren<QWidget*>()) {
        // Visibility is judged relative to `client`, so widgets on pages not selected are skipped.
        // Callers must turn to each page in turn to have them all measured.
        if (!w->isVisibleTo(client) || shownText(w).isEmpty())
            continue;
        if (neededWidth(w) > w->width())
            cut << QStringLiteral("%1 \"%2\": %3 > %4")
                       .arg(w->objectName(), shownText(w))
                       .arg(neededWidth(w))
                       .arg(w->width());
    }
    return cut;
}

// Tab captions cut by their tab.
QStringList cutTabs(QWidget* client) {
    QStringList cut;
    // Measures the tabs of every page control, shown or not, since a tab's rectangle does not
    // depend on which page is chosen.
    for (auto* pages : client->findChildren<ui::PageControl*>()) {
        const QFontMetrics metrics = pages->tabStrip()->fontMetrics();
        for (int i = 0; i < pages->count(); ++i) {
            // Blanks at the ends and the mnemonic mark are dropped first, so only the visible
            // words must fit. Words of 60 pixels need a tab at least 64 wide.
            QString caption = pages->caption(i).trimmed();
            caption.remove(QLatin1Char('&'));
            const int needed = metrics.horizontalAdvance(caption) + 4;
            if (needed > pages->tabRect(i).width())
                cut << QStringLiteral("%1 tab \"%2\": %3 > %4")
                           .arg(pages->objectName(), caption)
                           .arg(needed)
                           .arg(pages->tabRect(i).width());
        }
    }
    return cut;
}

// The fields of the shown page `index` that more rows of tabs pushed out of
// sight, or whose text runs past the page's visible edge.
QStringList fieldsOutOfSight(ui::PageControl* pages, int index) {
    QStringList cut;
    QWidget* page = pages->page(index);
    // The parent's contents rectangle is the visible area; the page's own size could reach beyond
    // it.
    const QRect shown = page->parentWidget()->contentsRect();
    // Direct children only, because a deeper widget's pos() is relative to its own parent and
    // would be wrong in the sum below.
    for (QWidget* field : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (field->isHidden())
            continue;
        const QRect at(page->mapTo(page->parentWidget(), QPoint(0, 0)) + field->pos(),
                       field->size());
        // QRect::right() is the last pixel inside, hence the + 1. In an area 300 wide starting at
        // 0, right() is 299: text that starts at 200 and needs 100 ends at 300 and passes, while
        // 101 does not.
        const bool textPastEdge =
            !shownText(field).isEmpty() && at.left() + neededWidth(field) > shown.right() + 1;
        // Top and bottom are checked for the whole field, but to the right only its text counts,
        // so a field with empty room past the edge is accepted.
        if (at.top() < shown.top() || at.bottom() > shown.bottom() || textPastEdge)
            cut << QStringLiteral("%1 tab \"%2\": %3 out of sight (%4,%5 %6x%7 in %8x%9)")
                       .arg(pages->objectName(), pages->caption(index).trimmed(),
                            field->objectName())
                       .arg(at.x())
                       .arg(at.y())
                       .arg(at.width())
                       .arg(at.height())
                       .arg(shown.width())
                       .arg(shown.height());
    }
    return cut;
}

// Goes by way of UTF-16, which std::filesystem converts itself, so accented folder names do not
// depend on the system's narrow encoding.
std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// The error boxes of commands that fail on a file or a port, each way the
// files and the ports tell it, and a failed transfer's messages as the window
// words them.
QStringList provokedMessages() {
    QStringList texts;
    QTemporaryDir dir;
    QString foreignFile;
    {
        WindowHarness h;
        h.paths.save = dir.filePath(QStringLiteral("missing-folder/dialer.tvl"));
        h.window->btnUlozitClick();
        h.paths.open = dir.filePath(QStringLiteral("nothing.tvl"));
        h.window->btnOtvoritClick();
        QFile foreign(dir.filePath(QStringLiteral("notes.tvl")));
        if (foreign.open(QIODevice::WriteOnly))
            foreign.write("[Other]\nkey=value\n");
        foreign.close();
        h.paths.open = foreign.fileName();
        foreignFile = foreign.fileName();
        h.window->btnOtvoritClick();

        const LinkError denied =
            cannotOpen("ttyUSB0", 13, "Permission denied", OpenRefusal::Other, "/dev/ttyUSB0");
        const std::vector<LinkError> refusals = {
            deviceNotFound("ttyUSB0"),
            writeError(5, "Input/output error"),
            LinkError(denied.message(),
                      permissionHint(DeviceAccess{"root", "dialout", true, false, "alice"})),
            LinkError(denied.message(),
                      permissionHint(DeviceAccess{"root", "dialout", true, true, "alice"})),
            LinkError(denied.message(),
                      permissionHint(DeviceAccess{"root", "dialout", false, false, "alice"})),
            LinkError(denied.message(), busyHint({{{10, "flock"}, {11, "sleep"}}, true, false})),
            LinkError(denied.message(), busyHint({{{612, "ModemManager"}}, true, true})),
            LinkError(denied.message(), busyHint({{}, false, true})),
            LinkError(denied.message(), busyHint({{}, false, false})),
        };
        for (const LinkError& refusal : refusals) {
            h.line.openFailure = refusal;
            h.window->btnNacitatClick();
        }
        for (const ShownBox& box : h.boxes.shown)
            texts << box.text;
    }
    // A snapshot the History window asks for that is not there, or damaged.
    const history::HistoryStore store(toPath(dir.filePath(QStringLiteral("history"))));
    QDir().mkpath(dir.filePath(QStringLiteral("history")));
    QFile linked(dir.filePath(QStringLiteral("history/20261220T090000Z.tvl")));
    if (linked.open(QIODevice::WriteOnly))
        linked.write("[Other]\n");
    linked.close();
    QFile::link(linked.fileName(), dir.filePath(QStringLiteral("history/20261220T090000Z.json")));
    // A record that is no JSON, one without its time, one whose direction is
    // neither.
    const std::pair<const char*, const char*> records[] = {
        {"20261220T100000Z", "{ broken"},
        {"20261220T110000Z", "{\"format\": 1, \"id\": \"20261220T110000Z\"}"},
        {"20261220T120000Z", "[1]"},
    };
    for (const auto& [id, json] : records) {
        QFile record(dir.filePath(QStringLiteral("history/%1.json").arg(QLatin1String(id))));
        if (record.open(QIODevice::WriteOnly))
            record.write(json);
    }
    for (const char* id : {"20261220T080000Z", "20261220T090000Z", "20261220T100000Z",
                           "20261220T110000Z", "20261220T120000Z"})
        try {
            store.info(id);
        } catch (const std::exception& e) {
            texts << ui::errorText(e);
        }
    // The History window's list of the entries it leaves out.
    for (const Message& warning : store.list().warnings)
        texts << ui::messageText(warning);
    // A template asked for that is not there, and a file that is none.
    const sites::SiteLibrary library(toPath(dir.filePath(QStringLiteral("sites"))));
    try {
        library.findTemplate("Shop");
    } catch (const std::exception& e) {
        texts << ui::errorText(e);
    }
    try {
        library.findTemplate(foreignFile.toStdString());
    } catch (const std::exception& e) {
        texts << ui::errorText(e);
    }
    Configuration numbers;
    numbers.setText("spinKREDIT", "1x");
    numbers.setText("spinCAS", "300");
    for (const NumberFieldFault& fault : numberFieldFaults(numbers))
        texts << ui::numberFieldMessage(fault);
    // Why a value would reach the dialer cut or changed, each kind once.
    Configuration cut;
    cut.setText("editTCV1_1", std::string(20, '5'));
    cut.setText("memoSMSV1", std::string(170, 'x'));
    cut.setText("memoSMSV2", std::string(200, 'x'));
    cut.setText("editAKT_1", "123");
    cut.setText("editPCO_3", "12G4");
    for (const UnreadableValue& value : unreadableValues(cut))
        texts << ui::messageText(value.reason);
    // Every shape of an unconfirmed read: one pass or several, fields named,
    // answers that named none, or both, each count one and many.
    std::vector<Failure> failed = {
        failures::noAnswer(),           failures::recordNotConfirmed(57, 294),
        failures::sendStopped(57, 294), failures::answersStopped(120, 335),
        failures::answersOutOfStep(),   failures::lineLost()};
    for (int passes : {1, 4})
        for (std::size_t fields : {0, 1, 3})
            for (std::size_t withoutField : {0, 1, 2})
                if (fields + withoutField > 0)
                    failed.push_back(failures::answersUnconfirmed(
                        passes, std::vector<FieldId>(fields, FieldId{0}), withoutField));
    // Answers that changed between passes, and answers alike that no read can take.
    for (std::size_t fields : {0, 1, 3})
        failed.push_back(failures::answersChanged(4, std::vector<FieldId>(fields, FieldId{0})));
    for (std::size_t fields : {1, 3})
        failed.push_back(failures::answersUnreadable(4, std::vector<FieldId>(fields, FieldId{0})));
    for (const Failure& failure : failed)
        texts << ui::messageText(failure.said) + QStringLiteral("\n\n") +
                     ui::messageText(failure.hint);
    // A done read's notes on answers it took as they came.
    for (const char* note : {texts::kWrittenTwice, texts::kTextUnfinished})
        texts << ui::messageText(std::string(note));
    for (const char* told : {texts::kSentNotConfirmed, texts::kReadBackAgain, texts::kPartlySent,
                             texts::kCancelled, texts::kWritingNotCompleted})
        texts << ui::messageText(Message(told));
    // A read whose passes do not agree on one field, as the window tells it.
    {
        app::DemoDialer dialer;
        FaultScript faults;
        for (int pass = 0; pass < 8; ++pass)
            faults.lostBytes.push_back({Exchange::Read, 291});
        dialer.emulator().setFaults(faults);
        WindowHarness h(&dialer.line(), {app::demoPortEntry()});
        QComboBox* combo = h.window->comboPort();
        combo->setCurrentIndex(combo->findText(app::kDemoPortName));
        emit combo->activated(combo->currentIndex());
        h.window->btnNacitatClick();
        for (const FailedReadBox& box : h.boxes.failedReads)
            texts << box.text;
    }
    return texts;
}

// The lines of `texts` that carry the marker (`marked`) or lack it.
QStringList linesWhereMarker(const QStringList& texts, bool marked) {
    QStringList found;
    // Works by lines and not by whole texts: of "A" marked and "B" unmarked on two lines, marked =
    // true returns the first and false the second. Empty lines between paragraphs are skipped, as
    // they could never carry the marker.
    for (const QString& text : texts)
        for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (line.contains(QString::fromUtf8(kMarker)) == marked)
                found << line;
    return found;
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void everyMessageIsTranslated_data() { everyTextIsTranslated_data(); }
    void everyMessageIsTranslated();
    void aChosenLanguageIsToldInItsOwnWordsToo();
    void aCountIsSaidInTheFormItCallsFor();
    void theDifferencesTitleNamesWhatItComparesAsItIsSaid_data();
    void theDifferencesTitleNamesWhatItComparesAsItIsSaid();
    void everyTextFits_data();
    void everyTextFits();
    void theDemoDialerAndTheTransferTitlesAreSaidWhole_data() { everyTextIsTranslated_data(); }
    void theDemoDialerAndTheTransferTitlesAreSaidWhole();
};

void LanguagesTest::everyTextIsTranslated_data() {
    QTest::addColumn<QString>("language");
    // Each code is a row name as well as the ending of the translation file's name, tarvel_ plus
    // the code, so a language added here needs such a file.
    for (const char* language : {"sk", "cs", "de", "pl", "hu"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void LanguagesTest::everyTextFits_data() {
    everyTextIsTranslated_data();
    // The fitting test loads a file for this row like the others, so tarvel_en must exist among
    // the resources. The translation tests do not get this row.
    QTest::newRow("en") << QStringLiteral("en"); // the source, which the check must pass too
}

void LanguagesTest::everyTextIsTranslated() {
    QFETCH(QString, language);
    MarkingTranslator marker;
    QCoreApplication::installTranslator(&marker);
    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral(":/i18n/tarvel_") + language));
    QCoreApplication::installTranslator(&translation);
    {
        WindowHarness h;
        h.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        QStringList left;
        for (const QString& text : textsOf(h.window.get()))
            if (text.contains(QString::fromUtf8(kMarker)))
                left << text;
        // The windows of their own, over a history with a damaged entry and an
        // empty site library.
        QTemporaryDir dir;
        history::HistoryStore store(toPath(dir.filePath(QStringLiteral("history"))));
        QDir().mkpath(dir.filePath(QStringLiteral("history")));
        QFile damaged(dir.filePath(QStringLiteral("history/20261220T090000Z.json")));
        if (damaged.open(QIODevice::WriteOnly))
            damaged.write("{ broken");
        damaged.close();
        sites::SiteLibrary library(toPath(dir.filePath(QStringLiteral("sites"))));
        ui::HistoryWindow historyWindow(store, h.paths, h.boxes);
        ui::SitesWindow sitesWindow(library, &store, h.boxes);
        ui::TemplateFieldsDialog templateFields;
        for (QWidget* window :
             {static_cast<QWidget*>(&historyWindow), static_cast<QWidget*>(&sitesWindow),
              static_cast<QWidget*>(&templateFields)}) {
            window->show();
            for (const QString& text : textsOf(window))
                if (text.contains(QString::fromUtf8(kMarker)))
                    left << text;
        }
        // The template's field groups are named as the form names them.
        for (const ui::GroupLook& group : ui::look::groups()) {
            const QString english = QString::fromUtf8(group.caption).simplified();
            if (ui::lookText(group.caption).simplified() == english)
                continue;
            for (int i = 0; i < templateFields.tree()->topLevelItemCount(); ++i)
                if (templateFields.tree()->topLevelItem(i)->text(0) == english)
                    left << english;
        }
        const QString sheet = ui::sheetHtml(h.config, {QStringLiteral("site.tvl"), {}});
        if (sheet.contains(QString::fromUtf8(kMarker)))
            left << QStringLiteral("the sheet");
        left.removeDuplicates();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }
    QCoreApplication::removeTranslator(&translation);
    QCoreApplication::removeTranslator(&marker);
}

void LanguagesTest::everyMessageIsTranslated() {
    QFETCH(QString, language);
    MarkingTranslator marker;
    QCoreApplication::installTranslator(&marker);
    // With the marker alone every line must carry it: a sentence that never
    // meets a translator would otherwise pass for translated.
    const QStringList english = provokedMessages();
    QCOMPARE(english.size(), 65);
    const QStringList unseen = linesWhereMarker(english, false);
    QVERIFY2(unseen.isEmpty(),
             qPrintable(QStringLiteral("not translatable:\n") + unseen.join(QLatin1Char('\n'))));
    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral(":/i18n/tarvel_") + language));
    QCoreApplication::installTranslator(&translation);
    const QStringList left = linesWhereMarker(provokedMessages(), true);
    QCoreApplication::removeTranslator(&translation);
    QCoreApplication::removeTranslator(&marker);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
}

void LanguagesTest::aChosenLanguageIsToldInItsOwnWordsToo() {
    QTranslator slovak;
    QVERIFY(slovak.load(QStringLiteral(":/i18n/tarvel_sk")));
    QCoreApplication::installTranslator(&slovak);
    {
        WindowHarness h;
        // QVERIFY in here returns from the lambda only, so after a missing action the test goes on
        // to the count of boxes below, which then falls short.
        const auto choose = [&](const char* code) {
            QAction* action = h.window->findChild<QAction*>(QStringLiteral("actionLanguage_") +
                                                            QLatin1String(code));
            QVERIFY(action);
            action->trigger();
        };
        const QString slovakSentence =
            QStringLiteral("Jazyk sa zmení po ďalšom spustení programu.");
        // The order sets the indices checked below: 0 is German, 1 English and 2 Slovak, the
        // language already running.
        choose("de");
        choose("en");
        choose("sk");
        QCOMPARE(h.boxes.informed.size(), std::size_t{3});
        QCOMPARE(
            h.boxes.informed[0].text,
            slovakSentence +
                QStringLiteral("\n\nDie Sprache ändert sich beim nächsten Start des Programms."));
        QCOMPARE(h.boxes.informed[1].text,
                 slovakSentence +
                     QStringLiteral("\n\nThe language changes when the program starts again."));
        // Choosing the running language gives the sentence once, not followed by a second copy of
        // itself.
        QCOMPARE(h.boxes.informed[2].text, slovakSentence);
    }
    QCoreApplication::removeTranslator(&slovak);
}

void LanguagesTest::everyTextFits() {
    QFETCH(QString, language);
    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral(":/i18n/tarvel_") + language));
    QCoreApplication::installTranslator(&translation);
    {
        WindowHarness h;
        h.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        // Measures only the form's client area; the menu bar and the separate windows are not part
        // of this test.
        QWidget* client = h.window->findChild<QWidget*>("client");
        QVERIFY(client);
        // Every page shown in turn, so that no label hides on a page not chosen.
        QStringList cut = cutTexts(client) + cutTabs(client);
        for (auto* pages : client->findChildren<ui::PageControl*>())
            for (int i = 0; i < pages->count(); ++i) {
                // Also turns the outer controls, so a nested page is really on show when it is
                // measured.
                showPage(pages, i);
                // The whole client is measured again for each page, since every turn changes which
                // widgets are visible. Texts outside the pages are therefore found repeatedly, and
                // the duplicates are dropped below.
                cut += cutTexts(client) + fieldsOutOfSight(pages, i);
            }
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
    QCoreApplication::removeTranslator(&translation);
}

// The program's own port in the window's words, opened by the name the line
// knows; each transfer dialog as wide as its caption needs in the title bar.
void LanguagesTest::theDemoDialerAndTheTransferTitlesAreSaidWhole() {
    QFETCH(QString, language);
    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral(":/i18n/tarvel_") + language));
    QCoreApplication::installTranslator(&translation);
    {
        app::DemoDialer dialer;
        WindowHarness h(&dialer.line(), {app::demoPortEntry()});
        auto* ports = static_cast<ui::PortSelector*>(h.window->comboPort());
        const QString name = QCoreApplication::translate("Ports", "Demo dialer");
        QVERIFY2(name != "Demo dialer", qPrintable(name));
        QCOMPARE(ports->itemText(0), name);
        // The opened list's line: the name and the description, both in the window's words.
        QCOMPARE(ports->itemData(0, Qt::UserRole + 1).toString(),
                 name + "  " +
                     QCoreApplication::translate(
                         "Ports", "A dialer inside the program, to try Send and Read without a "
                                  "cable"));
        ports->setCurrentIndex(0);
        QCOMPARE(ports->portToOpen(), std::string(app::kDemoPortName));
        // The closed box keeps its place; a name it shows only the start of is
        // whole in its tooltip, before the hint.
        const bool whole =
            QFontMetricsF(ports->shownFont()).horizontalAdvance(name) <= ports->textRoom();
        QCOMPARE(ports->closedToolTip().startsWith(name + "\n"), !whole);
        QVERIFY(ports->closedToolTip().endsWith(ports->toolTip()));

        // The pass line says its count in the language's own plural form.
        if (language == "sk") {
            ui::ProgressDialog* read = h.window->readDialog();
            const std::pair<int, const char*> lines[] = {
                {1, "Prechod 1 z najviac 12: 1 pole ešte nie je potvrdené"},
                {3, "Prechod 1 z najviac 12: 3 polia ešte nie sú potvrdené"},
                {136, "Prechod 1 z najviac 12: 136 polí ešte nie je potvrdených"}};
            for (const auto& [count, line] : lines) {
                read->setPasses(1, 12, count);
                QCOMPARE(read->Gauge1->format(), QString::fromUtf8(line));
            }
        }
        QFont titleFont = QApplication::font();
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
        for (QWidget* dialog : {static_cast<QWidget*>(h.window->sendDialog()),
                                static_cast<QWidget*>(h.window->readDialog())})
            QVERIFY2(QFontMetrics(titleFont).horizontalAdvance(dialog->windowTitle()) + 60 <=
                         dialog->width(),
                     qPrintable(dialog->windowTitle()));
    }
    QCoreApplication::removeTranslator(&translation);
}

// What the Differences window compares with is said in the nominative (a site,
// a file, a read), so a preposition that declines its noun may not stand
// before it; a port is what a dialer answers through.
void LanguagesTest::theDifferencesTitleNamesWhatItComparesAsItIsSaid_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("answered");
    QTest::newRow("sk") << "sk"
                        << QString::fromUtf8(
                               "Rozdiely: objekt Kováč – dielňa, uložil Ján Novák na počítači vm")
                        << QString::fromUtf8("Komunikátor odpovedal cez Demo za 4 ms.");
    QTest::newRow("cs") << "cs"
                        << QString::fromUtf8(
                               "Rozdíly: objekt Kováč – dielňa, uložil Ján Novák na počítači vm")
                        << QString::fromUtf8("Komunikátor odpověděl přes Demo za 4 ms.");
    QTest::newRow("pl") << "pl"
                        << QString::fromUtf8("Różnice: obiekt Kováč – dielňa, zapisał Ján Novák na "
                                             "komputerze vm")
                        << QString::fromUtf8("Dialer odpowiedział przez Demo w 4 ms.");
}

void LanguagesTest::theDifferencesTitleNamesWhatItComparesAsItIsSaid() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, answered);
    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral(":/i18n/tarvel_") + language));
    QCoreApplication::installTranslator(&translation);
    const QString site =
        QCoreApplication::translate("tarvel::ui::SiteCommands", "site %1, saved by %2 on %3")
            .arg(QString::fromUtf8("Kováč – dielňa"), QString::fromUtf8("Ján Novák"), "vm");
    ui::DifferencesWindow window;
    window.showDifferences({}, site, {});
    // The port a test of the connection went through is no one it answered to.
    const QString said = QCoreApplication::translate("tarvel::ui::TransferCommands",
                                                     "The dialer answered on %1 in %2 ms.")
                             .arg("Demo")
                             .arg(4);
    QCoreApplication::removeTranslator(&translation);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(said, answered);
    // The summary names it in brackets, after the words that decline.
    auto* summary = window.findChild<QLabel*>();
    QVERIFY(summary);
    QVERIFY2(summary->text().endsWith("(" + site + ")."), qPrintable(summary->text()));
}

// English without any translation file, and Slovak's three forms, each for
// the count the failure says.
void LanguagesTest::aCountIsSaidInTheFormItCallsFor() {
    // Takes the number of named fields and the number of answers without one, with the passes
    // fixed at 4, and words the result through the translators installed at that moment.
    const auto said = [](std::size_t fields, std::size_t withoutField) {
        const Failure failure =
            failures::answersUnconfirmed(4, std::vector<FieldId>(fields, FieldId{0}), withoutField);
        return ui::messageText(failure.said);
    };
    // With no translator installed, the worded text must equal the failure's own plain message.
    // The pairs cover one and several of each count, alone and together, so singular and plural
    // are both met.
    for (const auto& [fields, withoutField] :
         std::vector<std::pair<std::size_t, std::size_t>>{{1, 0}, {3, 0}, {1, 1}, {0, 1}, {0, 2}})
        QCOMPARE(
            said(fields, withoutField),
            QString::fromStdString(failures::answersUnconfirmed(
                                       4, std::vector<FieldId>(fields, FieldId{0}), withoutField)
                                       .message));
    QTranslator slovak;
    QVERIFY(slovak.load(QStringLiteral(":/i18n/tarvel_sk")));
    QCoreApplication::installTranslator(&slovak);
    // Slovak has one form for 1, another for 2 to 4 and a third from 5 on: pole, polia, polí. The
    // counts 1, 3 and 5 call for each in turn.
    QCOMPARE(said(1, 0), QStringLiteral("Po 4 prechodoch sa odpovede komunikátora pre 1 pole stále "
                                        "nezhodujú, preto sa nič nenačítalo."));
    QCOMPARE(said(3, 0), QStringLiteral("Po 4 prechodoch sa odpovede komunikátora pre 3 polia "
                                        "stále nezhodujú, preto sa nič nenačítalo."));
    // Two counts in one sentence, each with a form of its own: five fields take the third form
    // while the single answer takes the first.
    QCOMPARE(said(5, 1),
             QStringLiteral("Po 4 prechodoch sa odpovede komunikátora pre 5 polí a 1 odpoveď bez "
                            "označenia poľa stále nezhodujú, preto sa nič nenačítalo."));
    QCoreApplication::removeTranslator(&slovak);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the test class is declared in this source file and not in a header.
QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
