/*
 * Gives Qt accessibility interfaces for the tab strip and the pair radio, through a factory that
 * picks them by class name. The strip's interface makes a tab interface when a child is first
 * asked for, registers it and hands out the same one afterwards. Tabs store only the strip and an
 * index, and read caption, mark, state and place from the PageControl at each call. A change of
 * the current tab has to be announced through notifyCurrentTab.
 */
#include "ui/form/accessible_widgets.h"

#include "ui/form/field_widgets.h"
#include "ui/form/page_control.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace tarvel::ui {
namespace {

// A caption as drawn: "&&" shows one ampersand, a lone "&" marks the mnemonic.
QString withoutMnemonic(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            // The second ampersand is taken and skipped, so "A && B" gives "A & B" and "&File"
            // gives "File". A single one at the end is dropped.
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                text += caption[++i];
            continue;
        }
        text += caption[i];
    }
    return text;
}

// The PageControl is the strip's parent. Null comes back for a strip that is gone or stands
// elsewhere, and callers must check for it.
PageControl* controlOf(const QWidget* strip) {
    return strip ? qobject_cast<PageControl*>(strip->parentWidget()) : nullptr;
}

// One tab of a strip. It has no object of its own; the strip's interface
// owns it through its registered id.
class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(QWidget* strip, int index) : strip_(strip), index_(index) {}

    int index() const { return index_; }

    // Qt finds optional interfaces only through this call; without it the press action could not
    // be reached.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    // A tab turns invalid when its strip is destroyed or when the control has fewer pages than its
    // index needs.
    bool isValid() const override {
        const PageControl* control = controlOf(strip_);
        return control && index_ < control->count();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text kind) const override {
        const PageControl* control = controlOf(strip_);
        if (!control)
            return {};
        if (kind == QAccessible::Name) {
            // The mark is put into words after the caption, so a screen reader tells what the tab
            // otherwise only shows.
            const QString name = withoutMnemonic(control->caption(index_)).simplified();
            switch (control->pageMark(index_)) {
            case PageControl::Mark::Differences:
                return PageControl::tr("%1, holds differences").arg(name);
            case PageControl::Mark::NotConfirmed:
                return PageControl::tr("%1, holds fields not confirmed by the read").arg(name);
            case PageControl::Mark::None:
                break;
            }
            return name;
        }
        if (kind == QAccessible::Description)
            return control->page(index_)->toolTip();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::State state() const override {
        QAccessible::State state;
        const PageControl* control = controlOf(strip_);
        if (!control) {
            state.invalid = true;
            return state;
        }
        // Only the current tab can be focused, and only while the strip has the keyboard focus,
        // because tabs are no widgets and take no focus themselves.
        const bool current = control->currentIndex() == index_;
        state.selectable = true;
        state.selected = current;
        state.focusable = true;
        state.focused = current && strip_->hasFocus();
        state.invisible = !strip_->isVisible();
        state.disabled = !strip_->isEnabled();
        return state;
    }

    QRect rect() const override {
        const PageControl* control = controlOf(strip_);
        if (!control || !strip_->isVisible())
            return {};
        // tabRect is in the control's coordinates, so the control and not the strip maps it to the
        // screen.
        const QRect local = control->tabRect(index_);
        return {control->mapToGlobal(local.topLeft()), local.size()};
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(strip_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // Does nothing once the strip is gone; otherwise the page changes just as the control's
        // own index setter changes it.
        if (PageControl* control = controlOf(strip_); control && action == pressAction())
            control->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Becomes null when the strip is destroyed, as assistive technology may hold a tab interface
    // longer than that.
    QPointer<QWidget> strip_;
    int index_;
};

// The strip: a page tab list whose children are the tabs.
class TabStripAccessible final : public QAccessibleWidget {
public:
    explicit TabStripAccessible(QWidget* strip)
        : QAccessibleWidget(strip, QAccessible::PageTabList) {}
    // A tab has no QObject whose end would remove it from Qt's registry, so each id given out by
    // child() is deleted with the strip's interface.
    ~TabStripAccessible() override {
        for (const auto& [index, id] : tabs_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override {
        const PageControl* control = controlOf(widget());
        return control ? control->count() : 0;
    }
    QAccessibleInterface* child(int index) const override {
        // The range is checked against the present page count, so a tab made earlier is not
        // returned once its index lies past the end.
        if (index < 0 || index >= childCount())
            return nullptr;
        if (const auto known = tabs_.find(index); known != tabs_.end())
            return QAccessible::accessibleInterface(known->second);
        // Made on first request and registered, so that later calls find the same interface by its
        // id. tabs_ is mutable because this happens in a const method.
        auto* tab = new TabAccessible(widget(), index);
        tabs_[index] = QAccessible::registerAccessibleInterface(tab);
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // static_cast checks nothing itself. Role and parent are tested first, so that only a tab
        // of this strip is read as a TabAccessible.
        if (!child || child->role() != QAccessible::PageTab || child->parent() != this)
            return -1;
        return static_cast<const TabAccessible*>(child)->index();
    }
    // x and y are screen coordinates, as rect() gives them. A hidden strip has empty tab
    // rectangles and so no hit.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* tab = child(i); tab->rect().contains(x, y))
                return tab;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const PageControl* control = controlOf(widget());
        // Must agree with TabAccessible::state(), which reports focus for the current tab of a
        // focused strip.
        return control && widget()->hasFocus() ? child(control->currentIndex()) : nullptr;
    }

private:
    mutable std::map<int, QAccessible::Id> tabs_;
};

// A radio member: checked or not, chosen by its press action.
class PairRadioAccessible final : public QAccessibleWidget {
public:
    explicit PairRadioAccessible(PairRadio* radio)
        : QAccessibleWidget(radio, QAccessible::RadioButton) {
        // Objects connected to toggled(bool) are reported as controlled by this radio.
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        // The radio's caption stands in when the base class finds no name.
        if (kind == QAccessible::Name && text.isEmpty())
            text = radio()->text().remove(QLatin1Char('&'));
        return text;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The base class knows only general widget state, so the check state is added from the
        // radio.
        state.checkable = true;
        state.checked = radio()->isChecked();
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && radio()->isEnabled())
            radio()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PairRadio* radio() const { return static_cast<PairRadio*>(widget()); }
};

// Qt passes a class name as key and tries other factories or its own interfaces on null. The keys
// must match the full class names with their namespaces, as the casts below rely on them.
QAccessibleInterface* makeAccessible(const QString& key, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (key == QLatin1String("tarvel::ui::TabRows"))
        return new TabStripAccessible(static_cast<QWidget*>(object));
    if (key == QLatin1String("tarvel::ui::PairRadio"))
        return new PairRadioAccessible(static_cast<PairRadio*>(object));
    return nullptr;
}

} // namespace

void installAccessibleWidgets() {
    // A static local is initialised once, which keeps the factory from being installed again by
    // later calls.
    static const bool installed = [] {
        QAccessible::installFactory(makeAccessible);
        return true;
    }();
    (void)installed;
}

void notifyCurrentTab(QWidget* strip, int index) {
    // Without an assistive client there is nobody to tell, and a negative index names no tab.
    if (!QAccessible::isActive() || index < 0)
        return;
    if (strip->hasFocus()) {
        QAccessibleEvent focus(strip, QAccessible::Focus);
        // The child number is the tab's index as TabStripAccessible::child() takes it. The event
        // is sent for the strip because the tab has no object.
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(strip, QAccessible::Selection);
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
}

} // namespace tarvel::ui
