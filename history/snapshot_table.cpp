/*
 * Keeps snapshot records compactly: the texts stand end to end in one string, and a row holds
 * their numbers in place of strings. rowOf turns a record into a row and info() turns it back. The
 * set known_ lets textOf give equal texts one number. It hashes and compares through a pointer to
 * its own table, so copies and moves leave it behind and start an empty one, which textOf refills
 * when next needed.
 */
#include "history/snapshot_table.h"

#include <functional>

namespace tarvel::history {

// The two zeros bound text 0, the empty one, which is therefore there from the start.
SnapshotTable::SnapshotTable() : starts_{0, 0}, known_(0, Hash{this}, Equal{this}) {}

SnapshotTable::SnapshotTable(const SnapshotTable& other)
    : chars_(other.chars_), starts_(other.starts_), rows_(other.rows_),
      known_(0, Hash{this}, Equal{this}) {}

SnapshotTable::SnapshotTable(SnapshotTable&& other) noexcept
    : chars_(std::move(other.chars_)), starts_(std::move(other.starts_)),
      rows_(std::move(other.rows_)), known_(0, Hash{this}, Equal{this}) {
    // Gives the emptied table its two zeros back, without which its numbering would be broken if
    // it were used again.
    other = SnapshotTable();
}

SnapshotTable& SnapshotTable::operator=(const SnapshotTable& other) {
    if (this != &other) {
        chars_ = other.chars_;
        starts_ = other.starts_;
        rows_ = other.rows_;
        known_ = Known(0, Hash{this}, Equal{this});
    }
    return *this;
}

SnapshotTable& SnapshotTable::operator=(SnapshotTable&& other) noexcept {
    if (this != &other) {
        chars_ = std::move(other.chars_);
        starts_ = std::move(other.starts_);
        rows_ = std::move(other.rows_);
        known_ = Known(0, Hash{this}, Equal{this});
        other.chars_.clear();
        other.starts_ = {0, 0};
        other.rows_.clear();
        // Points at `other`, not at this table, because the set stays with the table it looks
        // into.
        other.known_ = Known(0, Hash{&other}, Equal{&other});
    }
    return *this;
}

std::size_t SnapshotTable::Hash::operator()(TextId id) const {
    return std::hash<std::string_view>{}(table->text(id));
}

// Text n ends where text n + 1 starts. With starts_ {0, 0}, adding "COM3" gives {0, 0, 4} and the
// number 1. The ends are 32-bit, which bounds the length of all texts together.
SnapshotTable::TextId SnapshotTable::appendText(std::string_view text) {
    chars_.append(text);
    starts_.push_back(static_cast<std::uint32_t>(chars_.size()));
    return static_cast<TextId>(starts_.size() - 2);
}

SnapshotTable::TextId SnapshotTable::textOf(std::string_view text) {
    if (text.empty())
        return 0;
    // Empty after a copy or move, or before the first text; the texts already held are entered
    // again so that they are still found.
    if (known_.empty())
        for (TextId id = 1; id < textCount(); ++id)
            known_.insert(id);
    // Put in as a new text, and taken back out when the table holds it already.
    const TextId added = appendText(text);
    // The set holds numbers, not strings, so a text needs one before it can be looked up. A second
    // "COM3" makes starts_ {0, 0, 4, 8}, is found equal to text 1, and is cut off again to {0, 0,
    // 4}.
    const auto [at, isNew] = known_.insert(added);
    if (!isNew) {
        starts_.pop_back();
        chars_.resize(starts_.back());
    }
    return *at;
}

// Stores the texts in this table but does not add the row, whose numbers mean something only
// together with these texts. The id comes from the parameter; info.id is not looked at.
SnapshotTable::Row SnapshotTable::rowOf(const SnapshotId& id, const SnapshotInfo& info) {
    Row row;
    row.id = id;
    row.utc = info.time.utc;
    row.local = textOf(info.time.local);
    row.port = textOf(info.port);
    row.verifyResult = textOf(info.verifyResult);
    row.sourceFile = textOf(info.sourceFile);
    row.note = textOf(info.note);
    row.restoredFrom = textOf(info.restoredFrom);
    row.site = textOf(info.site);
    row.technician = textOf(info.author.technician);
    row.computer = textOf(info.author.computer);
    row.direction = info.direction;
    row.verified = info.verified;
    row.beforeSend = info.beforeSend;
    return row;
}

// Copies every text out, so the result outlives the table. n is not checked and must be below the
// number of rows.
SnapshotInfo SnapshotTable::info(std::size_t n) const {
    const Row& row = rows_[n];
    SnapshotInfo info;
    info.id = row.id.text();
    info.time = {row.utc, std::string(text(row.local))};
    info.direction = row.direction;
    info.port = text(row.port);
    info.verified = row.verified;
    info.verifyResult = text(row.verifyResult);
    info.sourceFile = text(row.sourceFile);
    info.note = text(row.note);
    info.beforeSend = row.beforeSend;
    info.restoredFrom = text(row.restoredFrom);
    info.site = text(row.site);
    info.author = {std::string(text(row.technician)), std::string(text(row.computer))};
    return info;
}

std::vector<SnapshotInfo> SnapshotTable::infos() const {
    std::vector<SnapshotInfo> all;
    all.reserve(rows_.size());
    for (std::size_t n = 0; n < rows_.size(); ++n)
        all.push_back(info(n));
    return all;
}

} // namespace tarvel::history
