#pragma once

#include <QtGlobal> // QT_TRANSLATE_NOOP, for the callers
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// `source` in the language of the installed catalogues (QCoreApplication::translate in `context`,
// with `n` for a "%n" plural), as UTF-8 bytes, with "%1" … "%9" replaced by `args` byte for byte,
// so that a path of any bytes passes unchanged. Without a catalogue for it the source itself.
// The source must be marked where it is written, QT_TRANSLATE_NOOP(context, "…"), so that the
// catalogues list it.
std::string translatedText(const char* context, const char* source,
                           std::initializer_list<std::string_view> args = {}, int n = -1);

} // namespace platform
