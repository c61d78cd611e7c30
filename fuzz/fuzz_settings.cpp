// The settings store on an arbitrary existing RX57.INI: write the six keys
// of section DATA with fuzzer-chosen texts, commit, and read back with a
// fresh IniFile. The commit must succeed and leave no temporary file, the
// six texts must come back (as the 8-bit encoding maps them), and with the
// six key lines taken out the file must be the old one, up to the added
// section header (when there was no DATA section) and a line ending added
// after a last line that lacked one.
// Input: six texts as FuzzedDataProvider's ConsumeRandomLengthString reads
// them, then the old file's bytes.
#include "fuzz/fuzz_failure.h"
#include "fuzz/ini_line_model.h"
#include "fuzz/scratch_folder.h"
#include "fuzz/stored_text.h"
#include "settings/ini_file.h"

#include <QString>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using rx57::fuzz::Fail;

const std::array<QString, 6> kKeys{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                   QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};

void WriteFileOrAbort(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::perror("fuzz_settings: cannot write the old file");
        std::abort();
    }
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool OnlyTheFileIsThere(const fs::path& folder)
{
    int names = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (++names > 1 || entry.path().filename() != "RX57.INI")
            return false;
    return names == 1;
}

// The old file's lines outside the six key lines, as the new file must show
// them.
bool KeptTheOtherLines(const std::string& before, const std::string& after)
{
    const rx57::fuzz::WithoutKeyLines old = rx57::fuzz::RemoveSixKeyLines(before);
    const rx57::fuzz::WithoutKeyLines now = rx57::fuzz::RemoveSixKeyLines(after);
    const std::string eol(rx57::fuzz::AddedLineEnding(before));
    const bool endsOpen = !before.empty() && before.back() != '\n';
    if (!now.dataSection)
        return false;
    if (!old.dataSection)
        return now.rest == before + (endsOpen ? eol : "") + "[DATA]" + eol;
    return now.rest == old.rest || (endsOpen && now.rest == old.rest + eol);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    std::array<QString, 6> texts;
    for (QString& text : texts)
        text = rx57::fuzz::TextFromBytes(provider.ConsumeRandomLengthString(size));
    const std::string before = provider.ConsumeRemainingBytesAsString();
    const std::string_view whole(reinterpret_cast<const char*>(data), size);

    const fs::path path = rx57::fuzz::ScratchFolder() / "RX57.INI";
    WriteFileOrAbort(path, before);
    {
        rx57::settings::IniFile ini(path);
        for (std::size_t i = 0; i < kKeys.size(); ++i)
            ini.WriteString(QStringLiteral("DATA"), kKeys[i], texts[i]);
        if (ini.Commit())
            Fail("the commit failed in a writable folder", whole);
    }
    if (!OnlyTheFileIsThere(rx57::fuzz::ScratchFolder()))
        Fail("the commit left another file beside RX57.INI", whole);

    const rx57::settings::IniFile fresh(path);
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (fresh.ReadString(QStringLiteral("DATA"), kKeys[i], QStringLiteral("MISSING"))
            != rx57::fuzz::ExpectedReadBack(texts[i]))
            Fail("a stored text does not come back", whole);
    if (!KeptTheOtherLines(before, ReadFile(path)))
        Fail("a line other than the six key lines changed", whole);
    return 0;
}
