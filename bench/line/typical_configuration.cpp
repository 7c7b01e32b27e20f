/*
 * Builds two example configurations for the bench. Both start from the same base, where each
 * number field has a value and the other fields are untouched, and then set chosen fields by key,
 * so a field that is not listed stays as a new Configuration has it. Each call builds its own
 * object, and the calls share no state.
 */
#include "bench/line/typical_configuration.h"

#include "model/field_catalogue.h"

#include <algorithm>
#include <string>

namespace tarvel::bench {

namespace {

// Every number field set, as a send needs them; the rest empty.
Configuration numbersSet() {
    Configuration config;
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        const FieldSpec& f = catalogue::spec(id);
        // The cap keeps the value within the field's own maximum: a maximum of 9 gives "9", one of
        // 60 gives "12".
        if (f.kind == FieldKind::Number)
            config.setText(id, std::to_string(std::min(f.maximum, 12)));
    }
    return config;
}

} // namespace

Configuration typicalConfiguration() {
    Configuration config = numbersSet();
    // Who is called: the owner and a neighbour for alarms, the owner for
    // status messages, the central station's two lines.
    config.setText("editPZS1_1", "+421905123456");
    config.setText("editPZS1_2", "0905765432");
    config.setText("editPZS1_3", "0244556677");
    config.setText("editTCV1_1", "+421905123456");
    config.setText("editTCV1_2", "0905765432");
    config.setText("editTCZSSMS_1", "+421905123456");
    config.setText("editPCO_1", "0220123456");
    config.setText("editPCO_2", "0220123457");
    config.setText("editPCO_3", "1A2B");
    config.setText("editAKT_1", "31");
    config.setText("editAKT_2", "32");
    config.setText("editDEAKT_1", "41");
    config.setText("editDEAKT_2", "42");
    config.setText("memoSMSV1", "Alarm: front door opened");
    config.setText("memoSMSV2", "Alarm: garage, motion detected");
    config.setText("memoSMSNV1", "Front door closed again");
    config.setText("memoSMSNV2", "Garage quiet again");
    // setChecked() is given an id here, and the result of find() is dereferenced, so both keys
    // must exist in the catalogue.
    config.setChecked(*catalogue::find("rbVST1_1"), true);
    config.setChecked(*catalogue::find("rbVST2_1"), true);
    return config;
}

Configuration smallConfiguration() {
    Configuration config = numbersSet();
    config.setText("editPZS1_1", "+421905123456");
    config.setText("editPCO_1", "0220123456");
    config.setText("editPCO_3", "1A2B");
    return config;
}

} // namespace tarvel::bench
