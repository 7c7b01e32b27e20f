// The support report's settings as this computer keeps them: each remembered
// value as text an installer's helper can read.
#include "report/qt/report_inputs.h"

#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvel::report {
namespace {

// Writes settings of several Qt types to an ini file in a temporary folder, opens that file
// through a second QSettings object and checks the text gatherReportInputs makes of each value.
// One table drives both the writing and the checking, so a new kind of value needs just one new
// row.
TEST(ReportInputs, EveryRememberedValueIsShownAsText) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings settings(dir.filePath("tarvel-programmer.ini"), QSettings::IniFormat);
    const struct {
        const char* key;
        QVariant value;
        const char* shown;
    } cases[] = {
        {"window/corner", QPoint(0, -23), "0, -23"},
        {"window/size", QSize(788, 552), "788 x 552"},
        {"window/place", QRect(10, -23, 788, 552), "10, -23, 788 x 552"},
        {"window/state", QByteArray("\x01\x02\x03", 3), "(3 bytes)"},
        {"window/recentFiles", QStringList{"a.tvl", "b.tvl"}, "a.tvl, b.tvl"},
        {"window/language", QString("sk"), "sk"},
    };
    for (const auto& c : cases)
        settings.setValue(c.key, c.value);
    // Pending values go to the ini file here and now, instead of whenever the event loop or the
    // destructor would write them.
    settings.sync();
    const QSettings reread(dir.filePath("tarvel-programmer.ini"), QSettings::IniFormat);
    const std::filesystem::path folder = dir.path().toStdString();
    const ReportInputs inputs = gatherReportInputs(
        {"tarvel test", &reread, folder / "history", folder / "data", folder / "sites"});
    for (const auto& c : cases) {
        const auto line = std::find_if(inputs.settings.begin(), inputs.settings.end(),
                                       [&](const auto& l) { return l.first == c.key; });
        // A key that is missing ends the test here, since the end iterator must not be
        // dereferenced below.
        ASSERT_NE(line, inputs.settings.end()) << c.key;
        EXPECT_EQ(line->second, c.shown) << c.key;
    }
}

} // namespace
} // namespace tarvel::report
