/*
 * Appends the application's display name to window titles from an event filter, as each title
 * changes.
 */
#include "ui/window/window_titles.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace tarvel::ui {

bool ProgramNameInTitles::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::WindowTitleChange || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    // The isWidgetType() test above is what makes this static cast valid.
    auto* window = static_cast<QWidget*>(watched);
    const QString name = QGuiApplication::applicationDisplayName();
    const QString title = window->windowTitle();
    // Setting it again sends another change, which then ends with the name.
    if (window->isWindow() && !name.isEmpty() && !title.isEmpty() && !title.endsWith(name))
        window->setWindowTitle(title + QLatin1String(kSeparator) + name);
    // The event is passed on, so the widget still receives its title change.
    return QObject::eventFilter(watched, event);
}

} // namespace tarvel::ui
