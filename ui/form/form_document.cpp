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
    const bool wasModified = modified_;
    modified_ = false;
    if (pathChanged || wasModified)
        emit changed();
}

void FormDocument::restore(const State& state) {
    const bool pathChanged = state.path != state_.path;
    state_ = state;
    const bool wasModified = modified_;
    modified_ = !(config_ == state_.kept);
    if (pathChanged || wasModified != modified_)
        emit changed();
}

void FormDocument::update() {
    const bool modified = !(config_ == state_.kept);
    if (modified == modified_)
        return;
    modified_ = modified;
    emit changed();
}

QString windowTitleFor(const QString& caption, const QString& path) {
    if (path.isEmpty())
        return QStringLiteral("[*]") + caption;
    return QFileInfo(path).fileName() + QStringLiteral("[*] - ") + caption;
}

} // namespace tarvel::ui
