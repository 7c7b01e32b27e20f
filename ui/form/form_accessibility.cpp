#include "ui/form/form_accessibility.h"

#include "ui/form/form_builder.h"
#include "ui/form/form_look.h"
#include "ui/form/form_texts.h"
#include "ui/form/page_control.h"

#include <QGroupBox>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

namespace tarvel::ui {
namespace {

// The groups as the form reads: the top row of the left block, the texts
// below it, then the right-hand columns from top to bottom.
constexpr const char* kReadingOrder[] = {"GroupBox1", "GroupBox7", "GroupBox6",
                                         "GroupBox2", "GroupBox3", "GroupBox4",
                                         "GroupBox5", "GroupBox8", "GroupBox9"};

// Captions keep the blanks that pad them on screen, and labels the colon that
// leads to their field; a voice needs neither.
QString spoken(const QString& caption) {
    QString text = QString(caption).remove(QLatin1Char('&')).simplified();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

int readingRank(const QWidget* widget) {
    for (const QWidget* up = widget; up; up = up->parentWidget())
        if (qobject_cast<const QGroupBox*>(up)) {
            const auto found =
                std::find_if(std::begin(kReadingOrder), std::end(kReadingOrder),
                             [&](const char* name) { return up->objectName() == name; });
            return static_cast<int>(found - std::begin(kReadingOrder));
        }
    return static_cast<int>(std::size(kReadingOrder));
}

// Tab walks the groups in reading order; inside a group the order stays as
// built: a tab strip, then its page's fields.
void orderForKeyboard(const FormWidgets& form) {
    std::set<QWidget*> stops;
    for (QWidget* editor : form.fields)
        if (editor)
            stops.insert(editor);
    for (QGroupBox* box : form.groups)
        box->setAccessibleName(box->title().simplified());
    for (const PageControl* control : form.pageControls)
        stops.insert(control->tabStrip());
    if (stops.empty())
        return;
    std::vector<QWidget*> chain;
    QWidget* window = (*stops.begin())->window();
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (stops.count(w))
            chain.push_back(w);
    std::stable_sort(chain.begin(), chain.end(), [](const QWidget* a, const QWidget* b) {
        return readingRank(a) < readingRank(b);
    });
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

QString groupCaption(const std::string& group) {
    const GroupLook* look = look::group(group.c_str());
    return look ? lookText(look->caption).simplified() : QString();
}

} // namespace

QString spokenName(const FieldSpec& field) {
    QString label = spoken(catalogueText(field.label));
    for (const std::string* more : {&field.label2, &field.unit})
        if (!more->empty())
            label += QLatin1Char(' ') + spoken(catalogueText(*more));
    QStringList parts{label, groupCaption(field.group), spoken(catalogueText(field.page)),
                      spoken(catalogueText(field.innerPage))};
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

void prepareForKeyboardAndAssistiveTechnology(const FormWidgets& form) {
    for (FieldId id = 0; id < form.fields.size(); ++id)
        if (QWidget* editor = form.fields[id])
            editor->setAccessibleName(spokenName(catalogue::spec(id)));
    for (const PageControl* control : form.pageControls)
        for (int i = 0; i < control->count(); ++i)
            control->page(i)->setAccessibleName(spoken(control->caption(i)));
    orderForKeyboard(form);
    // A tab list is said with what holds it: the page or group it sits in.
    for (const PageControl* control : form.pageControls) {
        QString holder;
        for (const QWidget* up = control->parentWidget(); up && holder.isEmpty();
             up = up->parentWidget())
            holder = up->accessibleName();
        control->tabStrip()->setAccessibleName(holder.isEmpty()
                                                   ? PageControl::tr("Pages")
                                                   : PageControl::tr("Pages of %1").arg(holder));
    }
}

} // namespace tarvel::ui
