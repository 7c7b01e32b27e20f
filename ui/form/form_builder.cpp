#include "ui/form/form_builder.h"

#include "model/input_rules.h"
#include "ui/form/accessible_widgets.h"
#include "ui/form/field_widgets.h"
#include "ui/form/form_accessibility.h"
#include "ui/form/form_look.h"
#include "ui/form/form_texts.h"
#include "ui/form/number_field.h"
#include "ui/form/page_control.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace tarvel::ui {
namespace {

constexpr int kRowSpacing = 2;
constexpr int kColumnSpacing = 4;
constexpr int kPageMargin = 4;

QString text(const std::string& utf8) {
    return catalogueText(utf8);
}

// The field's kind decides both the editor class and the key filter it is given. The object name
// is the catalogue name, without the prefixes that labels and units get.
QWidget* makeEditor(const FieldSpec& f, QWidget* parent) {
    QWidget* editor = nullptr;
    switch (f.kind) {
    case FieldKind::PhoneNumber:
        editor = new TextField(rules::onlyNumbers, f.typedLimit, parent);
        break;
    case FieldKind::TwoDigitCode:
    case FieldKind::FourDigitCode:
        editor = new TextField(rules::onlyHEX, f.typedLimit, parent);
        break;
    case FieldKind::SmsText:
        editor = new SmsMemo(rules::codePageText, f.typedLimit, parent);
        break;
    case FieldKind::Number:
        editor = new NumberField(f.maximum, f.typedLimit, parent);
        break;
    case FieldKind::RadioMember:
        editor = new PairRadio(text(f.label), parent);
        break;
    }
    editor->setObjectName(QString::fromStdString(f.name));
    if (!f.hint.empty())
        editor->setToolTip(text(f.hint));
    if (f.numberList) {
        // A locked list entry is shown in the button face.
        QPalette palette = editor->palette();
        // Only the disabled state changes colour; an enabled entry keeps the normal editor
        // background.
        palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Button));
        editor->setPalette(palette);
    }
    return editor;
}

QLabel* makeLabel(const std::string& caption, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text(caption), parent);
    label->setObjectName(name);
    return label;
}

// The rows of one page (or of a group's loose fields) in a grid: label and
// editor, a unit after a number, radio members across both columns.
class RowsBuilder {
public:
    // The grid starts without a parent and the builder never deletes it: the caller must put
    // grid() into a layout, which then owns it and keeps it after the builder is gone.
    explicit RowsBuilder(QWidget* owner) : owner_(owner), grid_(new QGridLayout) {
        grid_->setHorizontalSpacing(kColumnSpacing);
        grid_->setVerticalSpacing(kRowSpacing);
        grid_->setColumnStretch(1, 1);
    }

    QGridLayout* grid() const { return grid_; }
    // True once a memo has been added, as memo rows are the ones given a row stretch.
    bool stretchesRows() const { return memos_ > 0; }

    void add(FieldId id, FormWidgets& out) {
        const FieldSpec& f = catalogue::spec(id);
        QWidget* editor = makeEditor(f, owner_);
        out.fields[id] = editor;
        const QString name = QString::fromStdString(f.name);
        if (f.hidden) {
            // Kept in the configuration and in this form, never shown.
            editor->setEnabled(false);
            // An explicit hide() is needed: Qt shows a child together with its parent unless the
            // child itself was hidden. The captions below are hidden for the same reason.
            editor->hide();
            const std::pair<const std::string*, QString> captions[] = {
                {&f.label, "Label_"}, {&f.label2, "Label2_"}, {&f.unit, "Unit_"}};
            for (const auto& [caption, prefix] : captions)
                if (!caption->empty())
                    makeLabel(*caption, prefix + name, owner_)->hide();
            // Leaves before the grid is touched, so a hidden field takes up no row, though its
            // editor is already listed in out.fields.
            return;
        }
        if (f.kind == FieldKind::RadioMember) {
            // Spans all three grid columns (label, editor, unit), since the radio button carries
            // its own caption.
            grid_->addWidget(editor, row_++, 0, 1, 3);
            return;
        }
        QLabel* label = makeLabel(f.label, "Label_" + name, owner_);
        // The buddy lets a mnemonic in the label move the focus to the editor.
        label->setBuddy(editor);
        if (f.kind == FieldKind::SmsText) {
            grid_->addWidget(label, row_, 0, Qt::AlignTop);
            grid_->addWidget(editor, row_, 1, 1, 2);
            // Memo rows share the spare height of the page, while the other rows keep their own.
            grid_->setRowStretch(row_, 1);
            ++memos_;
        } else if (f.kind == FieldKind::Number) {
            grid_->addWidget(label, row_, 0);
            // Left alignment keeps the number editor at its preferred width instead of filling the
            // stretching column, so the unit has column 2 to itself.
            grid_->addWidget(editor, row_, 1, Qt::AlignLeft);
            if (!f.unit.empty())
                grid_->addWidget(makeLabel(f.unit, "Unit_" + name, owner_), row_, 2);
        } else {
            grid_->addWidget(label, row_, 0);
            grid_->addWidget(editor, row_, 1, 1, 2);
        }
        ++row_;
    }

private:
    QWidget* owner_;
    QGridLayout* grid_;
    int row_ = 0;
    int memos_ = 0;
};

QWidget* makePage(const QString& name) {
    auto* page = new QWidget;
    page->setObjectName(name);
    page->setAutoFillBackground(true);
    page->setPalette(QPalette());
    return page;
}

