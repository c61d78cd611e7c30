#include "texts.h"

#include <atomic>
#include <vector>

namespace rx57 {

namespace {

std::atomic<TextCatalogue> installedCatalogue{nullptr};

}  // namespace

void InstallTextCatalogue(TextCatalogue catalogue) { installedCatalogue.store(catalogue); }

std::string Tr(const char* context, const char* czech)
{
    const TextCatalogue catalogue = installedCatalogue.load();
    if (catalogue) {
        std::string translated = catalogue(context, czech);
        if (!translated.empty())
            return translated;
    }
    return czech;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    const std::vector<std::string_view> value(values);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < value.size()) {
            text += value[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace rx57
