#pragma once
// The snapshots of a listing held compactly, so that years of them fit in a
// few megabytes: a row of numbers per snapshot, and each text (a port, a
// site, a technician, a file) kept once however many rows name it. A
// SnapshotInfo is made only for the rows asked for.

#include "history/snapshot.h"
#include "history/snapshot_id.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tarvel::history {

class SnapshotTable {
public:
    // A text of the table; 0 is the empty text.
    using TextId = std::uint32_t;

    struct Row {
        SnapshotId id;
        std::chrono::sys_seconds utc{};
        TextId local = 0;
        TextId port = 0;
        TextId verifyResult = 0;
        TextId sourceFile = 0;
        TextId note = 0;
        TextId restoredFrom = 0;
        TextId site = 0;
        TextId technician = 0;
        TextId computer = 0;
        Direction direction = Direction::Read;
        bool verified = false;
        bool beforeSend = false;
    };

    SnapshotTable();
    SnapshotTable(const SnapshotTable& other);
    SnapshotTable& operator=(const SnapshotTable& other);
    SnapshotTable(SnapshotTable&& other) noexcept;
    SnapshotTable& operator=(SnapshotTable&& other) noexcept;

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const Row& row(std::size_t n) const { return rows_[n]; }
    const std::vector<Row>& rows() const { return rows_; }
    std::string_view text(TextId id) const {
        return std::string_view(chars_).substr(starts_[id], starts_[id + 1] - starts_[id]);
    }
    std::size_t textCount() const { return starts_.size() - 1; }

    SnapshotInfo info(std::size_t n) const;
    std::vector<SnapshotInfo> infos() const;

    // The row of a snapshot whose id is `id`, its texts kept in this table.
    Row rowOf(const SnapshotId& id, const SnapshotInfo& info);
    void add(const SnapshotId& id, const SnapshotInfo& info) { rows_.push_back(rowOf(id, info)); }
    void add(const Row& row) { rows_.push_back(row); }
    void setRows(std::vector<Row> rows) { rows_ = std::move(rows); }
    void setNote(std::size_t n, std::string_view note) { rows_[n].note = textOf(note); }
    void reserve(std::size_t rows) { rows_.reserve(rows); }

    // The text's id: one this table already holds, or a new one.
    TextId textOf(std::string_view text);
    // A new text, without looking whether the table holds it (a table read
    // from a file whose texts are each once).
    TextId appendText(std::string_view text);

private:
    // Each text once, by its id; made when the first text is looked up
    // (anew after a copy or move, as it hashes through its table).
    struct Hash {
        const SnapshotTable* table;
        std::size_t operator()(TextId id) const;
    };
    struct Equal {
        const SnapshotTable* table;
        bool operator()(TextId a, TextId b) const { return table->text(a) == table->text(b); }
    };

    std::string chars_;                 // every text, one after the other
    std::vector<std::uint32_t> starts_; // where each begins, and the end
    std::vector<Row> rows_;
    using Known = std::unordered_set<TextId, Hash, Equal>;
    Known known_;
};

} // namespace tarvel::history
