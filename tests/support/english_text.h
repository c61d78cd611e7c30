// What the English tests of the core and of rx57-report compare: a text's
// Czech letters (English has none, hardly a Czech sentence goes without one)
// and its numbers, which an English text gives as the Czech one does.
#pragma once

#include <array>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace rx57::test {

// The first Czech letter in `text`, or nothing.
inline std::string CzechLetterIn(std::string_view text)
{
    static constexpr std::array<std::string_view, 30> kLetters{
        "á", "č", "ď", "é", "ě", "í", "ň", "ó", "ř", "š", "ť", "ú", "ů", "ý", "ž",
        "Á", "Č", "Ď", "É", "Ě", "Í", "Ň", "Ó", "Ř", "Š", "Ť", "Ú", "Ů", "Ý", "Ž"};
    for (std::string_view letter : kLetters)
        if (text.find(letter) != std::string_view::npos)
            return std::string(letter);
    return {};
}

inline bool HasCzechLetter(std::string_view text) { return !CzechLetterIn(text).empty(); }

// The numbers as written, in their order.
inline std::vector<std::string> NumbersIn(const std::string& text)
{
    static const std::regex number("[0-9]+(\\.[0-9]+)?");
    std::vector<std::string> numbers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        numbers.push_back(it->str());
    return numbers;
}

}  // namespace rx57::test
