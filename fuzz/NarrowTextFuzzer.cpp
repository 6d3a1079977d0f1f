// Any bytes through the widget-text conversions: bytes to edit text and back is lossless; the
// display text is built without fault and is what a terminal shows for the same bytes; any UTF-16
// text converts to bytes without fault.
#include "FuzzCheck.h"
#include "app/core/TerminalText.h"
#include "app/window/NarrowText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzzCheck(extora::NarrowText::toBytes(extora::NarrowText::toEditText(bytes)) == bytes,
              "bytes to edit text and back are unchanged");
    const QString shown = extora::NarrowText::toDisplayText(bytes);
    fuzzCheck(shown.isEmpty() == bytes.empty(), "display text is empty only for an empty name");
    fuzzCheck(shown.toStdString() == extora::terminalText(bytes),
              "the window shows any bytes as a terminal does");

    QString units(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units[static_cast<qsizetype>(i / 2)] =
            QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    const std::string back = extora::NarrowText::toBytes(units);
    fuzzCheck(extora::NarrowText::toBytes(extora::NarrowText::toEditText(back)) == back,
              "bytes from any text survive another round");
    return 0;
}
