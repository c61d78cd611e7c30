// The program's texts are written in Czech, its first language. A front end
// that shows another language installs a catalogue, and every text the core
// hands out goes through it; without one the Czech stays byte for byte.
//
// lupdate reads Tr() as QCoreApplication::translate() and RX57_TEXT() as
// QT_TRANSLATE_NOOP(), so the core's texts land in the same translation
// files as the windows', without the core depending on Qt.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace rx57 {

// The translation of `czech` in `context`, or nothing when the catalogue has
// none (the Czech is then shown).
using TextCatalogue = std::string (*)(const char* context, const char* czech);

// Installed once at start, before any thread runs; nullptr is Czech again.
void InstallTextCatalogue(TextCatalogue catalogue);

std::string Tr(const char* context, const char* czech);

// A text kept in a table: marked here, translated by Tr where it is shown.
#define RX57_TEXT(context, czech) czech

// "%1" to "%9" replaced by the values in one pass, so a value that itself
// holds "%2" stays as it is. A translation may reorder the placeholders.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace rx57
