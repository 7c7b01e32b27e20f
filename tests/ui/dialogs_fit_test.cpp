// The previews of field differences (Merge versions, Apply template) and the
// Compare window on a laptop's 1366x768 screen, at 100 % and at 125 %, in
// every language: each opens wholly inside the screen's available area with
// room for its frame, its columns need no scrolling across, every caption and
// header is read whole, and a value too long for its column is whole in its
// tooltip. The screens are the offscreen platform's (laptop_screens.json).

#include "model/field_catalogue.h"
#include "ui/dialogs/apply_template_dialog.h"
#include "ui/dialogs/merge_versions_dialog.h"
#include "ui/dialogs/screen_room.h"
#include "ui/differences_window.h"
#include "ui/form/field_caption.h"
#include "ui/last_changed.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

using namespace tarvel;

namespace {

// What a real frame takes beyond the offscreen platform's: a title bar and borders.
const QSize kFrame(16, 40);

// The field whose caption is the widest in the window's language now.
FieldId widestCaption(const QFontMetrics& metrics) {
    FieldId widest = 0;
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id)
        if (metrics.horizontalAdvance(ui::fieldCaption(id)) >
            metrics.horizontalAdvance(ui::fieldCaption(widest)))
            widest = id;
    return widest;
}

// Rows an installer meets at their longest: a full SMS text, a long number,
// the widest caption, an object code.
std::vector<FieldDifference> longRows(const QFontMetrics& metrics) {
    const std::string sms(
        "Alarm: front door opened at the warehouse on Hlavna street, please check the cameras "
        "and call the guard service at once, then the owner");
    return {
        {*catalogue::find("memoSMSV1"), sms, "Alarm zone 1 - back door"},
        {*catalogue::find("editTCV1_1"), "+421905123456789", "+421905654321987"},
        {widestCaption(metrics), "1", "2"},
        {*catalogue::find("editPCO_3"), "0414", "0413"},
    };
}

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The window a dialog opens over (the Sites window, the main window), on `screen`.
struct Owner {
    explicit Owner(QScreen* screen) {
        window.setScreen(screen);
        window.setGeometry(
            QRect(screen->availableGeometry().topLeft() + QPoint(40, 40), QSize(600, 400)));
        window.show();
    }
    QWidget window;
};

bool shown(QWidget& dialog) {
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog);
}

QString rect(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The width and height `index`'s cell needs to show its text whole.
QSize neededSize(const QAbstractItemView& view, const QModelIndex& index) {
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return view.itemDelegateForIndex(index)->sizeHint(option, index);
}

// Where `window` falls outside `screen`'s available area, and where `view`'s
// texts are cut without being whole in a tooltip: the first column (the
// caption) and its header must be whole in their column, the others whole
// or cut short with "…".
QStringList whatDoesNotFit(QWidget& window, const QAbstractItemView& view,
                           const QHeaderView& header) {
    QStringList faults;
    const QRect room = window.screen()->availableGeometry();
    if (!room.contains(window.frameGeometry()))
        faults
            << QStringLiteral("frame %1 outside %2").arg(rect(window.frameGeometry()), rect(room));
    if (window.width() + kFrame.width() > room.width() ||
        window.height() + kFrame.height() > room.height())
        faults << QStringLiteral("%1x%2 leaves no room for a frame in %3")
                      .arg(window.width())
                      .arg(window.height())
                      .arg(rect(room));
    if (view.horizontalScrollBar()->maximum() > 0 || header.length() > view.viewport()->width())
        faults << QStringLiteral("columns of %1 in a list of %2 scroll across")
                      .arg(header.length())
                      .arg(view.viewport()->width());
    const QAbstractItemModel& model = *view.model();
    const int margin = view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int column = 0; column < model.columnCount(); ++column) {
        // A header is shown whole, or cut short with its tooltip whole; never
        // past its column's edge.
        const QString text = model.headerData(column, Qt::Horizontal).toString();
        const QString whole = model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
        const QStringList lines = text.split(QLatin1Char('\n'));
        const QStringList wholeLines = whole.split(QLatin1Char('\n'));
        for (int n = 0; n < lines.size(); ++n) {
            if (lines[n] != wholeLines.value(n) &&
                (column == 0 || !lines[n].endsWith(QChar(0x2026)) ||
                 lines.size() != wholeLines.size()))
                faults << QStringLiteral("header \"%1\" shown as \"%2\"").arg(whole, text);
            if (header.fontMetrics().horizontalAdvance(lines[n]) + 2 * margin >
                header.sectionSize(column))
                faults << QStringLiteral("header \"%1\" cut in %2")
                              .arg(lines[n])
                              .arg(header.sectionSize(column));
        }
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, column);
            const QSize needed = neededSize(view, index);
            const QString shown = index.data().toString();
            if (needed.height() > view.visualRect(index).height())
                faults << QStringLiteral("\"%1\" %2 high in a row of %3")
                              .arg(shown)
                              .arg(needed.height())
                              .arg(view.visualRect(index).height());
            if (needed.width() <= header.sectionSize(column))
                continue;
            if (column == 0 || !index.data(Qt::ToolTipRole).toString().contains(shown))
                faults << QStringLiteral("\"%1\" cut: %2 > %3")
                              .arg(shown)
                              .arg(needed.width())
                              .arg(header.sectionSize(column));
        }
    }
    return faults;
}

