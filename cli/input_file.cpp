#include "input_file.h"

#include <cstdio>
#include <memory>

#include "calc/texts.h"
#include "utf8.h"

namespace rx57::cli {

FileBytes ReadWhole(const std::string& path)
{
    FileBytes file;
    const std::string shown = ToValidUtf8(path);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!stream) {
        file.problem = Fill(Tr("InputFile", "Soubor „%1“ nelze otevřít."), {shown});
        return file;
    }
    std::string bytes;
    char buffer[65536];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0;)
        bytes.append(buffer, read);
    // A directory opens but cannot be read.
    if (std::ferror(stream.get())) {
        file.problem = Fill(Tr("InputFile", "Soubor „%1“ nelze přečíst."), {shown});
        return file;
    }
    file.bytes = std::move(bytes);
    return file;
}

}  // namespace rx57::cli
