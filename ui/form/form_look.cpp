/*
 * Holds the fixed look of the form as tables and works out a font that suits it. The tables give
 * captions, hints, rectangles and colours, with texts marked for translation here and translated
 * where they are used. formFont() first picks a family with chooseFamily(), judging each by what
 * the system really draws, and then narrows it with fittingStretch() until the captions fit their
 * groups. The group rectangles therefore affect the font as well as the layout.
 */
#include "ui/form/form_look.h"

#include <QtGlobal>

#include "model/field_catalogue.h"
#include "ui/form/form_texts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

namespace tarvel::ui::look {
namespace {

// Plain RGB values without alpha; QColor built from a QRgb ignores the alpha part and is opaque.
constexpr QRgb kPink = 0xFFE1E6;
constexpr QRgb kBlue = 0xDFDFFF;
constexpr QRgb kViolet = 0xF1E1F7;

// The names are keys: a field joins a group when its catalogue entry has the same group name, and
// the Tab order looks the boxes up by them too. Rectangles are x, y, width and height. An empty
// hint gives the box no tool tip, and entries that stop early take the defaults of GroupLook for
// the rest.
const std::array kGroups = {
    GroupLook{"GroupBox1",
              QT_TRANSLATE_NOOP("FormLook", " Ph. num. for SMS "),
              QT_TRANSLATE_NOOP(
                  "FormLook", "Phone number to which SMS will be sent when changing status inputs"),
              {8, 8, 145, 262},
              kPink},
    GroupLook{"GroupBox7",
              QT_TRANSLATE_NOOP("FormLook", " Ph. num. for voice messages "),
              QT_TRANSLATE_NOOP("FormLook", "Phone numbers used for playing the voice messages"),
              {153, 8, 152, 262},
              kPink},
    GroupLook{"GroupBox6",
              QT_TRANSLATE_NOOP("FormLook", " Ph. numbers for controlling "),
              QT_TRANSLATE_NOOP(
                  "FormLook",
                  "Berechtigte Nummern zur Fernsteuerung das Relais und das Wählgerät im EGS mode"),
              {307, 8, 145, 262},
              kBlue},
    GroupLook{
        "GroupBox4",
        QT_TRANSLATE_NOOP("FormLook", " Ph. numbers for status SMS  "),
        QT_TRANSLATE_NOOP("FormLook",
                          "Phone number to which will be sent SMS with the status of GSM dialer"),
        {454, 8, 165, 297},
        0xFFFFDF},
    GroupLook{"GroupBox5",
              QT_TRANSLATE_NOOP("FormLook", " Ph. num for remote hearing "),
              QT_TRANSLATE_NOOP("FormLook", "Phone numbers used for remote tapping / hearing"),
              {454, 310, 165, 220},
              0xF0E1D0},
    GroupLook{"GroupBox8",
              QT_TRANSLATE_NOOP("FormLook", "Central security control console"),
              "",
              {621, 8, 162, 103},
              kViolet},
    GroupLook{"GroupBox9",
              QT_TRANSLATE_NOOP("FormLook", "EGS"),
              "",
              {621, 112, 162, 281},
              kViolet,
              LooseFields::AbovePages,
              "rbVST1_1"},
    GroupLook{
        "GroupBox2",
        QT_TRANSLATE_NOOP("FormLook", " Text SMS when input "),
        QT_TRANSLATE_NOOP("FormLook", "Text SMS which will be sent when changing status inputs"),
        {8, 271, 217, 250},
        kPink},
    GroupLook{"GroupBox3",
              QT_TRANSLATE_NOOP("FormLook", " SMS for controlling "),
              QT_TRANSLATE_NOOP(
                  "FormLook",
                  "Text messages which will control the output relay and GSM dialer in EGS mode"),
              {229, 271, 223, 250},
              kBlue},
};

constexpr QRgb kDesktop = 0x000000; // the desktop colour of current Windows
constexpr QRgb kTeal = 0x008080;

// The letter after "&" is the button's Alt key and is spelled out again in the hint, so the two
// must be changed together. The five letters S, O, R, L and E differ from each other.
const std::array kButtons = {
    ButtonLook{
        "btnUlozit",
        QT_TRANSLATE_NOOP("FormLook", "&Save"),
        QT_TRANSLATE_NOOP("FormLook", "Saves the configuration data to the hard drive (Alt+S)"),
        {624, 441, 73, 20},
        11,
        kDesktop},
    ButtonLook{
        "btnOtvorit",
        QT_TRANSLATE_NOOP("FormLook", "&Open"),
        QT_TRANSLATE_NOOP("FormLook",
                          "Load saved configuration data from the hard drive to the form (Alt+O)"),
        {624, 470, 73, 20},
        11,
        0x0080FF},
    ButtonLook{"btnNacitat",
               QT_TRANSLATE_NOOP("FormLook", "&Read"),
               QT_TRANSLATE_NOOP("FormLook", "Read configuration data from dialer (Alt + R)"),
               {710, 470, 73, 20},
               15,
               0xAF6901},
    ButtonLook{"btnVycistit",
               QT_TRANSLATE_NOOP("FormLook", "C&lear"),
               QT_TRANSLATE_NOOP("FormLook", "Clear programming form (Alt+L)"),
               {624, 502, 73, 20},
               11,
               kTeal},
    ButtonLook{"btnOdoslat",
               QT_TRANSLATE_NOOP("FormLook", "S&end"),
               QT_TRANSLATE_NOOP("FormLook", "Sends configuration data to the GSM dialer (Alt+E)"),
               {710, 502, 73, 20},
               15,
               0xFF0080},
};

// Keyed by the name of a field on the page, not by the page's caption, so the hint is found
// however the caption reads.
const std::array kPageHints = {
    PageHint{"editServisVypadok",
             QT_TRANSLATE_NOOP(
                 "FormLook",
                 "Power failure codes, restoration of power and automatic test of connection")},
};

// Room a group's frame leaves its caption, and a page control its tab captions.
constexpr int kCaptionRoom = 16;
// Comes to 16 pixels. captionsFit() takes another 16 off, so a group 145 wide leaves 113 for a tab
// caption.
constexpr int kTabRoom = 12 + 2 * 2;

// Checks every caption in its current translation, so the result can differ between languages.
// Group captions are measured with their padding blanks: one in a box 145 wide may take 129
// pixels. Page captions are trimmed and measured one at a time, not as a whole row of tabs.
bool captionsFit(const QFont& font) {
    const QFontMetrics metrics(font);
    for (const GroupLook& g : kGroups)
        if (metrics.horizontalAdvance(lookText(g.caption)) > g.rect.width() - kCaptionRoom)
            return false;
    for (const FieldSpec& f : catalogue::fields()) {
        // Null for a field whose group is not in the table; its pages are then left out of the
        // check.
        const GroupLook* g = group(f.group.c_str());
        for (const std::string& page : {f.page, f.innerPage})
            if (g && !page.empty() &&
                metrics.horizontalAdvance(catalogueText(page).trimmed()) >
                    g->rect.width() - kTabRoom - 2 * 8)
                return false;
    }
    return true;
}

} // namespace

std::span<const GroupLook> groups() {
    return kGroups;
}

// Compares the text of the names, not the pointers, as callers pass strings of their own. Null
// when no group has the name.
const GroupLook* group(const char* name) {
    for (const GroupLook& g : kGroups)
        if (std::strcmp(g.name, name) == 0)
            return &g;
    return nullptr;
}

std::span<const ButtonLook> buttons() {
    return kButtons;
}
std::span<const PageHint> pageHints() {
    return kPageHints;
}

namespace {

// The widest stretch, 100 at most, at which `fits` holds; `narrowest` when none.
template <typename Fits>
int widestStretch(const QFont& font, Fits fits, int narrowest = kNarrowestStretch) {
    // The lower bound is returned without being tried: with 97 as the narrowest, 100, 99 and 98
    // are tested and 97 is the answer if they fail. A caller cannot take the result as proof that
    // the text fits.
    for (int stretch = 100; stretch > narrowest; stretch -= 1) {
        QFont candidate = font;
        candidate.setStretch(stretch);
        if (fits(candidate))
            return stretch;
    }
    return narrowest;
}

} // namespace

int fittingStretch(const QFont& font) {
    return widestStretch(font, captionsFit);
}

QFont narrowedToFit(const QFont& font, const QString& text, int width, int narrowest) {
    // To a fraction of a pixel, as eliding measures: a whole-pixel width can
    // round a text that is a little too wide down to one that fits.
    const auto fits = [&](const QFont& candidate) {
        return QFontMetricsF(candidate).horizontalAdvance(text) <= width;
    };
    // A font that fits is returned as it came, with any stretch it already has. Otherwise the
    // search replaces that stretch and starts from 100.
    if (fits(font))
        return font;
    // At the narrowest stretch the text may still be wider than the given width.
    const int widest = widestStretch(font, fits, narrowest);
    QFont narrowed = font;
    narrowed.setStretch(widest);
    return narrowed;
}

// Returns the first family that fits the editors, is scalable and is drawn as a family on the
// list. Failing that, it gives the first one that merely fits, and an empty string if none does.
// The result is the name of the family drawn: if "Arial" is drawn as "Liberation Sans", the latter
// is returned.
QString chooseFamily(const QStringList& preferred,
                     const std::function<FamilyProbe(const QString&)>& probe) {
    QString standIn;
    for (const QString& family : preferred) {
        const FamilyProbe drawn = probe(family);
        if (!drawn.fitsEditors)
            continue;
        if (drawn.scalable && preferred.contains(drawn.drawn, Qt::CaseInsensitive))
            return drawn.drawn;
        if (standIn.isEmpty())
            standIn = drawn.drawn;
    }
    return standIn;
}

namespace {

QFont sansSerif(const QStringList& families) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels keeps the text in proportion to the pixel rectangles of the tables,
    // whatever the screen's resolution in dots per inch.
    font.setPixelSize(kFontPixels);
    return font;
}

// Asks a real line edit, so the frame and margins of the current style count as well as the font's
// height. It needs a running QApplication.
bool fitsEditors(const QFont& font) {
    QLineEdit editor;
    editor.setFont(font);
    return editor.minimumSizeHint().height() <= kEditorHeight;
}

FamilyProbe probeFamily(const QString& family) {
    const QFont font = sansSerif({family});
    // QFontInfo reports the font that was matched, where QFont would only repeat the name asked
    // for.
    const QString drawn = QFontInfo(font).family();
    return {drawn, QFontDatabase::isSmoothlyScalable(drawn), fitsEditors(font)};
}

} // namespace

QFont formFont() {
    const QStringList preferred{
        "MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo", "Arial",
        "Helvetica",     "Nimbus Sans",          "DejaVu Sans"};
    // A family the system lacks resolves to a substitute: judge what is really drawn.
    const QString family = chooseFamily(preferred, probeFamily);
    // With no suitable family the whole list goes to Qt, which makes its own choice.
    QFont font = sansSerif(family.isEmpty() ? preferred : QStringList{family});
    // Measured after the family is settled, because caption widths depend on it.
    const int stretch = fittingStretch(font);
    if (stretch != 100)
        font.setStretch(stretch);
    return font;
}

} // namespace tarvel::ui::look