ui::MergeVersionsDialog::Version version(const char* technician, const char* computer,
                                         std::size_t rows) {
    ui::MergeVersionsDialog::Version shown{
        QCoreApplication::translate("tarvel::ui::SitesWindow", "saved by %1 on %2")
                .arg(QString::fromUtf8(technician), QString::fromLatin1(computer)) +
            "\n2026-12-20 10:05",
        {}};
    for (std::size_t row = 0; row < rows; ++row)
        shown.changed << ui::LastChanged::change(
            {{technician, computer}, row % 2 ? "2026-12-20T08:12:00Z" : "2026-12-21T09:40:00Z"});
    return shown;
}

// The window's texts in the language the row's name begins with ("de-at-125").
struct InRowsLanguage {
    InRowsLanguage() {
        const QString language = QString::fromLatin1(QTest::currentDataTag()).section('-', 0, 0);
        loaded = translation.load(QStringLiteral(":/i18n/tarvel_") + language);
        QCoreApplication::installTranslator(&translation);
    }
    ~InRowsLanguage() { QCoreApplication::removeTranslator(&translation); }
    QTranslator translation;
    bool loaded = false;
};

} // namespace

class DialogsFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mergePreviewFits_data();
    void mergePreviewFits();
    void templatePreviewFits_data() { mergePreviewFits_data(); }
    void templatePreviewFits();
    void compareWindowFits_data() { mergePreviewFits_data(); }
    void compareWindowFits();
    void columnsShareTheirRoom_data();
    void columnsShareTheirRoom();
};

void DialogsFitTest::initTestCase() {
    // The screens the platform was given: else every row would measure the
    // platform's own small screen.
    for (const char* name : {"laptop-100", "laptop-125"})
        QVERIFY2(screenNamed(QLatin1String(name)), name);
    QCOMPARE(screenNamed("laptop-125")->availableGeometry().width(), 1093);
}

void DialogsFitTest::mergePreviewFits_data() {
    QTest::addColumn<QString>("screen");
    for (const char* language : {"en", "sk", "cs", "de", "pl", "hu"})
        for (const char* scale : {"100", "125"})
            QTest::newRow(qPrintable(QStringLiteral("%1-at-%2").arg(language, scale)))
                << QStringLiteral("laptop-") + scale;
}

