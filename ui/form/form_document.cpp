#include "ui/form/form_document.h"

#include <QFileInfo>
#include <QStringList>

namespace tarvel::ui {

FormDocument::FormDocument(Configuration& config, QObject* parent)
    : QObject(parent), config_(config), state_{QString(), config} {
    observer_ = config_.addObserver([this](FieldId, Configuration::Change change) {
        if (change == Configuration::Change::Value)
            update();
    });
}

FormDocument::~FormDocument() {
    config_.removeObserver(observer_);
}

void FormDocument::markKept(const QString& path) {
    const bool pathChanged = path != state_.path;
    state_.path = path;
    state_.kept = config_;
    state_.sent.reset();
    state_.unsaved.clear();
    // settle() has already emitted when a flag changed, so the path is announced here only if it
    // did not; listeners get one signal.
    if (!settle() && pathChanged)
        emit changed();
}

void FormDocument::markSent() {
    state_.sent = config_;
    settle();
}

void FormDocument::setUnsaved(FileEntry entry) {
    std::erase_if(state_.unsaved, [&](const FileEntry& held) {
        return held.section == entry.section && held.key == entry.key;
    });
    state_.unsaved.push_back(std::move(entry));
    settle();
}

void FormDocument::restore(const State& state) {
    const bool pathChanged = state.path != state_.path;
    state_ = state;
    if (!settle() && pathChanged)
        emit changed();
}

void FormDocument::update() {
    settle();
}

bool FormDocument::settle() {
    const bool modified = !(config_ == state_.kept) || !state_.unsaved.empty();
    // Any edit after a send clears this flag, and undoing that edit sets it again.
    const bool sentNotSaved = modified && state_.sent && config_ == *state_.sent;
    if (modified == modified_ && sentNotSaved == sentNotSaved_)
        return false;
    modified_ = modified;
    sentNotSaved_ = sentNotSaved;
    emit changed();
    return true;
}

QString windowTitleFor(const QString& caption, const QString& path, bool sentNotSaved,
                       std::size_t notConfirmed) {
    QStringList notes;
    if (sentNotSaved)
        notes << QObject::tr("(sent, not saved)");
    if (notConfirmed == 1)
        notes << QObject::tr("(1 field not confirmed)");
    else if (notConfirmed > 1)
        notes << QObject::tr("(%n fields not confirmed)", nullptr, static_cast<int>(notConfirmed));
    const QString said = notes.join(QLatin1Char(' '));
    if (path.isEmpty())
        return said.isEmpty() ? QStringLiteral("[*]") + caption
                              : said + QStringLiteral("[*] - ") + caption;
    return QFileInfo(path).fileName() + QStringLiteral("[*]") +
           (said.isEmpty() ? QString() : QLatin1Char(' ') + said) + QStringLiteral(" - ") + caption;
}

} // namespace tarvel::ui
