// The built tarvel over a site library: tarvel sites and tarvel apply.
#include "tests/support/tarvel_process.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <cstdio>

namespace tarvel::testing {
namespace {

// Makes the missing parent folders too, which is how the library folder comes to exist in these
// tests. The file is closed on return, so a tarvel started afterwards sees the whole content.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, which then fails a comparison with the expected
// content.
QByteArray readFile(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Sets names the fields that the template writes. It lists rbVST1_2 but not rbVST1_1, yet applying
// it is expected to turn rbVST1_1 from 1 to 0 as well: switching one of the pair on switches the
// other off.
const QByteArray kTemplate = "[Template]\r\nName=Company\r\nSets=editPCO_1,editPCO_3,rbVST1_2\r\n"
                             "[PCO]\r\neditPCO_1=0905111222\r\neditPCO_3=12AB\r\n"
                             "[AKT-DEAKT]\r\nrbVST1_1=0\r\nrbVST1_2=1\r\n";
// SHA-256 of "editPCO_1=0905111222\neditPCO_3=12AB\nrbVST1_2=1\n".
const char* const kDigest = "979accca5632774eef95c38d15892022892b5432522426ace1344450c962ff70";

// editPCO_1 already has the template's value and editPCO_3 has another, so an apply should report
// the second and stay silent on the first. The [Installer] section and the TCV number are there to
// be kept.
const QByteArray kSite = "[Site]\r\nName=Shop\r\nCustomer=Jana\r\nAddress=Main 1\r\n"
                         "[TCV]\r\neditTCV1_1=0911000111\r\n"
                         "[PCO]\r\neditPCO_1=0905111222\r\neditPCO_3=77\r\n"
                         "[Installer]\r\nCable=blue\r\n";

// Runs tarvel with a library and a history inside the test's own folder. The library folder is not
// created here, so a test that writes nothing into it runs against a missing one.
class SitesTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QString library() const { return dir.filePath("library"); }

    // Copies `extra` because it is const, then adds the two folders to whatever the caller set, so
    // a test can pass a technician without repeating them.
    RunResult run(const QStringList& args, const RunSetup& extra = {}) {
        RunSetup setup = extra;
        setup.environment.push_back({"TARVEL_SITES_DIR", library()});
        setup.environment.push_back({"TARVEL_HISTORY_DIR", path("history")});
        return runTarvel(args, 20s, setup);
    }

    QTemporaryDir dir;
};

// The file with its Saved time (checked to be a UTC time of now) written TIME,
// there and wherever the file's record of changed fields holds it.
QByteArray savedTimeAside(QByteArray file) {
    // The line end before the key keeps Saved= from matching in the middle of another line.
    const QByteArray key = "\r\nSaved=";
    const qsizetype at = file.indexOf(key);
    // A file that was not signed comes back unchanged and then fails against an expected text that
    // contains TIME.
    if (at < 0)
        return file;
    const qsizetype from = at + key.size();
    const qsizetype end = file.indexOf("\r\n", from);
    const QDateTime saved =
        QDateTime::fromString(QString::fromLatin1(file.mid(from, end - from)), Qt::ISODate);
    // Allows ten minutes either way, so a slow run passes, while a local time written as if it
    // were UTC fails wherever the offset is an hour or more.
    EXPECT_TRUE(saved.isValid() && saved.timeSpec() == Qt::UTC &&
                qAbs(saved.secsTo(QDateTime::currentDateTimeUtc())) < 600)
        << file.mid(from, end - from).toStdString();
    // Replaces the same time wherever it occurs. ChangesSince and the Changed. lines turn into
    // TIME only if they hold exactly the Saved time, so the comparison also checks that one apply
    // uses a single moment throughout.
    return file.replace(file.mid(from, end - from), "TIME");
}

// Runs the same apply three ways, as a dry run, into another file and in place. The printed
// changes must be the same; what differs is which file is written.
TEST_F(SitesTest, ApplyWritesTheSetFieldsKeepsEverythingElseAndPrintsTheChanges) {
    writeFile(path("company.tvl"), kTemplate);
    writeFile(path("shop.tvl"), kSite);
    // One line for each changed field: key, old value, new value. The site has no rbVST1 fields,
    // and they are reported as if they had been 1 and 0.
    const QByteArray expectedOut = "editPCO_3\t77\t12AB\nrbVST1_1\t1\t0\nrbVST1_2\t0\t1\n";

    const RunResult dry = run({"apply", path("company.tvl"), path("shop.tvl"), "--dry-run"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_EQ(QByteArray::fromStdString(dry.out), expectedOut);
    EXPECT_EQ(readFile(path("shop.tvl")), kSite);

    const RunResult aside =
        run({"apply", path("company.tvl"), path("shop.tvl"), "--output", path("out.tvl")});
    EXPECT_EQ(aside.exitCode, 0) << aside.err;
    EXPECT_EQ(QByteArray::fromStdString(aside.out), expectedOut);
    // With --output the result goes to the other file, and the site itself must still have its
    // original bytes.
    EXPECT_EQ(readFile(path("shop.tvl")), kSite);

    const RunSetup technician{.environment = {{"TARVEL_TECHNICIAN", "Jana"}}};
    const RunResult applied = run({"apply", path("company.tvl"), path("shop.tvl")}, technician);
    EXPECT_EQ(applied.exitCode, 0) << applied.err;
    EXPECT_EQ(QByteArray::fromStdString(applied.out), expectedOut);
    // Keys already in the file keep their places. The new [Site] keys go to the end of that
    // section, ahead of [TCV], and a section the site did not have goes to the end of the file.
    // The computer is the host name of the machine running the test, so it is asked for here and
    // not written out.
    const QByteArray expected =
        "[Site]\r\nName=Shop\r\nCustomer=Jana\r\nAddress=Main 1\r\n"
        "Template=Company\r\nTemplateDigest=" +
        QByteArray(kDigest) +
        "\r\nTechnician=Jana\r\nComputer=" + QSysInfo::machineHostName().toUtf8() +
        "\r\nSaved=TIME" + "\r\nText=UTF-8\r\nChangesSince=TIME\r\nChanged.editPCO_3=TIME;" +
        QSysInfo::machineHostName().toUtf8() + ";Jana\r\nChanged.rbVST1_1=TIME;" +
        QSysInfo::machineHostName().toUtf8() + ";Jana\r\nChanged.rbVST1_2=TIME;" +
        QSysInfo::machineHostName().toUtf8() + ";Jana" +
        "\r\n[TCV]\r\neditTCV1_1=0911000111\r\n"
        "[PCO]\r\neditPCO_1=0905111222\r\neditPCO_3=12AB\r\n"
        "[Installer]\r\nCable=blue\r\n"
        "[AKT-DEAKT]\r\nrbVST1_1=0\r\nrbVST1_2=1\r\n";
    // Kept with its real time, because the second apply below is compared with these exact bytes.
    const QByteArray written = readFile(path("shop.tvl"));
    EXPECT_EQ(savedTimeAside(written), expected);
    // The copy aside, written by a run of no TARVEL_TECHNICIAN, is signed all the same.
    EXPECT_NE(readFile(path("out.tvl")).indexOf("\r\nSaved="), -1);

    // Applied again it changes nothing, so the file (and who saved it) stays.
    const RunResult again = run({"apply", path("company.tvl"), path("shop.tvl")},
                                {.environment = {{"TARVEL_TECHNICIAN", "Someone Else"}}});
    // Having nothing to change is a success, not an error. The run has another technician's name,
    // so a needless save would show in the file.
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, "");
    EXPECT_EQ(readFile(path("shop.tvl")), written);
}

// Two installers apply two templates that set different fields to one site at
// the same moment, round after round: each apply either lands or fails naming
// the file; never do both succeed with one change gone.
TEST_F(SitesTest, TwoAppliesAtOnceBothLandOrOneFailsNamingTheSite) {
    // The two templates set different fields, so both changes fit in one file. If both runs
    // succeed and one value is missing, a save overwrote the other.
    writeFile(path("numbers.tvl"), "[Template]\r\nName=Numbers\r\nSets=editPCO_1\r\n"
                                   "[PCO]\r\neditPCO_1=0999000111\r\n");
    writeFile(path("code.tvl"), "[Template]\r\nName=Code\r\nSets=editPCO_3\r\n"
                                "[PCO]\r\neditPCO_3=12AB\r\n");
    const QString site = library() + "/shop.tvl";
    // The environment given to QProcess replaces the inherited one, so it starts from the system's
    // and adds the two folders.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TARVEL_SITES_DIR", library());
    environment.insert("TARVEL_HISTORY_DIR", path("history"));
    int bothLanded = 0;
    int oneFailed = 0;
    // Whether the two runs really collide depends on timing, so one round would prove little.
    for (int round = 0; round < 20; ++round) {
        // Puts the original back, so that a value left by the previous round cannot pass for one
        // written in this round.
        writeFile(site, kSite);
        QProcess numbers, code;
        for (QProcess* p : {&numbers, &code})
            p->setProcessEnvironment(environment);
        // start returns without waiting for the program to end, which lets the two run side by
        // side.
        numbers.start(tarvelProgram(), {"apply", path("numbers.tvl"), site});
        code.start(tarvelProgram(), {"apply", path("code.tvl"), site});
        // Both must have ended before the file is read, otherwise a save could still be under way.
        for (QProcess* p : {&numbers, &code})
            ASSERT_TRUE(p->waitForFinished(20000));
        const QByteArray now = readFile(site);
        // Pairs a process with the text that its success must leave in the file. Neither text is
        // in kSite, so finding one means that its apply wrote it.
        const struct {
            QProcess& process;
            const char* change;
        } applies[] = {{numbers, "editPCO_1=0999000111"}, {code, "editPCO_3=12AB"}};
        int landed = 0;
        for (const auto& a : applies) {
            const QString err = QString::fromUtf8(a.process.readAllStandardError());
            // Exit status 0 is a promise that the change is in the file now, after both runs, and
            // not just that it was written at some point.
            if (a.process.exitCode() == 0) {
                EXPECT_NE(now.indexOf(a.change), -1)
                    << "round " << round << ": " << a.change << " was lost\n"
                    << now.toStdString();
                ++landed;
            } else {
                // A run that loses must say so: status 1, the site's path in either form of
                // separator, and the reason. Its value must be absent as well, so that a reported
                // failure does not hide a write.
                EXPECT_EQ(a.process.exitCode(), 1) << err.toStdString();
                EXPECT_TRUE(err.contains(QDir::toNativeSeparators(site)) || err.contains(site))
                    << err.toStdString();
                EXPECT_TRUE(err.contains("was changed by another program")) << err.toStdString();
                EXPECT_EQ(now.indexOf(a.change), -1) << "a failed apply wrote nothing";
            }
        }
        // One of the two may give way to the other, but a round in which both fail is wrong.
        EXPECT_GE(landed, 1) << "round " << round;
        (landed == 2 ? bothLanded : oneFailed) += 1;
        EXPECT_NE(now.indexOf("[Installer]\r\nCable=blue"), -1) << now.toStdString();
    }
    // How the rounds split is printed and not checked, because either result is allowed.
    std::printf("two applies at once, 20 rounds: both landed %d, one failed naming the site %d\n",
                bothLanded, oneFailed);
    // Looks in the library after the last round, since a leftover file could hold up or confuse a
    // later save there.
    QDir folder(library());
    // Neither a temporary file nor a folder lock or a takeover's mark stays.
    EXPECT_TRUE(folder.entryList({"*.tmp", "*.writing", "*.taken"}, QDir::Files).isEmpty());
}

// A template can be given by the name inside it: "Company" is the Name= value, while the file is
// company.tvl in the library's templates folder.
TEST_F(SitesTest, ApplyFindsATemplateByItsNameInTheLibrary) {
    writeFile(library() + "/templates/company.tvl", kTemplate);
    writeFile(path("shop.tvl"), kSite);
    const RunResult applied = run({"apply", "Company", path("shop.tvl")});
    EXPECT_EQ(applied.exitCode, 0) << applied.err;
    EXPECT_NE(readFile(path("shop.tvl")).indexOf("editPCO_3=12AB"), -1);
}

TEST_F(SitesTest, ApplyRefusesWhatItCannotDoAndLeavesTheFile) {
    writeFile(path("company.tvl"), kTemplate);
    // The first key is a real field and the second is not. The whole template must be refused,
    // without writing the good field first.
    writeFile(path("bad.tvl"), "[Template]\r\nName=Bad\r\nSets=editPCO_3,editFOO_1\r\n");
    writeFile(path("shop.tvl"), kSite);
    // Status 1 is for a well-formed command that cannot be carried out, 2 for a wrong command
    // line.
    const struct {
        const char* name;
        QStringList args;
        int exitCode;
        const char* says;
    } cases[] = {
        {"key-that-is-no-field", {"apply", path("bad.tvl"), path("shop.tvl")}, 1, "'editFOO_1'"},
        {"missing-file", {"apply", path("company.tvl"), path("none.tvl")}, 1, "Unable to open"},
        {"missing-template", {"apply", "Nothing", path("shop.tvl")}, 1, "No template Nothing"},
        {"no-file-given", {"apply", path("company.tvl")}, 2, "Missing TEMPLATE FILE"},
        {"three-given", {"apply", path("company.tvl"), path("shop.tvl"), "x"}, 2, "Unexpected"},
        {"unknown-option", {"apply", "--force", path("company.tvl"), path("shop.tvl")}, 2, "force"},
    };
    for (const auto& c : cases) {
        const RunResult r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.name;
        // Checked after each refusal, so a case that wrote something is named by its own label and
        // not noticed later.
        EXPECT_EQ(readFile(path("shop.tvl")), kSite) << c.name;
    }
}

TEST_F(SitesTest, SitesListsTheLibraryWithTemplateStateAndLastTransfer) {
    writeFile(library() + "/templates/company.tvl", kTemplate);
    // In line with the template; its template changed since; none at all.
    writeFile(library() + "/shop.tvl", kSite);
    // The apply saves the site, signed by the technician.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    // Applying the template stores its digest in the shop's file, and this is what makes the shop
    // count as current in the listing below.
    ASSERT_EQ(run({"apply", "Company", library() + "/shop.tvl"},
                  {.environment = {{"TARVEL_TECHNICIAN", QString::fromUtf8("Jana Nováková")}}})
                  .exitCode,
              0);
    // The bounds are a second wider on each side, because the saved time is in whole seconds and
    // may lie just before the moment the run began.
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);
    // The name holds the byte 0xE1 and the file has no Text=UTF-8 line, so it is read as
    // windows-1252, where the byte is á. The digest is not that of the template, so the site must
    // be listed as templateChanged.
    writeFile(library() + "/farm.tvl",
              "[Site]\r\nName=Farm \xE1\r\nTemplate=Company\r\nTemplateDigest=00\r\n[TCV]\r\n");
    // With no [Site] section the name comes from the file, plain.tvl giving "plain".
    writeFile(library() + "/plain.tvl", "[TCV]\r\neditTCV1_1=1\r\n");
    // The shop's last transfer, and an older one.
    const QString shopFile = QFileInfo(library() + "/shop.tvl").absoluteFilePath();
    // The newer record is written first, so taking the one written last would be wrong. Both have
    // the same timeLocal; the id and timeUtc tell them apart.
    for (const char* id : {"20261220T120130Z", "20261219T080000Z"}) {
        QJsonObject record{{"format", 1},
                           {"id", id},
                           {"timeUtc", QString(id) == "20261220T120130Z" ? "2026-12-20T12:01:30Z"
                                                                         : "2026-12-19T08:00:00Z"},
                           {"timeLocal", "2026-12-20T13:01:30+01:00"},
                           {"direction", "sent"},
                           {"port", "ttyUSB0"},
                           {"verified", true},
                           {"verifyResult", "passed"},
                           {"sourceFile", shopFile},
                           {"note", ""},
                           {"beforeSend", false}};
        // A snapshot is two files with the same id, the record and the configuration.
        writeFile(path("history/") + id + ".json", QJsonDocument(record).toJson());
        writeFile(path("history/") + id + ".tvl", "[TCV]\r\n");
    }

    const RunResult json = run({"sites", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(json.err, "");
    const QJsonArray list = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array();
    ASSERT_EQ(list.size(), 3) << json.out;
    // The listing gives full paths with the platform's own separators, so the expected ones are
    // built the same way.
    const auto file = [&](const char* name) {
        return QDir::toNativeSeparators(QFileInfo(library() + "/" + name).absoluteFilePath());
    };
    // The expected order is Farm, plain, Shop. Sorting the names by their bytes would put Shop
    // ahead of plain, as capitals come first.
    EXPECT_EQ(list[0].toObject(), (QJsonObject{{"name", QString::fromLatin1("Farm \xE1")},
                                               {"customer", ""},
                                               {"address", ""},
                                               {"file", file("farm.tvl")},
                                               {"template", "Company"},
                                               {"templateCurrent", false},
                                               {"templateState", "templateChanged"},
                                               {"lastTransfer", QJsonValue()},
                                               {"technician", QJsonValue()},
                                               {"computer", QJsonValue()},
                                               {"saved", QJsonValue()},
                                               {"conflictCopies", QJsonArray()}}));
    // Without a template, templateCurrent is null. Farm above has false there, which means that it
    // has a template but no longer matches it.
    EXPECT_EQ(list[1].toObject(), (QJsonObject{{"name", "plain"},
                                               {"customer", ""},
                                               {"address", ""},
                                               {"file", file("plain.tvl")},
                                               {"template", QJsonValue()},
                                               {"templateCurrent", QJsonValue()},
                                               {"templateState", QJsonValue()},
                                               {"lastTransfer", QJsonValue()},
                                               {"technician", QJsonValue()},
                                               {"computer", QJsonValue()},
                                               {"saved", QJsonValue()},
                                               {"conflictCopies", QJsonArray()}}));
    // take removes the saved time from the object, so it can be checked against the two bounds and
    // the rest compared exactly.
    QJsonObject shop = list[2].toObject();
    const QDateTime saved = QDateTime::fromString(shop.take("saved").toString(), Qt::ISODate);
    EXPECT_TRUE(saved >= before && saved <= after) << saved.toString().toStdString();
    EXPECT_EQ(shop, (QJsonObject{{"name", "Shop"},
                                 {"customer", "Jana"},
                                 {"address", "Main 1"},
                                 {"file", file("shop.tvl")},
                                 {"template", "Company"},
                                 {"templateCurrent", true},
                                 {"templateState", "current"},
                                 {"lastTransfer", QJsonObject{{"id", "20261220T120130Z"},
                                                              {"direction", "sent"},
                                                              {"time", "2026-12-20T12:01:30Z"},
                                                              {"verified", true}}},
                                 {"technician", QString::fromUtf8("Jana Nováková")},
                                 {"computer", QSysInfo::machineHostName()},
                                 {"conflictCopies", QJsonArray()}}));

    // A row has eight columns parted by tabs: name, customer, address, file, template, whether it
    // is current, the id of the last transfer and the template's state. Empty columns keep their
    // tabs, so plain ends in four of them.
    const RunResult plain = run({"sites"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    // UTF-8 as every listing prints, the earlier version's windows-1252 name included.
    EXPECT_EQ(plain.out, "Farm \xC3\xA1\t\t\t" + file("farm.tvl").toStdString() +
                             "\tCompany\tfalse\t\ttemplateChanged\n"
                             "plain\t\t\t" +
                             file("plain.tvl").toStdString() +
                             "\t\t\t\t\n"
                             "Shop\tJana\tMain 1\t" +
                             file("shop.tvl").toStdString() +
                             "\tCompany\ttrue\t20261220T120130Z\tcurrent\n");
}

// A link in the library and a file name that is no text: each listed with a
// warning or left out with one, never ending the listing; apply writes
// through no link of the library.
TEST_F(SitesTest, LinksAndNamesThatAreNoTextAreWarnedAboutAndLinksNotWritten) {
    writeFile(path("company.tvl"), kTemplate);
    writeFile(library() + "/shop.tvl", kSite);
    writeFile(path("elsewhere.tvl"), kSite);
    // Making a link can fail, depending on the system and its permissions, so the result decides
    // below whether the link checks are made.
    const bool linked = QFile::link(path("elsewhere.tvl"), library() + "/linked.tvl");
#ifndef _WIN32
    // A name in windows-1250, as an old copy tool leaves it.
    const QByteArray odd = QFile::encodeName(library()) + "/Ko\x9A\x69\x63\x65.tvl";
    // Opened through the C library because the name has to keep the byte 0x9A as it is. On its own
    // it is not valid UTF-8, and a QString could not carry it through unchanged.
    std::FILE* f = std::fopen(odd.constData(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("[TCV]\r\neditTCV1_1=1\r\n", f);
    std::fclose(f);
#endif

    // A name that cannot be read is reported on the error output, and the exit status stays 0, so
    // one odd file does not hide the other sites.
    const RunResult listed = run({"sites", "--json"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const QJsonArray list = QJsonDocument::fromJson(QByteArray::fromStdString(listed.out)).array();
    QStringList names;
    for (const auto& site : list)
        names << site.toObject()["name"].toString();
#ifndef _WIN32
    // The byte that is no text is shown as U+FFFD. The link's target is also named Shop, so a link
    // that was followed would add a second Shop to this list.
    EXPECT_EQ(names, (QStringList{QString::fromUtf8("Ko\uFFFDice"), "Shop"}));
    EXPECT_NE(listed.err.find("is not valid text"), std::string::npos) << listed.err;
#else
    EXPECT_EQ(names, (QStringList{"Shop"}));
#endif
    if (!linked)
        return;
    EXPECT_NE(listed.err.find("linked.tvl is a symbolic link"), std::string::npos) << listed.err;

    // Names the link directly. The refusal must come before the write, as the unchanged file
    // behind the link shows.
    const RunResult applied = run({"apply", path("company.tvl"), library() + "/linked.tvl"});
    EXPECT_EQ(applied.exitCode, 1);
    EXPECT_NE(applied.err.find("is a symbolic link"), std::string::npos) << applied.err;
    EXPECT_EQ(readFile(path("elsewhere.tvl")), kSite);
}

TEST_F(SitesTest, LockFilesAndConflictCopiesNeverListASiteTwice) {
    const QByteArray site = "[Site]\r\nName=Shop\r\nText=UTF-8\r\n[TCV]\r\neditTCV1_1=0911\r\n";
    // The three copies written below get these same bytes, so nothing in their content tells them
    // from the original.
    writeFile(library() + "/shop.tvl", site);
    writeFile(library() + "/shop.tvl.lock", "Jana Nováková\nvan-2\n");
    // A save on another computer at this moment, and a takeover's mark.
    writeFile(library() + "/shop.tvl.writing",
              "Tarvel writing lock\ntechnician=Peter\ncomputer=van-3\nprocess=42\n");
    writeFile(library() + "/shop.tvl.writing.0123456789abcdef.taken", "");
    // Three ways of naming a copy: a remark in brackets, a computer's name after a hyphen, and a
    // sync-conflict mark with date and time.
    const QStringList copies = {"shop (Peter's conflicted copy 2026-12-20).tvl", "shop-LAPTOP7.tvl",
                                "shop.sync-conflict-20261220-131030-ABCDEFG.tvl"};
    for (const QString& copy : copies)
        writeFile(library() + "/" + copy, site);
    // A site of its own whose file's name looks like a copy's.
    writeFile(library() + "/shop-Nitra.tvl", "[Site]\r\nName=Shop Nitra\r\n[TCV]\r\n");

    const RunResult plain = run({"sites"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    // The output ends with a line end, which would otherwise give an empty last row and a count of
    // three.
    const auto rows = QString::fromStdString(plain.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 2) << plain.out;
    EXPECT_TRUE(rows[0].startsWith("Shop\t")) << plain.out;
    EXPECT_TRUE(rows[1].startsWith("Shop Nitra\t")) << plain.out;

    const RunResult json = run({"sites", "--json"});
    const QJsonArray list = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array();
    ASSERT_EQ(list.size(), 2) << json.out;
    QStringList listed;
    // The copies are listed by path; the file names are enough to compare. Both lists are sorted,
    // so the order in which the copies are reported is left open.
    for (const QJsonValue& copy : list[0].toObject()["conflictCopies"].toArray())
        listed << QFileInfo(copy.toString()).fileName();
    listed.sort();
    QStringList expected = copies;
    expected.sort();
    EXPECT_EQ(listed, expected);
    // A copy must be counted for the site it was made from and not for its neighbour with a
    // similar file name.
    EXPECT_TRUE(list[1].toObject()["conflictCopies"].toArray().isEmpty());
}

TEST_F(SitesTest, SitesOfAnEmptyOrMissingLibraryListNothing) {
    // The library folder does not exist here, and this is no error: the JSON is still a valid
    // empty array and the plain listing prints nothing. An argument too many is a usage error all
    // the same.
    const RunResult json = run({"sites", "--json"});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(json.out, "[]\n");
    EXPECT_EQ(run({"sites"}).out, "");
    EXPECT_EQ(run({"sites", "extra"}).exitCode, 2);
}

} // namespace
} // namespace tarvel::testing

namespace tarvel::testing {
namespace {

// A site file with the record of who changed each field, and one of an
// earlier version signed by its last saver only.
const QByteArray kRecordedSite = "[TCV]\r\neditTCV1_1=0911\r\n[PCO]\r\neditPCO_3=77\r\n"
                                 "[Site]\r\nName=Shop\r\nTechnician=Eva\r\nComputer=VAN\r\n"
                                 "Saved=2026-12-20T10:00:00Z\r\nText=UTF-8\r\n"
                                 "ChangesSince=2026-12-20T08:00:00Z\r\n"
                                 "Changed.editPCO_3=2026-12-20T09:40:00Z;OFFICE-PC;Jana\r\n";
// Has a technician and a saved time but neither ChangesSince nor Changed. lines, so the last saver
// is the most that can be said about a field.
const QByteArray kEarlierSite = "[TCV]\r\neditTCV1_1=0911\r\n[PCO]\r\neditPCO_3=77\r\n"
                                "[Site]\r\nName=Shop\r\nTechnician=Ivan\r\nComputer=HOME\r\n"
                                "Saved=2026-12-01T07:00:00Z\r\n";
// Has no [Site] section, so it does not count as a site file. Its two values differ from those in
// both sites above, which gives two lines in each comparison.
const QByteArray kDialer = "[TCV]\r\neditTCV1_1=0999\r\n[PCO]\r\neditPCO_3=12\r\n";

TEST_F(SitesTest, DiffWithASiteFileNamesWhoLastChangedEachFieldWhereAsked) {
    writeFile(path("dialer.tvl"), kDialer);
    writeFile(path("shop.tvl"), kRecordedSite);
    writeFile(path("old.tvl"), kEarlierSite);
    const QByteArray plain = "editTCV1_1\t0999\t0911\neditPCO_3\t12\t77\n";
    // What the extra column says depends on the record. In the recorded site editPCO_3 has an
    // entry and names Jana, although Eva saved the file last. editTCV1_1 has none, so it is given
    // as unchanged since ChangesSince. The earlier site has no entries, and both lines name its
    // last saver, even when it is the first file.
    const struct {
        const char* name;
        QStringList args;
        QByteArray out;
    } cases[] = {
        // Without the option the lines are as they always were.
        {"plain-lines", {"diff", path("dialer.tvl"), path("shop.tvl")}, plain},
        {"recorded-site",
         {"diff", "--changed-by", path("dialer.tvl"), path("shop.tvl")},
         "editTCV1_1\t0999\t0911\tnot changed since 2026-12-20T08:00:00Z\n"
         "editPCO_3\t12\t77\tJana (OFFICE-PC) 2026-12-20T09:40:00Z\n"},
        {"earlier-site-first",
         {"diff", "--changed-by", path("old.tvl"), path("dialer.tvl")},
         "editTCV1_1\t0911\t0999\tlast saved by Ivan (HOME) 2026-12-01T07:00:00Z\n"
         "editPCO_3\t77\t12\tlast saved by Ivan (HOME) 2026-12-01T07:00:00Z\n"},
        {"no-site-no-column", {"diff", "--changed-by", path("dialer.tvl"), path("dialer.tvl")}, ""},
    };
    for (const auto& c : cases) {
        const RunResult result = run(c.args);
        // The expected status follows from the expected output: no lines means equal files and 0,
        // otherwise 1.
        EXPECT_EQ(result.exitCode, c.out.isEmpty() ? 0 : 1) << c.name << result.err;
        EXPECT_EQ(QByteArray::fromStdString(result.out), c.out) << c.name;
    }

    // The JSON has the change record without --changed-by being given.
    const RunResult json = run({"diff", "--json", path("dialer.tvl"), path("shop.tvl")});
    EXPECT_EQ(json.exitCode, 1) << json.err;
    const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array();
    ASSERT_EQ(rows.size(), 2) << json.out;
    for (const QJsonValue& row : rows)
        EXPECT_FALSE(row.toObject().contains("a_changed")); // the dialer's file is no site
    EXPECT_TRUE(rows[0].toObject()["b_changed"].isNull());
    // The entry in the file reads time;computer;technician, here
    // 2026-12-20T09:40:00Z;OFFICE-PC;Jana, and the JSON splits it into three named members.
    const QJsonObject changed = rows[1].toObject()["b_changed"].toObject();
    EXPECT_EQ(rows[1].toObject()["key"].toString(), "editPCO_3");
    EXPECT_EQ(changed["technician"].toString(), "Jana");
    EXPECT_EQ(changed["computer"].toString(), "OFFICE-PC");
    EXPECT_EQ(changed["time"].toString(), "2026-12-20T09:40:00Z");
}

} // namespace
} // namespace tarvel::testing
