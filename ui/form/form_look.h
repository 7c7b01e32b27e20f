#pragma once
// How the main window looks: the one table of its groups, buttons and
// colours, and the font of the form. Which fields a group holds, their pages,
// labels and hints come from the field catalogue.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <span>

namespace tarvel::ui {

// Where the fields of a group that sit on no page go.
enum class LooseFields { AbovePages, BelowPages };

struct GroupLook {
    const char* name;    // object name, as the catalogue's FieldSpec::group
    const char* caption; // UTF-8, blanks kept
    const char* hint;    // UTF-8; empty when the group has none
    QRect rect;          // in the window's client area
    QRgb colour;
    LooseFields loose = LooseFields::BelowPages;
    const char* firstPageField = nullptr; // the page holding this field goes first
};

struct ButtonLook {
    const char* name;
    const char* caption; // with the "&" of its Alt hot key
    const char* hint;
    QRect rect;
    int fontPixels; // bold
    QRgb colour;
};

struct PageHint {
    const char* field; // the page that holds this field
    const char* hint;
};

namespace look {

inline constexpr const char* kCaption = QT_TRANSLATE_NOOP("FormLook", "Programmer for Tarvel");
// 796 x 561 outside with a classic frame of 4-pixel borders and a 23-pixel title bar.
inline constexpr QSize kClientSize{788, 534};
inline constexpr QSize kOuterSize{796, 561};
inline constexpr QPoint kPosition{321, 216};
inline constexpr QRgb kWindowColour = 0xDDFFEE;
inline constexpr int kFontPixels = 11; // 8 point
// The height of a one-line edit box of the form, as the port selector's.
inline constexpr int kEditorHeight = 21;

inline constexpr QPoint kPortLabel{710, 424};
inline constexpr QRect kPortSelector{710, 440, 73, 21};
inline constexpr const char* kPortHint =
    QT_TRANSLATE_NOOP("FormLook", "Port, used for connecting GSM dialer programming cable");

// The inner pages of the input types, by input number, and the one shown first.
inline constexpr int kInputTypeOrder[] = {4, 1, 3, 2};
inline constexpr int kInputTypeShown = 3;

// Groups in tab order.
std::span<const GroupLook> groups();
const GroupLook* group(const char* name);
// Buttons in tab order, the port selector between the first and the second.
std::span<const ButtonLook> buttons();
std::span<const PageHint> pageHints();

// "MS Sans Serif" at 11 pixels, or where it is missing the nearest sans-serif
// at that size whose lines fit the form's 21-pixel edit boxes (some metric
// clones of Arial, such as Nimbus Sans, are taller), narrowed until the group
// and page captions fit their boxes.
QFont formFont();
// The font's stretch that makes every group and page caption fit, 100 at most.
int fittingStretch(const QFont& font);
// The narrowest stretch the form's captions are drawn at.
inline constexpr int kNarrowestStretch = 70;
// `font` narrowed until `text` is at most `width` pixels wide (measured to a
// fraction of a pixel), but not below `narrowest`; unchanged when the text
// fits already.
QFont narrowedToFit(const QFont& font, const QString& text, int width,
                    int narrowest = kNarrowestStretch);

// What the system draws when the form asks for a family.
struct FamilyProbe {
    QString drawn;         // the family really used
    bool scalable = false; // outlines, not a bitmap font of fixed sizes
    bool fitsEditors = false;
};

// The family the form is drawn in: the first preferred one that the system
// draws as a preferred family (itself or an alias of another), scalable, whose
// lines fit the edit boxes. A stand-in the system picks on its own can be any
// font (Wine's is a mathematical one, which its edit boxes draw blank), so one
// is taken only when no preferred family qualifies. Empty when none fits.
QString chooseFamily(const QStringList& preferred,
                     const std::function<FamilyProbe(const QString&)>& probe);

} // namespace look
} // namespace tarvel::ui
