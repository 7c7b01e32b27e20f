#pragma once
// The port selector: a drop-down list of port names, each with the system's
// description of its device as its tooltip. The user picks; nobody types.

#include "link/port_selection.h"

#include <QComboBox>

#include <vector>

namespace tarvel::ui {

class PortSelector : public QComboBox {
    Q_OBJECT

public:
    explicit PortSelector(QWidget* parent = nullptr);

    void setPorts(const std::vector<PortEntry>& ports);
};

} // namespace tarvel::ui