void DialogsFitTest::mergePreviewFits() {
    QFETCH(QString, screen);
    const InRowsLanguage language;
    QVERIFY(language.loaded);
    Owner sites(screenNamed(screen));
    const auto rows = longRows(sites.window.fontMetrics());
    ui::MergeVersionsDialog preview("Bakery Hlavna", version("Alžbeta Kováčová", "OFFICE-PC", 4),
                                    version("Peter Horváth", "LAPTOP-7", 4), rows, {2, 3},
                                    &sites.window);
    QVERIFY(shown(preview));
    QTableWidget* table = preview.table();
    const QStringList faults = whatDoesNotFit(preview, *table, *table->horizontalHeader());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Who saved each version, and when, is read whole above its values; at
    // 125 % a long name in a long language may end in "…".
    for (int column = 1; column < table->columnCount() && screen == "laptop-100"; ++column)
        QCOMPARE(table->horizontalHeaderItem(column)->text(),
                 table->horizontalHeaderItem(column)->toolTip());
    // Who changed each value is there, under it or in its tooltip.
    for (int row = 0; row < table->rowCount(); ++row)
        QVERIFY(table->item(row, ui::MergeVersionsDialog::ThatVersion)
                    ->toolTip()
                    .contains(QStringLiteral("Peter Horváth (LAPTOP-7)")));
}

void DialogsFitTest::templatePreviewFits() {
    QFETCH(QString, screen);
    const InRowsLanguage language;
    QVERIFY(language.loaded);
    Owner sites(screenNamed(screen));
    const auto rows = longRows(sites.window.fontMetrics());
    ui::ApplyTemplateDialog preview("Shop with two relays", rows, &sites.window,
                                    "Bakery Hlavna, back entrance");
    QVERIFY(shown(preview));
    const QStringList faults =
        whatDoesNotFit(preview, *preview.table(), *preview.table()->horizontalHeader());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void DialogsFitTest::compareWindowFits() {
    QFETCH(QString, screen);
    const InRowsLanguage language;
    QVERIFY(language.loaded);
    Owner form(screenNamed(screen));
    const auto rows = longRows(form.window.fontMetrics());
    sites::SiteInfo info;
    info.technician = "Alžbeta Kováčová";
    info.computer = "OFFICE-PC";
    info.saved = "2026-12-20T08:12:00Z";
    std::map<FieldId, QString> changedBy;
    for (const FieldDifference& d : rows)
        changedBy[d.field] = ui::LastChanged::of({}, info, d.field);
    ui::DifferencesWindow list(&form.window);
    list.showDifferences(
        rows,
        QCoreApplication::translate("tarvel::ui::SiteCommands", "site %1, saved by %2 on %3")
            .arg("Bakery Hlavna", "Alžbeta Kováčová", "OFFICE-PC"),
        changedBy);
    QVERIFY(shown(list));
    const QStringList faults = whatDoesNotFit(list, *list.list(), *list.list()->header());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void DialogsFitTest::columnsShareTheirRoom_data() {
    QTest::addColumn<int>("room");
    QTest::addColumn<std::vector<int>>("wanted");
    QTest::addColumn<std::vector<int>>("shared");
    using V = std::vector<int>;
    QTest::newRow("all-whole-room-left-widens-the-values")
        << 1000 << V{200, 100, 100} << V{200, 400, 400};
    QTest::newRow("remainder-to-the-last") << 1001 << V{200, 100, 100} << V{200, 400, 401};
    QTest::newRow("caption-at-two-fifths-where-values-want-more")
        << 1000 << V{600, 500, 500} << V{400, 300, 300};
    QTest::newRow("caption-whole-where-values-leave-it-room")
        << 1000 << V{600, 100, 100} << V{600, 200, 200};
    QTest::newRow("narrow-value-whole-wide-ones-alike")
        << 1000 << V{200, 100, 900, 900} << V{200, 100, 350, 350};
    QTest::newRow("caption-short-of-its-share-leaves-it-to-values")
        << 1000 << V{100, 900, 900} << V{100, 450, 450};
    QTest::newRow("no-room") << 0 << V{200, 100} << V{0, 0};
    QTest::newRow("one-column-takes-the-room") << 500 << V{100} << V{500};
}

void DialogsFitTest::columnsShareTheirRoom() {
    QFETCH(int, room);
    QFETCH(std::vector<int>, wanted);
    QFETCH(std::vector<int>, shared);
    QCOMPARE(ui::sharedWidths(room, wanted), shared);
}

QTEST_MAIN(DialogsFitTest)
#include "dialogs_fit_test.moc"
