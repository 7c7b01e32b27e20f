#pragma once
// A serial line that prints every byte it writes and reads, with the time
// since it was made, on stderr: "[   0.512] > AA".

#include "link/serial_line.h"

#include <QElapsedTimer>

namespace tarvel::cli {

class TracingLine final : public SerialLine {
public:
    explicit TracingLine(SerialLine& inner);
    ~TracingLine() override;

    bool isOpen() const override { return inner_.isOpen(); }
    void close() override;
    void setDeviceName(const std::string& name) override { inner_.setDeviceName(name); }
    std::string deviceName() const override { return inner_.deviceName(); }
    void open() override;
    std::size_t write(std::span<const std::uint8_t> bytes) override;
    std::size_t read(std::span<std::uint8_t> bytes) override;

private:
    void trace(const std::string& what) const;

    SerialLine& inner_;
    QElapsedTimer clock_;
};

} // namespace tarvel::cli