void fillPage(QWidget* page, const std::vector<FieldId>& ids, FormWidgets& out) {
    RowsBuilder rows(page);
    for (FieldId id : ids)
        rows.add(id, out);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    layout->addLayout(rows.grid(), 1);
    if (!rows.stretchesRows())
        layout->addStretch();
}

// The radio pairs: one inner page per input, in the look table's order.
void fillInputTypes(QWidget* page, const std::vector<FieldId>& ids, FormWidgets& out) {
    auto* inner = new PageControl(page);
    inner->setObjectName("PageControl_InputType");
    out.pageControls.push_back(inner);
    int shown = 0;
    for (int input : look::kInputTypeOrder) {
        std::vector<FieldId> members;
        // Members keep the order of the ids, which buildGroup() collected in ascending order.
        std::copy_if(ids.begin(), ids.end(), std::back_inserter(members),
                     [input](FieldId id) { return catalogue::spec(id).listNumber == input; });
        if (members.empty())
            continue;
        QWidget* innerPage = makePage(QString("TabSheet_InputType%1").arg(input));
        fillPage(innerPage, members, out);
        // The index is taken from addPage() because inputs without members are skipped, so a
        // position in the order table need not be the page's index. If the input to show has no
        // page, the first one is shown.
        const int index = inner->addPage(innerPage, text(catalogue::spec(members[0]).innerPage));
        if (input == look::kInputTypeShown)
            shown = index;
    }
    inner->setCurrentIndex(shown);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    layout->addWidget(inner);
    layout->addStretch();
}

// A page is recognised by any of its fields. The first hint of the table that matches wins, and
// null means the page has none.
const char* pageHint(const std::vector<FieldId>& ids) {
    for (const PageHint& h : look::pageHints())
        for (FieldId id : ids)
            if (catalogue::spec(id).name == h.field)
                return h.hint;
    return nullptr;
}

QGroupBox* makeGroupBox(const GroupLook& g, QWidget* client) {
    auto* box = new QGroupBox(lookText(g.caption), client);
    box->setObjectName(g.name);
    box->setGeometry(g.rect);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, QColor(g.colour));
    box->setPalette(palette);
    if (*g.hint)
        box->setToolTip(lookText(g.hint));
    return box;
}

// A group's fields: those on no page, and the pages with theirs.
struct GroupFields {
    std::vector<FieldId> loose;
    std::vector<std::pair<std::string, std::vector<FieldId>>> pages;
};

// Pages in order of their first field, the look table's first page ahead.
GroupFields fieldsOfGroup(const GroupLook& g) {
    GroupFields fields;
    auto& pages = fields.pages;
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        const FieldSpec& f = catalogue::spec(id);
        if (f.group != g.name)
            continue;
        if (f.page.empty()) {
            fields.loose.push_back(id);
            continue;
        }
        auto page = std::find_if(pages.begin(), pages.end(),
                                 [&](const auto& p) { return p.first == f.page; });
        if (page == pages.end())
            page = pages.insert(pages.end(), {f.page, {}});
        page->second.push_back(id);
    }
    if (g.firstPageField) {
        auto first = std::find_if(pages.begin(), pages.end(), [&](const auto& p) {
            return catalogue::spec(p.second.front()).name == g.firstPageField;
        });
        std::rotate(pages.begin(), first, first + (first == pages.end() ? 0 : 1));
    }
    return fields;
}

PageControl* makePages(const GroupLook& g, QGroupBox* box, const GroupFields& fields,
                       FormWidgets& out) {
    auto* control = new PageControl(box);
    control->setObjectName(QString("PageControl_") + g.name);
    out.pageControls.push_back(control);
    int number = 0;
    for (const auto& [caption, ids] : fields.pages) {
        QWidget* page = makePage(QString("TabSheet_%1_%2").arg(g.name).arg(++number));
        if (const char* hint = pageHint(ids))
            page->setToolTip(lookText(hint));
        if (!catalogue::spec(ids.front()).innerPage.empty())
            fillInputTypes(page, ids, out);
        else
            fillPage(page, ids, out);
        control->addPage(page, text(caption));
    }
    return control;
}

void buildGroup(const GroupLook& g, QWidget* client, FormWidgets& out) {
    QGroupBox* box = makeGroupBox(g, client);
    out.groups.push_back(box);
    const GroupFields fields = fieldsOfGroup(g);

    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(3);
    auto addLoose = [&] {
        if (fields.loose.empty())
            return;
        RowsBuilder rows(box);
        for (FieldId id : fields.loose)
            rows.add(id, out);
        layout->addLayout(rows.grid());
    };
    if (g.loose == LooseFields::AbovePages || fields.pages.empty())
        addLoose();
    if (!fields.pages.empty()) {
        layout->addWidget(makePages(g, box, fields, out), 1);
        if (g.loose == LooseFields::BelowPages)
            addLoose();
    } else {
        layout->addStretch();
    }
}

} // namespace

FormWidgets buildForm(QWidget* client) {
    // Before any widget exists, so that none gets Qt's own interface first.
    installAccessibleWidgets();
    FormWidgets out;
    // Sized up front so that RowsBuilder::add() can store each editor at its id, whatever order
    // the groups come in.
    out.fields.assign(catalogue::kFieldCount, nullptr);
    for (const GroupLook& g : look::groups())
        buildGroup(g, client, out);
    prepareForKeyboardAndAssistiveTechnology(out);
    return out;
}

} // namespace tarvel::ui
