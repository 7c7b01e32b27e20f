/*
 * Walks the field catalogue and gives each field a value suited to its kind. The values depend on
 * the catalogue alone, so separate calls agree, as the runner and the damage odds need.
 */
#include "bench/line/rich_configuration.h"

#include "model/field_catalogue.h"

#include <algorithm>
#include <string>

namespace tarvel::bench {

Configuration richConfiguration() {
    Configuration config;
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        const FieldSpec& f = catalogue::spec(id);
        switch (f.kind) {
        case FieldKind::PhoneNumber:
            // A different number for each id: 3 gives +421905000111.
            config.setText(id, "+42190" + std::to_string(5000000 + 37 * id));
            break;
        case FieldKind::SmsText: {
            std::string text = "Alarm at the warehouse, " + f.name + ". ";
            while (text.size() < static_cast<std::size_t>(f.typedLimit))
                text += static_cast<char>('a' + text.size() % 26);
            // Cuts the text when the opening words alone already exceed the limit.
            text.resize(static_cast<std::size_t>(f.typedLimit));
            config.setText(id, text);
            break;
        }
        case FieldKind::TwoDigitCode:
            // The first digit cycles with the id: 0 gives 17, 9 gives A7, 15 gives 17 again.
            config.setText(id, std::string(1, "123456789ABCDEF"[id % 15]) + "7");
            break;
        case FieldKind::FourDigitCode:
            config.setText(id, "1A2B");
            break;
        case FieldKind::Number:
            config.setText(id, std::to_string(std::min(f.maximum, 12)));
            break;
        case FieldKind::RadioMember:
            if (id % 3 == 0)
                config.setChecked(id, true);
            break;
        }
    }
    return config;
}

} // namespace tarvel::bench
