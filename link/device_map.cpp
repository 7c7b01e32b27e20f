/*
 * Derives the read's routes and field lists from kDeviceMap and the data record tables. An address
 * is first matched against the single records, then against ranges built once from the number
 * lists and texts; the resulting route gives the field name, from which the field lists follow.
 * The ranges and single records are kept in function statics that point into the constant map, so
 * a change to the map carries through to routing without a second table to update.
 */
#include "link/device_map.h"

#include <algorithm>
#include <optional>

namespace tarvel {
namespace {

using catalogue::fieldName;

// Sorting comes first because unique drops equal neighbours only. Callers that binary search these
// lists rely on the order.
std::vector<FieldId> sorted(std::vector<FieldId> fields) {
    std::sort(fields.begin(), fields.end());
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    return fields;
}

// The data tables stand in the order a read writes, with the input types last in the codes record,
// so the collected fields are put back into catalogue order here.
std::vector<FieldId> fieldsOfData(RecordKind kind) {
    std::vector<FieldId> fields;
    for (const DataField& field : dataFieldsOf(kind)) {
        const auto some = fieldsOf(field);
        fields.insert(fields.end(), some.begin(), some.end());
    }
    return sorted(std::move(fields));
}

// One list or text the read routes: addresses from `from` up to `limit`,
// counted from `base`.
struct Range {
    // `limit` is exclusive. `from` may lie below `base`, and addresses between the two give slots
    // counted backwards from the first record.
    int from = 0;
    int limit = 0;
    int base = 0;
    const MapRecord* first = nullptr;
};

// Where the read's number lists and texts lie.
struct Block {
    int from;
    int limit;
    RecordKind kind;
};
constexpr Block kBlocks[] = {{0x1000, 0x2700, RecordKind::Number},
                             {0x6000, 0x6E00, RecordKind::TextChunk}};

// The ranges of one block, in address order: each reaches down to where the
// one before it ends.
std::vector<Range> rangesOf(const Block& block) {
    std::vector<Range> ranges;
    for (const MapRecord& r : kDeviceMap) {
        if (!r.read || r.kind != block.kind || r.address < block.from || r.address >= block.limit)
            continue;
        // Lists of eight entries and texts of eleven chunks; the console
        // numbers stand alone.
        if (r.entry != 1 || r.family == "editPCO_")
            continue;
        // A text owns its whole 0x100 step although its eleven chunks fill 0xB0, so memoSMSV1 runs
        // from 0x6000 up to 0x6100. Eight numbers at 0x10 each fill 0x80 exactly.
        const int span = r.kind == RecordKind::TextChunk ? 0x100 : 0x80;
        ranges.push_back({0, r.address + span, r.address, &r});
    }
    // The loop below takes each range's start from its predecessor's limit, so the ranges must be
    // in address order first.
    std::sort(ranges.begin(), ranges.end(),
              [](const Range& x, const Range& y) { return x.base < y.base; });
    // The first range reaches down to the start of the block: editPZS1 has its base at 0x2000 but
    // takes addresses from 0x1000. The status-SMS list, based at 0x2600, starts at 0x2500, where
    // editPOV2 ends.
    int from = block.from;
    for (Range& range : ranges) {
        range.from = from;
        from = range.limit;
    }
    return ranges;
}

const std::vector<Range>& ranges(std::size_t block) {
    static const std::vector<Range> all[] = {rangesOf(kBlocks[0]), rangesOf(kBlocks[1])};
    return all[block];
}

// A record the read takes by its own address (console numbers, codes, timing).
const MapRecord* singleAt(std::uint16_t address) {
    static const std::vector<const MapRecord*> singles = [] {
        std::vector<const MapRecord*> found;
        for (const MapRecord& r : kDeviceMap)
            if (r.read && (r.kind == RecordKind::Codes || r.kind == RecordKind::Timing ||
                           r.family == "editPCO_"))
                found.push_back(&r);
        return found;
    }();
    for (const MapRecord* r : singles)
        if (r->address == address)
            return r;
    return nullptr;
}

} // namespace

std::span<const DataField> dataFieldsOf(RecordKind kind) {
    switch (kind) {
    case RecordKind::Counts:
        return kCountsRecord;
    case RecordKind::Codes:
        return kCodesRecord;
    case RecordKind::Timing:
        return kTimingRecord;
    default:
        return {};
    }
}

std::vector<FieldId> fieldsOf(const DataField& field) {
    switch (field.encoding) {
    case ByteEncoding::InputTypes:
        return catalogue::family(field.field);
    case ByteEncoding::ListCount: {
        std::vector<FieldId> entries;
        // An entry with family editPZS and list 3 yields the fields of editPZS3 and leaves the
        // other three lists out.
        for (FieldId id : catalogue::family(field.field))
            if (catalogue::spec(id).listNumber == field.list)
                entries.push_back(id);
        return entries;
    }
    default:
        return {*catalogue::find(field.field)};
    }
}

// List 0 means the name has no list part, so the entry follows the family directly. For a text the
// chunk number is left out: all its chunks give the same name.
std::string fieldNameOf(const MapRecord& record) {
    switch (record.kind) {
    case RecordKind::Number:
        return record.list > 0 ? fieldName(record.family, record.list, record.entry)
                               : fieldName(record.family, record.entry);
    case RecordKind::TextChunk:
        return fieldName(record.family, record.list);
    default:
        return {};
    }
}

// The record's `read` flag plays no part here, so a chunk of memoSMSZAP3 is looked up under its
// own name, while fieldsReadAt follows the read and routes that address to memoSMSVYP1.
std::vector<FieldId> fieldsOfRecord(const MapRecord& record) {
    switch (record.kind) {
    case RecordKind::Number:
    case RecordKind::TextChunk:
        if (const auto id = catalogue::find(fieldNameOf(record)))
            return {*id};
        return {};
    case RecordKind::Timing:
    case RecordKind::Codes:
        return fieldsOfData(record.kind);
    default:
        return {};
    }
}

ReadRoute readRoute(std::uint16_t address) {
    using Kind = ReadRoute::Kind;
    // Single records must be tried first: 0x1000, 0x1010 and 0x1020 also lie in the number block
    // and would otherwise be counted as slots far below editPZS1.
    if (const MapRecord* single = singleAt(address)) {
        switch (single->kind) {
        case RecordKind::Codes:
            return {Kind::Codes, {}, 0};
        case RecordKind::Timing:
            return {Kind::Timing, {}, 0};
        default:
            return {Kind::Number, fieldNameOf(*single), single->entry};
        }
    }
    const int a = address;
    for (std::size_t b = 0; b < std::size(kBlocks); ++b) {
        for (const Range& range : ranges(b)) {
            if (a < range.from || a >= range.limit)
                continue;
            // Division rounds toward zero, as the dialer's slots were always counted.
            const int slot = (a - range.base) / 16;
            const MapRecord& first = *range.first;
            // A text keeps its name even when the slot is no real chunk: 0x6A00 lies 0x200 below
            // memoSMSVYP1 at 0x6C00 and gives index -32.
            if (first.kind == RecordKind::TextChunk)
                return {Kind::Text, fieldNameOf(first), slot};
            // Entries count from 1. Address 0x25F0 is 16 below 0x2600, so its slot is -1, its
            // entry 0 and its name empty; 0x25F8 is 8 below, rounds to slot 0 and becomes
            // editTCZSSMS_1.
            const int n = slot + 1;
            std::string name;
            if (n >= 1) {
                // Lists have consecutive entries, so a copy of the first record with the entry
                // replaced is enough to build the name.
                MapRecord entry = first;
                entry.entry = n;
                name = fieldNameOf(entry);
                if (!catalogue::find(name))
                    name.clear();
            }
            return {Kind::Number, std::move(name), n};
        }
    }
    return {};
}

std::vector<FieldId> fieldsReadAt(std::uint16_t address) {
    const ReadRoute route = readRoute(address);
    switch (route.kind) {
    case ReadRoute::Kind::Number:
    case ReadRoute::Kind::Text:
        if (const auto id = catalogue::find(route.field))
            return {*id};
        return {};
    case ReadRoute::Kind::Codes:
        return fieldsOfData(RecordKind::Codes);
    case ReadRoute::Kind::Timing:
        return fieldsOfData(RecordKind::Timing);
    default:
        return {};
    }
}

bool readWritesNothing(std::uint16_t address) {
    const ReadRoute route = readRoute(address);
    return route.kind == ReadRoute::Kind::Ignored ||
           (route.kind == ReadRoute::Kind::Number && route.field.empty());
}

const std::vector<FieldId>& fieldsReadCarries() {
    static const std::vector<FieldId> fields = [] {
        std::vector<FieldId> all;
        for (const MapRecord& r : kDeviceMap)
            if (r.read) {
                // Asking the route rather than the record keeps this list in step with what a read
                // writes. The eleven chunks of a text each return the same field, which sorted()
                // reduces to one.
                const auto some = fieldsReadAt(r.address);
                all.insert(all.end(), some.begin(), some.end());
            }
        return sorted(std::move(all));
    }();
    return fields;
}

} // namespace tarvel
