// Field texts for the settings fuzz target, and what a read must give back
// for them. Bytes below 0x80 stand for themselves; bytes from 0x80 pick from
// letters that Windows-1250 holds and characters it lacks (outside its
// repertoire, lone and paired surrogates), so every rule of the 8-bit
// encoding is exercised without needing a code-page table here.
#pragma once

#include <QString>
#include <string_view>

namespace rx57::fuzz {

QString TextFromBytes(std::string_view bytes);

// `written` as a store and a read give it back: '?' for each character the
// code page lacks (a surrogate pair is one), for CR, LF and NUL, and at most
// the first 2047 characters.
QString ExpectedReadBack(const QString& written);

}  // namespace rx57::fuzz
