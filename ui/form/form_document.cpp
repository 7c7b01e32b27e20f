/*
 * Keeps the modified and sent flags of the form by comparing the live configuration with copies
 * taken when it was kept or sent. Each operation changes the state first and then calls settle(),
 * which works out both flags and emits changed() if either differs. The configuration must outlive
 * this object, whose destructor removes the observer from it.
 */
#include "ui/form/form_document.h"

#include <QFileInfo>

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

QString windowTitleFor(const QString& caption, const QString& path, bool sentNotSaved) {
    const QString sent = sentNotSaved ? QObject::tr("(sent, not saved)") : QString();
    // Without a file the sent note comes first, as in "(sent, not saved)[*] - " and the caption.
    if (path.isEmpty())
        return sentNotSaved ? sent + QStringLiteral("[*] - ") + caption
                            : QStringLiteral("[*]") + caption;
    return QFileInfo(path).fileName() + QStringLiteral("[*]") +
           (sentNotSaved ? QLatin1Char(' ') + sent : QString()) + QStringLiteral(" - ") + caption;
}

} // namespace tarvel::ui
